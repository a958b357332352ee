// Texts composed of pieces that may be empty.
#include "base/text/text_join.h"

namespace kv {

// Decides whether a piece of text counts as present and joins only those that do. Only spaces are
// ignored, and only for the test: " - " counts as absent, a lone tab as present, and a kept piece
// is appended with its own blanks.
bool TextVorhanden(std::string_view piece) {
    const std::size_t first = piece.find_first_not_of(' ');
    if (first == std::string_view::npos) return false;
    const std::size_t last = piece.find_last_not_of(' ');
    return piece.substr(first, last - first + 1) != "-";
}

std::string JoinPresent(std::initializer_list<TTextStueck> pieces) {
    std::string text;
    bool first = true;
    for (const TTextStueck& piece : pieces) {
        if (!TextVorhanden(piece.text)) continue;
        // Skipped pieces leave the flag set, so absent leading pieces bring no separator.
        if (!first) text += piece.vor;
        text += piece.text;
        first = false;
    }
    return text;
}

std::string JoinPresent(std::initializer_list<std::string_view> pieces, std::string_view separator) {
    std::string text;
    for (std::string_view piece : pieces) AppendPresent(text, separator, piece);
    return text;
}

void AppendPresent(std::string& text, std::string_view separator, std::string_view piece) {
    if (!TextVorhanden(piece)) return;
    if (TextVorhanden(text)) text += separator;
    text += piece;
}

}  // namespace kv
