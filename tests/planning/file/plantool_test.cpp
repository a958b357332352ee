// plantool: the block tree and the check of the sample plan, a damaged copy of it, and inputs that are no
// plan file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "base/little_endian.h"
#include "support/catalogue_damage.h"
#include "support/catalogue_fixture.h"
#include "support/file_bytes.h"
#include "support/plan_file_fixture.h"
#include "support/run_command.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

// The tool run with its standard error joined to its output; `umgebung` goes before the command.
int Plantool(const std::string& arguments, std::string& out, const std::string& umgebung = "") {
    return test::RunCommand(
        test::WithTimeGuard(umgebung + std::string(KV_PLANTOOL_PATH) + " " + arguments + " 2>&1"), out);
}

TEST(Plantool, DumpShowsTheBlockTreeOfTheSamplePlan) {
    std::string out;
    ASSERT_EQ(Plantool(std::string("dump ") + KV_SAMPLE_PLAN, out), 0) << out;
    EXPECT_NE(out.find("@0 version \"22.0.2.2\""), std::string::npos) << out;
    EXPECT_NE(out.find("slots version 2 count 3"), std::string::npos) << out;
    EXPECT_NE(out.find("\"K100-2D-WS\" \"Drehtürenschrank 2-türig\" found 0"), std::string::npos) << out;
    EXPECT_NE(out.find("TMirekElement"), std::string::npos) << out;
}

TEST(Plantool, CheckPassesOnlyACleanLoad) {
    std::string out;
    ASSERT_EQ(Plantool(std::string("check ") + KV_SAMPLE_PLAN, out), 0) << out;
    EXPECT_NE(out.find("result: loaded\nslots 3, elements 34\n"), std::string::npos) << out;
    EXPECT_NE(out.find("invariants: hold"), std::string::npos) << out;
    EXPECT_EQ(out.find("message:"), std::string::npos) << out;
    EXPECT_EQ(out.find("read:"), std::string::npos) << out;

    test::TempDir dir;
    test::Bytes bytes = test::ReadFileBytes(KV_SAMPLE_PLAN);
    bytes.resize(bytes.size() / 2);
    test::WriteFileBytes(dir.File("halb.tesk3"), bytes);
    EXPECT_EQ(Plantool("check " + dir.File("halb.tesk3"), out), 1) << out;
    EXPECT_NE(out.find("message: Fehler beim Laden"), std::string::npos) << out;
    EXPECT_NE(out.find("result: failed"), std::string::npos) << out;
}

// The loader's accessory check is the planner's own: with a catalogue whose wardrobe no longer allows the
// lighting the sample plan gives it, the check names it as gone.
TEST(Plantool, CheckNamesAnAccessoryThatNoLongerFits) {
    std::string out;
    ASSERT_EQ(Plantool(std::string("check ") + KV_SAMPLE_PLAN, out), 0) << out;
    EXPECT_EQ(out.find("accessory gone:"), std::string::npos) << out;

    test::TempDir dir;
    std::string lines = test::SampleCatalogueLines();
    const std::size_t row = lines.find("Artikelnummer=D150-3T-WS ");
    ASSERT_NE(row, std::string::npos);
    const std::size_t list = lines.find(",42,43", row);
    ASSERT_NE(list, std::string::npos);
    lines.replace(list, 6, ",43");
    test::WriteCatalogueFile(dir.File("Data.mem"), lines);
    Plantool(std::string("check ") + KV_SAMPLE_PLAN + " --catalogue " + dir.File("Data.mem"), out);
    EXPECT_NE(out.find("hook: ValidateAllZubehoer\naccessory gone: D150-3T-WS row 42\n"), std::string::npos)
        << out;
}

// The series and article of every element the check's mesh lines name.
std::multiset<std::string> MeshArticles(const std::string& out) {
    std::multiset<std::string> articles;
    for (std::size_t at = out.find("mesh: slot "); at != std::string::npos;
         at = out.find("mesh: slot ", at + 1)) {
        const std::size_t from = out.find(", series ", at);
        articles.insert(out.substr(from + 2, out.find(", polygons", from) - from - 2));
    }
    return articles;
}

