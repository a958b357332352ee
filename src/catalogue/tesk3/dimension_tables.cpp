// Dimension and attribute tables of the Tesk3 family, and the limits of the shortening operations.
#include "catalogue/tesk3/dimension_tables.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "base/checked.h"
#include "base/runtime_error.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/tesk3/tesk3_sonder_table.h"

namespace kv {

namespace {

// Depths in cm by depth code; code 0 never matches a depth.
constexpr std::array<std::int32_t, 10> kTiefen = {-1, 45, 64, 40, 59, 41, 60, 63, 69, 70};

// The nominal codes that share one row of measures.
struct CodeList {
    // Room for five codes, which the list in Tesk3TiefeCode uses up. A sixth code in one of the
    // constexpr tables would index past the array and fail to compile; a longer list needs a
    // larger array.
    std::array<std::int32_t, 5> code;
    int count;
    constexpr CodeList(std::initializer_list<std::int32_t> list) : code{}, count(0) {
        for (std::int32_t c : list) code[static_cast<std::size_t>(count++)] = c;
    }
    constexpr bool Has(std::int32_t value) const {
        // Stops at count because the unused places hold 0, and searching them would make code 0
        // match nearly every list.
        for (int i = 0; i < count; ++i)
            if (code[static_cast<std::size_t>(i)] == value) return true;
        return false;
    }
};

// Height measures 0..12 in mm for a group of nominal height codes.
struct HeightRow {
    CodeList codes;
    std::array<std::int32_t, 13> mm;
};
// GetHeightDimension takes the first row that lists the code and uses the measure as column: code
// 211 with measure 1 gives 2003. A nominal height should therefore stand in one row only.
constexpr HeightRow kHeights[] = {
    {{32}, {282, 317, 319, 328, 339, 362, 144, 243, 22, 290, 260, 396, 426}},
    {{197, 201, 210, 211}, {1968, 2003, 2005, 2014, 2025, 2048, 144, 1872, 22, 360, 330, 434, 496}},
    {{222, 223, 226, 229, 230}, {2224, 2259, 2261, 2270, 2281, 2304, 144, 2128, 22, 360, 330, 338, 496}},
    {{235, 236, 239}, {2352, 2387, 2389, 2398, 2409, 2432, 144, 2256, 22, 360, 330, 466, 496}},
};

// Width measures in mm for part types 14..20 (15 is always 16).
struct WidthRow {
    CodeList codes;
    // The column is the part type minus 14, so width 90 with part type 16 reads column 2, which is
    // 910.
    std::array<std::int32_t, 7> mm;
};
// clang-format off
constexpr WidthRow kWidths[] = {
    {{25},     {247, 16, 263, 231, 231, 231, 202}},
    {{45},     {447, 16, 463, 431, 431, 431, 402}},
    {{46, 47}, {463, 16, 479, 447, 447, 447, 418}},
    {{50},     {497, 16, 513, 481, 0, 481, 452}},
    {{90},     {894, 16, 910, 878, 878, 878, 849}},
    {{100},    {996, 16, 1010, 978, 0, 978, 949}},
    {{102},    {1024, 16, 1010, 978, 0, 978, 949}},
    {{199},    {1978, 16, 1994, 1962, 0, 1898, 0}},
    {{200},    {1988, 16, 2004, 1972, 0, 1908, 0}},
};
// clang-format on

// Depth measures in mm for part types 21..37.
struct DepthRow {
    CodeList codes;
    // The column is the part type minus 21, so depth 60 with part type 22 reads column 1, which is
    // 641.
    std::array<std::int32_t, 17> mm;
};
constexpr DepthRow kDepths[] = {
    {{40, 41, 45}, {410, 449, 449, 524, 529, 544, 394, 352, 375, 360, 780, 764, 0, 0, 0, 0, 449}},
    {{59, 60, 64}, {602, 641, 641, 716, 721, 736, 586, 462, 567, 503, 972, 956, 1323, 1307, 1599, 1583, 641}},
};

// Fronts with a glass layer, frosted glass or glass.
constexpr bool IsGlassFront(int front) {
    // clang-format off
    constexpr std::array<std::array<int, 2>, 13> ranges = {{
        {84, 86}, {88, 92}, {95, 97}, {99, 104}, {106, 109}, {119, 119}, {121, 124},
        {127, 127}, {129, 132}, {136, 142}, {144, 150}, {181, 181}, {200, 200}}};
    // clang-format on
    for (const auto& r : ranges)
        if (front >= r[0] && front <= r[1]) return true;
    return false;
}

std::int32_t Times10(std::int32_t code) {
    return CheckedMul<std::int32_t>(code, 10);
}

std::int32_t NotBelowZero(std::int32_t v) {
    return v < 0 ? 0 : v;
}

}  // namespace

std::int32_t Tesk3Tiefe(int index) {
    // Index 0 is accepted and returns the placeholder -1, so callers must not take every result
    // for a real depth.
    if (index < 0 || index > 9) throw ERangeError();
    return kTiefen[static_cast<std::size_t>(index)];
}

std::int32_t GetHeightDimension(std::int32_t heightCode, std::int32_t measure) {
    for (const HeightRow& row : kHeights)
        if (row.codes.Has(heightCode))
            return measure >= 0 && measure <= 12 ? row.mm[static_cast<std::size_t>(measure)] : 0;
    // An unlisted code is taken as cm and the measure is ignored: 180 gives 1800 for every
    // measure.
    return Times10(heightCode);
}

std::int32_t GetWidthDimension(std::int32_t widthCode, std::int32_t partType) {
    // Answered before the table search, so it holds for widths that have no row as well.
    if (partType == 15) return 16;
    if (partType < 14 || partType > 20) return 0;
    for (const WidthRow& row : kWidths)
        if (row.codes.Has(widthCode)) return row.mm[static_cast<std::size_t>(partType - 14)];
    // For an unlisted width, part type 16 is 16 mm wider than the nominal size: width 60 gives 616
    // for it and 600 for the other types.
    return partType == 16 ? CheckedAdd<std::int32_t>(Times10(widthCode), 16) : Times10(widthCode);
}

std::int32_t GetDepthDimension(std::int32_t depthCode, std::int32_t partType) {
    for (const DepthRow& row : kDepths)
        if (row.codes.Has(depthCode))
            return partType >= 21 && partType <= 37 ? row.mm[static_cast<std::size_t>(partType - 21)] : 0;
    // Unlike the width lookup, the part type is not checked for an unlisted depth: 50 gives 500
    // even for a type outside 21..37.
    return Times10(depthCode);
}

bool DepthDimensionKnown(std::int32_t depthCode) {
    // Tells whether GetDepthDimension answers from its table or falls back to ten times the code,
    // which its result alone does not show.
    return std::any_of(std::begin(kDepths), std::end(kDepths),
                       [depthCode](const DepthRow& row) { return row.codes.Has(depthCode); });
}

std::int32_t GetOverriddenSize(const TTesk3DataEntry& row) {
    // An override of 0 counts as not set. The chosen value is returned as stored, without
    // conversion.
    return row.TiefeOverride() != 0 ? row.TiefeOverride() : row.TiefeN();
}

std::int32_t Tesk3TiefeCode(const TTesk3DataEntry& row, std::int32_t depthCm) {
    if (CodeList{1, 2, 3, 5, 6}.Has(row.Modellreihe())) {
        // These series accept a depth up to 5 cm short of the table value.
        for (int index : {4, 3, 2, 1}) {
            const std::int32_t t = kTiefen[static_cast<std::size_t>(index)];
            if (depthCm >= t - 5 && depthCm <= t) return index;
        }
        return 0;
    }
    // The other series need an exact match. Stopping at 1 keeps the placeholder of code 0 out of
    // the search, so a depth of -1 gives 0 by way of the final return.
    for (int index = 9; index >= 1; --index)
        if (kTiefen[static_cast<std::size_t>(index)] == depthCm) return index;
    return 0;
}

std::int32_t Tesk3TuerenZahl(const TTesk3DataEntry& row) {
    // A glass front decides by the door code alone and ignores the mirror code, which is used only
    // for the remaining fronts.
    if (IsGlassFront(row.Front())) {
        std::int32_t n = 0;
        switch (row.TuerenAnzahl()) {
            case 2:
            case 3:
                n = 1;
                break;
            case 12:
                n = 2;
                break;
            case 20:
                n = 4;
                break;
            case 21:
                n = 5;
                break;
            case 22:
                n = 6;
                break;
            default:
                n = 0;
                break;
        }
        // Folding doors have two panels per door.
        if (row.TuerenArt() == 2 && row.Beschreibung() != 17) n *= 2;
        return n;
    }
    switch (row.Spiegel()) {
        case 1:
        case 6:
            return 1;
        case 3:
            return 4;
        case 2:
        case 4:
        case 5:
        case 7:
        case 9:
        case 11:
            return 2;
        default:
            return 0;
    }
}

bool Tesk3HasDrehtueren(const TTesk3DataEntry& row) {
    return row.TuerenArt() == 1 || row.Beschreibung() == 3 || row.Beschreibung() == 17;
}

std::int32_t LimitSockelkuerzung(std::int32_t mm) {
    return std::clamp<std::int32_t>(mm, 0, 50);
}

std::int32_t LimitBreitenkuerzung(const TTesk3DataEntry& row, std::int32_t mm, int option) {
    // BreiteN is in cm and the minimum in mm. With BreiteN 100 and a minimum of 800 the limit is
    // 200, so a request for 250 is cut to 200. A unit already below the minimum gets limit 0.
    const std::int32_t limit = std::max<std::int32_t>(0, row.BreiteN() * 10 - Tesk3Sonder(option).minimum);
    return NotBelowZero(std::min(mm, limit));
}

std::int32_t LimitTiefenkuerzung(const TTesk3DataEntry& row, std::int32_t mm, int option) {
    // The limit may be negative here; NotBelowZero then turns the result into 0, as it does for a
    // negative request.
    const std::int32_t limit = row.TiefeN() * 10 - Tesk3Sonder(option).minimum;
    return NotBelowZero(std::min(mm, limit));
}

std::int32_t LimitHoehenkuerzung(const TTesk3DataEntry& row, std::int32_t mm, int option) {
    const std::int32_t minimum = Tesk3Sonder(option).minimum;  // checks k also where drawers decide
    // Drawer units keep 641 mm whatever the option allows.
    const std::uint8_t drawers = row.Schubkasten();
    // With HoeheN 100, drawer codes 3, 4 and 8 leave 1000 - 641 = 359 mm to take off, so a request
    // for 400 gives 359.
    const std::int32_t limit = (drawers == 3 || drawers == 4 || drawers == 8) ? row.HoeheN() * 10 - 641
                                                                              : row.HoeheN() * 10 - minimum;
    return NotBelowZero(std::min(mm, limit));
}

// Frees the Tesk3 article table, so it belongs before the catalogue load and not after it.
void DimensionTablesModuleInit() {
    Tesk3DataArray.Free();
}

void DimensionTablesModuleDone() {
    Tesk3DataArray.Free();
}

}  // namespace kv
