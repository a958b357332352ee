// Tests of the element change operations: one table of changes over a small catalogue (found, refused,
// the row and series switched to, the accessories re-found and revalidated), the sub-elements that follow
// a changed sibling, the Palvo accessory changes, and the rule tables against their own copies.
#include "elements/core/element_change.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "catalogue/catalogue_tables.h"
#include "catalogue/tesk3/tesk3_zubehoer_finder.h"
#include "support/catalogue_fixture.h"
#include "support/hooks_scope.h"
#include "support/plan_fixture.h"

namespace kv {
namespace {

// Tesk3 rows differ from the first in the fields named last; Olvena, Tolva2 and general rows likewise.
constexpr const char* kKatalog = R"(
tesk3 Modellreihe=1 Artikelname=1 Aussenfarbe=2 Farbe=2 Front=2 HoeheCode=3 TiefeCode=4 TuerenArt=1 Griff=3 BreiteN=100 Artikelnummer=T-BASIS
tesk3 Modellreihe=1 Artikelname=1 Aussenfarbe=2 Farbe=2 Front=2 HoeheCode=3 TiefeCode=4 TuerenArt=1 Griff=2 BreiteN=100 Artikelnummer=T-GRIFF2
tesk3 Modellreihe=1 Artikelname=1 Aussenfarbe=2 Farbe=2 Front=2 HoeheCode=4 TiefeCode=4 TuerenArt=1 Griff=3 BreiteN=100 Artikelnummer=T-HOEHE4
tesk3 Modellreihe=1 Artikelname=1 Aussenfarbe=2 Farbe=2 Front=2 HoeheCode=3 TiefeCode=5 TuerenArt=1 Griff=3 BreiteN=100 Artikelnummer=T-TIEFE5
tesk3 Modellreihe=1 Artikelname=1 Aussenfarbe=2 Farbe=2 Front=2 HoeheCode=3 TiefeCode=6 TuerenArt=1 Griff=3 BreiteN=100 Artikelnummer=T-TIEFE6
tesk3 Modellreihe=1 Artikelname=1 Aussenfarbe=2 Farbe=2 Front=2 HoeheCode=3 TiefeCode=4 TuerenArt=2 Griff=3 BreiteN=100 Artikelnummer=T-TUER2
tesk3 Modellreihe=1 Artikelname=1 Aussenfarbe=2 Farbe=2 Front=2 HoeheCode=3 TiefeCode=4 TuerenArt=1 Griff=3 BreiteN=100 Spiegel=1 Artikelnummer=T-SPIEGEL1
tesk3 Modellreihe=1 Artikelname=1 Aussenfarbe=2 Farbe=2 Front=2 HoeheCode=3 TiefeCode=4 TuerenArt=1 Griff=3 BreiteN=50 Artikelnummer=T-BREITE50
tesk3 Modellreihe=2 Artikelname=1 Aussenfarbe=5 Farbe=5 Front=2 HoeheCode=3 TiefeCode=4 TuerenArt=1 Griff=3 BreiteN=100 Artikelnummer=T2-FARBE5
tesk3 Modellreihe=2 Artikelname=1 Aussenfarbe=2 Farbe=2 Front=7 HoeheCode=3 TiefeCode=4 TuerenArt=1 Griff=3 BreiteN=100 Artikelnummer=T2-FRONT7
tesk3 Modellreihe=2 Artikelname=1 Aussenfarbe=2 Farbe=2 Front=2 HoeheCode=5 TiefeCode=4 TuerenArt=1 Griff=3 BreiteN=100 Artikelnummer=T2-HOEHE5
tesk3 Modellreihe=2 Artikelname=1 Aussenfarbe=2 Farbe=2 Front=2 HoeheCode=3 TiefeCode=4 TuerenArt=1 Griff=8 BreiteN=100 Artikelnummer=T2-GRIFF8
tesk3 Modellreihe=1 Artikelname=2 Aussenfarbe=2 Farbe=2 Front=2 HoeheCode=3 TiefeCode=4 TuerenArt=1 Griff=3 BreiteN=100 Artikelnummer=T-NURGRIFF3
tesk3 Modellreihe=70 Artikelname=1 Aussenfarbe=2 Farbe=2 Front=2 HoeheCode=3 TiefeCode=4 TuerenArt=1 Griff=3 BreiteN=100 Artikelnummer=T70-BASIS
tesk3 Modellreihe=17 Artikelname=1 Aussenfarbe=2 Farbe=2 Front=2 HoeheCode=3 TiefeCode=4 TuerenArt=1 Griff=3 BreiteN=100 Artikelnummer=T17-BASIS
tesk3 Modellreihe=17 Artikelname=1 Aussenfarbe=2 Farbe=2 Front=2 HoeheCode=3 TiefeCode=4 TuerenArt=2 Griff=3 BreiteN=100 Artikelnummer=T17-TUER2
tesk3zub Zubehoername=9 Farbe=2 BreiteN=100 TiefeN=59 Artikelnummer=Z-BODEN59
tesk3zub Zubehoername=9 Farbe=2 BreiteN=100 TiefeN=41 Artikelnummer=Z-BODEN41
tesk3zub Zubehoername=24 Farbe=29 BreiteN=100 Artikelnummer=Z-STANGE
olvena Artikelname=12 Aussenfarbe=2 Farbe=2 Front=2 Griff=9 Sockel=1 TiefeCode=1 BreiteN=80 HoeheN=85 Artikelnummer=O-SOCKEL1
olvena Artikelname=12 Aussenfarbe=2 Farbe=2 Front=2 Griff=9 Sockel=2 TiefeCode=1 BreiteN=80 HoeheN=82 Artikelnummer=O-SOCKEL2
olvena Artikelname=12 Aussenfarbe=2 Farbe=2 Front=2 Griff=9 Sockel=2 TiefeCode=1 BreiteN=80 HoeheN=85 Artikelnummer=O-SOCKEL2-GLEICHHOCH
olvena Artikelname=12 Aussenfarbe=2 Farbe=2 Front=2 Griff=9 Sockel=1 TiefeCode=2 BreiteN=80 HoeheN=85 Artikelnummer=O-TIEFE2
olvena Artikelname=12 Aussenfarbe=5 Farbe=5 Front=2 Griff=9 Sockel=1 TiefeCode=1 BreiteN=80 HoeheN=85 Artikelnummer=O-FARBE5
tolva2 Modellreihe=6 Artikelname=11 Aussenfarbe=11 Farbe=11 Front=17 Griff=8 Sockel=1 TiefeCode=1 BreiteN=100 HoeheN=85 Artikelnummer=V-SOCKEL1
tolva2 Modellreihe=6 Artikelname=11 Aussenfarbe=11 Farbe=11 Front=17 Griff=8 Sockel=3 TiefeCode=1 BreiteN=100 HoeheN=82 Artikelnummer=V-SOCKEL3
tolva2 Modellreihe=6 Artikelname=11 Aussenfarbe=11 Farbe=11 Front=17 Griff=8 Sockel=2 TiefeCode=1 BreiteN=100 HoeheN=85 Artikelnummer=V-SOCKEL2-GLEICHHOCH
tolva2 Modellreihe=6 Artikelname=11 Aussenfarbe=11 Farbe=11 Front=17 Griff=8 Sockel=1 TiefeCode=2 BreiteN=100 HoeheN=85 Artikelnummer=V-TIEFE2
general Modellreihe=10 Artikelname=20 Aussenfarbe=2 Farbe=2 Front=2 Griff=9 BreiteN=100 HoeheN=200 TiefeN=60 Artikelnummer=G-BASIS
general Modellreihe=10 Artikelname=20 Aussenfarbe=2 Farbe=2 Front=2 Griff=9 BreiteN=100 HoeheN=220 TiefeN=60 Artikelnummer=G-HOEHE220
general Modellreihe=10 Artikelname=20 Aussenfarbe=2 Farbe=2 Front=2 Griff=9 BreiteN=50 HoeheN=200 TiefeN=60 Artikelnummer=G-BREITE50
general Modellreihe=10 Artikelname=20 Aussenfarbe=2 Farbe=2 Front=2 Griff=9 BreiteN=100 HoeheN=200 TiefeN=40 Artikelnummer=G-TIEFE40
general Modellreihe=10 Artikelname=20 Aussenfarbe=2 Farbe=2 Front=2 Griff=9 BreiteN=100 HoeheN=200 TiefeN=60 Spiegel=3 Artikelnummer=G-SPIEGEL3
general Modellreihe=10 Artikelname=20 Aussenfarbe=2 Farbe=2 Front=2 Griff=9 BreiteN=100 HoeheN=200 TiefeN=60 Sockel=2 Artikelnummer=G-SOCKEL2
general Modellreihe=31 Artikelname=72 Beschreibung=10 Farbe=2 Sockel=1 BreiteN=180 HoeheN=40 TiefeN=200 Artikelnummer=J-BETT
general Modellreihe=31 Artikelname=72 Beschreibung=11 Farbe=2 Sockel=1 BreiteN=180 HoeheN=40 TiefeN=210 Artikelnummer=J-BETT210
general Modellreihe=31 Artikelname=72 Beschreibung=10 Farbe=2 Sockel=2 BreiteN=180 HoeheN=40 TiefeN=200 Artikelnummer=J-SOCKEL2
general Modellreihe=31 Artikelname=72 Beschreibung=10 Farbe=2 Sockel=1 BreiteN=180 HoeheN=45 TiefeN=200 Artikelnummer=J-HOEHE45
general Modellreihe=40 Artikelname=20 Farbe=2 BreiteN=100 HoeheN=200 TiefeN=60 Artikelnummer=I-BASIS
general Modellreihe=31 Artikelname=5 Beschreibung=10 Farbe=2 BreiteN=50 TiefeN=40 Artikelnummer=J-KOMMODE
general Modellreihe=31 Artikelname=5 Beschreibung=11 Farbe=2 BreiteN=50 TiefeN=45 Artikelnummer=J-KOMMODE45
)";

std::int32_t Zeile(TArticleTable tabelle, const std::string& artikelnummer) {
    // Row numbers are looked up by article number, so the cases do not depend on where a row ends
    // up in its table. An index is valid only together with its table, which is why the table has
    // to be passed along.
    switch (tabelle) {
        case TArticleTable::Tesk3:
            return test::RowOf<TTesk3DataEntry>(artikelnummer);
        case TArticleTable::Olvena:
            return test::RowOf<TOlvenaDataEntry>(artikelnummer);
        case TArticleTable::Tolva2:
            return test::RowOf<TTolva2DataEntry>(artikelnummer);
        case TArticleTable::General:
            return test::RowOf<TDataElementArrayEntry>(artikelnummer);
        case TArticleTable::None:
            break;
    }
    return 0;
}

bool Aendern(const TElement& element, TAenderung aenderung, std::int32_t wert, std::int32_t aussen,
             bool apply) {
    // Sends each kind of change to its own operation, so one table of cases can drive all nine.
    // Only the colour change uses aussen. The switch has no default, which lets a compiler warn
    // when an enumerator is added without a case here.
    switch (aenderung) {
        case TAenderung::Farbe:
            return ElementFarbeAendern(element, wert, aussen, apply);
        case TAenderung::Front:
            return ElementFrontAendern(element, wert, apply);
        case TAenderung::Griff:
            return ElementGriffAendern(element, wert, apply);
        case TAenderung::Hoehe:
            return ElementHoeheAendern(element, wert, apply);
        case TAenderung::Tiefe:
            return ElementTiefeAendern(element, wert, apply);
        case TAenderung::Tuerenart:
            return ElementTuerenartAendern(element, wert, apply);
        case TAenderung::Spiegel:
            return ElementSpiegelAendern(element, wert, apply);
        case TAenderung::Sockel:
            return ElementSockelAendern(element, wert, apply);
        case TAenderung::Breite:
            return ElementBreiteAendern(element, wert, apply);
    }
    return false;
}

// One change to try on one element. A null neu marks a refusal, and neueSerie is then not looked
// at. The series is stored apart from the row, because an element can stand in a series other than
// that of the row it uses.
struct ChangeCase {
    const char* name;
    TAenderung aenderung;
    TModellReihe series;  // of the element
    TArticleTable tabelle;
    const char* artikel;  // the element's row
    std::int32_t wert;
    std::int32_t aussen;              // outer colour of a colour change
    const char* neu;                  // the row switched to; null when the change is refused
    TModellReihe neueSerie = TMRNix;  // the series afterwards, when the row has one
};

constexpr TModellReihe T1 = TMRTesk3Classic, T2 = TMRTesk3Modern;
using enum TAenderung;
using enum TArticleTable;

// Many cases rely on a decoy row. Front 65536 + 7 must be refused, though its low 16 bits are 7
// and would find T2-FRONT7. Height code 5 exists as T2-HOEHE5, but heights are not sought in other
// series, while colour 5 is and leads to T2-FARBE5. Olvena plinth 1 to 2 must take the row with
// HoeheN 82, not O-SOCKEL2-GLEICHHOCH at 85; the same step in Tolva2 has only the 85 row and is
// refused.
const ChangeCase kFaelle[] = {
    // Tesk3 family.
    {"a colour only a sister series has moves there", Farbe, T1, Tesk3, "T-BASIS", 5, 5, "T2-FARBE5", T2},
    {"a colour no series has", Farbe, T1, Tesk3, "T-BASIS", 7, 7, nullptr},
    {"a front of another series", Front, T1, Tesk3, "T-BASIS", 7, 0, "T2-FRONT7", T2},
    {"series 70 never looks for a front in other series", Front, TMRTESK5, Tesk3, "T70-BASIS", 7, 0, nullptr},
    {"handle 3 to 2 finds the handle-2 row", Griff, T1, Tesk3, "T-BASIS", 2, 0, "T-GRIFF2", T1},
    {"handle 3 to 2 never takes the handle-3 row for it", Griff, T1, Tesk3, "T-NURGRIFF3", 2, 0, nullptr},
    {"a handle of another series", Griff, T1, Tesk3, "T-BASIS", 8, 0, "T2-GRIFF8", T2},
    {"a height code", Hoehe, T1, Tesk3, "T-BASIS", 4, 0, "T-HOEHE4", T1},
    {"a height only another series has", Hoehe, T1, Tesk3, "T-BASIS", 5, 0, nullptr},
    {"a depth at which the shelf has a row", Tiefe, T1, Tesk3, "T-BASIS", 5, 0, "T-TIEFE5", T1},
    {"a depth at which the shelf has no row", Tiefe, T1, Tesk3, "T-BASIS", 6, 0, nullptr},
    {"a door kind", Tuerenart, T1, Tesk3, "T-BASIS", 2, 0, "T-TUER2", T1},
    {"no door kind change in series 17", Tuerenart, TMRZenta3AZ, Tesk3, "T17-BASIS", 2, 0, nullptr},
    {"a mirror", Spiegel, T1, Tesk3, "T-BASIS", 1, 0, "T-SPIEGEL1", T1},
    {"no plinth change in the Tesk3 family", Sockel, T1, Tesk3, "T-BASIS", 0, 0, nullptr},
    {"no width change in the Tesk3 family", Breite, T1, Tesk3, "T-BASIS", 50, 0, nullptr},
    {"a value beyond its field", Front, T1, Tesk3, "T-BASIS", 65536 + 7, 0, nullptr},
    // Olvena.
    {"Olvena plinth 1 to 2: the row 3 cm lower", Sockel, TMROlvena, Olvena, "O-SOCKEL1", 2, 0, "O-SOCKEL2",
     TMROlvena},
    {"Olvena plinth 2 to 1: the row 3 cm higher", Sockel, TMROlvena, Olvena, "O-SOCKEL2", 1, 0, "O-SOCKEL1",
     TMROlvena},
    {"Olvena depth code", Tiefe, TMROlvena, Olvena, "O-SOCKEL1", 2, 0, "O-TIEFE2", TMROlvena},
    {"Olvena colour", Farbe, TMROlvena, Olvena, "O-SOCKEL1", 5, 5, "O-FARBE5", TMROlvena},
    {"no Olvena height change", Hoehe, TMROlvena, Olvena, "O-SOCKEL1", 2, 0, nullptr},
    {"no Olvena mirror change", Spiegel, TMROlvena, Olvena, "O-SOCKEL1", 0, 0, nullptr},
    // Tolva2.
    {"Tolva2 plinth 1 to 3: the row 3 cm lower", Sockel, TMRTolva2, Tolva2, "V-SOCKEL1", 3, 0, "V-SOCKEL3",
     TMRTolva2},
    {"Tolva2 plinth 1 to 2 with no row 3 cm lower", Sockel, TMRTolva2, Tolva2, "V-SOCKEL1", 2, 0, nullptr},
    {"Tolva2 depth code", Tiefe, TMRTolva2, Tolva2, "V-SOCKEL1", 2, 0, "V-TIEFE2", TMRTolva2},
    {"no Tolva2 height change", Hoehe, TMRTolva2, Tolva2, "V-SOCKEL1", 1, 0, nullptr},
    {"no Tolva2 door kind change", Tuerenart, TMRTolva2, Tolva2, "V-SOCKEL1", 1, 0, nullptr},
    // General series.
    {"a height in cm", Hoehe, TMRSelvanRinna, General, "G-BASIS", 220, 0, "G-HOEHE220", TMRSelvanRinna},
    {"a height without a row", Hoehe, TMRSelvanRinna, General, "G-BASIS", 210, 0, nullptr},
    {"a width in cm", Breite, TMRSelvanRinna, General, "G-BASIS", 50, 0, "G-BREITE50", TMRSelvanRinna},
    {"a depth in cm", Tiefe, TMRSelvanRinna, General, "G-BASIS", 40, 0, "G-TIEFE40", TMRSelvanRinna},
    {"a mirror code", Spiegel, TMRSelvanRinna, General, "G-BASIS", 3, 0, "G-SPIEGEL3", TMRSelvanRinna},
    {"no plinth change in series 10", Sockel, TMRSelvanRinna, General, "G-BASIS", 2, 0, nullptr},
    {"no door kind change in general series", Tuerenart, TMRSelvanRinna, General, "G-BASIS", 1, 0, nullptr},
    {"a plinth in series 31", Sockel, TMRJastelPlus, General, "J-BETT", 2, 0, "J-SOCKEL2", TMRJastelPlus},
    {"no height change in series 31", Hoehe, TMRJastelPlus, General, "J-BETT", 45, 0, nullptr},
    {"a bed's depth whatever its description", Tiefe, TMRJastelPlus, General, "J-BETT", 210, 0, "J-BETT210",
     TMRJastelPlus},
    {"another type's depth keeps its description", Tiefe, TMRJastelPlus, General, "J-KOMMODE", 45, 0,
     nullptr},
    {"a depth no row of a series ordered without depth has", Tiefe, TMRIvettaA, General, "I-BASIS", 40, 0,
     nullptr},
    {"nothing in series 78", Farbe, TMRPlannerIntern, General, "G-BASIS", 2, 2, nullptr},
};

// Holds a plan with the catalogue above and one element at kRef that the tests change. The
// accessory finder is started after the catalogue is published and ended in the destructor, whose
// body runs before the members are destroyed, so the catalogue is still there at that point.
class ElementChange : public ::testing::Test {
protected:
    ElementChange() {
        plan.catalogue.Publish(kKatalog);
        Tesk3ZubehoerFinderModuleInit();
    }
    ~ElementChange() override { Tesk3ZubehoerFinderModuleDone(); }