// A catalogue in which every article of the general table got a new number: each element of that table
// is rebuilt from a default row (of whichever series it is), read past and dropped with the warning, and
// the plan keeps the elements of the other tables.
TEST(Plantool, ElementsWhoseArticlesAreGoneAreDroppedAndThePlanLoads) {
    std::string before;
    ASSERT_EQ(Plantool(std::string("check ") + KV_SAMPLE_PLAN + " --meshes", before), 0) << before;
    std::multiset<std::string> kept;
    // The sample plan's series of the Tesk3, Olvena and Tolva2 tables.
    for (const std::string& article : MeshArticles(before))
        for (const char* series : {"series 1,", "series 4,", "series 6,", "series 13,", "series 64,"})
            if (article.rfind(series, 0) == 0) kept.insert(article);
    ASSERT_FALSE(kept.empty());
    ASSERT_LT(kept.size(), MeshArticles(before).size());

    test::TempDir dir;
    test::WriteCatalogueFile(dir.File("Data.mem"), test::SampleCatalogueLines());
    // The first character of every general row's article number.
    const test::CatalogueEdit renamed{kBlockDataElement, 12, '#', ""};
    test::WriteFileBytes(dir.File("Data.mem"),
                         test::WithEdit(test::ReadFileBytes(dir.File("Data.mem")), renamed));
    std::string out;
    // The check passes only a clean load: the warning makes it answer 1.
    Plantool(std::string("check ") + KV_SAMPLE_PLAN + " --meshes --catalogue " + dir.File("Data.mem"), out);
    EXPECT_NE(out.find("result: loaded"), std::string::npos) << out;
    EXPECT_NE(out.find("message: Ein oder mehrere Elemente konnten nicht"), std::string::npos) << out;
    EXPECT_NE(out.find("invariants: hold"), std::string::npos) << out;
    EXPECT_EQ(MeshArticles(out), kept) << out;
}

// --meshes: every chain element's mesh as the load built it; the Tesk3 wardrobes of the sample plan come
// from their series builders with carcass and doors.
TEST(Plantool, CheckShowsEveryElementsMesh) {
    std::string out;
    ASSERT_EQ(Plantool(std::string("check ") + KV_SAMPLE_PLAN + " --meshes", out), 0) << out;
    int meshes = 0, tesk3 = 0;
    for (std::size_t at = out.find("mesh: slot "); at != std::string::npos;
         at = out.find("mesh: slot ", at + 1)) {
        const std::string line = out.substr(at, out.find('\n', at) - at);
        ++meshes;
        if (line.find(", series 1, K100-2D-WS") == std::string::npos) continue;
        ++tesk3;
        const std::size_t p = line.find("polygons ");
        ASSERT_NE(p, std::string::npos) << line;
        EXPECT_GT(std::stoi(line.substr(p + 9)), 30) << line;
    }
    EXPECT_EQ(meshes, 34) << out;
    EXPECT_GT(tesk3, 0) << out;
    // The memory figure; every mesh is kept at its used size once built.
    EXPECT_NE(out.find(" KiB for 34 elements, "), std::string::npos) << out;
    EXPECT_NE(out.find(" KiB per element, 0 meshes with spare room\n"), std::string::npos) << out;
}

