// The catalogue source format: field tables of the row kinds, the line parser, sorting and the
// fixed blocks that are derived from the tables or given by the source.
#include "catalogue/file/catalogue_source.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <initializer_list>
#include <limits>
#include <optional>
#include <utility>

#include "base/runtime_error.h"
#include "base/text_encoding.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/modellreihe.h"
#include "catalogue/search/catalogue_order.h"

namespace kv {

const char* const kCatalogueDerivationText =
    "Blocks 9 to 11 are derived from the sorted tables unless the source gives lines for them:\n"
    "  block 9  (placeholders):    for each series, the first row of its article table (tesk3,\n"
    "                              olvena, tolva2 or general) with the placeholder kind (70, 21, 27\n"
    "                              or 67), else none;\n"
    "                              given by: placeholder series=S Modellnummer=M Artikelnummer=A\n"
    "  block 10 (picker matrix):   for each tesk3 row: series Modellreihe, group Tesk3Gruppe (when\n"
    "                              below 12), code Artikelname (when below 71) is listed;\n"
    "                              given by: picker series=S group=G code=C\n"
    "  block 11 (availability):    count = the number of general rows; for each general row: series\n"
    "                              Modellreihe, group Sortfeld (when below 15), code Artikelname is\n"
    "                              available; given by: avail series=S group=G code=C\n"
    "A block with at least one given line holds only the given lines.\n";

namespace {

// ---- Field tables -----------------------------------------------------------------------------------

enum class FieldKind {
    Number,   // an integer in lo..hi
    Text,     // a ShortString
    ZubList,  // a list of accessory master rows in the word pool (items in lo..hi)
    Bits,     // a set of bit numbers lo..hi
};

template <typename Row>
struct FieldDef {
    std::string_view name;
    FieldKind kind;
    std::int64_t lo;
    std::int64_t hi;
    int index;  // the number of an indexed field (SonderNr1..20)
    void (*set)(Row&, int index, std::int64_t value);
    std::int64_t (*get)(const Row&, int index);
    void (*setText)(Row&, std::string_view);
    std::string_view (*getText)(const Row&);
    bool key;  // orders or identifies the row (shown by the short row text)
};

// clang-format off
#define SRC_RANGE(Name, lo, hi, isKey)                                                              \
    FieldDef<Row>{#Name, FieldKind::Number, lo, hi, 0,                                              \
                  [](Row& r, int, std::int64_t v) { r.Set##Name(static_cast<decltype(r.Name())>(v)); }, \
                  [](const Row& r, int) -> std::int64_t { return r.Name(); }, nullptr, nullptr, isKey}
#define SRC_NUM(Name, isKey)                                                                        \
    SRC_RANGE(Name, std::numeric_limits<decltype(std::declval<const Row&>().Name())>::min(),        \
              std::numeric_limits<decltype(std::declval<const Row&>().Name())>::max(), isKey)
#define SRC_TEXT(Name, isKey)                                                                       \
    FieldDef<Row>{#Name, FieldKind::Text, 0, 0, 0, nullptr, nullptr,                                \
                  [](Row& r, std::string_view s) { r.Set##Name(s); },                               \
                  [](const Row& r) { return r.Name(); }, isKey}
// The list sets the row's start (which 0) and count (which 1).
#define SRC_ZUBLISTE                                                                                \
    FieldDef<Row>{"ZubListe", FieldKind::ZubList, 1, 65535, 0,                                      \
                  [](Row& r, int which, std::int64_t v) {                                           \
                      if (which == 0) r.SetZubListeStart(static_cast<std::uint16_t>(v));            \
                      else r.SetZubListeCount(static_cast<std::uint8_t>(v));                        \
                  },                                                                                \
                  nullptr, nullptr, nullptr, false}
// clang-format on

constexpr std::int64_t kColourMax = 64;
constexpr std::int64_t kFrontMax = 258;
constexpr std::int64_t kGriffMax = 81;
constexpr std::int64_t kSeriesMax = kSeriesCount - 1;

template <typename Row>
struct Table;

template <>
struct Table<TDataElementArrayEntry> {
    using Row = TDataElementArrayEntry;
    using Stored = TDataElementTable;
    static constexpr std::string_view kName = "general";
    static const std::vector<FieldDef<Row>>& Fields() {
        static const std::vector<FieldDef<Row>> fields = [] {
            std::vector<FieldDef<Row>> f = {
                SRC_RANGE(Modellreihe, 0, kSeriesMax, true),
                SRC_TEXT(Modellnummer, true),
                SRC_TEXT(Artikelnummer, true),
                SRC_TEXT(Kennung, false),
                SRC_TEXT(Bildname, false),
                SRC_NUM(Sortfeld, true),
                SRC_RANGE(Artikelname, 0, 141, true),
                SRC_NUM(Ausfuehrung, true),
                SRC_RANGE(Beschreibung, 0, 303, true),
                SRC_RANGE(Aussenfarbe, 0, kColourMax, true),
                SRC_RANGE(Farbe, 0, kColourMax, true),
                SRC_RANGE(Farbe3, 0, kColourMax, false),
                SRC_RANGE(Front, 0, kFrontMax, true),
                SRC_RANGE(TuerenAnzahl, 0, 24, true),
                SRC_RANGE(TuerenArt, 0, 7, true),
                SRC_NUM(Spiegel, true),
                SRC_RANGE(Schubkasten, 0, 23, true),
                SRC_RANGE(Zusatz, 0, 8, true),
                SRC_RANGE(Sockel, 0, 45, true),
                SRC_RANGE(Hoehenstufe, 0, 4, false),
                SRC_RANGE(Griff, 0, kGriffMax, true),
                SRC_NUM(Breite, false),
                SRC_NUM(Breite2, false),
                SRC_NUM(Hoehe, false),
                SRC_NUM(Tiefe, false),
                SRC_NUM(Tiefe2, false),
                SRC_NUM(BreiteN, true),
                SRC_NUM(HoeheN, true),
                SRC_NUM(TiefeN, true),
                SRC_NUM(Textur, false),
                SRC_NUM(Preis, false),
                SRC_RANGE(SonderAnzahl, 0, Row::kSonderNrCount, false),
                SRC_RANGE(ZubIndex, 0, TPalvoZubehoerTable::kCapacity, false),
                SRC_NUM(ZubListeStart, false),
                SRC_NUM(ZubListeCount, false),
                SRC_ZUBLISTE,
            };
            static const std::array<std::string, Row::kSonderNrCount> names = [] {
                std::array<std::string, Row::kSonderNrCount> n;
                for (int i = 0; i < Row::kSonderNrCount; ++i) n[i] = "SonderNr" + std::to_string(i + 1);
                return n;
            }();
            for (int i = 1; i <= Row::kSonderNrCount; ++i)
                f.push_back(
                    {names[i - 1], FieldKind::Number, 0, TSonderDataTable::kCapacity, i,
                     [](Row& r, int n, std::int64_t v) { r.SetSonderNr(n, static_cast<std::int32_t>(v)); },
                     [](const Row& r, int n) -> std::int64_t { return r.SonderNr(n); }, nullptr, nullptr,
                     false});
            return f;
        }();
        return fields;
    }
    static std::vector<Row>& Rows(DataMemContents& c) { return c.DataElements; }
};

template <>
struct Table<TTesk3DataEntry> {
    using Row = TTesk3DataEntry;
    using Stored = TTesk3DataTable;
    static constexpr std::string_view kName = "tesk3";
    static const std::vector<FieldDef<Row>>& Fields() {
        static const std::vector<FieldDef<Row>> fields = {
            SRC_TEXT(Modellnummer, true),
            SRC_TEXT(Artikelnummer, true),
            SRC_TEXT(Kennung, true),
            SRC_TEXT(Bildname, false),
            SRC_RANGE(Front, 0, kFrontMax, true),
            SRC_RANGE(Aussenfarbe, 0, kColourMax, true),
            SRC_RANGE(Farbe, 0, kColourMax, true),
            SRC_RANGE(Farbe3, 0, kColourMax, false),
            SRC_RANGE(Griff, 0, kGriffMax, true),
            SRC_NUM(BreiteN, true),
            SRC_NUM(HoeheN, false),
            SRC_NUM(TiefeN, false),
            SRC_NUM(Preis, false),
            SRC_RANGE(Modellreihe, 0, kSeriesMax, true),
            SRC_NUM(Tesk3Gruppe, false),
            SRC_RANGE(Artikelname, 0, 185, true),
            SRC_NUM(Ausfuehrung, true),
            SRC_RANGE(Beschreibung, 0, 142, true),
            SRC_RANGE(TuerenArt, 0, 7, true),
            SRC_RANGE(TuerenAnzahl, 0, 24, true),
            SRC_NUM(Schubkasten, true),
            SRC_NUM(Spiegel, true),
            SRC_NUM(HoeheCode, true),
            SRC_RANGE(TiefeCode, 0, 9, true),
            SRC_NUM(BreiteN2, false),
            SRC_NUM(Breite, false),
            SRC_NUM(Breite2, false),
            SRC_NUM(Tiefe, false),
            SRC_NUM(Tiefe2, false),
            SRC_RANGE(Hoehenstufe, 0, 4, false),
            SRC_NUM(ZubListeStart, false),
            SRC_NUM(ZubListeCount, false),
            SRC_NUM(TiefeOverride, false),
            SRC_ZUBLISTE,
            {"SonderErlaubt", FieldKind::Bits, 0, 47, 0,
             [](Row& r, int bit, std::int64_t) { r.SetSonderErlaubt(bit, true); },
             [](const Row& r, int bit) -> std::int64_t { return r.SonderErlaubt(bit); }, nullptr, nullptr,
             false},
        };
        return fields;
    }
    static std::vector<Row>& Rows(DataMemContents& c) { return c.Tesk3Data; }
};

template <>
struct Table<TTesk3Zubehoer> {
    using Row = TTesk3Zubehoer;
    using Stored = TTesk3ZubehoerTable;
    static constexpr std::string_view kName = "tesk3zub";
    static const std::vector<FieldDef<Row>>& Fields() {
        static const std::vector<FieldDef<Row>> fields = {
            SRC_TEXT(Modellnummer, true),
            SRC_TEXT(Artikelnummer, true),
            SRC_TEXT(Text, false),
            SRC_NUM(Masscode, false),
            SRC_RANGE(Farbe, 0, kColourMax, true),
            SRC_RANGE(Farbe2, 0, kColourMax, false),
            SRC_NUM(BreiteN, true),
            SRC_NUM(HoeheN, false),
            SRC_NUM(TiefeN, false),
            SRC_NUM(Preis, false),
            SRC_NUM(Zubehoername, true),
            SRC_RANGE(Art, 0, 32, true),  // 0..31; " " (32) on the rows of a cornice
            SRC_NUM(Beschreibung, false),
            SRC_NUM(NurDrehtueren, false),
            SRC_NUM(Attribut112, false),
            SRC_NUM(Attribut113, false),
            SRC_NUM(Attribut114, false),
            SRC_NUM(Tiefe2, false),
            SRC_NUM(Mass, false),
            SRC_NUM(Mass2, false),
        };
        return fields;
    }
    static std::vector<Row>& Rows(DataMemContents& c) { return c.Tesk3Zubehoer; }
};

template <>
struct Table<TDataZubArrayEntry> {
    using Row = TDataZubArrayEntry;
    using Stored = TDataZubTable;
    static constexpr std::string_view kName = "zub";
    static const std::vector<FieldDef<Row>>& Fields() {
        static const std::vector<FieldDef<Row>> fields = {
            SRC_TEXT(Modellnummer, true),
            SRC_TEXT(Artikelnummer, true),
            SRC_TEXT(Text, false),
            SRC_RANGE(Farbe2, 0, kColourMax, false),
            SRC_RANGE(Farbe, 0, kColourMax, true),
            SRC_NUM(BreiteN, true),
            SRC_NUM(HoeheN, false),
            SRC_NUM(TiefeN, false),
            SRC_NUM(Preis, false),
            SRC_RANGE(Modellreihe, 0, kSeriesMax, true),
            SRC_NUM(Zubehoername, true),
            SRC_NUM(Art, true),
            SRC_NUM(Beschreibung, false),
            SRC_NUM(Glasart, false),
            SRC_NUM(Mass, false),
            SRC_NUM(Laenge, false),
            SRC_NUM(AltNummer, false),
        };
        return fields;
    }
    static std::vector<Row>& Rows(DataMemContents& c) { return c.DataZub; }
};

template <>
struct Table<TOlvenaDataEntry> {
    using Row = TOlvenaDataEntry;
    using Stored = TOlvenaDataTable;
    static constexpr std::string_view kName = "olvena";
    static const std::vector<FieldDef<Row>>& Fields() {
        static const std::vector<FieldDef<Row>> fields = {
            SRC_TEXT(Modellnummer, true),
            SRC_TEXT(Artikelnummer, true),
            SRC_TEXT(Kennung, false),
            SRC_RANGE(Front, 0, kFrontMax, true),
            SRC_RANGE(Aussenfarbe, 0, kColourMax, true),
            SRC_RANGE(Farbe, 0, kColourMax, true),
            SRC_RANGE(Farbe3, 0, kColourMax, false),
            SRC_RANGE(Griff, 0, kGriffMax, true),
            SRC_NUM(BreiteN, true),
            SRC_NUM(HoeheN, false),
            SRC_NUM(TiefeN, false),
            SRC_NUM(Preis, false),
            SRC_RANGE(Gruppe, 0, 5, true),
            SRC_RANGE(Artikelname, 0, 21, true),
            SRC_NUM(Code110, false),
            SRC_NUM(Code111, false),
            SRC_NUM(Code112, false),
            SRC_NUM(Code113, false),
            SRC_NUM(Code114, false),
            SRC_NUM(Beschreibung, false),
            SRC_NUM(Sockel, true),
            SRC_NUM(TiefeCode, true),
            SRC_NUM(Offset119, false),
            SRC_NUM(Offset123, false),
            SRC_NUM(Offset127, false),
        };
        return fields;
    }
    static std::vector<Row>& Rows(DataMemContents& c) { return c.OlvenaData; }
};

template <>
struct Table<TTolva2DataEntry> {
    using Row = TTolva2DataEntry;
    using Stored = TTolva2DataTable;
    static constexpr std::string_view kName = "tolva2";
    static const std::vector<FieldDef<Row>>& Fields() {
        static const std::vector<FieldDef<Row>> fields = {
            SRC_TEXT(Modellnummer, true),
            SRC_TEXT(Artikelnummer, true),
            SRC_TEXT(Kennung, false),
            SRC_RANGE(Front, 0, kFrontMax, true),
            SRC_RANGE(Aussenfarbe, 0, kColourMax, true),
            SRC_RANGE(Farbe, 0, kColourMax, true),
            SRC_RANGE(Farbe3, 0, kColourMax, false),
            SRC_RANGE(Griff, 0, kGriffMax, true),
            SRC_NUM(BreiteN, true),
            SRC_NUM(HoeheN, false),
            SRC_NUM(TiefeN, false),
            SRC_NUM(Preis, false),
            SRC_TEXT(Bildname, false),
            SRC_RANGE(Modellreihe, 0, kSeriesMax, true),
            SRC_RANGE(Gruppe, 0, 5, true),
            SRC_RANGE(Artikelname, 0, 27, true),
            SRC_NUM(Code111, false),
            SRC_NUM(Beschreibung, false),
            SRC_NUM(TiefeCode, true),
            SRC_NUM(AufsatzOffset, false),
            SRC_NUM(AufsatzOffset2, false),
            SRC_NUM(Laenge, false),
            SRC_NUM(Code121, false),
            SRC_NUM(Sockel, true),
            SRC_NUM(Code123, false),
            SRC_NUM(Code124, false),
        };
        return fields;
    }
    static std::vector<Row>& Rows(DataMemContents& c) { return c.Tolva2Data; }
};

template <>
struct Table<TPalvoDataZubehoerEntry> {
    using Row = TPalvoDataZubehoerEntry;
    using Stored = TPalvoZubehoerTable;
    static constexpr std::string_view kName = "palvozub";
    static const std::vector<FieldDef<Row>>& Fields() {
        static const std::vector<FieldDef<Row>> fields = {
            SRC_TEXT(Modellnummer, true),
            SRC_TEXT(Artikelnummer, true),
            SRC_TEXT(Text, false),
            SRC_NUM(Code90, false),
            SRC_RANGE(Aussenfarbe, 0, kColourMax, false),
            SRC_RANGE(Farbe, 0, kColourMax, true),
            // +94, the second colour (a plinth board's, a drawer insert's front), has no accessor yet.
            FieldDef<Row>{
                "Farbe2", FieldKind::Number, 0, kColourMax, 0,
                [](Row& r, int, std::int64_t v) { r.Put<std::uint8_t, 94>(static_cast<std::uint8_t>(v)); },
                [](const Row& r, int) -> std::int64_t { return r.Get<std::uint8_t, 94>(); }, nullptr, nullptr,
                false},
            SRC_RANGE(Griff, 0, kGriffMax, false),
            SRC_NUM(BreiteN, false),
            SRC_NUM(HoeheN, false),
            SRC_NUM(TiefeN, false),
            SRC_NUM(Preis, false),
            SRC_NUM(Gruppe, true),
            SRC_NUM(Zubehoername, true),
            SRC_NUM(Code110, false),
            SRC_NUM(Beschreibung, false),
            SRC_NUM(Breite, true),
            SRC_NUM(Front, false),
        };
        return fields;
    }
    static std::vector<Row>& Rows(DataMemContents& c) { return c.PalvoZubehoer; }
};

template <>
struct Table<TSetDataEntry> {
    using Row = TSetDataEntry;
    using Stored = TSetDataTable;
    static constexpr std::string_view kName = "set";
    static const std::vector<FieldDef<Row>>& Fields() {
        static const std::vector<FieldDef<Row>> fields = {
            SRC_TEXT(Modellnummer, true),
            SRC_TEXT(Artikelnummer, true),
            SRC_TEXT(Text, false),
            SRC_NUM(Code93, false),
            SRC_NUM(BreiteN, false),
            SRC_NUM(HoeheN, false),
            SRC_NUM(TiefeN, false),
            SRC_NUM(Preis, false),
            SRC_NUM(SetName, true),
            SRC_TEXT(KomponenteModellnummer, true),
            SRC_TEXT(KomponenteArtikelnummer, true),
            SRC_NUM(Komponente, false),
        };
        return fields;
    }
    static std::vector<Row>& Rows(DataMemContents& c) { return c.SetData; }
};

template <>
struct Table<TDataElementSonderEntry> {
    using Row = TDataElementSonderEntry;
    using Stored = TSonderDataTable;
    static constexpr std::string_view kName = "sonder";
    static const std::vector<FieldDef<Row>>& Fields() {
        static const std::vector<FieldDef<Row>> fields = {
            SRC_TEXT(Modellnummer, true), SRC_TEXT(Artikelnummer, true),
            SRC_TEXT(Kennung, false),     SRC_NUM(Name, true),
            SRC_NUM(Art, true),           SRC_NUM(Minimum, false),
            SRC_NUM(Maximum, false),      SRC_NUM(Preis, false),
        };
        return fields;
    }
    static std::vector<Row>& Rows(DataMemContents& c) { return c.SonderData; }
};

#undef SRC_RANGE
#undef SRC_NUM
#undef SRC_TEXT
#undef SRC_ZUBLISTE

// ---- Lines ------------------------------------------------------------------------------------------

struct Token {
    std::string name;
    std::string value;
};

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string At(int line) {
    return "line " + std::to_string(line) + ": ";
}

// Splits a line into its head word and its Field=value tokens; an empty head for a blank line.
bool SplitLine(std::string_view text, int line, std::string& head, std::vector<Token>& tokens,
               std::string& error) {
    head.clear();
    tokens.clear();
    std::size_t pos = 0;
    const auto skipBlanks = [&] {
        while (pos < text.size() && IsBlank(text[pos])) ++pos;
    };
    const auto atEnd = [&] { return pos >= text.size() || text[pos] == '#'; };
    skipBlanks();
    if (atEnd()) return true;
    while (pos < text.size() && !IsBlank(text[pos])) head += text[pos++];
    if (head.find('=') != std::string::npos) {
        error = At(line) + "a line begins with a table name, not with '" + head + "'";
        return false;
    }
    for (skipBlanks(); !atEnd(); skipBlanks()) {
        Token token;
        while (pos < text.size() && !IsBlank(text[pos]) && text[pos] != '=') token.name += text[pos++];
        if (pos >= text.size() || text[pos] != '=') {
            error = At(line) + "expected Field=value, found '" + token.name + "'";
            return false;
        }
        if (token.name.empty()) {
            error = At(line) + "a value without a field name";
            return false;
        }
        ++pos;  // '='
        if (pos < text.size() && text[pos] == '"') {
            ++pos;
            bool closed = false;
            while (pos < text.size()) {
                const char c = text[pos++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && pos < text.size()) {
                    token.value += text[pos++];
                    continue;
                }
                token.value += c;
            }
            if (!closed) {
                error = At(line) + "the quoted value of " + token.name + " has no closing quote";
                return false;
            }
            if (pos < text.size() && !IsBlank(text[pos])) {
                error = At(line) + "a blank must follow the quoted value of " + token.name;
                return false;
            }
        } else {
            while (pos < text.size() && !IsBlank(text[pos])) token.value += text[pos++];
        }
        tokens.push_back(std::move(token));
    }
    return true;
}

bool ParseNumber(std::string_view text, std::int64_t& value) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// A number of a field (name) in lo..hi.
bool NumberInRange(const Token& token, std::int64_t lo, std::int64_t hi, int line, std::int64_t& value,
                   std::string& error) {
    if (!ParseNumber(token.value, value)) {
        error = At(line) + token.name + ": '" + token.value + "' is not a number";
        return false;
    }
    if (value < lo || value > hi) {
        error = At(line) + token.name + "=" + token.value + " is out of range " + std::to_string(lo) + ".." +
                std::to_string(hi);
        return false;
    }
    return true;
}

// The items of a comma-separated list of numbers in lo..hi; an empty value is an empty list.
bool ListInRange(const Token& token, std::int64_t lo, std::int64_t hi, int line,
                 std::vector<std::int64_t>& items, std::string& error) {
    items.clear();
    if (token.value.empty()) return true;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = token.value.find(',', start);
        Token item{token.name, token.value.substr(start, comma == std::string::npos ? comma : comma - start)};
        std::int64_t value = 0;
        if (!NumberInRange(item, lo, hi, line, value, error)) return false;
        items.push_back(value);
        if (comma == std::string::npos) return true;
        start = comma + 1;
    }
}

// A UTF-8 value as stored text: every character must exist in Windows-1252.
bool StoredText(const Token& token, int line, std::string& stored, std::string& error) {
    stored = Utf8ToCp1252(token.value);
    if (Cp1252ToUtf8(stored) != token.value) {
        error = At(line) + token.name + ": the text holds a character that Windows-1252 lacks";
        return false;
    }
    return true;
}

// A list of the word pool that must name rows of the accessory master table.
struct ListUse {
    int line;
    std::int64_t highest;
};

struct ParseState {
    DataMemContents& contents;
    CatalogueSourceBlocks& blocks;
    std::vector<ListUse> lists;
};

template <typename Row>
const FieldDef<Row>* FindField(std::string_view name) {
    for (const FieldDef<Row>& def : Table<Row>::Fields())
        if (SameName(def.name, name)) return &def;
    return nullptr;
}

template <typename Row>
bool ParseRow(const std::vector<Token>& tokens, int line, ParseState& state, std::string& error) {
    using T = Table<Row>;
    std::vector<Row>& rows = T::Rows(state.contents);
    if (rows.size() >= static_cast<std::size_t>(T::Stored::kCapacity)) {
        error = At(line) + "table " + std::string(T::kName) + " holds at most " +
                std::to_string(T::Stored::kCapacity) + " rows";
        return false;
    }
    Row row{};
    std::vector<const FieldDef<Row>*> seen;
    for (const Token& token : tokens) {
        const FieldDef<Row>* def = FindField<Row>(token.name);
        if (!def) {
            error = At(line) + "unknown field '" + token.name + "' in table " + std::string(T::kName);
            return false;
        }
        if (std::find(seen.begin(), seen.end(), def) != seen.end()) {
            error = At(line) + "field " + std::string(def->name) + " given twice";
            return false;
        }
        seen.push_back(def);
        switch (def->kind) {
            case FieldKind::Number: {
                std::int64_t value = 0;
                if (!NumberInRange(token, def->lo, def->hi, line, value, error)) return false;
                def->set(row, def->index, value);
                break;
            }
            case FieldKind::Text: {
                std::string stored;
                if (!StoredText(token, line, stored, error)) return false;
                def->setText(row, stored);
                if (def->getText(row).size() != stored.size()) {
                    error = At(line) + token.name + ": the text has " + std::to_string(stored.size()) +
                            " characters, more than the field holds (" +
                            std::to_string(def->getText(row).size()) + ")";
                    return false;
                }
                break;
            }
            case FieldKind::ZubList: {
                std::vector<std::int64_t> items;
                if (!ListInRange(token, def->lo, def->hi, line, items, error)) return false;
                if (items.size() > 255) {
                    error = At(line) + token.name + ": a list holds at most 255 entries";
                    return false;
                }
                std::vector<std::uint16_t>& pool = state.contents.Wortpool;
                if (pool.size() + items.size() > static_cast<std::size_t>(kWortpoolCapacity)) {
                    error = At(line) + token.name + ": the word pool holds at most " +
                            std::to_string(kWortpoolCapacity) + " entries";
                    return false;
                }
                const std::int64_t start = items.empty() ? 0 : static_cast<std::int64_t>(pool.size()) + 1;
                for (std::int64_t item : items) pool.push_back(static_cast<std::uint16_t>(item));
                def->set(row, 0, start);
                def->set(row, 1, static_cast<std::int64_t>(items.size()));
                if (!items.empty())
                    state.lists.push_back({line, *std::max_element(items.begin(), items.end())});
                break;
            }
            case FieldKind::Bits: {
                std::vector<std::int64_t> items;
                if (!ListInRange(token, def->lo, def->hi, line, items, error)) return false;
                for (std::int64_t bit : items) def->set(row, static_cast<int>(bit), 1);
                break;
            }
        }
    }
    rows.push_back(row);
    return true;
}

// The fields of a fixed-block line, each given exactly once.
bool LineValues(const std::vector<Token>& tokens, int line, std::string_view head,
                std::initializer_list<std::string_view> names, std::vector<const Token*>& found,
                std::string& error) {
    found.assign(names.size(), nullptr);
    std::string list;
    for (std::string_view name : names) list += (list.empty() ? "" : ", ") + std::string(name);
    for (const Token& token : tokens) {
        std::size_t i = 0;
        for (std::string_view name : names) {
            if (SameName(name, token.name)) break;
            ++i;
        }
        if (i == names.size()) {
            error = At(line) + "unknown field '" + token.name + "' in the " + std::string(head) +
                    " line (fields: " + list + ")";
            return false;
        }
        if (found[i]) {
            error = At(line) + "field " + token.name + " given twice";
            return false;
        }
        found[i] = &token;
    }
    for (const Token* token : found)
        if (!token) {
            error = At(line) + "the " + std::string(head) + " line needs " + list;
            return false;
        }
    return true;
}

bool ParsePlaceholder(const std::vector<Token>& tokens, int line, ParseState& state, std::string& error) {
    std::vector<const Token*> found;
    if (!LineValues(tokens, line, "placeholder", {"series", "Modellnummer", "Artikelnummer"}, found, error))
        return false;
    CatalogueSourceStart start;
    start.line = line;
    std::int64_t series = 0;
    if (!NumberInRange(*found[0], 0, kSeriesMax, line, series, error) ||
        !StoredText(*found[1], line, start.modellnummer, error) ||
        !StoredText(*found[2], line, start.artikelnummer, error))
        return false;
    start.series = static_cast<int>(series);
    for (const CatalogueSourceStart& other : state.blocks.starts)
        if (other.series == start.series) {
            error = At(line) + "the placeholder of series " + std::to_string(series) + " is given on line " +
                    std::to_string(other.line) + " already";
            return false;
        }
    state.blocks.starts.push_back(std::move(start));
    return true;
}

bool ParseCell(const std::vector<Token>& tokens, int line, std::string_view head, int groups, int codes,
               std::vector<CatalogueSourceCell>& cells, std::string& error) {
    std::vector<const Token*> found;
    if (!LineValues(tokens, line, head, {"series", "group", "code"}, found, error)) return false;
    std::int64_t series = 0, group = 0, code = 0;
    if (!NumberInRange(*found[0], 0, kSeriesMax, line, series, error) ||
        !NumberInRange(*found[1], 0, groups - 1, line, group, error) ||
        !NumberInRange(*found[2], 0, codes - 1, line, code, error))
        return false;
    cells.push_back({line, static_cast<int>(series), static_cast<int>(group), static_cast<int>(code)});
    return true;
}

bool ParsePicker(const std::vector<Token>& tokens, int line, ParseState& state, std::string& error) {
    return ParseCell(tokens, line, "picker", 12, 71, state.blocks.pickers, error);
}

bool ParseAvail(const std::vector<Token>& tokens, int line, ParseState& state, std::string& error) {
    return ParseCell(tokens, line, "avail", 15, 142, state.blocks.avails, error);
}

using LineParser = bool (*)(const std::vector<Token>&, int, ParseState&, std::string&);

struct LineKind {
    std::string_view head;
    LineParser parse;
};

constexpr LineKind kLineKinds[] = {
    {Table<TTesk3DataEntry>::kName, ParseRow<TTesk3DataEntry>},
    {Table<TTesk3Zubehoer>::kName, ParseRow<TTesk3Zubehoer>},
    {Table<TDataElementArrayEntry>::kName, ParseRow<TDataElementArrayEntry>},
    {Table<TDataZubArrayEntry>::kName, ParseRow<TDataZubArrayEntry>},
    {Table<TOlvenaDataEntry>::kName, ParseRow<TOlvenaDataEntry>},
    {Table<TTolva2DataEntry>::kName, ParseRow<TTolva2DataEntry>},
    {Table<TPalvoDataZubehoerEntry>::kName, ParseRow<TPalvoDataZubehoerEntry>},
    {Table<TSetDataEntry>::kName, ParseRow<TSetDataEntry>},
    {Table<TDataElementSonderEntry>::kName, ParseRow<TDataElementSonderEntry>},
    {"placeholder", ParsePlaceholder},
    {"picker", ParsePicker},
    {"avail", ParseAvail},
};

template <typename Row>
std::string RowText(const Row& row, bool keysOnly) {
    std::string out(Table<Row>::kName);
    const auto append = [&out](std::string_view name, const std::string& value) {
        out += ' ';
        out += name;
        out += '=';
        out += value;
    };
    for (const FieldDef<Row>& def : Table<Row>::Fields()) {
        if (keysOnly && !def.key) continue;
        switch (def.kind) {
            case FieldKind::Number:
                if (const std::int64_t v = def.get(row, def.index); v != 0)
                    append(def.name, std::to_string(v));
                break;
            case FieldKind::Text:
                if (const std::string_view text = def.getText(row); !text.empty() || def.key)
                    append(def.name, CatalogueTextValue(text));
                break;
            case FieldKind::ZubList:  // shown as its start and count
                break;
            case FieldKind::Bits: {
                std::string bits;
                for (std::int64_t bit = def.lo; bit <= def.hi; ++bit) {
                    if (!def.get(row, static_cast<int>(bit))) continue;
                    if (!bits.empty()) bits += ',';
                    bits += std::to_string(bit);
                }
                if (!bits.empty()) append(def.name, bits);
                break;
            }
        }
    }
    return out;
}

template <typename Row, typename Compare>
void StableSort(std::vector<Row>& rows, Compare compare) {
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const Row& a, const Row& b) { return compare(a, b) == kCompareLess; });
}

}  // namespace

