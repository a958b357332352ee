// The collision test of a chain, the limited move of a dragged chain, and the measuring distance.
#include "planning/room/kollision.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/runtime_error.h"
#include "planning/room/room_fit.h"
#include "support/mesh_kit.h"
#include "support/plan_fixture.h"

namespace kv::test {
namespace {

// The floor rectangle x minX..maxX, z minZ..maxZ, 0..800 high.
TBoundingbox Grund(float minX, float maxX, float minZ, float maxZ) {
    return MakeBox(minX, maxX, 0, 800, minZ, maxZ);
}

TVector V(float x, float z) {
    return TVector{x, 0.0f, z};
}

// Chains of light fake elements with their boxes in a 4000 x 5000 room of the current slot 1.
class KollisionTest_ : public ::testing::Test {
protected:
    KollisionTest_() { plan.Room(1, RoomShape{2500, 4000, 5000, {}, {}}); }
    ~KollisionTest_() override { RoomFitReset(); }

    static std::unique_ptr<FakeElement> Teil(const TBoundingbox& box) {
        auto teil = std::make_unique<FakeElement>(TMRNix, FakeElement::Leicht{});
        teil->BBox3D = box;
        return teil;
    }
    TKette& Kette(std::uint8_t k, const std::vector<TBoundingbox>& boxen) {
        std::vector<std::unique_ptr<TMorvelElement>> teile;
        for (const TBoundingbox& box : boxen) teile.push_back(Teil(box));
        return plan.Chain(1, k, TMRNix, std::move(teile));
    }
    FakeElement& Unterteil(const TElement& at, const TBoundingbox& box) {
        return static_cast<FakeElement&>(plan.Sub(at, Teil(box)));
    }
    FakeElement& Fake(std::uint8_t k, std::uint8_t pos) { return plan.Fake(Ref(1, k, pos)); }
    static bool Kollidiert(std::int32_t k, const TVector& move) {
        std::uint8_t ergebnis = 7;
        const bool kollidiert = KollisionTest(k, false, move, ergebnis);
        EXPECT_EQ(ergebnis, 7) << "written without the fit";
        return kollidiert;
    }
    static TVector FreeMove(const TVector& wanted, std::int32_t k = 1, bool mitRaum = false) {
        TVector allowed;
        KollisionFreeMove(wanted, k, mitRaum, allowed);
        return allowed;
    }

