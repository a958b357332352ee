// What the whole-element builders ask of an element beyond its catalogue row: its accessory list's lighting
// and the distance-strip bits of its property byte, as a small interface the element classes answer.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "mesh/lamp_source.h"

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

// The lighting kinds in the order the lighting builder asks them (mesh/accessory_builders.h).
enum class LampKind : std::uint8_t {
    Oberkranz,               // cornice with integrated light
    TLampensetHalogen,       // T lamp set, halogen
    TLampensetLED,           // T lamp set, LED
    Lampenset,               // lamp set
    AufsteckLampenset,       // clip-on lamp set
    SchrankbeleuchtungKesp,  // cabinet light bar
    LampensetTyp1,           // LED lamp set type 1
    LampensetTyp2,           // LED lamp set type 2
    LampensetTyp3,           // LED lamp set type 3
    LampensetTyp4,           // LED lamp set type 4
    LampeUSetLED,            // LED set U
    LampeTSetLED,            // LED set T
    LampeSSetLED,            // LED set S
};
inline constexpr std::size_t kLampKindCount = 13;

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
    std::int32_t GetLampeOberkranzCount() const override { return Of(LampKind::Oberkranz); }
    std::int32_t GetTLampensetHalogenCount() const override { return Of(LampKind::TLampensetHalogen); }
    std::int32_t GetTLampensetLEDCount() const override { return Of(LampKind::TLampensetLED); }
    std::int32_t GetLampensetCount() const override { return Of(LampKind::Lampenset); }
    std::int32_t GetAufsteckLampensetCount() const override { return Of(LampKind::AufsteckLampenset); }
    std::int32_t GetSchrankbeleuchtungKespCount() const override {
        return Of(LampKind::SchrankbeleuchtungKesp);
    }
    std::int32_t GetLampensetTyp1Count() const override { return Of(LampKind::LampensetTyp1); }
    std::int32_t GetLampensetTyp2Count() const override { return Of(LampKind::LampensetTyp2); }
    std::int32_t GetLampensetTyp3Count() const override { return Of(LampKind::LampensetTyp3); }
    std::int32_t GetLampensetTyp4Count() const override { return Of(LampKind::LampensetTyp4); }
    std::int32_t GetLampeUSetLED() const override { return Of(LampKind::LampeUSetLED); }
    std::int32_t GetLampeTSetLED() const override { return Of(LampKind::LampeTSetLED); }
    std::int32_t GetLampeSSetLED() const override { return Of(LampKind::LampeSSetLED); }

private:
    std::int32_t Of(LampKind kind) const { return counts_[static_cast<std::size_t>(kind)]; }

    std::array<std::int32_t, kLampKindCount> counts_{};  // lamps per kind, indexed by LampKind
    bool lighting_ = false;                              // the answer of HasBeleuchtung
};

}  // namespace kv
