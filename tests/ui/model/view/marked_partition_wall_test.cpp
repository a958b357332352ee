// A partition wall that is marked stays the room form's: the special sizes, "Abstand", the properties dialog
// and Delete pass it by, whatever marks it, and the error it has stays shown. The tests mark it themselves:
// its chain's error here (standing beyond a wall) marks nothing.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "elements/core/morvel_element.h"
#include "elements/core/plan_record.h"
#include "planning/chains/ketten_fehler.h"
#include "planning/chains/plan_slots.h"
#include "planning/file/plan_file.h"
#include "support/plan_file_fixture.h"
#include "support/sample_placing.h"
#include "ui/model/dialogs/eigenschaften_dialog.h"
#include "ui/model/mainwin/mainwin_texts.h"
#include "ui/model/view/special_sizes.h"
#include "ui/model/view/view_placing.h"

namespace kv {
namespace {

// The whole plan: the file it saves as, and the printout of every chain, which also holds the partition
// walls' chains that the file leaves to the room record.
struct Ganz {
    test::PlanStand stand;
    std::string ketten;
    friend bool operator==(const Ganz&, const Ganz&) = default;
};
void PrintTo(const Ganz& plan, std::ostream* out) {
    test::PrintTo(plan.stand, out);
    *out << '\n' << plan.ketten;
}
Ganz PlanJetzt() {
    std::string ketten = test::PlanDump();
    return {test::PlanJetzt(), std::move(ketten)};
}

class MarkedPartitionWall : public test::SamplePlacingTest {
protected:
    // A wardrobe at wall A of the 5.00 x 4.00 room and wall V at A 3.50, B 0.00, C 0.40, D 1.50; the room
    // then 3.00 deep, so that the wall stands 0.50 beyond wall C. Built as an Open builds the rooms.
    void Aufbauen() {
        schrank = PlaceByDoubleClick(test::SampleArticleNumbered("K100-2D-WS"));
        ASSERT_FALSE(ElementIsEmpty(schrank));
        TRaum& raum = Kojen.Koje[1].Raum;
        raum.Trennwaende[1] = {
            .present = true, .distanceA = 3500, .distanceB = 0, .distanceC = 400, .distanceD = 1500};
        raum.DEPTH = 3000;
        KojenBuildRoomMeshes();
        wand = raum.Trennwaende[1].element;
        ASSERT_NE(GetElementObjectOrNull(wand), nullptr);
        ASSERT_TRUE(Kojen.Koje[1].Ketten[wand.Kette].Fehler.Contains(TKettenFehler::TKFRaummasse));
        TakeShown();
    }
    void SetUp() override { Aufbauen(); }

    // The wall's error as the dealer sees it: the chains checked as the article list and the floor plan
    // check them, and with the wall marked its chain's distance to wall C red.
    void FehlerGezeigt(bool markiert) {
        EXPECT_EQ(MarkedListContains(wand), markiert);
        if (markiert) {
            const TRestMassAnzeige anzeige = RestMassAnzeige();
            EXPECT_TRUE(anzeige.labels[L_behind].rot) << anzeige.labels[L_behind].text;
            EXPECT_EQ(Kojen.Koje[1].Ketten[wand.Kette].RaumAbstand.AbstandVorne, -500);
        }
        EXPECT_TRUE(KojeCheckChains(Kojen.Koje[1]).Contains(TKettenFehler::TKFRaummasse));
        EXPECT_EQ(Kojen.Koje[1].Raum.Trennwaende[1].element, wand);
    }

