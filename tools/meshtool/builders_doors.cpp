// meshtool rows of the wardrobe door leaves.
#include <cstdint>
#include <string>
#include <vector>

#include "builders.h"
#include "mesh/doors/door_leaf_builders.h"

namespace meshtool {

namespace {

using kv::TMeshData2;

// A byte or a 16-bit code; the message names the range ("argument 1: 300 is not in 0..255").
std::uint8_t ByteIn(const BuilderArgs& a, std::size_t i) {
    return static_cast<std::uint8_t>(InRange(a, i, 0, 255, "in 0..255"));
}

std::uint16_t WordIn(const BuilderArgs& a, std::size_t i) {
    return static_cast<std::uint16_t>(InRange(a, i, 0, 65535, "in 0..65535"));
}

// The arguments both leaves share, in the builders' order; the left leaf adds innerStrip before glassLeaf.
// The defaults show a closed 500 x 2000 leaf standing on the floor with a 250 handle.
constexpr const char* kLeafHead =
    "series=1 leafTop=2000 leafWidth=500 openAngle=0 frontTexture=0 leafTexture=0 innerTexture=0 "
    "bandTexture=0 topStripTexture=0 frontStyle=1 frontColour=2 carcassColour=2 handleCode=13 "
    "handleBase=800 leafBottom=0 ";

// The leaf from the arguments both leaves share; the left leaf reads innerStrip before glassLeaf.
kv::SchranktuerParams LeafArgs(const BuilderArgs& a, bool left) {
    const std::size_t tail = left ? 16 : 15;
    return {.series = ByteIn(a, 0),
            .leafTop = a.Int(1),
            .leafWidth = a.Int(2),
            .openAngle = a.Float(3),
            .frontTexture = a.Texture(4),
            .leafTexture = a.Texture(5),
            .innerTexture = a.Texture(6),
            .bandTexture = a.Texture(7),
            .topStripTexture = a.Texture(8),
            .frontStyle = WordIn(a, 9),
            .frontColour = ByteIn(a, 10),
            .carcassColour = ByteIn(a, 11),
            .handleCode = kv::HandleCode(ByteIn(a, 12)),
            .handleBase = a.Int(13),
            .leafBottom = a.Int(14),
            .innerStrip = left && a.Bool(15),
            .glassLeaf = a.Bool(tail),
            .accessoryFlags = ByteIn(a, tail + 1)};
}

}  // namespace

std::vector<MeshBuilder> DoorBuilders() {
    static const std::string links = std::string(kLeafHead) + "innerStrip=0 glassLeaf=0 accessoryFlags=0";
    static const std::string rechts = std::string(kLeafHead) + "glassLeaf=0 accessoryFlags=0";
    return {
        {"MakeSchranktuerLinks", links.c_str(),
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeSchranktuerLinks(m, LeafArgs(a, true)); }},
        {"MakeSchranktuerRechts", rechts.c_str(),
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeSchranktuerRechts(m, LeafArgs(a, false)); }},
    };
}

}  // namespace meshtool