bool ParseCatalogueSource(std::string_view text, DataMemContents& contents, CatalogueSourceBlocks& blocks,
                          std::string& error) {
    error.clear();
    blocks = {};
    contents.Tesk3Data.clear();
    contents.Tesk3Zubehoer.clear();
    contents.DataElements.clear();
    contents.DataZub.clear();
    contents.OlvenaData.clear();
    contents.Tolva2Data.clear();
    contents.PalvoZubehoer.clear();
    contents.SetData.clear();
    contents.SonderData.clear();
    contents.Wortpool.clear();
    ParseState state{contents, blocks, {}};
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::string head;
    std::vector<Token> tokens;
    int line = 0;
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        ++line;
        if (!SplitLine(text.substr(start, end - start), line, head, tokens, error)) return false;
        start = end + 1;
        if (head.empty()) continue;
        const LineKind* kind = nullptr;
        for (const LineKind& k : kLineKinds)
            if (SameName(k.head, head)) kind = &k;
        if (!kind) {
            error = At(line) + "unknown table '" + head +
                    "' (tables: tesk3, tesk3zub, general, zub, olvena, tolva2, palvozub, set, sonder; "
                    "blocks: placeholder, picker, avail)";
            return false;
        }
        if (!kind->parse(tokens, line, state, error)) return false;
    }
    const std::size_t zubRows = contents.DataZub.size();
    for (const ListUse& list : state.lists)
        if (list.highest > static_cast<std::int64_t>(zubRows)) {
            error = At(list.line) + "ZubListe entry " + std::to_string(list.highest) +
                    " names no row of the zub table (it has " + std::to_string(zubRows) + " rows)";
            return false;
        }
    return true;
}

