// The tools' outputs over the sample program folder against their goldens: the net under a move of code
// that must not change what the program does. KV_UPDATE_GOLDEN=1 rewrites them for review; a mismatch
// leaves "<golden>.actual" beside the golden.
#include <gtest/gtest.h>

#include <algorithm>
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

// One run of a tool in the program folder over the lines given on its standard input, each of which it
// runs as a command of its own ("== HEAD" before its output, "== exit STATUS" after): a run's start-up
// under the sanitizers costs more than most commands. Each pair is a line and the command line that runs
// it alone; the results are the texts the runs of their own give, as RunTool shows them.
std::vector<std::string> RunBatch(const std::string& tool, const std::string& args,
                                  const std::string& headPrefix,
                                  const std::vector<std::pair<std::string, std::string>>& runs) {
    std::string lines;
    for (const auto& run : runs) lines += " " + Quoted(run.first);
    std::string out;
    const int status = test::RunCommand(
        "cd " + Quoted(kFolder) + " && printf '%s\\n'" + lines + " | " + Quoted(tool) + " " + args + " 2>&1",
        out);
    std::vector<std::string> texts;
    const std::string footer = "== exit ";
    std::size_t at = 0;
    int failed = 0;
    for (const auto& [line, command] : runs) {
        const std::string opening = "== " + headPrefix + line + "\n";
        const std::size_t end = out.find("\n" + footer, at + opening.size() - 1);
        const std::size_t close = end == std::string::npos ? end : out.find('\n', end + 1);
        if (out.compare(at, opening.size(), opening) != 0 || close == std::string::npos) {
            ADD_FAILURE() << "no lines of " << line << " at:\n" << out.substr(at, 2000);
            return texts;
        }
        const std::string result = out.substr(end + 1 + footer.size(), close - end - 1 - footer.size());
        failed += result != "0";
        texts.push_back("$ " + command + "\n" +
                        out.substr(at + opening.size(), end + 1 - at - opening.size()) + "[exit " + result +
                        "]\n");
        at = close + 1;
    }
    EXPECT_EQ(out.substr(at), "") << "after the last command";
    EXPECT_EQ(status, failed == 0 ? 0 : 1) << "the run's status, with " << failed << " commands failed";
    return texts;
}

// The commands in one run of the tool, each shown as the run of its own.
std::vector<std::string> Batch(const std::string& tool, const std::string& name,
                               const std::vector<std::string>& commands) {
    std::vector<std::pair<std::string, std::string>> runs;
    for (const std::string& command : commands) runs.emplace_back(command, name + " " + command);
    return RunBatch(tool, "batch", "", runs);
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

// One article of every element type of each table the mesh builders read, and every placeholder.
std::vector<std::string> GoldenArticles() {
    std::vector<std::string> articles;
    std::set<std::string> seenType, seenArticle;
    for (const std::string& line : CatalogueDump()) {
        const std::string table = line.substr(0, line.find(' '));
        const bool row = table == "general" || table == "tesk3" || table == "olvena" || table == "tolva2";
        if (!row && table != "placeholder") continue;
        const std::string article = Field(line, "Artikelnummer");
        if (row && !seenType.insert(table + " " + Field(line, "Artikelname")).second) continue;
        if (seenArticle.insert(article).second) articles.push_back(article);
    }
    return articles;
}

// The articles built in one meshtool run, each shown as its run of its own with --pieces.
std::vector<std::string> ArticleBatch(const std::vector<std::string>& articles) {
    std::vector<std::pair<std::string, std::string>> runs;
    for (const std::string& article : articles)
        runs.emplace_back(article, "meshtool --article " + Quoted(article) + " --pieces");
    return RunBatch(KV_MESHTOOL_PATH, "--articles - --pieces", "article ", runs);
}

// The golden articles built in one meshtool run (a run's start-up costs more than most builds).
TEST(MeshtoolGolden, PiecesOfOneArticlePerTypeAndOfEveryPlaceholder) {
    const std::vector<std::string> articles = GoldenArticles();
    ASSERT_GT(articles.size(), 20u);
    std::string text;
    for (const std::string& run : ArticleBatch(articles)) text += FoldMeshLines(run);
    EXPECT_TRUE(test::MatchesGolden(text, "tools/meshtool_pieces.txt"));
}

// An article of a list builds as its run of its own would, whatever the articles before it built: the list
// in reverse gives each article the text it gives in order. Besides the golden articles, some that each ask
// for pictures of their own while they build, which are numbered in the order asked for: a number kept
// from an earlier article shows in a later one's polygons and pieces.
TEST(MeshtoolGolden, EachArticleOfAListBuildsAlikeInReverseOrder) {
    std::vector<std::string> articles = GoldenArticles();
    for (const char* article :
         {"C360E-WS", "K271-123-SR", "UL270-236-RI", "OL120-SK6-SR", "TV308-180-KT", "S316-223-WS"})
        if (std::find(articles.begin(), articles.end(), article) == articles.end())
            articles.push_back(article);
    const std::vector<std::string> inOrder = ArticleBatch(articles);
    std::vector<std::string> reversed = ArticleBatch({articles.rbegin(), articles.rend()});
    ASSERT_EQ(inOrder.size(), articles.size());
    ASSERT_EQ(reversed.size(), articles.size());
    std::reverse(reversed.begin(), reversed.end());
    for (std::size_t i = 0; i < articles.size(); ++i)
        EXPECT_TRUE(test::SameLines(inOrder[i], reversed[i])) << articles[i];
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
    std::vector<std::string> lines;
    bool notOffered = false;
    for (const int code : named)
        if (offered.contains(code) || !std::exchange(notOffered, true))
            lines.push_back("panel REPS/Data.mem " + std::to_string(code));
    lines.push_back("check REPS/Data.mem");
    std::vector<std::string> runs = Batch(KV_CATTOOL_PATH, "cattool", lines);
    ASSERT_EQ(runs.size(), lines.size());
    const std::string check = runs.back();
    runs.pop_back();
    std::string panels;
    for (const std::string& run : runs) panels += run;
    EXPECT_TRUE(test::MatchesGolden(panels, "tools/cattool_panel.txt"));
    EXPECT_TRUE(test::MatchesGolden(check, "tools/cattool_check.txt"));
}

TEST(ScenetoolGolden, RoomOfEverySlotOfTheSamplePlan) {
    std::string text;
    for (const char* slot : {"1", "2", "3"})
        text += RunTool(KV_SCENETOOL_PATH, "scenetool", std::string("room sample-plan.tesk3 --slot ") + slot);
    EXPECT_TRUE(test::MatchesGolden(text, "tools/scenetool_room.txt"));
}

}  // namespace
}  // namespace kv
