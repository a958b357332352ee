// The example commands of the README and docs/: every inline code span and code-block line that starts
// with one of our tools (or with xvfb-run and a tool), read mechanically so that a new example is run
// without a change to its test.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kv::test {

// The tools whose examples the docs give.
inline const std::vector<std::string> kDocTools = {"plantool",  "cattool", "meshtool", "scenetool", "reptool",
                                                   "ordertool", "wavgen",  "bmpgen",   "textgen"};

struct DocExample {
    std::string file;      // the markdown file it stands in, as given
    std::string text;      // the command as written, its line breaks folded into blanks, xvfb-run left off
    std::string tool;      // its first word
    std::string command;   // its second word: the tool's command, option or builder
    bool display = false;  // written under xvfb-run: it needs a display
};

// The examples of one markdown text. A span or line with a placeholder (a word in capitals without a
// digit, such as FILE or N, other than the README's D and P), a bracket or a choice ("0|1", "0..5") is a
// synopsis, not an example, and is left out.
std::vector<DocExample> DocExamplesOf(const std::string& markdown, const std::string& file);

// README.md and docs/*.md, relative to the source folder, in that order.
std::vector<std::string> DocFiles(const std::filesystem::path& sourceDir);

// The examples of every one of DocFiles, in file order.
std::vector<DocExample> DocExamples(const std::filesystem::path& sourceDir);

// The command with the README's abbreviations D (the build's REPS/Data.mem) and P (its sample plan)
// spelled out, as words of their own outside quotes.
std::string WithAbbreviationsSpelledOut(const std::string& command);

// Where an example runs: the source folder (its data/ is the examples' data/), the test build (their
// build/release) and the tools' folders, put first on PATH.
struct DocExampleSetting {
    std::filesystem::path source;
    std::filesystem::path build;
    std::string toolPath;
};

// Runs the example in a fresh scratch folder that holds data/ and build/release as links, so that what
// it writes stays there; one without a display runs with none. Its exit status (137 when it ran past
// the time guard), with what it wrote to both streams in output; its standard input is empty.
int RunDocExample(const DocExample& example, const DocExampleSetting& setting, std::string& output);

// A form of a tool's command as its usage names it: "usage: TOOL COMMAND ..." or "       TOOL COMMAND ...",
// the synopsis ending at two blanks. A form that starts with a placeholder (BUILDER, OUT.wav) has no
// command name; it needs an argument, as a named one does when its synopsis holds a word not in brackets.
struct ToolForm {
    std::string tool;
    std::string command;
    bool needsArgument = false;
};
std::vector<ToolForm> ToolFormsOf(const std::string& tool, const std::string& usage);

// The forms of every tool of kDocTools, each run without arguments for its usage.
std::vector<ToolForm> ToolForms(const DocExampleSetting& setting);

// True when the example only names a tool, or a tool's command that needs more ("`cattool build` writes
// it beside the old file"): a name in the text, not a command to run.
bool NamesOnly(const DocExample& example, const std::vector<ToolForm>& forms);

// What is wrong with a run of an example: its exit status when not 0, or its first line of error text
// (a line that starts with "<tool>: " or "usage:", or a sanitizer's "runtime error"); empty when none.
std::string DocExampleFault(const DocExample& example, int status, const std::string& output);

}  // namespace kv::test
