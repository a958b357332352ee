// The docs' example commands, read from the markdown as a reader sees them.
#include "support/doc_examples.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "support/golden.h"
#include "support/run_command.h"
#include "support/temp_dir.h"

namespace kv::test {
namespace {

// The README's abbreviations, under the scratch folder's build/release (see its tools section).
constexpr const char* kDataMem = "build/release/src/app/REPS/Data.mem";
// Both paths are relative, so they hold only from a folder that has build/release in it, as
// RunDocExample's scratch folder does.
constexpr const char* kSamplePlan = "build/release/src/app/sample-plan.tesk3";

// Cuts blanks and tabs only. A text of nothing else, or an empty one, comes back empty, which
// DocExamplesOf takes as the sign of a blank line.
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    // With start position 0, rfind can match at the very front only, so the rest of the text is
    // not searched.
    return text.rfind(prefix, 0) == 0;
}

// The words of a command outside quotes; a quoted text counts as part of its word but is left out.
std::vector<std::string> UnquotedWords(const std::string& command) {
    // One empty word to begin with keeps words.back() valid from the first character on. A blank
    // opens a new word only when the last one has content, so a run of blanks yields no empty
    // words.
    std::vector<std::string> words(1);
    char quote = 0;
    for (const char c : command) {
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ' ') {
            if (!words.back().empty()) words.emplace_back();
        } else {
            words.back() += c;
        }
    }
    // A trailing blank, or a last word that stood wholly in quotes, leaves an empty word at the
    // end.
    if (words.back().empty()) words.pop_back();
    return words;
}

// FILE, OUT.jpg, N, KEY: capitals (and underscores) only, an extension in small letters allowed; a path
// (REPS/TEXTUREN.rep) is no placeholder.
bool IsPlaceholder(std::string piece) {
    // A leading sign is dropped, so +N is judged as N. A piece of signs alone becomes empty and
    // fails the last test.
    piece.erase(0, piece.find_first_not_of("+-"));
    if (const std::size_t dot = piece.find('.'); dot != std::string::npos) {
        const std::string extension = piece.substr(dot + 1);
        // The unsigned char parameter keeps bytes above 127 from reaching the character tests as
        // negative values, for which they are undefined.
        if (!std::all_of(extension.begin(), extension.end(),
                         [](unsigned char c) { return std::islower(c) || std::isdigit(c); }))
            return false;
        piece.erase(dot);
    }
    // all_of is true for an empty range, so emptiness needs its own test: IsSynopsis hands in
    // empty pieces where two separators meet.
    return !piece.empty() && std::all_of(piece.begin(), piece.end(),
                                         [](unsigned char c) { return std::isupper(c) || c == '_'; });
}

// Looks at the unquoted words only, so capitals or brackets within quotes do not turn a command
// into a synopsis.
bool IsSynopsis(const std::string& command) {
    for (const std::string& word : UnquotedWords(command)) {
        if (word.find_first_of("[]|") != std::string::npos || word.find("..") != std::string::npos)
            return true;
        // D and P would pass as placeholders. They are exempt only as whole words, the same
        // condition under which WithAbbreviationsSpelledOut replaces them.
        if (word == "D" || word == "P") continue;
        std::string piece;
        // The added "=" closes the last piece, so it is tested inside the loop too. The word
        // size=W,80 gives "size", which is none, then "W", which makes the command a synopsis.
        for (const char c : word + "=") {
            if (c != '=' && c != ',' && c != ':' && c != '@') {
                piece += c;
                continue;
            }
            if (IsPlaceholder(piece)) return true;
            piece.clear();
        }
    }
    return false;
}

// Takes off the prompt and the display wrapper before looking at the first word, since that word
// must be a tool's name. The text kept for running is the one without them.
std::optional<DocExample> ExampleOf(std::string text, const std::string& file) {
    DocExample example{file, {}, {}, {}, false};
    text = Trimmed(text);
    if (StartsWith(text, "$ ")) text = Trimmed(text.substr(2));
    if (StartsWith(text, "xvfb-run ")) {
        example.display = true;
        text = Trimmed(text.substr(9));
        // Only this option of xvfb-run is taken off. After another one the option itself would be
        // the first word, and the candidate would be dropped.
        if (StartsWith(text, "-a ")) text = Trimmed(text.substr(3));
    }
    const std::vector<std::string> words = UnquotedWords(text);
    if (words.empty() || std::find(kDocTools.begin(), kDocTools.end(), words[0]) == kDocTools.end())
        return std::nullopt;
    if (IsSynopsis(text)) return std::nullopt;
    example.text = text;
    example.tool = words[0];
    example.command = words.size() > 1 ? words[1] : "";
    return example;
}