    // A chain element of the series on the row; the Tesk3 ones hold a shelf at their depth and a rail.
    test::FakeElement& Place(const ChangeCase& c) {
        std::vector<std::unique_ptr<TMorvelElement>> elements;
        elements.push_back(std::make_unique<test::FakeElement>(c.series));
        // The plan takes ownership of the elements, so the element is fetched back from it by
        // reference instead of through the moved pointer.
        plan.Chain(1, 1, c.series, std::move(elements));
        test::FakeElement& element = plan.Fake(kRef);
        element.indexID = Zeile(c.tabelle, c.artikel);
        // The shelf makes depth changes depend on the accessories: depth code 5 has a matching
        // shelf row, code 6 has none, so T-TIEFE6 is refused although the element's row exists.
        // The rail has no TiefeN and must not stand in the way.
        if (c.tabelle == Tesk3) {
            element.theZubehoer->AddZub(test::RowOf<TTesk3Zubehoer>("Z-BODEN59"), 1, T1);
            element.theZubehoer->AddZub(test::RowOf<TTesk3Zubehoer>("Z-STANGE"), 1, T1);
        }
        return element;
    }
    static std::vector<std::int32_t> ZubIndizes(const TMorvelElement& element) {
        std::vector<std::int32_t> indizes;
        // Accessory entries are numbered from 1 to zubCount. The indices are returned in list
        // order, so a comparison also notices entries that changed places.
        for (std::int32_t i = 1; i <= element.theZubehoer->zubCount; ++i)
            indizes.push_back(element.theZubehoer->Entry(i).zIndex);
        return indizes;
    }

