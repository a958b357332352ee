// The rules that look at a whole chain of the Palvo family: the check of a sliding-door line (how many
// doors of which width its rail takes, and what is wrong), its message, the chain logic of door frames
// and shelf runs, the search for the guide rail of the current plan slot, and the line builder's least
// stand-in for a layer run without the series mesh builders.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "elements/core/plan_record.h"
#include "storage/element_ref.h"

namespace kv {

class TPalvoElement;

// What is wrong with a sliding-door line.
enum class TPalvoLineObjectError : std::uint8_t {
    SOE_Zubreit,        // the line is wider than 6000 mm
    SOE_Zuschmal,       // the line is narrower than 965 mm
    SOE_ZuvieleTueren,  // the door width falls below 500 mm
    SOE_Zuwenigtueren,  // fewer doors than the line needs
    SOE_Raumzuhoch,     // the room is higher than 2600 mm
};

// A set of line errors in one byte, bit n for the value of ordinal n.
struct TPalvoLineObjectErrorSet {
    std::uint8_t bits = 0;

    bool Contains(TPalvoLineObjectError e) const { return (bits >> static_cast<unsigned>(e)) & 1u; }
    void Include(TPalvoLineObjectError e) {
        bits |= static_cast<std::uint8_t>(1u << static_cast<unsigned>(e));
    }
    bool Empty() const { return bits == 0; }
    friend bool operator==(TPalvoLineObjectErrorSet, TPalvoLineObjectErrorSet) = default;
};

// What the line check finds besides the errors.
struct PalvoLineCheckResult {
    std::int32_t W = 0;     // line width (the rail's width), mm
    std::int32_t d = 0;     // doors and frames hung in the line
    std::int32_t n = 0;     // doors the line needs
    std::int32_t b = 1000;  // door width, mm
};

// The width of each of k doors in a line of width W; neighbouring doors overlap by 35 mm.
std::int32_t PalvoTuerbreite(std::int32_t W, std::int32_t k);

// Checks the line of the chain that the reference names (any element of it). result.W is kept when the
// chain has no guide rail; the room height is that of the chain's plan slot.
TPalvoLineObjectErrorSet PalvoLineObjectCheck(const TElement& element, PalvoLineCheckResult& result);

// The message of a set in the current language: the texts in the order of the errors, each after the
// first led by line feed, carriage return and " Außerdem: ".
std::string PalvoLineObjectErrorText(TPalvoLineObjectErrorSet set);

// The chain logic of chain (koje, kette) of series 5, 16, 18, 55 and 57: door-field count of frames,
// standard or made-to-measure accessories of shelf panels, panel kinds, corner posts and the closing panel
// of a shelf run; then the chain's meshes are rebuilt. `weiter` is passed on to KettePlaceNewElement.
TKettenFehlerSet PalvoKettenLogik(std::int32_t koje, std::int32_t kette, const TElement& weiter);

// The first guide rail in a chain of series 16, 18 or 57 of the current plan slot; empty when none.
void FindPalvoSchwebetuerElement(TElement& element);

// An end panel's front edge stands this far in front of the line's back (the chain's line, z = 0 of the
// rail); from there the panel reaches back toward the wall by its length.
inline constexpr std::int32_t kWangeVorderkante = 20;

// A piece of a sliding-door line as the line walk reaches it, with what the whole line gives it.
struct PalvoLinienTeil {
    TPalvoElement& element;
    const PalvoLineCheckResult& linie;  // W is 0 when the chain has no guide rail
    std::int32_t spurversatz = 0;       // doors and frames: -60 or -36 (the track), else 0
    std::int32_t schub = 0;             // doors and frames in the -36 track: how far they slide, mm
};

// The line walk, the one place that writes what a line gives its pieces: nothing for a reference with
// slot, chain or position 0; else every piece of the reference's chain gets the room height of that
// chain's own slot, doors and frames the door width, and the doors, frames and end panels after the
// guide rail its sloped-ceiling reduction (those before it 0). `geometrie` then builds each rail, door,
// frame and end panel, which takes a new mesh stamp and places its box.
void PalvoLinieBauen(const TElement& element, const std::function<void(const PalvoLinienTeil&)>& geometrie);

// The line walk with boxes for geometry: the elements hook's least stand-in, which the series mesh
// builders replace at start-up.
void BuildPalvoElementMeshesOhneGeometrie(const TElement& element);

}  // namespace kv
