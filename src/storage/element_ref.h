// The reference to a placed element: plan slot, chain, position, sub-element, sub-sub-element.
#pragma once

#include <cstdint>

namespace kv {

// Five bytes; empty when plan slot, chain or position is 0. The element layer gives it its
// operations; records of lower layers (the room's partition walls) only hold one.
struct TElement {
    std::uint8_t Koje = 0;    // plan slot 1..3
    std::uint8_t Kette = 0;   // chain 1..50
    std::uint8_t Pos = 0;     // position in the chain 1..50
    std::uint8_t Sub = 0;     // sub-element, 0 for the element itself
    std::uint8_t SubSub = 0;  // sub-sub-element, 0 for the sub-element itself

    friend bool operator==(const TElement&, const TElement&) = default;
};

// All five bytes 0.
inline void ElementClear(TElement& element) {
    element = TElement{};
}

}  // namespace kv
