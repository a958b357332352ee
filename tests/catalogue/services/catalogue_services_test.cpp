// Row services of the catalogue tables: finders, text keys, the Tesk3 accessory kind block and bed box
// widths, board thickness, and the conversion of a Tesk3 article row into a general article row.
#include "catalogue/services/catalogue_services.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/runtime_error.h"
#include "base/sys.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/tesk3/dimension_tables.h"
#include "support/catalogue_fixture.h"
#include "support/file_fixture.h"
#include "support/platform_fakes.h"

namespace kv {
namespace {

using test::Bytes;

// Gives each test its own catalogue tables and replaced platform services. The output fake
// collects the lines written, so tests can check that a conversion logged exactly one line or
// none.
class CatalogueServicesTest : public ::testing::Test {
protected:
    // Sys is a global and outlives the fixture, so a text left by an earlier test is removed
    // before each one.
    void SetUp() override { Sys.lastText.clear(); }
    test::CatalogueScope catalogue;
    test::PlatformFakes fakes;
};

// ---- Special-manufacture options -------------------------------------------------------------------

TEST_F(CatalogueServicesTest, FindSonderEntryByKindSearchesDownFromTheStart) {
    // The rows are numbered from 1 in this order. Kind 2 occurs twice, in rows 3 and 4, and the
    // last row has kind 0.
    catalogue.Publish(
        "sonder Art=3\n"
        "sonder Art=1\n"
        "sonder Art=2\n"
        "sonder Art=2\n"
        "sonder Art=4\n"
        "sonder Art=9\n"
        "sonder Art=6\n"
        "sonder Art=0\n");

    struct Case {
        std::int32_t start;
        std::uint8_t kind;
        std::int32_t expected;
    };
    // The search goes from the start row towards row 1 and returns the first match. From 8, kind 2
    // is met at row 4 before row 3. From 1, kind 1 is not found, because row 2 lies above the
    // start. From 200 only the eight loaded rows count, so kind 6 is found at row 7. Kind 0 is an
    // ordinary value here and finds row 8.
    const Case cases[] = {
        {5, 4, 5},                          // the start row itself
        {5, 6, 0},                          // only row 7 has it
        {8, 2, 4},                          // the highest of two
        {1, 3, 1}, {1, 1, 0}, {200, 6, 7},  // from the table's end: rows above the loaded count do not exist
        {8, 0, 8}, {4, 5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindSonderEntryByKind(c.start, c.kind), c.expected) << c.start << " " << int(c.kind);
    // The start must lie in 1 to 200, whatever the number of loaded rows; 0 and 201 are the first
    // values outside on either side.
    EXPECT_THROW(FindSonderEntryByKind(0, 3), ERangeError);
    EXPECT_THROW(FindSonderEntryByKind(201, 3), ERangeError);
    // Start 200 stays within the permitted range after the table is freed, so the answer is the
    // not-found value 0 and not an exception.
    SonderDataArray.Free();
    EXPECT_EQ(FindSonderEntryByKind(200, 0), 0) << "an empty table has no row of kind 0 either";
}

TEST_F(CatalogueServicesTest, TextKeysAreTheStoredBytes) {
    // The source is UTF-8; the rows hold Windows-1252.
    const auto option =
        test::CatalogueRow<TDataElementSonderEntry>("Modellnummer=Sä12 Artikelnummer=Kürzung");
    // The umlaut is two bytes in UTF-8 but the single byte E4 in the row. The literal is split
    // because a hexadecimal escape takes in every hexadecimal digit that follows, and the 12 would
    // become part of it.
    EXPECT_EQ(SonderEntryModellnummer(option),
              "S\xE4"
              "12");
    EXPECT_EQ(SonderEntryArtikelnummer(option), "K\xFCrzung");

    const auto row =
        test::CatalogueRow<TDataElementArrayEntry>("Modellnummer=M1 Artikelnummer=Aé2 Bildname=bild.jpg");
    EXPECT_EQ(GetModelNumber(row), "M1");
    // Split for the same reason as above, since the 2 behind E9 is a hexadecimal digit.
    EXPECT_EQ(GetArticleNumber(row),
              "A\xE9"
              "2");
    EXPECT_EQ(GetPictureFilename(row), "bild.jpg");
}

TEST_F(CatalogueServicesTest, ClearingARowZeroesEveryByte) {
    TDataElementArrayEntry general;
    // Every byte starts non-zero, so one that the clearing misses, even between the named fields,
    // makes the comparison with a zeroed row fail.
    general.bytes.fill(0x5A);
    ClearDataElementEntry(general);
    EXPECT_EQ(general, TDataElementArrayEntry{});
    TDataZubArrayEntry zub;
    zub.bytes.fill(0x5A);
    ClearDataZubEntry(zub);
    EXPECT_EQ(zub, TDataZubArrayEntry{});
    TTesk3Zubehoer tesk3Zub;
    tesk3Zub.bytes.fill(0x5A);
    ClearTesk3Zubehoer(tesk3Zub);
    EXPECT_EQ(tesk3Zub, TTesk3Zubehoer{});
}

// ---- Palvo accessories -----------------------------------------------------------------------------

TEST_F(CatalogueServicesTest, FindPalvoZubehoerMatchesGroupNameAndTheGivenColourAndWidth) {
    // The rows hold their width in centimetres, while the search takes millimetres.
    catalogue.Publish(
        "palvozub Gruppe=5 Zubehoername=4 Farbe=3 Breite=50\n"
        "palvozub Gruppe=5 Zubehoername=4 Farbe=3 Breite=60\n"
        "palvozub Gruppe=5 Zubehoername=4 Farbe=7 Breite=0\n"
        "palvozub Gruppe=6 Zubehoername=4 Farbe=3 Breite=60\n");
    struct Case {
        std::uint8_t group, name, colour;
        std::int32_t width;
        std::int32_t expected;
    };
    // Colour 0 and width 0 in the query mean that any value fits. For {5, 4, 0, 600}, row 1 has 50
    // * 10 = 500 and is passed over, and row 2 has 60 * 10 = 600 and matches. Group and name have
    // no such wildcard and must always be equal. For {5, 4, 3, 60}, 60 mm equals neither 500 nor
    // 600, and the row of width 0 has another colour.
    const Case cases[] = {
        {5, 4, 0, 0, 1},                       // width 0 ignores the rows' widths
        {5, 4, 0, 600, 2},                     // skips width 50, accepts 60
        {5, 4, 3, 600, 2}, {5, 4, 7, 600, 3},  // a row of width 0 fits any width
        {5, 4, 7, 0, 3},   {5, 4, 9, 0, 0},   {6, 4, 3, 500, 0}, {6, 4, 3, 600, 4},
        {5, 9, 0, 0, 0},   {4, 4, 0, 0, 0},   {5, 4, 3, 60, 0},  // the width is in mm, the row's in cm
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindPalvoZubehoer(c.group, c.name, c.colour, c.width), c.expected)
            << int(c.group) << " " << int(c.name) << " " << int(c.colour) << " " << c.width;
}

TEST_F(CatalogueServicesTest, FindPalvoZubehoerRecordComparesSixFields) {
    const std::string compared = "Gruppe=5 Zubehoername=4 Farbe=3 Breite=60 HoeheN=200 Beschreibung=9";
    // Rows 2 and 3 agree in the six compared fields and differ in others, so both fit the same
    // key. Row 1 differs in group, name, colour and width and keeps the expected answer from being
    // simply the first row.
    catalogue.Publish(
        "palvozub Gruppe=1 Zubehoername=1 Farbe=1 Breite=1\n"
        "palvozub " +
        compared +
        "\n"
        // differs only in fields that are not compared
        "palvozub " +
        compared + " Artikelnummer=other Front=12 Code110=1 Aussenfarbe=8\n");
    const TPalvoDataZubehoerEntry a = PalvoZubehoerArray[2];
    // The key is row 3 itself, yet row 2 is returned: the search runs upward and does not see the
    // differing fields.
    EXPECT_EQ(FindPalvoZubehoerRecord(PalvoZubehoerArray[3]), 2)
        << "the first row equal on the compared fields";

    // One change for each compared field, each to a value that no row holds.
    const std::function<void(TPalvoDataZubehoerEntry&)> changes[] = {
        [](auto& r) { r.SetGruppe(6); },   [](auto& r) { r.SetZubehoername(5); },
        [](auto& r) { r.SetFarbe(4); },    [](auto& r) { r.SetBreite(61); },
        [](auto& r) { r.SetHoeheN(201); }, [](auto& r) { r.SetBeschreibung(10); },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        // A fresh copy for each change keeps the other five fields equal. If the changes added up,
        // the first one would already prevent every later match.
        TPalvoDataZubehoerEntry key = a;
        changes[i](key);
        EXPECT_EQ(FindPalvoZubehoerRecord(key), 0) << "change " << i;
    }
}

// ---- Tesk3 accessory kind and board thickness ------------------------------------------------------

class Tesk3ZubehoerArtTest : public test::FileFixture {};

TEST_F(Tesk3ZubehoerArtTest, TheKindIsAnEnumerationBlockOfVersionOne) {
    struct Case {
        Bytes stored;
        bool ok;
        int kind;  // kind afterwards (the row holds 9 before)
    };
    // The block is a version byte followed by a four-byte number, lowest byte first. A readable
    // number outside the known kinds still counts as loaded but gives kind 0, as with 40 and with
    // FF FF FF FF. The full number decides: {7, 0, 0, 1} is 7 + 16777216, and its low byte 7 must
    // not be taken as the kind. Another version or too few bytes fails and leaves the row's kind
    // alone.
    const Case cases[] = {
        {{1, 40, 0, 0, 0}, true, 0},
        {{1, 31, 0, 0, 0}, true, 31},
        {{1, 1, 0, 0, 0}, true, 1},
        {{1, 0, 0, 0, 0}, true, 0},
        {{1, 0xFF, 0xFF, 0xFF, 0xFF}, true, 0},
        {{1, 7, 0, 0, 1}, true, 0},  // 16777223
        {{2, 7, 0, 0, 0}, false, 9},
        {{0, 7, 0, 0, 0}, false, 9},
        {{1, 7, 0, 0}, false, 9},
        {{}, false, 9},
    };
    for (const Case& c : cases) {
        TTesk3Zubehoer row{};
        row.SetArt(9);
        TFile f;
        OpenWith(f, c.stored);
        EXPECT_EQ(LoadTesk3ZubehoerArt(row, f), c.ok) << ::testing::PrintToString(c.stored);
        EXPECT_EQ(row.Art(), c.kind) << ::testing::PrintToString(c.stored);
    }

    TTesk3Zubehoer row{};
    row.SetArt(12);
    // Saving writes the same layout that loading expects: version 1, then the kind widened to four
    // bytes.
    EXPECT_EQ(Written([&](TFile& f) { return SaveTesk3ZubehoerArt(row, f); }), (Bytes{1, 12, 0, 0, 0}));
}

TEST(ZubStaerkeMMTest, ThicknessCodes) {
    // The thickness does not rise with the code, since 5 is the thickest board. Every other code,
    // including negative ones, gives 0.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{5, 22}, {6, 16}, {7, 18}, {0, 0},
                                                           {4, 0},  {8, 0},  {-5, 0}, {255, 0}};
    for (const auto& [code, mm] : cases) EXPECT_EQ(ZubStaerkeMM(code), mm) << code;
}

TEST_F(CatalogueServicesTest, Tesk3BedBoxesTakeTheBedWidthOfTheirDescriptionAfterALoad) {
    struct Case {
        const char* row;
        int breite;  // afterwards
    };
    // The rule applies to accessory name 6 without a kind. The description alone decides the
    // width: 1 gives 180, 2 gives 160, 3 gives 200 and any stored width is overwritten, even with
    // 0 for description 4. The last two rows each miss one condition, by kind 25 or by name 9, and
    // keep their 90.
    const Case cases[] = {
        {"Zubehoername=6 Beschreibung=1 BreiteN=90", 180},
        {"Zubehoername=6 Beschreibung=2", 160},
        {"Zubehoername=6 Beschreibung=3 BreiteN=200", 200},
        {"Zubehoername=6 Beschreibung=4 BreiteN=90", 0},  // no bed width: as the rule always had it
        {"Zubehoername=6 Art=25 Beschreibung=2 BreiteN=90", 90},
        {"Zubehoername=9 Beschreibung=2 BreiteN=90", 90},
    };
    std::string lines;
    for (const Case& c : cases) lines += std::string("tesk3zub ") + c.row + "\n";
    // The rows go through Load, and the init is not called before the widths are checked, so the
    // load itself must have applied the rule.
    catalogue.Load(lines);
    // The loop below uses the table's count to index the cases, so a differing count would read
    // beyond the array. Rows count from 1 and the cases from 0, hence the i - 1.
    ASSERT_EQ(Tesk3ZubehoerArray.Count(), static_cast<std::int32_t>(std::size(cases)));
    for (std::int32_t i = 1; i <= Tesk3ZubehoerArray.Count(); ++i)
        EXPECT_EQ(Tesk3ZubehoerArray[i].BreiteN(), cases[i - 1].breite) << cases[i - 1].row;

    // Running it again is harmless because the new width comes from the description and not from
    // the width already stored.
    Tesk3BettkastenBreitenInit();
    EXPECT_EQ(Tesk3ZubehoerArray[1].BreiteN(), 180) << "a second run changes nothing";
}

// ---- Tesk3 row -> general row ----------------------------------------------------------------------

constexpr std::string_view kTesk3Row = "Modellreihe=20 BreiteN=60 HoeheN=236 TiefeN=58";

// A base row from which each test changes only what it examines. Series 20 is neither 7 nor 64, so
// sub-kind 0 stays 0, and the sizes are small enough that converting them logs nothing.
TTesk3DataEntry Tesk3Row() {
    return test::CatalogueRow<TTesk3DataEntry>(kTesk3Row);
}

// Converts into a zeroed row. A field that the conversion leaves untouched therefore reads as 0
// here, which the test of the kept fields has to check with a filled row instead.
TDataElementArrayEntry Converted(const TTesk3DataEntry& t) {
    TDataElementArrayEntry g{};
    Tesk3EntryToDataElementEntry(g, t);
    return g;
}

using CodeCases = std::vector<std::pair<int, int>>;  // Tesk3 code -> general code

// Runs a list of code pairs through the conversion. Setter and getter are passed separately
// because a source field can feed another target field, as the description does for Zusatz.
void CheckCodes(const char* field, const CodeCases& cases,
                const std::function<void(TTesk3DataEntry&, int)>& set,
                const std::function<int(const TDataElementArrayEntry&)>& get) {
    for (const auto& [from, to] : cases) {
        TTesk3DataEntry t = Tesk3Row();
        set(t, from);
        EXPECT_EQ(get(Converted(t)), to) << field << " " << from;
    }
}

TEST_F(CatalogueServicesTest, Tesk3CodesMapToTheGeneralCodes) {
    // Codes without a counterpart become 0 and are not passed through. The mapping is not
    // reversible: 1 and 56 both give 27. The codes 63 to 68 are shifted by 64, to 127 to 132.
    CheckCodes(
        "Artikelname", {{1, 27},   {2, 21},   {3, 20},   {4, 26},   {8, 23},  {26, 22}, {43, 2},   {44, 1},
                        {45, 18},  {46, 19},  {47, 28},  {48, 24},  {53, 11}, {56, 27}, {63, 127}, {64, 128},
                        {65, 129}, {66, 130}, {67, 131}, {68, 132}, {0, 0},   {5, 0},   {22, 0},   {185, 0}},
        [](auto& t, int v) { t.SetArtikelname(std::uint8_t(v)); }, [](auto& g) { return g.Artikelname(); });
    CheckCodes(
        "Beschreibung", {{3, 4}, {17, 3}, {32, 58}, {33, 5}, {34, 6}, {57, 99}, {0, 0}, {26, 0}, {142, 0}},
        [](auto& t, int v) { t.SetBeschreibung(std::uint8_t(v)); }, [](auto& g) { return g.Beschreibung(); });
    // Zusatz is taken from the source description, the same field as in the check before. The
    // codes split between the two targets: 26 gives Zusatz 7 but description 0, while 3 gives
    // description 4 but Zusatz 0.
    CheckCodes(
        "Zusatz", {{26, 7}, {27, 4}, {28, 4}, {29, 8}, {30, 5}, {3, 0}, {31, 0}},
        [](auto& t, int v) { t.SetBeschreibung(std::uint8_t(v)); }, [](auto& g) { return g.Zusatz(); });
    CheckCodes(
        "Ausfuehrung", {{1, 1}, {2, 2}, {7, 3}, {8, 5}, {10, 4}, {0, 0}, {3, 0}, {9, 0}},
        [](auto& t, int v) { t.SetAusfuehrung(std::uint8_t(v)); }, [](auto& g) { return g.Ausfuehrung(); });
    CheckCodes(
        "TuerenArt", {{1, 1}, {2, 2}, {6, 3}, {0, 0}, {3, 0}, {7, 0}},
        [](auto& t, int v) { t.SetTuerenArt(std::uint8_t(v)); }, [](auto& g) { return g.TuerenArt(); });
    CheckCodes(
        "Spiegel", {{1, 12}, {2, 13}, {0, 0}, {3, 0}, {11, 0}},
        [](auto& t, int v) { t.SetSpiegel(std::uint8_t(v)); }, [](auto& g) { return g.Spiegel(); });
    CheckCodes(
        "Schubkasten", {{1, 2}, {3, 8}, {4, 9}, {5, 10}, {6, 11}, {8, 22}, {0, 0}, {2, 0}, {7, 0}},
        [](auto& t, int v) { t.SetSchubkasten(std::uint8_t(v)); }, [](auto& g) { return g.Schubkasten(); });
    // Known door counts keep their number and others become 0. The 12 stays 12 here because the
    // base row is no wide wardrobe with door type 6; the case where it turns into 19 has its own
    // test.
    CheckCodes(
        "TuerenAnzahl",
        {{2, 2}, {3, 3}, {12, 12}, {17, 17}, {22, 22}, {0, 0}, {1, 0}, {4, 0}, {11, 0}, {23, 0}},
        [](auto& t, int v) { t.SetTuerenAnzahl(std::uint8_t(v)); }, [](auto& g) { return g.TuerenAnzahl(); });
    CheckCodes(
        "Hoehenstufe", {{0, 0}, {1, 1}, {4, 4}, {5, 0}},
        [](auto& t, int v) { t.SetHoehenstufe(std::uint8_t(v)); }, [](auto& g) { return g.Hoehenstufe(); });
}

TEST_F(CatalogueServicesTest, Tesk3SubKindZeroIsTwoForSeries7And64) {
    for (const auto& [series, expected] :
         std::vector<std::pair<int, int>>{{7, 2}, {64, 2}, {20, 0}, {1, 0}}) {
        TTesk3DataEntry t = Tesk3Row();
        t.SetModellreihe(std::uint8_t(series));
        EXPECT_EQ(Converted(t).Ausfuehrung(), expected) << series;
        // A sub-kind that is set goes through the normal mapping, 7 to 3, in every series tried;
        // the special value applies to 0 only.
        t.SetAusfuehrung(7);
        EXPECT_EQ(Converted(t).Ausfuehrung(), 3) << series;
    }
}

TEST_F(CatalogueServicesTest, Tesk3TwelveDoorsBecome19OnWideSlidingDoorWardrobes) {
    struct Case {
        int artikelname, tuerenArt, breiteN, expected;
    };
    // All three conditions must hold: source type 1, door type 6 and a BreiteN above 250. Each of
    // the other cases breaks exactly one of them, and 250 itself is not yet wide enough.
    const Case cases[] = {{1, 6, 251, 19}, {1, 6, 250, 12}, {1, 1, 300, 12}, {2, 6, 300, 12}};
    for (const Case& c : cases) {
        TTesk3DataEntry t = Tesk3Row();
        t.SetTuerenAnzahl(12);
        t.SetArtikelname(std::uint8_t(c.artikelname));
        t.SetTuerenArt(std::uint8_t(c.tuerenArt));
        t.SetBreiteN(std::int16_t(c.breiteN));
        EXPECT_EQ(Converted(t).TuerenAnzahl(), c.expected)
            << c.artikelname << " " << c.tuerenArt << " " << c.breiteN;
    }
}

TEST_F(CatalogueServicesTest, Tesk3SizesFollowTheNewElementType) {
    struct Case {
        int series, artikelname, breite, breiteN;
        int expected;  // general Breite
    };
    // The type after mapping decides, not the source code. Source 45 and 46 become 18 and 19 and
    // gain 16 in series 1 and 3, but not in 20 and 4. Source 2 becomes 21 and gains 16 in series
    // 20. Type 27 is multiplied by 10 in series 20, 64 and 7, so 50 gives 500, while 13 and 59
    // keep their 500 and 400. In the last case width 0 does not fall back to BreiteN: 0 + 16 = 16.
    const Case cases[] = {
        {20, 26, 700, 60, 440},  // element type 22 is always 440 wide
        {1, 45, 500, 50, 516},   {3, 46, 500, 50, 516},  {20, 45, 500, 50, 500},
        {4, 46, 500, 50, 500},   {20, 2, 500, 50, 516},                        // type 21
        {13, 1, 500, 50, 500},   {59, 56, 400, 40, 400}, {20, 1, 50, 5, 500},  // type 27
        {64, 1, 100, 100, 1000}, {7, 56, 50, 50, 500},                         // type 27 in cm
        {20, 4, 0, 60, 600},     {20, 4, 612, 60, 612},  {20, 5, 0, 45, 450},  // width 0: BreiteN x 10
        {64, 1, 0, 100, 1000},   {7, 56, 0, 150, 1500},  {13, 1, 0, 50, 500},  // also on type 27
        {1, 45, 0, 50, 16},  // types 18, 19 and 21 add their 16 to +121 alone
    };
    for (const Case& c : cases) {
        TTesk3DataEntry t = Tesk3Row();
        t.SetModellreihe(std::uint8_t(c.series));
        t.SetArtikelname(std::uint8_t(c.artikelname));
        t.SetBreite(std::int16_t(c.breite));
        t.SetBreiteN(std::int16_t(c.breiteN));
        EXPECT_EQ(Converted(t).Breite(), c.expected) << c.series << " " << c.artikelname << " " << c.breite;
    }

    TTesk3DataEntry t = Tesk3Row();
    EXPECT_EQ(Converted(t).Tiefe(), 580) << "depth 0: TiefeN x 10";
    t.SetTiefe(583);
    EXPECT_EQ(Converted(t).Tiefe(), 583);
    // The height always comes from the dimension table, with no field of its own in the source
    // row, so the expected value is asked from the same function.
    for (const std::int16_t code : {236, 200, 0, 97}) {
        t.SetHoeheN(code);
        EXPECT_EQ(Converted(t).Hoehe(), GetHeightDimension(code, 0)) << code;
    }
    // None of the sizes above reached a limit, so no conversion may have written a line.
    EXPECT_TRUE(fakes.output.lines.empty());
}

TEST_F(CatalogueServicesTest, Tesk3FieldsAreCopiedAndTheRestOfTheGeneralRowIsKept) {
    // The values are chosen to show a wrong field width: front 258 does not fit into a byte, and
    // the negative sizes must keep their sign.
    const auto t = test::CatalogueRow<TTesk3DataEntry>(kTesk3Row, {{"Modellreihe", 64},
                                                                   {"Aussenfarbe", 11},
                                                                   {"Farbe", 12},
                                                                   {"Farbe3", 13},
                                                                   {"Front", 258},
                                                                   {"Griff", 81},
                                                                   {"Breite2", -450},
                                                                   {"Tiefe2", 350},
                                                                   {"BreiteN", 61},
                                                                   {"HoeheN", -3},
                                                                   {"TiefeN", 59},
                                                                   {"Modellnummer", "T3"}});
    // The target is filled beforehand, so the checks can tell fields that are overwritten or reset
    // from fields that are left alone.
    auto g = test::CatalogueRow<TDataElementArrayEntry>(
        "Modellnummer=KEEP Sortfeld=9 Textur=77 Preis=12345 SonderNr1=5 ZubIndex=3 ZubListeStart=100 "
        "ZubListeCount=4 Sockel=7 SonderAnzahl=2");
    Tesk3EntryToDataElementEntry(g, t);

    EXPECT_EQ(g.Modellreihe(), 64);
    EXPECT_EQ(g.Aussenfarbe(), 11);
    EXPECT_EQ(g.Farbe(), 12);
    EXPECT_EQ(g.Farbe3(), 13);
    EXPECT_EQ(g.Front(), 258);
    EXPECT_EQ(g.Griff(), 81);
    EXPECT_EQ(g.Breite2(), -450);
    EXPECT_EQ(g.Tiefe2(), 350);
    EXPECT_EQ(g.BreiteN(), 61);
    EXPECT_EQ(g.HoeheN(), -3);
    EXPECT_EQ(g.TiefeN(), 59);
    // Plinth and option count were 7 and 2 and are set to 0 although the source row supplies no
    // value for them.
    EXPECT_EQ(g.Sockel(), 0);
    EXPECT_EQ(g.SonderAnzahl(), 0);
    // The source has its own model number T3, but the target keeps the one it had. A caller that
    // wants the texts must copy them itself.
    EXPECT_EQ(g.Modellnummer(), "KEEP");
    EXPECT_EQ(g.Sortfeld(), 9);
    EXPECT_EQ(g.Textur(), 77);
    EXPECT_EQ(g.Preis(), 12345);
    EXPECT_EQ(g.SonderNr(1), 5);
    EXPECT_EQ(g.ZubIndex(), 3);
    EXPECT_EQ(g.ZubListeStart(), 100);
    EXPECT_EQ(g.ZubListeCount(), 4);
}

TEST_F(CatalogueServicesTest, Tesk3SizesBeyondSmallintAreHeldAtTheLimitAndLogged) {
    struct Case {
        const char* field;
        std::function<void(TTesk3DataEntry&)> set;
        std::function<int(const TDataElementArrayEntry&)> get;
        int expected;
    };
    // Each case passes the 16-bit range after scaling. 4000 * 10 = 40000 and 32760 + 16 = 32776
    // are held at 32767, and -4000 * 10 = -40000 is held at -32768. The height limit depends on
    // the dimension table: if code 5000 gave no height above 32767, the expected -1 would make the
    // case fail instead of passing without testing the limit.
    const Case cases[] = {
        {"Breite",
         [](auto& t) {
             t.SetArtikelname(1);
             t.SetBreite(4000);
         },
         [](auto& g) { return g.Breite(); }, 32767},  // type 27: x 10
        {"Breite",
         [](auto& t) {
             t.SetArtikelname(2);
             t.SetBreite(32760);
         },
         [](auto& g) { return g.Breite(); }, 32767},  // type 21: + 16
        {"Breite",
         [](auto& t) {
             t.SetArtikelname(5);
             t.SetBreiteN(-4000);
         },
         [](auto& g) { return g.Breite(); }, -32768},
        {"Tiefe", [](auto& t) { t.SetTiefeN(4000); }, [](auto& g) { return g.Tiefe(); }, 32767},
        {"Hoehe", [](auto& t) { t.SetHoeheN(5000); }, [](auto& g) { return g.Hoehe(); },
         GetHeightDimension(5000, 0) > 32767 ? 32767 : -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // The captured lines and the last text are cleared for each case, so the count below
        // refers to this one conversion.
        fakes.output.lines.clear();
        Sys.lastText.clear();
        TTesk3DataEntry t = Tesk3Row();
        // The article number is set so that the log line can be checked for naming the row
        // concerned, besides the field.
        t.SetArtikelnummer("ART-1");
        c.set(t);
        EXPECT_EQ(c.get(Converted(t)), c.expected);
        // Exactly one line also means that the sizes within range log nothing. The assertion stops
        // the test before an empty list would be indexed.
        ASSERT_EQ(fakes.output.lines.size(), 1u);
        EXPECT_NE(fakes.output.lines[0].find(std::string("Tesk3EntryToDataElementEntry: ") + c.field),
                  std::string::npos)
            << fakes.output.lines[0];
        EXPECT_NE(fakes.output.lines[0].find("ART-1"), std::string::npos) << fakes.output.lines[0];
    }
}

}  // namespace
}  // namespace kv
