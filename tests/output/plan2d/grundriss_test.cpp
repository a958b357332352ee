// The floor plan on the recording canvas at scale 1 with the origin at the top left (as printed): every
// mesh lands at the plan offset (150, 800), or (150, 800 + 200 a customer row) with the header; texts are
// 10 a character wide and 10 high.
#include "output/plan2d/grundriss.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "elements/core/marked_elements.h"
#include "output/output_hooks.h"
#include "planning/file/plan_texts.h"
#include "support/hooks_scope.h"
#include "support/kranz_fixture.h"
#include "support/options_scope.h"
#include "support/plan_fixture.h"
#include "support/recording_canvas.h"

namespace kv {
namespace {

using Written = test::RecordingCanvas::Written;

constexpr std::int32_t W = 5000, D = 4000;
constexpr std::int32_t kPx = 150, kPz = 800;

class GrundrissTest : public ::testing::Test {
protected:
    GrundrissTest() {
        PlanTexteReset();
        Option.CODE1 = "";
        plan.Room(1, {2500, W, D});
    }
    ~GrundrissTest() override { PlanTexteReset(); }

    void Draw(bool header = false, const TMessLinie& mess = {}) {
        canvas = {};
        DrawGrundriss(c, canvas, {{0, 0}, 1.0f, 0, 0}, header, mess);
    }
    // The texts written horizontally (turned = false) or turned, by their text.
    std::vector<Written> Texte(bool turned, const std::string& text) const {
        std::vector<Written> out;
        for (const Written& w : canvas.written)
            if (w.turned == turned && w.text == text) out.push_back(w);
        return out;
    }
    // The rows of the dimension texts: the y of every horizontal text, the x of every turned one.
    std::set<std::int32_t> Zeilen(bool turned) const {
        std::set<std::int32_t> out;
        for (const Written& w : canvas.written)
            if (w.turned == turned) out.insert(turned ? w.x : w.y);
        return out;
    }
    // The brush colour of the polygon whose first corner is at (x, y).
    std::string FarbeBei(std::int32_t x, std::int32_t y) const {
        std::string brush;
        const std::string gesucht = "polygon " + std::to_string(x) + ' ' + std::to_string(y) + ',';
        for (const std::string& line : canvas.lines) {
            if (line.rfind("brush ", 0) == 0) brush = line.substr(6);
            if (line.rfind(gesucht, 0) == 0) return brush;
        }
        return "not drawn";
    }
    // A chain element (or sub-element) with a 10 x 10 square symbol and a text, standing at (x, z).
    static void Symbol(TMorvelElement& e, float x, float z, const std::string& text = "") {
        Mesh2DRect(*e.Element2DMesh, 10, 10);
        Mesh2DSetText(e.Element2DMesh->Texts[TTTBreite1], text, 5, 5);
        e.pos3D.Coord.x = x;
        e.pos3D.Coord.z = z;
    }

