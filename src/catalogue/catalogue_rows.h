// The row kinds of the catalogue file. Each row is kept as the bytes of the file and read field by
// field (little-endian) through named accessors, so the layout stays the file format it is.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/checked.h"
#include "base/little_endian.h"

namespace kv {

// The bytes of one fixed-size row, with little-endian field access at compile-time offsets.
template <std::size_t N>
struct RowBytes {
    static constexpr std::size_t Size = N;
    std::array<std::uint8_t, N> bytes{};

    // A field of type T (uint8_t, uint16_t, int16_t, int32_t) at byte offset Off.
    template <typename T, std::size_t Off>
    T Get() const {
        return le::Get<T, Off>(bytes);
    }
    template <typename T, std::size_t Off>
    void Put(T value) {
        le::Put<T, Off>(bytes, value);
    }
    // A ShortString field of at most Max characters (Max + 1 bytes): the stored bytes. A length byte
    // above Max reads as Max, so a damaged row never reaches into the next field's bytes.
    template <std::size_t Off, std::size_t Max>
    std::string_view TextField() const {
        static_assert(Off + Max + 1 <= N, "field outside the row");
        const std::size_t length = bytes[Off] > Max ? Max : bytes[Off];
        return {reinterpret_cast<const char*>(bytes.data() + Off + 1), length};
    }
    // Stores at most Max bytes; the rest of the field is zeroed.
    template <std::size_t Off, std::size_t Max>
    void PutTextField(std::string_view text) {
        static_assert(Off + Max + 1 <= N, "field outside the row");
        const std::size_t length = text.size() > Max ? Max : text.size();
        bytes[Off] = static_cast<std::uint8_t>(length);
        for (std::size_t i = 0; i < Max; ++i)
            bytes[Off + 1 + i] = i < length ? static_cast<std::uint8_t>(text[i]) : 0;
    }

    friend bool operator==(const RowBytes&, const RowBytes&) = default;
};

// Declares Name() and SetName() for a field of the given type at the given offset.
#define KV_FIELD(Type, Name, Off)               \
    Type Name() const {                         \
        return this->template Get<Type, Off>(); \
    }                                           \
    void Set##Name(Type value) {                \
        this->template Put<Type, Off>(value);   \
    }
// Declares Name() and SetName() for a ShortString field of at most Max characters.
#define KV_TEXT(Name, Off, Max)                      \
    std::string_view Name() const {                  \
        return this->template TextField<Off, Max>(); \
    }                                                \
    void Set##Name(std::string_view text) {          \
        this->template PutTextField<Off, Max>(text); \
    }

// Block 2: the general article row of every series without a table of its own (201 bytes).
struct TDataElementArrayEntry : RowBytes<201> {
    KV_FIELD(std::uint8_t, Modellreihe, 0)       // series code
    KV_TEXT(Modellnummer, 1, 10)                 // model number, first stored key
    KV_TEXT(Artikelnummer, 12, 20)               // article number, second stored key
    KV_TEXT(Kennung, 33, 15)                     // short text: the name of the article's line
    KV_TEXT(Bildname, 49, 20)                    // picture file name
    KV_FIELD(std::uint8_t, Sortfeld, 70)         // group code, a sort key
    KV_FIELD(std::uint8_t, Artikelname, 71)      // element type 0..141
    KV_FIELD(std::uint8_t, Ausfuehrung, 72)      // sub-kind of the element type
    KV_FIELD(std::uint16_t, Beschreibung, 73)    // description code 0..303
    KV_FIELD(std::uint8_t, Aussenfarbe, 75)      // outer (carcass) colour code
    KV_FIELD(std::uint8_t, Farbe, 76)            // main colour code
    KV_FIELD(std::uint8_t, Farbe3, 77)           // third colour code
    KV_FIELD(std::uint16_t, Front, 78)           // front code 0..258
    KV_FIELD(std::uint8_t, TuerenAnzahl, 80)     // door count and hinge side
    KV_FIELD(std::uint8_t, TuerenArt, 81)        // door kind
    KV_FIELD(std::uint8_t, Spiegel, 82)          // mirror or glass code
    KV_FIELD(std::uint8_t, Schubkasten, 83)      // drawer layout
    KV_FIELD(std::uint8_t, Zusatz, 84)           // shelf layout 0..8, last sort key
    KV_FIELD(std::uint8_t, Sockel, 85)           // plinth kind 0..45
    KV_FIELD(std::uint8_t, Hoehenstufe, 86)      // height step 0..4 (5 in a working copy with cornice)
    KV_FIELD(std::uint8_t, Griff, 87)            // handle code 0..81
    KV_FIELD(std::int16_t, Breite, 88)           // width in mm
    KV_FIELD(std::int16_t, Breite2, 90)          // side along the second wall of a corner element, mm
    KV_FIELD(std::int16_t, Hoehe, 92)            // height in mm
    KV_FIELD(std::int16_t, Tiefe, 94)            // depth in mm
    KV_FIELD(std::int16_t, Tiefe2, 96)           // second depth in mm
    KV_FIELD(std::int16_t, BreiteN, 98)          // nominal width in cm
    KV_FIELD(std::int16_t, HoeheN, 100)          // nominal height in cm
    KV_FIELD(std::int16_t, TiefeN, 102)          // nominal depth in cm
    KV_FIELD(std::uint16_t, Textur, 104)         // texture id of the plain box body (type 31)
    KV_FIELD(std::int32_t, Preis, 106)           // price in cents
    KV_FIELD(std::int32_t, SonderAnzahl, 190)    // valid SonderNr entries, 0..20
    KV_FIELD(std::int32_t, ZubIndex, 194)        // door field: the Palvo accessory row it adds
    KV_FIELD(std::uint16_t, ZubListeStart, 198)  // first word-pool entry of the allowed accessories
    KV_FIELD(std::uint8_t, ZubListeCount, 200)   // entries of that list