// The series sample plan: every element has polygons: the TESK5 run, the split wardrobe, the shelf run
// with the glass cabinet and the 45-degree corner wardrobe (legs of 1000) of room 1, the complete wardrobe
// its three compartments beside its end panel (3 x 996 + 16 wide), the glass cabinet 50 right of and 120 in
// front of its place, the overbed bridge its towers and end panel (2600 + 16 wide, its bed a part of it); the
// Tolva2 bedroom's chest its TV board on top (80 + 40 cm high); and the Palvo room's sliding-door line (rail,
// two doors, two end panels) and shelf run (two units and the closing panel), and the Olvena corner beside
// them.
TEST(Plantool, TheSeriesPlansElementsAllHaveMeshes) {
    std::string out;
    ASSERT_EQ(Plantool(std::string("check ") + KV_SERIES_PLAN + " --meshes", out), 0) << out;
    int meshes = 0;
    int palvo = 0;
    for (std::size_t at = out.find("mesh: slot "); at != std::string::npos;
         at = out.find("mesh: slot ", at + 1)) {
        const std::string line = out.substr(at, out.find('\n', at) - at);
        if (line.find(", series 5, ") != std::string::npos) ++palvo;
        if (line.rfind("mesh: slot 1 ", 0) == 0) ++meshes;
        const std::size_t p = line.find("polygons ");
        ASSERT_NE(p, std::string::npos) << line;
        EXPECT_GT(std::stoi(line.substr(p + 9)), 0) << line;
        if (line.find("T700-300-6D-WS") != std::string::npos)
            EXPECT_NE(line.find("..3004 x"), std::string::npos) << line;
        if (line.find("T525-VI-WS") != std::string::npos) {
            EXPECT_NE(line.find("..510 x"), std::string::npos) << line;
            EXPECT_NE(line.find(" x 120.."), std::string::npos) << line;
        }
        if (line.find("T125-BR-260-WS") != std::string::npos)
            EXPECT_NE(line.find("..2616 x"), std::string::npos) << line;
        if (line.find("T545-EK45-WS") != std::string::npos)
            EXPECT_NE(line.find("..1000 x"), std::string::npos) << line;
        if (line.find("TV310-TK-SO") != std::string::npos)
            EXPECT_NE(line.find("x 0..1200 x"), std::string::npos) << line;
    }
    EXPECT_EQ(meshes, 10) << out;
    EXPECT_EQ(palvo, 8) << out;
    EXPECT_NE(out.find(" KiB per element, 0 meshes with spare room\n"), std::string::npos) << out;
}

// The sample plan shows well: every room names the pictures the room form gives a new room, and no chain
// stands outside its room or stores another error.
TEST(Plantool, TheSamplePlansRoomsNameTheirPicturesAndNoChainStoresAnError) {
    std::string out;
    ASSERT_EQ(Plantool(std::string("check ") + KV_SAMPLE_PLAN, out), 0) << out;
    for (const char* room : {"room 1: 4500 x 3800 x 2500", "room 2: ", "room 3: 5000 x 4000 x 2400"}) {
        const std::size_t at = out.find(room);
        ASSERT_NE(at, std::string::npos) << room << "\n" << out;
        const std::string line = out.substr(at, out.find('\n', at) - at);
        EXPECT_NE(line.find("wall picture \"Wand.bmp\", floor picture \"Boden.bmp\""), std::string::npos)
            << line;
    }
    EXPECT_EQ(out.find("chain error"), std::string::npos) << out;
}

// A plan that loads with a chain error is not clean: check shows the error and fails, as its usage says;
// the same run in a room wide enough passes.
TEST(Plantool, CheckFailsAPlanThatLoadsWithAChainError) {
    test::TempDir dir;
    const std::string rezept = dir.File("rezept.txt"), plan = dir.File("plan.tesk3");
    struct Fall {
        std::int32_t breite;  // of the room, for two wardrobes 1000 wide
        int status;
    };
    for (const Fall f : {Fall{1500, 1}, Fall{2500, 0}}) {
        SCOPED_TRACE(f.breite);
        test::WriteFileText(rezept, "room " + std::to_string(f.breite) +
                                        " 3800 2500\nplace 1 K100-2D-WS\nplace 1 K100-2D-WS\n");
        std::string out;
        ASSERT_EQ(Plantool("sample " + rezept + " " + plan, out), 0) << out;
        EXPECT_EQ(Plantool("check " + plan, out), f.status) << out;
        EXPECT_NE(out.find("result: loaded\nslots 1, elements 2\n"), std::string::npos) << out;
        EXPECT_NE(out.find("invariants: hold\n"), std::string::npos) << out;
        const bool fehler =
            out.find("chain error: slot 1 chain 1, codes 0: Die erlaubten Raummaße werden überschritten.") !=
            std::string::npos;
        EXPECT_EQ(fehler, f.status != 0) << out;
    }
}

