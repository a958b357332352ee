// The README's and docs/' example commands: every command of every tool has one, and the reading of the
// markdown that finds them. The examples themselves run in the gl set (docs/gl): some need a display, and
// the whole run of the tools is too slow for the sanitizer build.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/doc_examples.h"

namespace kv {
namespace {

using test::DocExample;
using test::ToolForm;

const test::DocExampleSetting kSetting{KV_SOURCE_DIR, KV_BUILD_DIR, KV_TOOL_PATH};

TEST(DocExamples, EveryCommandOfEveryToolHasAnExample) {
    const std::vector<ToolForm> forms = test::ToolForms(kSetting);
    const std::vector<DocExample> examples = test::DocExamples(KV_SOURCE_DIR);
    for (const std::string& tool : test::kDocTools) {
        bool usage = false;
        for (const ToolForm& form : forms) {
            if (form.tool != tool) continue;
            usage = true;
            bool found = false;
            for (const DocExample& example : examples)
                found = found ||
                        (example.tool == tool && (form.command.empty() || example.command == form.command) &&
                         !test::NamesOnly(example, forms));
            EXPECT_TRUE(found) << tool << " " << form.command << ": no example in the README or docs/";
        }
        EXPECT_TRUE(usage) << tool << " printed no usage";
    }
}

// The reading of the markdown: spans across lines, code blocks, xvfb-run, synopses left out, and the
// abbreviations spelled out only where they stand alone outside quotes.
TEST(DocExamples, ReadsSpansAndCodeLinesAndLeavesSynopsesOut) {
    const std::string markdown =
        "Text `plantool list P --slot 2` and `cattool change\n"
        "  D 37 D100 D100-2T-WS 1` wrapped; `plantool dump FILE`, `scenetool room P [--slot N]`,\n"
        "`cattool chain D SERIES KEYS...`, `ordertool judge login|order STATUS REPLY`, `make run`,\n"
        "`cattool panel D 63 kind=K`, `cattool parse D \"$(printf 'F100 100-2T-SO')\"`, ``meshtool `x` ``,\n"
        "`xvfb-run -a scenetool render P --png room.png`, `cattool\n"
        "\n"
        "dump D` across a paragraph.\n"
        "\n"
        "```sh\n"
        "$ reptool list build/release/src/app/REPS/TEXTUREN.rep\n"
        "```\n"
        "\n"
        "    wavgen knock.wav 180 150\n"
        "    meshtool --list\n";
    std::vector<std::string> found;
    for (const DocExample& example : test::DocExamplesOf(markdown, "x.md"))
        found.push_back(example.tool + "|" + example.command + "|" + (example.display ? "display|" : "|") +
                        example.text);
    const std::vector<std::string> expected = {
        "reptool|list||reptool list build/release/src/app/REPS/TEXTUREN.rep",
        "wavgen|knock.wav||wavgen knock.wav 180 150",
        "meshtool|--list||meshtool --list",
        "plantool|list||plantool list P --slot 2",
        "cattool|change||cattool change D 37 D100 D100-2T-WS 1",
        "cattool|parse||cattool parse D \"$(printf 'F100 100-2T-SO')\"",
        "meshtool|`x`||meshtool `x`",
        "scenetool|render|display|scenetool render P --png room.png",
    };
    EXPECT_EQ(found, expected);

    EXPECT_EQ(test::WithAbbreviationsSpelledOut("cattool parse D \"D P\" P2 -P P"),
              "cattool parse build/release/src/app/REPS/Data.mem \"D P\" P2 -P "
              "build/release/src/app/sample-plan.tesk3");
}

// A tool's name, or its name and a command that needs more, is a name in the text; a command that needs
// nothing more is an example. The forms come from the usage as the tools print it.
TEST(DocExamples, ToldNamesFromExamplesByTheToolsUsage) {
    const std::string usage =
        "usage: cattool build SOURCE OUT.mem   parse the source\n"
        "       cattool dump FILE.mem           load the file\n"
        "       cattool   (a description line)\n"
        "usage: ordertool envelope                          the log-off request body\n"
        "usage: scenetool textures [FOLDER]\n"
        "usage: wavgen OUT.wav FREQUENCY_HZ MILLISECONDS\n";
    std::vector<ToolForm> forms;
    for (const std::string tool : {"cattool", "ordertool", "scenetool", "wavgen"})
        for (const ToolForm& form : test::ToolFormsOf(tool, usage)) forms.push_back(form);
    std::vector<std::string> read;
    for (const ToolForm& form : forms)
        read.push_back(form.tool + " " + form.command + (form.needsArgument ? " +" : ""));
    EXPECT_EQ(read, (std::vector<std::string>{"cattool build +", "cattool dump +", "ordertool envelope",
                                              "scenetool textures", "wavgen  +"}));

    const auto names = [&](const std::string& text) {
        const std::vector<DocExample> examples = test::DocExamplesOf("`" + text + "`", "x.md");
        return examples.size() == 1 && test::NamesOnly(examples[0], forms);
    };
    EXPECT_TRUE(names("cattool"));
    EXPECT_TRUE(names("cattool build"));
    EXPECT_FALSE(names("cattool build data/sample/catalogue.txt Data.mem"));
    EXPECT_FALSE(names("ordertool envelope"));
    EXPECT_FALSE(names("scenetool textures"));
    EXPECT_FALSE(names("cattool bulid"));  // a typo is run, and fails
}

TEST(DocExamples, FaultIsTheExitStatusOrTheFirstErrorLine) {
    const DocExample panel{"x.md", "cattool panel D 63", "cattool", "panel", false};
    EXPECT_EQ(test::DocExampleFault(panel, 0, "series 63\ntype menu:\n"), "");
    EXPECT_EQ(test::DocExampleFault(panel, 1, "series 63\n"), "exit status 1");
    EXPECT_EQ(test::DocExampleFault(panel, 0, "x\ncattool: colour 27/27 is not offered\n"),
              "cattool: colour 27/27 is not offered");
    EXPECT_EQ(test::DocExampleFault(panel, 0, "usage: cattool build SOURCE OUT.mem\n"),
              "usage: cattool build SOURCE OUT.mem");
    EXPECT_EQ(test::DocExampleFault(panel, 0, "a.cpp:3:5: runtime error: signed integer overflow\n"),
              "a.cpp:3:5: runtime error: signed integer overflow");
    EXPECT_EQ(test::DocExampleFault(panel, 0, "meshtool: warning\n"), "");
}

}  // namespace
}  // namespace kv