    static constexpr int kSonderNrCount = 20;
    // Special-option number i (1..20): a row of the special-option table.
    std::int32_t SonderNr(int i) const { return le::Get<std::int32_t>(bytes, 110 + 4 * Index(i)); }
    void SetSonderNr(int i, std::int32_t v) { le::Put<std::int32_t>(bytes, 110 + 4 * Index(i), v); }

private:
    static std::size_t Index(int i) {
        if (i < 1 || i > kSonderNrCount) throw ERangeError();
        return static_cast<std::size_t>(i - 1);
    }
};

// Block 0: articles of the Tesk3 family (141 bytes), stored sorted on nine keys.
struct TTesk3DataEntry : RowBytes<141> {
    KV_TEXT(Modellnummer, 0, 10)
    KV_TEXT(Artikelnummer, 11, 20)
    KV_TEXT(Kennung, 32, 36)  // the name of the article's line; third key of Tesk3 sub-elements
    KV_TEXT(Bildname, 69, 20)
    KV_FIELD(std::uint16_t, Front, 90)       // sort key 5
    KV_FIELD(std::uint8_t, Aussenfarbe, 92)  // sort key 3
    KV_FIELD(std::uint8_t, Farbe, 93)        // sort key 4
    KV_FIELD(std::uint8_t, Farbe3, 94)
    KV_FIELD(std::uint8_t, Griff, 95)         // sort key 9; 2 and 3 are swapped alternatives
    KV_FIELD(std::int16_t, BreiteN, 96)       // width in cm
    KV_FIELD(std::int16_t, HoeheN, 98)        // height code in cm
    KV_FIELD(std::int16_t, TiefeN, 100)       // depth in cm
    KV_FIELD(std::int32_t, Preis, 102)        // price in cents
    KV_FIELD(std::uint8_t, Modellreihe, 108)  // sort key 1
    KV_FIELD(std::uint8_t, Tesk3Gruppe, 109)  // not read by the program
    KV_FIELD(std::uint8_t, Artikelname, 110)  // Tesk3 article-name code 0..185; sort key 2
    KV_FIELD(std::uint8_t, Ausfuehrung, 111)
    KV_FIELD(std::uint8_t, Beschreibung, 112)  // Tesk3 description code 0..142
    KV_FIELD(std::uint8_t, TuerenArt, 113)     // door kind 0..7; sort key 8
    KV_FIELD(std::uint8_t, TuerenAnzahl, 114)
    KV_FIELD(std::uint8_t, Schubkasten, 115)
    KV_FIELD(std::uint8_t, Spiegel, 116)
    KV_FIELD(std::uint8_t, HoeheCode, 117)    // sort key 6
    KV_FIELD(std::uint8_t, TiefeCode, 118)    // depth table index 0..9; sort key 7
    KV_FIELD(std::int16_t, BreiteN2, 119)     // second nominal size in cm shown by the picker
    KV_FIELD(std::int16_t, Breite, 121)       // width in mm (0: BreiteN x 10)
    KV_FIELD(std::int16_t, Breite2, 123)      // second width in mm
    KV_FIELD(std::int16_t, Tiefe, 125)        // depth in mm (0: TiefeN x 10)
    KV_FIELD(std::int16_t, Tiefe2, 127)       // second depth in mm
    KV_FIELD(std::uint8_t, Hoehenstufe, 129)  // height step 1..4
    KV_FIELD(std::uint16_t, ZubListeStart, 136)
    KV_FIELD(std::uint8_t, ZubListeCount, 138)
    KV_FIELD(std::int16_t, TiefeOverride, 139)  // second nominal depth in cm (0: TiefeN)

