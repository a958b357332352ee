// The catalogue enumerations: stored forms with older numberings, row text keys, the digit parser.
#include "catalogue/catalogue_enums.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/runtime_error.h"
#include "support/catalogue_fixture.h"
#include "support/file_fixture.h"

namespace kv {
namespace {

using test::Bytes;

// The writers store these ordinals, so an enumerator inserted in the middle would give saved files
// another meaning. The build stops here before that can happen.
static_assert(FarbeEicheSterling == 14 && FSterlingGlatt == 6 && F1FeldSterling == 32 &&
              TBBBSterlingGlatt == 167);
static_assert(TBBBLärcheGlatt == 170 && TBTürenkonsole == 207 && TBfürB400 == 245);
static_assert(TT2Tuerig == 12 && TT3Tuerig == 19 && TSKSchub2_200 == 7 && TTASchwebetuere == 3);
// These are negative checks: a concept loosened so far that it accepts one of these rows no longer
// compiles here.
static_assert(!CatRecordWithHead<TDataElementArrayEntry> && !CatRecordWithPicture<TTesk3Zubehoer>);

// One reader over a target that holds kBefore before the read.
constexpr std::int32_t kBefore = 7;
using Reader = std::function<bool(TFile&, std::int32_t&)>;

// The loader is a template argument, so the lambda captures nothing and loaders with different
// target types all fit the one Reader signature.
template <typename T, bool (*Load)(TFile&, T&)>
Reader ReaderOf() {
    return [](TFile& f, std::int32_t& out) {
        // The target starts at a known value and not at zero, so a loader that clears or half
        // fills it before failing is noticed.
        T target = static_cast<T>(kBefore);
        const bool ok = Load(f, target);
        // The target is copied out after a failed read as well; the tests need it to see that it
        // still holds kBefore.
        out = static_cast<std::int32_t>(target);
        return ok;
    };
}

// The case tables keep the addresses of these four readers, so they must be objects that live as
// long as the program, not temporaries.
const Reader kFarbe = ReaderOf<TFarbe, LoadFarbe>();
const Reader kBeschreibung = ReaderOf<TBeschreibung, LoadBeschreibung>();
const Reader kGriff = ReaderOf<std::uint8_t, LoadFennorSchrankCode>();
const Reader kTuerenArt = ReaderOf<TTuerenArt, LoadTuerenArt>();

// A case is one stored block, given as version and number, with the ordinal it must become today.
// The name only serves the failure message.
struct StoredCase {
    const Reader* reader;
    const char* name;
    std::uint8_t version;
    std::int32_t stored;
    std::int32_t expected;  // -1: the read fails
};

class CatalogueEnumFileTest : public test::FileFixture {
protected:
    // Each call opens a TFile of its own, so no read position or error is carried from one case
    // into the next.
    bool Read(const Reader& reader, const Bytes& bytes, std::int32_t& value) {
        TFile f;
        OpenWith(f, bytes);
        return reader(f, value);
    }
};

// A stored colour moves up by one for each value its version did not have. In version 14, 38
// passes 12 and becomes 39, 39 passes 12 and 40 and becomes 41, 49 passes 51 as well and becomes
// 52. The count shrinks to match: 65 colours today, 62 in version 14 and 63 in version 15, so 61
// and 62 are the last numbers those two accept.
TEST_F(CatalogueEnumFileTest, OlderNumberingsAreMappedAndUnknownNumbersFail) {
    // Handle codes in version 5 lack only 21, so 80 becomes 81. Version 4 lacks more and is out of
    // order: 35 becomes 38 but 36 becomes 34, so no fixed shift can replace the mapping there. For
    // descriptions, version 17 put new values at 291, which moves the raster from 293 to 303; the
    // same stored 291 means a plinth set in version 16 and a bed size in version 17.
    const StoredCase cases[] = {
        // colours: version 14 had no value for today's 12, 40 and 51, version 15 none for 40 and 51
        {&kFarbe, "Farbe", 14, 0, 0},
        {&kFarbe, "Farbe", 14, 11, 11},
        {&kFarbe, "Farbe", 14, 12, EicheRiviera},
        {&kFarbe, "Farbe", 14, 38, 39},
        {&kFarbe, "Farbe", 14, 39, 41},
        {&kFarbe, "Farbe", 14, 48, 50},
        {&kFarbe, "Farbe", 14, 49, 52},
        {&kFarbe, "Farbe", 14, 61, 64},
        {&kFarbe, "Farbe", 14, 62, -1},
        {&kFarbe, "Farbe", 15, 39, 39},
        {&kFarbe, "Farbe", 15, 40, 41},
        {&kFarbe, "Farbe", 15, 49, 50},
        {&kFarbe, "Farbe", 15, 50, 52},
        {&kFarbe, "Farbe", 15, 62, 64},
        {&kFarbe, "Farbe", 15, 63, -1},
        {&kFarbe, "Farbe", 16, 64, 64},
        {&kFarbe, "Farbe", 16, 65, -1},
        {&kFarbe, "Farbe", 16, -1, -1},
        {&kFarbe, "Farbe", 13, 1, -1},
        {&kFarbe, "Farbe", 17, 1, -1},
        // handle codes: version 4 ordered 33..38 differently
        {&kGriff, "Griff", 4, 20, 20},
        {&kGriff, "Griff", 4, 21, 22},
        {&kGriff, "Griff", 4, 32, 33},
        {&kGriff, "Griff", 4, 33, 35},
        {&kGriff, "Griff", 4, 34, 36},
        {&kGriff, "Griff", 4, 35, 38},
        {&kGriff, "Griff", 4, 36, 34},
        {&kGriff, "Griff", 4, 37, 39},
        {&kGriff, "Griff", 4, 38, 40},
        {&kGriff, "Griff", 4, 39, 42},
        {&kGriff, "Griff", 4, 55, 58},
        {&kGriff, "Griff", 4, 56, -1},
        {&kGriff, "Griff", 5, 20, 20},
        {&kGriff, "Griff", 5, 21, 22},
        {&kGriff, "Griff", 5, 80, 81},
        {&kGriff, "Griff", 5, 81, -1},
        {&kGriff, "Griff", 6, 81, 81},
        {&kGriff, "Griff", 6, 82, -1},
        {&kGriff, "Griff", 3, 1, -1},
        {&kGriff, "Griff", 7, 1, -1},
        // descriptions: 15 and 16 numbered the plinth sets and the raster 291..293
        {&kBeschreibung, "Beschreibung", 14, 290, 290},
        {&kBeschreibung, "Beschreibung", 14, 291, -1},
        {&kBeschreibung, "Beschreibung", 15, 291, TB5BlendenAlu},
        {&kBeschreibung, "Beschreibung", 15, 292, TB5BlendenChrom},
        {&kBeschreibung, "Beschreibung", 15, 293, -1},
        {&kBeschreibung, "Beschreibung", 16, 291, TB5BlendenAlu},
        {&kBeschreibung, "Beschreibung", 16, 293, TBRaster112},
        {&kBeschreibung, "Beschreibung", 16, 294, -1},
        {&kBeschreibung, "Beschreibung", 16, 303, -1},
        {&kBeschreibung, "Beschreibung", 17, 291, TBMM90x1902SK},
        {&kBeschreibung, "Beschreibung", 17, 303, 303},
        {&kBeschreibung, "Beschreibung", 17, 304, -1},
        {&kBeschreibung, "Beschreibung", 13, 1, -1},
        {&kBeschreibung, "Beschreibung", 18, 1, -1},
        // door kinds: version 1 only
        {&kTuerenArt, "TuerenArt", 1, 0, 0},
        {&kTuerenArt, "TuerenArt", 1, 7, 7},
        {&kTuerenArt, "TuerenArt", 1, 8, -1},
        {&kTuerenArt, "TuerenArt", 2, 1, -1},
        {&kTuerenArt, "TuerenArt", 0, 1, -1},
    };
    for (const StoredCase& c : cases) {
        std::int32_t value = 0;
        const bool ok = Read(*c.reader, test::VersionedBlock(c.version, c.stored), value);
        // No ordinal is negative, so -1 can stand for a failing read. Unknown versions on both
        // sides of the known range must fail just like numbers past the end.
        EXPECT_EQ(ok, c.expected >= 0) << c.name << " v" << int(c.version) << " " << c.stored;
        // A failed read leaves the target as it was.
        EXPECT_EQ(value, ok ? c.expected : kBefore) << c.name << " v" << int(c.version) << " " << c.stored;
    }
}

TEST_F(CatalogueEnumFileTest, ShortBlocksFailAndLeaveTheTarget) {
    // Each reader is paired with its newest version, so the failure below comes from the missing
    // bytes and not from a refused version.
    const std::pair<const Reader*, std::uint8_t> known[] = {
        {&kFarbe, 16}, {&kBeschreibung, 17}, {&kGriff, 6}, {&kTuerenArt, 1}};
    for (const auto& [reader, version] : known) {
        // A full block is five bytes, the version and a four-byte number. The cases are nothing at
        // all, the version alone, and a number that lacks its last byte; the 1 already read in the
        // last case must not reach the target.
        for (const Bytes& bytes : {Bytes{}, Bytes{version}, Bytes{version, 1, 0, 0}}) {
            std::int32_t value = 0;
            EXPECT_FALSE(Read(*reader, bytes, value)) << int(version) << " " << bytes.size();
            EXPECT_EQ(value, kBefore);
        }
    }
}

TEST_F(CatalogueEnumFileTest, WritersWriteTheNewestVersionAndTheOrdinal) {
    // Grauspiegel is the last colour, 64, so this also pins the upper end of the enumeration.
    EXPECT_EQ(Written([](TFile& f) { return SaveFarbe(f, Grauspiegel); }), test::VersionedBlock(16, 64));
    EXPECT_EQ(Written([](TFile& f) { return SaveBeschreibung(f, TBRaster112); }),
              test::VersionedBlock(17, 303));
    // The bytes are spelled out here to fix the byte order without the help of VersionedBlock: 290
    // is 0x0122, stored as 0x22, 0x01, 0, 0.
    EXPECT_EQ(Written([](TFile& f) { return SaveBeschreibung(f, TBmitAblage); }),
              (Bytes{17, 0x22, 0x01, 0, 0}));
    EXPECT_EQ(Written([](TFile& f) { return SaveFennorSchrankCode(f, 81); }), test::VersionedBlock(6, 81));
    EXPECT_EQ(Written([](TFile& f) { return SaveTuerenArt(f, TTASchwebetuere); }),
              test::VersionedBlock(1, 3));
}

// Every value a writer writes reads back as itself; the bed sizes with drawers 291..300 included.
TEST_F(CatalogueEnumFileTest, EveryValueSurvivesSavingAndLoading) {
    // The save functions take a plain integer and cast it themselves, so one loop can run over
    // four enumerations of different types.
    struct Kind {
        const char* name;
        int count;
        std::function<bool(TFile&, std::int32_t)> save;
        const Reader* load;
    };
    const Kind kinds[] = {
        {"Farbe", kFarbeCount, [](TFile& f, std::int32_t v) { return SaveFarbe(f, TFarbe(v)); }, &kFarbe},
        {"Beschreibung", kBeschreibungCount,
         [](TFile& f, std::int32_t v) { return SaveBeschreibung(f, TBeschreibung(v)); }, &kBeschreibung},
        {"Griff", kFennorSchrankCodeCount,
         [](TFile& f, std::int32_t v) { return SaveFennorSchrankCode(f, std::uint8_t(v)); }, &kGriff},
        {"TuerenArt", kTuerenArtCount,
         [](TFile& f, std::int32_t v) { return SaveTuerenArt(f, TTuerenArt(v)); }, &kTuerenArt},
    };
    for (const Kind& k : kinds) {
        // The upper bound is the count constant of the enumeration, so a value added there is
        // tested without a change here, provided the constant grows with it.
        for (std::int32_t v = 0; v < k.count; ++v) {
            const Bytes bytes = Written([&](TFile& f) { return k.save(f, v); });
            std::int32_t back = -1;
            // A failed read ends the test at the first bad value; a wrong but readable value is
            // reported and the loop goes on.
            ASSERT_TRUE(Read(*k.load, bytes, back)) << k.name << " " << v;
            EXPECT_EQ(back, v) << k.name;
        }
    }
}

// A value outside its enumeration could not be read back: nothing is written.
TEST_F(CatalogueEnumFileTest, AValueOutsideItsEnumerationIsNotWritten) {
    // All four refused writes go to the same file, so a single stray byte from any one of them
    // makes the final check fail.
    const std::string name = dir.File("bad.bin");
    TFile f;
    ASSERT_TRUE(f.OpenFileForWrite(name));
    // Each number is the first one past the end: the last valid ones are 64, 303, 81 and 7.
    EXPECT_FALSE(SaveFarbe(f, TFarbe(65)));
    EXPECT_FALSE(SaveBeschreibung(f, TBeschreibung(304)));
    EXPECT_FALSE(SaveFennorSchrankCode(f, 82));
    EXPECT_FALSE(SaveTuerenArt(f, TTuerenArt(8)));
    // The file is closed before it is read back, so bytes still waiting in a buffer would show up
    // as well.
    ASSERT_TRUE(f.CloseFile());
    EXPECT_TRUE(test::ReadFileBytes(name).empty());
}

// A file whose bytes can be written only up to a limit.
class LimitedFile : public TFile {
public:
    // The limit counts bytes: with 3, the first three writes succeed and each later one fails. No
    // file is opened, so this works only while the writers send their bytes through WriteNextByte.
    explicit LimitedFile(int limit) : limit_(limit) {}
    bool WriteNextByte(std::uint8_t value) override {
        // Counted before the limit is checked, so refused writes are included. That is how the
        // test sees whether a writer went on after a failure.
        ++attempts;
        if (static_cast<int>(written.size()) >= limit_) return false;
        written.push_back(value);
        return true;
    }
    Bytes written;
    int attempts = 0;

private:
    int limit_;
};

TEST(CatalogueEnumWriter, AVersionByteThatCannotBeWrittenEndsTheWriter) {
    LimitedFile none(0);
    EXPECT_FALSE(SaveBeschreibung(none, TBRaster112));
    // One attempt means that the writer gave up after the version byte; had it gone on to the
    // number, the count would be higher.
    EXPECT_EQ(none.attempts, 1);
    LimitedFile partial(3);
    EXPECT_FALSE(SaveFarbe(partial, Grauspiegel));
    // The version and two of the four number bytes got through. The writer reports failure but
    // does not take back what is already written.
    EXPECT_EQ(partial.written, (Bytes{16, 64, 0}));
}

TEST(CatRecordText, KeysAreReadAtTheirOffsetsAsStoredBytes) {
    // 20 characters in the article number, one of them an umlaut (UTF-8 in the source, Windows-1252 stored).
    const auto tesk3 = test::CatalogueRow<TTesk3DataEntry>(
        "Modellnummer=1234567890 Artikelnummer=ART-ä-0123456789012 Kennung=Kennung Bildname=bild.bmp");
    // Ten characters fill this field completely, so the last digit shows that nothing is cut off
    // at the end.
    EXPECT_EQ(CatRecordModellnummer(tesk3), "1234567890");
    // The umlaut comes back as the single byte 0xE4: the function hands out the stored bytes and
    // does not turn them into UTF-8 again.
    EXPECT_EQ(CatRecordArtikelnummer(tesk3), "ART-\xE4-0123456789012");
    EXPECT_EQ(CatRecordIdText(tesk3), "Kennung");
    EXPECT_EQ(CatRecordPictureName(tesk3), "bild.bmp");

    const auto tolva2 = test::CatalogueRow<TTolva2DataEntry>("Modellnummer=T2 Bildname=tolva.bmp");
    EXPECT_EQ(CatRecordModellnummer(tolva2), "T2");
    // The row type has this field, but the line did not set it; an unset text reads as empty.
    EXPECT_EQ(CatRecordArtikelnummer(tolva2), "");
    EXPECT_EQ(CatRecordPictureName(tolva2), "tolva.bmp");

    const auto zub = test::CatalogueRow<TTesk3Zubehoer>("Modellnummer=Z1 Artikelnummer=Z-ART");
    EXPECT_EQ(CatRecordModellnummer(zub), "Z1");
    EXPECT_EQ(CatRecordArtikelnummer(zub), "Z-ART");

    const auto set = test::CatalogueRow<TSetDataEntry>("Artikelnummer=SET-7");
    EXPECT_EQ(CatRecordArtikelnummer(set), "SET-7");
}

TEST(ParseDigits, DigitsUpToTheFirstOtherCharacter) {
    struct Case {
        const char* text;
        bool ok;
        std::int32_t value;
    };
    // The result is false as soon as a character is not a digit, yet the value keeps what was read
    // before it: "4a2" gives 4. Signs and spaces count as other characters. An empty text is
    // accepted and gives 0.
    const Case cases[] = {
        {"0042", true, 42}, {"", true, 0},    {"4a2", false, 4}, {"a", false, 0},
        {"12 ", false, 12}, {"-1", false, 0}, {"+1", false, 0},  {"2147483647", true, 2147483647},
    };
    for (const Case& c : cases) {
        // The start value differs from all expected ones, so the test shows that the value is
        // written in each case, for empty and refused texts too.
        std::int32_t value = -99;
        EXPECT_EQ(ParseDigits(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(ParseDigits, ANumberBeyondTheIntegerRangeOverflows) {
    std::int32_t value = 0;
    // One more than 2147483647, the largest 32-bit signed number, which the test above still
    // accepts.
    EXPECT_THROW(ParseDigits("2147483648", value), EIntOverflow);
    EXPECT_THROW(ParseDigits("99999999999", value), EIntOverflow);
    // Characters after the digits do not matter once the number has overflowed.
    EXPECT_THROW(ParseDigits("3000000000x", value), EIntOverflow);
}

}  // namespace
}  // namespace kv
