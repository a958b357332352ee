// Tests of the Palvo element: the classes per series, the record and its older versions, the enumeration
// blocks, sizes and shortenings, bevels, the rail articles, the supervision before an article list, the
// mesh routes and the accessory picking.
#include "elements/palvo/palvo_element.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/runtime_error.h"
#include "base/tfile.h"
#include "catalogue/catalogue_enums.h"
#include "elements/core/element_factory.h"
#include "elements/core/elements_hooks.h"
#include "elements/palvo/zub_palvo.h"
#include "storage/database.h"
#include "storage/options.h"
#include "support/block_roundtrip.h"
#include "support/element_classes_scope.h"
#include "support/hooks_scope.h"
#include "support/options_scope.h"
#include "support/palvo_fixture.h"
#include "support/ram_blocks.h"

namespace kv {
namespace {

using test::Bytes;
using test::PalvoAt;
using test::PalvoChain;
using test::PalvoRow;
using test::Ref;

// Each test starts from the published Palvo catalogue and places elements in chain 1 through Lone
// or PalvoChain. Members are destroyed in reverse order, so the plan with its elements goes before
// the options, hooks and drive that were set up ahead of it.
class PalvoElementTest : public ::testing::Test {
protected:
    void SetUp() override { test::PublishPalvoCatalogue(plan); }

    // A lone element of that row at chain 1, position 1.
    TPalvoElement& Lone(std::string_view artikelnummer, std::int32_t breite = 970,
                        std::int32_t hoehe = 2000) {
        // The chain is built anew on each call, so use a returned reference only until the next
        // call of Lone.
        PalvoChain(plan, {{artikelnummer, breite, hoehe}});
        return PalvoAt(1);
    }