// A line break and the indent after it, as the reader sees them: one blank.
std::string Folded(const std::string& span) {
    std::string folded;
    for (std::size_t i = 0; i < span.size(); ++i) {
        if (span[i] != '\n') {
            folded += span[i];
            continue;
        }
        // The break becomes one blank and the blanks after it are skipped, so "cattool\n   build"
        // turns into "cattool build".
        folded += ' ';
        while (i + 1 < span.size() && span[i + 1] == ' ') ++i;
    }
    return folded;
}

bool HoldsBlankLine(const std::string& text) {
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
        // The first character after the break that is no blank decides: in "a\n  \nb" it is the
        // second break, so the line between is blank. At the end of the text there is none, and
        // npos must not be used as an index.
        const std::size_t next = text.find_first_not_of(' ', at + 1);
        if (next != std::string::npos && text[next] == '\n') return true;
    }
    return false;
}

std::size_t BacktickRun(const std::string& text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && text[end] == '`') ++end;
    return end - at;
}

// The inline code spans of the prose: a run of backticks up to the next run as long, within a paragraph.
std::vector<std::string> CodeSpans(const std::string& prose) {
    std::vector<std::string> spans;
    for (std::size_t at = prose.find('`'); at != std::string::npos;) {
        const std::size_t run = BacktickRun(prose, at);
        // Runs of another length are stepped over whole. In ``a`b`` the single backtick does not
        // close the double run, and the content is a`b.
        std::size_t close = prose.find('`', at + run);
        while (close != std::string::npos && BacktickRun(prose, close) != run)
            close = prose.find('`', close + BacktickRun(prose, close));
        const std::string content =
            close == std::string::npos ? std::string() : prose.substr(at + run, close - at - run);
        // Without a partner in the same paragraph the opening run is plain text. The search goes
        // on right behind it, not behind the run tried as its end, so that one may still open a
        // span.
        if (close == std::string::npos || HoldsBlankLine(content)) {
            at = prose.find('`', at + run);
            continue;
        }
        spans.push_back(Folded(content));
        at = prose.find('`', close + run);
    }
    return spans;
}

}  // namespace

// One pass over the lines sorts them into code lines and prose, and the spans are then read from
// the prose. The examples of code blocks therefore come before those of inline spans, whatever
// their places in the text.
std::vector<DocExample> DocExamplesOf(const std::string& markdown, const std::string& file) {
    std::vector<std::string> candidates;
    std::string prose;  // the text outside code blocks, a code block's lines left blank
    // previousBlank starts true so that an indented block may begin on the first line.
    bool fenced = false, indented = false, previousBlank = true;
    for (const std::string& line : Lines(markdown)) {
        const bool blank = Trimmed(line).empty();
        // Tested before the fenced state, because the same kind of line opens and closes a block.
        if (StartsWith(Trimmed(line), "```")) {
            fenced = !fenced;
            // The empty line left in the prose makes HoldsBlankLine reject a span that would reach
            // from before the block to behind it.
            prose += '\n';
        } else if (fenced) {
            candidates.push_back(line);
            prose += '\n';
        } else if (!blank && StartsWith(line, "    ") && (previousBlank || indented)) {
            // Four blanks count as code only after a blank line or within such a block. Elsewhere
            // they are the indent of a wrapped paragraph or list line, which stays prose.
            indented = true;
            candidates.push_back(line);
            prose += '\n';
        } else {
            indented = false;
            prose += line + '\n';
        }
        previousBlank = blank;
    }
    for (const std::string& span : CodeSpans(prose)) candidates.push_back(span);

    std::vector<DocExample> examples;
    for (const std::string& candidate : candidates)
        if (std::optional<DocExample> example = ExampleOf(candidate, file)) examples.push_back(*example);
    return examples;
}

std::vector<std::string> DocFiles(const std::filesystem::path& sourceDir) {
    std::vector<std::string> docs;
    for (const auto& entry : std::filesystem::directory_iterator(sourceDir / "docs"))
        if (entry.path().extension() == ".md") docs.push_back("docs/" + entry.path().filename().string());
    // directory_iterator gives no fixed order, so the names are sorted. The README goes in
    // afterwards to stay first.
    std::sort(docs.begin(), docs.end());
    docs.insert(docs.begin(), "README.md");
    return docs;
}

