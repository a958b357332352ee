// The room fit: ceiling cut, sloped ceilings and their bevels, corner cut-outs; the Olvena accessory rule.
#include "planning/room/room_fit.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "catalogue/catalogue_tables.h"
#include "planning/planning_seams.h"
#include "support/mesh_kit.h"
#include "support/plan_fixture.h"

namespace kv::test {
namespace {

using F = TKettenFehler;

// The box with one extra floor point (an L-shaped outline).
TBoundingbox MitExtraPunkt(TBoundingbox box, float x, float z) {
    box.extraCount = 1;
    box.extraPoints[1] = TVector{x, box.maxY, z};
    return box;
}

TKettenFehlerSet Fehler(std::initializer_list<F> fehler) {
    TKettenFehlerSet set;
    for (F f : fehler) set.Include(f);
    return set;
}

// A corner cut-out of the room rectangle.
struct Ecke {
    int nummer = 1;
    std::int32_t x = 0, z = 0, width = 0, depth = 0;
};

// The 4000 x 5000 x 2500 room of the table: slopes with knee 1000 and length 1500 rise 1 mm per mm, so
// the ceiling of wall 1 over z is 1000 + z and that of wall 4 over x is 1000 + x.
constexpr SlopedCeiling kWand1{1, 1000, 1500};
constexpr SlopedCeiling kWand2{2, 1000, 1500};
constexpr SlopedCeiling kWand4{4, 1000, 1500};

class RoomFitTest : public ::testing::Test {
protected:
    void TearDown() override { RoomFitReset(); }

    TRaum& Room(std::vector<SlopedCeiling> slopes, std::vector<Ecke> ecken = {}, std::uint8_t koje = 1) {
        TRaum& room = plan.Room(koje, RoomShape{2500, 4000, 5000, {}, std::move(slopes)});
        for (const Ecke& e : ecken) room.Ecken[e.nummer] = TRaumEcke{true, e.width, e.depth, e.x, e.z};
        return room;
    }
    // One fake element in chain 1 of the slot, with its box in the room and its yaw.
    FakeElement& Stelle(const TBoundingbox& box, float gier, std::uint8_t koje = 1,
                        TModellReihe series = TMRNix) {
        plan.FakeChain(koje, 1, series, 1);
        FakeElement& element = plan.Fake(Ref(koje, 1, 1));
        element.BBox3D = box;
        element.pos3D.gier = gier;
        return element;
    }
    bool Passt(const TBoundingbox& box, bool anpassen, TKettenFehlerSet& fehler, std::uint8_t koje = 1) {
        TFootprint footprint;
        BoundingboxToFootprint(box, footprint);
        return ElementPasstInRaum(Ref(koje, 1, 1), footprint, anpassen, fehler);
    }

