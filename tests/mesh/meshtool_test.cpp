// meshtool end to end: the dump of a box against its hand-written golden, OBJ and PNG of round parts,
// and the refusals of malformed command lines.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/golden.h"
#include "support/run_command.h"
#include "support/temp_dir.h"

#ifdef KV_MESHTOOL_PATH

namespace kv {
namespace {

using test::Lines;
using test::ReadText;

// The lines of the text that begin with the prefix.
std::vector<std::string> LinesWith(const std::string& text, const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& line : Lines(text))
        if (line.rfind(prefix, 0) == 0) found.push_back(line);
    return found;
}

// The golden helper: a mismatch leaves the actual text beside the golden, the switch rewrites the golden,
// and a match clears what an earlier mismatch left.
TEST(GoldenFile, MismatchLeavesTheActualTextAndTheSwitchRewritesTheGolden) {
    test::TempDir dir;
    const std::string golden = dir.File("out.txt"), actual = golden + ".actual";
    test::WriteFileText(golden, "a\nb\n");
    const ::testing::AssertionResult mismatch = test::MatchesGolden("a\nc\n", dir.Path(), "out.txt");
    EXPECT_FALSE(mismatch);
    EXPECT_NE(std::string(mismatch.message()).find("first at line 2"), std::string::npos)
        << mismatch.message();
    EXPECT_EQ(ReadText(actual), "a\nc\n");
    EXPECT_EQ(ReadText(golden), "a\nb\n");

    ASSERT_EQ(::setenv(test::kUpdateGoldenVariable, "1", 1), 0);
    EXPECT_TRUE(test::MatchesGolden("a\nc\n", dir.Path(), "out.txt"));
    ::unsetenv(test::kUpdateGoldenVariable);
    EXPECT_EQ(ReadText(golden), "a\nc\n");
    EXPECT_FALSE(std::filesystem::exists(actual));

    test::WriteFileText(actual, "stale");
    EXPECT_TRUE(test::MatchesGolden("a\nc\n", dir.Path(), "out.txt"));
    EXPECT_FALSE(std::filesystem::exists(actual));
    EXPECT_FALSE(test::MatchesGolden("", dir.Path(), "missing.txt"));
}

class MeshtoolTest : public ::testing::Test {
protected:
    // Runs the tool; its exit status, with its standard output in out and its error output in err.
    int Run(const std::string& arguments, std::string& out, std::string& err) {
        const std::string errFile = dir.File("stderr.txt");
        const std::string command =
            std::string("'") + KV_MESHTOOL_PATH + "' " + arguments + " 2>'" + errFile + "'";
        const int status = test::RunCommand(command, out);
        err = ReadText(errFile);
        return status;
    }
    test::TempDir dir;
};

TEST_F(MeshtoolTest, BoxDumpMatchesTheBoxTable) {
    std::string out, err;
    ASSERT_EQ(Run("MeshMakeBox 1000 600 2000", out, err), 0) << err;
    EXPECT_EQ(err, "");
    EXPECT_TRUE(test::MatchesGolden(out, KV_MESH_GOLDEN_DIR, "MeshMakeBox_1000_600_2000.txt"));
}

TEST_F(MeshtoolTest, ObjHoldsTheDumpsVerticesAndPolygonsInTheMeshsNumbering) {
    const std::string obj = dir.File("box.obj");
    std::string out, err;
    ASSERT_EQ(Run("MeshMakeBox 1000 600 2000 7 --obj '" + obj + "'", out, err), 0) << err;
    const std::string text = ReadText(obj);
    // Each OBJ vertex is the dump's vertex of the same number: position, texture coordinates, normal.
    const std::vector<std::string> dumpVertices = LinesWith(out, "v "), v = LinesWith(text, "v "),
                                   vt = LinesWith(text, "vt "), vn = LinesWith(text, "vn ");
    ASSERT_EQ(dumpVertices.size(), 24u);
    ASSERT_EQ(v.size(), 24u);
    ASSERT_EQ(vt.size(), 24u);
    ASSERT_EQ(vn.size(), 24u);
    for (std::size_t i = 0; i < v.size(); ++i) {
        std::istringstream fields(dumpVertices[i]);
        std::string tag, n, x, y, z, nx, ny, nz, r, g, b, a, u, vv;
        fields >> tag >> n >> x >> y >> z >> nx >> ny >> nz >> r >> g >> b >> a >> u >> vv;
        EXPECT_EQ(v[i], "v " + x + " " + y + " " + z);
        EXPECT_EQ(vt[i], "vt " + u + " " + vv);
        EXPECT_EQ(vn[i], "vn " + nx + " " + ny + " " + nz);
    }
    const std::vector<std::string> f = LinesWith(text, "f ");
    ASSERT_EQ(f.size(), 6u);
    EXPECT_EQ(f[0], "f 1/1/1 2/2/2 3/3/3 4/4/4");
    EXPECT_EQ(f[5], "f 21/21/21 22/22/22 23/23/23 24/24/24");
    // The texture id reaches every polygon.
    for (const std::string& p : LinesWith(out, "p ")) EXPECT_NE(p.find(" 7 1 0x61"), std::string::npos) << p;
}

// Round parts: counts from their parameters, the OBJ's lines and a drawn 512 x 512 picture.
TEST_F(MeshtoolTest, RoundPartsWriteObjAndPicture) {
    struct Case {
        const char* arguments;
        int vertices;  // from the builder's parameters
        int polygons;
        const char* polygonTail;  // texture, corner marker and flags of the side polygons
    };
    const Case cases[] = {
        // 16 segments: 2 * 17 ring vertices and 33 cap vertices; 16 sides and 7 quads per cap.
        {"MeshMakeCylinder 800 200 16 3", 67, 30, " 3 1 0x21"},
        // A ring of 12 segments (13 vertices) swept in 8 steps: 9 rings, 8 * 12 quads.
        {"MeshMakeBentTube 400 90 8 40 12 5", 117, 96, " 5 1 0x21"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const std::string obj = dir.File("part.obj"), png = dir.File("part.png");
        std::filesystem::remove(obj);
        std::filesystem::remove(png);
        std::string out, err;
        ASSERT_EQ(Run(std::string(c.arguments) + " --obj '" + obj + "' --png '" + png + "'", out, err), 0)
            << err;
        EXPECT_EQ(err, "");
        EXPECT_EQ(LinesWith(out, "vertices ").at(0), "vertices " + std::to_string(c.vertices));
        EXPECT_EQ(LinesWith(out, "polygons ").at(0), "polygons " + std::to_string(c.polygons));
        const std::vector<std::string> dumpPolygons = LinesWith(out, "p ");
        ASSERT_FALSE(dumpPolygons.empty());
        EXPECT_NE(dumpPolygons.front().find(c.polygonTail), std::string::npos) << dumpPolygons.front();

        const std::string text = ReadText(obj);
        EXPECT_EQ(LinesWith(text, "v ").size(), static_cast<std::size_t>(c.vertices));
        EXPECT_EQ(LinesWith(text, "f ").size(), static_cast<std::size_t>(c.polygons));

        const QImage image(QString::fromStdString(png));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), 512);
        EXPECT_EQ(image.height(), 512);
        EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
        // The part is drawn large and shaded: many pixels off white, in several tones.
        int drawn = 0;
        std::set<QRgb> tones;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (pixel == qRgb(255, 255, 255)) continue;
                ++drawn;
                tones.insert(pixel);
            }
        }
        EXPECT_GT(drawn, 512 * 512 / 20);
        EXPECT_GE(tones.size(), 5u);
    }
}