    // Slot 1, chain 1, element 1. The fourth number is 0 because this is the element itself; the
    // sub-elements further down are reached with 1 to 3 there.
    static constexpr TElement kRef{1, 1, 1, 0, 0};
    // Declared before plan, so it is built first and destroyed last, and the hooks outlive the
    // elements in the plan.
    test::HooksScope hooks;
    test::PlanScope plan;
};

TEST_F(ElementChange, EachChangeFindsItsRowOrIsRefusedAndChangesNothing) {
    // A reference to the list the recording hook appends to, not a snapshot, so validations that
    // happen later in the test show up in it.
    std::vector<TElement>& validiert = hooks.RecordZubehoerValidations();
    for (const ChangeCase& c : kFaelle) {
        SCOPED_TRACE(c.name);
        // The record grows over all cases; without this, the validation of one case would be
        // counted in the next.
        validiert.clear();
        test::FakeElement& element = Place(c);
        const std::int32_t alterIndex = element.indexID;
        // Both old values are copied before the first call, because element is a live reference
        // and would show the changed state afterwards.
        const std::vector<std::int32_t> alteZub = ZubIndizes(element);

        // Each case runs twice, first as a check with apply false, then for real. Both must give
        // the same answer, and the check comes first because a successful change would leave it a
        // different starting row.
        EXPECT_EQ(Aendern(kRef, c.aenderung, c.wert, c.aussen, false), c.neu != nullptr);
        EXPECT_EQ(element.indexID, alterIndex) << "a check changes nothing";
        EXPECT_EQ(Aendern(kRef, c.aenderung, c.wert, c.aussen, true), c.neu != nullptr);

        // A refusal has to leave row, series and accessories as they were and must not trigger a
        // validation, so a change cannot stop half done.
        if (c.neu == nullptr) {
            EXPECT_EQ(element.indexID, alterIndex);
            EXPECT_EQ(element.Modellreihe, c.series);
            EXPECT_EQ(ZubIndizes(element), alteZub);
            EXPECT_TRUE(validiert.empty());
            continue;
        }
        EXPECT_EQ(element.indexID, Zeile(c.tabelle, c.neu));
        // For T-BASIS and colour 5 the row found belongs to series 2, so the element has to move
        // from T1 to T2 along with its index. A new index with the old series would describe an
        // article that does not exist.
        EXPECT_EQ(element.Modellreihe, c.neueSerie);
        // Mirror and handle keep the accessories as they are; every other change has them checked.
        const bool mitPruefung = c.aenderung != Spiegel && c.aenderung != Griff;
        // Expects exactly one validation of this element over both calls, so it also fails if the
        // check with apply false validates.
        EXPECT_EQ(validiert, mitPruefung ? std::vector<TElement>{kRef} : std::vector<TElement>{});
    }
}

TEST_F(ElementChange, ATesk3DepthChangeMovesTheShelfToTheNewDepthAndLeavesTheRail) {
    // Place reads the series, table and article of the case; the remaining values only document
    // the change made below.
    test::FakeElement& element = Place({"", Tiefe, T1, Tesk3, "T-BASIS", 5, 0, "T-TIEFE5", T1});
    ASSERT_TRUE(ElementTiefeAendern(kRef, 5, true));
    // Depth code 4 becomes 5, so the shelf with TiefeN 59 is replaced by the one with 41, which
    // has the same name, colour and width. The number and order of the accessories stay the same.
    EXPECT_EQ(ZubIndizes(element), (std::vector<std::int32_t>{test::RowOf<TTesk3Zubehoer>("Z-BODEN41"),
                                                              test::RowOf<TTesk3Zubehoer>("Z-STANGE")}));
}

TEST_F(ElementChange, SiblingsOfASeries11ElementOfType45FollowTheChangedSubElement) {
    plan.catalogue.Publish(R"(
general Modellreihe=11 Artikelname=45 Farbe=2 BreiteN=50 Artikelnummer=S-A
general Modellreihe=11 Artikelname=45 Farbe=5 BreiteN=50 Artikelnummer=S-A5
general Modellreihe=11 Artikelname=45 Farbe=2 BreiteN=60 Artikelnummer=S-B
general Modellreihe=11 Artikelname=20 Farbe=2 BreiteN=50 Artikelnummer=S-T20
general Modellreihe=11 Artikelname=20 Farbe=5 BreiteN=50 Artikelnummer=S-T20-5
)");
    struct Fall {
        const char* name;
        const char* zeile;        // of the sub-elements 1 and 2
        const char* neu;          // of sub-element 1 after its colour change
        const char* geschwister;  // of sub-element 2 afterwards
    };
    // In both cases sub-elements 1 and 2 start on the same row and a row with colour 5 exists, so
    // the type, 45 or 20, is the only thing that can decide whether the second one follows.
    const Fall faelle[] = {{"type 45: the sibling follows", "S-A", "S-A5", "S-A5"},
                           {"type 20: the sibling stays", "S-T20", "S-T20-5", "S-T20"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Sets the chain up anew for each case, since the previous case has already changed its
        // sub-elements.
        plan.FakeChain(1, 1, TMRSelvanKorra, 1);
        // Plain pointers for the checks only; ownership of each sub-element passes to the plan in
        // the loop.
        std::vector<test::FakeElement*> subs;
        for (const char* zeile : {f.zeile, f.zeile, "S-B"}) {
            auto sub = std::make_unique<test::FakeElement>(TMRSelvanKorra);
            sub->indexID = test::GeneralRowOf(zeile);
            subs.push_back(sub.get());
            // The size is read after the push_back, so the sub-elements get the numbers 1, 2 and
            // 3.
            plan.Sub(test::Ref(1, 1, 1, static_cast<int>(subs.size())), std::move(sub));
        }
        // The outer colour is 0 because the rows published above set no Aussenfarbe.
        ASSERT_TRUE(ElementFarbeAendern(test::Ref(1, 1, 1, 1), 5, 0, true));
        EXPECT_EQ(subs[0]->indexID, test::GeneralRowOf(f.neu));
        EXPECT_EQ(subs[1]->indexID, test::GeneralRowOf(f.geschwister));
        // Follows from the data of the case: the sibling moved if it is expected on the same row
        // as sub-element 1. Wrapping one side in std::string compares the characters, not the
        // addresses.
        const bool folgt = std::string(f.neu) == f.geschwister;
        // A sibling that takes a new row must have its meshes rebuilt once; one that stays must
        // not be called at all.
        EXPECT_EQ(subs[1]->calls,
                  folgt ? std::vector<std::string>{"BuildMeshes"} : std::vector<std::string>{});
        // S-B also has type 45, but it stands on a different row, 60 wide instead of 50, so it is
        // not a sibling to carry along and stays in both cases.
        EXPECT_EQ(subs[2]->indexID, test::GeneralRowOf("S-B"));
        EXPECT_TRUE(subs[2]->calls.empty());
    }
}

TEST_F(ElementChange, APalvoAccessoryTakesTheRowOfItsNewColourOrMirror) {
    // P-FB5 and P-FB5-ZWEITE agree in every field but the article number, so which one is found
    // depends on the row order. AsGiven keeps the order written here, which makes "the first row"
    // well defined. P-FB5-80 differs in Breite alone and must not be taken for a match.
    plan.catalogue.Publish(R"(
palvozub Zubehoername=4 Aussenfarbe=2 Farbe=2 BreiteN=60 TiefeN=40 Breite=60 Artikelnummer=P-FB
palvozub Zubehoername=4 Aussenfarbe=5 Farbe=5 BreiteN=60 TiefeN=40 Breite=60 Artikelnummer=P-FB5
palvozub Zubehoername=4 Aussenfarbe=5 Farbe=5 BreiteN=60 TiefeN=40 Breite=60 Artikelnummer=P-FB5-ZWEITE
palvozub Zubehoername=4 Aussenfarbe=5 Farbe=5 BreiteN=60 TiefeN=40 Breite=80 Artikelnummer=P-FB5-80
palvozub Zubehoername=4 Aussenfarbe=2 Farbe=2 BreiteN=60 TiefeN=40 Breite=60 Front=3 Artikelnummer=P-FB-SP3
)",
                           test::RowOrder::AsGiven);
    const auto row = [](const char* artikel) { return test::RowOf<TPalvoDataZubehoerEntry>(artikel); };
    struct Fall {
        const char* name;
        bool farbe;  // else mirror
        TModellReihe series;
        std::int32_t wert;
        const char* neu;  // null: refused
    };
    // The two refusals for other series ask for values that do have a row, colour 5 and mirror 3,
    // so only the series can be the reason.
    const Fall faelle[] = {
        {"a colour: the first row that has it", true, TMRPalvo, 5, "P-FB5"},
        {"a colour no row has", true, TMRPalvo, 7, nullptr},
        {"a mirror", false, TMRTobrin, 3, "P-FB-SP3"},
        {"not for a series outside Palvo", true, TMRSelvanRinna, 5, nullptr},
        {"not for a series outside Palvo (mirror)", false, TMRTesk3Classic, 3, nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A new entry on P-FB for each case, so a change made in one case does not carry over.
        CZubEntry entry;
        entry.zIndex = row("P-FB");
        // ZubFarbeAendern takes apply before its last value, while ElementFarbeAendern takes it at
        // the end. bool and integers convert silently, so swapped arguments would still compile.
        // f.wert is passed twice because the wanted row has 5 in both Farbe and Aussenfarbe.
        const auto aendern = [&](bool apply) {
            return f.farbe ? ZubFarbeAendern(f.series, entry, f.wert, apply, f.wert)
                           : ZubSpiegelAendern(f.series, entry, f.wert, apply);
        };
        EXPECT_EQ(aendern(false), f.neu != nullptr);
        EXPECT_EQ(entry.zIndex, row("P-FB"));
        EXPECT_EQ(aendern(true), f.neu != nullptr);
        // After a refusal the entry must still point to P-FB, even though apply was true.
        EXPECT_EQ(entry.zIndex, row(f.neu != nullptr ? f.neu : "P-FB"));
    }
}

// ---- The rule tables against a copy of their own -------------------------------------------------------

TEST(ElementChangeRules, TheFieldOfEachChangePerFamily) {
    // The default value stands for "this table has no field for the change", as with the door kind
    // everywhere but in Tesk3.
    const TAenderFelder nein{};
    // Most changes concern one field, so the second one stays empty. The width limits which values
    // fit: the front is 2 wide in all four tables, which is why the case with 65536 + 7 is
    // refused.
    const auto f = [](std::uint8_t offset, std::uint8_t width) { return TAenderFelder{{offset, width}, {}}; };
    // A colour change covers two fields, the main and the outer colour, each 1 wide.
    const auto farbe = [](std::uint8_t main, std::uint8_t outer) {
        return TAenderFelder{{main, 1}, {outer, 1}};
    };
    // Columns Tesk3, Olvena, Tolva2, general.
    const TAenderFelder erwartet[kAenderungCount][kAenderTabellenCount] = {
        {farbe(93, 92), farbe(93, 92), farbe(93, 92), farbe(76, 75)},
        {f(90, 2), f(90, 2), f(90, 2), f(78, 2)},
        {f(95, 1), f(95, 1), f(95, 1), f(87, 1)},
        {f(117, 1), nein, nein, f(100, 2)},
        {f(118, 1), f(118, 1), f(114, 1), f(102, 2)},
        {f(113, 1), nein, nein, nein},
        {f(116, 1), nein, nein, f(82, 1)},
        {nein, f(116, 1), f(122, 1), f(85, 1)},
        {nein, nein, nein, f(98, 2)},
    };
    // Columns count from 0 but tables from 1, hence the fam + 1: column 0 is compared with the
    // table of value 1, because None is not a column.
    for (int a = 0; a < kAenderungCount; ++a)
        for (int fam = 0; fam < kAenderTabellenCount; ++fam)
            EXPECT_EQ(AenderFelder(static_cast<TAenderung>(a), static_cast<TArticleTable>(fam + 1)),
                      erwartet[a][fam])
                << "change " << a << ", family " << fam;
}

TEST(ElementChangeRules, TheFamilyAndTheRefusedSeriesOfEachChange) {
    // Both ends are included, so range(47, 53) gives seven series.
    const auto range = [](int lo, int hi) {
        std::set<int> s;
        for (int i = lo; i <= hi; ++i) s.insert(i);
        return s;
    };
    // Unites the sets; a series named in more than one part is kept once, so overlapping parts do
    // no harm.
    const auto join = [](std::initializer_list<std::set<int>> sets) {
        std::set<int> s;
        for (const auto& part : sets) s.insert(part.begin(), part.end());
        return s;
    };
    // Written out here instead of being taken from the code under test, so a series moved to
    // another table by mistake makes the test fail.
    const std::set<int> tesk3 = join({{1, 2, 3, 7, 13, 14, 15, 17, 20}, range(47, 53), {58, 59, 62, 64, 70}});
    const std::set<int> tolva2{6, 19, 54, 60};
    for (int s = 0; s < kModellReiheCount; ++s) {
        // Series 0 and 78 have no table. Whatever is not listed for Tesk3, Olvena or Tolva2 counts
        // as general, so a newly added series is expected there until it is put into one of the
        // sets.
        const TArticleTable erwartet = s == 0 || s == 78 ? TArticleTable::None
                                       : tesk3.count(s)  ? TArticleTable::Tesk3
                                       : s == 4          ? TArticleTable::Olvena
                                       : tolva2.count(s) ? TArticleTable::Tolva2
                                                         : TArticleTable::General;
        EXPECT_EQ(ArticleTableOfSeries(static_cast<TModellReihe>(s)), erwartet) << "series " << s;
    }

    const std::set<int> keine;
    // Series treated alike by several changes: they refuse front, height and width but allow the
    // plinth. That is why J-BETT in series 31 can go to J-SOCKEL2 but not to J-HOEHE45, although
    // that row exists.
    const std::set<int> jastel = join({range(31, 37), {61}, range(72, 76)});
    // Leaves out 0 and 78, which the final comparison refuses for every change.
    const std::set<int> alle = range(1, 77);
    // Turns a list of allowed series into the refused ones, for changes where the few allowed
    // series are easier to state.
    const auto ausser = [&](const std::set<int>& erlaubt) {
        std::set<int> s;
        for (int i : alle)
            if (!erlaubt.count(i)) s.insert(i);
        return s;
    };
    // Indexed by the numeric value of TAenderung, in the same order as the field table in the test
    // above. The door kind, sixth here, leaves out 17 and 58 from its allowed series although both
    // use the Tesk3 table. A change thus needs a field in the table and a series that is not
    // refused.
    const std::set<int> abgelehnt[kAenderungCount] = {
        keine,
        join({jastel, {67}}),
        keine,
        join({{4, 5, 6, 16, 18, 19, 54, 55, 57, 60, 67}, jastel}),
        keine,
        ausser(join({{1, 2, 3, 7, 13, 14, 15, 20}, range(47, 53), {59, 62, 64, 70}})),
        {4, 6, 19, 54, 60},
        ausser(join({{4, 6, 19, 54, 60}, jastel})),
        join({tesk3, {4, 5, 6, 16, 18, 19}, range(31, 37), range(54, 57), {60, 61, 67}, range(72, 76)}),
    };
    // Goes through every pair of change and series, so a series missing from a set shows up as
    // well as one too many.
    for (int a = 0; a < kAenderungCount; ++a)
        for (int s = 0; s < kModellReiheCount; ++s)
            EXPECT_EQ(AenderungAbgelehnt(static_cast<TAenderung>(a), static_cast<TModellReihe>(s)),
                      s == 0 || s == 78 || abgelehnt[a].count(s) > 0)
                << "change " << a << ", series " << s;
}

}  // namespace
}  // namespace kv