    PlanScope plan;
};

TEST(FootprintsUeberlappenTest, StrictOverlapOrEqualEnds) {
    const auto fp = [](float minX, float maxX, float minZ, float maxZ, float hoehe) {
        TFootprint f;
        BoundingboxToFootprint(MakeBox(minX, maxX, hoehe, hoehe + 100, minZ, maxZ), f);
        return f;
    };
    struct Fall {
        const char* name;
        TFootprint a, b;
        bool ueberlappen;
    };
    for (const Fall& f : {
             Fall{"touching along x", fp(0, 600, 0, 600, 0), fp(600, 1200, 0, 600, 0), false},
             Fall{"touching along z", fp(0, 600, 0, 600, 0), fp(0, 600, 600, 900, 0), false},
             Fall{"apart", fp(0, 600, 0, 600, 0), fp(700, 900, 0, 600, 0), false},
             Fall{"a's minimum inside b", fp(500, 900, 0, 600, 0), fp(0, 600, 0, 600, 0), true},
             Fall{"a's maximum inside b", fp(0, 601, 0, 600, 0), fp(600, 1200, 100, 500, 0), true},
             Fall{"b inside a", fp(0, 1000, 0, 1000, 0), fp(200, 300, 200, 300, 0), true},
             Fall{"equal left edges, z overlapping", fp(1000, 1600, 1400, 2000, 0),
                  fp(1000, 1200, 1000, 1500, 0), true},
             Fall{"equal left edges, z touching", fp(1000, 1600, 1500, 2000, 0),
                  fp(1000, 1200, 1000, 1500, 0), false},
             Fall{"equal right edges only", fp(0, 600, 0, 600, 0), fp(300, 600, 700, 900, 0), false},
             Fall{"the same rectangle", fp(0, 600, 0, 600, 0), fp(0, 600, 0, 600, 0), true},
             Fall{"one above the other", fp(0, 600, 0, 600, 0), fp(100, 500, 100, 500, 1500), true},
         }) {
        EXPECT_EQ(FootprintsUeberlappen(f.a, f.b), f.ueberlappen) << f.name;
        EXPECT_EQ(FootprintsUeberlappen(f.b, f.a), f.ueberlappen) << f.name << ", turned round";
    }
}

TEST_F(KollisionTest_, TableOfCollisions) {
    struct Fall {
        const char* name;
        TBoundingbox bewegt;   // chain 1's element
        TBoundingbox anderes;  // chain 2's element
        TVector move;
        bool bleibtImRaum = true;      // chain 1's element must stay inside the room
        bool anderesBlockiert = true;  // chain 2's element blocks
        bool bewegtBlockiert = true;
        bool kollidiert;
    };
    const TBoundingbox fern = Grund(3000, 3500, 4000, 4500);
    for (const Fall& f : {
             Fall{"exactly on the left wall", Grund(0, 600, 100, 700), fern, V(0, 0), true, true, true,
                  false},
             Fall{"1 mm beyond the left wall", Grund(0, 600, 100, 700), fern, V(-1, 0), true, true, true,
                  true},
             Fall{"1 mm beyond the right wall", Grund(3399, 3999, 100, 700), fern, V(2, 0), true, true, true,
                  true},
             Fall{"exactly on the back and front walls", Grund(0, 600, 0, 5000), fern, V(0, 0), true, true,
                  true, false},
             Fall{"1 mm beyond the front wall", Grund(0, 600, 4400, 5000), fern, V(0, 1), true, true, true,
                  true},
             Fall{"beyond a wall, free to leave the room", Grund(0, 600, 100, 700), fern, V(-100, 0), false,
                  true, true, false},
             Fall{"touching another chain", Grund(0, 600, 100, 700), Grund(600, 1200, 100, 700), V(0, 0),
                  true, true, true, false},
             Fall{"moved into another chain", Grund(0, 600, 100, 700), Grund(600, 1200, 100, 700), V(1, 0),
                  true, true, true, true},
             Fall{"equal left edges, z overlapping", Grund(1000, 1600, 1400, 2000),
                  Grund(1000, 1200, 1000, 1500), V(0, 0), true, true, true, true},
             Fall{"wall cabinet above a chest", MakeBox(1200, 1800, 1500, 2200, 0, 400),
                  MakeBox(1000, 2000, 0, 800, 0, 500), V(0, 0), true, true, true, true},
             Fall{"over a part that does not block", Grund(1000, 1600, 1000, 1600),
                  Grund(1000, 1600, 1000, 1600), V(0, 0), true, false, true, false},
             Fall{"not blocking itself, over a blocking part", Grund(1000, 1600, 1000, 1600),
                  Grund(1000, 1600, 1000, 1600), V(0, 0), true, true, false, true},
         }) {
        Kette(1, {f.bewegt});
        Kette(2, {f.anderes});
        Fake(1, 1).bleibtImRaum = f.bleibtImRaum;
        Fake(1, 1).blockiertAndere = f.bewegtBlockiert;
        Fake(2, 1).blockiertAndere = f.anderesBlockiert;
        EXPECT_EQ(Kollidiert(1, f.move), f.kollidiert) << f.name;
    }
}

// Every element, sub-element and sub-sub-element of every used chain is an entry; those of the tested
// chain move, and its parts never collide with each other.
TEST_F(KollisionTest_, TableHoldsEveryPartAndMovesTheTestedChain) {
    Kette(1, {Grund(0, 600, 0, 600), Grund(600, 1200, 0, 600)});
    Unterteil(Ref(1, 1, 2, 1), Grund(300, 900, 0, 600));  // overlaps both of its own chain
    Kette(3, {Grund(2000, 2600, 0, 600)});
    Unterteil(Ref(1, 3, 1, 1), Grund(2000, 2600, 600, 700));
    FakeElement& tief = Unterteil(Ref(1, 3, 1, 1, 1), Grund(1500, 1600, 1000, 1100));
    EXPECT_FALSE(Kollidiert(1, V(0, 0)));

    const TKollisionsTabelle& t = KollisionsTabelle;
    ASSERT_EQ(t.Count, 6);
    EXPECT_EQ(t.Refs, (std::vector<TElement>{Ref(1, 1, 1), Ref(1, 1, 2), Ref(1, 1, 2, 1), Ref(1, 3, 1),
                                             Ref(1, 3, 1, 1), Ref(1, 3, 1, 1, 1)}));
    ASSERT_EQ(t.MoveCount, 3);
    EXPECT_EQ(t.MoveEntries, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_TRUE(IstBewegterEintrag(3));
    EXPECT_FALSE(IstBewegterEintrag(4));

    // Moved onto the sub-sub-element of chain 3, whose footprint the moving ones take as moved.
    EXPECT_TRUE(Kollidiert(1, V(1000, 1000)));
    EXPECT_EQ(t.Footprints[2].points[1], (TVector{1300, 800, 1000}));
    tief.blockiertAndere = false;
    EXPECT_FALSE(Kollidiert(1, V(1000, 1000)));
    EXPECT_TRUE(Kollidiert(3, V(-1000, 0)));  // chain 3's parts move now
}

// Chain 0 resets the special sizes of every chain and finds nothing; an unused chain answers at once;
// otherwise only the tested chain's elements are reset.
TEST_F(KollisionTest_, ChainZeroAndUnusedChains) {
    Kette(1, {Grund(0, 600, 0, 600)});
    Kette(2, {Grund(0, 600, 0, 600)});  // overlapping chain 1
    EXPECT_FALSE(Kollidiert(0, V(0, 0)));
    for (std::uint8_t k : {1, 2})
        EXPECT_EQ(Fake(k, 1).calls, std::vector<std::string>{"KollisionsSonderAnfertigungenNullen"});

    Fake(1, 1).calls.clear();
    Fake(2, 1).calls.clear();
    EXPECT_FALSE(Kollidiert(5, V(0, 0)));
    EXPECT_TRUE(Fake(1, 1).calls.empty());

    EXPECT_TRUE(Kollidiert(2, V(0, 0)));
    EXPECT_TRUE(Fake(1, 1).calls.empty());
    EXPECT_EQ(Fake(2, 1).calls, std::vector<std::string>{"KollisionsSonderAnfertigungenNullen"});
    EXPECT_THROW(Kollidiert(51, V(0, 0)), ERangeError);
}

// With the fit: a moving part that does not fit collides, and the result byte says whether the last
// such part reaches into a corner cut-out.
TEST_F(KollisionTest_, WithTheRoomFit) {
    TRaum& room = plan.Room(1, RoomShape{2500, 4000, 5000, {}, {{1, 1000, 1500}}});
    room.Ecken[3] = TRaumEcke{true, 500, 500, 3500, 4500};
    Kette(1, {MakeBox(1000, 1600, 0, 1400, 2000, 2600)});
    std::uint8_t ergebnis = 7;
    EXPECT_FALSE(KollisionTest(1, true, V(0, 0), ergebnis));
    EXPECT_EQ(ergebnis, 0);

    // Under the slope of wall 1 (ceiling 1000 + z, the element 1400 high): no adapting in a collision test.
    ergebnis = 7;
    EXPECT_TRUE(KollisionTest(1, true, V(0, -1900), ergebnis));
    EXPECT_EQ(ergebnis, 0);
    EXPECT_TRUE(Fake(1, 1).anfragen.empty());
    EXPECT_FALSE(KollisionTest(1, false, V(0, -1900), ergebnis));

    // Into the cut-out at the front right corner: not fitting, and the byte tells the caller so.
    ergebnis = 7;
    EXPECT_TRUE(KollisionTest(1, true, V(2200, 2000), ergebnis));
    EXPECT_EQ(ergebnis, 1);
    WAZulassen = true;
    EXPECT_TRUE(KollisionTest(1, true, V(2200, 2000), ergebnis));
    EXPECT_TRUE(Fake(1, 1).anfragen.empty());

    // A part outside the fit never fails it.
    Fake(1, 1).nimmtAnPruefungTeil = false;
    ergebnis = 7;
    EXPECT_FALSE(KollisionTest(1, true, V(2200, 2000), ergebnis));
    EXPECT_EQ(ergebnis, 0);
}

// ---- Limited move -----------------------------------------------------------------------------------------

TEST_F(KollisionTest_, DraggedChainStopsAtWallsAndChains) {
    Kette(1, {Grund(1000, 1300, 300, 900), Grund(1300, 1600, 300, 900)});
    Kette(2, {Grund(500, 2500, 1500, 2000)});
    struct Fall {
        const char* name;
        TVector wanted, allowed;
    };
    for (const Fall& f : {
             Fall{"free", V(100, 50), V(100, 50)},
             Fall{"rounded to whole millimetres", V(100.4f, 50.5f), V(100, 50)},
             Fall{"toward the back wall", V(0, -1000), V(0, -300)},
             Fall{"toward the back wall by an odd length", V(0, -777), V(0, -300)},
             Fall{"toward the back and left walls", V(-1500, -1000), V(-1000, -300)},
             Fall{"toward the right wall", V(5000, 0), V(2400, 0)},
             Fall{"toward the other chain", V(0, 1000), V(0, 600)},
             Fall{"along z to the chain, then along x to the wall", V(3000, 1000), V(2400, 600)},
             // Only where the move ends counts.
             Fall{"over the other chain", V(0, 2000), V(0, 2000)},
             Fall{"1 mm too far", V(0, -301), V(0, -300)},
             Fall{"nothing", V(0, 0), V(0, 0)},
         }) {
        const TVector allowed = FreeMove(f.wanted);
        EXPECT_EQ(allowed, f.allowed) << f.name;
        EXPECT_FALSE(Kollidiert(1, allowed)) << f.name;
    }
}

TEST_F(KollisionTest_, ChainAtAWallMovesNoFurtherIntoIt) {
    Kette(1, {Grund(0, 600, 0, 600)});
    EXPECT_EQ(FreeMove(V(-50, -1)), V(0, 0));
    EXPECT_EQ(FreeMove(V(-1, 0)), V(0, 0));
    EXPECT_EQ(FreeMove(V(-3, 7)), V(0, 7));
}

// A chain that overlaps something already moves as wanted while the fit is not asked.
TEST_F(KollisionTest_, OverlappingChainMovesFreely) {
    Kette(1, {Grund(1000, 1600, 1000, 1600)});
    Kette(2, {Grund(1200, 1800, 1200, 1800)});
    EXPECT_EQ(FreeMove(V(-700, 300)), V(-700, 300));
    EXPECT_EQ(FreeMove(V(5000, 0)), V(5000, 0));
}

// More than 200 parts in the slot and more than 50 in the dragged chain: wardrobes with two doors each.
TEST_F(KollisionTest_, LargePlansDragWithoutLimit) {
    std::vector<TBoundingbox> schraenke;
    for (int i = 0; i < 20; ++i) schraenke.push_back(Grund(100 + 150 * i, 250 + 150 * i, 1000, 1600));
    Kette(1, schraenke);
    for (std::uint8_t pos = 1; pos <= 20; ++pos)
        for (std::uint8_t tuer = 1; tuer <= 2; ++tuer)
            Unterteil(Ref(1, 1, pos, tuer),
                      Grund(-125 + 150 * pos + 75 * tuer, -50 + 150 * pos + 75 * tuer, 1600, 1620));
    for (std::uint8_t k = 2; k <= 10; ++k) {
        std::vector<TBoundingbox> reihe;
        const auto z = static_cast<float>(2000 + 250 * k);
        for (int i = 0; i < 20; ++i) reihe.push_back(Grund(100 + 150 * i, 250 + 150 * i, z, z + 200));
        Kette(k, reihe);
    }
    // Toward the back wall, then toward chain 2 (z 2500..2700) with the doors in front.
    EXPECT_EQ(FreeMove(V(0, -2000)), V(0, -1000));
    EXPECT_EQ(KollisionsTabelle.Count, 240);
    EXPECT_EQ(KollisionsTabelle.MoveCount, 60);
    EXPECT_EQ(FreeMove(V(0, 2000)), V(0, 880));
}

TEST(MessPunkteAbstandTest, AlongTheLargerDifference) {
    struct Fall {
        TVector a, b;
        TVector bGemessen;
        float abstand;
    };
    for (const Fall& f : {
             Fall{{100, 50, 200}, {400, 900, 1200}, {100, 50, 1200}, 1000},  // along z
             Fall{{0, 0, 0}, {500, 10, -300}, {500, 0, 0}, 500},             // along x
             Fall{{0, 20, 0}, {-300, 0, 300}, {-300, 20, 0}, 300},           // equal: along x
         }) {
        TMessPunkt a, b;
        a.MessUrCoord = f.a;
        b.MessUrCoord = f.b;
        a.MessCoord = b.MessCoord = TVector{9, 9, 9};
        float abstand = 0;
        MessPunkteAbstand(a, b, abstand);
        EXPECT_EQ(a.MessCoord, f.a);
        EXPECT_EQ(b.MessCoord, f.bGemessen);
        EXPECT_EQ(b.MessUrCoord, f.b);
        EXPECT_EQ(abstand, f.abstand);
    }
}

}  // namespace
}  // namespace kv::test
