// Scrambled values of options.ini: the stored form, the round trip and the defaults.
#include <gtest/gtest.h>

#include <string>

#include "base/text_encoding.h"
#include "storage/my_ini_file.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

using namespace std::string_literals;

TEST(Scramble, KnownValueByHand) {
    // "qemo7" is 71 65 6D 6F 37 in hexadecimal; each digit moves up by 17: '0'..'9' -> 'A'..'J' and
    // 'A'..'F' -> 'R'..'W'. So 7 1 -> H B, 6 5 -> G F, 6 D -> G U, 6 F -> G W, 3 7 -> D H.
    EXPECT_EQ(ScrambleText("qemo7", kCryptKeyNumber), "HBGFGUGWDH");
    EXPECT_EQ(UnscrambleText("HBGFGUGWDH", kCryptKeyNumber), "qemo7");
    // A factor as the options store it: "1.50" is 31 2E 35 30.
    EXPECT_EQ(ScrambleText("1.50", kCryptKeyNumber), "DBCVDFDA");
}

TEST(Scramble, EveryCodeUpTo255SurvivesAsPlainCapitals) {
    std::string all;
    for (char32_t code = 0; code <= 255; ++code) AppendUtf8(all, code);
    const std::string stored = ScrambleText(all, kCryptKeyNumber);
    ASSERT_EQ(stored.size(), 512u);
    for (const char c : stored) EXPECT_TRUE((c >= 'A' && c <= 'J') || (c >= 'R' && c <= 'W')) << c;
    EXPECT_EQ(UnscrambleText(stored, kCryptKeyNumber), all);

    // Above U+00FF only the low byte is kept: "Đ" is U+0110, "€" U+20AC.
    EXPECT_EQ(UnscrambleText(ScrambleText("Đ€", kCryptKeyNumber), kCryptKeyNumber), "\x10\xC2\xAC"s);
}

TEST(Scramble, HandEditedStoredTextsDecodeWithoutError) {
    struct Case {
        std::string stored, value;
    };
    const Case cases[] = {
        {"HBG", "q"},     // a single character left at the end is dropped
        {"H", ""},        // nothing left
        {"", ""},         // nothing at all
        {"hb", "\0"s},    // 'h' - 17 = 'W' and 'b' - 17 = 'Q': no digits, so 0
        {"\x05R", "\n"},  // 5 - 17 is below 0: reads as 0, the pair is 0A
        {"!R", "\n"},     // '!' - 17 is 16, no digit: 0 as well
        {"AR", "\n"},     // 'A' - 17 is '0', which counts 0 like any non-digit
        {"WW", "ÿ"},      // FF
        {"äWW", "\0ÿ"s},  // "ä" is two bytes, each no digit after the shift
    };
    for (const auto& c : cases) EXPECT_EQ(UnscrambleText(c.stored, kCryptKeyNumber), c.value) << c.stored;
}

TEST(MyIniFile, ScrambledValuesInTheFileAndTheirDefaults) {
    test::TempDir dir;
    const std::string file = dir.File("options.ini");
    {
        CMyIniFile ini(file);
        ini.WriteStringCrypt("PERSONELL", "CODECALC", kCryptKeyNumber, "qemo7");
        ini.WriteStringCrypt("PROTECTED", "CF5", kCryptKeyNumber, "12.75");
        ini.WriteStringCrypt("PROTECTED", "CF6", kCryptKeyNumber, "");
    }
    const test::Bytes bytes = test::ReadFileBytes(file);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
              "[PERSONELL]\r\nCODECALC=HBGFGUGWDH\r\n[PROTECTED]\r\nCF5=DBDCCVDHDF\r\nCF6=\r\n");

    test::WriteFileText(file, std::string(bytes.begin(), bytes.end()) + "CF7=H\r\n");
    const CMyIniFile ini(file);
    EXPECT_EQ(ini.ReadStringCrypt("Personell", "CodeCalc", kCryptKeyNumber, "default"), "qemo7");
    EXPECT_EQ(ini.ReadStringCrypt("PROTECTED", "CF5", kCryptKeyNumber, "0"), "12.75");
    EXPECT_EQ(ini.ReadStringCrypt("PROTECTED", "CF6", kCryptKeyNumber, "0"), "0");  // empty
    EXPECT_EQ(ini.ReadStringCrypt("PROTECTED", "CF7", kCryptKeyNumber, "0"), "0");  // half a pair
    EXPECT_EQ(ini.ReadStringCrypt("PROTECTED", "CF8", kCryptKeyNumber, "0"), "0");  // missing
}

}  // namespace
}  // namespace kv
