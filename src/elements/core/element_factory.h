// Which element class a chain's piece gets by its row's series, and the creation of an element object by
// catalogue row for a place in the plan. The classes register their creators as they come; a series whose
// class has no creator yet creates nothing, like a series without a class.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "elements/core/morvel_element.h"
#include "storage/element_ref.h"

namespace kv {

// The element classes of the series.
enum class TElementKlasse : std::uint8_t {
    Keine,  // the series has no element class
    Tesk3,
    Olvena,
    Palvo,
    Tolva2,
    Mirek,
    Quenta,
    Selvan,
    Zenta1,
    Zenta2,
    Zenta3,
    Zenta3AZ,
    Zenta4,
    Brisal,
    Holmby,
    Vantro,
    Tuvik,
    Fennor,
    JastelTelvaDonsa,
    Skarno,
    Ivetta,
    Tesk4,
    Hamor,
    Tobrin,
    Crella,
    Wennsby,
    Zenta5,
    Olvast,
    Ambrix,
    AmbrixKommoden,
    PlannerIntern,
};
inline constexpr std::size_t kElementKlassenCount =
    static_cast<std::size_t>(TElementKlasse::PlannerIntern) + 1;

namespace detail {

struct SeriesRange {
    std::uint8_t first, last;
    TElementKlasse klasse;
};

constexpr std::array<TElementKlasse, 256> MakeElementKlassenTable() {
    // Every series not named here (0, 46 and above 78) has no class.
    constexpr SeriesRange ranges[] = {
        {1, 3, TElementKlasse::Tesk3},
        {4, 4, TElementKlasse::Olvena},
        {5, 5, TElementKlasse::Palvo},
        {6, 6, TElementKlasse::Tolva2},
        {7, 7, TElementKlasse::Mirek},
        {8, 9, TElementKlasse::Quenta},
        {10, 12, TElementKlasse::Selvan},
        {13, 13, TElementKlasse::Zenta1},
        {14, 15, TElementKlasse::Zenta2},
        {16, 16, TElementKlasse::Zenta3},
        {17, 17, TElementKlasse::Zenta3AZ},
        {58, 58, TElementKlasse::Zenta3AZ},
        {18, 18, TElementKlasse::Zenta4},
        {19, 19, TElementKlasse::Brisal},
        {60, 60, TElementKlasse::Brisal},
        {20, 20, TElementKlasse::Holmby},
        {21, 23, TElementKlasse::Vantro},
        {24, 28, TElementKlasse::Tuvik},
        {29, 30, TElementKlasse::Fennor},
        {31, 37, TElementKlasse::JastelTelvaDonsa},
        {61, 61, TElementKlasse::JastelTelvaDonsa},
        {66, 67, TElementKlasse::JastelTelvaDonsa},
        {73, 76, TElementKlasse::JastelTelvaDonsa},
        {38, 39, TElementKlasse::Skarno},
        {68, 69, TElementKlasse::Skarno},
        {77, 77, TElementKlasse::Skarno},
        {40, 45, TElementKlasse::Ivetta},
        {47, 53, TElementKlasse::Tesk4},
        {62, 62, TElementKlasse::Tesk4},
        {70, 70, TElementKlasse::Tesk4},
        {54, 54, TElementKlasse::Hamor},
        {55, 55, TElementKlasse::Tobrin},
        {56, 56, TElementKlasse::Crella},
        {57, 57, TElementKlasse::Wennsby},
        {59, 59, TElementKlasse::Zenta5},
        {64, 64, TElementKlasse::Zenta5},
        {63, 63, TElementKlasse::Olvast},
        {65, 65, TElementKlasse::Ambrix},
        {71, 71, TElementKlasse::Ambrix},
        {72, 72, TElementKlasse::AmbrixKommoden},
        {78, 78, TElementKlasse::PlannerIntern},
    };
    std::array<TElementKlasse, 256> table{};
    for (const SeriesRange& r : ranges)
        for (int s = r.first; s <= r.last; ++s) table[static_cast<std::size_t>(s)] = r.klasse;
    return table;
}

}  // namespace detail

// The element class per series byte.
inline constexpr std::array<TElementKlasse, 256> kElementKlasseOfSeries = detail::MakeElementKlassenTable();

constexpr TElementKlasse ElementKlasseOfSeries(std::uint8_t series) {
    return kElementKlasseOfSeries[series];
}

// The class of a chain's piece made of a row of series `zeile`: the class of its own row's series, so that
// a piece in a chain of another series is made, listed and stored as the article it is, as placed alone
// and as the chain reader gives it back. A Mirek chain holds Mirek elements only; they store the series 64
// whatever their row, and the reader gives them back as Mirek elements by the chain.
constexpr TElementKlasse ElementKlasseInKette(std::uint8_t kette, std::uint8_t zeile) {
    if (ElementKlasseOfSeries(kette) == TElementKlasse::Mirek) return TElementKlasse::Mirek;
    return ElementKlasseOfSeries(zeile);
}

// The classes made with the custom height (the Palvo family and Ivetta); every other class gets 0 for it.
constexpr bool KlasseTakesUserHoehe(TElementKlasse klasse) {
    switch (klasse) {
        case TElementKlasse::Palvo:
        case TElementKlasse::Zenta3:
        case TElementKlasse::Zenta4:
        case TElementKlasse::Tobrin:
        case TElementKlasse::Wennsby:
        case TElementKlasse::Ivetta:
            return true;
        default:
            return false;
    }
}

// Makes the element object of a class for catalogue row `katalogIndex` at the place `at`.
using ElementCreator = std::function<std::unique_ptr<TMorvelElement>(
    const TElement& at, std::int32_t katalogIndex, std::int32_t userBreite, std::int32_t userHoehe)>;

// Registers the creator of a class (an empty one takes it back); answers the creator it replaces.
ElementCreator RegisterElementCreator(TElementKlasse klasse, ElementCreator creator);

// The element object of a class for catalogue row `katalogIndex` with `at` as its reference; null for
// TElementKlasse::Keine or a class without a creator. The record loader creates sub-elements this way.
std::unique_ptr<TMorvelElement> NewElementOfKlasse(TElementKlasse klasse, const TElement& at,
                                                   std::int32_t katalogIndex, std::int32_t userBreite,
                                                   std::int32_t userHoehe);

// The element object of catalogue row `katalogIndex` (of the table of the series of the chain that `at`
// names in `Kojen`) of the class ElementKlasseInKette gives it there; the chain's class when that table
// keeps no series per row or holds no such row. Null for a series without a class or a class without a
// creator. The shape of the element hooks' CreateElementByIndex.
std::unique_ptr<TMorvelElement> NewElementByIndex(const TElement& at, std::int32_t katalogIndex,
                                                  std::int32_t userBreite, std::int32_t userHoehe);

// The same, stored at the referenced place (the chain's element, or the sub-element of the element
// holding it) with `at` as its own reference; the caller keeps the counts and builds the meshes. Null
// when nothing was created or the element that should hold a sub-element is missing (then nothing is
// stored). A reference outside the plan raises ERangeError.
TMorvelElement* CreateElementByIndex(const TElement& at, std::int32_t katalogIndex, std::int32_t userBreite,
                                     std::int32_t userHoehe);

}  // namespace kv
