// The texts of a plan file: the commission record by version, the article-list memo and the free text
// objects of the 2D view.
#include "planning/file/plan_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tfile.h"
#include "support/file_bytes.h"
#include "support/log_file.h"
#include "support/ram_blocks.h"

namespace kv {
namespace {

using test::Bytes;

// These tests write a commission record, the article-list memo or the text objects to a file on a
// RAM drive, compare or patch the bytes, and read them back. Older versions are built by hand or
// by cutting a current file, so the expected layouts are spelled out here. The memo and the text
// objects are globals shared by the tests, so the fixture resets them before and after each one.
class PlanTexts : public ::testing::Test {
protected:
    PlanTexts() { PlanTexteReset(); }
    ~PlanTexts() override { PlanTexteReset(); }
    test::RamDriveScope ram;
};

// A ShortString of `n` bytes cycling through the given ones.
void ShortBytes(Bytes& out, std::size_t n, const Bytes& muster) {
    // The length is a single byte, so `n` must stay within 255. `muster` must not be empty, since
    // the index is taken modulo its size.
    out.push_back(static_cast<std::uint8_t>(n));
    for (std::size_t i = 0; i < n; ++i) out.push_back(muster[i % muster.size()]);
}

// ---- Commission --------------------------------------------------------------------------------------

TEST_F(PlanTexts, AVersion1CommissionReadsSixShortStringsFromWindows1252) {
    Bytes bytes{1};
    // In Windows-1252 0x80 is the euro sign and 0xE4 is ä. 255 is the longest a ShortString can
    // be.
    for (int i = 0; i < 6; ++i) ShortBytes(bytes, 255, {0x80, 0xE4, 'a'});
    TKomission k;
    k.Text[7] = "Liefertermin";
    ASSERT_TRUE(test::RamRead(bytes, [&](TFile& f) { return KomissionLoad(k, f); }));
    std::string erwartet;
    // 255 bytes over a pattern of three give 85 repeats. In UTF-8 each repeat takes 3 + 2 + 1
    // bytes, so the text read is 510 bytes long.
    for (int i = 0; i < 85; ++i) erwartet += "€äa";
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(k.Text[i], erwartet) << i;
    EXPECT_EQ(k.Text[7], "");

    // Cut before the sixth text: the read fails, the five before stay.
    Bytes kurz{1};
    for (int i = 0; i < 5; ++i) ShortBytes(kurz, 3, {'x'});
    TKomission k2;
    EXPECT_FALSE(test::RamRead(kurz, [&](TFile& f) { return KomissionLoad(k2, f); }));
    EXPECT_EQ(k2.Text[5], "xxx");
}

TEST_F(PlanTexts, AVersion2CommissionClearsTheDeliveryDate) {
    TKomission alt;
    for (int i = 1; i <= 7; ++i) alt.Text[i] = "Text " + std::to_string(i);
    Bytes bytes = test::RamWritten([&](TFile& f) { return KomissionSave(alt, f); });
    ASSERT_EQ(bytes[0], 3);
    // Version 2 holds the first six texts only.
    bytes[0] = 2;
    // "Text 7" takes a four-byte length and six two-byte characters, 16 bytes at the end of the
    // file.
    bytes.resize(bytes.size() - (4 + 2 * 6));
    TKomission k;
    k.Text[7] = "1.1.2030";
    ASSERT_TRUE(test::RamRead(bytes, [&](TFile& f) { return KomissionLoad(k, f); }));
    EXPECT_EQ(k.Text[6], "Text 6");
    EXPECT_EQ(k.Text[7], "");
    // The nearest values outside the versions 1 to 3.
    for (const std::uint8_t v : {0, 4}) {
        bytes[0] = v;
        EXPECT_FALSE(test::RamRead(bytes, [&](TFile& f) { return KomissionLoad(k, f); }));
    }
}

TEST_F(PlanTexts, AnEmptyCommissionRoundTripsAsSevenEmptyTexts) {
    TKomission leer;
    const Bytes bytes = test::RamWritten([&](TFile& f) { return KomissionSave(leer, f); });
    // One version byte, then seven four-byte lengths of zero: 29 bytes.
    EXPECT_EQ(bytes.size(), 1u + 7 * 4);
    TKomission k;
    for (std::string& t : k.Text) t = "voll";
    ASSERT_TRUE(test::RamRead(bytes, [&](TFile& f) { return KomissionLoad(k, f); }));
    for (const std::string& t : k.Text) EXPECT_EQ(t, "");
    EXPECT_TRUE(test::AcceptedTruncations(bytes, [&](TFile& f) { return KomissionLoad(k, f); }).empty());
}

// ---- Memo ------------------------------------------------------------------------------------------------

TEST_F(PlanTexts, TheMemoReadsBothVersionsAndLogsAnyOther) {
    test::LogFileScope log;
    MemoArtikelliste = "Zeile\r\nü \xF0\x9F\x98\x80";
    const Bytes bytes = test::RamWritten([](TFile& f) { return save_Memotext_Artikelliste(f); });
    // The memo's version is a four-byte Integer, lowest byte first, unlike the commission's single
    // byte.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), (Bytes{2, 0, 0, 0}));
    const std::string text = MemoArtikelliste;
    MemoArtikelliste.clear();
    ASSERT_TRUE(test::RamRead(bytes, [](TFile& f) { return load_Memotext_Artikelliste(f); }));
    EXPECT_EQ(MemoArtikelliste, text);

    // Version 1, a length of 2, then one Windows-1252 byte per character.
    ASSERT_TRUE(test::RamRead(Bytes{1, 0, 0, 0, 2, 0, 0, 0, 0xE4, 'h'},
                              [](TFile& f) { return load_Memotext_Artikelliste(f); }));
    EXPECT_EQ(MemoArtikelliste, "äh");
    EXPECT_FALSE(test::RamRead(Bytes{3, 0, 0, 0}, [](TFile& f) { return load_Memotext_Artikelliste(f); }));
    // The refused version leaves the memo from the load before in place.
    EXPECT_EQ(MemoArtikelliste, "äh");
    EXPECT_EQ(log.Lines("Unsupported version in load_Memotext_Artikelliste: 3"), 1);
}

// ---- Free text objects ---------------------------------------------------------------------------------

TEST_F(PlanTexts, SixEmptyTextObjectsTake148Bytes) {
    const Bytes bytes = test::RamWritten([](TFile& f) { return saveTextObjects(f); });
    // Four bytes for the block's version, then 24 for each object: its version, four Integers and
    // a text length of zero. 4 + 6 * 24 = 148.
    EXPECT_EQ(bytes.size(), 148u);
    TTextfeld ab{"ab", 1, 2, 3, 4, 1};
    // The length counts two-byte characters, so "ab" has length 2 but takes four bytes. The sixth
    // value given does not appear in the file.
    EXPECT_EQ(
        test::RamWritten([&](TFile& f) { return FreeTextSave(ab, f); }),
        (Bytes{2, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 2, 0, 0, 0, 'a', 0, 'b', 0}));
}

TEST_F(PlanTexts, TextObjectsRoundTripAndVersion1TextsAreConverted) {
    // The last character lies outside the 16-bit range and takes two UTF-16 units, and -5 checks
    // that the sign survives.
    TextObjekt[2] = {"Für den Monteur \xF0\x9F\x98\x80", -5, 7, 1200, 300, 1};
    TextObjekt[6] = {"Ende", 1, 1, 1, 1, 1};
    const Bytes bytes = test::RamWritten([](TFile& f) { return saveTextObjects(f); });
    const auto gespeichert = TextObjekt;
    // Filling every object with other values makes one that the load skips show up in the
    // comparison, the empty ones included.
    TextObjekt.Fill(TTextfeld{"alt", 9, 9, 9, 9, 1});
    ASSERT_TRUE(test::RamRead(bytes, [](TFile& f) { return loadTextObjects(f); }));
    EXPECT_EQ(TextObjekt, gespeichert);
    EXPECT_TRUE(test::AcceptedTruncations(bytes, [](TFile& f) { return loadTextObjects(f); }).empty());

    TTextfeld t;
    ASSERT_TRUE(test::RamRead(
        Bytes{1, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 2, 0, 0, 0, 0xFC, 'r'},
        [&](TFile& f) { return FreeTextLoad(t, f); }));
    EXPECT_EQ(t.Text, "ür");
    EXPECT_EQ(t.Height, 4);
    // A text read from version 1 is written back as version 2.
    EXPECT_EQ(test::RamWritten([&](TFile& f) { return FreeTextSave(t, f); })[0], 2);
}

TEST_F(PlanTexts, UnknownVersionsFailTheBlockSilentlyAndTheObjectWithALogLine) {
    test::LogFileScope log;
    Bytes bytes = test::RamWritten([](TFile& f) { return saveTextObjects(f); });
    bytes[0] = 2;
    EXPECT_FALSE(test::RamRead(bytes, [](TFile& f) { return loadTextObjects(f); }));
    bytes[0] = 1;
    // Object 1 is empty and takes 24 bytes after the block's four, so object 2 begins at byte 28.
    bytes[4 + 24] = 3;  // the version of object 2
    // Set after the bytes were taken, so the text survives only if the load stops at object 2.
    TextObjekt[3].Text = "bleibt";
    EXPECT_FALSE(test::RamRead(bytes, [](TFile& f) { return loadTextObjects(f); }));
    EXPECT_EQ(TextObjekt[3].Text, "bleibt");
    EXPECT_EQ(log.Lines("Unsupported version in TFreeText.Load: 3"), 1);
    EXPECT_EQ(log.Lines("Unsupported version in TFreeText.Load: 2"), 0);
}

}  // namespace
}  // namespace kv
