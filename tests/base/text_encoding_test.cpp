// Conversions between Windows-1252, UTF-16 and UTF-8.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "base/text_encoding.h"

namespace kv {
namespace {

using namespace std::string_view_literals;

TEST(TextEncoding, Cp1252BytesBecomeTheirCharacters) {
    struct Case {
        unsigned char byte;
        const char* utf8;
    };
    const Case cases[] = {
        {0x41, "A"},
        {0x80, "\xE2\x82\xAC"},  // €
        {0x8A, "\xC5\xA0"},      // Š
        {0x96, "\xE2\x80\x93"},  // en dash
        {0x9F, "\xC5\xB8"},      // Ÿ
        {0xA0, "\xC2\xA0"},      // no-break space
        {0xB0, "\xC2\xB0"},      // °
        {0xE4, "\xC3\xA4"},      // ä
        {0xFF, "\xC3\xBF"},      // ÿ
        {0x81, "\xC2\x81"},      // unassigned: the C1 control of the same number
        {0x9D, "\xC2\x9D"},
    };
    for (const Case& c : cases) {
        const std::string byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(Cp1252ToUtf8(byte), c.utf8) << int(c.byte);
        EXPECT_EQ(Utf8ToCp1252(c.utf8), byte) << int(c.byte);
    }
    EXPECT_EQ(Cp1252ToUtf8("Sockelk\xFCrzung 45\xB0"), "Sockelk\xC3\xBCrzung 45\xC2\xB0");
}

TEST(TextEncoding, EveryCp1252ByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = Cp1252ToUtf8(all);
    std::u16string utf16;
    ASSERT_TRUE(Utf8ToUtf16(utf8, utf16));
    EXPECT_EQ(utf16.size(), 256u);
    EXPECT_EQ(Utf8ToCp1252(utf8), all);
}

TEST(TextEncoding, CharactersOutsideCp1252BecomeQuestionMarks) {
    struct Case {
        std::string_view utf8;
        std::string_view cp1252;
    };
    const Case cases[] = {
        {"\xCE\xA9", "?"},              // Ω
        {"a\xE2\x82\xACz", "a\x80z"},   // € inside a text
        {"x\xF0\x9F\x98\x80y", "x?y"},  // one character of four bytes, one mark
        {"\xC2\x80", "?"},              // U+0080: 0x80 is the euro sign
        {"\xFF", "?"},                  // malformed bytes
        {"a\xC3", "a?"},
        {"\xC0\xAF", "??"},       // an overlong "/" never becomes "/"
        {"\xED\xA0\x80", "???"},  // an encoded surrogate is malformed
        {"\x00z"sv, "\x00z"sv},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252);
}

TEST(TextEncoding, Utf16RoundTripKeepsSurrogatePairs) {
    const std::string utf8 = "A\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF";  // Aä€ U+1F600 U+10FFFF
    std::u16string utf16 = u"stale";
    ASSERT_TRUE(Utf8ToUtf16(utf8, utf16));
    EXPECT_EQ(utf16, u"A\u00E4\u20AC\U0001F600\U0010FFFF");
    EXPECT_EQ(utf16.size(), 7u);
    EXPECT_EQ(utf16[3], 0xD83D);
    EXPECT_EQ(utf16[4], 0xDE00);
    EXPECT_EQ(Utf16ToUtf8(utf16), utf8);

    ASSERT_TRUE(Utf8ToUtf16("", utf16));
    EXPECT_TRUE(utf16.empty());
}

TEST(TextEncoding, UnpairedSurrogatesBecomeReplacementCharacters) {
    const std::string fffd = "\xEF\xBF\xBD";
    struct Case {
        std::u16string utf16;
        std::string utf8;
    };
    const Case cases[] = {
        {std::u16string(1, char16_t(0xD800)), fffd},
        {u"a" + std::u16string(1, char16_t(0xDC00)) + u"b", "a" + fffd + "b"},
        {u"a" + std::u16string(1, char16_t(0xDBFF)), "a" + fffd},
        // Low before high is two unpaired halves.
        {std::u16string{char16_t(0xDC00), char16_t(0xD800)}, fffd + fffd},
        // A high surrogate followed by a character that is not a low one keeps that character.
        {std::u16string{char16_t(0xD800), u'x'}, fffd + "x"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8);
}

TEST(TextEncoding, MalformedUtf8IsRefusedWhole) {
    const std::string_view cases[] = {
        "\xFF",
        "\x80",
        "a\xC3",
        "\xE2\x82",  // stray, truncated
        "\xE2\x28\xA1",
        "\xC0\xAF",
        "\xE0\x80\xAF",  // bad continuation, overlong
        "\xED\xA0\x80",
        "\xF4\x90\x80\x80",
        "\xF8\x88\x80\x80\x80",  // surrogate, beyond U+10FFFF
        "ok\xC3\xA4\xC3",
    };
    for (std::string_view text : cases) {
        std::u16string out = u"stale";
        EXPECT_FALSE(Utf8ToUtf16(text, out)) << text;
        EXPECT_TRUE(out.empty()) << text;
    }
}

TEST(TextEncoding, DecodeAndAppendAgreeAtEveryLengthBoundary) {
    for (char32_t cp :
         {0x00u, 0x7Fu, 0x80u, 0x7FFu, 0x800u, 0xD7FFu, 0xE000u, 0xFFFFu, 0x10000u, 0x10FFFFu}) {
        std::string text;
        AppendUtf8(text, cp);
        const std::size_t expectedLength = cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
        EXPECT_EQ(text.size(), expectedLength) << static_cast<unsigned long>(cp);
        std::size_t pos = 0;
        EXPECT_EQ(DecodeUtf8(text, pos), static_cast<long>(cp));
        EXPECT_EQ(pos, text.size());
    }
    // A malformed sequence moves on by one byte, so the next character is still found.
    const std::string_view broken = "\xE2\x82x";
    std::size_t pos = 0;
    EXPECT_EQ(DecodeUtf8(broken, pos), -1);
    EXPECT_EQ(pos, 1u);
}

TEST(TextEncoding, Utf8LeftCountsCharacters) {
    const std::string text = "\xC3\xA4\xC3\xB6\xE2\x82\xAC\xF0\x9F\x98\x80x";  // äö€ U+1F600 x
    EXPECT_EQ(Utf8Left(text, 0), "");
    EXPECT_EQ(Utf8Left(text, 1), "\xC3\xA4");
    EXPECT_EQ(Utf8Left(text, 3), "\xC3\xA4\xC3\xB6\xE2\x82\xAC");
    EXPECT_EQ(Utf8Left(text, 4), "\xC3\xA4\xC3\xB6\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf8Left(text, 5), text);
    EXPECT_EQ(Utf8Left(text, 100), text);
    // A truncated character at the end counts byte by byte; nothing past the end is read.
    EXPECT_EQ(Utf8Left("ab\xE2\x82", 3), "ab\xE2");
}

}  // namespace
}  // namespace kv