std::vector<DocExample> DocExamples(const std::filesystem::path& sourceDir) {
    std::vector<DocExample> examples;
    for (const std::string& file : DocFiles(sourceDir))
        for (DocExample& example : DocExamplesOf(ReadText(sourceDir / file), file))
            examples.push_back(std::move(example));
    return examples;
}

std::string WithAbbreviationsSpelledOut(const std::string& command) {
    std::string out;
    char quote = 0;
    for (std::size_t i = 0; i < command.size(); ++i) {
        const char c = command[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if ((c == 'D' || c == 'P') && (i == 0 || command[i - 1] == ' ') &&
                   (i + 1 == command.size() || command[i + 1] == ' ')) {
            // The neighbours are looked up in command, not in out, so "D P" has both letters
            // replaced although the first has already grown into a path.
            out += c == 'D' ? kDataMem : kSamplePlan;
            continue;
        }
        out += c;
    }
    return out;
}

int RunDocExample(const DocExample& example, const DocExampleSetting& setting, std::string& output) {
    const TempDir scratch;
    std::filesystem::create_directory(scratch.Path() / "build");
    // A relative link target would be resolved from the link's own folder, so setting.build and
    // setting.source need to be absolute paths. The build folder has to exist before the link is
    // put into it.
    std::filesystem::create_directory_symlink(setting.build, scratch.Path() / "build" / "release");
    std::filesystem::create_directory_symlink(setting.source / "data", scratch.Path() / "data");
    const std::string display = example.display ? "" : "env -u DISPLAY -u WAYLAND_DISPLAY ";
    // The tool path is quoted, but $PATH stands in double quotes so that the shell still expands
    // it. The folders in front win over installed tools of the same name.
    return RunCommand("cd " + ShellQuoted(scratch.Path().string()) +
                          " && PATH=" + ShellQuoted(setting.toolPath) + ":\"$PATH\" " + display +
                          WithTimeGuard(WithAbbreviationsSpelledOut(example.text), 600) + " 2>&1 < /dev/null",
                      output);
}

std::vector<ToolForm> ToolFormsOf(const std::string& tool, const std::string& usage) {
    std::vector<ToolForm> forms;
    for (std::string line : Lines(usage)) {
        if (StartsWith(line, "usage:")) line.erase(0, 6);
        line = Trimmed(line);
        if (!StartsWith(line, tool + " ")) continue;
        // The line was trimmed first, or the indent of a continuation line would count as the two
        // blanks and cut everything off.
        const std::vector<std::string> words = UnquotedWords(line.substr(0, line.find("  ")));
        if (words.size() < 2) continue;
        ToolForm form{tool, words[1], false};
        // A second word that starts with neither a dash nor a small letter is no command name:
        // "wavgen OUT.wav" gives an empty command that needs an argument.
        if (form.command[0] != '-' && !std::islower(static_cast<unsigned char>(form.command[0]))) {
            form.command.clear();
            form.needsArgument = true;
        } else {
            form.needsArgument = std::any_of(words.begin() + 2, words.end(),
                                             [](const std::string& word) { return word[0] != '['; });
        }
        forms.push_back(form);
    }
    return forms;
}

std::vector<ToolForm> ToolForms(const DocExampleSetting& setting) {
    std::vector<ToolForm> forms;
    for (const std::string& tool : kDocTools) {
        std::string usage;
        // The exit status is not looked at, since only the text matters here, from either stream.
        RunCommand("PATH=" + ShellQuoted(setting.toolPath) + ":\"$PATH\" " + tool + " 2>&1", usage);
        for (ToolForm& form : ToolFormsOf(tool, usage)) forms.push_back(std::move(form));
    }
    return forms;
}

bool NamesOnly(const DocExample& example, const std::vector<ToolForm>& forms) {
    const std::vector<std::string> words = UnquotedWords(example.text);
    // With other than two words the count alone decides: a lone tool name is only a name, three
    // words or more are a command to run.
    if (words.size() != 2) return words.size() < 2;
    return std::any_of(forms.begin(), forms.end(), [&](const ToolForm& form) {
        return form.tool == example.tool && form.command == example.command && form.needsArgument;
    });
}

std::string DocExampleFault(const DocExample& example, int status, const std::string& output) {
    // The status comes first, so output is searched only after a run that claims success.
    if (status != 0) return "exit status " + std::to_string(status);
    for (const std::string& line : Lines(output))
        if (StartsWith(line, example.tool + ": ") || StartsWith(line, "usage:") ||
            line.find("runtime error") != std::string::npos)
            return line;
    return {};
}

}  // namespace kv::test