// Every row of the registry reads only the arguments it names, in kinds its names admit: each builder
// runs with 1 for every required argument and builds a mesh whose corners name its vertices.
TEST_F(MeshtoolTest, EveryListedBuilderRunsWithItsRequiredArguments) {
    std::string list, err;
    ASSERT_EQ(Run("--list", list, err), 0) << err;
    const std::vector<std::string> rows = Lines(list);
    ASSERT_GE(rows.size(), 9u);
    for (const std::string& row : rows) {
        std::istringstream words(row);
        std::string name, word, arguments;
        words >> name;
        while (words >> word)
            if (word.front() != '[') arguments += " 1";
        SCOPED_TRACE(name + arguments);
        std::string out;
        EXPECT_EQ(Run(name + arguments, out, err), 0) << err;
        EXPECT_EQ(err, "");
        EXPECT_EQ(out.rfind("vertices ", 0), 0u) << out;
    }
}

TEST_F(MeshtoolTest, GalleryWritesAPictureOfEveryBuilder) {
    std::string list, out, err;
    ASSERT_EQ(Run("--list", list, err), 0) << err;
    const std::string folder = dir.File("new/gallery");  // made with its parent
    ASSERT_EQ(Run("--gallery '" + folder + "'", out, err), 0) << err;
    EXPECT_EQ(err, "");
    for (const std::string& row : Lines(list)) {
        std::istringstream words(row);
        std::string name;
        words >> name;
        EXPECT_TRUE(std::filesystem::exists(folder + "/" + name + ".png")) << name;
    }
    // A file where the folder should be: one message, not one per builder.
    test::WriteFileText(dir.File("taken"), "");
    EXPECT_EQ(Run("--gallery '" + dir.File("taken") + "/gallery'", out, err), 1);
    EXPECT_EQ(Lines(err).size(), 1u) << err;
    EXPECT_NE(err.find("meshtool: cannot create the folder "), std::string::npos) << err;
}

