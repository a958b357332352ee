// The row services of the catalogue tables (rows, keys, finders, the Tesk3-to-general conversion).
#include "catalogue/services/catalogue_services.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/sys.h"
#include "base/text_encoding.h"
#include "base/tfile.h"
#include "catalogue/catalogue_enums.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/tesk3/dimension_tables.h"

namespace kv {
namespace {

using CodeMap = std::pair<std::uint8_t, std::uint8_t>;

// Tesk3 article-name code -> element type of the general code.
constexpr CodeMap kArtikelnameMap[] = {
    {1, 27},  {2, 21},  {3, 20},  {4, 26},  {8, 23},   {26, 22},  {43, 2},   {44, 1},   {45, 18},  {46, 19},
    {47, 28}, {48, 24}, {53, 11}, {56, 27}, {63, 127}, {64, 128}, {65, 129}, {66, 130}, {67, 131}, {68, 132}};
// Tesk3 description code -> general description code.
constexpr CodeMap kBeschreibungMap[] = {{3, 4}, {17, 3}, {32, 58}, {33, 5}, {34, 6}, {57, 99}};
// Tesk3 description code -> shelf layout of the general row.
constexpr CodeMap kZusatzMap[] = {{26, 7}, {27, 4}, {28, 4}, {29, 8}, {30, 5}};
// Codes missing from this table or the ones beside it come out of Mapped as 0. No table lists 0 as
// a target, so a 0 in the general row means the Tesk3 code had no entry.
constexpr CodeMap kAusfuehrungMap[] = {{1, 1}, {2, 2}, {7, 3}, {8, 5}, {10, 4}};
constexpr CodeMap kTuerenArtMap[] = {{1, 1}, {2, 2}, {6, 3}};
constexpr CodeMap kSpiegelMap[] = {{1, 12}, {2, 13}};
constexpr CodeMap kSchubkastenMap[] = {{1, 2}, {3, 8}, {4, 9}, {5, 10}, {6, 11}, {8, 22}};

// Searches the table from the front and returns the target of the first pair whose source code
// matches, so a source code listed twice would use its earlier pair. The array length is taken
// from the argument, so a table can grow without any change here.
template <std::size_t N>
constexpr std::uint8_t Mapped(const CodeMap (&map)[N], std::uint8_t code) {
    for (const auto& [from, to] : map)
        if (from == code) return to;
    return 0;
}

// Upper bound for the start argument of FindSonderEntryByKind. It is fixed and does not depend on
// how many option rows are loaded.
constexpr std::int32_t kSonderCapacity = 200;

constexpr bool IsOneOf(std::int32_t value, std::initializer_list<std::int32_t> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// A size for a Smallint field; beyond its range it is held at the limit and the line says so.
std::int16_t SmallintSize(std::int64_t value, const char* field, const TTesk3DataEntry& tesk3) {
    constexpr std::int64_t lo = std::numeric_limits<std::int16_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int16_t>::max();
    // The comparison is done in 64 bits before the cast, because a plain cast would wrap: 40000
    // would become -25536, whereas here it is logged and held at 32767.
    if (value >= lo && value <= hi) return static_cast<std::int16_t>(value);
    const std::int64_t held = value < lo ? lo : hi;
    SysLog(Sys, "Tesk3EntryToDataElementEntry: " + std::string(field) + " " + std::to_string(value) +
                    " von Artikel " + Cp1252ToUtf8(tesk3.Artikelnummer()) + " passt nicht, begrenzt auf " +
                    std::to_string(held));
    return static_cast<std::int16_t>(held);
}

// Switches on the general type that Mapped has already produced, not on the Tesk3 name code: Tesk3
// codes 45 and 46 arrive here as 18 and 19, and code 26 as 22. The result stays 64 bits wide so
// that SmallintSize can still see an excessive value.
std::int64_t Tesk3Breite(const TTesk3DataEntry& t, std::uint8_t artikelname) {
    const std::int64_t breite = t.Breite();
    const std::int32_t series = t.Modellreihe();
    switch (artikelname) {
        case 18:
        case 19:
            // Only series 1 to 3 get the extra 16 mm: a stored 900 becomes 916 in series 2 and
            // stays 900 in series 4.
            return series >= 1 && series <= 3 ? breite + 16 : breite;
        case 21:
            return breite + 16;
        case 22:
            return 440;
        case 27:
            return Tesk3SchrankBreite(t);
        default:
            // The row's own width wins; only when it is 0 does the nominal width in cm step in, so
            // BreiteN 90 gives 900.
            return breite != 0 ? breite : std::int64_t{t.BreiteN()} * 10;
    }
}

std::uint8_t Tesk3TuerenAnzahl(const TTesk3DataEntry& t) {
    const std::uint8_t n = t.TuerenAnzahl();
    // Must come before the general test below, which would pass 12 through unchanged. The codes
    // compared here are the unmapped Tesk3 ones, and the width limit is strict: BreiteN 250 keeps
    // 12, 251 gives 19.
    if (n == 12 && t.Artikelname() == 1 && t.TuerenArt() == 6 && t.BreiteN() > 250) return 19;
    // Counts 2, 3 and 12 to 22 mean the same in both tables and are kept; others, such as 1 or 4,
    // become 0.
    if (n == 2 || n == 3 || (n >= 12 && n <= 22)) return n;
    return 0;
}

}  // namespace

std::int64_t Tesk3SchrankBreite(const TTesk3DataEntry& tesk3) {
    const std::int64_t breite = tesk3.Breite();
    // Tested before the series, since a series that stores mm would otherwise return 0 for a row
    // that has only a nominal width.
    if (breite == 0) return std::int64_t{tesk3.BreiteN()} * 10;
    // Series 13 with a stored 2500 gives 2500, and series 1 with a stored 250 gives 2500 as well.
    return IsOneOf(tesk3.Modellreihe(), {13, 14, 15, 17, 58, 59}) ? breite : breite * 10;
}

// ---- Special-manufacture options ------------------------------------------------------------------

std::int32_t FindSonderEntryByKind(std::int32_t start, std::uint8_t kind) {
    // Checked against the fixed capacity before the loaded count is applied, so a bad start fails
    // even with an empty table. A caller that continues below a hit at row 1 must stop itself,
    // because start 0 throws.
    if (start < 1 || start > kSonderCapacity) throw ERangeError();
    // With 37 rows loaded, a start of 200 begins at row 37. An empty table starts at 0 and the
    // loop body does not run.
    for (std::int32_t i = std::min(start, SonderDataArray.Count()); i >= 1; --i)
        if (SonderDataArray[i].Art() == kind) return i;
    return 0;
}

std::string SonderEntryModellnummer(const TDataElementSonderEntry& row) {
    return std::string(row.Modellnummer());
}
std::string SonderEntryArtikelnummer(const TDataElementSonderEntry& row) {
    return std::string(row.Artikelnummer());
}

// ---- General articles -------------------------------------------------------------------------------

void ClearDataElementEntry(TDataElementArrayEntry& row) {
    row.bytes.fill(0);
}

std::string GetModelNumber(const TDataElementArrayEntry& row) {
    return std::string(row.Modellnummer());
}
std::string GetArticleNumber(const TDataElementArrayEntry& row) {
    return std::string(row.Artikelnummer());
}
std::string GetPictureFilename(const TDataElementArrayEntry& row) {
    return std::string(row.Bildname());
}

void Tesk3EntryToDataElementEntry(TDataElementArrayEntry& general, const TTesk3DataEntry& tesk3) {
    const std::uint8_t series = tesk3.Modellreihe();
    // Computed first because both the stored type and the width rule in Tesk3Breite depend on it.
    const std::uint8_t artikelname = Mapped(kArtikelnameMap, tesk3.Artikelname());
    general.SetModellreihe(series);
    general.SetArtikelname(artikelname);
    general.SetBeschreibung(Mapped(kBeschreibungMap, tesk3.Beschreibung()));
    // Code 0 is handled apart from the table, because its result depends on the series: 2 for
    // series 7 and 64, otherwise 0.
    if (tesk3.Ausfuehrung() == 0)
        general.SetAusfuehrung(series == 7 || series == 64 ? 2 : 0);
    else
        general.SetAusfuehrung(Mapped(kAusfuehrungMap, tesk3.Ausfuehrung()));
    general.SetAussenfarbe(tesk3.Aussenfarbe());
    general.SetFarbe(tesk3.Farbe());
    general.SetFarbe3(tesk3.Farbe3());
    general.SetFront(tesk3.Front());
    general.SetTuerenAnzahl(Tesk3TuerenAnzahl(tesk3));
    general.SetTuerenArt(Mapped(kTuerenArtMap, tesk3.TuerenArt()));
    general.SetSpiegel(Mapped(kSpiegelMap, tesk3.Spiegel()));
    general.SetSchubkasten(Mapped(kSchubkastenMap, tesk3.Schubkasten()));
    // The Tesk3 description feeds two general fields, here and in SetBeschreibung above. The two
    // tables share no source code, so at most one of the fields is set: 26 gives layout 7 and
    // description 0, while 3 gives description 4 and layout 0.
    general.SetZusatz(Mapped(kZusatzMap, tesk3.Beschreibung()));
    general.SetSockel(0);
    const std::uint8_t stufe = tesk3.Hoehenstufe();
    general.SetHoehenstufe(stufe >= 1 && stufe <= 4 ? stufe : 0);
    general.SetGriff(tesk3.Griff());
    general.SetBreite(SmallintSize(Tesk3Breite(tesk3, artikelname), "Breite", tesk3));
    general.SetBreite2(tesk3.Breite2());
    // Measure 0 is the first column of the height table: nominal 211 gives 1968 mm, while an
    // unlisted 180 gives 1800.
    general.SetHoehe(SmallintSize(GetHeightDimension(tesk3.HoeheN(), 0), "Hoehe", tesk3));
    const std::int64_t tiefe = tesk3.Tiefe() != 0 ? tesk3.Tiefe() : std::int64_t{tesk3.TiefeN()} * 10;
    general.SetTiefe(SmallintSize(tiefe, "Tiefe", tesk3));
    general.SetTiefe2(tesk3.Tiefe2());
    // The nominal sizes are carried over unconverted next to the mm sizes set above.
    general.SetBreiteN(tesk3.BreiteN());
    general.SetHoeheN(tesk3.HoeheN());
    general.SetTiefeN(tesk3.TiefeN());
    general.SetSonderAnzahl(0);
}

// ---- Palvo accessories ------------------------------------------------------------------------------

std::int32_t FindPalvoZubehoer(std::uint8_t group, std::uint8_t nameCode, std::uint8_t colour,
                               std::int32_t widthMm) {
    for (std::int32_t i = 1; i <= PalvoZubehoerArray.Count(); ++i) {
        const TPalvoDataZubehoerEntry& row = PalvoZubehoerArray[i];
        if (row.Gruppe() != group || row.Zubehoername() != nameCode) continue;
        // The row width is in cm and the request in mm, and the match is exact: a 90 cm row fits
        // 900 but not 905. A row without a width fits any request, so if it stands earlier it wins
        // over a later row of the exact width.
        if (widthMm != 0 && row.Breite() != 0 && std::int64_t{row.Breite()} * 10 != widthMm) continue;
        // Zero is a wildcard only on the caller's side; a row whose colour is 0 does not match a
        // requested colour.
        if (colour != 0 && row.Farbe() != colour) continue;
        return i;
    }
    return 0;
}

std::int32_t FindPalvoZubehoerRecord(const TPalvoDataZubehoerEntry& key) {
    for (std::int32_t i = 1; i <= PalvoZubehoerArray.Count(); ++i) {
        const TPalvoDataZubehoerEntry& row = PalvoZubehoerArray[i];
        // All six fields must be equal and 0 matches only 0, unlike the wildcards in
        // FindPalvoZubehoer.
        if (row.Gruppe() == key.Gruppe() && row.Zubehoername() == key.Zubehoername() &&
            row.Farbe() == key.Farbe() && row.Breite() == key.Breite() && row.HoeheN() == key.HoeheN() &&
            row.Beschreibung() == key.Beschreibung())
            return i;
    }
    return 0;
}

// ---- Accessory master table and Tesk3 accessories ---------------------------------------------------

void ClearDataZubEntry(TDataZubArrayEntry& row) {
    row.bytes.fill(0);
}
void ClearTesk3Zubehoer(TTesk3Zubehoer& row) {
    row.bytes.fill(0);
}

bool LoadTesk3ZubehoerArt(TTesk3Zubehoer& row, TFile& file) {
    if (file.GetVersionsNummer() != 1) return false;
    std::int32_t kind = 0;
    if (!file.GetInteger(kind)) return false;
    // The row is written only after both reads have succeeded, which keeps it unchanged on
    // failure. The range is tested on the full integer before narrowing, so 257 becomes 0 and not
    // 1.
    row.SetArt(kind >= 1 && kind <= 31 ? static_cast<std::uint8_t>(kind) : 0);
    return true;
}

bool SaveTesk3ZubehoerArt(const TTesk3Zubehoer& row, TFile& file) {
    // The version written here must stay equal to the one LoadTesk3ZubehoerArt accepts.
    return file.SaveEnumBlock(1, row.Art());
}

std::int16_t Tesk3Bettbreite(std::uint8_t beschreibung) {
    switch (beschreibung) {
        case TZBBettbreite180:
            return 180;
        case TZBBettbreite160:
            return 160;
        case TZBBettbreite200:
            return 200;
        default:
            return 0;
    }
}

void Tesk3BettkastenBreitenInit() {
    for (std::int32_t i = 1; i <= Tesk3ZubehoerArray.Count(); ++i) {
        TTesk3Zubehoer& row = Tesk3ZubehoerArray[i];
        // The width depends only on the description code, so a second run changes nothing. An
        // unknown description overwrites any width already in the row with 0.
        if (row.Art() == 0 && row.Zubehoername() == kTesk3ZubBettkasten)
            row.SetBreiteN(Tesk3Bettbreite(row.Beschreibung()));
    }
}

std::int32_t ZubStaerkeMM(std::int32_t code) {
    // The argument is a code, not a thickness: passing 16 gives 0, while code 6 gives 16.
    switch (code) {
        case 5:
            return 22;
        case 6:
            return 16;
        case 7:
            return 18;
        default:
            return 0;
    }
}

}  // namespace kv