// The check judges every room as its article list does after the load: a row of two wardrobes (1992 wide)
// placed in a room 1994 wide, the room then stored 1990 wide as a room form leaves it, fails with the error
// the list shows, whichever room of the plan it is; the room as placed passes. The chains store no error.
TEST(Plantool, CheckFindsTheChainErrorsTheArticleListFinds) {
    test::TempDir dir;
    const std::string rezept = dir.File("rezept.txt"), plan = dir.File("plan.tesk3");
    struct Fall {
        std::int32_t raum;    // the room the row stands in, after clean rooms with a wardrobe each
        std::int32_t breite;  // the width it is stored with
        int status;
    };
    for (const Fall f : {Fall{1, 1994, 0}, Fall{1, 1990, 1}, Fall{3, 1990, 1}}) {
        SCOPED_TRACE(std::to_string(f.raum) + " " + std::to_string(f.breite));
        std::string text;
        for (std::int32_t r = 1; r < f.raum; ++r) text += "room 4500 3800 2500\nplace 1 K100-2D-WS\n";
        test::WriteFileText(rezept, text + "room 1994 3800 2500\nplace 1 K100-2D-WS\nplace 1 K100-2D-WS\n");
        std::string out;
        ASSERT_EQ(Plantool("sample " + rezept + " " + plan, out), 0) << out;
        test::Bytes bytes = test::ReadFileBytes(plan);
        ASSERT_TRUE(test::RaumBreiteSetzen(bytes, 2500, 1994, 3800, f.breite));
        test::WriteFileBytes(plan, bytes);
        EXPECT_EQ(Plantool("check " + plan, out), f.status) << out;
        EXPECT_NE(out.find("result: loaded\nslots " + std::to_string(f.raum)), std::string::npos) << out;
        EXPECT_NE(out.find("invariants: hold\n"), std::string::npos) << out;
        const std::string fehler = "chain error: slot " + std::to_string(f.raum) +
                                   " chain 1, codes 0: Die erlaubten Raummaße werden überschritten. (to the "
                                   "walls: left 0, right -2, ";
        EXPECT_EQ(out.find(fehler) != std::string::npos, f.status != 0) << out;
        EXPECT_EQ(out.find("chain error"), out.rfind("chain error")) << out;
    }
}

// The sample plan's Fennor wardrobes stand with their fronts: the series builds no door on its bodies, so
// each is a carcass with its sliding fronts as parts.
TEST(Plantool, TheSamplePlansFennorWardrobesHaveTheirFronts) {
    std::string out;
    ASSERT_EQ(Plantool(std::string("dump ") + KV_SAMPLE_PLAN, out), 0) << out;
    int fennor = 0;
    for (std::size_t at = out.find(": series 29 "); at != std::string::npos;
         at = out.find(": series 29 ", at + 1)) {
        const std::size_t next = out.find('\n', at) + 1;
        const std::string line = out.substr(at, next - 1 - at);
        const std::string parts = out.substr(next, out.find('\n', next) - next);
        ++fennor;
        EXPECT_NE(parts.find("sub-elements 2"), std::string::npos) << line << "\n" << parts;
    }
    EXPECT_EQ(fennor, 3) << out;
}

// A file the planner's load refuses or fails is no clean dump, however far its tree reads; check says at
// which block and offset the read stops.
TEST(Plantool, DumpAndCheckSayWhereTheReadOfABadFileStops) {
    test::TempDir dir;
    const test::Bytes ganz = test::ReadFileBytes(KV_SAMPLE_PLAN);
    test::Bytes halb = ganz;
    halb.resize(ganz.size() / 2);
    test::WriteFileBytes(dir.File("halb.tesk3"), halb);
    test::Bytes fremd = ganz;
    fremd.at(1) = 'X';  // the first character of the version text
    test::WriteFileBytes(dir.File("fremd.tesk3"), fremd);

    std::string out;
    EXPECT_EQ(Plantool("dump " + dir.File("halb.tesk3"), out), 1) << out;
    EXPECT_NE(out.find("slots version 2 count 3"), std::string::npos) << "what it read is shown: " << out;
    EXPECT_NE(out.find("!! the file ends or fails at "), std::string::npos) << out;
    EXPECT_NE(out.find("the planner's load: failed"), std::string::npos) << out;
    EXPECT_EQ(Plantool("dump " + dir.File("fremd.tesk3"), out), 1) << out;
    EXPECT_NE(out.find("(refused)"), std::string::npos) << out;
    EXPECT_NE(out.find("the planner's load: refused"), std::string::npos) << out;
    ASSERT_EQ(Plantool(std::string("dump ") + KV_SAMPLE_PLAN, out), 0) << out;
    EXPECT_NE(out.find("the planner's load: loaded"), std::string::npos) << out;

    EXPECT_EQ(Plantool("check " + dir.File("halb.tesk3"), out), 1) << out;
    const std::size_t at = out.find("read: fails at ");
    ASSERT_NE(at, std::string::npos) << out;
    const std::string line = out.substr(at, out.find('\n', at) - at);
    EXPECT_NE(line.find(" (offset "), std::string::npos) << line;
    std::string dump;
    Plantool("dump " + dir.File("halb.tesk3"), dump);
    EXPECT_NE(dump.find(line.substr(std::string("read: fails").size())), std::string::npos)
        << "the block and offset dump names: " << line << "\n"
        << dump;
    EXPECT_EQ(Plantool("check " + dir.File("fremd.tesk3"), out), 1) << out;
    EXPECT_NE(out.find("read: the version text \"X2.0.2.2\""), std::string::npos) << out;
}