    PlanScope plan{2};
};

struct FitFall {
    const char* name;
    std::vector<SlopedCeiling> slopes;
    std::vector<Ecke> ecken;
    TBoundingbox box;
    float gier = 0.0f;
    bool anpassen = true;
    bool waZulassen = false;
    std::int32_t kleinsteHoehe = 0;  // the lowest height the element's cut reaches
    bool winkelausschnitt = true;    // the answer of its corner cut-out
    bool passt = true;
    TKettenFehlerSet fehler;
    std::vector<std::string> angefragt;  // height cut, bevels and cut-outs asked for, in order
};

TEST_F(RoomFitTest, TableOfFits) {
    const Ecke kEcke1{1, 0, 0, 500, 500};
    const std::vector<FitFall> faelle = {
        {"lower than every slope", {kWand1, kWand4}, {}, MakeBox(2000, 2600, 0, 2000, 2000, 2600)},
        {"taller than the room, cut reaches",
         {},
         {},
         MakeBox(1000, 2000, 0, 2600, 0, 600),
         0,
         true,
         false,
         0,
         true,
         true,
         {},
         {"HoehekuerzenAuf"}},
        {"taller than the room, cut falls short",
         {},
         {},
         MakeBox(1000, 2000, 0, 2600, 0, 600),
         0,
         true,
         false,
         2550,
         true,
         false,
         {},
         {"HoehekuerzenAuf"}},
        {"back to wall 1",
         {kWand1},
         {},
         MakeBox(1000, 2000, 0, 1400, 0, 600),
         0,
         true,
         false,
         0,
         true,
         true,
         {},
         {"Abschraegen_Hinten"}},
        {"side to wall 1 at yaw 90",
         {kWand1},
         {},
         MakeBox(1000, 2000, 0, 1400, 0, 600),
         90,
         true,
         false,
         0,
         true,
         true,
         {},
         {"Abschraegen_Seitlich"}},
        {"front toward wall 1",
         {kWand1},
         {},
         MakeBox(1000, 2000, 0, 1400, 0, 600),
         180,
         true,
         false,
         0,
         true,
         false,
         Fehler({F::TKFAbschraegungVorne}),
         {}},
        {"at an angle to wall 1",
         {kWand1},
         {},
         MakeBox(1000, 2000, 0, 1400, 0, 600),
         45,
         true,
         false,
         0,
         true,
         false,
         Fehler({F::TKFAbschraegungVorne}),
         {}},
        {"corner under two slopes",
         {kWand1, kWand4},
         {},
         MakeBox(0, 600, 0, 1400, 0, 600),
         0,
         true,
         false,
         0,
         true,
         false,
         Fehler({F::TKFAbschraegungZuOft}),
         {"Abschraegen_Hinten", "Abschraegen_Seitlich"}},
        {"under a slope without adapting",
         {kWand1},
         {},
         MakeBox(1000, 2000, 0, 1400, 0, 600),
         0,
         false,
         false,
         0,
         true,
         false,
         {},
         {}},
        {"corners clear of the slope without adapting",
         {kWand1},
         {},
         MakeBox(1000, 2000, 0, 1900, 1000, 1600),
         0,
         false,
         false,
         0,
         true,
         true,
         {},
         {}},
        {"an extra point under a slope without adapting",
         {kWand1},
         {},
         MitExtraPunkt(MakeBox(1000, 2000, 0, 1900, 1000, 1600), 1500, 500),
         0,
         false,
         false,
         0,
         true,
         false,
         {},
         {}},
        {"into a cut-out without adapting",
         {},
         {kEcke1},
         MakeBox(300, 900, 0, 2000, 300, 900),
         0,
         false,
         true,
         0,
         true,
         false,
         {},
         {}},
        {"into a cut-out, cut-outs not allowed: beyond the walls",
         {},
         {kEcke1},
         MakeBox(300, 900, 0, 2000, 300, 900),
         0,
         true,
         false,
         0,
         true,
         false,
         Fehler({F::TKFRaummasse}),
         {}},
        {"into a cut-out, its cut-out made",
         {},
         {kEcke1},
         MakeBox(300, 900, 0, 2000, 300, 900),
         0,
         true,
         true,
         0,
         true,
         true,
         {},
         {"Winkelausschnitt"}},
        {"into a cut-out, no cut-out possible",
         {},
         {kEcke1},
         MakeBox(300, 900, 0, 2000, 300, 900),
         0,
         true,
         true,
         0,
         false,
         false,
         {},
         {"Winkelausschnitt"}},
        {"corners left of a cut-out, an extra point in it",
         {},
         {{2, 2000, 0, 500, 500}},
         MitExtraPunkt(MakeBox(1000, 1900, 0, 2000, 0, 600), 2200, 200),
         0,
         false,
         true,
         0,
         false,
         true,
         {},
         {}},
        // A ceiling down to the floor or below over the footprint leaves the piece no height there: no
        // bevel is asked, whatever the yaw.
        {"back to wall 1, its knee 1.50 below the floor",
         {{1, -1500, 1500}},
         {},
         MakeBox(1000, 2000, 0, 1400, 0, 600),
         0,
         true,
         false,
         0,
         true,
         false,
         Fehler({F::TKFRaummasse}),
         {}},
        {"side to wall 1 at yaw 90, the floor met 250 from the wall",
         {{1, -500, 1500}},
         {},
         MakeBox(1000, 2000, 0, 1400, 0, 600),
         90,
         true,
         false,
         0,
         true,
         false,
         Fehler({F::TKFRaummasse}),
         {}},
        {"back to wall 1, knee 0 at the wall",
         {{1, 0, 1500}},
         {},
         MakeBox(1000, 2000, 0, 1400, 0, 600),
         0,
         true,
         false,
         0,
         true,
         false,
         Fehler({F::TKFRaummasse}),
         {}},
        {"knee 0, 300 from wall 1",
         {{1, 0, 1500}},
         {},
         MakeBox(1000, 2000, 0, 1400, 300, 900),
         0,
         true,
         false,
         0,
         true,
         true,
         {},
         {"Abschraegen_Hinten"}},
        {"flush beside a cut-out",
         {},
         {kEcke1},
         MakeBox(501, 900, 0, 2000, 0, 900),
         0,
         false,
         true,
         0,
         false,
         true,
         {},
         {}},
    };
    for (const FitFall& f : faelle) {
        SCOPED_TRACE(f.name);
        Room(f.slopes, f.ecken);
        FakeElement& element = Stelle(f.box, f.gier);
        element.kleinsteHoehe = f.kleinsteHoehe;
        element.winkelausschnittMoeglich = f.winkelausschnitt;
        WAZulassen = f.waZulassen;
        TKettenFehlerSet fehler;
        EXPECT_EQ(Passt(f.box, f.anpassen, fehler), f.passt);
        EXPECT_EQ(fehler, f.fehler);
        EXPECT_EQ(element.Angefragt(), f.angefragt);
        EXPECT_EQ(element.calls.front(), "KollisionsSonderAnfertigungenNullen");
    }
}

// The arguments of the bevels: the ceiling's range over the footprint, whether it reaches past the
// middle (three corners under it) and whether it displaces an earlier bevel; the side by the yaw.
TEST_F(RoomFitTest, BevelsGetTheCeilingOverTheFootprint) {
    Room({kWand1});
    FakeElement& hinten = Stelle(MakeBox(1000, 2000, 0, 1400, 0, 600), 0);
    TKettenFehlerSet fehler;
    ASSERT_TRUE(Passt(MakeBox(1000, 2000, 0, 1400, 0, 600), true, fehler));
    ASSERT_EQ(hinten.anfragen.size(), 1u);
    EXPECT_FALSE(hinten.anfragen[0].ragtrein);
    EXPECT_FALSE(hinten.anfragen[0].verdraengen);
    EXPECT_EQ(hinten.anfragen[0].ymin, 1000.0f);
    EXPECT_EQ(hinten.anfragen[0].ymax, 1600.0f);

    // Under the slope over its whole depth: all four corners, so the slope reaches in.
    FakeElement& tief = Stelle(MakeBox(1000, 2000, 0, 2000, 0, 600), 0);
    ASSERT_TRUE(Passt(MakeBox(1000, 2000, 0, 2000, 0, 600), true, fehler));
    ASSERT_EQ(tief.anfragen.size(), 1u);
    EXPECT_TRUE(tief.anfragen[0].ragtrein);

    for (const auto& [gier, seite] : {std::pair{90.0f, LRRechts}, std::pair{270.0f, LRLinks},
                                      std::pair{-90.0f, LRLinks}, std::pair{-270.0f, LRRechts}}) {
        FakeElement& seitlich = Stelle(MakeBox(1000, 2000, 0, 1400, 0, 600), gier);
        ASSERT_TRUE(Passt(MakeBox(1000, 2000, 0, 1400, 0, 600), true, fehler)) << gier;
        ASSERT_EQ(seitlich.Angefragt(), std::vector<std::string>{"Abschraegen_Seitlich"}) << gier;
        EXPECT_EQ(seitlich.anfragen[0].seite, seite) << gier;
    }
    EXPECT_TRUE(fehler.Empty());
}

// A failed bevel does not fit and keeps the errors the element added; a later wall's slope that lies
// lower over the whole footprint than every ceiling met so far displaces the earlier bevel.
TEST_F(RoomFitTest, FailedAndDisplacedBevels) {
    Room({kWand1});
    FakeElement& element = Stelle(MakeBox(1000, 2000, 0, 1400, 0, 600), 0);
    element.hintenAbschraegbar = false;
    element.fehlerBeiAnfrage = Fehler({F::TKFAbschraegungHinten});
    TKettenFehlerSet fehler;
    EXPECT_FALSE(Passt(MakeBox(1000, 2000, 0, 1400, 0, 600), true, fehler));
    EXPECT_EQ(fehler, Fehler({F::TKFAbschraegungHinten}));

    // Wall 1 bevels the back (ceiling 1800..1900 over z 800..900); wall 2's slope, steep and low at x
    // 3800..4000, lies below 1800 everywhere: it displaces the back bevel, so the side bevel alone stands.
    Room({{1, 1000, 1500}, {2, 200, 1000}});
    FakeElement& verdraengt = Stelle(MakeBox(3800, 4000, 0, 1850, 800, 900), 0);
    fehler = {};
    EXPECT_TRUE(Passt(MakeBox(3800, 4000, 0, 1850, 800, 900), true, fehler));
    ASSERT_EQ(verdraengt.Angefragt(),
              (std::vector<std::string>{"Abschraegen_Hinten", "Abschraegen_Seitlich"}));
    EXPECT_FALSE(verdraengt.anfragen[0].verdraengen);
    EXPECT_TRUE(verdraengt.anfragen[1].verdraengen);
    EXPECT_TRUE(fehler.Empty());
}

// Slopes on both sides: one side bevel each, which only the Palvo family's guide rail may have.
TEST_F(RoomFitTest, SideBevelsOnBothSides) {
    TDataElementArrayEntry rail;
    rail.SetModellreihe(TMRPalvo);
    rail.SetArtikelname(55);
    plan.catalogue.Publish(std::vector<TDataElementArrayEntry>{rail});
    const TBoundingbox box = MakeBox(0, 4000, 0, 1400, 2000, 2600);
    for (const auto& [series, passt] : {std::pair{TMRNix, false}, std::pair{TMRPalvo, true}}) {
        Room({kWand2, kWand4});
        FakeElement& element = Stelle(box, 0, 1, series);
        element.indexID = 1;
        TKettenFehlerSet fehler;
        EXPECT_EQ(Passt(box, true, fehler), passt);
        EXPECT_EQ(fehler.Contains(F::TKFBeidseitigSeitlicheAbschraegung), !passt);
        // The second bevel is asked for only while the first stands.
        EXPECT_EQ(element.anfragen.size(), passt ? 2u : 1u);
    }
}

// A used slope that brings no ceiling below the flat one asks nothing, in the fit and in the collision test
// alike: the answer is that of the room without it. A length of 0 or below gives no ceiling; a knee at or
// above the room's height leaves the flat one, though its plane falls below it further out (the last box
// stands beyond the slope of wall 4 and 3 m from wall 1, where a knee of 3000 over 1500 mm has fallen to
// 2000).
TEST_F(RoomFitTest, ASlopeThatDoesNotComeDownBelowTheCeilingAsksNothing) {
    const std::vector<TBoundingbox> boxen = {
        MakeBox(1000, 2000, 0, 1400, 0, 600), MakeBox(0, 600, 0, 2400, 0, 600),
        MakeBox(1000, 2000, 0, 2600, 0, 600), MakeBox(2000, 3000, 0, 2400, 3000, 3600)};
    const std::vector<SlopedCeiling> schraegen = {
        {1, 1000, 0}, {1, 1000, -5}, {1, 2500, 1500}, {1, 3000, 1500}, {1, 2600, 300}};
    for (const TBoundingbox& box : boxen)
        for (const SlopedCeiling& schraege : schraegen)
            for (const bool anpassen : {true, false}) {
                SCOPED_TRACE(std::to_string(schraege.kneeHeight) + "/" +
                             std::to_string(schraege.slopeLength) + (anpassen ? " fit" : " collision test"));
                Room({kWand4});
                Stelle(box, 0);
                TKettenFehlerSet ohne;
                const bool passtOhne = Passt(box, anpassen, ohne);
                const auto angefragtOhne = plan.Fake(Ref(1, 1, 1)).Angefragt();

                TRaum& room = Room({kWand4, schraege});
                FakeElement& element = Stelle(box, 0);
                TKettenFehlerSet mit;
                EXPECT_EQ(Passt(box, anpassen, mit), passtOhne);
                EXPECT_EQ(mit, ohne);
                EXPECT_EQ(element.Angefragt(), angefragtOhne);
                // Kept as stored.
                EXPECT_EQ(room.Dachschraegen[1],
                          (TDachschraege{true, schraege.kneeHeight, schraege.slopeLength}));
            }
}

// An element that takes no part in the fit fits whatever its size and place, untouched.
TEST_F(RoomFitTest, ElementOutsideTheFitAlwaysFits) {
    Room({kWand1, kWand4}, {{1, 0, 0, 500, 500}});
    const TBoundingbox box = MakeBox(0, 600, 0, 3000, 0, 600);
    FakeElement& element = Stelle(box, 180);
    element.nimmtAnPruefungTeil = false;
    element.bleibtImRaum = true;
    element.kleinsteHoehe = 3000;
    WAZulassen = true;
    TKettenFehlerSet fehler;
    EXPECT_TRUE(Passt(box, false, fehler));
    EXPECT_TRUE(Passt(box, true, fehler));
    EXPECT_TRUE(fehler.Empty());
    EXPECT_TRUE(element.calls.empty());
    EXPECT_TRUE(element.anfragen.empty());

    TFootprint footprint;
    BoundingboxToFootprint(box, footprint);
    EXPECT_TRUE(ElementPasstInRaum(TElement{}, footprint, false, fehler));
}

// Without angle cut-outs a piece in any of the four corner cut-outs stands beyond the two walls beside it;
// the room's own partition walls, pieces outside the fit and pieces flush beside a cut-out do not.
TEST_F(RoomFitTest, APieceInACornerCutOutStandsBeyondTheWallsBesideIt) {
    // Walls in the order of the wall distances: D (left), B (right), A (back), C (front).
    using W = std::array<bool, 4>;
    struct Fall {
        const char* name;
        Ecke ecke;
        TBoundingbox box;
        TModellReihe series = TMRNix;
        bool nimmtTeil = true;
        bool waZulassen = false;
        W waende{};
    };
    const Fall faelle[] = {
        {"corner 1",
         {1, 0, 0, 500, 500},
         MakeBox(300, 900, 0, 2000, 0, 600),
         TMRNix,
         true,
         false,
         W{true, false, true, false}},
        {"corner 2",
         {2, 3500, 0, 500, 500},
         MakeBox(3000, 3600, 0, 2000, 0, 600),
         TMRNix,
         true,
         false,
         W{false, true, true, false}},
        {"corner 3",
         {3, 3500, 4500, 500, 500},
         MakeBox(3400, 4000, 0, 2000, 4400, 5000),
         TMRNix,
         true,
         false,
         W{false, true, false, true}},
        {"corner 4",
         {4, 0, 4500, 500, 500},
         MakeBox(0, 600, 0, 2000, 4000, 4600),
         TMRNix,
         true,
         false,
         W{true, false, false, true}},
        {"flush beside corner 1", {1, 0, 0, 500, 500}, MakeBox(501, 900, 0, 2000, 0, 600)},
        {"a partition wall across corner 1",
         {1, 0, 0, 500, 500},
         MakeBox(300, 400, 0, 2500, 0, 5000),
         TMRPlannerIntern},
        {"outside the fit", {1, 0, 0, 500, 500}, MakeBox(300, 900, 0, 2000, 0, 600), TMRNix, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Room({}, {f.ecke});
        FakeElement& element = Stelle(f.box, 0, 1, f.series);
        element.nimmtAnPruefungTeil = f.nimmtTeil;
        const bool daneben = f.waende == W{};
        TKettenFehlerSet fehler;
        EXPECT_EQ(Passt(f.box, true, fehler), daneben);
        EXPECT_EQ(fehler, daneben ? TKettenFehlerSet{} : Fehler({F::TKFRaummasse}));
        EXPECT_EQ(KetteEckWaende(Kojen.Koje[1].Ketten[1]), f.waende);
        // With angle cut-outs allowed the piece's own cut-out decides, and no wall is crossed.
        WAZulassen = true;
        EXPECT_EQ(KetteEckWaende(Kojen.Koje[1].Ketten[1]), W{});
        WAZulassen = false;
    }
}

// A piece that only touches a corner cut-out (flush along x or z, or at one point, as the start pose and a
// row grown up to it leave it) does not reach into it, with angle cut-outs allowed or not, in the fit and
// in the collision test alike; one a millimetre inside does.
TEST_F(RoomFitTest, APieceTouchingACornerCutOutDoesNotReachIntoIt) {
    // Boxes beside corner 1 (x 0..500, z 0..500 of the 4000 x 5000 room), mirrored to the other corners.
    struct Fall {
        const char* name;
        float x0, x1, z0, z1;
        bool hinein;
    };
    const Fall faelle[] = {
        {"flush along x", 500, 1100, 0, 600, false},        {"flush along z", 0, 600, 500, 1100, false},
        {"a point in common", 500, 1100, 500, 1100, false}, {"1 mm inside along x", 499, 1100, 0, 600, true},
        {"1 mm inside along z", 0, 600, 499, 1100, true},
    };
    constexpr float kBreite = 4000, kTiefe = 5000;
    const Ecke ecken[] = {
        {1, 0, 0, 500, 500}, {2, 3500, 0, 500, 500}, {3, 3500, 4500, 500, 500}, {4, 0, 4500, 500, 500}};
    for (const Ecke& ecke : ecken) {
        const bool rechts = ecke.nummer == 2 || ecke.nummer == 3, vorne = ecke.nummer >= 3;
        for (const Fall& f : faelle) {
            for (const bool waZulassen : {false, true}) {
                SCOPED_TRACE(std::string(f.name) + ", corner " + std::to_string(ecke.nummer) +
                             (waZulassen ? ", cut-outs allowed" : ", cut-outs not allowed"));
                const float x0 = rechts ? kBreite - f.x1 : f.x0, x1 = rechts ? kBreite - f.x0 : f.x1;
                const float z0 = vorne ? kTiefe - f.z1 : f.z0, z1 = vorne ? kTiefe - f.z0 : f.z1;
                const TBoundingbox box = MakeBox(x0, x1, 0, 2000, z0, z1);
                Room({}, {ecke});
                FakeElement& element = Stelle(box, 0);
                WAZulassen = waZulassen;
                TKettenFehlerSet fehler;
                EXPECT_EQ(Passt(box, false, fehler), !f.hinein);
                EXPECT_EQ(Passt(box, true, fehler), !f.hinein || waZulassen);
                const bool ausschnitt = f.hinein && waZulassen;
                EXPECT_EQ(fehler, f.hinein && !waZulassen ? Fehler({F::TKFRaummasse}) : TKettenFehlerSet{});
                EXPECT_EQ(element.Angefragt(), ausschnitt ? std::vector<std::string>{"Winkelausschnitt"}
                                                          : std::vector<std::string>{});
                const std::array<bool, 4> keine{};
                EXPECT_EQ(KetteEckWaende(Kojen.Koje[1].Ketten[1]) != keine, f.hinein && !waZulassen);
            }
        }
    }
}

// The room's partition walls stand where the room form puts them: no slope, ceiling or corner cut-out asks
// anything of them, with angle cut-outs allowed or not.
TEST_F(RoomFitTest, APartitionWallTakesNoPartInTheFit) {
    // x 2500..2600 from wall 1 to z 3000: under the slope of wall 1 and across the corner cut-out there,
    // taller than the room.
    const TBoundingbox box = MakeBox(2500, 2600, 0, 2600, 0, 3000);
    for (const bool waZulassen : {false, true}) {
        SCOPED_TRACE(waZulassen ? "cut-outs allowed" : "cut-outs not allowed");
        Room({kWand1}, {{1, 2000, 0, 1000, 800}});
        FakeElement& element = Stelle(box, 90, 1, TMRPlannerIntern);
        element.winkelausschnittMoeglich = false;
        WAZulassen = waZulassen;
        TKettenFehlerSet fehler;
        EXPECT_TRUE(Passt(box, true, fehler));
        EXPECT_TRUE(Passt(box, false, fehler));
        EXPECT_EQ(fehler, TKettenFehlerSet{});
        EXPECT_EQ(element.Angefragt(), std::vector<std::string>{});
        // A piece of furniture standing there is asked all of it.
        FakeElement& moebel = Stelle(box, 90, 1, TMRNix);
        moebel.winkelausschnittMoeglich = false;
        EXPECT_FALSE(Passt(box, true, fehler));
        EXPECT_EQ(moebel.Angefragt().front(), "HoehekuerzenAuf");
    }
}

// The element is fitted into the room of its own plan slot, also when another slot is current.
TEST_F(RoomFitTest, RoomOfTheElementsSlot) {
    Room({});
    Room({kWand1}, {}, 2);
    FakeElement& element = Stelle(MakeBox(1000, 2000, 0, 1400, 0, 600), 0, 2);
    TKettenFehlerSet fehler;
    EXPECT_FALSE(Passt(MakeBox(1000, 2000, 0, 1400, 0, 600), false, fehler, 2));
    EXPECT_TRUE(Passt(MakeBox(1000, 2000, 0, 1400, 0, 600), true, fehler, 2));
    EXPECT_EQ(element.Angefragt().back(), "Abschraegen_Hinten");
}

// The chain recalculation reaches the fit through its seam.
TEST_F(RoomFitTest, TheRecalculationsSeamIsTheFit) {
    ResetPlanningSeams();
    Room({kWand1});
    FakeElement& element = Stelle(MakeBox(1000, 2000, 0, 1400, 0, 600), 0);
    TFootprint footprint;
    BoundingboxToFootprint(element.BBox3D, footprint);
    TKettenFehlerSet fehler;
    EXPECT_TRUE(PlanningSeams().ElementPasstInRaum(footprint, Ref(1, 1, 1), true, fehler));
    EXPECT_EQ(element.Angefragt(), std::vector<std::string>{"Abschraegen_Hinten"});
    EXPECT_FALSE(PlanningSeams().ElementPasstInRaum(footprint, Ref(1, 1, 1), false, fehler));
}

TEST(WandSchraegeTest, CeilingOverTheFloorAndWallAngle) {
    TRaum room;
    room.HEIGHT = 2500;
    room.WIDTH = 4000;
    room.DEPTH = 5000;
    for (std::int32_t w = 1; w <= 4; ++w) room.Dachschraegen[w] = TDachschraege{true, 1000, 3000};
    struct Fall {
        std::int32_t wand;
        float x, z, hoehe, winkel;
    };
    // Half a millimetre up per millimetre from the wall.
    for (const Fall& f :
         {Fall{1, 100, 600, 1300, 0}, Fall{2, 3400, 10, 1300, -90}, Fall{3, 0, 4400, 1300, 180},
          Fall{4, 600, 4999, 1300, 90}, Fall{1, 0, 3000, 2500, 0}}) {
        const TWandSchraege s = WandSchraege(room, f.wand);
        EXPECT_EQ(SchraegeHoehe(s, f.x, f.z), f.hoehe) << f.wand;
        EXPECT_EQ(s.Winkel, f.winkel) << f.wand;
    }
    EXPECT_THROW(WandSchraege(room, 5), ERangeError);
    // A damaged file's knee height anywhere in the Integer range: the rise is reckoned beyond 32 bits.
    room.Dachschraegen[1] = TDachschraege{true, std::numeric_limits<std::int32_t>::min(), 1500};
    EXPECT_EQ(WandSchraege(room, 1).Steigung, static_cast<float>(2500.0 + 2147483648.0) / 1500.0f);
    room.HEIGHT = std::numeric_limits<std::int32_t>::min();
    room.Dachschraegen[1] = TDachschraege{true, std::numeric_limits<std::int32_t>::max(), 1500};
    EXPECT_EQ(WandSchraege(room, 1).Steigung, static_cast<float>(-4294967295.0) / 1500.0f);
}

TEST(QuadOverlapsRectTest, OnlyAllPointsBeyondOrOnOneSideMiss) {
    const auto quad = [](float x0, float x1, float z0, float z1) {
        return std::vector<TVector>{{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}};
    };
    struct Fall {
        std::vector<TVector> p;
        bool trifft;
    };
    // The rectangle x 100..200, z 100..200.
    for (const Fall& f : {Fall{quad(0, 99, 0, 300), false}, Fall{quad(201, 300, 0, 300), false},
                          Fall{quad(0, 300, 0, 99), false}, Fall{quad(0, 300, 201, 300), false},
                          // On a side, or at a corner point: touching is not reaching in.
                          Fall{quad(0, 100, 0, 300), false}, Fall{quad(200, 300, 0, 300), false},
                          Fall{quad(0, 300, 0, 100), false}, Fall{quad(0, 300, 200, 300), false},
                          Fall{quad(0, 100, 0, 100), false}, Fall{quad(200, 300, 200, 300), false},
                          Fall{quad(0, 101, 0, 300), true}, Fall{quad(0, 300, 199, 300), true},
                          Fall{quad(150, 160, 150, 160), true}, Fall{quad(0, 300, 0, 300), true},
                          // Diagonal past the corner: no side has all points beyond it.
                          Fall{{{0, 0, 150}, {150, 0, 0}, {50, 0, 0}, {0, 0, 50}}, true}})
        EXPECT_EQ(QuadOverlapsRect(f.p[0], f.p[1], f.p[2], f.p[3], 100, 200, 100, 200), f.trifft);
    // A rectangle of no area has nothing to reach into.
    const std::vector<TVector> q = quad(0, 300, 0, 300);
    EXPECT_FALSE(QuadOverlapsRect(q[0], q[1], q[2], q[3], 150, 150, 100, 200));
}

// ---- Olvena accessories ------------------------------------------------------------------------------

class OlvenaZubehoerTest : public ::testing::Test {
protected:
    // Article row 1 and accessory row 1.
    void Zeilen(std::uint8_t artikelArt, std::uint8_t artikelFarbe, std::int16_t breite, std::int16_t tiefe,
                std::uint8_t zubArt, std::uint8_t zubFarbe, std::uint16_t zubBreite = 0,
                std::uint8_t zubReihe = TMROlvena) {
        TOlvenaDataEntry artikel;
        artikel.SetArtikelname(artikelArt);
        artikel.SetFarbe(artikelFarbe);
        artikel.SetBreiteN(breite);
        artikel.SetTiefeN(tiefe);
        TDataZubArrayEntry zub;
        zub.SetModellreihe(zubReihe);
        zub.SetZubehoername(zubArt);
        zub.SetFarbe(zubFarbe);
        zub.SetBreiteN(zubBreite);
        catalogue.Publish(std::vector<TOlvenaDataEntry>{artikel});
        catalogue.Publish(std::vector<TDataZubArrayEntry>{zub});
    }
    bool Passt() { return OlvenaZubehoerPasstZuArtikel(1, 1); }

    CatalogueScope catalogue;
};

TEST_F(OlvenaZubehoerTest, KindColourAndSizeRules) {
    struct Fall {
        const char* name;
        std::uint8_t artikelArt, artikelFarbe;
        std::int16_t breite, tiefe;  // the article's +96 and +100
        std::uint8_t zubArt, zubFarbe;
        std::uint16_t zubBreite;
        bool passt;
    };
    for (const Fall& f : {
             Fall{"124 on kind 1 of another colour", 1, 7, 100, 40, 124, 3, 0, true},
             Fall{"124 on kind 5", 5, 7, 100, 40, 124, 7, 0, false},
             Fall{"125 on kind 1 of another colour", 1, 7, 100, 40, 125, 3, 0, true},
             Fall{"121 on kind 12, same colour, 92 x 42", 12, 7, 92, 42, 121, 7, 0, true},
             Fall{"121 on kind 12, depth 41", 12, 7, 92, 41, 121, 7, 0, false},
             Fall{"121 on kind 12, width 91", 12, 7, 91, 42, 121, 7, 0, false},
             Fall{"121 on kind 12, another colour", 12, 7, 92, 42, 121, 3, 0, false},
             Fall{"121 on kind 11", 11, 7, 92, 42, 121, 7, 0, false},
             Fall{"122: width 11 less", 1, 7, 100, 40, 122, 7, 89, true},
             Fall{"122: width 10 less", 1, 7, 100, 40, 122, 7, 90, false},
             Fall{"123 on kind 5, same colour", 5, 7, 100, 40, 123, 7, 0, true},
             Fall{"123 on kind 5, another colour", 5, 7, 100, 40, 123, 3, 0, false},
             Fall{"126 on kind 17 of another colour", 17, 7, 100, 40, 126, 3, 0, true},
             Fall{"127 on kind 10, another colour", 10, 7, 100, 40, 127, 3, 0, false},
             Fall{"128 on kind 13, same colour", 13, 7, 100, 40, 128, 7, 0, true},
             Fall{"129 fits nothing", 1, 7, 100, 40, 129, 7, 0, false},
             Fall{"120 fits nothing", 1, 7, 100, 40, 120, 7, 0, false},
         }) {
        Zeilen(f.artikelArt, f.artikelFarbe, f.breite, f.tiefe, f.zubArt, f.zubFarbe, f.zubBreite);
        EXPECT_EQ(Passt(), f.passt) << f.name;
    }
    // Only Olvena accessories.
    Zeilen(1, 7, 100, 40, 124, 7, 0, TMRTolva2);
    EXPECT_FALSE(Passt());
    EXPECT_THROW(OlvenaZubehoerPasstZuArtikel(2, 1), ERangeError);
}

}  // namespace
}  // namespace kv::test
