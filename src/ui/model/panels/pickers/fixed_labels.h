// The fixed labels of the code lists that have no text table: one text each, the same in every language.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

enum class FixedLabelList : std::uint8_t {
    Tesk3Hoehe,   // Tesk3 height codes 0..13
    Tesk3Tiefe,   // Tesk3 depth codes 0..9
    OlvenaTiefe,  // Olvena depth codes 0..5
    Tolva2Tiefe,  // Tolva2 depth codes 0..5
};

struct FixedLabelTable {
    FixedLabelList list;
    std::array<std::string_view, 14> labels;  // in code order; unused places are empty
    int count;
};

inline constexpr FixedLabelTable kFixedLabels[] = {
    {FixedLabelList::Tesk3Hoehe,
     {"-", "201", "226", "239", "197", "222", "235", "223", "227", "228", "236", "240", "211", "230"},
     14},
    {FixedLabelList::Tesk3Tiefe, {"-", "45", "64", "40", "59", "41", "60", "63", "69", "70"}, 10},
    {FixedLabelList::OlvenaTiefe, {"-", "42", "190", "200", "210", "220"}, 6},
    {FixedLabelList::Tolva2Tiefe, {"-", "43", "190", "200", "210", "220"}, 6},
};

// The label of a code; empty for a code outside the list.
std::string FixedLabel(FixedLabelList list, std::int32_t code);

}  // namespace kv
