// Whether a composed text (a gallery caption, an article line's text) holds only pieces that are there:
// no separator at either end or doubled, no lone "-" of a code meaning none.
#pragma once

#include <optional>
#include <string>

namespace kv::test {

// What is wrong with the text's pieces between ";" and "," (a comma after a digit counts as part of a
// number, "1,6cm"), or nothing when every piece says something.
inline std::optional<std::string> EmptyPiece(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::string piece;
    std::optional<std::string> fault;
    const auto check = [&piece, &fault] {
        const std::size_t a = piece.find_first_not_of(' ');
        const std::string trimmed =
            a == std::string::npos ? std::string() : piece.substr(a, piece.find_last_not_of(' ') - a + 1);
        if (!fault && trimmed.empty()) fault = "an empty piece";
        if (!fault && trimmed == "-") fault = "a piece that says none (\"-\")";
        piece.clear();
    };
    for (const char c : text) {
        const bool zahl = c == ',' && !piece.empty() && piece.back() >= '0' && piece.back() <= '9';
        if ((c == ';' || c == ',') && !zahl)
            check();
        else
            piece += c;
    }
    check();
    return fault;
}

}  // namespace kv::test