    // Bit n (0..47) of the set at +130: special-manufacture option n is allowed.
    bool SonderErlaubt(int n) const {
        if (n < 0 || n > 47) throw ERangeError();
        return (bytes[130 + n / 8] >> (n % 8)) & 1;
    }
    void SetSonderErlaubt(int n, bool on) {
        if (n < 0 || n > 47) throw ERangeError();
        const auto bit = static_cast<std::uint8_t>(1u << (n % 8));
        bytes[130 + n / 8] = on ? (bytes[130 + n / 8] | bit) : (bytes[130 + n / 8] & ~bit);
    }
};

// Block 1: accessories of the Tesk3 series 1, 2 and 3 (139 bytes).
struct TTesk3Zubehoer : RowBytes<139> {
    KV_TEXT(Modellnummer, 0, 10)
    KV_TEXT(Artikelnummer, 11, 20)
    KV_TEXT(Text, 53, 36)                 // copied into the accessory's article line
    KV_FIELD(std::int16_t, Masscode, 90)  // size code compared when re-found
    KV_FIELD(std::uint8_t, Farbe, 93)
    KV_FIELD(std::uint8_t, Farbe2, 94)
    KV_FIELD(std::int16_t, BreiteN, 96)  // sizes in cm
    KV_FIELD(std::int16_t, HoeheN, 98)
    KV_FIELD(std::int16_t, TiefeN, 100)
    KV_FIELD(std::int32_t, Preis, 102)
    KV_FIELD(std::uint8_t, Zubehoername, 108)   // name code (e.g. 45 intermediate shelf)
    KV_FIELD(std::uint8_t, Art, 109)            // kind 0..31
    KV_FIELD(std::uint8_t, Beschreibung, 110)   // description code
    KV_FIELD(std::uint8_t, NurDrehtueren, 111)  // 1: fits swing-door articles only
    KV_FIELD(std::uint8_t, Attribut112, 112)    // attribute codes compared on a depth change
    KV_FIELD(std::uint8_t, Attribut113, 113)
    KV_FIELD(std::uint8_t, Attribut114, 114)
    KV_FIELD(std::int32_t, Tiefe2, 115)  // second depth compared by the fit rule
    KV_FIELD(std::int32_t, Mass, 123)    // measure in cm (kind 15 descriptions, cornices)
    KV_FIELD(std::int32_t, Mass2, 131)   // second measure in mm (carcass builders)
};

// Block 3: the accessory master table (132 bytes).
struct TDataZubArrayEntry : RowBytes<132> {
    KV_TEXT(Modellnummer, 0, 10)
    KV_TEXT(Artikelnummer, 11, 20)
    KV_TEXT(Text, 53, 36)               // the name of the accessory's article line
    KV_FIELD(std::uint8_t, Farbe2, 92)  // second colour code: a door field's colour
    KV_FIELD(std::uint8_t, Farbe, 93)
    KV_FIELD(std::uint16_t, BreiteN, 96)  // width in cm
    KV_FIELD(std::int16_t, HoeheN, 98)
    KV_FIELD(std::int16_t, TiefeN, 100)
    KV_FIELD(std::int32_t, Preis, 102)
    KV_FIELD(std::uint8_t, Modellreihe, 108)   // series of the accessory
    KV_FIELD(std::uint8_t, Zubehoername, 109)  // name code (e.g. 48 corner shelf)
    KV_FIELD(std::uint8_t, Art, 110)           // kind (15: with a length)
    KV_FIELD(std::uint8_t, Beschreibung, 111)  // description code
    KV_FIELD(std::uint8_t, Glasart, 115)       // glass kind of a door field (9 frosted glass)
    KV_FIELD(std::int16_t, Mass, 116)          // measure read by some builders
    KV_FIELD(std::int16_t, Laenge, 120)        // length in cm of kind-15 accessories
    KV_FIELD(std::int16_t, Tiefe2N, 124)       // second depth in cm, shown in the accessory's line
    KV_FIELD(std::int32_t, AltNummer, 128)     // number in the older accessory numbering
};

