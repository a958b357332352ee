// Texts composed of pieces that may be empty: a separator stands only between pieces that are there.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace kv {

// Whether a piece says something: not empty, not blanks only, and not the lone "-" that the code
// tables give a code meaning "none".
bool TextVorhanden(std::string_view piece);

// One piece of a composed text and the separator that goes before it when a piece precedes it.
struct TTextStueck {
    std::string_view vor;
    std::string_view text;
};

// The pieces that are there, each after its separator; the first one without it. Nothing when no
// piece is there. ("a", {"; ", ""}, {", ", "c"}) gives "a, c".
std::string JoinPresent(std::initializer_list<TTextStueck> pieces);

// The same with one separator between all pieces.
std::string JoinPresent(std::initializer_list<std::string_view> pieces, std::string_view separator);

// Appends separator and piece when the piece is there; an empty text takes the piece alone.
void AppendPresent(std::string& text, std::string_view separator, std::string_view piece);

}  // namespace kv
