// Conversions between the stored text forms (Windows-1252 bytes, UTF-16) and UTF-8 in memory.
#include "base/text_encoding.h"

#include <array>
#include <cstdint>

namespace kv {
namespace {

// Code points of bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t Cp1252ToCodePoint(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F) return kHighControls[b - 0x80];
    return b;
}

int CodePointToCp1252(long cp) {
    if (cp < 0) return -1;
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == cp) return static_cast<int>(0x80 + i);
    return -1;
}

}  // namespace

long DecodeUtf8(std::string_view text, std::size_t& pos) {
    if (pos >= text.size()) return -1;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const unsigned char b0 = bytes[pos];
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    int extra;
    long cp;
    long minimum;
    if ((b0 & 0xE0) == 0xC0)
        extra = 1, cp = b0 & 0x1F, minimum = 0x80;
    else if ((b0 & 0xF0) == 0xE0)
        extra = 2, cp = b0 & 0x0F, minimum = 0x800;
    else if ((b0 & 0xF8) == 0xF0)
        extra = 3, cp = b0 & 0x07, minimum = 0x10000;
    else {
        ++pos;
        return -1;
    }
    if (text.size() - pos <= static_cast<std::size_t>(extra)) {
        ++pos;
        return -1;
    }
    for (int i = 1; i <= extra; ++i) {
        const unsigned char b = bytes[pos + static_cast<std::size_t>(i)];
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return -1;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return -1;
    }
    pos += static_cast<std::size_t>(extra) + 1;
    return cp;
}

namespace {

// The texts below are built in place, through a pointer: each is sized for its longest form first and cut
// to what was written, which costs far less than appending character by character.
std::size_t EncodeUtf8(char* out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out[0] = static_cast<char>(cp);
        return 1;
    }
    if (cp < 0x800) {
        out[0] = static_cast<char>(0xC0 | (cp >> 6));
        out[1] = static_cast<char>(0x80 | (cp & 0x3F));
        return 2;
    }
    if (cp < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (cp >> 12));
        out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (cp & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (cp >> 18));
    out[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (cp & 0x3F));
    return 4;
}

}  // namespace

void AppendUtf8(std::string& out, char32_t cp) {
    char bytes[4];
    out.append(bytes, EncodeUtf8(bytes, cp));
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out(3 * bytes.size(), '\0');  // every character of the code page is in the BMP
    char* at = out.data();
    for (const char c : bytes) at += EncodeUtf8(at, Cp1252ToCodePoint(static_cast<unsigned char>(c)));
    out.resize(static_cast<std::size_t>(at - out.data()));
    return out;
}

std::string Utf8ToCp1252(std::string_view utf8) {
    std::string out(utf8.size(), '\0');  // one byte for each character or malformed byte
    char* at = out.data();
    for (std::size_t pos = 0; pos < utf8.size();) {
        const int b = CodePointToCp1252(DecodeUtf8(utf8, pos));
        *at++ = b < 0 ? '?' : static_cast<char>(b);
    }
    out.resize(static_cast<std::size_t>(at - out.data()));
    return out;
}

bool Utf8ToUtf16(std::string_view utf8, std::u16string& out) {
    out.assign(utf8.size(), u'\0');  // a unit takes at least one byte, a pair four
    char16_t* at = out.data();
    for (std::size_t pos = 0; pos < utf8.size();) {
        const long cp = DecodeUtf8(utf8, pos);
        if (cp < 0) {
            out.clear();
            return false;
        }
        if (cp < 0x10000) {
            *at++ = static_cast<char16_t>(cp);
        } else {
            *at++ = static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            *at++ = static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
    }
    out.resize(static_cast<std::size_t>(at - out.data()));
    return true;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out(3 * utf16.size(), '\0');  // three bytes a unit at most, four for a pair
    char* at = out.data();
    const char16_t* units = utf16.data();
    const std::size_t n = utf16.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t u = units[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            at += EncodeUtf8(at, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else {
            at += EncodeUtf8(at, u);  // an unpaired surrogate becomes U+FFFD there
        }
    }
    out.resize(static_cast<std::size_t>(at - out.data()));
    return out;
}

std::string Utf8Left(std::string_view text, std::size_t n) {
    std::size_t pos = 0;
    for (std::size_t count = 0; count < n && pos < text.size(); ++count) DecodeUtf8(text, pos);
    return std::string(text.substr(0, pos));
}

}  // namespace kv
