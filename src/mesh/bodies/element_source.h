// What the whole-element builders ask of an element beyond its catalogue row: its accessory list's lighting
// and the distance-strip bits of its property byte, as a small interface the element classes answer.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "mesh/interior/lamp_source.h"

namespace kv {

// Bits of an element's Propertys byte (the set of its properties) that the builders read: the value of
// `TREPDistanzLinks` (a 16-mm distance strip on the left) and of `TREPDistanzRechts` (on the right).
inline constexpr std::uint8_t kPropertyDistanzLinks = 0x01;
inline constexpr std::uint8_t kPropertyDistanzRechts = 0x02;

// An element's accessory list as the whole-element builders read it: whether it holds any lighting, and
// the lamp counts per kind the lighting builder asks (LampSource). The catalogue accessory list
// implements it. HasBeleuchtung may be true while every count is 0 (lighting kinds the lighting builder
// does not draw).
class AccessorySource : public LampSource {
public:
    virtual bool HasBeleuchtung() const = 0;
};

// An accessory list given by its answers: no lighting and no lamps until set. It stands in for the
// element's list where there is none (previews, tools, tests, an element built before its list).
class FixedAccessories final : public AccessorySource {
public:
    // The count of lamps of one kind; a count above 0 also makes HasBeleuchtung true.
    FixedAccessories& SetLamps(LampKind kind, std::int32_t count) {
        counts_[static_cast<std::size_t>(kind)] = count;
        if (count > 0) lighting_ = true;
        return *this;
    }
    FixedAccessories& SetHasBeleuchtung(bool lighting) {
        lighting_ = lighting;
        return *this;
    }

    bool HasBeleuchtung() const override { return lighting_; }
    std::int32_t LampCount(LampKind kind) const override { return counts_[static_cast<std::size_t>(kind)]; }

private:
    std::array<std::int32_t, kLampKindCount> counts_{};  // lamps per kind, indexed by LampKind
    bool lighting_ = false;                              // the answer of HasBeleuchtung
};

}  // namespace kv
