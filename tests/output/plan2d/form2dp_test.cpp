// The drawing context on the recording canvas (every character 10 wide, every text 10 high): the mapping,
// the folding of text angles, centred, turned and right-aligned texts, the fonts it selects, the customer
// block and the free text objects.
#include "output/plan2d/form2dp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "planning/file/plan_texts.h"
#include "support/options_scope.h"
#include "support/recording_canvas.h"

namespace kv {
namespace {

using test::RecordingCanvas;

// Builds a mesh that holds a single text at (x, y). It is cleared first so that no other text slot
// adds a line to the recording.
TMesh2D EinText(const std::string& text, float x, float y) {
    TMesh2D mesh;
    Mesh2DClear(mesh);
    Mesh2DSetText(mesh.Texts[TTTBreite1], text, x, y);
    return mesh;
}

// A placement on the plan: z is the plan's second axis and ends up as the canvas y, and gier is
// the heading in degrees. The other fields keep their defaults.
T3DObject Pose(float x, float z, float gier) {
    T3DObject pose;
    pose.Coord.x = x;
    pose.Coord.z = z;
    pose.gier = gier;
    return pose;
}

// The drawing calls get only the context and reach the canvas through it, so the canvas has to
// outlive the context; it is declared first and therefore destroyed last.
class Form2DPTest : public ::testing::Test {
protected:
    // A context of the origin, scale and size, its set-up lines taken off the recording.
    void Init(TIntPoint2D origin, float scale, std::int32_t w, std::int32_t h) {
        Form2DPInit(c, canvas, origin, scale, w, h);
        // Only the recorded lines are dropped. The font and the other canvas state stay as the
        // set-up left them.
        canvas.lines.clear();
    }
    RecordingCanvas canvas;
    TForm2DP c;
    test::OptionsScope options;
};

TEST_F(Form2DPTest, SetUpClearsTheCanvasToWhite) {
    // The red brush makes sure that the white one expected below is selected by the set-up itself.
    canvas.SetBrushColor(platform::kRed);
    canvas.lines.clear();
    Form2DPInit(c, canvas, {0, 0}, 1.0f, 0, 0);
    EXPECT_EQ(canvas.lines, (std::vector<std::string>{"brush 255,255,255", "fill"}));
    // The turned font is prepared from the canvas font's face but not yet selected, which is why
    // no font line is expected above.
    EXPECT_TRUE(c.TurnedFont.turned);
    EXPECT_EQ(c.TurnedFont.face, canvas.font.face);
}

// A canvas coordinate is (plan - origin) x scale + size div 2. In the first row (1500 - 1000) x
// 0.1 + 0 gives 50; with 800 x 600 the origin itself lands on the centre, 400 300.
TEST_F(Form2DPTest, MapsPlanPointsByOriginScaleAndHalfTheSize) {
    struct Fall {
        TIntPoint2D origin;
        float scale;
        std::int32_t w, h;
        std::int32_t x, y;
        const char* line;
    };
    for (const Fall& f : {
             Fall{{1000, 2000}, 0.1f, 0, 0, 1500, 2500, "text 50 50 \"x\""},
             Fall{{1000, 2000}, 0.1f, 0, 0, 1000, 2000, "text 0 0 \"x\""},  // the top left corner
             Fall{{1000, 2000}, 0.1f, 800, 600, 1000, 2000, "text 400 300 \"x\""},
             Fall{{0, 0}, 1.0f, 801, 601, 0, 0, "text 400 300 \"x\""},  // div truncates
             Fall{{0, 0}, 0.5f, 0, 0, 5, 7, "text 2 4 \"x\""},          // 2.5 and 3.5: ties to even
         }) {
        Init(f.origin, f.scale, f.w, f.h);
        Form2DPTextOut(c, "x", f.x, f.y, false);
        EXPECT_EQ(canvas.lines.back(), f.line) << f.x << "," << f.y;
    }
}

TEST_F(Form2DPTest, TextAnglesFoldIntoHalfATurnAndFromFifteenDegreesTurnTheText) {
    // Headings far out (a damaged file's) fold too: 5e9 is 140 beyond whole half turns, -1e30 is 60.
    const std::vector<std::pair<float, bool>> faelle = {{-90.0f, true}, {180.0f, false}, {15.0f, true},
                                                        {14.9f, false}, {170.0f, true},  {0.0f, false},
                                                        {5e9f, true},   {-1e30f, true}};
    // The 15 degree limit applies to the angle after folding, not to its distance from the
    // horizontal: 180 folds to 0 and stays horizontal, while 170 is turned although it lies only
    // 10 degrees short of a half turn.
    for (const auto& [winkel, turned] : faelle) {
        Init({0, 0}, 1.0f, 0, 0);
        Form2DPDrawTexts(c, EinText("ab", 0, 0), Pose(0, 0, winkel), T3DObject{}, 0.0f);
        EXPECT_EQ(canvas.Starting("turned ").size(), turned ? 1u : 0u) << winkel;
        EXPECT_EQ(canvas.Starting("text ").size(), turned ? 0u : 1u) << winkel;
        // Puts the canvas font back, so the next pass does not start with the turned font still
        // selected.
        Form2DPDone(c);
    }
    // The extra angle counts like the heading.
    Init({0, 0}, 1.0f, 0, 0);
    Form2DPDrawTexts(c, EinText("ab", 0, 0), T3DObject{}, T3DObject{}, -90.0f);
    EXPECT_EQ(canvas.Starting("turned ").size(), 1u);
}

TEST_F(Form2DPTest, CentredTextsAreWrittenAroundTheirMappedPoints) {
    Init({0, 0}, 1.0f, 0, 0);
    // 40 x 10 turned around (100, 100): from (95, 120) upward.
    Form2DPDrawTexts(c, EinText("abcd", 100, 100), T3DObject{}, T3DObject{}, 90.0f);
    // Turned, the text's height runs along x and its width along y: x is 100 - 10 / 2 = 95 and y
    // is 100 + 40 / 2 = 120.
    EXPECT_EQ(canvas.Starting("turned "), (std::vector<std::string>{"turned 95 120 \"abcd\""}));
    // Horizontal: the box's top left corner; the mesh placed by the pose and then by the second pose.
    Form2DPDrawTexts(c, EinText("abcd", 100, 100), Pose(0, 50, 0), Pose(10, 0, 0), 0.0f);
    // Both poses add up: (100, 100) moves by (0, 50) and then by (10, 0) to (110, 150). Half the
    // text's 40 x 10 taken off gives 90 145.
    EXPECT_EQ(canvas.Starting("text "), (std::vector<std::string>{"text 90 145 \"abcd\""}));
}

TEST_F(Form2DPTest, RightAlignedTextsEndAtTheirPoints) {
    Init({0, 0}, 1.0f, 0, 0);
    Form2DPDrawTextsRight(c, EinText("abc", 100, 50), T3DObject{});
    // The three characters are 30 wide, so the text starts at 100 - 30 = 70. Vertically it is
    // still centred: 50 - 10 / 2 = 45.
    EXPECT_EQ(canvas.lines.back(), "text 70 45 \"abc\"");
    // Label texts: on white, and never turned.
    Form2DPSelectTurnedFont(c, true);
    // Selecting the turned font recorded a line of its own. Without clearing it, the first line
    // would not be the white brush of the label call.
    canvas.lines.clear();
    Form2DPDrawLabelTexts(c, EinText("abc", 100, 50));
    EXPECT_EQ(canvas.lines.front(), "brush 255,255,255");
    EXPECT_EQ(canvas.lines.back(), "text 70 45 \"abc\"");
}

TEST_F(Form2DPTest, TheTurnedFontIsSelectedOnceAndTheCanvasFontComesBackAtTheEnd) {
    Init({0, 0}, 1.0f, 0, 0);
    // A copy, because the selection below changes the canvas font.
    const platform::CanvasFont vorher = canvas.font;
    Form2DPSelectTurnedFont(c, true);
    Form2DPSelectTurnedFont(c, true);
    // The second call finds the turned font already selected and records nothing.
    EXPECT_EQ(canvas.Starting("font ").size(), 1u);
    EXPECT_TRUE(canvas.font.turned);
    Form2DPDone(c);
    EXPECT_EQ(canvas.font, vorher);

    // A context whose turned font was never selected leaves the canvas font alone.
    Init({0, 0}, 1.0f, 0, 0);
    Form2DPDone(c);
    // Init emptied the recording, so an empty list shows that Form2DPDone did not select a font.
    EXPECT_TRUE(canvas.lines.empty());
}

TEST_F(Form2DPTest, ShapesAreFilledPolygonsAndArcsWithTheirLeaves) {
    Init({100, 0}, 0.5f, 0, 0);
    TMesh2D mesh;
    Mesh2DRect(mesh, 101, 40);  // 50.5 wide on the canvas: ties to even
    mesh.ArcCount = 1;
    // The first two points are opposite corners of the arc's box, the other two lie on the circle
    // within it: centre (200, 100), radius 100. The leaf added below runs from that centre to
    // (300, 100).
    const TAPoint bogen[4] = {{100, 0}, {300, 200}, {300, 100}, {200, 0}};
    // The mesh counts its arcs and their points from 1, the local array from 0.
    for (long i = 1; i <= 4; ++i) mesh.Arcs[1].Arc[i] = bogen[i - 1];
    mesh.Arcs[1].Line[1] = {200, 100};
    mesh.Arcs[1].Line[2] = {300, 100};
    Form2DPDrawElementSymbol(c, true, mesh, Pose(100, 0, 0), Pose(0, 20, 0));
    // The first pose's 100 cancels the origin's 100, and the second pose adds 20 to every y before
    // the halving. The rectangle's y values 0 and 40 become 10 and 30, and the arc's corner (300,
    // 200) becomes 150 110.
    EXPECT_EQ(canvas.lines,
              (std::vector<std::string>{"brush 255,0,0", "pen 255,0,0", "polygon 0 10, 0 30, 50 30, 50 10",
                                        "arc 50 10 150 110 150 60 100 10", "move 100 60", "line 150 60"}));
    canvas.lines.clear();
    // The flag alone decides the colour: true draws brush and pen in red, false in black.
    Form2DPDrawElementSymbol(c, false, mesh, Pose(100, 0, 0), T3DObject{});
    EXPECT_EQ(canvas.lines[0], "brush 0,0,0");
    EXPECT_EQ(canvas.lines[1], "pen 0,0,0");
}

TEST_F(Form2DPTest, AnItemIsFilledBlackAndLabelledOnWhite) {
    Init({0, 0}, 1.0f, 0, 0);
    TMesh2D mesh;
    Mesh2DMasslinie(mesh, 1000);
    Form2DPDrawItem(c, mesh, true, Pose(0, 100, 0));
    ASSERT_GE(canvas.lines.size(), 6u);
    EXPECT_EQ(canvas.lines[0], "brush 0,0,0");
    EXPECT_EQ(canvas.Starting("polygon").size(), 3u);
    EXPECT_EQ(canvas.lines[4], "brush 255,255,255");
    // " 1000 mm " is 90 wide: turned around (500, 100).
    EXPECT_EQ(canvas.lines.back(), "turned 495 145 \" 1000 mm \"");
}

TEST_F(Form2DPTest, TheCustomerBlockWritesOnlyFilledRows) {
    // The commission texts and text objects are global, so they are emptied before the test and
    // again at its end; a text left over from another test would add a row.
    PlanTexteReset();
    Komission.Text[1] = "Familie Müller";
    Komission.Text[6] = "K-17";
    Komission.Text[7] = "1.4.";  // the delivery date is not written
    Option.CODE1 = "";
    Init({0, 0}, 1.0f, 0, 0);
    T3DObject cursor = Pose(100, 1000, 0);
    Form2DPDrawKommission(c, cursor);
    EXPECT_EQ(canvas.Starting("text "),
              (std::vector<std::string>{"text 100 1000 \"Name:\"", "text 1500 1000 \"Familie Müller\"",
                                        "text 100 1200 \"Kommissions-Nr.:\"", "text 1500 1200 \"K-17\""}));
    // The cursor is moved on for whatever is drawn next: 200 for each written row, here 1000 + 2 x
    // 200. Rows left out take no space, and x stays at the label column, with the values 1400 to
    // its right.
    EXPECT_EQ(cursor.Coord.z, 1400.0f);
    EXPECT_EQ(cursor.Coord.x, 100.0f);

    // The dealer's customer number comes first.
    Option.CODE1 = "12345";
    Option.LANGUAGE = TLanguage::English;
    canvas.lines.clear();
    cursor = Pose(0, 0, 0);
    Form2DPDrawKommission(c, cursor);
    EXPECT_EQ(canvas.Starting("text "),
              (std::vector<std::string>{"text 0 0 \"Morvel customer number:\"", "text 1400 0 \"12345\"",
                                        "text 0 200 \"Name:\"", "text 1400 200 \"Familie Müller\"",
                                        "text 0 400 \"Cust.No.:\"", "text 1400 400 \"K-17\""}));
    // The customer number adds a third row, so the cursor moves by 3 x 200.
    EXPECT_EQ(cursor.Coord.z, 600.0f);
    PlanTexteReset();
}

// Row 0 labels the dealer's number from Option.CODE1 and row 6 labels Komission.Text[6]. The
// labels come without the colon that the customer block writes after them.
TEST_F(Form2DPTest, CustomerLabelsSpeakTheLanguageOfTheOptions) {
    struct Fall {
        TLanguage sprache;
        int zeile;
        const char* label;
    };
    for (const Fall& f :
         {Fall{TLanguage::Deutsch, 0, "Morvel KundenNr"}, Fall{TLanguage::Deutsch, 2, "Straße/Postfach"},
          Fall{TLanguage::English, 2, "Street"}, Fall{TLanguage::English, 6, "Cust.No."},
          Fall{TLanguage::Nederlands, 3, "Plaats/postcode"}, Fall{TLanguage::France, 6, "N° client"},
          Fall{TLanguage::Kroatisch, 0, "Morvel broj mušterije"},
          Fall{TLanguage::Ungarisch, 5, "Fax /mobiltelefon"},
          Fall{TLanguage::Ungarisch, 3, "Irányító szám/Helyiség"}}) {
        Option.LANGUAGE = f.sprache;
        EXPECT_EQ(KundenLabel(f.zeile), f.label);
    }
}

TEST_F(Form2DPTest, TextObjectsAreWrappedToTheirMappedWidth) {
    PlanTexteReset();
    // Each word is measured and written with a blank behind it: "a b " takes 40 of the 50 pixels,
    // and "c " would make it 60, so it goes to the next line, one text height of 10 lower.
    TextObjekt[2] = {"a b c", 1000, 500, 500, 100, 1};    // 50 wide at scale 0.1
    // A word wider than the object is written whole rather than cut or dropped.
    TextObjekt[4] = {"Schrankwand x", 0, 0, 50, 100, 1};  // 5 wide: each word alone
    Init({0, 0}, 0.1f, 0, 0);
    Form2DPDrawTextObjects(c);
    // The objects come out in slot order, and the empty slots write nothing.
    EXPECT_EQ(canvas.Starting("text "),
              (std::vector<std::string>{"text 100 50 \"a b \"", "text 100 60 \"c \"",
                                        "text 0 0 \"Schrankwand \"", "text 0 10 \"x \""}));
    PlanTexteReset();
}

}  // namespace
}  // namespace kv
