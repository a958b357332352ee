// The tables that choose what a general catalogue article's plan symbol shows: the wardrobe layouts by
// nominal width, the chest door rules and the builder of every element type. The builders read them and
// the tests state their cases against them.
#pragma once

#include <array>
#include <cstdint>

#include "base/code_set.h"

namespace kv::symbols {

// The fields of a wardrobe row that choose its layout.
struct SchrankKey {
    std::uint8_t series = 0;
    std::uint8_t typ = 0;
    std::uint8_t schub = 0;
    std::uint8_t tuerArt = 0;
    std::uint8_t tuerAnzahl = 0;
};

// An x that follows the width instead of a fixed number.
inline constexpr std::int16_t kXWMinus16 = -1;  // W - 16
inline constexpr std::int16_t kXWHalf = -2;     // W div 2

struct SchrankLabel {
    std::uint8_t slot = 0;       // 1..6: TTTBreite1..6
    const char* text = nullptr;  // null: the nominal width as a number
    std::int16_t x = 0;
};

// Hinged leaves of length W div n, drawn for one door count code: L leaves first, then R leaves.
struct SchrankLeaves {
    std::uint8_t tuerAnzahl = 0;  // 0: no leaves
    std::uint8_t n = 1;
    std::array<std::int16_t, 4> left{};
    std::uint8_t leftCount = 0;
    std::array<std::int16_t, 4> right{};
    std::uint8_t rightCount = 0;
};

struct SchrankLayout {
    std::int16_t breiteN = 0;
    std::int16_t breiteN2 = 0;  // the row also holds for this width (0: none)
    bool (*condition)(const SchrankKey&) = nullptr;
    bool draws = true;  // false: no labels, dividers, right side or leaves
    std::array<SchrankLabel, 6> labels{};
    std::uint8_t labelCount = 0;
    std::array<std::int16_t, 5> dividers{};
    std::uint8_t dividerCount = 0;
    std::int16_t right = kXWMinus16;
    std::array<SchrankLeaves, 3> leaves{};
};

namespace cond {
// Series 21, 24-28, 63.
constexpr bool SeriesA(const SchrankKey& k) {
    return k.series == 21 || InRange(k.series, 24, 28) || k.series == 63;
}
// Series 12, 21, 24-28, 63 with element type 28.
constexpr bool SeriesAWithType28(const SchrankKey& k) {
    return (k.series == 12 || SeriesA(k)) && k.typ == 28;
}
constexpr bool Series38To45Etc(const SchrankKey& k) {
    return InRange(k.series, 38, 45) || k.series == 56 || k.series == 64 || k.series == 77;
}
constexpr bool Series40To45Or56(const SchrankKey& k) {
    return InRange(k.series, 40, 45) || k.series == 56;
}
constexpr bool Series29306368(const SchrankKey& k) {
    return k.series == 29 || k.series == 30 || k.series == 63 || k.series == 68;
}
constexpr bool Type28Or96To104(const SchrankKey& k) {
    return k.typ == 28 || InRange(k.typ, 96, 104);
}
constexpr bool Always(const SchrankKey&) {
    return true;
}
}  // namespace cond

// One leaf set: the door count code, n, the x of the L leaves and of the R leaves.
constexpr SchrankLeaves Leaves(std::uint8_t code, std::uint8_t n, std::array<std::int16_t, 4> l,
                               std::uint8_t lc, std::array<std::int16_t, 4> r, std::uint8_t rc) {
    return {code, n, l, lc, r, rc};
}

// The layout rows by nominal width, first match wins within a width.
inline constexpr SchrankLayout kSchrankLayouts[] = {
    {136, 0, cond::SeriesA, true, {{{1, "90", 450}, {2, "45", 1125}}}, 2, {900}, 1, kXWMinus16, {}},
    {136,
     0,
     [](const SchrankKey& k) { return cond::Series38To45Etc(k) && (k.schub == 0 || k.schub == 19); },
     true,
     {{{1, "90", 450}, {2, "45", 1125}}},
     2,
     {900},
     1,
     kXWMinus16,
     {}},
    {136,
     0,
     [](const SchrankKey& k) { return cond::Series38To45Etc(k) && k.schub == 18; },
     true,
     {{{1, "45", 225}, {2, "45", 675}, {3, "45", 1125}}},
     3,
     {450, 900},
     2,
     kXWMinus16,
     {}},
    {136,
     0,
     [](const SchrankKey& k) { return k.series == 69; },
     true,
     {{{1, "68", 340}, {2, "68", 1000}}},
     2,
     {680},
     1,
     kXWMinus16,
     {}},
    {136, 0, cond::Always, false, {}, 0, {}, 0, kXWMinus16, {}},

    {150,
     151,
     [](const SchrankKey& k) { return k.typ == 47; },
     true,
     {{{1, "50", 250}, {2, "50", 750}, {3, "50", 1250}}},
     3,
     {500, 1000},
     2,
     kXWMinus16,
     {Leaves(19, 3, {0}, 1, {1000, 1494}, 2)}},
    {150,
     151,
     cond::Always,
     true,
     {{{1, "100", 500}, {3, "50", 1250}}},
     2,
     {1000},
     1,
     1494,
     {Leaves(19, 3, {0}, 1, {1000, 1494}, 2)}},

    {180,
     181,
     [](const SchrankKey& k) {
         return (cond::SeriesA(k) && (k.schub == 2 || k.schub == 8 || k.schub == 9)) ||
                (cond::Series40To45Or56(k) && (k.schub == 0 || k.schub == 18));
     },
     true,
     {{{1, "45", 225}, {2, "90", 900}, {3, "45", 1575}}},
     3,
     {450, 1350},
     2,
     kXWMinus16,
     {}},
    {180,
     181,
     [](const SchrankKey& k) {
         return (cond::SeriesA(k) && k.schub == 0) || (cond::Series40To45Or56(k) && k.schub == 19) ||
                (!cond::SeriesA(k) && !cond::Series40To45Or56(k));
     },
     true,
     {{{1, "90", 450}, {3, "90", 1350}}},
     2,
     {900},
     1,
     1794,
     {}},
    {180, 181, cond::Always, false, {}, 0, {}, 0, kXWMinus16, {}},

    {200,
     201,
     [](const SchrankKey& k) { return k.typ == 47; },
     true,
     {{{1, "50", 250}, {2, "100", 1000}, {3, "50", 1750}}},
     3,
     {500, 1500},
     2,
     kXWMinus16,
     {Leaves(20, 4, {0, 500}, 2, {1500, kXWMinus16}, 2)}},
    {200,
     201,
     cond::Always,
     true,
     {{{1, "100", 500}, {3, "100", 1500}}},
     2,
     {1000},
     1,
     1994,
     {Leaves(20, 4, {0, 992}, 2, {1000, 1994}, 2)}},

    {225,
     226,
     [](const SchrankKey& k) {
         return (k.series == 63 && k.tuerArt == 1) || k.series == 64 || k.series == 69 || k.series == 77;
     },
     true,
     {{{1, "90", 450}, {2, "45", 1125}, {3, "90", 1800}}},
     3,
     {900, 1350},
     2,
     2234,
     {}},
    {225,
     226,
     [](const SchrankKey& k) { return k.series == 63 && k.tuerArt == 3; },
     true,
     {{{1, "112,5", 560}, {2, "112,5", 1680}}},
     2,
     {1125},
     1,
     2234,
     {}},
    {225, 226, cond::Always, false, {}, 0, {}, 0, kXWMinus16, {}},

    {250,
     0,
     [](const SchrankKey& k) { return k.schub == 6; },
     true,
     {{{1, "50", 250}, {2, "50", 750}, {3, "50", 1250}, {4, "50", 1750}, {5, "50", 2250}}},
     5,
     {500, 1000, 1500, 2000},
     4,
     kXWMinus16,
     {Leaves(21, 5, {0, 1492}, 2, {1000, 1500, 2484}, 3)}},
    {250,
     0,
     cond::SeriesAWithType28,
     true,
     {{{1, "100", 500}, {2, "100", 1500}, {3, "50", 2250}}},
     3,
     {1000, 2000},
     2,
     kXWMinus16,
     {}},
    {250,
     0,
     cond::Always,
     true,
     {{{1, "100", 500}, {2, "50", 1250}, {3, "100", 2000}}},
     3,
     {1000, 1500},
     2,
     2484,
     {Leaves(21, 5, {0, 1492}, 2, {1000, 1500, 2484}, 3)}},

    {270,
     271,
     [](const SchrankKey& k) { return k.series == 69 && cond::Type28Or96To104(k) && k.tuerAnzahl == 12; },
     true,
     {{{1, "90", 450}, {2, "45", 1125}, {3, "45", 1650}, {4, "90", 2250}}},
     4,
     {900, 1350, 1800},
     3,
     2684,
     {}},
    {270,
     271,
     [](const SchrankKey& k) {
         return (k.series == 69 && cond::Type28Or96To104(k) && k.tuerAnzahl == 19) ||
                (cond::Series29306368(k) && cond::Type28Or96To104(k)) ||
                ((cond::Series29306368(k) || k.series == 69) && k.typ == 29);
     },
     true,
     {{{1, "90", 450}, {2, "90", 1350}, {3, "90", 2250}}},
     3,
     {900, 1800},
     2,
     2684,
     {}},
    {270,
     271,
     [](const SchrankKey& k) {
         return (cond::Series29306368(k) || k.series == 69) && (k.typ == 105 || InRange(k.typ, 119, 123));
     },
     true,
     {{{1, "66", 300}, {2, "66", 960}, {3, "66", 1620}, {4, "66", 2280}}},
     4,
     {676, 1352, 2028},
     3,
     2704,
     {}},
    {270,
     271,
     [](const SchrankKey& k) { return (k.series == 64 || k.series == 77) && k.schub == 0; },
     true,
     {{{1, "45", 225}, {2, "90", 900}, {3, "90", 1800}, {4, "45", 2475}}},
     4,
     {450, 1350, 2250},
     3,
     2684,
     {}},
    {270, 271, cond::Always, false, {}, 0, {}, 0, kXWMinus16, {}},

    {300,
     0,
     [](const SchrankKey& k) { return k.schub == 7; },
     true,
     {{{1, "50", 250}, {2, "100", 1000}, {3, "100", 2000}, {4, "50", 2750}}},
     4,
     {500, 1500, 2500},
     3,
     kXWMinus16,
     {Leaves(22, 6, {0, 500, 1500}, 3, {1500, 2500, kXWMinus16}, 3)}},
    {300,
     0,
     cond::SeriesAWithType28,
     true,
     {{{1, "50", 250}, {2, "100", 1000}, {3, "100", 2000}, {4, "50", 2750}}},
     4,
     {500, 1500, 2500},
     3,
     kXWMinus16,
     {}},
    {300,
     0,
     cond::Always,
     true,
     {{{1, "100", 500}, {2, "100", 1500}, {3, "100", 2500}}},
     3,
     {1000, 2000},
     2,
     2984,
     {Leaves(22, 6, {0, 992, 1992}, 3, {1000, 2000, 2984}, 3)}},

    {315,
     0,
     cond::Always,
     true,
     {{{1, "90", 450}, {2, "45", 1125}, {3, "90", 1800}, {4, "90", 2700}}},
     4,
     {900, 1350, 2250},
     3,
     3134,
     {}},
    {335,
     0,
     cond::Always,
     true,
     {{{1, "100", 500}, {2, "100", 1500}, {3, "90", 2450}, {4, "45", 3125}}},
     4,
     {1000, 2000, 2900},
     3,
     3334,
     {}},

    {350,
     0,
     cond::SeriesAWithType28,
     true,
     {{{1, "100", 500}, {2, "100", 1500}, {3, "100", 2500}, {4, "50", 3250}}},
     4,
     {1000, 2000, 3000},
     3,
     kXWMinus16,
     {}},
    {350,
     0,
     cond::Always,
     true,
     {{{1, "100", 500}, {2, "100", 1500}, {3, "50", 2250}, {4, "100", 3000}}},
     4,
     {1000, 2000, 2500},
     3,
     3484,
     {Leaves(23, 7, {0, 992, 2492}, 3, {1000, 2000, 2500, 3484}, 4)}},

    {360,
     0,
     [](const SchrankKey& k) { return k.typ == 105; },
     true,
     {{{1, "90", 450}, {2, "90", 1350}, {3, "90", 2250}, {4, "90", 3150}}},
     4,
     {900, 1800, 2700},
     3,
     kXWMinus16,
     {}},
    {360,
     0,
     cond::Always,
     true,
     {{{1, "45", 225}, {2, "90", 900}, {3, "90", 1800}, {4, "90", 2700}, {5, "45", 3375}}},
     5,
     {450, 1350, 2250, 3150},
     4,
     kXWMinus16,
     {}},

    {400,
     0,
     cond::Always,
     true,
     {{{1, "100", 500}, {2, "100", 1500}, {3, "100", 2500}, {4, "100", 3500}}},
     4,
     {1000, 2000, 3000},
     3,
     kXWMinus16,
     {Leaves(24, 8, {0, 992, 1992, 2992}, 4, {1000, 2000, 3000, 3984}, 4)}},
    {405,
     0,
     cond::Always,
     true,
     {{{1, "90", 450}, {2, "45", 1125}, {3, "45", 1575}, {4, "90", 2250}, {5, "45", 2925}, {6, "90", 3600}}},
     6,
     {900, 1350, 1800, 2700, 3150},
     5,
     kXWMinus16,
     {}},
};

// Every other nominal width: the width itself as the one label, hinged leaves for one or two doors.
inline constexpr SchrankLayout kSchrankFallback = {
    0,
    0,
    cond::Always,
    true,
    {{{1, nullptr, kXWHalf}}},
    1,
    {},
    0,
    kXWMinus16,
    {Leaves(2, 1, {0}, 1, {}, 0), Leaves(3, 1, {}, 0, {kXWMinus16}, 1),
     Leaves(12, 2, {0}, 1, {kXWMinus16}, 1)}};

// The first row of the nominal width whose condition holds, else kSchrankFallback.
constexpr const SchrankLayout& FindSchrankLayout(std::int16_t breiteN, const SchrankKey& key) {
    for (const SchrankLayout& row : kSchrankLayouts)
        if ((row.breiteN == breiteN || (row.breiteN2 != 0 && row.breiteN2 == breiteN)) && row.condition(key))
            return row;
    return kSchrankFallback;
}

// The carcass layouts: labels in slots 1.. at y 150, the nominal width in the slot after them, dividers
// at y 16. Every other nominal width has the width alone as its label.
struct KorpusLabel {
    const char* text;
    std::int16_t x;
};
struct KorpusLayout {
    std::int16_t breiteN;
    std::array<KorpusLabel, 4> labels;
    std::uint8_t labelCount;
    std::array<std::int16_t, 3> dividers;
    std::uint8_t dividerCount;
};
inline constexpr KorpusLayout kKorpusLayouts[] = {
    {136, {{{"68", 340}, {"68", 1020}}}, 2, {680}, 1},
    {181, {{{"90", 450}, {"90", 1350}}}, 2, {900}, 1},
    {226, {{{"90", 450}, {"90", 1350}, {"45", 2000}}}, 3, {900, 1800}, 2},
    {271, {{{"90", 450}, {"90", 1350}, {"90", 2250}}}, 3, {900, 1800}, 2},
    {316, {{{"90", 450}, {"45", 1125}, {"90", 1800}, {"90", 2700}}}, 4, {900, 1350, 2250}, 3},
};
constexpr const KorpusLayout* FindKorpusLayout(std::int16_t breiteN) {
    for (const KorpusLayout& layout : kKorpusLayouts)
        if (layout.breiteN == breiteN) return &layout;
    return nullptr;
}

// The hinged leaves of a chest: where they stand and how long they are.
enum class KommodeLeaves : std::uint8_t {
    None,
    Left,          // open leaf at (0, D-14)
    Right,         // mirrored open leaf at (W-18, D-14)
    Pair,          // open leaf at (0, D-14), mirrored at (W-18, D-20)
    PairHalfWidth  // open leaf at (0, D-14), mirrored at ((W div 2)-18, D-20)
};

// First matching rule: door count among doors, drawer layout among schub (none listed: any), nominal width
// equal to breiteN (0: any); the leaves are W div divisor long.
struct KommodeRule {
    std::array<std::uint8_t, 2> doors{};
    std::uint8_t doorCount = 0;
    std::array<std::uint8_t, 3> schub{};
    std::uint8_t schubCount = 0;
    std::int16_t breiteN = 0;
    KommodeLeaves leaves = KommodeLeaves::None;
    std::uint8_t divisor = 1;
};
inline constexpr KommodeRule kKommodeRules[] = {
    {{1, 2}, 2, {8}, 1, 0, KommodeLeaves::Left, 2},
    {{1, 2}, 2, {10, 11, 14}, 3, 80, KommodeLeaves::Left, 2},
    {{1, 2}, 2, {10, 11, 14}, 3, 120, KommodeLeaves::Left, 3},
    {{1, 2}, 2, {10, 11, 14}, 3, 0, KommodeLeaves::None, 1},
    {{1, 2}, 2, {}, 0, 0, KommodeLeaves::Left, 1},
    {{3, 14}, 2, {7}, 1, 0, KommodeLeaves::None, 1},
    {{3, 14}, 2, {10}, 1, 0, KommodeLeaves::Right, 3},
    {{3, 14}, 2, {}, 0, 0, KommodeLeaves::Right, 1},
    {{12, 20}, 2, {0, 1, 2}, 3, 0, KommodeLeaves::Pair, 2},
    {{12, 20}, 2, {10, 11, 14}, 3, 0, KommodeLeaves::Pair, 3},
    {{12, 20}, 2, {}, 0, 0, KommodeLeaves::None, 1},
    {{13}, 1, {10}, 1, 0, KommodeLeaves::PairHalfWidth, 4},
};

// The first rule that matches; null (no leaves) for a door count without rules or none matching.
constexpr const KommodeRule* FindKommodeRule(std::uint8_t tuerAnzahl, std::uint8_t schub,
                                             std::int16_t breiteN) {
    for (const KommodeRule& rule : kKommodeRules) {
        bool door = false, drawer = rule.schubCount == 0;
        for (int i = 0; i < rule.doorCount; ++i) door = door || rule.doors[i] == tuerAnzahl;
        for (int i = 0; i < rule.schubCount; ++i) drawer = drawer || rule.schub[i] == schub;
        if (door && drawer && (rule.breiteN == 0 || rule.breiteN == breiteN)) return &rule;
    }
    return nullptr;
}

// The builder of an element type.
enum class SymbolBuilder : std::uint8_t {
    None,
    Bett,
    Kommode,
    Eckschrank2trg,
    Eckschrank,
    Regal,
    SchrankAbgeschraegt,
    Schrank,
    Wandbord,
    Haengespiegel,
    Paneel,
    Korpus,  // type 68: the two-door corner builder for model code 267
    Kopfteil,
    Stollenpaar,
    PassepartoutSeiten,
};

struct ArticleSymbolType {
    SymbolBuilder builder = SymbolBuilder::None;
    bool reduction = false;  // the element's depth reduction is passed on
};

inline constexpr std::int16_t kKorpusEckModel = 267;  // a type-68 carcass of this model is a corner unit

// The element types of each builder, as ranges.
struct ArticleTypeRange {
    std::uint8_t from = 0, to = 0;
    SymbolBuilder builder = SymbolBuilder::None;
    bool reduction = false;
};
inline constexpr ArticleTypeRange kArticleTypeRanges[] = {
    {3, 3, SymbolBuilder::Bett},
    {33, 33, SymbolBuilder::Bett},
    {38, 43, SymbolBuilder::Bett},
    {71, 73, SymbolBuilder::Bett},
    {95, 95, SymbolBuilder::Bett},
    {4, 7, SymbolBuilder::Kommode},
    {11, 17, SymbolBuilder::Kommode},
    {48, 50, SymbolBuilder::Kommode},
    {69, 70, SymbolBuilder::Kommode},
    {106, 106, SymbolBuilder::Kommode},
    {114, 114, SymbolBuilder::Kommode},
    {124, 124, SymbolBuilder::Kommode},
    {18, 19, SymbolBuilder::Eckschrank2trg, true},
    {20, 21, SymbolBuilder::Eckschrank, true},
    {23, 25, SymbolBuilder::Regal, true},
    {108, 111, SymbolBuilder::Regal, true},
    {26, 26, SymbolBuilder::SchrankAbgeschraegt, true},
    {28, 30, SymbolBuilder::Schrank, true},
    {47, 47, SymbolBuilder::Schrank, true},
    {96, 105, SymbolBuilder::Schrank, true},
    {107, 107, SymbolBuilder::Schrank, true},
    {119, 123, SymbolBuilder::Schrank, true},
    {127, 132, SymbolBuilder::Schrank, true},
    {34, 34, SymbolBuilder::Wandbord},
    {36, 37, SymbolBuilder::Wandbord},
    {133, 135, SymbolBuilder::Wandbord},
    {35, 35, SymbolBuilder::Haengespiegel},
    {44, 46, SymbolBuilder::Paneel},
    {68, 68, SymbolBuilder::Korpus},
    {83, 83, SymbolBuilder::Kopfteil},
    {115, 115, SymbolBuilder::Stollenpaar},
    {136, 137, SymbolBuilder::Stollenpaar},
    {138, 138, SymbolBuilder::PassepartoutSeiten},
};

// The builder of every element type byte; the reduction of type 68 goes only to the corner builder.
inline constexpr std::array<ArticleSymbolType, 256> kArticleSymbolTypes = [] {
    std::array<ArticleSymbolType, 256> table{};
    for (const ArticleTypeRange& r : kArticleTypeRanges)
        for (int t = r.from; t <= r.to; ++t) table[static_cast<std::size_t>(t)] = {r.builder, r.reduction};
    return table;
}();

}  // namespace kv::symbols