// An element whose series is not its chain's, whose article is not found there, gets the chain's class
// on the default row of its own series' table: the planner's load fails, and dump and check name the
// element record where the read stops instead of ending on the error alone.
TEST(Plantool, AnElementOfAnotherSeriesThanItsChainIsNamedWhereTheReadStops) {
    std::string dump;
    ASSERT_EQ(Plantool(std::string("dump ") + KV_SAMPLE_PLAN, dump), 0) << dump;
    // "@98       1: series 1 ..." : the first element's series block (version byte, Integer).
    const std::size_t line = dump.find(": series 1 \"K100\"");
    ASSERT_NE(line, std::string::npos) << dump;
    const std::size_t at = dump.rfind('@', line);
    const std::size_t offset = std::stoul(dump.substr(at + 1));
    test::Bytes plan = test::ReadFileBytes(KV_SAMPLE_PLAN);
    ASSERT_EQ(plan.at(offset + 1), 1u);
    plan.at(offset + 1) = 29;  // a series of the general table, where "K100" is no article
    test::TempDir dir;
    test::WriteFileBytes(dir.File("fremd.tesk3"), plan);

    std::string out;
    EXPECT_EQ(Plantool("dump " + dir.File("fremd.tesk3"), out), 1) << out;
    EXPECT_NE(out.find("!! the file ends or fails at element record: Range check error (offset "),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("the planner's load: failed"), std::string::npos) << out;
    EXPECT_EQ(Plantool("check " + dir.File("fremd.tesk3"), out), 1) << out;
    EXPECT_NE(out.find("read: fails at element record: Range check error (offset "), std::string::npos)
        << out;
    EXPECT_EQ(out.find("plantool: "), std::string::npos) << out;
}

// A damaged catalogue that the loader takes still opens the plans the build writes.
TEST(Plantool, ThePlansLoadWithEveryDamagedCatalogueTheLoaderTakes) {
    const std::string plan(KV_SAMPLE_PLAN);
    const test::Bytes sample = test::ReadFileBytes(plan.substr(0, plan.rfind('/')) + "/REPS/Data.mem");
    test::TempDir dir;
    for (const test::CatalogueEdit& edit : test::kAcceptedEdits) {
        const std::string mem = dir.File("Data.mem");
        test::WriteFileBytes(mem, test::WithEdit(sample, edit));
        for (const char* file : {KV_SAMPLE_PLAN, KV_SERIES_PLAN}) {
            std::string out;
            Plantool(std::string("check ") + file + " --catalogue " + mem, out);
            EXPECT_NE(out.find("result: loaded"), std::string::npos)
                << "block " << edit.block << " +" << edit.offset << " " << file << "\n"
                << out;
        }
    }
}

