// meshtool rows of the handle builders, the stacked fronts and the single door leaves.
#include <cstdint>
#include <string>
#include <vector>

#include "builders.h"
#include "mesh/doors/front_builders.h"
#include "mesh/handles/handle_builders.h"

namespace meshtool {

namespace {

using kv::TMeshData2;

// Used by the coded handles and by the fronts and leaves. The default code depends on the row: 8
// for MakeBogengriff, 26 for the two Tuergriff rows, 0 for the fronts and leaves.
kv::HandleCode Code(const BuilderArgs& a, std::size_t i) {
    return kv::HandleCode(Byte(a, i));
}

// The arguments both single leaves start with: series height width openAngle frontTexture bodyTexture
// innerTexture handleCode.
kv::TuerParams Leaf(const BuilderArgs& a) {
    // Fills arguments 0 to 7. innerStrip is left at the initial value of TuerParams; MakeTuerLinks
    // sets it afterwards, while MakeTuerRechts has no such argument.
    return {.series = Byte(a, 0),
            .height = a.Int(1),
            .width = a.Int(2),
            .openAngle = a.Float(3),
            .frontTexture = a.Texture(4),
            .bodyTexture = a.Texture(5),
            .innerTexture = a.Texture(6),
            .handleCode = Code(a, 7)};
}

// 1: the side flag set (Side::Right), 0: clear.
kv::Side SideFlag(const BuilderArgs& a, std::size_t i) {
    // The rows with a side list side=1, so leaving the argument out builds with Side::Right;
    // side=0 gives Side::Left.
    return a.Bool(i) ? kv::Side::Right : kv::Side::Left;
}

}  // namespace

std::vector<MeshBuilder> FrontBuilders() {
    // The lambdas capture nothing and get the mesh and the arguments passed in, so the rows share
    // no state of their own. Rows with an empty argument text leave the BuilderArgs parameter
    // unnamed, as they read nothing from it. A name without =value, such as length, has no
    // default.
    return {
        // ---- Upright handles ----
        {"MakeGriff215", "side=1",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeGriff215(m, SideFlag(a, 0)); }},
        {"MakeGriff215Flach", "side=1",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeGriff215Flach(m, SideFlag(a, 0)); }},
        {"MakeGriff215Bogen", "side=1",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeGriff215Bogen(m, SideFlag(a, 0)); }},
        {"MakeGriff215Farbe", "side=1 colour=2",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeGriff215Farbe(m, SideFlag(a, 0), Byte(a, 1)); }},
        {"MakeGriff250", "side=1",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeGriff250(m, SideFlag(a, 0)); }},
        {"MakeGriff430", "side=1",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeGriff430(m, SideFlag(a, 0)); }},
        {"MakeStangengriff900", "side=1",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeStangengriff900(m, SideFlag(a, 0)); }},
        // ---- Crosswise handles ----
        {"MakeGriff215BogenQuer", "side=1",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeGriff215BogenQuer(m, SideFlag(a, 0)); }},
        {"MakeGriff215FarbeQuer", "side=1 texture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             // Argument 1 is a texture here, read with Texture, while MakeGriff215Farbe takes a
             // colour byte in the same place.
             kv::MakeGriff215FarbeQuer(m, SideFlag(a, 0), a.Texture(1));
         }},
        {"MakeGriff215AluQuer", "side=1",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeGriff215AluQuer(m, SideFlag(a, 0)); }},
        {"MakeGriff215ChromQuer", "side=1",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeGriff215ChromQuer(m, SideFlag(a, 0)); }},
        {"MakeGriff215SchwarzQuer", "side=1",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeGriff215SchwarzQuer(m, SideFlag(a, 0)); }},
        {"MakeGriff115Quer", "", [](TMeshData2& m, const BuilderArgs&) { kv::MakeGriff115Quer(m); }},
        {"MakeGriff250Quer", "", [](TMeshData2& m, const BuilderArgs&) { kv::MakeGriff250Quer(m); }},
        // ---- Arched handles ----
        // The coded ones take their decor from the colour table, which meshtool fills with sample ids.
        {"MakeBogengriff", "side=1 code=8",
         [](TMeshData2& m, const BuilderArgs& a) {
             // A named local, so that it lives until the lambda returns and spans the builder
             // call. Written as an unnamed temporary it would be gone at the semicolon, before
             // MakeBogengriff runs.
             const SampleTextures textures;
             kv::MakeBogengriff(m, SideFlag(a, 0), Code(a, 1));
         }},
        {"MakeBogengriffChrom", "side=1",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeBogengriffChrom(m, SideFlag(a, 0)); }},
        {"MakeBogengriffStandard", "side=1",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeBogengriffStandard(m, SideFlag(a, 0)); }},
        {"MakeBogengriffStandardChrom", "side=1",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeBogengriffStandardChrom(m, SideFlag(a, 0)); }},
        {"MakeBogengriffQuer", "",
         [](TMeshData2& m, const BuilderArgs&) {
             // Set up before the call here too, although the row takes no code argument: the
             // sample ids have to be in place while the builder runs.
             const SampleTextures textures;
             kv::MakeBogengriffQuer(m);
         }},
        // ---- Door handles, strips, knobs ----
        {"MakeTuergriff900", "side=1 code=26",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeTuergriff900(m, SideFlag(a, 0), Code(a, 1)); }},
        {"MakeTuergriff250", "side=1 code=26",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeTuergriff250(m, SideFlag(a, 0), Code(a, 1)); }},
        {"MakeGriffleiste", "length texture=0",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeGriffleiste(m, a.Int(0), a.Texture(1)); }},
        {"MakeKnopf", "", [](TMeshData2& m, const BuilderArgs&) { kv::MakeKnopf(m); }},
        // ---- Fronts and leaves ----
        {"MakeFronten",
         "series height width count faceTexture=0 lowerFaceTexture=0 innerTexture=0 bodyTexture=0 "
         "handleCode=0 extraBottom=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             // innerTexture is argument 6 and bodyTexture 7, while Leaf reads the body at 5 and
             // the inner texture at 6. Copying indices between the two would swap the textures
             // without a compile error. The first four arguments have no default.
             kv::MakeFronten(m, {.series = Byte(a, 0),
                                 .height = a.Int(1),
                                 .width = a.Int(2),
                                 .count = a.Int(3),
                                 .faceTexture = a.Texture(4),
                                 .lowerFaceTexture = a.Texture(5),
                                 .innerTexture = a.Texture(6),
                                 .bodyTexture = a.Texture(7),
                                 .handleCode = Code(a, 8),
                                 .extraBottom = a.Int(9)});
         }},
        {"MakeTuerLinks",
         "series height width openAngle=0 frontTexture=0 bodyTexture=0 innerTexture=0 handleCode=0 "
         "innerStrip=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             // The leaf is kept in a variable because innerStrip, argument 8, belongs to this row
             // alone and has to be set before the builder gets the struct. Leaf returns a fresh
             // struct, so the change does not reach MakeTuerRechts.
             kv::TuerParams leaf = Leaf(a);
             leaf.innerStrip = a.Bool(8);
             kv::MakeTuerLinks(m, leaf);
         }},
        {"MakeTuerRechts",
         "series height width openAngle=0 frontTexture=0 bodyTexture=0 innerTexture=0 handleCode=0",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeTuerRechts(m, Leaf(a)); }},
    };
}

}  // namespace meshtool
