// Conversions between the stored text forms (Windows-1252 bytes, UTF-16) and UTF-8 in memory.
#pragma once

#include <string>
#include <string_view>

namespace kv {

// Windows-1252 bytes to UTF-8. Every byte maps to one character (the five bytes the code page
// leaves unassigned map to the C1 controls of the same number), so the conversion is lossless.
std::string Cp1252ToUtf8(std::string_view bytes);
// UTF-8 to Windows-1252; a character the code page lacks becomes '?', and so does each byte of a
// malformed sequence.
std::string Utf8ToCp1252(std::string_view utf8);
// UTF-8 to UTF-16; false (and an empty result) when the text is not well-formed UTF-8.
bool Utf8ToUtf16(std::string_view utf8, std::u16string& out);
// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);

// Decodes one code point at pos and advances pos; returns -1 on a malformed sequence
// (pos then moves past one byte) or at the end of the text.
long DecodeUtf8(std::string_view text, std::size_t& pos);
void AppendUtf8(std::string& out, char32_t cp);
// The first n characters (code points) of a UTF-8 text.
std::string Utf8Left(std::string_view text, std::size_t n);

}  // namespace kv
