// The tools' outputs over the sample program folder against their goldens: the net under a move of code
// that must not change what the program does. KV_UPDATE_GOLDEN=1 rewrites them for review; a mismatch
// leaves "<golden>.actual" beside the golden.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "planning/element_art.h"
#include "support/golden.h"
#include "support/run_command.h"

namespace kv {
namespace {

using test::Lines;

const std::string kFolder = KV_SAMPLE_PROGRAM_FOLDER;
const std::vector<std::string> kPlans = {"sample-plan.tesk3", "series-plan.tesk3"};

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// One run of a tool in the program folder (plan and catalogue named relative to it, so no path of the
// build shows), with what it wrote to both streams and its exit status.
std::string RunTool(const std::string& tool, const std::string& name, const std::string& args) {
    std::string out;
    const int status =
        test::RunCommand("cd " + Quoted(kFolder) + " && " + Quoted(tool) + " " + args + " 2>&1", out);
    return "$ " + name + " " + args + "\n" + out + "[exit " + std::to_string(status) + "]\n";
}

std::string Plantool(const std::string& args) {
    return RunTool(KV_PLANTOOL_PATH, "plantool", args);
}
std::string Cattool(const std::string& args) {
    return RunTool(KV_CATTOOL_PATH, "cattool", args);
}

// The value of "Name=value" in a line of the catalogue dump, empty when the line has none.
std::string Field(const std::string& line, const std::string& name) {
    std::istringstream words(line);
    for (std::string word; words >> word;)
        if (word.rfind(name + "=", 0) == 0) return word.substr(name.size() + 1);
    return {};
}

// The catalogue as the tools read it, one row a line.
std::vector<std::string> CatalogueDump() {
    std::string out;
    test::RunCommand("cd " + Quoted(kFolder) + " && " + Quoted(KV_CATTOOL_PATH) + " dump REPS/Data.mem", out);
    return Lines(out);
}

// The vertex and polygon lines of a mesh dump folded into their count and a digest (FNV-1a): the
// builders' numbers stay covered without a golden of megabytes; counts, box and pieces stay readable.
std::string FoldMeshLines(const std::string& text) {
    std::string folded;
    std::uint64_t digest = 14695981039346656037ull;
    int count = 0;
    const auto flush = [&] {
        if (count == 0) return;
        char line[80];
        std::snprintf(line, sizeof line, "(%d vertex and polygon lines, digest %016llx)\n", count,
                      static_cast<unsigned long long>(digest));
        folded += line;
        digest = 14695981039346656037ull;
        count = 0;
    };
    for (const std::string& line : Lines(text)) {
        if (line.rfind("v ", 0) == 0 || line.rfind("p ", 0) == 0) {
            for (const char c : line + "\n")
                digest = (digest ^ static_cast<unsigned char>(c)) * 1099511628211ull;
            ++count;
            continue;
        }
        flush();
        folded += line + "\n";
    }
    flush();
    return folded;
}

TEST(PlantoolGolden, DumpListSymbolsCorniceAndCheckOfTheSamplePlans) {
    const std::vector<std::pair<std::string, std::string>> commands = {
        {"dump", ""}, {"symbols", ""}, {"cornice", ""}, {"check", " --meshes"}};
    for (const auto& [command, flags] : commands) {
        std::string text;
        for (const std::string& plan : kPlans) text += Plantool(command + " " + plan + flags);
        EXPECT_TRUE(test::MatchesGolden(text, "tools/plantool_" + command + ".txt"));
    }
    std::string list;
    for (const std::string& plan : kPlans)
        for (const char* slot : {"1", "2", "3"})
            list += Plantool("list " + plan + " --slot " + slot + " --factor 100");
    EXPECT_TRUE(test::MatchesGolden(list, "tools/plantool_list.txt"));
}

// Each article's section of a `meshtool --articles` run ("== article NUMBER", its output, "== exit STATUS")
// as the run of that article alone shows it, with its vertex and polygon lines folded; `failed` counts
// the sections with another status than 0. Fails unless the sections name the articles in their order.
::testing::AssertionResult ArticleRuns(const std::string& out, const std::vector<std::string>& articles,
                                       const std::string& flags, std::string& text, int& failed) {
    const std::string header = "== article ", footer = "== exit ";
    std::size_t at = 0;
    for (const std::string& article : articles) {
        const std::string opening = header + article + "\n";
        if (out.compare(at, opening.size(), opening) != 0)
            return ::testing::AssertionFailure() << "no section of " << article << " at " << at;
        const std::size_t body = at + opening.size();
        const std::size_t end = out.find("\n" + footer, body - 1);
        const std::size_t close = end == std::string::npos ? end : out.find('\n', end + 1);
        if (close == std::string::npos)
            return ::testing::AssertionFailure() << "the section of " << article << " is not closed";
        const std::string status = out.substr(end + 1 + footer.size(), close - end - 1 - footer.size());
        failed += status != "0";
        text += FoldMeshLines("$ meshtool --article " + Quoted(article) + flags + "\n" +
                              out.substr(body, end + 1 - body) + "[exit " + status + "]\n");
        at = close + 1;
    }
    if (at != out.size())
        return ::testing::AssertionFailure() << "more after the last section: " << out.substr(at);
    return ::testing::AssertionSuccess();
}

// One article of every element type of each table the mesh builders read, and every start article, built
// in one meshtool run (a run's start-up costs more than most builds).
TEST(MeshtoolGolden, PiecesOfOneArticlePerTypeAndOfEveryStartArticle) {
    std::vector<std::string> articles;
    std::set<std::string> seenType, seenArticle;
    for (const std::string& line : CatalogueDump()) {
        const std::string table = line.substr(0, line.find(' '));
        const bool row = table == "general" || table == "tesk3" || table == "olvena" || table == "tolva2";
        if (!row && table != "start") continue;
        const std::string article = Field(line, "Artikelnummer");
        if (row && !seenType.insert(table + " " + Field(line, "Artikelname")).second) continue;
        if (seenArticle.insert(article).second) articles.push_back(article);
    }
    ASSERT_GT(articles.size(), 20u);
    std::string list;
    for (const std::string& article : articles) list += " " + Quoted(article);
    std::string out;
    const int status = test::RunCommand("cd " + Quoted(kFolder) + " && printf '%s\\n'" + list + " | " +
                                            Quoted(KV_MESHTOOL_PATH) + " --articles - --pieces 2>&1",
                                        out);
    std::string text;
    int failed = 0;
    ASSERT_TRUE(ArticleRuns(out, articles, " --pieces", text, failed));
    EXPECT_EQ(status, failed == 0 ? 0 : 1) << "the run's status, with " << failed << " articles failed";
    EXPECT_TRUE(test::MatchesGolden(text, "tools/meshtool_pieces.txt"));
}

// The panel of every series the catalogue offers (those of the Palvo family by the general rows it holds
// of them, as the panel shows them), of the first series it names but does not offer, and its check.
TEST(CattoolGolden, PanelOfEveryOfferedSeriesAndCheckOfTheSampleCatalogue) {
    std::set<int> named, offered;
    bool availableList = false;
    for (const std::string& line : CatalogueDump()) {
        if (line == "# available series after loading:") availableList = true;
        if (availableList && line.rfind("#   ", 0) == 0) offered.insert(std::stoi(line.substr(4)));
        for (const char* name : {"Modellreihe", "series"})
            if (const std::string value = Field(line, name); !value.empty()) named.insert(std::stoi(value));
        if (const std::string value = Field(line, "Modellreihe");
            line.rfind("general ", 0) == 0 && !value.empty() &&
            IstPalvoFamilie(static_cast<TModellReihe>(std::stoi(value))))
            offered.insert(std::stoi(value));
    }
    ASSERT_GT(offered.size(), 10u);
    std::string panels;
    bool notOffered = false;
    for (const int code : named) {
        if (!offered.contains(code) && std::exchange(notOffered, true)) continue;
        panels += Cattool("panel REPS/Data.mem " + std::to_string(code));
    }
    EXPECT_TRUE(test::MatchesGolden(panels, "tools/cattool_panel.txt"));
    EXPECT_TRUE(test::MatchesGolden(Cattool("check REPS/Data.mem"), "tools/cattool_check.txt"));
}

TEST(ScenetoolGolden, RoomOfEverySlotOfTheSamplePlan) {
    std::string text;
    for (const char* slot : {"1", "2", "3"})
        text += RunTool(KV_SCENETOOL_PATH, "scenetool", std::string("room sample-plan.tesk3 --slot ") + slot);
    EXPECT_TRUE(test::MatchesGolden(text, "tools/scenetool_room.txt"));
}

}  // namespace
}  // namespace kv