// The head that the Olvena and Tolva2 rows share with the Tesk3 row.
#define KV_ARTICLE_HEAD                     \
    KV_TEXT(Modellnummer, 0, 10)            \
    KV_TEXT(Artikelnummer, 11, 20)          \
    KV_FIELD(std::uint16_t, Front, 90)      \
    KV_FIELD(std::uint8_t, Aussenfarbe, 92) \
    KV_FIELD(std::uint8_t, Farbe, 93)       \
    KV_FIELD(std::uint8_t, Griff, 95)       \
    KV_FIELD(std::int16_t, BreiteN, 96)     \
    KV_FIELD(std::int16_t, HoeheN, 98)      \
    KV_FIELD(std::int16_t, TiefeN, 100)     \
    KV_FIELD(std::int32_t, Preis, 102)

// Block 4: Olvena articles (131 bytes).
struct TOlvenaDataEntry : RowBytes<131> {
    KV_ARTICLE_HEAD
    KV_FIELD(std::uint8_t, Farbe3, 94)        // second colour: inner faces, back panel, shelves
    KV_TEXT(Kennung, 53, 15)                  // short text: the name of the article's line
    KV_FIELD(std::uint8_t, Gruppe, 108)       // group 0..5
    KV_FIELD(std::uint8_t, Artikelname, 109)  // kind 0..21 (21: custom-width panel)
    KV_FIELD(std::uint8_t, Code110, 110)      // compared by the Olvena article search
    KV_FIELD(std::uint8_t, Code111, 111)
    KV_FIELD(std::uint8_t, Code112, 112)
    KV_FIELD(std::uint8_t, Code113, 113)
    KV_FIELD(std::uint8_t, Code114, 114)
    KV_FIELD(std::uint8_t, Beschreibung, 115)
    KV_FIELD(std::uint8_t, Sockel, 116)  // plinth code 1 or 2
    KV_FIELD(std::uint8_t, TiefeCode, 118)
    KV_FIELD(std::int32_t, Offset119, 119)  // offsets in mm of the next element and a top piece
    KV_FIELD(std::int32_t, Offset123, 123)
    KV_FIELD(std::int32_t, Offset127, 127)
};

// Block 5: Tolva2 articles (125 bytes).
struct TTolva2DataEntry : RowBytes<125> {
    KV_ARTICLE_HEAD
    KV_TEXT(Kennung, 53, 15)  // short text: the name of the article's line
    KV_TEXT(Bildname, 69, 20)
    KV_FIELD(std::uint8_t, Farbe3, 94)  // colour C: inner faces and back panels
    KV_FIELD(std::uint8_t, Modellreihe, 108)
    KV_FIELD(std::uint8_t, Gruppe, 109)       // group 0..5
    KV_FIELD(std::uint8_t, Artikelname, 110)  // kind 0..27 (27: custom-width panel)
    KV_FIELD(std::uint8_t, Code111, 111)      // compared by the Tolva2 article search
    KV_FIELD(std::uint8_t, Beschreibung, 112)
    KV_FIELD(std::uint8_t, TiefeCode, 114)
    KV_FIELD(std::uint16_t, AufsatzOffset, 115)  // offsets in mm of a top piece
    KV_FIELD(std::uint16_t, AufsatzOffset2, 117)
    KV_FIELD(std::int16_t, Laenge, 119)  // length in cm of a bed: its plan symbol's label
    KV_FIELD(std::uint8_t, Code121, 121)
    KV_FIELD(std::uint8_t, Sockel, 122)  // plinth code 1..5, 7
    KV_FIELD(std::uint8_t, Code123, 123)
    KV_FIELD(std::uint8_t, Code124, 124)
};
#undef KV_ARTICLE_HEAD

// Block 6: Palvo accessories (117 bytes).
struct TPalvoDataZubehoerEntry : RowBytes<117> {
    KV_TEXT(Modellnummer, 0, 10)
    KV_TEXT(Artikelnummer, 11, 20)
    KV_TEXT(Text, 53, 36)                // short name of the accessory line
    KV_FIELD(std::uint16_t, Code90, 90)  // compared by the accessory changes
    KV_FIELD(std::uint8_t, Aussenfarbe, 92)
    KV_FIELD(std::uint8_t, Farbe, 93)
    KV_FIELD(std::uint8_t, Griff, 95)
    KV_FIELD(std::int16_t, BreiteN, 96)
    KV_FIELD(std::int16_t, HoeheN, 98)
    KV_FIELD(std::int16_t, TiefeN, 100)
    KV_FIELD(std::int32_t, Preis, 102)  // price in cents
    KV_FIELD(std::uint8_t, Gruppe, 108)
    KV_FIELD(std::uint8_t, Zubehoername, 109)  // Palvo accessory-name code
    KV_FIELD(std::uint8_t, Code110, 110)
    KV_FIELD(std::uint8_t, Beschreibung, 111)
    KV_FIELD(std::int32_t, Breite, 112)  // width in cm
    KV_FIELD(std::uint8_t, Front, 116)   // front code of the accessory's panel
};