void SortCatalogueTables(DataMemContents& contents) {
    StableSort(contents.Tesk3Data,
               [](const TTesk3DataEntry& a, const TTesk3DataEntry& b) { return Tesk3KeyCompare(a, b); });
    StableSort(contents.DataElements, CompareDataElementFull);
    StableSort(contents.OlvenaData,
               [](const TOlvenaDataEntry& a, const TOlvenaDataEntry& b) { return OlvenaKeyCompare(a, b); });
    StableSort(contents.Tolva2Data,
               [](const TTolva2DataEntry& a, const TTolva2DataEntry& b) { return Tolva2KeyCompare(a, b); });
}

namespace {

std::uint8_t RowSeries(const TOlvenaDataEntry& /*row*/) {
    return TMROlvena;  // the Olvena table holds that series alone
}
template <typename Row>
std::uint8_t RowSeries(const Row& row) {
    return row.Modellreihe();
}

// The 1-based row of a series' article table that is a placeholder of that series (with the keys of
// `keys` when given; the first one otherwise); 0 for none.
std::int32_t FindPlaceholderRow(const DataMemContents& contents, int series,
                                const std::optional<CatalogueSourceStart>& keys) {
    const TArtikelTabelle tabelle = ArtikelTabelleDerReihe(series);
    const std::uint8_t art = PlatzhalterArt(tabelle);
    const auto find = [&](const auto& rows) -> std::int32_t {
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (RowSeries(rows[i]) == series && rows[i].Artikelname() == art &&
                (!keys || (rows[i].Modellnummer() == keys->modellnummer &&
                           rows[i].Artikelnummer() == keys->artikelnummer)))
                return static_cast<std::int32_t>(i + 1);
        return 0;
    };
    switch (tabelle) {
        case TArtikelTabelle::Tesk3:
            return find(contents.Tesk3Data);
        case TArtikelTabelle::Olvena:
            return find(contents.OlvenaData);
        case TArtikelTabelle::Tolva2:
            return find(contents.Tolva2Data);
        case TArtikelTabelle::Allgemein:
            return find(contents.DataElements);
        case TArtikelTabelle::Keine:
            return 0;
    }
    return 0;
}

std::string_view TableName(int series) {
    switch (ArtikelTabelleDerReihe(series)) {
        case TArtikelTabelle::Tesk3:
            return Table<TTesk3DataEntry>::kName;
        case TArtikelTabelle::Olvena:
            return Table<TOlvenaDataEntry>::kName;
        case TArtikelTabelle::Tolva2:
            return Table<TTolva2DataEntry>::kName;
        case TArtikelTabelle::Allgemein:
        case TArtikelTabelle::Keine:
            break;
    }
    return Table<TDataElementArrayEntry>::kName;
}

}  // namespace

