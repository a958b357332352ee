// Golden files: a test's text output compared with the expected text kept beside the test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace kv::test {

// The whole file as text (empty when it cannot be read).
std::string ReadText(const std::filesystem::path& file);
// The lines of a text, without their line ends.
std::vector<std::string> Lines(const std::string& text);

// The switch that rewrites the goldens: KV_UPDATE_GOLDEN=1.
inline constexpr const char* kUpdateGoldenVariable = "KV_UPDATE_GOLDEN";

// Compares the text with the golden file folder/name. With KV_UPDATE_GOLDEN=1 the golden is rewritten
// for review instead. A mismatch leaves the actual text beside the golden as "<golden>.actual" and names
// the first line that differs; a match removes an old ".actual".
::testing::AssertionResult MatchesGolden(const std::string& actual, const std::filesystem::path& folder,
                                         const std::string& name);

// Whether the texts are equal; when not, the first line that differs, as a golden's mismatch names it,
// instead of both texts whole.
::testing::AssertionResult SameLines(const std::string& expected, const std::string& actual);

#ifdef KV_GOLDEN_DIR
// The same under the test target's folder (its KV_GOLDEN_DIR definition); the name starts with the
// sub-folder of the test, as in "kranz/golden/kranz_plan_text.txt".
inline ::testing::AssertionResult MatchesGolden(const std::string& actual, const std::string& name) {
    return MatchesGolden(actual, KV_GOLDEN_DIR, name);
}
#endif

}  // namespace kv::test