// Block 7: article sets (145 bytes).
struct TSetDataEntry : RowBytes<145> {
    KV_TEXT(Modellnummer, 0, 10)
    KV_TEXT(Artikelnummer, 11, 20)
    KV_TEXT(Text, 53, 36)               // text of the set line
    KV_FIELD(std::uint8_t, Code93, 93)  // copied into the set line
    KV_FIELD(std::int16_t, BreiteN, 96)
    KV_FIELD(std::int16_t, HoeheN, 98)
    KV_FIELD(std::int16_t, TiefeN, 100)
    KV_FIELD(std::int32_t, Preis, 102)
    KV_FIELD(std::uint8_t, SetName, 108)       // set-name code
    KV_TEXT(KomponenteModellnummer, 109, 10)   // the article the set packs: its model number
    KV_TEXT(KomponenteArtikelnummer, 120, 20)  // and its article number
    KV_FIELD(std::int32_t, Komponente, 141)    // units of that article in one set
};

// Block 8: special-manufacture options (62 bytes).
struct TDataElementSonderEntry : RowBytes<62> {
    KV_TEXT(Modellnummer, 0, 10)         // option number text
    KV_TEXT(Artikelnummer, 11, 20)       // option text
    KV_TEXT(Kennung, 32, 15)             // name of the option's article line
    KV_FIELD(std::uint8_t, Name, 48)     // name code of the option
    KV_FIELD(std::uint8_t, Art, 49)      // kind: 1 height, 2 depth reduction, 3..8 shortenings
    KV_FIELD(std::int32_t, Minimum, 50)  // least reduced size in mm
    KV_FIELD(std::int32_t, Maximum, 54)  // greatest reduced size in mm
    KV_FIELD(std::int32_t, Preis, 58)
};

#undef KV_FIELD
#undef KV_TEXT

inline constexpr int kSeriesCount = 79;  // series codes 0..78

// Block 9: the placeholder of each series code 0..78, a row of the article table of that series'
// elements (Tesk3, Olvena, Tolva2 or general); 0 for none.
struct TSerienStartartikel : RowBytes<4 * kSeriesCount> {
    std::int32_t Startartikel(int series) const;
    void SetStartartikel(int series, std::int32_t row);
};

// Block 10: which Tesk3 article kinds the type menus list per series and group.
struct TPickerMatrix : RowBytes<kSeriesCount * 12 * 71> {
    bool Listed(int series, int group, int code) const;  // series 0..78, group 0..11, code 0..70
    void SetListed(int series, int group, int code, bool on);
};

// Block 11: the general table's row count, then whether an element type exists for a series in a
// picker group.
struct TVerfuegbarkeitsMatrix : RowBytes<4 + kSeriesCount * 15 * 142> {
    std::int32_t Count() const { return Get<std::int32_t, 0>(); }
    void SetCount(std::int32_t count) { Put<std::int32_t, 0>(count); }
    bool Available(int series, int group, int code) const;  // series 0..78, group 0..14, code 0..141
    void SetAvailable(int series, int group, int code, bool on);
};

static_assert(sizeof(TDataElementArrayEntry) == 201 && sizeof(TTesk3DataEntry) == 141 &&
                  sizeof(TTesk3Zubehoer) == 139 && sizeof(TDataZubArrayEntry) == 132 &&
                  sizeof(TOlvenaDataEntry) == 131 && sizeof(TTolva2DataEntry) == 125 &&
                  sizeof(TPalvoDataZubehoerEntry) == 117 && sizeof(TSetDataEntry) == 145 &&
                  sizeof(TDataElementSonderEntry) == 62 && sizeof(TSerienStartartikel) == 316 &&
                  sizeof(TPickerMatrix) == 67308 && sizeof(TVerfuegbarkeitsMatrix) == 168274,
              "a row is exactly its bytes, so a block reads into an array of rows");

}  // namespace kv
