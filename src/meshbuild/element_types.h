// The element-type table of the general rows: which builder each of the 256 type bytes (+71) goes to,
// and under which condition it builds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "catalogue/catalogue_rows.h"

namespace kv {

// The builders of the general rows, one per family of element types.
enum class TElementBuilder : std::uint8_t {
    Nichts,  // builds nothing: an empty mesh and a zero box
    Trapezkorpus,
    Bett,
    Kommode,
    Drehtuer,
    Schiebetuer,
    Eckschrank2trg,
    BegehbarerEckschrank,
    Eckschrank,
    SpiegelDrehbar,
    Regal,
    SchrankAbgeschraegt,
    SchrankElement,  // the wardrobe body of the cabinet layer
    Wand,
    Futonbett,
    Distanzleiste,
    Haengespiegel,
    Wandbord,
    StandardBett,
    Paneel,
    Platzhalter,
    Bettbank,
    Kopfteil,
    Passepartout,
    Griff,
    Sockelschubkaesten,
    PassepartoutSeiten,
    Kranzblende,
};
inline constexpr std::size_t kElementBuilderCount = 28;

// When a type builds.
enum class TBauBedingung : std::uint8_t {
    Immer,
    // Handles: those of the Ambrix series (65, 71, 72) only with the handles flag (their doors draw them).
    GriffNurMitFlagBeiAmbrix,
    // Handle strips of sliding doors: only with the handles flag or while doors are shown.
    GriffMitFlagOderTueren,
    // The carcass: model (+73) kEckschrankKorpusModell is the two-door corner wardrobe, any other the
    // wardrobe body.
    KorpusNachModell,
};

// The model of a carcass row (type 68) that is the two-door corner wardrobe.
inline constexpr std::uint16_t kEckschrankKorpusModell = 267;

struct TElementTyp {
    TElementBuilder builder = TElementBuilder::Nichts;
    TBauBedingung bedingung = TBauBedingung::Immer;
};

// Row t is element type t.
extern const std::array<TElementTyp, 256> kElementTypen;

// The builder a row goes to with these flags; Nichts when its type builds nothing, or not now.
TElementBuilder ElementBuilderOf(const TDataElementArrayEntry& row, bool buildHandles, bool doorsShown);

// The builder's name in the code ("BuildKommode"), for tools and test messages.
const char* ElementBuilderName(TElementBuilder builder);

}  // namespace kv
