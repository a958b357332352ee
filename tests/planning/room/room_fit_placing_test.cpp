// The room fit as a dealer meets it: the sample's wardrobes and shelf placed by a double click under sloped
// ceilings, dragged into the room, listed and checked, against the same room without the slope.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "elements/core/article_list.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/morvel_element.h"
#include "output/article_list_build.h"
#include "storage/room_record.h"
#include "support/plan_fixture.h"
#include "support/sample_placing.h"

namespace kv {
namespace {

// What the dealer sees of a plan: the plan itself (its chain errors included), its article and shortening
// lines, the messages shown and the questions asked after a drag.
struct Befund {
    std::string plan;
    std::vector<std::string> artikel, kuerzungen, meldungen;
    std::int32_t fragen = 0;
};

class RoomFitPlacingTest : public test::SamplePlacingTest {
protected:
    // A new plan in a 5.00 x 4.00 m room `hoehe` high with `schraege` over wall 1..4 (0: none), the pieces
    // placed from wall D along wall A one beside the other, their chain dragged `heraus` mm further into
    // the room when given.
    Befund Planen(const std::vector<std::string>& stuecke, std::int32_t hoehe, std::int32_t wand,
                  const TDachschraege& schraege, std::int32_t heraus) {
        NewEmptyPlan();
        std::array<TDachschraege, 4> schraegen{};
        if (wand != 0) schraegen[static_cast<std::size_t>(wand - 1)] = schraege;
        test::DachRaum(5000, hoehe, schraegen);
        TElement zuletzt;
        for (const std::string& a : stuecke) {
            zuletzt = PlaceByDoubleClick(test::SampleArticleNumbered(a), zuletzt);
            EXPECT_FALSE(ElementIsEmpty(zuletzt)) << a;
        }
        view.fragen = 0;
        if (heraus != 0) DragTowardTheDealer(test::Ref(1, 1, 1), heraus);
        return {test::PlanDump(), test::ArticleLines(), test::KuerzungsLines(), TakeShown(), view.fragen};
    }
};

const std::vector<std::vector<std::string>> kStuecke = {
    {"K100-2D-WS", "K100-2D-WS"},  // bevelled at the back or a side under a slope
    {"T610-2D-WS"},
    {"K800-MR-WS"},  // a shelf that takes no bevel
};

// 3.40 m from wall A: the chain's front 10 mm before wall C.
constexpr std::int32_t kHeraus = 3400;

// A sloped ceiling whose knee is at or above the room's height leaves the flat ceiling over the whole floor,
// as the room draws it: the pieces place, list and check as in the same room without it, wherever they
// stand to it (the back, a side, the front 3.40 m away), also when they are dragged out toward it, and no
// drag asks whether they may stay.
TEST_F(RoomFitPlacingTest, ASlopeWhoseKneeIsAtOrAboveTheHeightAsksNothingOfThePieces) {
    struct Fall {
        const char* name;
        std::int32_t hoehe;
        std::int32_t wand;  // 1..4: A..D
        TDachschraege schraege;
        std::int32_t heraus;  // the chain dragged this far from wall A
    };
    // The pieces' rows are 2.36 m high; in the 2.30 m room they are cut to its height.
    const std::vector<Fall> faelle = {
        // A knee above the room as the slope dialog takes it.
        {"A knee 3.00", 2500, 1, {true, 3000, 300}, 0},
        {"B knee 3.00", 2500, 2, {true, 3000, 300}, 0},
        {"C knee 3.00", 2500, 3, {true, 3000, 300}, 0},
        {"D knee 3.00", 2500, 4, {true, 3000, 300}, 0},
        // Near wall A this plane still lies above the pieces; further out it falls below them.
        {"A knee 2.60, the chain out", 2500, 1, {true, 2600, 300}, kHeraus},
        {"B knee 2.60", 2500, 2, {true, 2600, 300}, 0},
        {"C knee 2.60", 2500, 3, {true, 2600, 300}, 0},
        {"D knee 2.60", 2500, 4, {true, 2600, 300}, 0},
        // A room lowered below the knees set before, which it keeps.
        {"A knee 2.40 lowered, the chain out", 2300, 1, {true, 2400, 1000}, kHeraus},
        {"B knee 2.40 lowered", 2300, 2, {true, 2400, 1000}, 0},
        {"C knee 2.40 lowered", 2300, 3, {true, 2400, 1000}, 0},
        {"D knee 2.40 lowered", 2300, 4, {true, 2400, 1000}, 0},
        // A knee at the height: the flat ceiling itself.
        {"A knee at the height, the chain out", 2500, 1, {true, 2500, 300}, kHeraus},
        {"C knee at the height", 2500, 3, {true, 2500, 300}, 0},
    };
    for (const std::vector<std::string>& stuecke : kStuecke)
        for (const Fall& f : faelle) {
            SCOPED_TRACE(stuecke.front() + ", " + f.name);
            const Befund ohne = Planen(stuecke, f.hoehe, 0, {}, f.heraus);
            const Befund mit = Planen(stuecke, f.hoehe, f.wand, f.schraege, f.heraus);
            EXPECT_EQ(mit.plan, ohne.plan);
            EXPECT_EQ(mit.artikel, ohne.artikel);
            EXPECT_EQ(mit.kuerzungen, ohne.kuerzungen);
            EXPECT_EQ(mit.meldungen, ohne.meldungen);
            EXPECT_EQ(mit.fragen, ohne.fragen);
            EXPECT_EQ(Kojen.Koje[1].Raum.Dachschraegen[f.wand], f.schraege) << "kept as stored";
        }
}

// Below the height a slope bevels and prices as ever. Knee 1.50 over wall A rising 1 mm per mm: each
// wardrobe's back bevel is its row's height (2.36 m) less the highest ceiling over it, that over its front,
// and is priced as the bevel option A1000 9P17.
TEST_F(RoomFitPlacingTest, ASlopeBelowTheHeightBevelsAndPricesAsEver) {
    const Befund befund = Planen({"K100-2D-WS", "K100-2D-WS"}, 2500, 1, {true, 1500, 1000}, 0);
    const auto vorne =
        static_cast<std::int32_t>(std::nearbyint(GetElementObject(test::Ref(1, 1, 1))->BBox3D.maxZ));
    const std::string hinten =
        "9P17 Abschrägung hinten für 2-trg. Schrank; " + std::to_string(2360 - (1500 + vorne)) + " mm";
    EXPECT_EQ(befund.kuerzungen, (std::vector<std::string>{hinten, hinten}));
    EXPECT_TRUE(befund.meldungen.empty());

    TArticleList list;
    KojeFillArticleList(list, {ALF_Screen});
    std::vector<std::string> preise;
    for (std::int32_t n = 1; n <= list.count; ++n)
        if (list.lines[n].lineKind == 2)
            preise.push_back(list.lines[n].modelNumber + " " + list.lines[n].articleNumber + " " +
                             std::to_string(list.lines[n].unitPrice));
    EXPECT_EQ(preise, (std::vector<std::string>{"A1000 9P17 11800", "A1000 9P17 11800"}));
}

}  // namespace
}  // namespace kv
