// The tables that choose what a Tesk3-family plan symbol shows: the builder of every element type byte
// with the reductions it takes, the sections of the door wardrobes and of the complete wardrobe, and the
// extra sections of a carcass. The builders read them and the tests state their cases against them.
#pragma once

#include <array>
#include <cstdint>

#include "catalogue/modellreihe.h"

namespace kv::symbols::tesk3 {

// ---- series sets -----------------------------------------------------------------------------------

// Series 7 and 64 draw their carcasses with both sides and label them by the width code.
constexpr bool IsMirekZenta6(std::uint8_t series) {
    return series == TMRMirek || series == TMRZenta6;
}
// Series 7 and 70 build their corner wardrobes from the row's millimetre values.
constexpr bool IsMirekTesk5(std::uint8_t series) {
    return series == TMRMirek || series == TMRTESK5;
}
// The Tesk3 group: the classic lines, the Zenta lines 1 to 3 and 5, TESK4, Wennsby and TESK5.
constexpr bool IsTesk3Group(std::uint8_t series) {
    switch (series) {
        case TMRTesk3Classic:
        case TMRTesk3Modern:
        case TMRTesk3Elegant:
        case TMRZenta1:
        case TMRZenta2:
        case TMRZenta22:
        case TMRZenta3AZ:
        case TMRWennsbyAZ:
        case TMRZenta5:
        case TMRTESK4_8:
        case TMRTESK5:
            return true;
        default:
            return series >= TMRTESK4_1 && series <= TMRTESK4_7;
    }
}

// ---- the dispatcher's table ------------------------------------------------------------------------

enum class Tesk3Builder : std::uint8_t {
    None,  // the symbol stays empty
    Korpus,
    Fuehrungskorpus,
    Tuerenschrank,
    Komplettschrank,
    Abschlussseite,
    Kommode,
    Ausgleichsblende,
    Distanzleiste,
    SchrankAbgeschraegt,
    MirekSchrankAbgeschraegt,
    Eckschrank,
    AusgleichsEckschrank,
    Eckschrank2trg,
    FestrunEckschrank,
    Bett,
    Bettenbruecke,
    BettenbrueckeMitTuermen,
    Kofferfach,
    Abschlussregal,
    VitrineRegal,
    Schraegteil,
    Tuerueberbau,
    SpiegelDrehbar,
};

// Which of the element's reductions reach the builder.
enum class Tesk3Kuerzung : std::uint8_t {
    Keine,
    Tiefe,
    BreiteUndTiefe,
};

// The series for which a type takes another builder.
enum class Tesk3SeriesSet : std::uint8_t {
    Keine,
    MirekZenta6,  // series 7 and 64
    Mirek,        // series 7
};

struct Tesk3SymbolChoice {
    Tesk3Builder builder = Tesk3Builder::None;
    Tesk3Kuerzung kuerzung = Tesk3Kuerzung::Keine;
    bool flag = false;  // the corner builders' flag
    friend constexpr bool operator==(const Tesk3SymbolChoice&, const Tesk3SymbolChoice&) = default;
};

struct Tesk3SymbolType {
    Tesk3SymbolChoice choice;
    Tesk3SeriesSet seriesSet = Tesk3SeriesSet::Keine;
    Tesk3SymbolChoice inSeries;  // the choice for a row of seriesSet
};

struct Tesk3TypeRange {
    std::uint8_t from = 0, to = 0;
    Tesk3SymbolType type;
};

namespace detail {
using B = Tesk3Builder;
using K = Tesk3Kuerzung;
constexpr Tesk3TypeRange Range(std::uint8_t from, std::uint8_t to, B builder, K kuerzung, bool flag = false) {
    return {from, to, {{builder, kuerzung, flag}, Tesk3SeriesSet::Keine, {}}};
}
}  // namespace detail

// Element types without a range draw nothing (0, 50..52, 54, 55, 58..61, 69 and above).
inline constexpr Tesk3TypeRange kTesk3TypeRanges[] = {
    // Types 1 and 42 of series 7 and 64 are door wardrobes, of the other series carcasses.
    {1,
     1,
     {{detail::B::Korpus, detail::K::BreiteUndTiefe},
      Tesk3SeriesSet::MirekZenta6,
      {detail::B::Tuerenschrank, detail::K::Tiefe}}},
    {42,
     42,
     {{detail::B::Korpus, detail::K::BreiteUndTiefe},
      Tesk3SeriesSet::MirekZenta6,
      {detail::B::Tuerenschrank, detail::K::Tiefe}}},
    detail::Range(2, 2, detail::B::Eckschrank, detail::K::Tiefe, false),
    detail::Range(40, 40, detail::B::Eckschrank, detail::K::Tiefe, false),
    detail::Range(3, 3, detail::B::Eckschrank, detail::K::Tiefe, true),
    // Angled units of series 7 are drawn from their millimetre values; series 64 stays with the others.
    {4,
     4,
     {{detail::B::SchrankAbgeschraegt, detail::K::Tiefe},
      Tesk3SeriesSet::Mirek,
      {detail::B::MirekSchrankAbgeschraegt, detail::K::Tiefe}}},
    {37,
     37,
     {{detail::B::SchrankAbgeschraegt, detail::K::Tiefe},
      Tesk3SeriesSet::Mirek,
      {detail::B::MirekSchrankAbgeschraegt, detail::K::Tiefe}}},
    detail::Range(5, 5, detail::B::FestrunEckschrank, detail::K::Keine),
    detail::Range(6, 8, detail::B::Korpus, detail::K::BreiteUndTiefe),
    detail::Range(22, 22, detail::B::Korpus, detail::K::BreiteUndTiefe),
    detail::Range(24, 25, detail::B::Korpus, detail::K::BreiteUndTiefe),
    detail::Range(41, 41, detail::B::Korpus, detail::K::BreiteUndTiefe),
    detail::Range(48, 49, detail::B::Korpus, detail::K::BreiteUndTiefe),
    detail::Range(62, 62, detail::B::Korpus, detail::K::BreiteUndTiefe),
    detail::Range(9, 11, detail::B::VitrineRegal, detail::K::Keine),
    detail::Range(12, 12, detail::B::BettenbrueckeMitTuermen, detail::K::Keine),
    detail::Range(13, 13, detail::B::Bettenbruecke, detail::K::Keine),
    detail::Range(14, 19, detail::B::Bett, detail::K::Keine),
    detail::Range(21, 21, detail::B::Bett, detail::K::Keine),
    detail::Range(20, 20, detail::B::Kofferfach, detail::K::Keine),
    detail::Range(23, 23, detail::B::Tuerueberbau, detail::K::BreiteUndTiefe),
    detail::Range(26, 26, detail::B::SpiegelDrehbar, detail::K::Keine),
    detail::Range(27, 27, detail::B::Abschlussregal, detail::K::Keine),
    detail::Range(28, 28, detail::B::Komplettschrank, detail::K::Keine),
    detail::Range(29, 34, detail::B::Abschlussseite, detail::K::Tiefe),
    detail::Range(35, 35, detail::B::Ausgleichsblende, detail::K::Keine),
    detail::Range(36, 36, detail::B::Fuehrungskorpus, detail::K::BreiteUndTiefe),
    detail::Range(38, 38, detail::B::AusgleichsEckschrank, detail::K::Keine, true),
    detail::Range(39, 39, detail::B::AusgleichsEckschrank, detail::K::Keine, false),
    detail::Range(43, 44, detail::B::Schraegteil, detail::K::Keine),
    detail::Range(45, 46, detail::B::Eckschrank2trg, detail::K::Tiefe),
    detail::Range(47, 47, detail::B::Tuerenschrank, detail::K::Tiefe),
    detail::Range(56, 56, detail::B::Tuerenschrank, detail::K::Tiefe),
    detail::Range(63, 68, detail::B::Tuerenschrank, detail::K::Tiefe),
    // The drawer cupboard is handed both reductions and applies neither.
    detail::Range(53, 53, detail::B::Kommode, detail::K::BreiteUndTiefe),
    detail::Range(57, 57, detail::B::Distanzleiste, detail::K::Keine),
};

// The entry of every element type byte.
inline constexpr std::array<Tesk3SymbolType, 256> kTesk3SymbolTypes = [] {
    std::array<Tesk3SymbolType, 256> table{};
    for (const Tesk3TypeRange& r : kTesk3TypeRanges)
        for (int t = r.from; t <= r.to; ++t) table[static_cast<std::size_t>(t)] = r.type;
    return table;
}();

constexpr bool InSeriesSet(Tesk3SeriesSet set, std::uint8_t series) {
    switch (set) {
        case Tesk3SeriesSet::MirekZenta6:
            return IsMirekZenta6(series);
        case Tesk3SeriesSet::Mirek:
            return series == TMRMirek;
        case Tesk3SeriesSet::Keine:
            break;
    }
    return false;
}

// The builder, reductions and flag for a row of that element type and series.
constexpr Tesk3SymbolChoice Tesk3SymbolFor(std::uint8_t typ, std::uint8_t series) {
    const Tesk3SymbolType& type = kTesk3SymbolTypes[typ];
    return InSeriesSet(type.seriesSet, series) ? type.inSeries : type.choice;
}

// ---- the carcass: extra sections -------------------------------------------------------------------

// A further width label of a carcass, at y D0 / 2: x from the left, or W - x when fromRight.
struct KorpusLabel {
    const char* text = nullptr;
    std::int16_t x = 0;
    bool fromRight = false;
};

// A carcass that shows a narrower section: its main label becomes "100", further labels follow in
// TTTBreite2, TTTBreite3, and a divider or two markers show where the sections meet.
struct KorpusSections {
    bool tesk3Group = false;  // the row's series lies inside (true) or outside (false) the Tesk3 group
    std::uint8_t typ = 0;
    std::uint8_t tuerAnzahl = 0;  // 0: any door count
    std::array<KorpusLabel, 2> labels{};
    std::uint8_t labelCount = 0;
    bool thirdsDivider = false;  // a side at x 2 x (W div 3)
    bool markers = false;        // two half-thickness markers 160 long, at x T + 500 and T + 1500
};

inline constexpr KorpusSections kKorpusSections[] = {
    {true, 1, 19, {{{"50", 1250}}}, 1, true, false},
    {false, 6, 0, {{{"50", 250}, {"50", 250, true}}}, 2, false, true},
};

constexpr const KorpusSections* FindKorpusSections(bool tesk3Group, std::uint8_t typ,
                                                   std::uint8_t tuerAnzahl) {
    for (const KorpusSections& s : kKorpusSections)
        if (s.tesk3Group == tesk3Group && s.typ == typ && (s.tuerAnzahl == 0 || s.tuerAnzahl == tuerAnzahl))
            return &s;
    return nullptr;
}

// ---- door wardrobes (tables A and B) ---------------------------------------------------------------

// The shift of a section that is neither the first (10 x width) nor a later one (10 x width - 16).
inline constexpr std::int16_t kShiftUsual = -1;
// The numbers keep the x they were built with.
inline constexpr std::int16_t kNumbersKeepX = -1;

struct TuerenSection {
    std::int16_t breite = 0;      // width code of the section
    std::uint8_t tuerAnzahl = 0;  // door count code (table A; table B draws its sections without doors)
    const char* label = nullptr;
    std::int16_t shift = kShiftUsual;
};

// The sections in building order: each new one goes to the left of what is built.
struct TuerenLayout {
    std::array<std::int16_t, 4> codes{};  // the width codes of the layout
    std::uint8_t codeCount = 0;
    std::array<TuerenSection, 4> sections{};
    std::uint8_t sectionCount = 0;
    std::uint8_t numbersSection = 0;  // 1-based: whose numbers are copied into the output when placed
    std::int16_t numbersX = kNumbersKeepX;
};

// Table A: hinged doors.
inline constexpr TuerenLayout kTuerenTableA[] = {
    {{151}, 1, {{{51, 3, "50", 0}, {102, 12, "100"}}}, 2, 2, 750},
    {{201, 207}, 2, {{{101, 12, "100"}, {102, 12, "100"}}}, 2, 2, 1000},
    {{250, 257}, 2, {{{101, 12, "100"}, {52, 3, "50"}, {101, 12, "100"}}}, 3, 2},
    {{300, 306}, 2, {{{101, 12, "100"}, {101, 12, "100"}, {101, 12, "100"}}}, 3, 2},
};

// Table B: sliding doors.
inline constexpr TuerenLayout kTuerenTableB[] = {
    {{136, 137}, 2, {{{68, 0, "66"}, {68, 0, "66"}}}, 2, 2, 660},
    {{181, 190}, 2, {{{92, 0, "90"}, {91, 0, "90"}}}, 2, 2, 900},
    {{201, 210}, 2, {{{102, 0, "100"}, {101, 0, "100"}}}, 2, 2, 1000},
    {{225, 226, 234}, 3, {{{46, 0, "45"}, {91, 0, "90"}, {91, 0, "90"}}}, 3, 2},
    {{270, 271, 279}, 3, {{{46, 0, "45"}, {91, 0, "90"}, {91, 0, "90"}, {46, 0, "45", 460}}}, 4, 2},
    {{300, 309, 315, 316}, 4, {{{46, 0, "45"}, {91, 0, "90"}, {91, 0, "90"}, {91, 0, "90"}}}, 4, 2},
    {{335, 344}, 2, {{{46, 0, "45"}, {92, 0, "90"}, {101, 0, "100"}, {101, 0, "100"}}}, 4, 3},
};

template <std::size_t N>
constexpr const TuerenLayout* FindTuerenLayout(const TuerenLayout (&table)[N], std::int16_t breiteN) {
    for (const TuerenLayout& layout : table)
        for (int i = 0; i < layout.codeCount; ++i)
            if (layout.codes[static_cast<std::size_t>(i)] == breiteN) return &layout;
    return nullptr;
}

// The width codes whose end blocks are 45 wide; every other code has blocks 30 wide.
inline constexpr std::int16_t kBreiteEndblock45[] = {190, 210, 234, 279, 309, 344};

constexpr std::int32_t EndblockBreite(std::int16_t breiteN) {
    for (const std::int16_t code : kBreiteEndblock45)
        if (code == breiteN) return 45;
    return 30;
}

// ---- the complete wardrobe -------------------------------------------------------------------------

// A section of the complete wardrobe: factor x n + fixed wide, with its door count and label slot.
struct KomplettSection {
    std::uint8_t factor = 0;
    std::int16_t fixed = 0;
    std::uint8_t tuerAnzahl = 0;
    std::uint8_t slot = 0;  // 1..3: TTTBreite1..3
};

// n = (width code - minus) div divisor; the sections follow in building order, each to the left of the last.
struct KomplettRule {
    std::uint8_t schubkasten = 0;
    std::uint8_t tuerAnzahl = 0;  // 0: every other door count
    std::int16_t minus = 0;
    std::int16_t divisor = 1;
    std::array<KomplettSection, 3> sections{};
    std::uint8_t sectionCount = 0;
    bool clearRest = false;  // TTTBreite4 to TTTText5 are emptied afterwards
};

inline constexpr KomplettRule kKomplettRules[] = {
    // Without drawers: two-door sections of 2n, with a middle section for five and six doors.
    {0, 20, 0, 4, {{{2, 0, 12, 1}, {2, 0, 12, 3}}}, 2, true},
    {0, 21, 0, 5, {{{2, 0, 12, 1}, {1, 0, 3, 2}, {2, 0, 12, 3}}}, 3, true},
    {0, 22, 0, 6, {{{2, 0, 12, 1}, {2, 0, 12, 2}, {2, 0, 12, 3}}}, 3, true},
    {0, 0, 0, 1, {{{2, 0, 12, 1}, {2, 0, 12, 3}}}, 2, true},
    // With the drawer section in the middle.
    {3, 20, 100, 2, {{{1, 0, 3, 1}, {0, 100, 12, 2}, {1, 0, 2, 3}}}, 3, false},
    {3, 21, 50, 4, {{{2, 0, 12, 1}, {0, 50, 3, 2}, {2, 0, 12, 3}}}, 3, false},
    {3, 22, 100, 4, {{{2, 0, 12, 1}, {0, 100, 12, 2}, {2, 0, 12, 3}}}, 3, false},
    {3, 0, 0, 1, {{{2, 0, 12, 1}, {0, 100, 12, 2}, {2, 0, 12, 3}}}, 3, false},
};

// The first rule of the drawer code for the door count; null (no sections) for other drawer codes.
constexpr const KomplettRule* FindKomplettRule(std::uint8_t schubkasten, std::uint8_t tuerAnzahl) {
    for (const KomplettRule& rule : kKomplettRules)
        if (rule.schubkasten == schubkasten && (rule.tuerAnzahl == 0 || rule.tuerAnzahl == tuerAnzahl))
            return &rule;
    return nullptr;
}

}  // namespace kv::symbols::tesk3