// A room whose walls the planner's Open cannot build (a wall further out than a mesh may reach) makes a
// plan it refuses: check refuses it as list and the others do, in the loader's words, and still passes
// the same plan with a room that builds, larger than the room form takes or not.
TEST(Plantool, CheckRefusesAPlanWhoseRoomThePlannerCannotBuild) {
    test::TempDir dir;
    const std::string rezept = dir.File("rezept.txt"), gesund = dir.File("gesund.tesk3");
    test::WriteFileText(rezept, "room 4321 3800 2500\nplace 1 K100-2D-WS\n");
    std::string out;
    ASSERT_EQ(Plantool("sample " + rezept + " " + gesund, out), 0) << out;
    const test::Bytes plan = test::ReadFileBytes(gesund);
    // The room block holds height, width and depth one after the other.
    test::Bytes masse;
    for (const std::int32_t mass : {2500, 4321, 3800}) le::Append<std::int32_t>(masse, mass);
    const auto raum = std::search(plan.begin(), plan.end(), masse.begin(), masse.end());
    ASSERT_NE(raum, plan.end());
    const auto breite = static_cast<std::size_t>(raum - plan.begin()) + 4;

    struct Fall {
        std::int32_t breite;
        bool geladen;
    };
    constexpr Fall kFaelle[] = {
        {30000000, false}, {2147483647, false}, {-2147483647 - 1, false}, {45000, true}, {4321, true}};
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.breite);
        test::Bytes bytes = plan;
        le::Put<std::int32_t>(bytes, breite, f.breite);
        const std::string datei = dir.File("raum.tesk3");
        test::WriteFileBytes(datei, bytes);
        EXPECT_EQ(Plantool("check " + datei, out), f.geladen ? 0 : 1) << out;
        if (f.geladen) {
            EXPECT_NE(out.find("result: loaded\nslots 1, elements 1\nroom 1: " + std::to_string(f.breite) +
                               " x 3800 x 2500"),
                      std::string::npos)
                << out;
            continue;
        }
        EXPECT_NE(out.find(" : LoadPlan: Range check error\n"), std::string::npos) << out;
        EXPECT_NE(out.find("message: Fehler beim Laden\nresult: failed\n"), std::string::npos) << out;
        EXPECT_NE(out.find("read: every block reads; the load failed in building the plan it read"),
                  std::string::npos)
            << out;
    }
}

// sample takes each room as the planner's Open takes it and refuses one it cannot open, saying why, without
// writing the plan: a room it cannot build, or one the room fit or the floor plan cannot reckon with, which
// Open refuses after the build. A room larger than the room form takes (45 m) builds and stays allowed.
TEST(Plantool, SampleRefusesARoomThePlannerCannotOpen) {
    test::TempDir dir;
    const std::string rezept = dir.File("rezept.txt"), plan = dir.File("plan.tesk3");
    struct Fall {
        const char* rezept;
        const char* meldung;  // after "plantool: RECIPE "
    };
    const Fall faelle[] = {
        {"room 2147483647 3800 2500\n",
         "line 1: room 2147483647 3800 2500 is one the planner refuses to open: building it fails with "
         "\"Range check error\" (a wall further than 16777216 mm from the room's corner)\n"},
        {"room 4000 3800 2500\nplace 1 K100-2D-WS\nroom 4000 30000000 2500\n",
         "line 3: room 4000 30000000 2500 is one the planner refuses to open: building it fails with "
         "\"Range check error\" (a wall further than 16777216 mm from the room's corner)\n"},
        {"room 5000 4000 -2147483648\n",
         "line 1: room 5000 4000 -2147483648 is one the planner refuses to open: the room fit cannot reckon "
         "with its height or sloped ceilings\n"},
        {"room 4000 3800 2500\nroom 2147483647 2147483647 2147483647\n",
         "line 2: room 2147483647 2147483647 2147483647 is one the planner refuses to open: its floor plan "
         "fails with \"Integer overflow\"\n"},
    };
    std::string out;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.rezept);
        test::WriteFileText(rezept, f.rezept);
        EXPECT_EQ(Plantool("sample " + rezept + " " + plan, out), 1) << out;
        EXPECT_NE(out.find("plantool: " + rezept + " " + f.meldung), std::string::npos) << out;
        EXPECT_FALSE(std::filesystem::exists(plan));
    }
    test::WriteFileText(rezept, "room 45000 3800 2500\nplace 1 K100-2D-WS\n");
    ASSERT_EQ(Plantool("sample " + rezept + " " + plan, out), 0) << out;
    ASSERT_EQ(Plantool("check " + plan, out), 0) << out;
    EXPECT_NE(out.find("result: loaded\nslots 1, elements 1\nroom 1: 45000 x 3800 x 2500"), std::string::npos)
        << out;
}