bool FillCatalogueBlocks(DataMemContents& contents, const CatalogueSourceBlocks& blocks, std::string& error) {
    error.clear();
    const std::vector<TDataElementArrayEntry>& general = contents.DataElements;

    contents.SerienStartartikel.bytes.fill(0);
    if (blocks.starts.empty()) {
        for (int series = 0; series < kSeriesCount; ++series)
            contents.SerienStartartikel.SetStartartikel(series, FindPlaceholderRow(contents, series, {}));
    }
    for (const CatalogueSourceStart& start : blocks.starts) {
        if (ArtikelTabelleDerReihe(start.series) == TArtikelTabelle::Keine) {
            error = At(start.line) + "placeholder: series " + std::to_string(start.series) +
                    " has no article table";
            return false;
        }
        const std::int32_t found = FindPlaceholderRow(contents, start.series, start);
        if (found == 0) {
            error = At(start.line) + "placeholder: no " + std::string(TableName(start.series)) +
                    " row of series " + std::to_string(start.series) + " with Modellnummer " +
                    CatalogueTextValue(start.modellnummer) + ", Artikelnummer " +
                    CatalogueTextValue(start.artikelnummer) + " and the placeholder kind " +
                    std::to_string(PlatzhalterArt(ArtikelTabelleDerReihe(start.series)));
            return false;
        }
        contents.SerienStartartikel.SetStartartikel(start.series, found);
    }

    contents.PickerMatrix.bytes.fill(0);
    if (blocks.pickers.empty()) {
        for (const TTesk3DataEntry& row : contents.Tesk3Data)
            if (row.Modellreihe() < kSeriesCount && row.Tesk3Gruppe() < 12 && row.Artikelname() < 71)
                contents.PickerMatrix.SetListed(row.Modellreihe(), row.Tesk3Gruppe(), row.Artikelname(),
                                                true);
    }
    for (const CatalogueSourceCell& cell : blocks.pickers)
        contents.PickerMatrix.SetListed(cell.series, cell.group, cell.code, true);

    contents.VerfuegbarkeitsMatrix.bytes.fill(0);
    contents.VerfuegbarkeitsMatrix.SetCount(static_cast<std::int32_t>(general.size()));
    if (blocks.avails.empty()) {
        for (const TDataElementArrayEntry& row : general)
            if (row.Modellreihe() < kSeriesCount && row.Sortfeld() < 15 && row.Artikelname() < 142)
                contents.VerfuegbarkeitsMatrix.SetAvailable(row.Modellreihe(), row.Sortfeld(),
                                                            row.Artikelname(), true);
    }
    for (const CatalogueSourceCell& cell : blocks.avails)
        contents.VerfuegbarkeitsMatrix.SetAvailable(cell.series, cell.group, cell.code, true);
    return true;
}

