// The handle code tables and their look-ups.
#include "mesh/handles/handle_table.h"

#include <array>
#include <cstddef>

namespace kv {

namespace {

using L = LeafHandle;
using H = GriffHoehe;
using B = GriffBasis;
using M = GriffMaterial;
using T = Tuergriff900Form;

// ---- The left leaf: its free edge is its right edge, the handles stand left of it -----------------------

constexpr LeafRule kLeftKnopf{.place = {L::Knopf, -35}, .leftOutByInnerStrip = true};
constexpr LeafRule kLeft215Bogen{.place = {L::Griff215Bogen}};
constexpr LeafRule kLeft215{.place = {L::Griff215}};
constexpr LeafRule kLeft430{.place = {L::Griff430}};
constexpr LeafRule kLeftBogen{.place = {L::Bogengriff}, .leftOutByInnerStrip = true};
constexpr LeafRule kLeftBogenChrom{.place = {L::BogengriffChrom}, .leftOutByInnerStrip = true};
constexpr LeafRule kLeft250{.place = {L::Griff250}, .leftOutByInnerStrip = true};
// Only on a leaf at the floor.
constexpr LeafRule kLeft250Unten{.place = {L::Griff250}, .raisedFrom = Angehoben::Ab250};
constexpr LeafRule kLeftStange{.place = {L::Stangengriff900}, .raisedFrom = Angehoben::Ab250};
constexpr LeafRule kLeftQuer{.place = {L::Griff215FarbeQuer, -40, B::Hoehe, 0, 90.0f},
                             .raisedFrom = Angehoben::Ab250};
constexpr LeafRule kLeftTuer900{.place = {L::Tuergriff900, 0, B::Boden}};
constexpr LeafRule kLeftFlach{.place = {L::Griff215Flach}};
constexpr LeafRule kLeftFarbe{.place = {L::Griff215Farbe}};
// The long rod 100 above the handle height; a leaf raised above 250 takes the 250 bar 770 above it.
constexpr LeafRule kLeftRund{.place = {L::Tuergriff900, 0, B::Hoehe, 100},
                             .raisedFrom = Angehoben::Ueber250,
                             .raised = {L::Griff250, 0, B::Hoehe, 770},
                             .leftOutByInnerStrip = true};
// The same rod below 250 only; a mirror front takes the 250 bar whatever the bottom.
constexpr LeafRule kLeftRundAlu{.place = {L::Tuergriff900, 0, B::Hoehe, 100},
                                .raisedFrom = Angehoben::Ab250,
                                .mirror = {L::Griff250, 0, B::Hoehe, 770},
                                .leftOutByInnerStrip = true};

// ---- The right leaf: its free edge is its left edge, the handles stand right of it ----------------------

constexpr LeafRule kRightKnopf{.place = {L::Knopf, 35}};
constexpr LeafRule kRight215Bogen{.place = {L::Griff215Bogen}};
constexpr LeafRule kRight215{.place = {L::Griff215}};
constexpr LeafRule kRight430{.place = {L::Griff430}};
constexpr LeafRule kRightBogen{.place = {L::Bogengriff, -2}};
constexpr LeafRule kRightBogenChrom{.place = {L::BogengriffChrom, -2, B::Unten, -100}};
constexpr LeafRule kRight250{.place = {L::Griff250}};
constexpr LeafRule kRight250Unten{.place = {L::Griff250, 0, B::Unten, -100}};
// Only on a wooden leaf at the floor.
constexpr LeafRule kRight250AmBoden{
    .place = {L::Griff250}, .raisedFrom = Angehoben::Ab250, .leftOutOnGlass = true};
constexpr LeafRule kRightStange{
    .place = {L::Stangengriff900, 10}, .raisedFrom = Angehoben::Ab250, .leftOutOnGlass = true};
constexpr LeafRule kRightQuer{.place = {L::Griff215FarbeQuer, 40, B::Hoehe, 0, 90.0f},
                              .raisedFrom = Angehoben::Ab250,
                              .leftOutOnGlass = true};
constexpr LeafRule kRightTuer900{.place = {L::Tuergriff900, 0, B::Boden}};
constexpr LeafRule kRightFlach{.place = {L::Griff215Flach, 60}};
constexpr LeafRule kRightFarbe{.place = {L::Griff215Farbe, 60}};
// A leaf bottom of exactly 250 still takes the long rod.
constexpr LeafRule kRightRund{
    .place = {L::Tuergriff900, 0, B::Hoehe, 100}, .raisedFrom = Angehoben::Ueber250, .raised = {L::Griff250}};
constexpr LeafRule kRightRund47{
    .place = {L::Tuergriff900}, .raisedFrom = Angehoben::Ab250, .raised = {L::Tuergriff250, 0, B::Unten}};
// The same at 250; above it, and with a mirror front, the 250 bar 750 above the handle height.
constexpr LeafRule kRightRundAlu{.place = {L::Tuergriff900, 0, B::Hoehe, 100},
                                 .raisedFrom = Angehoben::Ueber250,
                                 .raised = {L::Griff250, 0, B::Hoehe, 750},
                                 .mirror = {L::Griff250, 0, B::Hoehe, 750}};

constexpr LeafRule kNone{};

// ---- The handle builders that take the code -------------------------------------------------------------

constexpr CodedHandles kArchAluminium{.arch = M::Aluminium};
constexpr CodedHandles kArchArtisan{.arch = M::Artisan};
constexpr CodedHandles kFlach{.door900 = T::Flach};
constexpr CodedHandles kFlachMitEnden{.door900 = T::FlachMitEnden};
// The flat 900 handle, and the short rod in aluminium.
constexpr CodedHandles kFlachMitStange{.door900 = T::Flach, .rod = M::Aluminium, .door250 = true};
constexpr CodedHandles kStangeAlpinweiss{.door900 = T::Rundstange, .rod = M::Alpinweiss, .door250 = true};
constexpr CodedHandles kStangeGraphit{.door900 = T::Rundstange, .rod = M::Graphit, .door250 = true};
// The 900 rod only.
constexpr CodedHandles kStangeAluminium900{.door900 = T::Rundstange, .rod = M::Aluminium};

// Columns: codes, height rule, left leaf, right leaf, the coded handle builders. A code in no row has no
// handle anywhere.
// clang-format off
constexpr std::array<GriffRow, 33> kGriffRows{{
    {{0},                    H::Standard,      kNone,           kNone},
    {{2},                    H::Knopf,         kLeftKnopf,      kRightKnopf},
    {{3},                    H::Griff215Bogen, kLeft215Bogen,   kRight215Bogen},
    {{4},                    H::Griff215,      kLeft215,        kRight215},
    {{6},                    H::Griff430,      kLeft430,        kRight430},
    // Code 7 takes the aluminium arch of code 8.
    {{7},                    H::Bogengriff,    kLeftBogen,      kRightBogen,      kArchAluminium},
    {{8},                    H::BasisPlus100,  kLeftBogen,      kRightBogenChrom, kArchAluminium},
    {{9},                    H::BasisPlus100,  kLeftBogenChrom, kRightBogenChrom},
    {{11, {13, 18}, 51, 52}, H::Griff250,      kLeft250,        kRight250},
    {{12},                   H::Griff250,      kLeft250Unten,   kRight250AmBoden},
    {{20},                   H::Stange60,      kLeftStange,     kRightStange},
    {{22, 25},               H::Stange60,      kNone,           kRightStange},
    {{26, 27},               H::Tuergriff100,  kLeftTuer900,    kRightTuer900,    kFlachMitStange},
    {{29, {39, 41}, 73, 74}, H::Flach,         kLeftFlach,      kRightFlach},
    {{30, 31},               H::Flach,         kLeftFarbe,      kRightFarbe},
    {{34},                   H::None,          kNone,           kNone,            kStangeAlpinweiss},
    // Code 36 has no height rule, so neither leaf gets its handle.
    {{36},                   H::None,          kLeftRund,       kRightRund,       kStangeGraphit},
    {{37, 75},               H::Stange60,      kLeftRund,       kRightRund,       kStangeGraphit},
    {{38},                   H::Quer,          kLeftQuer,       kRightQuer},
    {{42, 60, 64, 65},       H::Flach,         kLeftFarbe,      kNone},
    {{43},                   H::Tuergriff100,  kLeftTuer900,    kRightTuer900,    kFlach},
    {{44},                   H::Tuergriff100,  kLeftTuer900,    kRightTuer900,    kFlachMitEnden},
    {{45, 46},               H::Griff250,      kLeft250,        kRight250Unten},
    {{47},                   H::Stange60,      kLeftRund,       kRightRund47,     kStangeAlpinweiss},
    {{48},                   H::Stange60,      kLeftRund,       kRightRund47,     kStangeGraphit},
    // The left leaf's arch has no material at code 49: it builds nothing, the right leaf the chrome arch.
    {{49},                   H::Bogengriff,    kLeftBogen,      kRightBogenChrom},
    {{50},                   H::Bogengriff,    kLeftBogenChrom, kRightBogenChrom},
    {{53, 54, 55},           H::Stange60,      kLeftRundAlu,    kRightRundAlu,    kStangeAluminium900},
    {{56},                   H::Bogengriff,    kLeftBogen,      kRightBogen,      kArchArtisan},
    {{59, 80, 81},           H::Flach,         kLeftFlach,      kNone},
    {{61, 62},               H::Flach,         kLeft215,        kNone},
    {{76},                   H::Stange60,      kLeftRund,       kRightRund,       kStangeAlpinweiss},
    {{78, 79},               H::Flach,         kNone,           kNone},
}};
// clang-format on

constexpr int kHandleCodes = 256;

// Row number + 1 of every handle code (0: no row); a code in two rows does not compile.
template <typename Row, std::size_t N>
constexpr std::array<std::uint8_t, kHandleCodes> IndexRows(const std::array<Row, N>& rows) {
    std::array<std::uint8_t, kHandleCodes> index{};
    for (std::size_t row = 0; row < N; ++row) {
        for (int code = 0; code < kHandleCodes; ++code) {
            if (!rows[row].codes.Contains(code)) continue;
            if (index[static_cast<std::size_t>(code)] != 0) throw "a handle code in two rows";
            index[static_cast<std::size_t>(code)] = static_cast<std::uint8_t>(row + 1);
        }
    }
    return index;
}
constexpr std::array<std::uint8_t, kHandleCodes> kRowIndex = IndexRows(kGriffRows);

constexpr GriffRow kNoRow{{}};

// ---- Fronts and single leaves ---------------------------------------------------------------------------

using F = FrontGriff;
constexpr LeistenDekor kAluminium{3};
constexpr LeistenDekor kArtisan{12};
constexpr FrontPlace kLeisteAlu{F::LeisteFull, kAluminium};
constexpr FrontPlace kLeisteChromBild{F::LeisteFull, {0, true}};
constexpr FrontPlace kLeisteChrom{F::LeisteFull, {29}};  // the colour entry of "Chrom.bmp"
constexpr FrontPlace kLeiste250Alu{F::Leiste250, kAluminium};
constexpr FrontPlace kLeiste250Artisan{F::Leiste250, kArtisan};
// The 250 strip of codes 66 to 70 in its colour.
constexpr FrontPlace Farbleiste(int colour) {
    return {F::Leiste250Farbe, {colour}};
}

// Columns: codes, top front of a stack, lowest front, single leaf, left leaf only, strip on top.
// clang-format off
constexpr std::array<FrontGriffRow, 25> kFrontRows{{
    {{4},                        {F::Griff115Quer},   F::Griff115Quer,   {F::Griff115Quer}},
    {{7},                        {F::BogengriffQuer}, F::BogengriffQuer, {F::BogengriffQuer}},
    {{8, 49},                    kLeisteAlu,          F::None,           {},                false, true},
    {{9, 50},                    kLeisteChromBild,    F::None,           {},                false, true},
    {{11, 12},                   kLeiste250Alu,       F::Griff250Quer,   kLeiste250Alu},
    {{{13, 18}},                 {F::Griff250Quer},   F::Griff250Quer,   {F::Griff250Quer}},
    {{20, 22, 25, 26, 27},       {F::Griff250Quer},   F::Griff250Quer},
    {{38},                       {F::FarbeQuer},      F::None,           {F::Griff250Quer}, true},
    {{39, 59, 80, 81},           {F::AluQuer},        F::None,           {F::AluQuer}},
    {{40},                       {F::ChromQuer},      F::None,           {F::ChromQuer}},
    {{41},                       {F::SchwarzQuer},    F::None,           {F::SchwarzQuer}},
    {{42, 60, 64, 65},           {F::FarbeQuer},      F::None,           {F::FarbeQuer}},
    {{43, 44, {53, 55}, 75, 76}, {F::Griff250Quer}},
    {{45, 46, 51, 52},           {F::Griff250Quer},   F::None,           {F::Griff250Quer}},
    {{56},                       kLeiste250Artisan,   F::None,           kLeiste250Artisan, false, true},
    {{61, 62},                   {F::Griff215},       F::None,           {F::Griff215}},
    {{63, 78, 79},               {F::BogenQuer},      F::None,           {F::BogenQuer}},
    {{66},                       Farbleiste(2),       F::None,           Farbleiste(2)},
    {{67},                       Farbleiste(24),      F::None,           Farbleiste(24)},
    {{68},                       Farbleiste(16),      F::None,           Farbleiste(16)},
    {{69},                       Farbleiste(3),       F::None,           Farbleiste(3)},
    {{70},                       Farbleiste(29),      F::None,           Farbleiste(29)},
    {{71},                       kLeisteAlu,          F::None,           kLeisteAlu},
    // The stack's strip shows the chrome picture, the single leaf's the chrome colour entry.
    {{72},                       kLeisteChromBild,    F::None,           kLeisteChrom},
    {{73, 74},                   {F::ChromQuer}},
}};
// clang-format on

constexpr std::array<std::uint8_t, kHandleCodes> kFrontRowIndex = IndexRows(kFrontRows);

constexpr FrontGriffRow kNoFrontRow{{}};

}  // namespace

const GriffRow& GriffRowOf(HandleCode code) {
    const std::uint8_t row = kRowIndex[code.value];
    return row == 0 ? kNoRow : kGriffRows[row - 1];
}

const FrontGriffRow& FrontGriffRowOf(HandleCode code) {
    const std::uint8_t row = kFrontRowIndex[code.value];
    return row == 0 ? kNoFrontRow : kFrontRows[row - 1];
}

}  // namespace kv
