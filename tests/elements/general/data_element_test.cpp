// The catalogue-driven element over a small catalogue: its record through the RAM drive, its special
// manufacture (shortenings, bevels, cut-out, the limit of 10 requests), what it answers from its row, and
// what its mesh building hands the builders.
#include "elements/general/data_element.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/tfile.h"
#include "catalogue/catalogue_text.h"
#include "catalogue_texts.h"
#include "elements/core/element_factory.h"
#include "elements/core/element_globals.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/elements_hooks.h"
#include "elements/core/zub_basis.h"
#include "support/hooks_scope.h"
#include "support/log_file.h"
#include "support/options_scope.h"
#include "support/plan_fixture.h"
#include "support/ram_blocks.h"
#include "support/test_data_element.h"

namespace kv {
namespace {

using test::Bytes;
using test::LoadInto;
using test::Saved;
using test::TestDataElement;

// Special options: 1 height (1800..2099 mm left), 2 depth (400..579 mm left), 3 back bevel, 4 back bevel of
// the other kind, 5 angle cut-out, 6 side bevel, 7 to 16 shelf shortenings, 17 another height option.
std::string Katalog() {
    // The nth sonder row is the option the tests call n, and a general row offers it by naming
    // that number in a SonderNr field. Inserting a row in the middle would shift the later numbers
    // away from the literals used in the expectations, so a new option belongs at the end.
    std::string lines =
        "sonder Modellnummer=S01 Artikelnummer=HK Art=1 Minimum=1800 Maximum=2099\n"
        "sonder Modellnummer=S02 Artikelnummer=TK Art=2 Minimum=400 Maximum=579\n"
        "sonder Modellnummer=S03 Artikelnummer=AH Art=4\n"
        "sonder Modellnummer=S04 Artikelnummer=AHF Art=5\n"
        "sonder Modellnummer=S05 Artikelnummer=WA Art=6\n"
        "sonder Modellnummer=S06 Artikelnummer=AS Art=8\n";
    // Ten options of one kind are exactly enough to fill a request list to its limit. The test of
    // the eleventh request adds all of them and then tries the ordinary operations.
    for (int option = 7; option <= 16; ++option)
        lines += "sonder Modellnummer=S" + std::to_string(option) + " Artikelnummer=FB Art=3\n";
    // SCHRANK and SCHRANK-2 share model number D100 but offer height reduction through different
    // options, 1 and 17, while both use 2 for depth. UpdateSonder is tested by moving an element
    // from one row to the other. KOMMODE names no option at all and serves as the article that has
    // to refuse every special request.
    lines +=
        "sonder Modellnummer=S17 Artikelnummer=HK2 Art=1 Minimum=1500\n"
        "zub Modellnummer=Z1 Artikelnummer=ZUB-1 Modellreihe=37\n"
        "zub Modellnummer=Z2 Artikelnummer=ZUB-2 Modellreihe=37\n"
        "general Modellreihe=37 Modellnummer=D100 Artikelnummer=SCHRANK Bildname=d100.bmp Artikelname=29 "
        "Farbe=2 Front=2 TuerenAnzahl=12 Griff=9 Breite=1000 Hoehe=2100 Tiefe=580 BreiteN=100 HoeheN=210 "
        "TiefeN=58 Preis=29900 SonderNr1=1 SonderNr2=2 SonderNr3=3 SonderNr4=4 SonderNr5=5 SonderNr6=6 "
        "SonderAnzahl=6 ZubListe=1,2\n"
        "general Modellreihe=37 Modellnummer=D100 Artikelnummer=SCHRANK-2 Artikelname=29 Breite=1000 "
        "Hoehe=2100 "
        "Tiefe=580 SonderNr1=17 SonderNr2=2 SonderAnzahl=2\n"
        "general Modellreihe=37 Modellnummer=D400 Artikelnummer=KOMMODE Artikelname=7 Breite=1200 Hoehe=850 "
        "Tiefe=420 BreiteN=120 HoeheN=85 TiefeN=42\n"
        "general Modellreihe=37 Modellnummer=D810 Artikelnummer=TUER Artikelname=8 Breite=497 Hoehe=2000 "
        "Tiefe=19\n"
        "general Modellreihe=37 Modellnummer=D811 Artikelnummer=SCHIEBETUER Artikelname=10 Breite=900\n"
        "general Modellreihe=37 Modellnummer=D900 Artikelnummer=ECKE Artikelname=18 Breite=1000 Breite2=1100 "
        "Hoehe=2100 Tiefe=580 SonderNr1=6 SonderAnzahl=1\n"
        "general Modellreihe=37 Modellnummer=D910 Artikelnummer=KORPUS-ES90 Artikelname=68 Beschreibung=267 "
        "Breite=900 Breite2=800\n"
        "general Modellreihe=37 Modellnummer=D920 Artikelnummer=KORPUS Artikelname=68 Breite=900 "
        "Breite2=800\n"
        "general Modellreihe=37 Modellnummer=D930 Artikelnummer=DREHSPIEGEL Artikelname=22 Breite=400\n"
        "general Modellreihe=37 Modellnummer=D940 Artikelnummer=SPIEGEL Artikelname=141 Breite=400 "
        "BreiteN=45\n"
        "general Modellreihe=37 Modellnummer=P1 Artikelnummer=PLATZ Artikelname=67 Breite=10 BreiteN=60\n"
        "general Modellreihe=37 Modellnummer=D950 Artikelnummer=GRIFF-DUMMY Artikelname=116 "
        "Beschreibung=246\n"
        "general Modellreihe=37 Modellnummer=D951 Artikelnummer=GRIFF Artikelname=116 Beschreibung=10\n"
        "general Modellreihe=37 Modellnummer=D952 Artikelnummer=SK-GRIFF-DUMMY Artikelname=126 "
        "Beschreibung=246\n"
        "general Modellreihe=37 Modellnummer=D990 Artikelnummer=ART-144\n"
        "general Modellreihe=71 Modellnummer=A810 Artikelnummer=A-DT Artikelname=8 Griff=9 Breite=497 "
        "Hoehe=2300\n"
        "general Modellreihe=71 Modellnummer=A900 Artikelnummer=A-GRIFF Artikelname=116\n"
        "general Modellreihe=63 Modellnummer=O150 Artikelnummer=OLVAST Artikelname=28 Breite=1500 "
        "Hoehe=2100\n";
    return lines;
}

// The request list counts from 1, so the copy runs from 1 up to and including count. Slots past
// count are left out, which lets the tests compare lists without caring what an unused slot still
// holds.
std::vector<TSonderAnfEntry> Entries(const TSonderAnf& list) {
    std::vector<TSonderAnfEntry> out;
    for (std::int32_t i = 1; i <= list.count; ++i) out.push_back(list.entries[i]);
    return out;
}

// Each test gets its own published catalogue, plan, RAM drive and element creator. The members are
// declared below but are constructed before the constructor body runs, so plan.catalogue is ready
// when the rows are published. They are destroyed in reverse order, the creator first and the
// hooks last.
class DataElementTest : public ::testing::Test {
protected:
    DataElementTest() {
        // Publishing has to come before the two patches, because these look up their rows by
        // article number and change them in place in DataElementArray. The colour becomes 130 =
        // 128 + 2, so Farbe() answers 130 while the hint text still names colour 2.
        plan.catalogue.Publish(Katalog(), test::RowOrder::AsGiven);
        // Beyond the source format: a colour with its top bit set, an article kind past the last.
        DataElementArray[test::GeneralRowOf("SCHRANK")].SetFarbe(130);
        // Kind 144 gives the sub-element search a row it must pass over even when every bit of the
        // wanted set is on.
        DataElementArray[test::GeneralRowOf("ART-144")].SetArtikelname(144);
    }

