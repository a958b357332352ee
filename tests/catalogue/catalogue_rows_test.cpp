// Catalogue rows: every field at its stored offset and width, little-endian, signed where the layout
// says so; short strings held to their field; the special-option numbers and the 48-bit option set.
#include "catalogue/catalogue_rows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "base/runtime_error.h"

namespace kv {
namespace {

// A numeric field as the layout defines it, reached through the row's accessors.
template <typename Row>
struct FieldCase {
    // Only used to label failures, since one function checks all fields of a row.
    const char* name;
    // Counted in bytes from the start of the row, with 0 as the first.
    std::size_t offset;
    std::size_t width;
    // Decides which number the getter must return for the same bytes: 0x81, 0x82 is 33409 unsigned
    // and -32127 signed.
    bool isSigned;
    // Takes a 64-bit number so that signed and unsigned fields of up to four bytes fit one
    // signature; the cast to the field's own type happens inside.
    std::function<void(Row&, std::int64_t)> set;
    std::function<std::int64_t(const Row&)> get;
};

// Type is the layout's type (Byte, Word, Smallint, Integer); the accessor must agree with it.
#define KV_CASE(Row, Name, Off, Type)                                                             \
    FieldCase<Row> {                                                                              \
#Name, Off, sizeof(Type), std::is_signed_v<Type>,                                               \
            [](Row& r, std::int64_t v) { r.Set##Name(static_cast<Type>(v)); },                           \
            [](const Row& r) -> std::int64_t {                                                           \
                static_assert(std::is_same_v<decltype(r.Name()), Type>, #Name " has the layout's type"); \
                return r.Name();                                                                        \
            } \
    }

using B = std::uint8_t;
using W = std::uint16_t;
using S = std::int16_t;
using I = std::int32_t;

// Writes a value whose bytes are 0x81, 0x82, ... (the top bit set, so the sign shows) into a zero row:
// exactly the field's bytes change, in little-endian order, and the getter reads the value back with
// the field's sign.
template <typename Row>
void CheckFields(const std::vector<FieldCase<Row>>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::uint64_t pattern = 0;
        // Each byte gets its own value, so swapped bytes are noticed. A width of 2 gives 0x81 +
        // 0x82 * 256 = 0x8281, and a width of 4 gives 0x84838281.
        for (std::size_t i = 0; i < c.width; ++i) pattern |= std::uint64_t(0x81 + i) << (8 * i);
        std::int64_t value = static_cast<std::int64_t>(pattern);
        // Subtracting 2 to the power of the field's bits gives the negative reading: 33409 - 65536
        // = -32127. The 64-bit one is needed because a four-byte field shifts it by 32.
        if (c.isSigned) value -= std::int64_t{1} << (8 * c.width);
        // A new zero row for each field, so bytes set by an earlier case cannot hide a wrong
        // offset.
        Row row{};
        c.set(row, value);
        // The whole row is searched and not just the field, so a setter that is one byte too wide
        // fails on its neighbour.
        for (std::size_t i = 0; i < Row::Size; ++i) {
            const bool inField = i >= c.offset && i < c.offset + c.width;
            EXPECT_EQ(row.bytes[i], inField ? 0x81 + (i - c.offset) : 0) << "byte " << i;
        }
        // Setter and getter could share the same wrong offset and still agree, so this check is
        // only worth something together with the byte check above.
        EXPECT_EQ(c.get(row), value);
    }
}

// A ShortString field of at most max characters at an offset.
template <typename Row>
struct TextCase {
    const char* name;
    std::size_t offset;
    // Characters only. The length byte comes on top, so a field takes max + 1 bytes: Modellnummer
    // at 1 with 10 characters ends at 11, and the next text starts at 12.
    std::size_t max;
    std::function<void(Row&, std::string_view)> set;
    // Returns a view and not a copy, so the result has to be used while the row is alive and
    // unchanged.
    std::function<std::string_view(const Row&)> get;
};

// The name is pasted into both accessors and into the label. Offset and maximum are written by
// hand in the tables below, so they check the row type and are not taken from it.
#define KV_TEXT_CASE(Row, Name, Off, Max)                                                              \
    TextCase<Row> {                                                                                    \
#Name, Off, Max,                                                                               \
            [](Row & r, std::string_view t) { r.Set##Name(t); }, [](const Row& r) { return r.Name(); } \
    }

// A text longer than the field is cut to it; the bytes stay within length byte + max; a stored
// length byte above max reads as max; an empty text reads as empty.
template <typename Row>
void CheckTexts(const std::vector<TextCase<Row>>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Row row{};
        // Five characters too many, made of a byte above 127, so the test catches both a missing
        // cut and a conversion of the text.
        const std::string longText(c.max + 5, '\xE4');  // Windows-1252 a-umlaut, kept as a byte
        c.set(row, longText);
        // The length byte must hold the shortened length. With the original one it would claim
        // characters that belong to the next field.
        EXPECT_EQ(row.bytes[c.offset], c.max);
        for (std::size_t i = 0; i < Row::Size; ++i) {
            const bool inText = i > c.offset && i <= c.offset + c.max;
            // The length byte was checked above and follows neither of the two patterns.
            if (i == c.offset) continue;
            EXPECT_EQ(row.bytes[i], inText ? 0xE4 : 0) << "byte " << i;
        }
        EXPECT_EQ(c.get(row), longText.substr(0, c.max));

        // A short text over a full field: this is where remains of the old text would stay visible
        // in the bytes.
        c.set(row, "AB");
        EXPECT_EQ(c.get(row), "AB");
        // The two letters stand at offset + 1 and offset + 2, so this is the first byte after
        // them. It lies inside the field, as the shortest text here has room for 10 characters.
        EXPECT_EQ(row.bytes[c.offset + 3], 0) << "the rest of the field is cleared";
        row.bytes[c.offset] = 255;  // damaged length byte
        // Only the size is compared: the getter must stop at the end of the field even though the
        // stored length claims 255 characters.
        EXPECT_EQ(c.get(row).size(), c.max);
        // Also shows that a row with a damaged length byte can be written again, because the
        // setter replaces that byte.
        c.set(row, "");
        EXPECT_EQ(c.get(row), "");
    }
}

TEST(CatalogueRowsTest, GeneralArticleRowFields) {
    using R = TDataElementArrayEntry;
    // From byte 0 to 200 these fields and the texts below leave out only bytes 110 to 189, which
    // hold the SonderNr numbers and have a test of their own. Beschreibung takes two bytes in this
    // row but one in the Tesk3 row, so the accessors of the two types cannot be exchanged.
    CheckFields<R>(
        {KV_CASE(R, Modellreihe, 0, B),    KV_CASE(R, Sortfeld, 70, B),     KV_CASE(R, Artikelname, 71, B),
         KV_CASE(R, Ausfuehrung, 72, B),   KV_CASE(R, Beschreibung, 73, W), KV_CASE(R, Aussenfarbe, 75, B),
         KV_CASE(R, Farbe, 76, B),         KV_CASE(R, Farbe3, 77, B),       KV_CASE(R, Front, 78, W),
         KV_CASE(R, TuerenAnzahl, 80, B),  KV_CASE(R, TuerenArt, 81, B),    KV_CASE(R, Spiegel, 82, B),
         KV_CASE(R, Schubkasten, 83, B),   KV_CASE(R, Zusatz, 84, B),       KV_CASE(R, Sockel, 85, B),
         KV_CASE(R, Hoehenstufe, 86, B),   KV_CASE(R, Griff, 87, B),        KV_CASE(R, Breite, 88, S),
         KV_CASE(R, Breite2, 90, S),       KV_CASE(R, Hoehe, 92, S),        KV_CASE(R, Tiefe, 94, S),
         KV_CASE(R, Tiefe2, 96, S),        KV_CASE(R, BreiteN, 98, S),      KV_CASE(R, HoeheN, 100, S),
         KV_CASE(R, TiefeN, 102, S),       KV_CASE(R, Textur, 104, W),      KV_CASE(R, Preis, 106, I),
         KV_CASE(R, SonderAnzahl, 190, I), KV_CASE(R, ZubIndex, 194, I),    KV_CASE(R, ZubListeStart, 198, W),
         KV_CASE(R, ZubListeCount, 200, B)});
    CheckTexts<R>({KV_TEXT_CASE(R, Modellnummer, 1, 10), KV_TEXT_CASE(R, Artikelnummer, 12, 20),
                   KV_TEXT_CASE(R, Kennung, 33, 15), KV_TEXT_CASE(R, Bildname, 49, 20)});
}

TEST(CatalogueRowsTest, Tesk3ArticleRowFields) {
    using R = TTesk3DataEntry;
    // Several two-byte fields stand at odd offsets, 119 to 127 and 139, so a plain struct with the
    // usual alignment would not match this layout. Bytes 130 to 135 are left out because they hold
    // the special-option set, tested further down.
    CheckFields<R>({KV_CASE(R, Front, 90, W),          KV_CASE(R, Aussenfarbe, 92, B),
                    KV_CASE(R, Farbe, 93, B),          KV_CASE(R, Farbe3, 94, B),
                    KV_CASE(R, Griff, 95, B),          KV_CASE(R, BreiteN, 96, S),
                    KV_CASE(R, HoeheN, 98, S),         KV_CASE(R, TiefeN, 100, S),
                    KV_CASE(R, Preis, 102, I),         KV_CASE(R, Modellreihe, 108, B),
                    KV_CASE(R, Tesk3Gruppe, 109, B),   KV_CASE(R, Artikelname, 110, B),
                    KV_CASE(R, Ausfuehrung, 111, B),   KV_CASE(R, Beschreibung, 112, B),
                    KV_CASE(R, TuerenArt, 113, B),     KV_CASE(R, TuerenAnzahl, 114, B),
                    KV_CASE(R, Schubkasten, 115, B),   KV_CASE(R, Spiegel, 116, B),
                    KV_CASE(R, HoeheCode, 117, B),     KV_CASE(R, TiefeCode, 118, B),
                    KV_CASE(R, BreiteN2, 119, S),      KV_CASE(R, Breite, 121, S),
                    KV_CASE(R, Breite2, 123, S),       KV_CASE(R, Tiefe, 125, S),
                    KV_CASE(R, Tiefe2, 127, S),        KV_CASE(R, Hoehenstufe, 129, B),
                    KV_CASE(R, ZubListeStart, 136, W), KV_CASE(R, ZubListeCount, 138, B),
                    KV_CASE(R, TiefeOverride, 139, S)});
    // The four texts fill bytes 0 to 89 without a gap: each begins one length byte plus its
    // maximum after the last, at 0, 11, 32 and 69. Front follows at 90.
    CheckTexts<R>({KV_TEXT_CASE(R, Modellnummer, 0, 10), KV_TEXT_CASE(R, Artikelnummer, 11, 20),
                   KV_TEXT_CASE(R, Kennung, 32, 36), KV_TEXT_CASE(R, Bildname, 69, 20)});
}

TEST(CatalogueRowsTest, AccessoryRowFields) {
    using T = TTesk3Zubehoer;
    // Tiefe2, Mass and Mass2 are four bytes wide and 8 bytes apart, at 115, 123 and 131, so the
    // four bytes after each of the first two belong to no field listed here.
    CheckFields<T>({KV_CASE(T, Masscode, 90, S), KV_CASE(T, Farbe, 93, B), KV_CASE(T, Farbe2, 94, B),
                    KV_CASE(T, BreiteN, 96, S), KV_CASE(T, HoeheN, 98, S), KV_CASE(T, TiefeN, 100, S),
                    KV_CASE(T, Preis, 102, I), KV_CASE(T, Zubehoername, 108, B), KV_CASE(T, Art, 109, B),
                    KV_CASE(T, Beschreibung, 110, B), KV_CASE(T, NurDrehtueren, 111, B),
                    KV_CASE(T, Attribut112, 112, B), KV_CASE(T, Attribut113, 113, B),
                    KV_CASE(T, Attribut114, 114, B), KV_CASE(T, Tiefe2, 115, I), KV_CASE(T, Mass, 123, I),
                    KV_CASE(T, Mass2, 131, I)});
    CheckTexts<T>({KV_TEXT_CASE(T, Modellnummer, 0, 10), KV_TEXT_CASE(T, Artikelnummer, 11, 20),
                   KV_TEXT_CASE(T, Text, 53, 36)});

    using Z = TDataZubArrayEntry;
    // BreiteN is unsigned in this row and signed in the others, so the same two bytes read as
    // 33409 here and as -32127 there. Zubehoername and Art also lie one byte later than in the
    // Tesk3 accessory row, because Modellreihe comes first.
    CheckFields<Z>({KV_CASE(Z, Farbe, 93, B), KV_CASE(Z, BreiteN, 96, W), KV_CASE(Z, HoeheN, 98, S),
                    KV_CASE(Z, TiefeN, 100, S), KV_CASE(Z, Preis, 102, I), KV_CASE(Z, Modellreihe, 108, B),
                    KV_CASE(Z, Zubehoername, 109, B), KV_CASE(Z, Art, 110, B),
                    KV_CASE(Z, Beschreibung, 111, B), KV_CASE(Z, Mass, 116, S), KV_CASE(Z, Laenge, 120, S),
                    KV_CASE(Z, AltNummer, 128, I)});
    CheckTexts<Z>({KV_TEXT_CASE(Z, Modellnummer, 0, 10), KV_TEXT_CASE(Z, Artikelnummer, 11, 20),
                   KV_TEXT_CASE(Z, Text, 53, 36)});

    using P = TPalvoDataZubehoerEntry;
    // Breite and BreiteN are separate fields of different width: BreiteN has two bytes at 96,
    // Breite has four at 112 and ends right before Front.
    CheckFields<P>({KV_CASE(P, Code90, 90, W), KV_CASE(P, Aussenfarbe, 92, B), KV_CASE(P, Farbe, 93, B),
                    KV_CASE(P, Griff, 95, B), KV_CASE(P, BreiteN, 96, S), KV_CASE(P, HoeheN, 98, S),
                    KV_CASE(P, TiefeN, 100, S), KV_CASE(P, Gruppe, 108, B), KV_CASE(P, Zubehoername, 109, B),
                    KV_CASE(P, Code110, 110, B), KV_CASE(P, Beschreibung, 111, B), KV_CASE(P, Breite, 112, I),
                    KV_CASE(P, Front, 116, B)});
    CheckTexts<P>({KV_TEXT_CASE(P, Modellnummer, 0, 10), KV_TEXT_CASE(P, Artikelnummer, 11, 20)});
}

TEST(CatalogueRowsTest, OlvenaAndTolva2RowFields) {
    using O = TOlvenaDataEntry;
    // The last three fields follow each other without a gap from the odd offset 119: 119 to 122,
    // 123 to 126 and 127 to 130. A field given the wrong width would therefore touch the next one.
    CheckFields<O>(
        {KV_CASE(O, Front, 90, W),      KV_CASE(O, Aussenfarbe, 92, B),   KV_CASE(O, Farbe, 93, B),
         KV_CASE(O, Farbe3, 94, B),     KV_CASE(O, Griff, 95, B),         KV_CASE(O, BreiteN, 96, S),
         KV_CASE(O, HoeheN, 98, S),     KV_CASE(O, TiefeN, 100, S),       KV_CASE(O, Preis, 102, I),
         KV_CASE(O, Gruppe, 108, B),    KV_CASE(O, Artikelname, 109, B),  KV_CASE(O, Code110, 110, B),
         KV_CASE(O, Code111, 111, B),   KV_CASE(O, Code112, 112, B),      KV_CASE(O, Code113, 113, B),
         KV_CASE(O, Code114, 114, B),   KV_CASE(O, Beschreibung, 115, B), KV_CASE(O, Sockel, 116, B),
         KV_CASE(O, TiefeCode, 118, B), KV_CASE(O, Offset119, 119, I),    KV_CASE(O, Offset123, 123, I),
         KV_CASE(O, Offset127, 127, I)});
    CheckTexts<O>({KV_TEXT_CASE(O, Modellnummer, 0, 10), KV_TEXT_CASE(O, Artikelnummer, 11, 20),
                   KV_TEXT_CASE(O, Kennung, 53, 15)});

    using T = TTolva2DataEntry;
    // From 108 on the order differs from the Olvena row: the series comes first and moves Gruppe
    // and Artikelname up by one byte. Only the fields from Front to Preis share their places, and
    // Farbe3 is missing here.
    CheckFields<T>({KV_CASE(T, Front, 90, W),          KV_CASE(T, Aussenfarbe, 92, B),
                    KV_CASE(T, Farbe, 93, B),          KV_CASE(T, Griff, 95, B),
                    KV_CASE(T, BreiteN, 96, S),        KV_CASE(T, HoeheN, 98, S),
                    KV_CASE(T, TiefeN, 100, S),        KV_CASE(T, Preis, 102, I),
                    KV_CASE(T, Modellreihe, 108, B),   KV_CASE(T, Gruppe, 109, B),
                    KV_CASE(T, Artikelname, 110, B),   KV_CASE(T, Code111, 111, B),
                    KV_CASE(T, Beschreibung, 112, B),  KV_CASE(T, TiefeCode, 114, B),
                    KV_CASE(T, AufsatzOffset, 115, W), KV_CASE(T, AufsatzOffset2, 117, W),
                    KV_CASE(T, Laenge, 119, S),        KV_CASE(T, Code121, 121, B),
                    KV_CASE(T, Sockel, 122, B),        KV_CASE(T, Code123, 123, B),
                    KV_CASE(T, Code124, 124, B)});
    CheckTexts<T>({KV_TEXT_CASE(T, Modellnummer, 0, 10), KV_TEXT_CASE(T, Artikelnummer, 11, 20),
                   KV_TEXT_CASE(T, Kennung, 53, 15), KV_TEXT_CASE(T, Bildname, 69, 20)});
}

TEST(CatalogueRowsTest, SetAndSpecialOptionRowFields) {
    using T = TSetDataEntry;
    CheckFields<T>({KV_CASE(T, Code93, 93, B), KV_CASE(T, BreiteN, 96, S), KV_CASE(T, HoeheN, 98, S),
                    KV_CASE(T, TiefeN, 100, S), KV_CASE(T, Preis, 102, I), KV_CASE(T, SetName, 108, B),
                    KV_CASE(T, Komponente, 141, I)});
    // The two component texts stand behind SetName and not among the texts at the front. They fill
    // 109 to 119 and 120 to 140, so the number Komponente starts directly after them at 141.
    CheckTexts<T>({KV_TEXT_CASE(T, Modellnummer, 0, 10), KV_TEXT_CASE(T, Artikelnummer, 11, 20),
                   KV_TEXT_CASE(T, Text, 53, 36), KV_TEXT_CASE(T, KomponenteModellnummer, 109, 10),
                   KV_TEXT_CASE(T, KomponenteArtikelnummer, 120, 20)});

    using S8 = TDataElementSonderEntry;
    // This row is shorter in front than the others: Kennung ends at 47 and the numbers begin at
    // 48, so Preis lies at 58 and not at 102.
    CheckFields<S8>({KV_CASE(S8, Name, 48, B), KV_CASE(S8, Art, 49, B), KV_CASE(S8, Minimum, 50, I),
                     KV_CASE(S8, Maximum, 54, I), KV_CASE(S8, Preis, 58, I)});
    CheckTexts<S8>({KV_TEXT_CASE(S8, Modellnummer, 0, 10), KV_TEXT_CASE(S8, Artikelnummer, 11, 20),
                    KV_TEXT_CASE(S8, Kennung, 32, 15)});
}

TEST(CatalogueRowsTest, SonderNrAreTwentyIntegersFromOffset110) {
    // The numbers count from 1, so number i lies at 110 + 4 * (i - 1): the first at 110, the
    // twentieth at 186.
    TDataElementArrayEntry row{};
    row.SetSonderNr(1, -2);
    row.SetSonderNr(20, 0x01020304);
    // -2 in two's complement with the lowest byte first.
    EXPECT_EQ((std::vector<std::uint8_t>(row.bytes.begin() + 110, row.bytes.begin() + 114)),
              (std::vector<std::uint8_t>{0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ((std::vector<std::uint8_t>(row.bytes.begin() + 186, row.bytes.begin() + 190)),
              (std::vector<std::uint8_t>{4, 3, 2, 1}));
    EXPECT_EQ(row.SonderNr(1), -2);
    EXPECT_EQ(row.SonderNr(20), 0x01020304);
    // The last number takes bytes 186 to 189. A list counted from 0 would put it at 190, on top of
    // this field.
    EXPECT_EQ(row.SonderAnzahl(), 0) << "the twentieth number ends before SonderAnzahl";
    // 0 is refused because counting starts at 1. Without the check it would reach bytes 106 to
    // 109, which hold Preis, and 21 would reach SonderAnzahl.
    for (const int i : {0, 21, -1}) {
        EXPECT_THROW(row.SonderNr(i), ERangeError) << i;
        EXPECT_THROW(row.SetSonderNr(i, 1), ERangeError) << i;
    }
}

TEST(CatalogueRowsTest, TheSpecialOptionSetIs48BitsFromOffset130) {
    // Option n is bit n % 8 of byte 130 + n / 8. Option 9 is bit 1 of byte 131, which is 0x02, and
    // option 47 is bit 7 of byte 135, which is 0x80.
    TTesk3DataEntry row{};
    row.SetSonderErlaubt(0, true);
    row.SetSonderErlaubt(9, true);
    row.SetSonderErlaubt(47, true);
    EXPECT_EQ((std::vector<std::uint8_t>(row.bytes.begin() + 130, row.bytes.begin() + 136)),
              (std::vector<std::uint8_t>{0x01, 0x02, 0, 0, 0, 0x80}));
    // Clearing one option must leave the others alone, so 0 and 47 are read again below.
    row.SetSonderErlaubt(9, false);
    EXPECT_EQ(row.bytes[131], 0);
    EXPECT_TRUE(row.SonderErlaubt(0));
    EXPECT_FALSE(row.SonderErlaubt(9));
    EXPECT_TRUE(row.SonderErlaubt(47));
    // The bytes on both sides belong to Hoehenstufe and ZubListeStart, so a set that reached too
    // far would change another field.
    EXPECT_EQ(row.bytes[129], 0);
    EXPECT_EQ(row.bytes[136], 0);
    // 48 is the first number past the set; its bit would be the lowest one of ZubListeStart.
    for (const int n : {-1, 48}) {
        EXPECT_THROW(row.SonderErlaubt(n), ERangeError) << n;
        EXPECT_THROW(row.SetSonderErlaubt(n, true), ERangeError) << n;
    }
}

TEST(CatalogueRowsTest, FixedBlocksAreIndexedBySeriesGroupAndCode) {
    // Four bytes for each of the series 0 to 78. Setting the lowest and the highest byte of the
    // last entry shows byte order and sign at once: 0x80000010 reads as a negative number.
    TSerienStartartikel start{};
    start.bytes[4 * 78] = 0x10;
    start.bytes[4 * 78 + 3] = 0x80;
    EXPECT_EQ(start.Startartikel(78), static_cast<std::int32_t>(0x80000010));
    EXPECT_EQ(start.Startartikel(0), 0);
    EXPECT_THROW(start.Startartikel(79), ERangeError);
    EXPECT_THROW(start.Startartikel(-1), ERangeError);

    TPickerMatrix picker{};
    // A series takes 12 groups of 71 codes, 852 bytes in all, so this cell is 1704 + 213 + 70 =
    // 1987.
    picker.bytes[852 * 2 + 71 * 3 + 70] = 1;  // series 2, group 3, code 70
    EXPECT_TRUE(picker.Listed(2, 3, 70));
    // The very next cell, 1704 + 284 = 1988. It must be empty, which shows that code 70 ends its
    // group.
    EXPECT_FALSE(picker.Listed(2, 4, 0));
    // Without a check on each index, group 12 of series 2 would quietly read group 0 of series 3,
    // as 71 * 12 = 852. In the same way code 71 would read the next group.
    EXPECT_THROW(picker.Listed(2, 12, 0), ERangeError);
    EXPECT_THROW(picker.Listed(2, 3, 71), ERangeError);

    TVerfuegbarkeitsMatrix matrix{};
    // The highest series, group and code together. Behind a count of four bytes, the cell is 4 +
    // 1184 * 142 + 141 = 168273.
    matrix.SetAvailable(78, 14, 141, true);
    EXPECT_EQ(matrix.bytes[4 + (78 * 15 + 14) * 142 + 141], 1);
    EXPECT_EQ(matrix.bytes.back(), 1) << "the last cell ends the block";
    matrix.bytes[0] = 7;
    EXPECT_EQ(matrix.Count(), 7);
    // The count just set occupies bytes 0 to 3 and the first cell is byte 4, so the 7 must not
    // make that cell available.
    EXPECT_FALSE(matrix.Available(0, 0, 0));
    EXPECT_THROW(matrix.Available(79, 0, 0), ERangeError);
    EXPECT_THROW(matrix.Available(0, 15, 0), ERangeError);
    EXPECT_THROW(matrix.Available(0, 0, 142), ERangeError);
}

}  // namespace
}  // namespace kv
