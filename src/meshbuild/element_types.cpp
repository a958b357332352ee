// The element-type table of the general rows.
#include "meshbuild/element_types.h"

#include "catalogue/modellreihe.h"

namespace kv {

namespace {

using B = TElementBuilder;
using C = TBauBedingung;

// The table's source: inclusive ranges of type bytes and their builder and condition. Every type not
// named here builds nothing: 0, 9 (pair of hinged doors), 51..66 (shelf side walls, end panels, rails,
// the sliding-door assistant), 74..82 (runners, cross plinths), 84..94 (feet), 112 (shelf side), 113
// (front insert), 140 (bed over-length surcharge) and 142..255.
struct TypZeile {
    std::uint8_t first;
    std::uint8_t last;
    B builder;
    // Rows that leave this out build unconditionally; only the carcass and the handle rows name a
    // condition.
    C bedingung = C::Immer;
};
// Rows are grouped by builder, not sorted by type, and no type lies in two ranges, so their order
// has no effect. Keep it so: the expansion copies row after row, and on an overlap the later row
// would silently replace the earlier one.
constexpr TypZeile kZeilen[] = {
    {1, 2, B::Trapezkorpus},
    {3, 3, B::Bett},
    {72, 73, B::Bett},
    {4, 7, B::Kommode},
    {11, 17, B::Kommode},
    {48, 50, B::Kommode},
    {69, 70, B::Kommode},
    {106, 106, B::Kommode},
    {114, 114, B::Kommode},
    {8, 8, B::Drehtuer},
    {10, 10, B::Schiebetuer},
    {32, 32, B::Schiebetuer},
    {18, 19, B::Eckschrank2trg},
    {20, 20, B::BegehbarerEckschrank},
    {21, 21, B::Eckschrank},
    {22, 22, B::SpiegelDrehbar},
    {23, 25, B::Regal},
    {108, 111, B::Regal},
    {26, 26, B::SchrankAbgeschraegt},
    {27, 30, B::SchrankElement},
    {47, 47, B::SchrankElement},
    {96, 105, B::SchrankElement},
    {107, 107, B::SchrankElement},
    {119, 123, B::SchrankElement},
    {127, 132, B::SchrankElement},
    {68, 68, B::SchrankElement, C::KorpusNachModell},
    {31, 31, B::Wand},
    {33, 33, B::Futonbett},
    {95, 95, B::Futonbett},
    {34, 34, B::Distanzleiste},
    {35, 35, B::Haengespiegel},
    {36, 37, B::Wandbord},
    {141, 141, B::Wandbord},
    {38, 43, B::StandardBett},
    {44, 46, B::Paneel},
    {67, 67, B::Platzhalter},
    {71, 71, B::Bettbank},
    {83, 83, B::Kopfteil},
    {115, 115, B::Passepartout},
    {133, 137, B::Passepartout},
    {116, 117, B::Griff, C::GriffNurMitFlagBeiAmbrix},
    {124, 124, B::Griff, C::GriffNurMitFlagBeiAmbrix},
    {126, 126, B::Griff, C::GriffNurMitFlagBeiAmbrix},
    {118, 118, B::Griff, C::GriffMitFlagOderTueren},
    {125, 125, B::Sockelschubkaesten},
    {138, 138, B::PassepartoutSeiten},
    {139, 139, B::Kranzblende},
};

// Expands the ranges into one entry per type byte, so a lookup is a plain index. The row {4, 7,
// Kommode}, for example, fills entries 4, 5, 6 and 7.
constexpr std::array<TElementTyp, 256> MakeElementTypen() {
    // Value-initialised, so a type that no range covers keeps the defaults Nichts and Immer.
    std::array<TElementTyp, 256> typen{};
    // The counter is an int because a byte counter would wrap from 255 to 0 and never end a range
    // whose last type is 255.
    for (const TypZeile& zeile : kZeilen)
        for (int t = zeile.first; t <= zeile.last; ++t)
            typen[static_cast<std::size_t>(t)] = {zeile.builder, zeile.bedingung};
    return typen;
}

// Indexed by the numeric value of TElementBuilder, so the names must follow the enumerators'
// order. A new builder needs its name at the same position and a higher kElementBuilderCount; with
// too few names the tail would hold null pointers.
constexpr std::array<const char*, kElementBuilderCount> kNamen{
    "nothing",
    "BuildTrapezkorpus",
    "BuildBett",
    "BuildKommode",
    "BuildDrehtuer",
    "BuildSchiebetuer",
    "BuildEckschrank2trg",
    "BuildBegehbarerEckschrank",
    "BuildEckschrank",
    "BuildSpiegelDrehbar",
    "BuildRegal",
    "BuildSchrankAbgeschraegt",
    "BuildSchrankElement",
    "BuildWand",
    "BuildFutonbett",
    "BuildDistanzleiste",
    "BuildHaengespiegel",
    "BuildWandbord",
    "BuildStandardBett",
    "BuildPaneel",
    "BuildPlatzhalter",
    "BuildBettbank",
    "BuildKopfteil",
    "BuildPassepartout",
    "BuildGriff",
    "BuildSockelschubkaesten",
    "BuildPassepartoutSeiten",
    "BuildKranzblende",
};

bool IstAmbrix(std::uint8_t series) {
    return series == TMRAmbrix || series == TMRAmbrixNeu || series == TMRAmbrixKK;
}

}  // namespace

// Computed at compile time; the extern declaration in the header gives this constexpr array
// external linkage.
constexpr std::array<TElementTyp, 256> kElementTypen = MakeElementTypen();

// Looks up the type's entry, then lets its condition keep the builder, swap it or turn it into
// Nichts.
TElementBuilder ElementBuilderOf(const TDataElementArrayEntry& row, bool buildHandles, bool doorsShown) {
    const TElementTyp& typ = kElementTypen[row.Artikelname()];
    switch (typ.bedingung) {
        case C::Immer:
            return typ.builder;
        // Type 116 of an Ambrix series without the flag gives Nichts; in any other series it
        // builds whatever the flags say.
        case C::GriffNurMitFlagBeiAmbrix:
            return buildHandles || !IstAmbrix(row.Modellreihe()) ? typ.builder : B::Nichts;
        case C::GriffMitFlagOderTueren:
            return buildHandles || doorsShown ? typ.builder : B::Nichts;
        // Model 267 sends type 68 to the builder that types 18 and 19 use.
        case C::KorpusNachModell:
            return row.Beschreibung() == kEckschrankKorpusModell ? B::Eckschrank2trg : typ.builder;
    }
    // Reached only if the condition is none of the enumerators handled above.
    return B::Nichts;
}

const char* ElementBuilderName(TElementBuilder builder) {
    // The checked access throws std::out_of_range for a value beyond the last builder.
    return kNamen.at(static_cast<std::size_t>(builder));
}

}  // namespace kv