    // Builds an element that stands in no chain and belongs to the caller. A custom width of 0
    // means none was ordered, so Breite() then answers the width of the row.
    static std::unique_ptr<TestDataElement> Make(std::string_view artikelnummer,
                                                 std::int32_t customBreite = 0) {
        return std::make_unique<TestDataElement>(test::GeneralRowOf(artikelnummer), TElement{}, customBreite);
    }

    // The element at (1,1,1) of a chain of series 37.
    TestDataElement& Placed(std::string_view artikelnummer, std::int32_t customBreite = 0) {
        // The vector is moved into the chain, so the returned reference is borrowed and is good
        // only while the plan keeps that chain. Elements counts from 1, and the static_cast holds
        // because Make put a TestDataElement there.
        std::vector<std::unique_ptr<TMorvelElement>> elements;
        elements.push_back(Make(artikelnummer, customBreite));
        TKette& chain = plan.Chain(1, 1, TMRDonsaExtra, std::move(elements));
        return static_cast<TestDataElement&>(*chain.Elements[1]);
    }

    // A placed wardrobe with two accessories, a door as its sub-element, a height reduction and a back
    // bevel, a custom width and a cornice.
    TestDataElement& Full() {
        // AddSubElement below has to turn a row index into an element, so the creating hook is set
        // before anything else happens.
        ElementsHooks().CreateElementByIndex = NewElementByIndex;
        TestDataElement& schrank = Placed("SCHRANK", 1200);
        schrank.theZubehoer->AddZub(1, 1, TMRDonsaExtra);
        schrank.theZubehoer->AddZub(2, 1, TMRDonsaExtra);
        EXPECT_FALSE(ElementIsEmpty(schrank.AddSubElement(test::GeneralRowOf("TUER"), 0, 0)));
        TKettenFehlerSet errors;
        // 200 off 2100 leaves 1900, which lies within the option's 1800 to 2099, so the reduction
        // is granted in full. Together with the bevel that follows it makes the two requests the
        // record test counts.
        EXPECT_EQ(schrank.Hoehekuerzen(200, errors), 200);
        EXPECT_TRUE(schrank.Abschraegen_Hinten(false, false, 0, 0, errors));
        EXPECT_TRUE(errors.Empty());
        schrank.hatKranz = true;
        return schrank;
    }