    test::HooksScope hooks;
    test::OptionsScope options;
    test::PlanScope plan;
    test::RecordingCanvas canvas;
    TForm2DP c;
};

// A dimension text of n characters on a horizontal row at plan y (before the offset) / a vertical one at x.
std::int32_t ZeileY(std::int32_t y) {
    return y + kPz - 5;
}
std::int32_t ZeileX(std::int32_t x) {
    return x + kPx - 5;
}

// With no chain in use the extent is 0, 0, W and 0, 0, D: each chain draws its one segment over the whole
// wall on its own row, beside the room's width and depth.
TEST_F(GrundrissTest, AnEmptySlotDrawsTheRoomItsMeasuresAndWholeWallExtents) {
    Draw();
    EXPECT_EQ(canvas.lines[0], "brush 255,255,255");
    EXPECT_EQ(canvas.lines[1], "fill");
    EXPECT_FALSE(canvas.Starting("polygon").empty());
    // The room's width at -480 and the furniture's (none) at -360; likewise at W + 480 and W + 360.
    EXPECT_EQ(canvas.written, (std::vector<Written>{{false, W / 2 + kPx - 45, ZeileY(-480), " 5000 mm "},
                                                    {true, ZeileX(W + 480), D / 2 + kPz + 45, " 4000 mm "},
                                                    {false, W / 2 + kPx - 45, ZeileY(-360), " 5000 mm "},
                                                    {true, ZeileX(W + 360), D / 2 + kPz + 45, " 4000 mm "}}));
}

// A run from wall to wall gives 0, W, 0 across the width: its chain stays, the room's measure again on the
// extent's row; across the depth the run's 600 and the 3400 in front of it.
TEST_F(GrundrissTest, AWallToWallRunDrawsItsExtentChain) {
    TKette& kette = plan.Chain(1, 1, TMRPalvo, 1);
    kette.RaumAbstand.MinX = 0;
    kette.RaumAbstand.MaxX = W;
    kette.RaumAbstand.MinZ = 0;
    kette.RaumAbstand.MaxZ = 600;
    Draw();
    EXPECT_EQ(Texte(false, " 5000 mm "),
              (std::vector<Written>{{false, W / 2 + kPx - 45, ZeileY(-480), " 5000 mm "},
                                    {false, W / 2 + kPx - 45, ZeileY(-360), " 5000 mm "}}));
    EXPECT_EQ(Texte(true, " 4000 mm ").size(), 1u);
    EXPECT_EQ(Texte(true, " 600 mm ").at(0).x, ZeileX(W + 360));
    EXPECT_EQ(Texte(true, " 3400 mm ").at(0).x, ZeileX(W + 360));

    kette.RaumAbstand.MinX = 1000;
    kette.RaumAbstand.MaxX = 2000;
    Draw();
    EXPECT_EQ(Zeilen(false), (std::set<std::int32_t>{ZeileY(-480), ZeileY(-360)}));
    EXPECT_EQ(Texte(false, " 3000 mm ").at(0).y, ZeileY(-360));
}

TEST_F(GrundrissTest, TheCustomerBlockPushesThePlanDownByItsRows) {
    Draw(false);
    ASSERT_FALSE(Texte(false, " 5000 mm ").empty());
    EXPECT_EQ(Texte(false, " 5000 mm ")[0].y, ZeileY(-480));  // printed: the plan at 800

    Komission.Text[1] = "Familie Müller";
    Komission.Text[6] = "K-17";
    Draw(true);
    EXPECT_EQ(Texte(false, " 5000 mm ")[0].y, ZeileY(-480) + 400);
    EXPECT_EQ(Texte(false, "Name:"), (std::vector<Written>{{false, W - 2500, 0, "Name:"}}));
    EXPECT_EQ(Texte(false, "K-17"), (std::vector<Written>{{false, W - 2500 + 1400, 200, "K-17"}}));

    // Without customer data the header writes nothing and moves nothing.
    PlanTexteReset();
    Draw(true);
    EXPECT_EQ(Texte(false, " 5000 mm ")[0].y, ZeileY(-480));
}

TEST_F(GrundrissTest, CornersAndWallObjectsStackTheirChainsOutwardInOrder) {
    TRaum& raum = Kojen.Koje[1].Raum;
    raum.Ecken[1] = {true, 1000, 1000, 0, 0};
    raum.Ecken[2] = {true, 1000, 1000, 4000, 0};
    raum.Ecken[4] = {true, 1000, 1000, 0, 3000};
    raum.Dinge[3] = TDing{TTOFenster, 1, 1000, 100, 1200, 1500, 900, 0, 0};
    raum.Dinge[7] = TDing{TTOFenster, 1, 800, 100, 1200, 2000, 900, 0, 0};
    Draw();
    EXPECT_EQ(Zeilen(false), (std::set<std::int32_t>{ZeileY(-1080), ZeileY(-960), ZeileY(-840), ZeileY(-720),
                                                     ZeileY(-600), ZeileY(-480), ZeileY(-360)}));
    EXPECT_EQ(Zeilen(true), (std::set<std::int32_t>{ZeileX(W + 360), ZeileX(W + 480), ZeileX(W + 600),
                                                    ZeileX(W + 720), ZeileX(W + 840)}));
    // The corners first (1, 2, 4), then the windows (3, 7).
    EXPECT_EQ(Texte(false, " 1500 mm ").at(0).y, ZeileY(-960));
    EXPECT_EQ(Texte(false, " 800 mm ").at(0).y, ZeileY(-1080));
    EXPECT_EQ(Texte(true, " 3000 mm ").size(), 3u);  // one a corner
}

TEST_F(GrundrissTest, AWallObjectAsDeepAsItIsWideIsMeasuredRightOfTheRoom) {
    Kojen.Koje[1].Raum.Dinge[1] = TDing{TTOHeizung, 1, 500, 500, 600, 1000, 100, 0, 0};
    Draw();
    EXPECT_EQ(Zeilen(false), (std::set<std::int32_t>{ZeileY(-480), ZeileY(-360)}));
    EXPECT_EQ(Texte(true, " 500 mm ").at(0).x, ZeileX(W + 600));
    EXPECT_EQ(Texte(true, " 3500 mm ").at(0).x, ZeileX(W + 600));
}

TEST_F(GrundrissTest, ASlopeUnder400MovesItsLengthTextAcrossItsLine) {
    for (const auto& [tiefe, x] :
         std::vector<std::pair<std::int32_t, std::int32_t>>{{350, -235}, {400, -360}}) {
        Kojen.Koje[1].Raum.Dachschraegen[1] = TDachschraege{true, 1000, tiefe};
        Draw();
        const std::string text = " " + std::to_string(tiefe) + " mm ";
        ASSERT_EQ(Texte(true, text).size(), 1u) << tiefe;
        EXPECT_EQ(Texte(true, text)[0].x, ZeileX(x)) << tiefe;
        // The knee height at the wall (y 0), the room height where the slope ends.
        EXPECT_EQ(Texte(true, "h=1000").at(0).y, kPz + 30);
        EXPECT_EQ(Texte(true, "h=2500").at(0).y, tiefe + kPz + 30);
    }
}

// A slope whose knee is at or above the room's height, or that has no length, leaves the flat ceiling: on any
// wall the plan draws the same room without it, no line, edge or height of it.
TEST_F(GrundrissTest, ASlopeThatDoesNotComeDownDrawsThePlainRoom) {
    Draw();
    const std::string plain = canvas.Text();
    for (long wall = 1; wall <= 4; ++wall)
        for (const TDachschraege slope : {TDachschraege{true, 2500, 1500}, TDachschraege{true, 3000, 1500},
                                          TDachschraege{true, 1200, 0}, TDachschraege{true, 1200, -500}}) {
            SCOPED_TRACE(testing::Message() << "wall " << wall << ", knee " << slope.kneeHeight << ", length "
                                            << slope.slopeLength);
            Kojen.Koje[1].Raum.Dachschraegen = {};
            Kojen.Koje[1].Raum.Dachschraegen[wall] = slope;
            Draw();
            EXPECT_EQ(canvas.Text(), plain);
        }
}

// A knee below the room's height, even 1 mm below, is dimensioned with its slope's length and both heights:
// turned on the line left of the room for walls A and C, horizontal below it for D and B.
TEST_F(GrundrissTest, ASlopeThatComesDownShowsItsLengthAndBothHeights) {
    Draw();
    const std::string plain = canvas.Text();
    for (long wall = 1; wall <= 4; ++wall)
        for (const std::int32_t knee : {1200, 1800, 2499}) {
            SCOPED_TRACE(testing::Message() << "wall " << wall << ", knee " << knee);
            Kojen.Koje[1].Raum.Dachschraegen = {};
            Kojen.Koje[1].Raum.Dachschraegen[wall] = TDachschraege{true, knee, 1500};
            Draw();
            EXPECT_NE(canvas.Text(), plain);
            const bool turned = wall == 1 || wall == 3;
            EXPECT_EQ(Texte(turned, "h=" + std::to_string(knee)).size(), 1u);
            EXPECT_EQ(Texte(turned, "h=2500").size(), 1u);
            EXPECT_EQ(Texte(turned, " 1500 mm ").size(), 1u);
        }
}

// The widest room the room form takes, with a slope over wall A and a door as wide as wall A: the slope's
// edge (W + 480 long) and the door's edges need more dashes than one symbol holds, and are drawn whole.
TEST_F(GrundrissTest, ASlopeEdgeAndAWallObjectLongerThanOneSymbolAreDrawnWhole) {
    constexpr std::int32_t breit = 32760, tiefe = 1234;
    TRaum& raum = plan.Room(1, {2500, breit, D});
    raum.Dachschraegen[1] = TDachschraege{true, 1000, tiefe};
    raum.Dinge[1] = TDing{TTOTuer, 1, breit - 200, 100, 2000, 100, 0, 0, 0};
    ASSERT_NO_THROW(Draw());
    // The dashes at the slope's depth: every polygon 20 long whose corners all lie on the edge's band.
    std::vector<std::int32_t> starts;
    for (const std::string& line : canvas.Starting("polygon")) {
        std::vector<std::pair<std::int32_t, std::int32_t>> punkte;
        std::istringstream in(line.substr(7));
        for (std::int32_t x = 0, y = 0; in >> x >> y;) {
            punkte.emplace_back(x, y);
            in.ignore(1);  // the comma
        }
        if (punkte.empty()) continue;
        const bool aufKante = std::all_of(punkte.begin(), punkte.end(), [](const auto& p) {
            return p.second == tiefe + kPz || p.second == tiefe + kPz + 5;
        });
        std::int32_t links = punkte[0].first, rechts = links;
        for (const auto& p : punkte) links = std::min(links, p.first), rechts = std::max(rechts, p.first);
        if (aufKante && rechts - links == 20) starts.push_back(links);
    }
    std::sort(starts.begin(), starts.end());
    // From x -360 to W + 120: a dash every 60 and the last one ending at the line's end.
    const std::int32_t laenge = breit + 480;
    ASSERT_EQ(starts.size(), static_cast<std::size_t>(1 + (laenge - 20 + 59) / 60));
    EXPECT_EQ(starts.front(), -360 + kPx);
    EXPECT_EQ(starts[1], -300 + kPx);
    EXPECT_EQ(starts.back(), breit + 120 - 20 + kPx);
}

TEST_F(GrundrissTest, FaultyChainsAreRedAndSoIsAMarkedSubElementUnderABlackParent) {
    TKette& fehlerhaft = plan.Chain(1, 1, TMRPalvo, 2);
    fehlerhaft.Fehler.Include(TKettenFehler::TKFRaummasse);
    Symbol(*fehlerhaft.Elements[1], 10000, 0);
    Symbol(*fehlerhaft.Elements[2], 11000, 0);
    TKette& gut = plan.Chain(1, 2, TMRPalvo, 2);
    Symbol(*gut.Elements[1], 12000, 0);
    Symbol(*gut.Elements[2], 13000, 0);
    Symbol(plan.Sub(test::Ref(1, 2, 1, 1)), 12000, 1000);
    Symbol(plan.Sub(test::Ref(1, 2, 1, 1, 1)), 12000, 2000);
    MarkedListAdd(test::Ref(1, 2, 1, 1));
    MarkedListAdd(test::Ref(1, 2, 2));
    Draw();
    EXPECT_EQ(FarbeBei(10000 + kPx, kPz), "255,0,0");
    EXPECT_EQ(FarbeBei(11000 + kPx, kPz), "255,0,0");
    EXPECT_EQ(FarbeBei(12000 + kPx, kPz), "0,0,0");
    EXPECT_EQ(FarbeBei(12000 + kPx, 1000 + kPz), "255,0,0");
    EXPECT_EQ(FarbeBei(12000 + kPx, 2000 + kPz), "0,0,0");  // its own sub-element is not marked
    EXPECT_EQ(FarbeBei(13000 + kPx, kPz), "255,0,0");
}

TEST_F(GrundrissTest, AnAdjustingCornerWardrobeOfTheListedSeriesWritesTurnedBack) {
    plan.catalogue.Publish(
        std::vector{test::CatalogueRow<TTesk3DataEntry>(test::kZentaSchrank, {{"Artikelname", 38}})});
    struct Fall {
        TModellReihe serie;
        float gier;
        bool turned;
    };
    for (const Fall& f :
         {Fall{TMRZenta1, 0.0f, true}, Fall{TMRZenta1, 90.0f, false}, Fall{TMRHolmby, 0.0f, false}}) {
        TKette& kette = plan.Chain(1, 1, f.serie, 1);
        TMorvelElement& eck = *kette.Elements[1];
        eck.Modellreihe = f.serie;
        eck.indexID = 1;
        Symbol(eck, 1000, 1000, "E");
        eck.pos3D.gier = f.gier;
        TMorvelElement& sub = plan.Sub(test::Ref(1, 1, 1, 1));
        Symbol(sub, 1000, 1000, "S");
        sub.pos3D.gier = f.gier;
        Draw();
        EXPECT_EQ(Texte(f.turned, "E").size(), 1u) << int(f.serie) << " at " << f.gier;
        EXPECT_EQ(Texte(f.turned, "S").size(), 1u) << "the sub-element takes its element's angle";
    }
}

TEST_F(GrundrissTest, ElementTextsStandOnWhiteAfterEverySymbol) {
    TKette& kette = plan.Chain(1, 1, TMRPalvo, 2);
    Symbol(*kette.Elements[1], 1000, 1000, "eins");
    Symbol(*kette.Elements[2], 2000, 1000, "zwei");
    Draw();
    const auto at = [&](const std::string& prefix) {
        return std::find_if(canvas.lines.begin(), canvas.lines.end(),
                            [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }) -
               canvas.lines.begin();
    };
    EXPECT_LT(at("polygon 2150 1800,"), at("text 1135 1800 \"eins\""));
    EXPECT_EQ(Texte(false, "zwei"),
              (std::vector<Written>{{false, 2000 + kPx + 5 - 20, 1000 + kPz + 5 - 5, "zwei"}}));
}

TEST_F(GrundrissTest, AnElementWithoutASymbolIsPassedOver) {
    std::vector<std::unique_ptr<TMorvelElement>> elemente;
    elemente.push_back(std::make_unique<test::TestElement>(test::TestElement::Leicht{}));
    elemente.push_back(std::make_unique<test::TestElement>());
    TKette& kette = plan.Chain(1, 1, TMRPalvo, std::move(elemente));
    Symbol(*kette.Elements[2], 3000, 1000, "zwei");
    Draw();
    EXPECT_EQ(FarbeBei(3000 + kPx, 1000 + kPz), "0,0,0");
    EXPECT_EQ(Texte(false, "zwei").size(), 1u);
}

TEST_F(GrundrissTest, TheMeasuringLineIsBlueAndOnlyWhileMeasuring) {
    TMessLinie mess{MM_Mess, {100, 200}, {300, 400}};
    Draw(false, mess);
    const auto blau = std::find(canvas.lines.begin(), canvas.lines.end(), "pen 0,0,255");
    ASSERT_NE(blau, canvas.lines.end());
    EXPECT_EQ(std::vector<std::string>(blau, blau + 4),
              (std::vector<std::string>{"pen 0,0,255", "move 100 200", "line 300 400", "pen 0,0,0"}));
    mess.modus = MM_Klick1;
    Draw(false, mess);
    EXPECT_TRUE(canvas.Starting("pen 0,0,255").empty());
    EXPECT_TRUE(canvas.Starting("move").empty());
}

TEST_F(GrundrissTest, TheAssistantsRoomMeasuresStandBelowTheRoomOnceConfirmed) {
    Draw();
    EXPECT_TRUE(Texte(false, "H1 = ").empty());
    OutputHooks().SchiebetuerenRaummasse = [] {
        return TSchiebetuerenRaummasse{true, "2500", "2495", "2490", "5000", "4990", "4980"};
    };
    Draw();
    const char* labels[] = {"H1 = ", "H2 = ", "H3 = ", "B1 = ", "B2 = ", "B3 = "};
    const char* werte[] = {"2500 mm", "2495 mm", "2490 mm", "5000 mm", "4990 mm", "4980 mm"};
    for (int r = 0; r < 6; ++r) {
        const std::int32_t y = D + 400 + 200 * r + kPz - 5;
        EXPECT_EQ(Texte(false, labels[r]), (std::vector<Written>{{false, 200 + kPx - 50, y, labels[r]}}));
        EXPECT_EQ(Texte(false, werte[r]), (std::vector<Written>{{false, 800 + kPx - 70, y, werte[r]}}));
    }
}

TEST_F(GrundrissTest, ACurrentSlotOutsideTheThreeIsARangeError) {
    Kojen.Aktuell = 4;
    EXPECT_THROW(Draw(), ERangeError);
    Kojen.Aktuell = 1;
}

}  // namespace
}  // namespace kv
