// meshtool rows of the field doors and the folding doors: one row a builder, arguments in the builder's
// own order (the arguments the builders do not read are left out). Every argument has a default that
// shows a whole door.
#include <cstdint>
#include <string>
#include <vector>

#include "builders.h"
#include "mesh/field_door_builders.h"

namespace meshtool {

namespace {

using kv::TMeshData2;

// Argument i as a whole number within lo..hi, named for the message.
std::int32_t Within(const BuilderArgs& a, std::size_t i, const char* name, std::int32_t lo, std::int32_t hi) {
    const std::int32_t value = a.Int(i);
    if (value < lo || value > hi)
        throw ArgumentError(std::string(name) + ": \"" + std::to_string(value) + "\" is not within " +
                            std::to_string(lo) + ".." + std::to_string(hi));
    return value;
}

std::uint8_t Byte(const BuilderArgs& a, std::size_t i, const char* name) {
    return static_cast<std::uint8_t>(Within(a, i, name, 0, 255));
}

std::uint16_t Word(const BuilderArgs& a, std::size_t i, const char* name) {
    return static_cast<std::uint16_t>(Within(a, i, name, 0, 65535));
}

kv::HandleCode Kind(const BuilderArgs& a, std::size_t i) {
    return kv::HandleCode(Byte(a, i, "handleKind"));
}

}  // namespace

std::vector<MeshBuilder> FieldDoorBuilders() {
    return {
        // ---- Field doors ----
        {"MakeFeldertuer",
         "series=7 subCode=0 height=2000 width=500 faceTexture=0 bodyTexture=0 innerTexture=0 fieldTexture=0 "
         "bandTexture=0 handleKind=8 handleSide=4 style=84 frontColour=2 carcassColour=2",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MakeFeldertuer(m, Byte(a, 0, "series"), Byte(a, 1, "subCode"), a.Int(2), a.Int(3),
                                a.Texture(4), a.Texture(5), a.Texture(6), a.Texture(7), a.Texture(8),
                                Kind(a, 9), Byte(a, 10, "handleSide"), Word(a, 11, "style"),
                                Byte(a, 12, "frontColour"), Byte(a, 13, "carcassColour"));
         }},
        {"MakeFeldertuer2",
         "height=2000 width=500 faceTexture=0 bodyTexture=0 innerTexture=0 fieldTexture=1 handleKind=8 "
         "handleSide=4",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MakeFeldertuer2(m, a.Int(0), a.Int(1), a.Texture(2), a.Texture(3), a.Texture(4),
                                 a.Texture(5), Kind(a, 6), Byte(a, 7, "handleSide"));
         }},
        {"MakeFeldertuer3",
         "height=2000 width=500 faceTexture=0 bodyTexture=0 innerTexture=0 fieldTexture=1 lowFieldTexture=1 "
         "handleKind=8 handleSide=4",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MakeFeldertuer3(m, a.Int(0), a.Int(1), a.Texture(2), a.Texture(3), a.Texture(4),
                                 a.Texture(5), a.Texture(6), Kind(a, 7), Byte(a, 8, "handleSide"));
         }},
        {"MakeFeldertuerVersetzt",
         "height=2000 width=500 faceTexture=0 bodyTexture=0 innerTexture=0 upperFieldTexture=1 "
         "lowerFieldTexture=1 handleKind=8 handleSide=4 style=84 frontColour=2",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MakeFeldertuerVersetzt(m, a.Int(0), a.Int(1), a.Texture(2), a.Texture(3), a.Texture(4),
                                        a.Texture(5), a.Texture(6), Kind(a, 7), Byte(a, 8, "handleSide"),
                                        Word(a, 9, "style"), Byte(a, 10, "frontColour"), 0);
         }},
        {"MakeFeldertuerVersetzt2",
         "height=2000 width=500 faceTexture=0 bodyTexture=0 innerTexture=0 upperFieldTexture=1 "
         "lowerFieldTexture=1 handleKind=8 handleSide=5 style=84 frontColour=2",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MakeFeldertuerVersetzt2(m, a.Int(0), a.Int(1), a.Texture(2), a.Texture(3), a.Texture(4),
                                         a.Texture(5), a.Texture(6), Kind(a, 7), Byte(a, 8, "handleSide"),
                                         Word(a, 9, "style"), Byte(a, 10, "frontColour"), 0);
         }},
        // ---- Folding doors ----
        {"MakeFalttuerFluegel",
         "height=2000 bottom=0 width=400 faceTexture=0 bodyTexture=0 innerTexture=0 bandTexture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MakeFalttuerFluegel(m, a.Int(0), a.Int(1), a.Int(2), a.Texture(3), a.Texture(4),
                                     a.Texture(5), a.Texture(6));
         }},
        {"MakeFalttuerGlasFluegel", "height=2000 width=400 frameTexture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MakeFalttuerGlasFluegel(m, a.Int(0), a.Int(1), a.Texture(2));
         }},
        {"MakeFalttuer",
         "height=2000 width=800 openAngle=30 faceTextureA=0 faceTextureB=0 bodyTexture=0 innerTexture=0 "
         "bandTexture=0 bottomA=0 bottomB=0 glassA=0 glassB=1",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MakeFalttuer(m, a.Int(0), a.Int(1), a.Float(2), a.Texture(3), a.Texture(4), a.Texture(5),
                              a.Texture(6), a.Texture(7), 0, 0, a.Int(8), a.Int(9), a.Bool(10), a.Bool(11),
                              0);
         }},
        {"MakeFalttuerGespiegelt",
         "height=2000 width=800 openAngle=30 faceTextureA=0 faceTextureB=0 bodyTexture=0 innerTexture=0 "
         "bandTexture=0 bottomA=0 bottomB=0 glassA=1 glassB=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MakeFalttuerGespiegelt(m, a.Int(0), a.Int(1), a.Float(2), a.Texture(3), a.Texture(4),
                                        a.Texture(5), a.Texture(6), a.Texture(7), 0, 0, a.Int(8), a.Int(9),
                                        a.Bool(10), a.Bool(11), 0);
         }},
    };
}

}  // namespace meshtool