TEST_F(MeshtoolTest, MalformedCommandLinesAreRefusedWithUsage) {
    struct Case {
        const char* arguments;
        const char* message;  // part of the error output
    };
    const Case cases[] = {
        {"", "usage: meshtool BUILDER"},
        {"MeshMakeSphere 1 2 3", "unknown builder MeshMakeSphere"},
        {"MeshMakeBox 1000 600", "MeshMakeBox takes 3 to 4 arguments, 2 given"},
        {"MeshMakeBox 1000 600 2000 1 2", "takes 3 to 4 arguments, 5 given"},
        {"MeshMakeBox 1000 600 20.5", "height: \"20.5\" is not a whole number"},
        {"MeshMakeBox 1000mm 600 2000", "width: \"1000mm\" is not a whole number"},
        {"MeshMakeBox 1000 600 2000 70000", "texture: \"70000\" is not a texture id"},
        {"MeshMakeCylinder 800 nan 16", "radius: \"nan\" is not a number"},
        {"MeshMakeLichtkegel 300 200 2", "middleOnly: \"2\" is not 0 or 1"},
        // Out of the range of the row's field, in each family's words.
        // Out of range: the argument named, as a wrong number names it.
        {"MakeSchranktuerLinks 300", "meshtool: series: 300 is not in 0..255\n"},
        {"MakeSchranktuerLinks 1 2000 500 0 0 0 0 0 0 70000",
         "meshtool: frontStyle: 70000 is not in 0..65535\n"},
        {"Make12Einteilung 500 3 40000",
         "meshtool: drawerHeightCm: 40000 is not a height in cm (0..32767)\n"},
        // An accessory list holds 40 entries.
        {"BuildElementMesh 27 "
         "zub=9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9",
         "meshtool: zub: 41 entries, an accessory list holds 40 at most\n"},
        {"BuildBett zub=6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6",
         "meshtool: zub: 41 entries, an accessory list holds 40 at most\n"},
        {"MakeFeldertuer 256", "meshtool: series: \"256\" is not within 0..255\n"},
        {"MeshMakeBox 1 2 3 --obj", "usage: meshtool BUILDER"},
        {"MeshMakeBox 1 2 3 --colour 4", "usage: meshtool BUILDER"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        std::string out, err;
        EXPECT_EQ(Run(c.arguments, out, err), 2);
        EXPECT_EQ(out, "");
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
    }
}

TEST_F(MeshtoolTest, NamedArgumentsFollowThePositionalOnes) {
    std::string named, positional, err;
    ASSERT_EQ(Run("MeshMakeBox 1000 600 2000 texture=7", named, err), 0) << err;
    ASSERT_EQ(Run("MeshMakeBox 1000 600 2000 7", positional, err), 0) << err;
    EXPECT_EQ(named, positional);
    ASSERT_EQ(Run("BuildGriff model=256 type=126", named, err), 0) << err;
    ASSERT_EQ(Run("BuildGriff 126 256", positional, err), 0) << err;
    EXPECT_EQ(named, positional);
    struct Case {
        const char* arguments;
        const char* message;
    };
    const Case cases[] = {
        {"MeshMakeBox 1000 600 2000 colour=2", "MeshMakeBox has no argument colour"},
        {"MeshMakeBox 1000 600 height=2000", "height has no default"},
        {"MeshMakeBox 1000 600 2000 7 texture=7", "texture is given twice"},
        {"BuildGriff model=1 model=2", "model is given twice"},
        {"BuildGriff model=248 116", "a plain argument after NAME=VALUE ones"},
        {"MeshMakeBox 1000 600 texture=7", "MeshMakeBox takes 3 to 4 arguments, 2 given"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        std::string out;
        EXPECT_EQ(Run(c.arguments, out, err), 2);
        EXPECT_EQ(out, "");
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
    }
}

TEST_F(MeshtoolTest, ElementRowsBuildThroughTheDispatcher) {
    std::string out, err;
    // A wall is an upright board of the row's width as thickness.
    ASSERT_EQ(Run("BuildElementMesh 31 width=100 height=2500 depth=3000", out, err), 0) << err;
    EXPECT_NE(out.find("box -0.0001 100 0 2500 0 3000"), std::string::npos) << out.substr(0, 200);
    // Types that build nothing, and a handle strip while doors are hidden.
    ASSERT_EQ(Run("BuildElementMesh 140", out, err), 0) << err;
    EXPECT_EQ(Lines(out).at(0), "vertices 0");
    ASSERT_EQ(Run("BuildElementMesh 118 model=100 doors=0", out, err), 0) << err;
    EXPECT_NE(Lines(out).at(0), "vertices 0");  // the handles flag lets it build
    ASSERT_EQ(Run("BuildElementMesh 27 zub=27,9,9 open=40", out, err), 0) << err;
    ASSERT_EQ(Run("BuildElementMesh 27 "
                  "zub=9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,"
                  "9,9,9",
                  out, err),
              0)
        << "a full list of 40: " << err;
    EXPECT_EQ(Run("BuildElementMesh 27 zub=27,x", out, err), 2);
    EXPECT_NE(err.find("\"x\" is not a whole number"), std::string::npos) << err;
}

TEST_F(MeshtoolTest, CornerWardrobeRowsTakeLampsAsSidePositionPairs) {
    std::string closed, open, err;
    ASSERT_EQ(Run("BuildEckschrank2trg lamps=1:300,2:300 zub=54", closed, err), 0) << err;
    ASSERT_EQ(Run("BuildEckschrank2trg lamps=1:300,2:300 zub=54 open=50", open, err), 0) << err;
    // The cones hang only while the doors are closed.
    EXPECT_NE(Lines(closed).at(1), Lines(open).at(1));
    ASSERT_EQ(Run("BuildBegehbarerEckschrank lamps=500 propertys=3 doors=0", closed, err), 0) << err;
    EXPECT_EQ(Run("BuildBegehbarerEckschrank lamps=1:x", closed, err), 2);
    EXPECT_EQ(Run("BuildBegehbarerEckschrank lamps=1:300:2", closed, err), 2);
}

TEST_F(MeshtoolTest, AnArticleOfTheSampleCatalogueBuildsAsPlaced) {
    std::string out, err;
    ASSERT_EQ(Run("--article 100-2T-WS", out, err), 0) << err;
    // The sample wardrobe is 1000 x 2100 x 580 (its series builds no doors); the upright sides leave
    // a rounding trace at x 0.
    EXPECT_NE(out.find("box -0.0001 1000 0 2100 0 580"), std::string::npos) << out.substr(0, 200);
    EXPECT_EQ(Run("--article 999-NONE", out, err), 1);
    EXPECT_NE(err.find("no article 999-NONE"), std::string::npos) << err;
    EXPECT_EQ(Run("--article 100-2T-WS --data '" + dir.File("missing.mem") + "'", out, err), 1);
    EXPECT_NE(err.find("cannot load the catalogue"), std::string::npos) << err;
    EXPECT_EQ(Run("--article 100-2T-WS MeshMakeBox 1 2 3", out, err), 2);
}

// A list run builds each article as its own run would, with a fresh piece record, and goes on past one
// that fails, whose message stays inside its lines when both streams go to one place. A list with CR line
// ends and blanks around its numbers, as written on Windows or by hand, runs as the plain one.
TEST_F(MeshtoolTest, AListOfArticlesBuildsEachAsItsOwnRunWould) {
    std::string alone, missing, err;
    ASSERT_EQ(Run("--article D100-2T-WS --pieces", alone, err), 0) << err;
    EXPECT_EQ(Run("--article 999-NONE --pieces", missing, err), 1);
    ASSERT_NE(err, "");
    const std::string list = dir.File("list.txt");
    std::string out;
    for (const char* text :
         {"D100-2T-WS\n999-NONE\n\nD100-2T-WS\n", " D100-2T-WS\r\n\t999-NONE \r\n \r\n\tD100-2T-WS\t\r\n"}) {
        test::WriteFileText(list, text);
        EXPECT_EQ(
            test::RunCommand(
                std::string("'") + KV_MESHTOOL_PATH + "' --articles - --pieces <'" + list + "' 2>&1", out),
            1);
        EXPECT_EQ(out, "== article D100-2T-WS\n" + alone + "== exit 0\n== article 999-NONE\n" + missing +
                           err + "== exit 1\n== article D100-2T-WS\n" + alone + "== exit 0\n")
            << text;
    }
    EXPECT_EQ(Run("--articles '" + dir.File("none.txt") + "'", out, err), 1);
    EXPECT_NE(err.find("cannot read the article list"), std::string::npos) << err;
    EXPECT_EQ(Run("--articles '" + list + "' --png '" + dir.File("a.png") + "'", out, err), 2);
    EXPECT_EQ(Run("--articles '" + list + "' --article D100-2T-WS", out, err), 2);
}

TEST_F(MeshtoolTest, ATesk3ArticleBuildsThroughItsFamilysDispatcher) {
    std::string out, hidden, open, preview, err;
    ASSERT_EQ(Run("--article K100-2D-WS", out, err), 0) << err;
    ASSERT_EQ(Run("--article K100-2D-WS --doors 0", hidden, err), 0) << err;
    // The carcass is 996 wide and 2352 high; the right leaf's hinge stands 5 beyond the side.
    EXPECT_NE(hidden.find("box -0.0001 996 0 2352 0 586"), std::string::npos) << hidden.substr(0, 200);
    EXPECT_NE(out.find("box -0.0001 1001 0 2352"), std::string::npos) << out.substr(0, 200);
    ASSERT_EQ(Run("--article K100-2D-WS --open 60", open, err), 0) << err;
    EXPECT_NE(Lines(open).at(2), Lines(out).at(2));
    ASSERT_EQ(Run("--article K100-2D-WS --open 60 --preview", preview, err), 0) << err;
    EXPECT_EQ(preview, out) << "the preview shows the doors closed";
    // Series 70 numbers its accessories in the master table: row 59 names the white LED light, whose
    // fitting and cone hang only while the doors are closed.
    std::string mitLampe;
    ASSERT_EQ(Run("--article T610-2D-WS", out, err), 0) << err;
    ASSERT_EQ(Run("--article T610-2D-WS --zub 59", mitLampe, err), 0) << err;
    EXPECT_GT(std::stoi(Lines(mitLampe).at(1).substr(9)), std::stoi(Lines(out).at(1).substr(9)));
    ASSERT_EQ(Run("--article T610-2D-WS --zub 59 --open 10", mitLampe, err), 0) << err;
    ASSERT_EQ(Run("--article T610-2D-WS --open 10", open, err), 0) << err;
    EXPECT_EQ(Lines(mitLampe).at(1), Lines(open).at(1));
    EXPECT_EQ(Run("--article K100-2D-WS --doors 2", out, err), 1);
    EXPECT_EQ(Run("--article K100-2D-WS --zub 13000", out, err), 1);
    EXPECT_NE(err.find("no accessory row 13000"), std::string::npos) << err;
}

// The sample's TESK5 beds, headboard, luggage compartment and overbed bridges draw as placed.
TEST_F(MeshtoolTest, TheTesk3BedsAndBridgesOfTheSampleDraw) {
    std::string out, err;
    for (const char* artikel : {"T141-FB-140-WS", "T160-BG-180-WS", "T170-BG-160-WS", "T190-BG-180-WS",
                                "T200-KF-180-WS", "T130-BR-100-WS", "T125-BR-260-WS"}) {
        ASSERT_EQ(Run(std::string("--article ") + artikel, out, err), 0) << artikel << err;
        EXPECT_GT(std::stoi(Lines(out).at(1).substr(9)), 0) << artikel;
    }
    // The headboard alone: 180 cm and 84 wide, 720 high, 16 deep.
    ASSERT_EQ(Run("--article T210-KT-180-WS", out, err), 0) << err;
    EXPECT_NE(out.find("box 0 1884 0 720 0 16"), std::string::npos) << out.substr(0, 200);
}

TEST_F(MeshtoolTest, ATolva2ArticleBuildsThroughItsFamilysDispatcher) {
    std::string out, mitKasten, preview, err;
    ASSERT_EQ(Run("--article TV300-160-SO", out, err), 0) << err;
    // The bed frame: boards from 180 up, the pillows' arcs below 570, 1660 wide and 2000 long.
    EXPECT_NE(Lines(out).at(2).find("1660 179.9999 568.4682 0 2000"), std::string::npos) << Lines(out).at(2);
    // Master row 96 is the roll-out bed box: nine boxes more, which the preview leaves out.
    ASSERT_EQ(Run("--article TV300-160-SO --zub 96", mitKasten, err), 0) << err;
    EXPECT_EQ(std::stoi(Lines(mitKasten).at(1).substr(9)), std::stoi(Lines(out).at(1).substr(9)) + 54);
    ASSERT_EQ(Run("--article TV300-160-SO --zub 96 --preview", preview, err), 0) << err;
    EXPECT_EQ(preview, out);
    EXPECT_EQ(Run("--article TV300-160-SO --zub 13000", out, err), 1);
}

TEST_F(MeshtoolTest, AnOlvenaArticleBuildsThroughItsFamilysDispatcher) {
    std::string out, err;
    // The bedside table: 500 x 450 x 400 on its feet, no doors or fronts.
    ASSERT_EQ(Run("--article OL110-NT-WS", out, err), 0) << err;
    EXPECT_NE(out.find(" 500 0 450 0 400"), std::string::npos) << out.substr(0, 200);
    // The two-door chest carries the top unit of master row 102 on its 800-high top.
    std::string mitAufsatz, preview, hidden;
    ASSERT_EQ(Run("--article OL160-2T-WS --zub 102", mitAufsatz, err), 0) << err;
    EXPECT_NE(mitAufsatz.find(" 0 1100 "), std::string::npos) << mitAufsatz.substr(0, 200);
    ASSERT_EQ(Run("--article OL160-2T-WS", out, err), 0) << err;
    ASSERT_EQ(Run("--article OL160-2T-WS --preview --open 40", preview, err), 0) << err;
    EXPECT_EQ(preview, out) << "the preview shows the doors closed and no accessories";
    ASSERT_EQ(Run("--article OL160-2T-WS --doors 0", hidden, err), 0) << err;
    EXPECT_LT(std::stoi(Lines(hidden).at(1).substr(9)), std::stoi(Lines(out).at(1).substr(9)));
    EXPECT_EQ(Run("--article OL160-2T-WS --zub 13000", out, err), 1);
    EXPECT_NE(err.find("no accessory row 13000"), std::string::npos) << err;
}

TEST_F(MeshtoolTest, WardrobeBodiesPrintTheirPieces) {
    std::string out, err;
    ASSERT_EQ(Run("--article D100-2T-WS --pieces", out, err), 0) << err;
    EXPECT_NE(out.find("road einfach, layout einfach 12-14, compartments 1"), std::string::npos) << out;
    EXPECT_NE(out.find("MakeSchranktuerRechts"), std::string::npos);
    // --zub gives the article master rows of the catalogue: a drawer (row 30) fills its compartment.
    ASSERT_EQ(Run("--article D100-2T-WS --zub 30 --pieces", out, err), 0) << err;
    EXPECT_NE(out.find("MakeSchubkasten"), std::string::npos);
    EXPECT_NE(Run("--article D100-2T-WS --zub 0", out, err), 0);

    ASSERT_EQ(Run("BuildSchrankElement kind=3 type=28 option=20 open=90 zub=9:200,27:200 --pieces", out, err),
              0)
        << err;
    EXPECT_NE(out.find("MakeFeldertuer"), std::string::npos);
    EXPECT_NE(out.find("Fach 17"), std::string::npos);
    EXPECT_EQ(Run("BuildSchrankElement zub=9:x", out, err), 2);
    EXPECT_NE(err.find("\"x\" is not a whole number"), std::string::npos) << err;
    EXPECT_EQ(Run("BuildSchrankElement zub=9:1:2:3:4:5", out, err), 2);
}

// Sliding-door wardrobes of the sample catalogue name the layout their width chose.
TEST_F(MeshtoolTest, SlidingDoorWardrobesNameTheirLayout) {
    std::string out, err;
    ASSERT_EQ(Run("--article FK-226-WS --pieces", out, err), 0) << err;
    for (const char* zeile :
         {"road art 3, layout B225, compartments 3", "fach 1: x 16.0 breite 884",
          "fach 2: x 916.0 breite 884", "fach 3: x 1816.0 breite 428", "box x 900..916", "box x 1800..1816"})
        EXPECT_NE(out.find(zeile), std::string::npos) << zeile << "\n" << out;
    ASSERT_EQ(Run("--article FX-271-WS --pieces", out, err), 0) << err;
    for (const char* zeile : {"layout W270 D, compartments 3", "fach 3: x 1816.0 breite 878",
                              "box x 900..916", "box x 1800..1816"})
        EXPECT_NE(out.find(zeile), std::string::npos) << zeile << "\n" << out;
    ASSERT_EQ(Run("--article X200-223-AR --pieces", out, err), 0) << err;
    EXPECT_NE(out.find("layout H181, compartments 2"), std::string::npos) << out;
    std::size_t fronten = 0;
    for (std::size_t at = out.find("MakeFeldertuer"); at != std::string::npos;
         at = out.find("MakeFeldertuer", at + 1))
        ++fronten;
    EXPECT_EQ(fronten, 2u);
}

TEST_F(MeshtoolTest, UnwritableOutputFails) {
    std::string out, err;
    EXPECT_EQ(Run("MeshMakeBox 10 10 10 --obj '" + dir.File("no/such/folder/box.obj") + "'", out, err), 1);
    EXPECT_NE(err.find("cannot create " + dir.File("no/such/folder/box.obj") + ": No such file or directory"),
              std::string::npos)
        << err;
    EXPECT_EQ(Run("MeshMakeBox 10 10 10 --png '" + dir.File("no/such/folder/box.png") + "'", out, err), 1);
    EXPECT_NE(err.find("cannot create " + dir.File("no/such/folder/box.png") + ": No such file or directory"),
              std::string::npos)
        << err;
}

// The ES90 doors at openness 0 and 60 on each hinge side: a picture each, and the leaf at right angles to
// its closed place, left of the hinge for a right-hung door and right of it for a left-hung one.
TEST_F(MeshtoolTest, ES90DoorsDrawTheirPicturesOnEachHingeSide) {
    struct Case {
        const char* arguments;
        const char* box;  // closed: 500 wide, turned a quarter about the hinge (the handle stands 43 out)
    };
    const Case cases[] = {
        {"BuildDrehtuer left=1 right=0 es90=1", "box 492 535 0 1904 8 508"},
        {"BuildDrehtuer left=0 right=1 es90=1", "box -535 -492 0 1904 -8 492"},
    };
    for (const Case& c : cases) {
        std::string zu;
        for (const char* offen : {"0", "60"}) {
            SCOPED_TRACE(std::string(c.arguments) + " open=" + offen);
            const std::string png = dir.File("door.png");
            std::filesystem::remove(png);
            std::string out, err;
            ASSERT_EQ(Run(std::string(c.arguments) + " open=" + offen + " --png '" + png + "'", out, err), 0)
                << err;
            const QImage image(QString::fromStdString(png));
            ASSERT_FALSE(image.isNull());
            EXPECT_NE(image.pixel(256, 256), qRgb(255, 255, 255)) << "the door fills the middle";
            const std::string box = LinesWith(out, "box ").at(0);
            if (zu.empty()) {
                EXPECT_EQ(box, c.box);
                zu = box;
            } else {
                EXPECT_NE(box, zu);
            }
        }
    }
}

}  // namespace
}  // namespace kv

#endif  // KV_MESHTOOL_PATH