    test::RamDriveScope drive;
    test::HooksScope hooks;
    test::OptionsScope options;
    test::PlanScope plan;
};

// Checks two ways of making an element: by the class belonging to a series, and by the article
// inside a chain of that series. The first gives the class of the series, the second gives
// TPalvoElement for "PW-51" even in a Zenta or Tobrin chain.
TEST_F(PalvoElementTest, EachSeriesOfTheFamilyGetsItsClass) {
    const test::ElementClassesScope classes;
    struct Case {
        TModellReihe series;
        // std::type_info cannot be copied, so the case holds a reference to it.
        const std::type_info& klasse;
    };
    const Case cases[] = {{TMRPalvo, typeid(TPalvoElement)},
                          {TMRZenta3, typeid(TZenta3Element)},
                          {TMRZenta4, typeid(TZenta4Element)},
                          {TMRTobrin, typeid(TTobrinElement)},
                          {TMRWennsby, typeid(TWennsbyElement)}};
    for (const Case& c : cases) {
        // The chain is created empty with the series under test; the second route below has only
        // this chain to learn the series from.
        plan.Chain(1, 1, c.series, 0);
        const std::unique_ptr<TMorvelElement> element =
            NewElementOfKlasse(ElementKlasseOfSeries(c.series), Ref(1, 1, 1), PalvoRow("PW-51"), 970, 2000);
        ASSERT_NE(element, nullptr) << int{c.series};
        // The comparison is by dynamic type and exact, so an object of a base or derived class
        // would fail.
        const TMorvelElement& made = *element;
        EXPECT_EQ(typeid(made), c.klasse) << int{c.series};
        EXPECT_EQ(element->custombreite, 970);
        EXPECT_NE(dynamic_cast<CZubehoerPalvo*>(element->theZubehoer.get()), nullptr);
        // In a chain of that series the Palvo shelf panel is made as the article it is.
        const std::unique_ptr<TMorvelElement> imKette =
            NewElementByIndex(Ref(1, 1, 1), PalvoRow("PW-51"), 970, 2000);
        ASSERT_NE(imKette, nullptr) << int{c.series};
        const TMorvelElement& platziert = *imKette;
        EXPECT_EQ(typeid(platziert), typeid(TPalvoElement)) << int{c.series};
    }
}

TEST_F(PalvoElementTest, ARailTakesItsDescriptionFromTheWidthArgumentAndAsksTheDepthAgain) {
    // Set to a value other than 0 before the rail is made, so that the 0 expected below shows that
    // making it reset the option.
    Option.KORPUS = 2;
    TPalvoElement& rail = Lone("PS-55", 108);
    // For "PS-55" the width argument is a description code. It therefore must not reach
    // custombreite or urbreite, which stay 0.
    EXPECT_EQ(rail.ownBeschreibung, 108);
    EXPECT_EQ(rail.custombreite, 0);
    EXPECT_EQ(rail.urbreite, 0);
    EXPECT_EQ(Option.KORPUS, 0);
    // A row number outside the catalogue throws instead of making an element.
    EXPECT_THROW(TPalvoElement(70001, 0, 0, TElement{}), ERangeError);

    // The temporary rail articles of the article lines carry no mesh, and are otherwise the same.
    const TPalvoElement temporaer(PalvoRow("PL-58"), 2500, 2400, TElement{}, PalvoOhneMesh{});
    EXPECT_EQ(temporaer.ElementMesh, nullptr);
    EXPECT_EQ(temporaer.Element2DMesh, nullptr);
    // Unlike "PS-55", a "PL-58" takes the width argument as a real width in millimetres.
    EXPECT_EQ(temporaer.custombreite, 2500);
    EXPECT_EQ(temporaer.urhoehe, 2400);
    EXPECT_NE(dynamic_cast<CZubehoerPalvo*>(temporaer.theZubehoer.get()), nullptr);
}

// A double click gives a rail no code (-1): it takes its row's (108 here), so that its record can be
// written; a code given stays.
TEST_F(PalvoElementTest, ARailGivenNoDescriptionTakesItsRowsAndCanBeSaved) {
    // A usable code such as 109 stays, while both -1 and 304 fall back to the row's 108. Only the
    // first element names std::pair; the others take its type.
    for (const auto& [gegeben, erwartet] : {std::pair{-1, 108}, {109, 109}, {304, 108}}) {
        SCOPED_TRACE(gegeben);
        TPalvoElement& rail = Lone("PS-55", gegeben);
        EXPECT_EQ(rail.ownBeschreibung, erwartet);
        const Bytes bytes = test::Saved(rail);
        ASSERT_FALSE(bytes.empty()) << "the record could not be written";
        // Built with 108, so in the 109 case the value can only come from the loaded record.
        TPalvoElement back(PalvoRow("PS-55"), 108, 0, TElement{});
        ASSERT_TRUE(test::LoadInto(back, bytes));
        EXPECT_EQ(back.ownBeschreibung, erwartet);
    }
}

TEST_F(PalvoElementTest, RecordsRoundTripByteIdentically) {
    TPalvoElement& element = Lone("PW-51", 900);
    // Pins the length of the plain record. A failure here means that the stored layout changed,
    // which the version handling in load has to follow.
    EXPECT_EQ(test::Saved(element).size(), 296u) << "an element without accessories or sub-elements";

    // The fields get values that differ from those of a fresh element, so one left out by save or
    // load shows up in the comparisons below.
    element.RegalWangenTyp = TTRWWangenkombi;
    element.Seite = LRRechts;
    element.abgesaegt = {3, 4};
    element.HK_SCH = 120;
    element.fixiert = true;
    element.Abschraegung = PalvoSeitlichAngeschraegt;
    element.ownBeschreibung = TB2laeufig;
    element.theZubehoer->AddZub(test::kZubFachboden97, 2, TMRPalvo);
    const Bytes bytes = test::Saved(element);

    TPalvoElement back(PalvoRow("PW-51"), 0, 0, TElement{});
    ASSERT_TRUE(test::LoadInto(back, bytes));
    // Equal bytes cover all stored fields; the single checks after it rule out a value that is
    // written and read wrongly in the same way.
    EXPECT_EQ(test::Saved(back), bytes);
    EXPECT_EQ(back.RegalWangenTyp, TTRWWangenkombi);
    EXPECT_EQ(back.abgesaegt[1], 4);
    EXPECT_EQ(back.theZubehoer->zubCount, 2);
    // Comes last because each attempt loads into the same object and may leave it partly
    // overwritten.
    EXPECT_EQ(test::AcceptedTruncations(bytes, [&](TFile& f) { return back.load(f); }),
              std::vector<std::size_t>{});
}

// The bytes of an older record: the version, the base record of `basis`, then the given tail.
Bytes OlderRecord(std::uint8_t version, TPalvoElement& basis, const std::function<bool(TFile&)>& tail) {
    // Calls the base class save by its qualified name, so the current record layout stays out and
    // the tail alone decides what follows. The chain of && stops at the first write that fails.
    return test::RamWritten(
        [&](TFile& f) { return f.PutByte(version) && basis.TMorvelElement::save(f) && tail(f); });
}

// Writes the fields shared by the older versions, in the order load reads them: the side, two
// integers that the tests do not read back, the reduction 75, the fixed flag and the bevel.
bool Felder6bis10(TFile& f) {
    return SaveLiRe(f, LRRechts) && f.PutInteger(0) && f.PutInteger(0) && f.PutInteger(75) &&
           f.PutBool(true) && SavePalvoAbschraegung(f, PalvoTeilabgeschraegt);
}

TEST_F(PalvoElementTest, OlderRecordsDeriveTheStandardWidthPanelKindAndDescription) {
    struct Case {
        std::uint8_t version;
        std::int32_t breite;  // the stored width (version 1 after the base record, else the base's)
        std::int32_t urbreite;
        TPalvoRegalWange typ;
    };
    // Versions 1 and 2 store no standard width and no panel kind; load derives both from the
    // stored width. The limit lies between 490 and 491: 490 and 300 give 490 with TTRW49, 491 and
    // 980 give 970 with TTRW97.
    const Case cases[] = {
        {1, 491, 970, TTRW97}, {1, 490, 490, TTRW49}, {2, 980, 970, TTRW97}, {2, 300, 490, TTRW49}};
    for (const Case& c : cases) {
        // For version 1 the base record holds the width 0, so the 491 or 490 read back must come
        // from the extra field after it.
        TPalvoElement& basis = Lone("PW-51", c.version == 2 ? c.breite : 0);
        const Bytes bytes = OlderRecord(c.version, basis, [&](TFile& f) {
            // Only version 1 writes the width here. All versions then continue with the height
            // 2100 and the shared fields.
            return (c.version != 1 || f.PutInteger(c.breite)) && f.PutInteger(2100) && Felder6bis10(f);
        });
        TPalvoElement back(PalvoRow("PW-51"), 0, 0, TElement{});
        ASSERT_TRUE(test::LoadInto(back, bytes)) << int{c.version} << "/" << c.breite;
        EXPECT_EQ(back.custombreite, c.breite);
        EXPECT_EQ(back.urbreite, c.urbreite) << int{c.version} << "/" << c.breite;
        EXPECT_EQ(back.RegalWangenTyp, c.typ);
        EXPECT_EQ(back.urhoehe, 2100);
        EXPECT_EQ(back.Seite, LRRechts);
        EXPECT_EQ(back.HK_SCH, 75);
        EXPECT_TRUE(back.fixiert);
        EXPECT_EQ(back.Abschraegung, PalvoTeilabgeschraegt);
        // None of these records holds a description, so load has to supply TB2laeufig.
        EXPECT_EQ(back.ownBeschreibung, TB2laeufig);
        EXPECT_EQ(test::AcceptedTruncations(bytes, [&](TFile& f) { return back.load(f); }),
                  std::vector<std::size_t>{});
    }

    // Version 3 stores the fields up to the bevel; version 4 the description too.
    TPalvoElement& basis = Lone("PW-51", 800);
    // From version 3 on the standard width and the panel kind are stored. TTRW55 shows that they
    // are read: deriving from the width 800 as above would give TTRW97.
    const auto felder2bis10 = [](TFile& f) {
        return f.PutInteger(970) && f.PutInteger(2100) && SavePalvoRegalWange(f, TTRW55) && Felder6bis10(f);
    };
    TPalvoElement back(PalvoRow("PW-51"), 0, 0, TElement{});
    ASSERT_TRUE(test::LoadInto(back, OlderRecord(3, basis, felder2bis10)));
    EXPECT_EQ(back.urbreite, 970);
    EXPECT_EQ(back.RegalWangenTyp, TTRW55);
    EXPECT_EQ(back.ownBeschreibung, TB2laeufig);
    // Loads into the object already filled from version 3, so 120 must replace the description set
    // by that load.
    ASSERT_TRUE(test::LoadInto(back, OlderRecord(4, basis, [&](TFile& f) {
                                   return felder2bis10(f) &&
                                          SaveBeschreibung(f, static_cast<TBeschreibung>(120));
                               })));
    EXPECT_EQ(back.ownBeschreibung, 120);
    // The versions on either side of the accepted range, 1 to 5, must be refused.
    for (const std::uint8_t version : {0, 6})
        EXPECT_FALSE(test::LoadInto(back, OlderRecord(version, basis, felder2bis10))) << int{version};
}

TEST_F(PalvoElementTest, TheEnumerationBlocksReadTheirVersionsAndRefuseTheRest) {
    struct Case {
        std::uint8_t version;
        std::int32_t value;
        bool liest;
        TPalvoRegalWange typ;
    };
    // Version 1 knows the values 0 to 6 and version 2 goes up to 12; the first number beyond each
    // end is refused, as is version 3. The kind given in a refused case is only a filler and is
    // not compared.
    const Case wangen[] = {{1, 0, true, TTRWAuswahl49},
                           {1, 2, true, TTRWAuswahlEck},
                           {1, 5, true, TTRWEck},
                           {1, 6, true, TTRWLetzte},
                           {1, 7, false, {}},
                           {1, -1, false, {}},
                           {2, 12, true, TTRWWangenkombi},
                           {2, 13, false, {}},
                           {3, 1, false, {}}};
    for (const Case& c : wangen) {
        const Bytes bytes =
            test::RamWritten([&](TFile& f) { return f.PutByte(c.version) && f.PutInteger(c.value); });
        TPalvoRegalWange typ = TTRWAuswahl49;
        EXPECT_EQ(test::RamRead(bytes, [&](TFile& f) { return LoadPalvoRegalWange(f, typ); }), c.liest)
            << int{c.version} << "/" << c.value;
        if (c.liest) EXPECT_EQ(typ, c.typ) << int{c.version} << "/" << c.value;
        if (c.liest)
            EXPECT_EQ(test::AcceptedTruncations(bytes, [&](TFile& f) { return LoadPalvoRegalWange(f, typ); }),
                      std::vector<std::size_t>{});
    }
    // Takes both ends of the valid range 0 to 3 and the number just outside each.
    for (const std::int32_t value : {-1, 0, 3, 4}) {
        const Bytes bytes = test::RamWritten([&](TFile& f) { return f.PutByte(1) && f.PutInteger(value); });
        TPalvoAbschraegung a = PalvoGerade;
        EXPECT_EQ(test::RamRead(bytes, [&](TFile& f) { return LoadPalvoAbschraegung(f, a); }),
                  value >= 0 && value <= 3);
    }
}

TEST_F(PalvoElementTest, HeightShorteningByType) {
    TKettenFehlerSet fehler;
    TPalvoElement& wange = Lone("PW-51", 970, 2000);
    // A shelf panel cannot go below 100 mm, so 50 becomes 100. The original height of 2000 stays,
    // and HK_HK holds the difference: 2000 - 100 = 1900.
    EXPECT_EQ(wange.HoehekuerzenAuf(50, fehler), 100);
    EXPECT_EQ(wange.HK_HK, 1900);
    EXPECT_EQ(wange.Hoehe(), 100);
    EXPECT_EQ(wange.HoehekuerzenAuf(3000, fehler), 2600);
    // Raising the panel above its original height gives a negative reduction: 2000 - 2600 = -600.
    // The request of 3000 is capped at 2600.
    EXPECT_EQ(wange.HK_HK, -600);

    TPalvoElement& tuer = Lone("PT-19", 1000, 2000);
    EXPECT_EQ(tuer.HoehekuerzenAuf(50, fehler), 300);
    // A door has no separate reduction here: the new height goes straight into urhoehe. Its lower
    // limit is 300, and the upper limit is 2600 as for panels.
    EXPECT_EQ(tuer.urhoehe, 300);
    EXPECT_EQ(tuer.HoehekuerzenAuf(2700, fehler), 2600);
    // A request brought back into its limits is not an error; the caller learns of it only through
    // the returned height.
    EXPECT_TRUE(fehler.Empty());
}

TEST_F(PalvoElementTest, WidthShorteningOfShelfPanelsStaysBetween200AndTheStandardWidth) {
    TPalvoElement& wange = Lone("PW-51", 970);
    // Starts with text in it, so the check for an empty message shows that the method clears it.
    std::string msg = "x";
    EXPECT_EQ(wange.BreitekuerzenAuf(100, msg), 200);
    // The upper limit is the standard width 970, not the 200 left by the previous call, so a panel
    // can be widened again after it was narrowed.
    EXPECT_EQ(wange.BreitekuerzenAuf(1200, msg), 970);
    EXPECT_EQ(wange.BreitekuerzenAuf(600, msg), 600);
    EXPECT_TRUE(msg.empty());
    // At 600 the panel differs from its standard width of 970 and counts as made to measure.
    EXPECT_TRUE(wange.HatBreitenMassanfertigung());

    // Shelves follow a width; a drawer insert does not.
    EXPECT_TRUE(wange.CanBreitenkuerzung());
    wange.theZubehoer->AddZub(test::kZubFachboden97, 1, TMRPalvo);
    EXPECT_TRUE(wange.CanBreitenkuerzung());
    // Added to the same panel that already holds the shelf: one accessory that cannot follow the
    // width is enough to rule out the shortening.
    wange.theZubehoer->AddZub(test::kZubSchubkasten97, 1, TMRPalvo);
    EXPECT_FALSE(wange.CanBreitenkuerzung());
    EXPECT_FALSE(Lone("PT-19", 1000).CanBreitenkuerzung());
}

TEST_F(PalvoElementTest, ASideBevelOfADoorBelow300IsRefusedAndOnlyFixesIt) {
    TKettenFehlerSet fehler;
    TPalvoElement& tuer = Lone("PT-19", 1000, 2000);
    // The lower end of 250 is under the limit of 300. The refusal leaves side, bevel and reduction
    // as they were, and sets only fixiert. The error set stays empty, so the return value is the
    // only sign.
    EXPECT_FALSE(tuer.Abschraegen_Seitlich(true, false, 250.0f, 2000.0f, LRRechts, fehler));
    EXPECT_TRUE(tuer.fixiert);
    EXPECT_EQ(tuer.Seite, LRLinks);
    EXPECT_EQ(tuer.Abschraegung, PalvoGerade);
    EXPECT_EQ(tuer.HK_SCH, 0);

    // For a slope that crosses the door's top edge, the upright width is x = width x (ymax -
    // height) / (ymax - ymin). With 1300 and 2200 this is 1000 x 200 / 900 = 222.
    struct Case {
        bool ragtrein;
        float ymin, ymax;
        TPalvoAbschraegung abschraegung;
        std::int32_t hkSch;
        bool fixiert;
    };
    // The door is 1000 mm wide and 2000 mm high; x is the width that stays upright.
    const Case cases[] = {
        {true, 1500.0f, 1800.5f, PalvoVollabgeschraegt, 200, false},  // 1800.5 rounds to even 1800
        {false, 1000.0f, 2500.0f, PalvoTeilabgeschraegt, 0, true},    // x = 1000 x 500 / 1500 = 333
        {false, 1300.0f, 2200.0f, PalvoTeilabgeschraegt, 0, false},   // x = 222
        {false, 1000.0f, 2100.0f, PalvoVollabgeschraegt, 0, true},    // x = 90
        {false, 2000.0f, 2000.0f, PalvoVollabgeschraegt, 0, false},   // no slope: no number
        {false, 300.0f, 2000.0f, PalvoVollabgeschraegt, 0, true},     // 300 is still allowed, x = 0
    };
    for (const Case& c : cases) {
        // Each case takes a new door, as a bevel changes several fields that would carry over into
        // the next one.
        TPalvoElement& t = Lone("PT-19", 1000, 2000);
        EXPECT_TRUE(t.Abschraegen_Seitlich(c.ragtrein, false, c.ymin, c.ymax, LRRechts, fehler));
        EXPECT_EQ(t.Seite, LRRechts);
        // An upright part of 222 mm or more gives a partial bevel in these cases; with 90 mm or
        // less the door counts as fully bevelled.
        EXPECT_EQ(t.Abschraegung, c.abschraegung) << c.ymin << "-" << c.ymax;
        // Only the case with ragtrein set lowers the door: 2000 - 1800 = 200. The others reach the
        // full height and keep 0.
        EXPECT_EQ(t.HK_SCH, c.hkSch) << c.ymin << "-" << c.ymax;
        // The lower end of the slope decides this: 300 and 1000 fix the door, 1300 and above do
        // not.
        EXPECT_EQ(t.fixiert, c.fixiert) << c.ymin;
    }
    // Also covers the refused door at the start, which used the same set.
    EXPECT_TRUE(fehler.Empty());

    // Panels take the height on their side; a type that cannot be bevelled says so, and still answers true.
    TPalvoElement& wange = Lone("PW-51", 970, 2000);
    // For the left side the lower value counts: 2000 - 1500 = 500. For the right side it is 2100,
    // and 2000 - 2100 would be negative, so the reduction becomes 0.
    EXPECT_TRUE(wange.Abschraegen_Seitlich(false, false, 1500.0f, 2100.0f, LRLinks, fehler));
    EXPECT_EQ(wange.HK_SCH, 500);
    EXPECT_TRUE(wange.Abschraegen_Seitlich(false, false, 1500.0f, 2100.0f, LRRechts, fehler));
    EXPECT_EQ(wange.HK_SCH, 0) << "a negative reduction is none";
    TPalvoElement& ende = Lone("PE-53", 20);
    EXPECT_TRUE(ende.Abschraegen_Seitlich(false, false, 1500.0f, 2100.0f, LRLinks, fehler));
    EXPECT_EQ(ende.Abschraegung, PalvoSeitlichAngeschraegt);
    // Has to come before the "PP-67" call, which puts an error into this same set.
    EXPECT_TRUE(fehler.Empty());
    EXPECT_TRUE(Lone("PP-67", 500).Abschraegen_Seitlich(false, false, 1500.0f, 2100.0f, LRLinks, fehler));
    EXPECT_TRUE(fehler.Contains(TKettenFehler::TKFNOSeitlichAbschraegung));
}

TEST_F(PalvoElementTest, TheRailArticleFollowsTheLength) {
    TPalvoElement& rail = Lone("PS-55", 108);
    struct Case {
        std::int32_t breite;
        bool laufschiene;
        const char* artikel;
        bool fehler;
    };
    // The length limits are inclusive: 2000 still takes the first pair of articles, 2001 moves to
    // the next. laufschiene picks between the two articles of a length. Above 6000 there is no
    // longer rail, so both settings return "PL-64" and raise the flag.
    const Case cases[] = {{2000, false, "PL-57", false}, {2000, true, "PL-56", false},
                          {2001, true, "PL-58", false},  {4000, false, "PL-61", false},
                          {5001, false, "PL-65", false}, {6000, true, "PL-64", false},
                          {6001, false, "PL-64", true},  {6001, true, "PL-64", true}};
    for (const Case& c : cases) {
        // Needs a fresh flag for each case, because the method sets it but does not reset it.
        bool fehler = false;
        EXPECT_EQ(rail.GetFuehrungsschienenIndex(TMRPalvo, c.breite, fehler, c.laufschiene),
                  PalvoRow(c.artikel))
            << c.breite << "/" << c.laufschiene;
        EXPECT_EQ(fehler, c.fehler) << c.breite;
    }
    // Starts as true with a length that fits, so it would become false if the method wrote the
    // flag on every call.
    bool fehler = true;
    rail.GetFuehrungsschienenIndex(TMRPalvo, 100, fehler, true);
    EXPECT_TRUE(fehler) << "the flag is never cleared";
    rail.ownBeschreibung = static_cast<TBeschreibung>(109);
    // Row 0 means that no rail was found. The search also goes by the description of the element,
    // so 109 finds nothing where 108 did.
    EXPECT_EQ(rail.GetFuehrungsschienenIndex(TMRPalvo, 100, fehler, true), 0)
        << "no rail of that description";
}

TEST_F(PalvoElementTest, SupervisionSwitchesDoorsByHeightClassAndEndPanelsByBevel) {
    struct Case {
        std::int32_t hoehe;
        const char* artikel;
    };
    // The height class changes between 1300 and 1301: the first keeps "PT-19", the second becomes
    // "PT-20". Supervision changes the row of the existing element in place.
    for (const Case& c : {Case{1300, "PT-19"}, Case{1301, "PT-20"}}) {
        TPalvoElement& tuer = Lone("PT-19", 1000, c.hoehe);
        EXPECT_TRUE(tuer.SonderAnfSupervision());
        EXPECT_EQ(tuer.indexID, PalvoRow(c.artikel)) << c.hoehe;
    }
    // A frame has no row of the high class: it keeps its row.
    TPalvoElement& rahmen = Lone("PR-32", 1000, 2000);
    rahmen.SonderAnfSupervision();
    EXPECT_EQ(rahmen.indexID, PalvoRow("PR-32"));

    TPalvoElement& ende = Lone("PE-53", 20);
    ende.Abschraegung = PalvoSeitlichAngeschraegt;
    // Runs twice on the same end panel to show that the switch goes both ways: the side bevel
    // gives "PE-52", and a straight panel returns to "PE-53".
    ende.SonderAnfSupervision();
    EXPECT_EQ(ende.indexID, PalvoRow("PE-52"));
    ende.Abschraegung = PalvoGerade;
    ende.SonderAnfSupervision();
    EXPECT_EQ(ende.indexID, PalvoRow("PE-53"));
}

TEST_F(PalvoElementTest, SupervisionGivesTheRailOneShelfRailPerFullyBevelledDoorAsTheUserSays) {
    std::vector<std::int32_t> gefragt;
    // Stands in for the user's question: it records the number it is called with and answers 3. It
    // refers to the local vector, so it must not be called after this test body ends.
    ElementsHooks().ShowFrage = [&](std::int32_t n) {
        gefragt.push_back(n);
        return 3;
    };
    PalvoChain(plan, {{"PS-55", 108}, {"PT-19", 1000}, {"PT-19", 1000}, {"PT-19", 1000}});
    TPalvoElement& rail = PalvoAt(1);
    // Five shelf rails and a light are there beforehand; supervision removes the former and must
    // leave the latter.
    rail.theZubehoer->AddZub(test::kZubFachbodenMitFuehrung, 5, TMRPalvo);
    rail.theZubehoer->AddZub(test::kZubLicht, 1, TMRPalvo);
    rail.SonderAnfSupervision();
    EXPECT_TRUE(gefragt.empty()) << "no fully bevelled door";
    EXPECT_EQ(rail.theZubehoer->zubCount, 1) << "the old shelf rails go";

    // Two doors are fully bevelled and the one between them only partly, which must not count.
    PalvoAt(2).Abschraegung = PalvoVollabgeschraegt;
    PalvoAt(4).Abschraegung = PalvoVollabgeschraegt;
    PalvoAt(3).Abschraegung = PalvoTeilabgeschraegt;
    rail.SonderAnfSupervision();
    // The question comes once, with 2 as its number. The answer then decides how many shelf rails
    // are added: the light plus 3 makes 4 entries, with the new ones behind the light.
    EXPECT_EQ(gefragt, std::vector<std::int32_t>{2});
    ASSERT_EQ(rail.theZubehoer->zubCount, 4);
    EXPECT_EQ(rail.theZubehoer->Entry(4).zIndex, test::kZubFachbodenMitFuehrung);
}

TEST_F(PalvoElementTest, CanAddTuerfeldWhileTheRoomGivesEachField200mm) {
    // Room height and frame width are both 1000 here, so the numbers alone do not show which of
    // them is divided.
    plan.Room(1, {.height = 1000});
    TPalvoElement& rahmen = Lone("PR-32", 1000);
    for (int felder = 0; felder <= 5; ++felder) {
        // Asks before adding, so felder is the number of fields already present. With 4 the next
        // one makes 1000 / 5 = 200, which is still allowed; with 5 it would be 1000 / 6, about
        // 167, and is refused.
        EXPECT_EQ(rahmen.CanAddTuerfeld(), 1000.0 / (felder + 1) >= 200.0) << felder;
        rahmen.theZubehoer->AddZub(test::kZubTuerfeld, 1, TMRPalvo);
    }
}

TEST_F(PalvoElementTest, GetZubEntryFindsTheFirstEntryWhosePolygonsHoldIt) {
    TPalvoElement& wange = Lone("PW-51");
    wange.theZubehoer->AddZub(test::kZubFachboden97, 3, TMRPalvo);
    // The first two ranges overlap from 15 to 19 to show that the earlier entry wins, and the
    // third holds a single polygon.
    const std::int32_t ranges[][2] = {{10, 19}, {15, 30}, {40, 40}};
    for (int i = 0; i < 3; ++i) {
        // Entries are counted from 1, the array from 0.
        wange.theZubehoer->Entry(i + 1).polyNrFirst = ranges[i][0];
        wange.theZubehoer->Entry(i + 1).PolyNrLast = ranges[i][1];
    }
    // Both ends of a range belong to it: 10 and 19 give entry 1, 40 gives entry 3. The answer 0
    // means that no entry holds the polygon, as for 9 and 41.
    const std::int32_t cases[][2] = {{0, 0}, {9, 0}, {10, 1}, {19, 1}, {20, 2}, {40, 3}, {41, 0}};
    for (const auto& c : cases) EXPECT_EQ(wange.GetZubEntry(c[0]), c[1]) << c[0];
}

TEST_F(PalvoElementTest, WhereTheNextElementStarts) {
    struct Case {
        const char* artikel;
        std::int32_t breite;
        TPalvoRegalWange typ;
        T3DObject next;
    };
    // Only the values that differ from a default pose are set below, since the comparison takes in
    // the whole object.
    T3DObject tuer, wange, eck, platz, sonst;
    tuer.Coord.x = 965;  // doors overlap by 35 mm
    wange.Coord.x = 1002;
    eck.Coord = {592, 0, 560};
    eck.gier = -90;
    platz.Coord.x = 1230;
    sonst.Coord.x = 20;  // the row's width
    // Shelf panels go by their kind: ordinary ones add 32 mm to the width (970 + 32 = 1002), the
    // corner also turns the chain, while the last panel and the selection kind move nothing. The
    // other articles ignore the kind. "PE-53" advances by its row's 20 even though 500 was passed
    // as its width.
    const Case cases[] = {{"PT-19", 1000, TTRWAuswahl49, tuer},   {"PW-51", 970, TTRW97, wange},
                          {"PW-51", 970, TTRWWangenkombi, wange}, {"PW-51", 970, TTRWEck, eck},
                          {"PW-51", 970, TTRWLetzte, {}},         {"PW-51", 970, TTRWAuswahl97, {}},
                          {"PP-67", 1230, TTRWAuswahl49, platz},  {"PE-53", 500, TTRWAuswahl49, sonst}};
    for (const Case& c : cases) {
        TPalvoElement& e = Lone(c.artikel, c.breite);
        e.RegalWangenTyp = c.typ;
        EXPECT_EQ(e.GetNextPosElement(), c.next) << c.artikel << "/" << int{c.typ};
    }
}

TEST_F(PalvoElementTest, MeshesGoByTheirRoute) {
    plan.Room(1, {.height = 2400});
    PalvoChain(plan, {{"PW-51", 970, 2000}, {"PW-51", 600, 2000}});
    TPalvoElement& links = PalvoAt(1);
    // The neighbour is prepared before the left panel is built, because the left panel's mesh
    // needs the neighbour's height.
    PalvoAt(2).HK_HK = 300;
    PalvoAt(2).HK_SCH = 100;
    links.HK_SCH = 50;
    links.RegalWangenTyp = TTRW97;
    links.BuildMeshes();
    // This refers to the hook's own record of the last call, so its checks have to come before the
    // next BuildMeshes overwrites it.
    const PalvoSchrankCall& call = ElementsHooks().lastPalvoSchrank;
    EXPECT_EQ(call.element, &links);
    EXPECT_EQ(call.zub, links.theZubehoer.get());
    EXPECT_EQ(call.args.breite, 970);
    // Its own height less the side reduction: 2000 - 50 = 1950. The right edge follows the
    // neighbour with both of its reductions: 2000 - 300 - 100 = 1600.
    EXPECT_EQ(call.args.hoehe, 1950);
    EXPECT_EQ(call.args.hoeheRechts, 1600) << "the next panel's height";
    EXPECT_EQ(call.args.regalWangenTyp, TTRW97);
    PalvoAt(2).RegalWangenTyp = TTRWLetzte;
    PalvoAt(2).BuildMeshes();
    // A closing panel is drawn with no width although 600 was given. With no panel after it, it
    // uses its own height of 1600 for the right edge.
    EXPECT_EQ(ElementsHooks().lastPalvoSchrank.args.breite, 0) << "the closing panel";
    EXPECT_EQ(ElementsHooks().lastPalvoSchrank.args.hoeheRechts, 1600) << "the last panel";

    // Another type: a working row of the custom width.
    TPalvoElement& platz = Lone("PP-67", 1230);
    // Remembered first, so that the check counts only the build below.
    const std::int32_t count = ElementsHooks().lastElementMesh.count;
    platz.BuildMeshes();
    EXPECT_EQ(ElementsHooks().lastElementMesh.count, count + 1);
    // The row handed to the mesh hook carries the custom width in both fields, 1230 mm and 123 in
    // tens of millimetres.
    EXPECT_EQ(ElementsHooks().lastElementMesh.row.Breite(), 1230);
    EXPECT_EQ(ElementsHooks().lastElementMesh.row.BreiteN(), 123);
    // A width this large is refused with an exception and is not cut down to fit the working row.
    platz.custombreite = 40000;
    EXPECT_THROW(platz.BuildMeshes(), ERangeError);
}

TEST_F(PalvoElementTest, TheLineBuilderGivesEveryPieceTheRoomHeightDoorWidthAndRailReduction) {
    plan.Room(1, {.height = 2400});
    PalvoChain(plan,
               {{"PE-53", 20}, {"PS-55", 108}, {"PT-19", 0}, {"PT-19", 0}, {"PE-53", 20}, {"PW-51", 970}});
    // Set by hand because the width passed for "PS-55" is taken as its description.
    PalvoAt(2).custombreite = 2400;
    PalvoAt(2).HK_SCH = 80;
    // Gives the end panel before the rail a reduction of its own, so that the 0 expected below
    // shows it was reset.
    PalvoAt(1).HK_SCH = 10;
    // The build is started from one door, yet the whole line is brought up to date, the pieces
    // before it included.
    PalvoAt(3).BuildMeshes();
    EXPECT_EQ(PalvoAt(1).HK_SCH, 0) << "before the rail";
    for (int p = 1; p <= 6; ++p) EXPECT_EQ(PalvoAt(p).urhoehe, 2400) << p;
    for (int p : {3, 4}) {
        // Neighbouring doors overlap by 35 mm, so three doors have to cover 2400 + 2 x 35 = 2470,
        // which makes 823 each in whole millimetres. The width is worked out for three doors
        // although the chain holds two.
        EXPECT_EQ(PalvoAt(p).custombreite, 823) << "2400 mm need three doors";
        EXPECT_EQ(PalvoAt(p).HK_SCH, 80);
        EXPECT_EQ(PalvoAt(p).BBoxMesh.maxX, 823.0f);
        // The door ends below the room height by the rail's reduction: 2400 - 80 = 2320.
        EXPECT_EQ(PalvoAt(p).BBoxMesh.maxY, 2320.0f);
    }
    // The rail's reduction also reaches the end panel that follows it, in contrast to the one
    // before it.
    EXPECT_EQ(PalvoAt(5).HK_SCH, 80);
    EXPECT_EQ(PalvoAt(2).BBoxMesh.maxX, 2400.0f);
}

TEST_F(PalvoElementTest, AnswersByType) {
    struct Case {
        const char* artikel;
        bool drehbar, blockiert, zubehoer, subElement, klebt;
    };
    const Case cases[] = {
        {"PT-19", false, false, false, true, false}, {"PR-32", false, false, false, true, false},
        {"PS-55", false, false, true, false, false}, {"PL-60", false, false, false, false, false},
        {"PE-53", false, false, false, true, false}, {"PE-52", true, true, true, true, false},
        {"PW-51", true, true, true, false, true},    {"PP-67", true, true, true, false, false}};
    for (const Case& c : cases) {
        TPalvoElement& e = Lone(c.artikel);
        EXPECT_EQ(e.Drehbar(), c.drehbar) << c.artikel;
        EXPECT_EQ(e.blockiert_andere_mobel(), c.blockiert) << c.artikel;
        EXPECT_EQ(e.ZubehoerAvailable(), c.zubehoer) << c.artikel;
        EXPECT_EQ(e.IsSubElement(), c.subElement) << c.artikel;
        EXPECT_EQ(e.KlebtAnWand(), c.klebt) << c.artikel;
        // A sub-element redirects the double click to position 1; any other element returns the
        // reference it was given, here with position 7.
        EXPECT_EQ(e.DblClickWeiterleiten(Ref(1, 1, 7)).Pos, c.subElement ? 1 : 7) << c.artikel;
        // std::string makes this a comparison of the text; two const char pointers would be
        // compared by address.
        EXPECT_EQ(e.listed(), c.artikel != std::string("PP-67"));
    }
    TPalvoElement& tuer = Lone("PT-19", 1000);
    EXPECT_EQ(tuer.SArtikelname(), "Schiebetür");
    tuer.Abschraegung = PalvoTeilabgeschraegt;
    // The name is put together on each call from the current bevel and language, so the same door
    // gives three different texts here.
    EXPECT_EQ(tuer.SArtikelname(), "Schiebetür, abgeschrägt");
    Option.LANGUAGE = TLanguage::English;
    // Compares only the last six characters, the length of "sloped". A name shorter than that
    // would make substr throw.
    EXPECT_EQ(tuer.SArtikelname().substr(tuer.SArtikelname().size() - 6), "sloped");
    EXPECT_EQ(tuer.SPictureFilename(), "MINIATUREN\\PALVO\\PT-19.bmp");
    // The article type is answered per series: 10 for Zenta4, which belongs to the family, and 0
    // for a series outside it.
    EXPECT_EQ(tuer.Artikelname(TMRZenta4), 10);
    EXPECT_EQ(tuer.Artikelname(TMRTesk3Classic), 0);
}

}  // namespace
}  // namespace kv