    test::HooksScope hooks;
    test::PlanScope plan;
    test::RamDriveScope drive;
    // The sub-elements of series 37 are test elements too.
    test::CreatorScope creator{TElementKlasse::JastelTelvaDonsa, test::TestDataElementCreator()};
};

// ---- Record ------------------------------------------------------------------------------------------

TEST_F(DataElementTest, AFullElementReadsBackIntoAFreshOneAndSavesTheSameBytes) {
    TestDataElement& schrank = Full();
    const Bytes first = Saved(schrank);

    // The fresh element is made without a custom width and without accessories, so the 1200, the
    // cornice and the two accessories checked below can only have come from the record.
    const auto fresh = Make("SCHRANK");
    ASSERT_TRUE(LoadInto(*fresh, first));
    // Equal bytes show that loading loses nothing that saving writes. The single checks that
    // follow cover what this comparison cannot see, a field that both directions leave out.
    EXPECT_EQ(Saved(*fresh), first);
    EXPECT_EQ(Entries(fresh->Sonder), Entries(schrank.Sonder));
    EXPECT_EQ(Entries(fresh->Sonder).size(), 2u);
    EXPECT_EQ(fresh->HK_HK, 200);
    EXPECT_EQ(fresh->custombreite, 1200);
    EXPECT_TRUE(fresh->hatKranz);
    EXPECT_EQ(fresh->theZubehoer->zubCount, 2);
    // This has to stop the test on failure, since the next line dereferences the first
    // sub-element.
    ASSERT_EQ(fresh->SubElementCount, 1);
    EXPECT_EQ(fresh->SubElements[1]->indexID, test::GeneralRowOf("TUER"));
}

TEST_F(DataElementTest, AnEmptyElementStoresA265ByteRecordOfVersion6) {
    const auto kommode = Make("KOMMODE");
    const Bytes bytes = Saved(*kommode);
    // A wrong size ends the test here, because the next two lines read the first byte and the last
    // five and need them to exist.
    ASSERT_EQ(bytes.size(), 265u);
    EXPECT_EQ(bytes.front(), kDataElementVersion);
    // The tail is a four-byte integer for the custom width followed by one byte for the cornice
    // flag.
    EXPECT_EQ(Bytes(bytes.end() - 5, bytes.end()), (Bytes{0, 0, 0, 0, 0})) << "custombreite 0, no cornice";
}

TEST_F(DataElementTest, EveryVersionFrom1To6ReadsWithItsDefaultsAndOthersFail) {
    // The record's common part comes from an element in a set, so that the versions that know no set
    // flag visibly clear it.
    const auto quelle = Make("KOMMODE");
    quelle->memberOfSet = true;
    AddSonder(quelle->Sonder, 7, 0, 0);
    // The qualified call bypasses the override and writes the common part alone, without the
    // leading version byte. Each case below can therefore put its own version in front and its own
    // tail behind.
    const Bytes basis = test::RamWritten([&](TFile& f) { return quelle->TMorvelElement::save(f); });
    const Bytes sonder = test::RamWritten([&](TFile& f) { return SonderSave(quelle->Sonder, f); });

    // An empty vector stands for a field that the version does not store, so one writer can
    // produce every layout.
    struct Case {
        std::uint8_t version;
        std::vector<std::int32_t> breite;  // the stored width, if any
        std::vector<bool> flags;           // the Booleans after it
        bool loads;
        std::int32_t custombreite;
        bool memberOfSet, hatKranz;
    };
    // Versions 1 and 2 store no width and yield -1. Versions 3 to 5 store centimetres, so 45
    // becomes 450, while version 6 stores millimetres and 450 stays as it is. Version 4 appends
    // the set flag and version 5 the set flag and the cornice flag, each overriding the common
    // part. Version 6 appends only the cornice flag and takes the set membership from the common
    // part. The limit follows from the factor ten: 214748364 gives 2147483640 and fits, 214748365
    // would give 2147483650 and does not.
    const Case cases[] = {
        {1, {}, {}, true, -1, false, false},
        {2, {}, {}, true, -1, false, false},
        {3, {45}, {}, true, 450, false, false},
        {4, {45}, {true}, true, 450, true, false},
        {5, {45}, {false, true}, true, 450, false, true},
        {6, {450}, {true}, true, 450, true, true},
        {3, {214748364}, {}, true, 2147483640, false, false},
        {3, {214748365}, {}, false},  // cm that no 32-bit width in mm holds
        {3, {-214748365}, {}, false},
        {0, {450}, {true}, false},
        {7, {450}, {true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "version " << int{c.version} << " width " << testing::PrintToString(c.breite));
        // Writes version, common part, requests, width and flags in the order the loader reads
        // them. Once a write has failed, ok stays false and the later ones are skipped.
        const Bytes bytes = test::RamWritten([&](TFile& f) {
            bool ok = f.PutByte(c.version) &&
                      f.PutBlock(basis.data(), static_cast<std::int32_t>(basis.size())) &&
                      f.PutBlock(sonder.data(), static_cast<std::int32_t>(sonder.size()));
            for (const std::int32_t b : c.breite) ok = ok && f.PutInteger(b);
            for (const bool flag : c.flags) ok = ok && f.PutBool(flag);
            return ok;
        });
        // The target starts with a width of 7 and a cornice, values no case expects together. A
        // default that load forgot to assign would leave them standing and show up below.
        const auto geladen = Make("KOMMODE");
        geladen->custombreite = 7;
        geladen->hatKranz = true;
        ASSERT_EQ(LoadInto(*geladen, bytes), c.loads);
        // The refused cases give no expected values, and what a failed load leaves in the element
        // is not checked.
        if (!c.loads) continue;
        EXPECT_EQ(geladen->custombreite, c.custombreite);
        EXPECT_EQ(geladen->memberOfSet, c.memberOfSet);
        EXPECT_EQ(geladen->hatKranz, c.hatKranz);
        EXPECT_EQ(Entries(geladen->Sonder), (std::vector<TSonderAnfEntry>{{7, 0, 0}}));
        // A width that is not positive, such as the -1 of the old versions, falls back to the 1200
        // of the row.
        EXPECT_EQ(geladen->Breite(), c.custombreite > 0 ? c.custombreite : 1200);
    }
}

TEST_F(DataElementTest, TheRecordCutShortAtAnyLengthIsRefused) {
    // The fully equipped wardrobe is used so that the cuts also fall inside accessories, requests
    // and the sub-element, not only inside the plain fields.
    const Bytes bytes = Saved(Full());
    // Every attempt loads into a new element, so nothing left by one failed load can help the next
    // one succeed. The list collects the lengths that load accepted and has to stay empty.
    const std::vector<std::size_t> accepted = test::AcceptedTruncations(bytes, [&](TFile& f) {
        const auto fresh = Make("SCHRANK");
        return fresh->load(f);
    });
    EXPECT_TRUE(accepted.empty()) << "accepted " << accepted.size() << " lengths, the first "
                                  << (accepted.empty() ? 0 : accepted.front());
}

// ---- Special manufacture -----------------------------------------------------------------------------

TEST_F(DataElementTest, ABevelOrCutOutWithoutItsOptionAddsItsBitAndChangesNothing) {
    using Call = std::function<bool(TDataElement&, TKettenFehlerSet&)>;
    // The call is stored as a function, so that operations with different parameters can share the
    // same before and after checks.
    struct Case {
        const char* what;
        const char* row;
        Call call;
        std::uint32_t bit;
    };
    // All the bevels are called in their displacing form, the second argument being true, since
    // that form has something to destroy if it fails too late. The corner wardrobe offers only the
    // side bevel, option 6. Its right side asks for the back bevel's option instead, is refused,
    // and still reports the side bevel's bit 0x800 rather than 0x80.
    const Case cases[] = {
        {"side bevel", "KOMMODE",
         [](TDataElement& e, TKettenFehlerSet& s) {
             return e.Abschraegen_Seitlich(false, true, 0, 0, LRLinks, s);
         },
         0x800},
        {"right side of a corner wardrobe, which needs the back bevel", "ECKE",
         [](TDataElement& e, TKettenFehlerSet& s) {
             return e.Abschraegen_Seitlich(false, true, 0, 0, LRRechts, s);
         },
         0x800},
        {"back bevel", "KOMMODE",
         [](TDataElement& e, TKettenFehlerSet& s) { return e.Abschraegen_Hinten(false, true, 0, 0, s); },
         0x80},
        {"back bevel of the other kind", "KOMMODE",
         [](TDataElement& e, TKettenFehlerSet& s) { return e.Abschraegen_Hinten(true, true, 0, 0, s); },
         0x100},
        {"angle cut-out", "KOMMODE",
         [](TDataElement& e, TKettenFehlerSet& s) { return e.Winkelausschnitt(s); }, 0x2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto element = Make(c.row);
        AddSonder(element->Sonder, 6, 0, 0);  // a side bevel the replacing forms would take out
        AddSonder(element->Sonder, 3, 0, 0);  // a back bevel likewise
        // The sloped-ceiling height is the third thing a displacing bevel clears. With a value
        // other than zero here, an operation that clears first and looks for its option afterwards
        // would be caught.
        element->HK_SCH_H = 300;
        const std::vector<TSonderAnfEntry> before = Entries(element->Sonder);
        TKettenFehlerSet errors;
        EXPECT_FALSE(c.call(*element, errors));
        // The whole bit set is compared, so an additional error bit fails the case as well.
        EXPECT_EQ(errors.bits, c.bit);
        EXPECT_EQ(Entries(element->Sonder), before);
        EXPECT_EQ(element->HK_SCH_H, 300);
    }
}

// One element runs through the whole sequence, so each expected list depends on the calls before
// it and the steps cannot be reordered. The second argument of a bevel says whether it displaces
// the others, and the first argument of Abschraegen_Hinten picks option 4 instead of 3.
TEST_F(DataElementTest, BevelsAndTheCutOutRecordTheirOptionAndReplaceEachOther) {
    const auto schrank = Make("SCHRANK");
    TKettenFehlerSet errors;
    EXPECT_TRUE(schrank->Abschraegen_Seitlich(false, false, 0, 0, LRLinks, errors));
    EXPECT_EQ(Entries(schrank->Sonder), (std::vector<TSonderAnfEntry>{{6, 0, 0}}));

    // The back bevel that displaces takes the side bevel out.
    EXPECT_TRUE(schrank->Abschraegen_Hinten(false, true, 0, 0, errors));
    EXPECT_EQ(Entries(schrank->Sonder), (std::vector<TSonderAnfEntry>{{3, 0, 0}}));

    // The side bevel that displaces takes the back bevel and the sloped-ceiling height out.
    schrank->HK_SCH_H = 300;
    EXPECT_TRUE(schrank->Abschraegen_Seitlich(false, true, 0, 0, LRLinks, errors));
    EXPECT_EQ(Entries(schrank->Sonder), (std::vector<TSonderAnfEntry>{{6, 0, 0}}));
    EXPECT_EQ(schrank->HK_SCH_H, 0);

    // This is the other kind of back bevel in the form that does not displace. Side bevel 6
    // therefore stays, and options 4 and 5 are appended behind it in the order of the calls.
    EXPECT_TRUE(schrank->Abschraegen_Hinten(true, false, 0, 0, errors));
    EXPECT_TRUE(schrank->Winkelausschnitt(errors));
    EXPECT_EQ(Entries(schrank->Sonder), (std::vector<TSonderAnfEntry>{{6, 0, 0}, {4, 0, 0}, {5, 0, 0}}));
    EXPECT_TRUE(errors.Empty());

    // A collision takes every bevel and the cut-out out; the ordered height stays requested.
    schrank->HK_HK = 150;
    schrank->HK_SCH_H = 400;
    schrank->KollisionsSonderAnfertigungenNullen();
    EXPECT_EQ(schrank->HK_SCH_H, 0);
    EXPECT_EQ(Entries(schrank->Sonder), (std::vector<TSonderAnfEntry>{{1, 150, 0}}));

    // A corner wardrobe's right side takes the back bevel's option.
    const auto ecke = Make("ECKE");
    // The left side of the same article records the side bevel's option 6, the only one this row
    // offers.
    EXPECT_TRUE(ecke->Abschraegen_Seitlich(false, false, 0, 0, LRLinks, errors));
    EXPECT_EQ(Entries(ecke->Sonder), (std::vector<TSonderAnfEntry>{{6, 0, 0}}));
}

TEST_F(DataElementTest, GetSonderKuerzungKeepsTheReducedSizeWithinTheOptionsLimits) {
    const auto schrank = Make("SCHRANK");  // 2100 high, 580 deep
    struct Case {
        std::int32_t option, value, granted;
    };
    // The limits apply to what remains, not to what is taken off. Asking for 450 of 2100 would
    // leave 1650, below 1800, so 2100 - 1800 = 300 is granted. Asking for 250 of 580 would leave
    // 330, below 400, so 180 is granted. A value of 0 leaves 2100 or 580, above the largest size
    // allowed, and stays 0.
    const Case cases[] = {
        {1, 100, 100},                          // 2000 left
        {1, 300, 300},                          // exactly the smallest height
        {1, 450, 300},                          // below the smallest: cut to reach exactly it
        {1, 1, 1},                              // exactly the largest height left
        {1, 0, 0},                              // 2100 left, above the largest: none
        {2, 180, 180},                          // exactly the smallest depth
        {2, 250, 180}, {2, 0, 0}, {3, 77, 77},  // a bevel has no size to keep
    };
    // The function takes the value first and the option second, the reverse of the order of the
    // table's columns.
    for (const Case& c : cases)
        EXPECT_EQ(schrank->GetSonderKuerzung(c.value, c.option), c.granted)
            << "option " << c.option << " value " << c.value;
}

TEST_F(DataElementTest, AShorteningRecordsItsRequestRebuildsAndAZeroOneTakesItOut) {
    const auto schrank = Make("SCHRANK");
    // The old text shows that a successful call clears the message and does not merely leave it
    // alone.
    std::string message = "old";
    EXPECT_EQ(schrank->Tiefekuerzen(250, message), 180);
    EXPECT_EQ(message, "");
    EXPECT_EQ(schrank->tiefenkuerzung, 180);
    EXPECT_EQ(schrank->Tiefe1(), 400);
    // No test code calls BuildMeshes here, so the cut can only have reached the builder because
    // the shortening rebuilt the element itself.
    EXPECT_EQ(ElementsHooks().lastElementMesh.cuts.tiefenkuerzung, 180);

    TKettenFehlerSet errors;
    EXPECT_EQ(schrank->Hoehekuerzen(450, errors), 300);
    EXPECT_EQ(schrank->HK_HK, 300);
    EXPECT_EQ(schrank->Hoehe(), 1800);
    EXPECT_EQ(ElementsHooks().lastElementMesh.cuts.hoehenkuerzung, 300);
    // An entry holds the option, the amount taken off and the size left: 180 off 580 leaves 400,
    // and 300 off 2100 leaves 1800.
    EXPECT_EQ(Entries(schrank->Sonder), (std::vector<TSonderAnfEntry>{{2, 180, 400}, {1, 300, 1800}}));

    // A new reduction records the size it leaves of the article, whatever was reduced before.
    EXPECT_EQ(schrank->Hoehekuerzen(100, errors), 100);
    EXPECT_EQ(Entries(schrank->Sonder), (std::vector<TSonderAnfEntry>{{2, 180, 400}, {1, 100, 2000}}));
    // This form takes the height to reach and answers the height reached, not the amount cut off.
    // 2000 corresponds to the reduction of 100 already in place.
    EXPECT_EQ(schrank->HoehekuerzenAuf(2000, errors), 2000);

    // Nothing (a negative value counts as nothing) takes the request out.
    EXPECT_EQ(schrank->Tiefekuerzen(-40, message), 0);
    EXPECT_EQ(schrank->Hoehekuerzen(0, errors), 0);
    EXPECT_EQ(schrank->tiefenkuerzung, 0);
    EXPECT_EQ(schrank->HK_HK, 0);
    EXPECT_TRUE(Entries(schrank->Sonder).empty());
    EXPECT_TRUE(errors.Empty());
}

TEST_F(DataElementTest, AShorteningTheArticleDoesNotOfferIsRefusedWithNothingApplied) {
    const auto kommode = Make("KOMMODE");
    EXPECT_FALSE(kommode->CanHoehenkuerzung());
    EXPECT_FALSE(kommode->CanTiefenkuerzung());
    EXPECT_TRUE(Make("SCHRANK")->CanHoehenkuerzung());
    // The second wardrobe offers depth reduction through the same option 2 as the first, whatever
    // its height option is.
    EXPECT_TRUE(Make("SCHRANK-2")->CanTiefenkuerzung());

    // Both shortenings answer 0 when refused but give the reason differently, the height through
    // the error set and the depth through its message text.
    TKettenFehlerSet errors;
    EXPECT_EQ(kommode->Hoehekuerzen(100, errors), 0);
    EXPECT_TRUE(errors.Contains(TKettenFehler::TKFNoSonder));
    std::string message;
    EXPECT_EQ(kommode->Tiefekuerzen(100, message), 0);
    EXPECT_EQ(message, SonderNichtVorgesehenText());
    EXPECT_EQ(kommode->HK_HK, 0);
    EXPECT_EQ(kommode->tiefenkuerzung, 0);
    EXPECT_EQ(kommode->Sonder.count, 0);
    EXPECT_EQ(kommode->TiefekuerzenAuf(300, message), 420) << "the depth stays";
}

TEST_F(DataElementTest, AnEleventhRequestIsRefusedAndItsOperationChangesNothing) {
    const test::LogFileScope log;
    const auto schrank = Make("SCHRANK");
    // The ten requests go in directly, although the wardrobe's row does not offer these options.
    // AddSonder has to accept all of them, or the list would not be full for the rest of the test.
    for (std::int32_t option = 7; option <= 16; ++option)
        ASSERT_TRUE(AddSonder(schrank->Sonder, option, 0, 0));
    schrank->HK_SCH_H = 250;
    const std::vector<TSonderAnfEntry> ten = Entries(schrank->Sonder);

    // The wardrobe offers every operation tried here, and the amounts are allowed too: 200 leaves
    // 1900 and 100 leaves 480. Each refusal therefore comes from the full list alone.
    TKettenFehlerSet errors;
    EXPECT_EQ(schrank->Hoehekuerzen(200, errors), 0);
    EXPECT_TRUE(errors.Contains(TKettenFehler::TKFNoSonder));
    EXPECT_EQ(schrank->HK_HK, 0);
    std::string message;
    EXPECT_EQ(schrank->Tiefekuerzen(100, message), 0);
    EXPECT_EQ(message, SonderNichtVorgesehenText());
    EXPECT_EQ(schrank->tiefenkuerzung, 0);
    EXPECT_FALSE(schrank->Abschraegen_Seitlich(false, true, 0, 0, LRLinks, errors));
    EXPECT_FALSE(schrank->Abschraegen_Hinten(false, true, 0, 0, errors));
    EXPECT_FALSE(schrank->Winkelausschnitt(errors));
    EXPECT_EQ(Entries(schrank->Sonder), ten);
    // The displacing side bevel would have set this height to 0 had it cleared anything before
    // finding the list full.
    EXPECT_EQ(schrank->HK_SCH_H, 250);
    // Five operations were refused, and each has to log the overflow exactly once.
    EXPECT_EQ(log.Lines(kSonderZuviele), 5);
}

TEST_F(DataElementTest, UpdateSonderMovesTheHeightRequestToTheNewRowsOptionAndDropsWhatItLacks) {
    const auto schrank = Make("SCHRANK");
    TKettenFehlerSet errors;
    std::string message;
    // Before the row changes, the list holds option 1 for the height, option 2 with 100 taken off
    // and 480 left, and option 4 for the bevel.
    ASSERT_EQ(schrank->Hoehekuerzen(150, errors), 150);
    ASSERT_EQ(schrank->Tiefekuerzen(100, message), 100);
    ASSERT_TRUE(schrank->Abschraegen_Hinten(true, false, 0, 0, errors));
    // Only the row index changes here, so the requests still carry the old row's option numbers
    // until UpdateSonder sorts them out. Option 2 exists in both rows and keeps its entry with its
    // size, option 1 becomes 17, and option 4 has no counterpart and goes.
    schrank->indexID =
        test::GeneralRowOf("SCHRANK-2");  // options 17 (height) and 2 (depth), no back bevel of kind 5
    schrank->UpdateSonder();
    // The bevel brought the height request up to date (at the end, without a size).
    EXPECT_EQ(Entries(schrank->Sonder), (std::vector<TSonderAnfEntry>{{2, 100, 480}, {17, 150, 0}}));
    // What is left stores and loads again.
    const Bytes bytes = Saved(*schrank);
    EXPECT_TRUE(LoadInto(*Make("SCHRANK-2"), bytes));
}

// ---- Answers from the row ----------------------------------------------------------------------------

TEST_F(DataElementTest, WidthsAndListingFollowTheArticleKind) {
    struct Case {
        const char* row;
        std::int32_t custombreite;
        bool inSet;
        std::int32_t breite, maximal, minimal;
        bool listed;
    };
    // With the width reduction of 50 set below, the largest width is the current one plus 50, so
    // 1234 gives 1284. The placeholder is the exception: its largest width is its custom 700
    // without the 50, and its smallest is the row's 10. GRIFF and GRIFF-DUMMY are of the same kind
    // and differ in their description code, which decides whether they are listed.
    const Case cases[] = {
        {"SCHRANK", 0, false, 1000, 1050, 0, true},    {"SCHRANK", 1234, false, 1234, 1284, 0, true},
        {"SCHRANK", 0, true, 1000, 1050, 0, false},  // the set's line holds its price
        {"PLATZ", 700, false, 700, 700, 10, false},  // the placeholder
        {"GRIFF-DUMMY", 0, false, 0, 50, 0, false},    {"GRIFF", 0, false, 0, 50, 0, true},
        {"SK-GRIFF-DUMMY", 0, false, 0, 50, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << " custom width " << c.custombreite);
        const auto element = Make(c.row, c.custombreite);
        element->memberOfSet = c.inSet;
        element->breitenkuerzung = 50;
        EXPECT_EQ(element->Breite(), c.breite);
        EXPECT_EQ(element->Maximale_Breite(), c.maximal);
        EXPECT_EQ(element->Minimale_Breite(), c.minimal);
        EXPECT_EQ(element->listed(), c.listed);
    }
}

TEST_F(DataElementTest, SizesNamesAndHintsComeFromTheRow) {
    const test::OptionsScope german(TLanguage::Deutsch);
    const auto schrank = Make("SCHRANK");
    // Both reductions are set to show which answers follow them. Depth and height drop to 500 and
    // 2000, while the nominal sizes and the hint built from them keep 100, 210 and 58.
    schrank->tiefenkuerzung = 80;
    schrank->HK_HK = 100;
    EXPECT_EQ(schrank->Tiefe1(), 500);
    EXPECT_EQ(schrank->Tiefe2old(), 500);
    EXPECT_EQ(schrank->Hoehe(), 2000);
    EXPECT_EQ(schrank->BreiteN(), 100);
    EXPECT_EQ(schrank->HoeheN(), 210);
    EXPECT_EQ(schrank->Tiefe2N(), 58);
    EXPECT_EQ(schrank->Preis(), 29900);
    EXPECT_EQ(schrank->Farbe(), 130);
    EXPECT_EQ(schrank->SModellnummer(), "D100");
    EXPECT_EQ(schrank->SArtikelnummer(), "SCHRANK");
    EXPECT_EQ(schrank->SPictureFilename(), "TEST\\d100.bmp");
    // Only the Quenta series answer the article kind.
    EXPECT_EQ(schrank->Artikelname(TMRQuentaA), 29);
    EXPECT_EQ(schrank->Artikelname(TMRQuentaB), 29);
    EXPECT_EQ(schrank->Artikelname(TMRDonsaExtra), 0);

    EXPECT_EQ(schrank->Hintstring1(), CodeText(kElementArten, 29));
    EXPECT_EQ(schrank->Hintstring2(), CodeText(kTuerenAnzahlen, 12));
    EXPECT_EQ(schrank->Hintstring3(), CodeText(kFarbNamen, 2) + "/" + CodeText(kFrontNamen, 2))
        << "the colour without its top bit";
    EXPECT_EQ(schrank->Hintstring4(), "Breite/Höhe/Tiefe: 100/210/58");
    EXPECT_EQ(schrank->SGriffe(), CodeText(kGriffNamen, 9));
    EXPECT_EQ(Make("KOMMODE")->Hintstring2(), "") << "no doors";
    // This row carries handle code 9 just as the wardrobe does, so the empty text comes from the
    // series and not from a missing code.
    EXPECT_EQ(Make("A-DT")->SGriffe(), "") << "series 71 shows no handle text";

    // The second scope switches the language while the first is still alive, so every German
    // expectation has to stand above this line.
    const test::OptionsScope english(TLanguage::English);
    EXPECT_EQ(schrank->Hintstring4(), "Width/Height/Depth: 100/210/58");
}

TEST_F(DataElementTest, TheNextElementStartsWhereTheArticleKindSays) {
    struct Case {
        const char* row;
        std::int32_t custombreite;
        TMorvelElementPropertysSet propertys;
        float x, z, gier;
    };
    // Corner articles turn the chain by -90 and continue at their second width plus the user's
    // offset of 30: 1100 + 30 = 1130. A left gap adds 16 to x and a right gap 16 to z, so
    // KORPUS-ES90 gives 800 + 30 + 16 = 846. Plain KORPUS has the same kind and widths but neither
    // turns nor adds a gap. DREHSPIEGEL answers 580 although its row is 400 wide, and SPIEGEL ten
    // times its nominal 45. Doors take up no width.
    const Case cases[] = {
        {"TUER", 0, 0, 0, 0, 0},
        {"SCHIEBETUER", 0, 0, 0, 0, 0},
        {"ECKE", 0, 0, 1000, 1100 + 30, -90},
        {"ECKE", 0, kPropertyDistanzLinks, 1016, 1130, -90},
        {"ECKE", 0, kPropertyDistanzLinks | kPropertyDistanzRechts, 1016, 1146, -90},
        {"KORPUS-ES90", 0, kPropertyDistanzRechts, 900, 846, -90},
        {"KORPUS", 0, kPropertyDistanzRechts, 900, 0, 0},
        {"DREHSPIEGEL", 0, 0, 580, 0, 0},
        {"PLATZ", 700, 0, 700, 0, 0},
        {"SPIEGEL", 0, 0, 450, 0, 0},
        {"SCHRANK", 1234, 0, 1000, 0, 0},  // the row's width, not the custom one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << " propertys " << int{c.propertys});
        const auto element = Make(c.row, c.custombreite);
        element->Propertys = c.propertys;
        // The offset is set for every case, but only the corner articles carry it into z. The
        // others expect 0 there in spite of it.
        element->posModyUser.Coord.z = 30;
        T3DObject expected;
        expected.Coord.x = c.x;
        expected.Coord.z = c.z;
        expected.gier = c.gier;
        EXPECT_EQ(element->GetNextPosElement(), expected);
    }
}

TEST_F(DataElementTest, FindNextSubElementLooksFromTheStartOnForAKindOfTheSet) {
    const auto schrank = Make("SCHRANK");
    // Fills the positions from 1 on: door, handle, door, and the row of kind 144. The count is
    // raised first because SubElements is indexed from 1.
    for (const char* row : {"TUER", "GRIFF", "TUER", "ART-144"}) {
        const std::int32_t n = ++schrank->SubElementCount;
        schrank->SubElements[n] = Make(row);
    }
    TArtikelTypSet tueren, griffe, alle;
    tueren.set(DataArt::kDrehtuere);
    griffe.set(DataArt::kGriffDrehtuer);
    alle.set();
    // The set is held by reference. The last case binds it to a temporary, which lives as long as
    // the array because the braces initialise the reference member directly.
    struct Case {
        std::int32_t from;
        const TArtikelTypSet& set;
        std::int32_t found;
    };
    // The start position itself is included, so searching from 1 finds the door at 1 and from 2
    // the one at 3. Starts of 0 and -3 begin at the front. From 4 even the full set finds nothing,
    // because kind 144 is not in it, and 0 means not found.
    const Case cases[] = {
        {0, tueren, 1}, {1, tueren, 1}, {2, tueren, 3}, {4, tueren, 0},           {-3, griffe, 2},
        {3, griffe, 0}, {0, alle, 1},   {4, alle, 0},   {0, TArtikelTypSet{}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(schrank->FindNextSubElement(c.from, c.set), c.found) << "from " << c.from;
}

// ---- Meshes ------------------------------------------------------------------------------------------

TEST_F(DataElementTest, BuildMeshesHandsTheBuilderTheWorkingRowCutsAndArguments) {
    const auto schrank = Make("SCHRANK");
    struct Symbol {
        int count = 0;
        std::string artikelnummer;
        std::int32_t tiefenkuerzung = 0;
        bool sonder = false;
    } symbol;
    // The hook writes into the local record, keeping the arguments of the latest call and counting
    // how often the symbol was built.
    ElementsHooks().Mesh2DArticle = [&](TMesh2D&, const TDataElementArrayEntry& row, std::int32_t tk,
                                        bool sonder) {
        symbol = {symbol.count + 1, std::string(row.Artikelnummer()), tk, sonder};
    };
    // This is a reference to the hooks' own record, so it shows the newest build each time it is
    // read. The count is copied before the build for the same reason.
    const ElementMeshCall& last = ElementsHooks().lastElementMesh;

    // The fields are set directly because the shortening methods would rebuild the element and
    // record requests on their own.
    schrank->tiefenkuerzung = 120;
    schrank->HK_HK = 60;
    schrank->offenheit = 40;
    AddSonder(schrank->Sonder, 3, 0, 0);
    DoorsShown = false;
    const int before = last.count;
    schrank->BuildMeshes();
    EXPECT_EQ(last.count, before + 1);
    // Without a custom width, custom height or cornice the working row equals the catalogue row in
    // every field.
    EXPECT_EQ(last.row, DataElementArray[test::GeneralRowOf("SCHRANK")]);
    EXPECT_EQ(last.cuts.tiefenkuerzung, 120);
    EXPECT_EQ(last.cuts.breitenkuerzung, 0);
    EXPECT_EQ(last.cuts.hoehenkuerzung, 60);
    EXPECT_EQ(last.cuts.sockelkuerzung, 0);
    EXPECT_EQ(last.args.offenheit, 40.0f);
    EXPECT_FALSE(last.args.doorsShown);
    EXPECT_EQ(last.args.zub, schrank->theZubehoer.get());
    EXPECT_EQ(last.griffIndex, 0);
    EXPECT_EQ(schrank->BBoxMesh.maxX, 1000.0f) << "the builder's box is the element's";
    EXPECT_EQ(symbol.count, 1);
    EXPECT_EQ(symbol.artikelnummer, "SCHRANK");
    EXPECT_EQ(symbol.tiefenkuerzung, 120);
    // The flag goes with the recorded bevel. The second element below has no request and passes
    // false.
    EXPECT_TRUE(symbol.sonder);

    // The symbol shows the number the class shows; the 3D builder gets the row's.
    struct KurzeNummer : TestDataElement {
        using TestDataElement::TestDataElement;
        std::string SArtikelnummer() override { return "SCHR"; }
    };
    KurzeNummer kurz(test::GeneralRowOf("SCHRANK"), TElement{}, 0);
    kurz.BuildMeshes();
    EXPECT_EQ(symbol.artikelnummer, "SCHR");
    EXPECT_FALSE(symbol.sonder);
    EXPECT_EQ(last.row.Artikelnummer(), "SCHRANK");
}

TEST_F(DataElementTest, TheWorkingRowTakesTheCustomSizesAndTheCorniceStep) {
    struct Case {
        const char* row;
        std::int32_t custombreite, customhoehe;
        bool kranz;
        std::int16_t breite, breiteN, hoehe, hoeheN;
        std::uint8_t hoehenstufe;
    };
    // Custom widths are in millimetres and the nominal width is a tenth, so 1234 gives 123. Custom
    // heights are in tenths of a millimetre: 21500 gives 2150 and nominal 215. The 16-bit size
    // stops at 32767, while the nominal value comes from the unclamped size, so 999999 gives 99999
    // mm and nominal 9999. The placeholder turns its nominal 60 into 600. Only series 63 shows a
    // cornice step, 5 with the cornice and 0 without it.
    const Case cases[] = {
        {"SCHRANK", 1234, 0, false, 1234, 123, 2100, 210, 0},
        {"SCHRANK", 100000, 0, false, 32767, 10000, 2100, 210, 0},  // held at the field's limit
        {"SCHRANK", 0, 21500, false, 1000, 100, 2150, 215, 0},      // mm x 10
        {"SCHRANK", 0, 999999, false, 1000, 100, 32767, 9999, 0},
        {"SCHRANK", 900, 21500, false, 900, 90, 2100, 210, 0},  // a custom width leaves the height
        {"PLATZ", 0, 0, false, 600, 60, 0, 0, 0},               // the placeholder's nominal width
        {"SCHRANK", 0, 0, true, 1000, 100, 2100, 210, 0},       // series 37 has no cornice step
        {"OLVAST", 0, 0, true, 1500, 0, 2100, 0, 5},
        {"OLVAST", 0, 0, false, 1500, 0, 2100, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.row << " " << c.custombreite << " " << c.customhoehe << " " << c.kranz);
        // The height has a type of its own, CustomHoehe, so it cannot be mistaken for the width
        // that follows it.
        const auto element = std::make_unique<TestDataElement>(test::GeneralRowOf(c.row), TElement{},
                                                               CustomHoehe{c.customhoehe}, c.custombreite);
        element->hatKranz = c.kranz;
        element->BuildMeshes();
        const TDataElementArrayEntry& row = ElementsHooks().lastElementMesh.row;
        EXPECT_EQ(row.Breite(), c.breite);
        EXPECT_EQ(row.BreiteN(), c.breiteN);
        EXPECT_EQ(row.Hoehe(), c.hoehe);
        EXPECT_EQ(row.HoeheN(), c.hoeheN);
        EXPECT_EQ(row.Hoehenstufe(), c.hoehenstufe);
    }
}

TEST_F(DataElementTest, ASubElementBuildsAfterItsHolderWithTheHoldersPropertysOredIn) {
    ElementsHooks().CreateElementByIndex = NewElementByIndex;
    TestDataElement& schrank = Placed("SCHRANK");
    schrank.Propertys = kPropertyLinksAngeschlagen;
    TMorvelElement& tuer = *GetElementObject(schrank.AddSubElement(test::GeneralRowOf("TUER"), 0, 0));
    tuer.Propertys = kPropertyDistanzLinks;
    // The handle hangs on the door and not on the wardrobe, which makes a tree of three levels and
    // shows how far the properties are passed down.
    ASSERT_FALSE(ElementIsEmpty(tuer.AddSubElement(test::GeneralRowOf("GRIFF"), 0, 0)));

    const std::vector<ElementMeshCall>& calls = hooks.RecordDataElementMeshes();
    schrank.BuildMeshes();
    // The calls are indexed up to 2 below, so a different number has to end the test here.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].row.Artikelnummer(), "SCHRANK");
    EXPECT_EQ(calls[0].args.propertys, kPropertyLinksAngeschlagen);
    EXPECT_EQ(calls[1].row.Artikelnummer(), "TUER");
    EXPECT_EQ(calls[1].args.propertys, kPropertyLinksAngeschlagen | kPropertyDistanzLinks);
    EXPECT_EQ(calls[1].griffIndex, 0) << "only the Ambrix doors carry a handle row";
    // The handle's holder is the door.
    EXPECT_EQ(calls[2].row.Artikelnummer(), "GRIFF");
    // The handle receives the door's own property but not the wardrobe's. The combined value is
    // only handed to the builder, and the door's Propertys field stays as it was.
    EXPECT_EQ(calls[2].args.propertys, kPropertyDistanzLinks);
}

TEST_F(DataElementTest, AnAmbrixHingedDoorHandsItsFirstSubElementsRowAsTheHandle) {
    struct Case {
        const char* tuer;
        bool mitGriff;
        const char* griff;  // the handle row expected, or none
    };
    // TUER is of the same kind as A-DT and also gets a sub-element in its case, so only the series
    // can explain why it passes no handle.
    const Case cases[] = {
        {"A-DT", true, "A-GRIFF"}, {"A-DT", false, nullptr}, {"TUER", true, nullptr},  // series 37
    };
    const std::vector<ElementMeshCall>& calls = hooks.RecordDataElementMeshes();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tuer << (c.mitGriff ? " with" : " without") << " a handle");
        const auto door = Make(c.tuer);
        if (c.mitGriff) {
            // The handle is put in place directly, so no creating hook is needed, but the count
            // has to be set by hand for the door to know about it.
            door->SubElements[1] = Make("A-GRIFF");
            door->SubElementCount = 1;
        }
        // The recorded calls pile up over all cases, so the door's own call is the first one added
        // by this build. A handle may add a call after it, which is why only growth is required
        // and not an exact number.
        const std::size_t first = calls.size();
        door->BuildMeshes();
        ASSERT_GT(calls.size(), first);
        EXPECT_EQ(calls[first].griffIndex, c.griff ? test::GeneralRowOf(c.griff) : 0);
    }
}

}  // namespace
}  // namespace kv
