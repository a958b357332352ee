// The Olvena mesh dispatcher with its kind table as data.
#include "seriesmesh/olvena/olvena_mesh.h"

#include <array>

#include "base/code_set.h"
#include "mesh/lookups/build_context.h"
#include "seriesmesh/olvena/olvena_bett.h"
#include "seriesmesh/olvena/olvena_eckkonsole.h"
#include "seriesmesh/olvena/olvena_schrank.h"
#include "seriesmesh/olvena/olvena_wandteile.h"

namespace kv {

namespace {

// Turns the kind byte of a row into a builder call. Short ranges of kinds are expanded at compile
// time into a table with one entry for each of the 256 byte values, so a lookup needs no range
// check and a kind outside the ranges yields Keiner. The dispatcher switches on that entry, and
// the preview runs the same dispatch under its own door settings.
struct ArtZeile {
    CodeSpan arten;
    OlvenaArt art;
};
using B = TOlvenaBauer;
constexpr ArtZeile kArtZeilen[] = {
    {{1, 7}, {B::Bett}},      {{8}, {B::Schrank, true}},
    {{9}, {B::EckKonsole}},   {{10, 17}, {B::Schrank, true}},
    {{18, 19}, {B::Boden}},   {{20}, {B::Haengespiegel}},
    {{21}, {B::Platzhalter}},
};

// The range 10 to 17 fills eight entries with the cabinet builder. Were two ranges to overlap, the
// later one would win.
constexpr std::array<OlvenaArt, 256> ArtTafel() {
    std::array<OlvenaArt, 256> tafel{};
    // The inner counter is an int, so a range ending at 255 would still end the loop, where a byte
    // would wrap to 0.
    for (const ArtZeile& zeile : kArtZeilen)
        for (int k = zeile.arten.lo; k <= zeile.arten.hi; ++k) tafel[static_cast<std::size_t>(k)] = zeile.art;
    return tafel;
}
constexpr std::array<OlvenaArt, 256> kArtTafel = ArtTafel();

}  // namespace

OlvenaArt OlvenaArtVon(std::uint8_t kind) {
    return kArtTafel[kind];
}

void BuildOlvenaMesh(TMeshData2& mesh, const TOlvenaDataEntry& row, TBoundingbox& box, const CZubBasis* zub) {
    MeshClear(mesh);
    BoundingboxClear(box);
    switch (kArtTafel[row.Artikelname()].bauer) {
        case B::Keiner:
            break;
        case B::Bett:
            BuildOlvenaBett(mesh, row, box);
            break;
        case B::Schrank:
            BuildSchrank(mesh, row, box, zub);
            break;
        case B::EckKonsole:
            BuildEckKonsole(mesh, row, box);
            break;
        case B::Boden:
            BuildOlvenaBoden(mesh, row, box);
            break;
        case B::Haengespiegel:
            BuildOlvenaHaengespiegel(mesh, row, box);
            break;
        case B::Platzhalter:
            BuildOlvenaPlatzhalter(mesh, row, box);
            break;
    }
}

void BuildOlvenaPreviewMesh(TMeshData2& mesh, const TOlvenaDataEntry& row) {
    const BuildContextScope scope;
    CurrentBuild().doorOpening = 0.0f;
    CurrentBuild().doorsShown = true;
    // Needed only for the call; the preview drops it.
    TBoundingbox box;
    BuildOlvenaMesh(mesh, row, box, nullptr);
}

}  // namespace kv
