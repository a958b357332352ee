// The README's and docs/' example commands, run: each is read from the markdown, so a new one is run
// without a change here. One case a file, each its own process, so that the files run side by side.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/doc_examples.h"
#include "support/golden.h"

namespace kv {
namespace {

// The last lines of a tool's output: enough to see why it failed, not a whole catalogue dump.
std::string Tail(const std::string& output) {
    const std::vector<std::string> lines = test::Lines(output);
    std::string tail;
    for (std::size_t i = lines.size() > 30 ? lines.size() - 30 : 0; i < lines.size(); ++i)
        tail += lines[i] + "\n";
    return tail;
}

class DocExamplesOfFile : public ::testing::TestWithParam<std::string> {};

// Those written under xvfb-run on this test's display, the others with none. An example an earlier file
// gives word for word runs there.
TEST_P(DocExamplesOfFile, RunCleanFromAScratchFolder) {
    const test::DocExampleSetting setting{KV_SOURCE_DIR, KV_BUILD_DIR, KV_TOOL_PATH};
    const std::vector<std::string> files = test::DocFiles(setting.source);
    const std::string file = GetParam();
    std::set<std::string> earlier;
    for (auto other = files.begin(); other != files.end() && *other != file; ++other)
        for (const test::DocExample& example :
             test::DocExamplesOf(test::ReadText(setting.source / *other), *other))
            earlier.insert(example.text);
    std::optional<std::vector<test::ToolForm>> forms;  // read from the tools' usage when a short one asks
    for (const test::DocExample& example : test::DocExamplesOf(test::ReadText(setting.source / file), file)) {
        if (earlier.count(example.text)) continue;
        if (example.text == example.tool) continue;  // the tool's name
        if (example.text.find(' ', example.tool.size() + 1) == std::string::npos) {
            if (!forms) forms = test::ToolForms(setting);
            if (test::NamesOnly(example, *forms)) continue;
        }
        std::string output;
        const int status = test::RunDocExample(example, setting, output);
        EXPECT_EQ(test::DocExampleFault(example, status, output), "")
            << file << ": " << (example.display ? "xvfb-run " : "") << example.text << "\n"
            << Tail(output);
    }
}

INSTANTIATE_TEST_SUITE_P(Docs, DocExamplesOfFile, ::testing::ValuesIn(test::DocFiles(KV_SOURCE_DIR)),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
}  // namespace kv