// sample: a recipe or plan file it cannot use, and a bad number in a recipe, named in English with the
// file and line.
TEST(Plantool, SampleNamesTheFileAndTheCause) {
    test::TempDir dir;
    std::string out;
    EXPECT_EQ(Plantool("sample " + dir.File("fehlt.txt") + " " + dir.File("plan.tesk3"), out), 1) << out;
    EXPECT_NE(
        out.find("plantool: cannot read the recipe " + dir.File("fehlt.txt") + ": No such file or directory"),
        std::string::npos)
        << out;

    const std::string rezept = dir.File("rezept.txt");
    test::WriteFileText(rezept, "room 4000 3500 2500\nplace 1 K100-2D-WS\n");
    EXPECT_EQ(Plantool("sample " + rezept + " " + dir.File("kein/ordner/plan.tesk3"), out), 1) << out;
    EXPECT_NE(out.find("plantool: cannot write the plan " + dir.File("kein/ordner/plan.tesk3") +
                       ": the folder " + dir.File("kein/ordner") + " does not exist"),
              std::string::npos)
        << out;
    EXPECT_EQ(Plantool("sample " + rezept + " " + dir.Path().string(), out), 1) << out;
    EXPECT_NE(out.find(": it is a folder"), std::string::npos) << out;

    struct Fall {
        const char* zeile;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"place 13 Z1100-2D-SO kranz=zwei", "line 3: kranz= needs a whole number, not \"zwei\""},
        {"place 13 Z1100-2D-SO kranz=99999999999",
         "line 3: kranz= needs a whole number, not \"99999999999\""},
        {"place 13 Z1100-2D-SO kranz=", "line 3: kranz= needs a whole number"},
        {"place x13 Z1100-2D-SO", "line 3: place needs SERIES (1..77) ARTICLE, not \"x13\""},
        {"answer 90mm", "line 3: answer needs a whole number, not \"90mm\""},
        {"discount", "line 3: discount needs a number"},
        // Only what the customer window stores.
        {"discount 2147483647", "line 3: discount needs a number 0..100, not \"2147483647\""},
        {"discount -2147483648", "line 3: discount needs a number 0..100, not \"-2147483648\""},
        {"discount 101", "line 3: discount needs a number 0..100, not \"101\""},
        {"discount -1", "line 3: discount needs a number 0..100, not \"-1\""},
        // A chain origin the placing cannot reckon with raises while its first article is placed.
        {"chain 16777216 0 0\nplace 1 K100-2D-WS", "line 4: Range check error\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        test::WriteFileText(rezept, std::string("# a comment\nroom 4000 3500 2500\n") + f.zeile + "\n");
        EXPECT_EQ(Plantool("sample " + rezept + " " + dir.File("plan.tesk3"), out), 1) << f.zeile;
        EXPECT_NE(out.find("plantool: " + rezept + " " + f.meldung), std::string::npos) << out;
        EXPECT_EQ(out.find("stoi"), std::string::npos) << out;
        EXPECT_FALSE(std::filesystem::exists(dir.File("plan.tesk3")));
    }
    test::WriteFileText(rezept, "room 4000 3500x 2500\n");
    EXPECT_EQ(Plantool("sample " + rezept + " " + dir.File("plan.tesk3"), out), 1);
    EXPECT_NE(out.find("line 1: room needs width depth height in mm, not \"3500x\""), std::string::npos)
        << out;
}

// A tool run while a dealer works leaves the planner's log as it is.
TEST(Plantool, ARunLeavesThePlannersLogAlone) {
    test::TempDir dir;
    const std::string folder = dir.File("Kavento-22022");
    std::filesystem::create_directory(folder);
    const std::string log = folder + "/Debugfile.log";
    test::WriteFileText(log, "planner line\n");
    std::string out;
    ASSERT_EQ(
        Plantool("check " + std::string(KV_SAMPLE_PLAN), out, "XDG_DATA_HOME='" + dir.Path().string() + "' "),
        0)
        << out;
    EXPECT_EQ(test::ReadFileText(log), "planner line\n");
}

TEST(Plantool, RefusesWhatIsNoRegularFile) {
    std::string out;
    for (const char* name : {"/dev/zero", "/tmp"}) {
        EXPECT_EQ(Plantool(std::string("dump ") + name, out), 1) << name;
        EXPECT_NE(out.find("is not a regular file"), std::string::npos) << out;
    }
    EXPECT_EQ(Plantool("frobnicate", out), 2);
}