bool BuildCatalogueFromSource(std::string_view text, DataMemContents& contents, std::string& error) {
    CatalogueSourceBlocks blocks;
    if (!ParseCatalogueSource(text, contents, blocks, error)) return false;
    SortCatalogueTables(contents);
    return FillCatalogueBlocks(contents, blocks, error);
}

std::string CatalogueRowText(const TTesk3DataEntry& row, bool keysOnly) {
    return RowText(row, keysOnly);
}
std::string CatalogueRowText(const TTesk3Zubehoer& row, bool keysOnly) {
    return RowText(row, keysOnly);
}
std::string CatalogueRowText(const TDataElementArrayEntry& row, bool keysOnly) {
    return RowText(row, keysOnly);
}
std::string CatalogueRowText(const TDataZubArrayEntry& row, bool keysOnly) {
    return RowText(row, keysOnly);
}
std::string CatalogueRowText(const TOlvenaDataEntry& row, bool keysOnly) {
    return RowText(row, keysOnly);
}
std::string CatalogueRowText(const TTolva2DataEntry& row, bool keysOnly) {
    return RowText(row, keysOnly);
}
std::string CatalogueRowText(const TPalvoDataZubehoerEntry& row, bool keysOnly) {
    return RowText(row, keysOnly);
}
std::string CatalogueRowText(const TSetDataEntry& row, bool keysOnly) {
    return RowText(row, keysOnly);
}
std::string CatalogueRowText(const TDataElementSonderEntry& row, bool keysOnly) {
    return RowText(row, keysOnly);
}

std::string CatalogueTextValue(std::string_view stored) {
    const std::string text = Cp1252ToUtf8(stored);
    const bool plain = !text.empty() && text.find_first_of(" \t\r\"\\#") == std::string::npos;
    if (plain) return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace kv