    TElement schrank, wand;
};

// Marked alone, or before the wardrobe (the first marked is what the side panel shows): every row stands
// as for nothing marked, and nothing typed into one, no press of "Abstand" and no change in the properties
// dialog moves, sizes or changes the wall.
TEST_F(MarkedPartitionWall, TheSidePanelAndThePropertiesDialogLeaveItAsTheRoomFormPutsIt) {
    const auto tippen = [](TSonderZeile z) {
        return [z] {
            TSonderMasse rows;
            rows.UpdateSpins();
            rows.SpinEditChange(z, "300");
            rows.SpinEditKeyPress(z, '\r');
        };
    };
    const auto abstand = [] {
        TSonderMasse rows;
        rows.UpdateSpins();
        for (int n = 0; n < 3; ++n) rows.Bn_ZClick();
    };
    // Every value of every mode that a marked piece offers, applied.
    const auto eigenschaften = [] {
        TEigenschaftenDialog dialog;
        dialog.FormShow();
        for (int m = 1; m <= kEigenschaftCount; ++m) {
            dialog.ModusClick(static_cast<TEigenschaft>(m));
            for (std::size_t i = 0; i < dialog.ListBox1().size(); ++i) {
                dialog.ListBox1Click(static_cast<int>(i));
                dialog.Bn_DoitClick();
            }
        }
    };
    const struct {
        const char* name;
        std::function<void()> tun;
    } aktionen[] = {
        {"Höhe", tippen(TSonderZeile::Hoehe)},
        {"Tiefe", tippen(TSonderZeile::Tiefe)},
        {"Breite", tippen(TSonderZeile::Breite)},
        {"Sockel", tippen(TSonderZeile::Sockel)},
        {"Abstand row", tippen(TSonderZeile::Abstand)},
        {"Abstand", abstand},
        {"Eigenschaften", eigenschaften},
    };
    for (const bool mitSchrank : {false, true}) {
        MarkedListSet(wand);
        if (mitSchrank) MarkedListAdd(schrank);
        ASSERT_EQ(MarkedListFirst(), wand);
        TSonderMasse rows;
        rows.UpdateSpins();
        for (const TSonderZeile z : kSonderZeilenFolge) {
            EXPECT_FALSE(rows.Zeile(z).enabled) << static_cast<int>(z);
            EXPECT_EQ(rows.Zeile(z).text, "0") << static_cast<int>(z);
        }
        for (const auto& aktion : aktionen) {
            SCOPED_TRACE(std::string(aktion.name) + (mitSchrank ? " with the wardrobe" : ""));
            const Ganz vorher = PlanJetzt();
            aktion.tun();
            EXPECT_EQ(PlanJetzt(), vorher);
            EXPECT_TRUE(TakeShown().empty());
            FehlerGezeigt(true);
        }
    }

    // Off its chain's line (nothing in the planner puts it there now) the wall gives "Abstand" somewhere to
    // take it; it stays all the same.
    MarkedListSet(wand);
    GetElementObject(wand)->posModyUser.Coord.z = 250.0f;
    KojenUpdateElement(wand, true);
    const Ganz vorher = PlanJetzt();
    abstand();
    EXPECT_EQ(PlanJetzt(), vorher);
    EXPECT_EQ(GetElementObject(wand)->posModyUser.Coord.z, 250.0f);
}

// Delete takes the marked pieces and leaves a marked wall: marked alone nothing goes and the plan stays as
// it was; marked with the wardrobe the plan becomes what deleting the wardrobe alone makes of it.
TEST_F(MarkedPartitionWall, DeleteLeavesItWhereTheRoomFormPutsIt) {
    MarkedListSet(wand);
    const Ganz vorher = PlanJetzt();
    Entf();
    EXPECT_EQ(PlanJetzt(), vorher);
    EXPECT_TRUE(TakeShown().empty());
    FehlerGezeigt(false);

    MarkedListSet(schrank);
    Entf();
    const Ganz ohneSchrank = PlanJetzt();
    ASSERT_EQ(GetElementObjectOrNull(schrank), nullptr) << "the wardrobe alone goes";

    NewEmptyPlan();
    ASSERT_NO_FATAL_FAILURE(Aufbauen());
    MarkedListSet(wand);
    MarkedListAdd(schrank);
    Entf();
    // Another new plan, another name: the file and the chains are compared.
    const Ganz nachher = PlanJetzt();
    EXPECT_EQ(nachher.stand.datei, ohneSchrank.stand.datei);
    EXPECT_EQ(nachher.ketten, ohneSchrank.ketten);
    EXPECT_TRUE(TakeShown().empty());
    FehlerGezeigt(false);
}

}  // namespace
}  // namespace kv
