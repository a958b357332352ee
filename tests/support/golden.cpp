// Golden files: compare, rewrite on request, and leave the actual text beside a golden that differs.
#include "support/golden.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "support/file_bytes.h"

namespace kv::test {

namespace {

// Judges text byte for byte and turns a mismatch into a short message about the first line that
// parts. MatchesGolden first asks the environment whether to rewrite, which needs the value to be
// exactly "1"; otherwise it reads the golden and compares it whole. The split into lines serves
// the message alone, through FirstDifference, which SameLines shares.
bool UpdateRequested() {
    const char* update = std::getenv(kUpdateGoldenVariable);
    return update && std::string(update) == "1";
}

// The first line where two texts that differ part, and what each holds there.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
    const std::vector<std::string> want = Lines(expected), got = Lines(actual);
    std::size_t line = 0;
    while (line < want.size() && line < got.size() && want[line] == got[line]) ++line;
    return "first at line " + std::to_string(line + 1) +
           ":\n  expected: " + (line < want.size() ? want[line] : "(end)") +
           "\n  actual:   " + (line < got.size() ? got[line] : "(end)");
}

}  // namespace

std::string ReadText(const std::filesystem::path& file) {
    // Binary mode keeps carriage returns, so other line ends count as a difference.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A final line end adds no empty line: "a\n" and "a" both give one line.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

::testing::AssertionResult MatchesGolden(const std::string& actual, const std::filesystem::path& folder,
                                         const std::string& name) {
    const std::filesystem::path golden = folder / name;
    const std::filesystem::path actualFile = golden.string() + ".actual";
    if (UpdateRequested()) {
        WriteFileText(golden.string(), actual);
        std::filesystem::remove(actualFile);
        return ::testing::AssertionSuccess() << golden << " rewritten";
    }
    // Needed before reading: ReadText gives an empty text for a missing file, which would match an
    // empty output.
    if (!std::filesystem::exists(golden))
        return ::testing::AssertionFailure()
               << golden << " is missing (" << kUpdateGoldenVariable << "=1 writes it)";
    const std::string expected = ReadText(golden);
    if (expected == actual) {
        std::filesystem::remove(actualFile);
        return ::testing::AssertionSuccess();
    }
    WriteFileText(actualFile.string(), actual);
    return ::testing::AssertionFailure() << golden << " differs from the output (left in " << actualFile
                                         << ") " << FirstDifference(expected, actual);
}

::testing::AssertionResult SameLines(const std::string& expected, const std::string& actual) {
    if (expected == actual) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the texts differ " << FirstDifference(expected, actual);
}

}  // namespace kv::test
