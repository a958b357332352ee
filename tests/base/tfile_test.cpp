// The binary file: stored byte layouts, buffering, failure on short data, misuse, and the CSV reader.
#include "base/tfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "base/runtime_error.h"
#include "base/sys.h"
#include "support/file_bytes.h"
#include "support/file_fixture.h"
#include "support/platform_fakes.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

using test::Bytes;

using TFileTest = test::FileFixture;

// Checks a binary file class from both sides: what its writers put on disk, byte for byte, and
// what its readers make of given bytes. Fixing the layouts separately from the round trip matters,
// because a writer and a reader sharing the same mistake would still agree with each other. Later
// tests cover buffering, short or invalid data, seeking, two ways of reading separated values, and
// misuse that ends the program. Bad data mostly gives a false result, a bad argument or an
// overlong CSV value throws, and using a file in the wrong direction is fatal.
struct LayoutCase {
    const char* what;
    std::function<bool(TFile&)> write;
    Bytes bytes;
};

// Numbers are stored with the low byte first. A ShortString has a one-byte count, the other two
// strings a four-byte one. The count is in stored units, not in UTF-8 bytes: "Türe €" becomes six
// Windows-1252 bytes and so starts with 6, while one character outside the 16-bit range is stored
// as a surrogate pair and counts 2.
TEST_F(TFileTest, EveryTypeHasItsStoredLayout) {
    const std::string s255(255, 'x');
    Bytes short255 = {0xFF};
    // The expected block is 256 bytes long: the count 0xFF and then 255 characters. The text of
    // 257 characters must give the same block.
    short255.insert(short255.end(), 255, 'x');
    const LayoutCase cases[] = {
        {"Byte", [](TFile& f) { return f.PutByte(0xAB); }, {0xAB}},
        {"AnsiChar", [](TFile& f) { return f.PutAnsiChar('Z'); }, {'Z'}},
        {"Bool true", [](TFile& f) { return f.PutBool(true); }, {0x01}},
        {"Bool false", [](TFile& f) { return f.PutBool(false); }, {0x00}},
        {"Word", [](TFile& f) { return f.PutWord(0x1234); }, {0x34, 0x12}},
        {"Integer -2", [](TFile& f) { return f.PutInteger(-2); }, {0xFE, 0xFF, 0xFF, 0xFF}},
        {"Cardinal", [](TFile& f) { return f.PutCardinal(0xDEADBEEF); }, {0xEF, 0xBE, 0xAD, 0xDE}},
        {"Single 1.0", [](TFile& f) { return f.PutSingle(1.0f); }, {0x00, 0x00, 0x80, 0x3F}},
        {"Double 1.0", [](TFile& f) { return f.PutDouble(1.0); }, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
        {"ShortString empty", [](TFile& f) { return f.PutShortString(""); }, {0x00}},
        {"ShortString 1", [](TFile& f) { return f.PutShortString("A"); }, {0x01, 'A'}},
        {"ShortString 255", [&](TFile& f) { return f.PutShortString(s255); }, short255},
        {"ShortString cut at 255", [&](TFile& f) { return f.PutShortString(s255 + "yz"); }, short255},
        {"ShortString Windows-1252",
         [](TFile& f) { return f.PutShortString("Türe €"); },
         {0x06, 'T', 0xFC, 'r', 'e', ' ', 0x80}},
        {"AnsiString", [](TFile& f) { return f.PutAnsiString("aß"); }, {0x02, 0, 0, 0, 'a', 0xDF}},
        {"AnsiString empty", [](TFile& f) { return f.PutAnsiString(""); }, {0, 0, 0, 0}},
        {"UnicodeString",
         [](TFile& f) { return f.PutUnicodeString("aä€"); },
         {0x03, 0, 0, 0, 'a', 0, 0xE4, 0, 0xAC, 0x20}},
        {"UnicodeString surrogate pair",
         [](TFile& f) { return f.PutUnicodeString("\xF0\x9F\x98\x80"); },
         {0x02, 0, 0, 0, 0x3D, 0xD8, 0x00, 0xDE}},
        {"UnicodeString empty", [](TFile& f) { return f.PutUnicodeString(""); }, {0, 0, 0, 0}},
        {"Block",
         [](TFile& f) {
             const char b[3] = {1, 2, 3};
             return f.PutBlock(b, 3);
         },
         {1, 2, 3}},
        {"enumeration block", [](TFile& f) { return f.SaveEnumBlock(31, 7); }, {31, 7, 0, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(Written(c.write), c.bytes) << c.what;
}

TEST_F(TFileTest, ReadsBackWhatItWrote) {
    Written([](TFile& f) {
        return f.PutByte(200) && f.PutBool(true) && f.PutWord(65535) && f.PutInteger(-123456) &&
               f.PutCardinal(4000000000u) && f.PutSingle(-2.5f) && f.PutDouble(3.25) &&
               f.PutShortString("Schiebetür") && f.PutAnsiString("Kranz") && f.PutUnicodeString("Tür €") &&
               f.PutBlock("xyz", 3) && f.SaveEnumBlock(1, 3);
    });
    TFile f;
    // This is the file that the Written call above left behind.
    ASSERT_TRUE(f.OpenFileForRead(dir.File("w.bin")));
    std::uint8_t b = 0;
    bool flag = false;
    std::uint16_t w = 0;
    std::int32_t i = 0, e = 0;
    std::uint32_t c = 0;
    float s = 0;
    double d = 0;
    std::string shortText, ansiText, unicodeText;
    char block[3] = {};
    // The && chain reads from left to right, in the order of the writes. The stored values carry
    // no type marks, so a different order would take the wrong bytes without noticing.
    ASSERT_TRUE(f.GetByte(b) && f.GetBool(flag) && f.GetWord(w) && f.GetInteger(i) && f.GetCardinal(c) &&
                f.GetSingle(s) && f.GetDouble(d) && f.GetShortString(shortText) &&
                f.GetAnsiString(ansiText) && f.GetUnicodeString(unicodeText) && f.GetBlock(block, 3) &&
                f.LoadEnumBlock(1, 3, e));
    EXPECT_EQ(b, 200);
    EXPECT_TRUE(flag);
    EXPECT_EQ(w, 65535);
    EXPECT_EQ(i, -123456);
    EXPECT_EQ(c, 4000000000u);
    EXPECT_EQ(s, -2.5f);
    EXPECT_EQ(d, 3.25);
    EXPECT_EQ(shortText, "Schiebetür");
    EXPECT_EQ(ansiText, "Kranz");
    EXPECT_EQ(unicodeText, "Tür €");
    EXPECT_EQ(std::string(block, 3), "xyz");
    EXPECT_EQ(e, 3);
    // One more read must fail here; if a reader had taken too few bytes, some would be left over.
    EXPECT_FALSE(f.GetByte(b));
    EXPECT_TRUE(f.IsEOF());
    EXPECT_TRUE(f.CloseFile());
}

TEST_F(TFileTest, AnyNonZeroByteReadsAsTrue) {
    TFile f;
    OpenWith(f, {0x00, 0x02});
    // Each variable starts as the opposite of what is expected, so a reader that left it untouched
    // would be caught.
    bool a = true, b = false;
    ASSERT_TRUE(f.GetBool(a) && f.GetBool(b));
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
}

// The buffer is flushed when a byte arrives and finds it full, not when it becomes full. After 255
// bytes the disk still has 0; byte 256 pushes those 255 out and then waits in the buffer itself
// until CloseFile writes it.
TEST_F(TFileTest, WritesTheDiskIn255BytePieces) {
    const std::string name = dir.File("buf.bin");
    const auto size = [&] { return std::filesystem::file_size(name); };
    TFile f;
    ASSERT_TRUE(f.OpenFileForWrite(name));
    for (int i = 0; i < 255; ++i) ASSERT_TRUE(f.PutByte(static_cast<std::uint8_t>(i)));
    EXPECT_EQ(size(), 0u) << "255 bytes stay in the buffer until the close";
    ASSERT_TRUE(f.PutByte(255));
    EXPECT_EQ(size(), 255u) << "the 256th byte flushes the full buffer";
    ASSERT_TRUE(f.CloseFile());
    EXPECT_EQ(size(), 256u);
    const Bytes bytes = test::ReadFileBytes(name);
    for (int i = 0; i < 256; ++i) ASSERT_EQ(bytes[i], i);
}

// Covers data that ends too early as well as counts, sizes and enumeration values that are
// refused. The huge count claims 2147483647 characters with a single byte behind it, and must end
// in false like the others.
TEST_F(TFileTest, ShortDataFailsEveryReader) {
    struct Case {
        const char* what;
        Bytes bytes;
        std::function<bool(TFile&)> read;
    };
    std::string text;
    const Case cases[] = {
        {"Word of 1 byte",
         {0x01},
         [](TFile& f) {
             std::uint16_t v;
             return f.GetWord(v);
         }},
        {"Integer of 3 bytes",
         {1, 2, 3},
         [](TFile& f) {
             std::int32_t v;
             return f.GetInteger(v);
         }},
        {"Double of 7 bytes",
         {1, 2, 3, 4, 5, 6, 7},
         [](TFile& f) {
             double v;
             return f.GetDouble(v);
         }},
        {"ShortString cut short", {5, 'a', 'b'}, [&](TFile& f) { return f.GetShortString(text); }},
        {"AnsiString cut short", {3, 0, 0, 0, 'a'}, [&](TFile& f) { return f.GetAnsiString(text); }},
        {"AnsiString huge count",
         {0xFF, 0xFF, 0xFF, 0x7F, 'a'},
         [&](TFile& f) { return f.GetAnsiString(text); }},
        {"UnicodeString odd bytes", {1, 0, 0, 0, 'a'}, [&](TFile& f) { return f.GetUnicodeString(text); }},
        {"Block beyond the data",
         {1, 2},
         [](TFile& f) {
             char b[3];
             return f.GetBlock(b, 3);
         }},
        {"Block above the maximum", Bytes(16, 0),
         [](TFile& f) {
             // The buffer really has the size asked for, so a reader that failed to refuse would
             // not write past it. Being static keeps it off the stack.
             static char b[kMaxBlockSize + 1];
             return f.GetBlock(b, kMaxBlockSize + 1);
         }},
        {"Block of negative size",
         {1},
         [](TFile& f) {
             char b[1];
             return f.GetBlock(b, -1);
         }},
        {"enumeration of another version",
         {2, 0, 0, 0, 0},
         [](TFile& f) {
             // True if the call succeeds or changes v, so the expected false proves both that the
             // block was refused and that the 9 is still there.
             std::int32_t v = 9;
             return f.LoadEnumBlock(1, 3, v) || v != 9;
         }},
        {"enumeration out of range",
         {1, 4, 0, 0, 0},
         [](TFile& f) {
             // The stored 4 is one above the maximum of 3 passed to the call.
             std::int32_t v = 9;
             return f.LoadEnumBlock(1, 3, v) || v != 9;
         }},
        {"enumeration negative",
         {1, 0xFF, 0xFF, 0xFF, 0xFF},
         [](TFile& f) {
             // Four 0xFF bytes are -1 as a signed number, which a check against the maximum alone
             // would let through.
             std::int32_t v = 9;
             return f.LoadEnumBlock(1, 3, v) || v != 9;
         }},
    };
    for (const auto& c : cases) {
        // A new object for each case, so no position or buffer content carries over from the one
        // before.
        TFile f;
        OpenWith(f, c.bytes);
        EXPECT_FALSE(c.read(f)) << c.what;
    }
}

TEST_F(TFileTest, VersionOfAnEmptyFileIsZero) {
    TFile f;
    OpenWith(f, {});
    // There is no version to read, and the result is 0 instead of an exception.
    EXPECT_EQ(f.GetVersionsNummer(), 0);
    EXPECT_TRUE(f.IsEOF());
}

// The count 11 is above the limit of 10, so the read stops after the count byte and the next byte
// is the first character. A negative limit is the caller's mistake, not bad data, and throws.
TEST_F(TFileTest, ShortStringAboveItsMaximumFailsBeforeItsCharacters) {
    Bytes bytes = {11};
    for (char c : std::string("abcdefghijk")) bytes.push_back(static_cast<std::uint8_t>(c));
    TFile f;
    OpenWith(f, bytes);
    std::string text = "kept";
    EXPECT_FALSE(f.GetShortString(text, 10));
    std::uint8_t next = 0;
    ASSERT_TRUE(f.GetByte(next));
    EXPECT_EQ(next, 'a') << "the characters were not read";
    EXPECT_THROW(f.GetShortString(text, -1), ERangeError);
}

// The first two counts are -5. Each takes its four bytes and no characters, and the call still
// succeeds, so the following string is found at the right place.
TEST_F(TFileTest, NegativeStringCountsReadAsEmpty) {
    TFile f;
    OpenWith(f, {0xFB, 0xFF, 0xFF, 0xFF, 0xFB, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00});
    std::string unicodeText = "x", ansiText = "x", empty = "x";
    EXPECT_TRUE(f.GetUnicodeString(unicodeText));
    EXPECT_TRUE(f.GetAnsiString(ansiText));
    EXPECT_TRUE(f.GetAnsiString(empty));
    EXPECT_EQ(unicodeText, "");
    EXPECT_EQ(ansiText, "");
    EXPECT_EQ(empty, "");
}

// The count of 2 covers a high surrogate and an "a". The surrogate has no partner and is replaced,
// but the "a" after it must survive.
TEST_F(TFileTest, LoneSurrogatesReadAsReplacementCharacter) {
    TFile f;
    OpenWith(f, {0x02, 0, 0, 0, 0x00, 0xD8, 'a', 0});
    std::string text;
    ASSERT_TRUE(f.GetUnicodeString(text));
    EXPECT_EQ(text,
              "\xEF\xBF\xBD"
              "a");
}

TEST_F(TFileTest, SeekToMovesTheReadPosition) {
    TFile f;
    OpenWith(f, {10, 11, 12, 13});
    std::uint8_t b = 0;
    ASSERT_TRUE(f.SeekTo(2));
    ASSERT_TRUE(f.GetByte(b));
    EXPECT_EQ(b, 12);
    // The counter restarts with the seek: one byte read after SeekTo(2) gives 1, not 3.
    EXPECT_EQ(f.ByteReadSinceLastSeek(), 1);
    ASSERT_TRUE(f.SeekTo(0));
    ASSERT_TRUE(f.GetByte(b));
    EXPECT_EQ(b, 10);
    // The four bytes have offsets 0 to 3, so 4 is already the end.
    EXPECT_FALSE(f.SeekTo(4)) << "seeking to the end finds nothing to read";
    EXPECT_FALSE(f.SeekTo(-1));
}

TEST_F(TFileTest, OpeningFailuresAreReported) {
    TFile f;
    EXPECT_FALSE(f.OpenFileForRead(dir.File("missing.bin")));
    EXPECT_FALSE(f.OpenFileForRead(dir.Path().string()));
    EXPECT_FALSE(f.OpenFileForWrite(dir.File("no/such/folder/x.bin")));
    // The name is kept although the open failed, so it can still be reported.
    EXPECT_EQ(f.GetFileName(), dir.File("no/such/folder/x.bin"));
    EXPECT_FALSE(f.CloseFile()) << "nothing is open";
}

// Blanks on both sides of a value are dropped, and the end of the data ends the line just as a
// line break does.
TEST_F(TFileTest, CsvValuesEndAtSemicolonsAndLineEnds) {
    TFile f;
    const std::string text = "  ab ;cd";
    OpenWith(f, Bytes(text.begin(), text.end()));
    std::string value;
    ASSERT_TRUE(f.GetCSVValue(value));
    EXPECT_EQ(value, "ab");
    EXPECT_FALSE(f.IsLineEndedCSV());
    ASSERT_TRUE(f.GetCSVValue(value));
    EXPECT_EQ(value, "cd");
    EXPECT_TRUE(f.IsLineEndedCSV());
}

// IsLineEndedCSV speaks of the value read last, so it has to be asked after each one. Two
// semicolons in a row give an empty value, not a failure. Byte 0xE4 is read as Windows-1252 and
// comes back as a UTF-8 "ä".
TEST_F(TFileTest, CsvLinesAndCharacters) {
    TFile f;
    OpenWith(f, {'x', ';', ';', 'y', 13, 10, 0xE4, 'z', ' ', ' ', 13, 10});
    std::string value;
    const std::pair<const char*, bool> expected[] = {{"x", false}, {"", false}, {"y", true}, {"äz", true}};
    for (const auto& [text, ended] : expected) {
        ASSERT_TRUE(f.GetCSVValue(value));
        EXPECT_EQ(value, text);
        EXPECT_EQ(f.IsLineEndedCSV(), ended) << text;
    }
}

// With 256 characters and no separator the value is one too long; it throws instead of being cut
// as PutShortString does.
TEST_F(TFileTest, CsvValueLongerThan255IsARangeError) {
    TFile f;
    OpenWith(f, Bytes(256, 'a'));
    std::string value;
    EXPECT_THROW(f.GetCSVValue(value), ERangeError);
}

// Leading blanks and commas are skipped, then the value runs up to the next comma, which stays at
// the front of the rest. From "  ,, abc, def" this takes "abc" and leaves ", def", whose comma the
// next call skips. Empty fields therefore vanish, and blanks behind a value are kept, as in "12 ".
TEST(CsvKomma, TakesTheValueBeforeTheNextComma) {
    struct Case {
        std::string line, value, rest;
    };
    const Case cases[] = {
        {"  ,, abc, def", "abc", ", def"},
        {"abc", "abc", ""},
        {",,", "", ""},
        {" 12 ,x", "12 ", ",x"},
    };
    for (const auto& c : cases) {
        // The call shortens the line in place, so it works on a copy and the message can still
        // show the original.
        std::string line = c.line, value = "old";
        TFile::GetCSVValueKomma(line, value);
        EXPECT_EQ(value, c.value) << c.line;
        EXPECT_EQ(line, c.rest) << c.line;
    }
}

TEST(CsvError, LogsOneLineNamingTheLine) {
    // Has to exist before the call, since the logged line is looked up in its output.
    test::PlatformFakes fakes;
    TFile::CSVError(7, "Wert fehlt", "x;y");
    ASSERT_FALSE(fakes.output.lines.empty());
    EXPECT_TRUE(fakes.output.lines.back().ends_with(" : Error: Zeile 7 Wert fehlt: \"x;y\"!"))
        << fakes.output.lines.back();
}

using TFileDeathTest = TFileTest;

TEST_F(TFileDeathTest, MisuseIsAFatalStop) {
    // In this style the child process starts the test program afresh and runs this test again up
    // to the statement being checked.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string name = dir.File("m.bin");
    EXPECT_EXIT(
        {
            TFile f;
            f.OpenFileForWrite(name);
            std::uint8_t b;
            f.GetByte(b);
        },
        ::testing::ExitedWithCode(1),
        "SYS_BREAKPROGRAM: ERROR: Das File .*m.bin ist nicht zum lesen geöffnet!");
    // The next case needs an existing file; otherwise the open would fail before PutByte is
    // reached.
    test::WriteFileBytes(name, {1});
    EXPECT_EXIT(
        {
            TFile f;
            f.OpenFileForRead(name);
            f.PutByte(1);
        },
        ::testing::ExitedWithCode(1),
        "SYS_BREAKPROGRAM: ERROR: Das File .*m.bin ist nicht zum schreiben geöffnet!");
    // Seeking belongs to reading, so on a file opened for writing it stops the program like a read
    // does.
    EXPECT_EXIT(
        {
            TFile f;
            f.OpenFileForWrite(name);
            f.SeekTo(0);
        },
        ::testing::ExitedWithCode(1), "nicht zum lesen geöffnet!");
    // The byte 0xFF never occurs in UTF-8, so the text has no UTF-16 form to store.
    EXPECT_EXIT(
        {
            TFile f;
            f.OpenFileForWrite(name);
            f.PutUnicodeString("bad \xFF text");
        },
        ::testing::ExitedWithCode(1),
        "SYS_BREAKPROGRAM: TFile.PutUnicodeString: Der Unicode String .* kann nicht gespeichert werden");
}

}  // namespace
}  // namespace kv
