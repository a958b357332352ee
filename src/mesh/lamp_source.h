// The lamp counts the lighting builder asks of an element's accessory list, as a small interface so the
// mesh core does not depend on the accessory classes that answer them.
#pragma once

#include <cstdint>

namespace kv {

// What an accessory list holds of each lighting kind. Each answer is the number of lamps of that kind
// (a set of three counts 3); 0 when the list holds none. The catalogue accessory list implements it.
class LampSource {
public:
    virtual ~LampSource() = default;

    virtual std::int32_t GetLampeOberkranzCount() const = 0;          // cornice with integrated light
    virtual std::int32_t GetTLampensetHalogenCount() const = 0;       // T lamp set, halogen
    virtual std::int32_t GetTLampensetLEDCount() const = 0;           // T lamp set, LED
    virtual std::int32_t GetLampensetCount() const = 0;               // lamp set
    virtual std::int32_t GetAufsteckLampensetCount() const = 0;       // clip-on lamp set
    virtual std::int32_t GetSchrankbeleuchtungKespCount() const = 0;  // cabinet light bar
    virtual std::int32_t GetLampensetTyp1Count() const = 0;           // LED lamp set type 1
    virtual std::int32_t GetLampensetTyp2Count() const = 0;           // LED lamp set type 2
    virtual std::int32_t GetLampensetTyp3Count() const = 0;           // LED lamp set type 3
    virtual std::int32_t GetLampensetTyp4Count() const = 0;           // LED lamp set type 4
    virtual std::int32_t GetLampeUSetLED() const = 0;                 // LED set U
    virtual std::int32_t GetLampeTSetLED() const = 0;                 // LED set T
    virtual std::int32_t GetLampeSSetLED() const = 0;                 // LED set S
};

}  // namespace kv
