// Composed texts: a separator stands only between the pieces that are there.
#include "base/text/text_join.h"

#include <gtest/gtest.h>

#include <string>

namespace kv {
namespace {

// Joins optional pieces of text, leaving out those that are empty, blank or "-". A separator
// belongs to the piece after it and is written only when some text already stands before it, so a
// missing piece takes its separator along.
TEST(TextJoin, SeparatorsStandOnlyBetweenPiecesThatAreThere) {
    EXPECT_EQ(JoinPresent({{"", "TESK5"}, {"; ", ""}, {"; ", "Schubkastenkommode"}}),
              "TESK5; Schubkastenkommode");
    EXPECT_EQ(JoinPresent({{"", "Olvena"}, {"; ", "Komfort-Kastenbett"}, {", ", "-"}}),
              "Olvena; Komfort-Kastenbett");
    EXPECT_EQ(JoinPresent({{"", ""}, {"; ", "b"}, {", ", "c"}}), "b, c")
        << "the first piece there has no separator";
    EXPECT_EQ(JoinPresent({{"", " "}, {"; ", ""}}), "");
    EXPECT_EQ(JoinPresent({"3 SK", ""}, ","), "3 SK");
    // Blanks around the hyphen make no difference: " - " is left out like "-".
    EXPECT_EQ(JoinPresent({"", "a", " - ", "b"}, "; "), "a; b");
    EXPECT_EQ(JoinPresent({"2-türig", "Startelement"}, ";"), "2-türig;Startelement");
    std::string text = "Serie";
    AppendPresent(text, "; ", "");
    AppendPresent(text, "; ", "Typ");
    EXPECT_EQ(text, "Serie; Typ");
    std::string leer;
    AppendPresent(leer, "; ", "Typ");
    EXPECT_EQ(leer, "Typ");
    EXPECT_FALSE(TextVorhanden("-"));
    EXPECT_TRUE(TextVorhanden("1-türig"));
}

}  // namespace
}  // namespace kv
