// The lamp counts the lighting builder asks of an element's accessory list, as a small interface so the
// mesh core does not depend on the accessory classes that answer them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kv {

// The lighting kinds in the order the lighting builder asks them (mesh/interior/accessory_builders.h).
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

// What an accessory list holds of each lighting kind. The catalogue accessory list implements it.
class LampSource {
public:
    virtual ~LampSource() = default;

    // The number of lamps of one kind (a set of three counts 3); 0 when the list holds none.
    virtual std::int32_t LampCount(LampKind kind) const = 0;
};

}  // namespace kv