// A catalogue named with --catalogue is held to a catalogue file's bound, not a plan file's: a file of
// zeros above the plan's bound reaches the loader, which refuses it; one above the catalogue's is refused
// before it is read, as a catalogue.
TEST(Plantool, ACatalogueIsBoundAsACatalogueFile) {
    struct Case {
        const char* name;
        std::uintmax_t size;
        const char* before;  // the line said, before and after the file's name
        const char* after;
    };
    const Case cases[] = {
        {"above a plan file's bound", (std::uintmax_t{64} << 20) + 1, "plantool: cannot load the catalogue ",
         "\n"},
        {"above a catalogue file's bound", (std::uintmax_t{512} << 20) + 1,
         "plantool: ", " has 536870913 bytes, more than the 512 MiB a catalogue file may have\n"},
    };
    test::TempDir dir;
    const std::string mem = dir.File("Data.mem");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::WriteFileText(mem, "");
        std::filesystem::resize_file(mem, c.size);  // holes only: no disk space
        std::string out;
        EXPECT_EQ(Plantool(std::string("dump ") + KV_SAMPLE_PLAN + " --catalogue " + mem, out), 1) << out;
        EXPECT_NE(out.find(c.before + mem + c.after), std::string::npos) << out;
        EXPECT_EQ(out.find("plan file"), std::string::npos) << out;
    }
}

// Under a real file-size limit (ulimit -f, the signal at its default as a shell hands it on) every save
// of plantool fails with the system's reason instead of ending by the signal half-way (exit 153): the
// old plan keeps its bytes and no temporary is left beside it.
TEST(Plantool, AFileSizeLimitFailsTheSaveWithItsReason) {
    test::TempDir dir;
    const std::string plan = dir.File("old.tesk3"), rezept = dir.File("rezept.txt");
    test::WriteFileText(rezept, "room 4000 3500 2500\nplace 1 K100-2D-WS\nplace 1 K100-2D-WS\n");
    const std::string commands[] = {
        "sample " + rezept + " " + plan,
        "place " + std::string(KV_SAMPLE_PLAN) + " 71 A-K100-236-WS " + plan,
        "text " KV_SAMPLE_DIR "/text-plan.txt " + plan,
    };
    for (const std::string& command : commands) {
        SCOPED_TRACE(command);
        test::WriteFileText(plan, "the old plan");
        std::string out;
        EXPECT_EQ(test::RunCommand(test::WithSmallFileSizeLimit(test::WithTimeGuard(
                                       std::string(KV_PLANTOOL_PATH) + " " + command + " 2>&1")),
                                   out),
                  1)
            << out;
        EXPECT_NE(out.find("plantool: cannot write " + plan + ": File too large\n"), std::string::npos)
            << out;
        EXPECT_EQ(test::ReadFileText(plan), "the old plan");
        EXPECT_EQ(test::EntryNames(dir.Path()), (std::vector<std::string>{"old.tesk3", "rezept.txt"}));
    }
}

// A save into a folder that is not there names the file and the system's reason, as every save does.
TEST(Plantool, AFailedSaveNamesTheFileAndTheReason) {
    test::TempDir dir;
    const std::string plan = dir.File("kein/old.tesk3"), liste = dir.File("kein/old.txt");
    std::string out;
    EXPECT_EQ(Plantool("text " KV_SAMPLE_DIR "/text-plan.txt " + plan, out), 1) << out;
    EXPECT_NE(out.find("plantool: cannot write " + plan + ": No such file or directory\n"), std::string::npos)
        << out;
    EXPECT_EQ(Plantool("place " + std::string(KV_SAMPLE_PLAN) + " 71 A-K100-236-WS " + plan, out), 1) << out;
    EXPECT_NE(out.find("plantool: cannot write " + plan + ": No such file or directory\n"), std::string::npos)
        << out;
    EXPECT_EQ(Plantool("list " + std::string(KV_SAMPLE_PLAN) + " --export " + liste, out), 1) << out;
    EXPECT_NE(out.find("plantool: cannot create " + liste + ": No such file or directory\n"),
              std::string::npos)
        << out;
}

}  // namespace
}  // namespace kv
