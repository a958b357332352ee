// meshtool rows of the field doors and the folding doors: one row a builder, arguments in the builder's
// own order (the arguments the builders do not read are left out). Every argument has a default that
// shows a whole door.
#include <cstdint>
#include <string>
#include <vector>

#include "builders.h"
#include "mesh/doors/field_door_builders.h"

namespace meshtool {

namespace {

using kv::TMeshData2;

// Argument i as a whole number within lo..hi, named for the message.
std::int32_t Within(const BuilderArgs& a, std::size_t i, const char* name, std::int32_t lo, std::int32_t hi) {
    const std::int32_t value = a.Int(i);
    // Both ends are allowed: with 0..255, 0 and 255 pass while -1 and 256 throw. A handleKind of
    // 300 gives the message handleKind: "300" is not within 0..255, so the caller sees the
    // argument by name and not by position.
    if (value < lo || value > hi)
        throw ArgumentError(std::string(name) + ": \"" + std::to_string(value) + "\" is not within " +
                            std::to_string(lo) + ".." + std::to_string(hi));
    return value;
}

// The range is checked while the value is still 32 bits wide. After the cast 300 would already
// have become 44 and there would be nothing left to reject.
std::uint8_t Byte(const BuilderArgs& a, std::size_t i, const char* name) {
    return static_cast<std::uint8_t>(Within(a, i, name, 0, 255));
}

std::uint16_t Word(const BuilderArgs& a, std::size_t i, const char* name) {
    return static_cast<std::uint16_t>(Within(a, i, name, 0, 65535));
}

// Goes through Byte first, so a number outside 0..255 throws under the name handleKind before it
// is turned into a HandleCode.
kv::HandleCode Kind(const BuilderArgs& a, std::size_t i) {
    return kv::HandleCode(Byte(a, i, "handleKind"));
}

// The arguments MakeFeldertuer2, 3 and the Versetzt doors start with (height width faceTexture
// bodyTexture innerTexture fieldTexture), and handleKind handleSide from argument `handle` on.
kv::FeldertuerParams FieldDoor(const BuilderArgs& a, std::size_t handle) {
    // The handle pair follows a varying number of textures, hence the index from the caller: 6 for
    // MakeFeldertuer2, 7 where a lower field texture sits at 6. Members not named here, such as
    // lowFieldTexture and style, keep the initial values of FeldertuerParams until a caller sets
    // them. Designated members must stay in the struct's declaration order.
    return {.height = a.Int(0),
            .width = a.Int(1),
            .faceTexture = a.Texture(2),
            .bodyTexture = a.Texture(3),
            .innerTexture = a.Texture(4),
            .fieldTexture = a.Texture(5),
            .handleKind = Kind(a, handle),
            .handleSide = Byte(a, handle + 1, "handleSide")};
}

// The Versetzt doors: the two fields, the handle, style and frontColour.
kv::FeldertuerParams OffsetFieldDoor(const BuilderArgs& a) {
    // The handle is at 7 and its side at 8, because argument 6 is the lower field texture, which
    // FieldDoor does not read.
    kv::FeldertuerParams door = FieldDoor(a, 7);
    door.lowFieldTexture = a.Texture(6);
    door.style = Word(a, 9, "style");
    door.frontColour = Byte(a, 10, "frontColour");
    return door;
}

// Shared by MakeFalttuer and MakeFalttuerGespiegelt, so both argument texts must keep the same
// order. They differ in their glass defaults: glassA=0 glassB=1 for the first, the reverse for the
// second.
kv::FalttuerParams FoldingDoor(const BuilderArgs& a) {
    return {.height = a.Int(0),
            .width = a.Int(1),
            .openAngle = a.Float(2),
            .faceTextureA = a.Texture(3),
            .faceTextureB = a.Texture(4),
            .bodyTexture = a.Texture(5),
            .innerTexture = a.Texture(6),
            .bandTexture = a.Texture(7),
            .bottomA = a.Int(8),
            .bottomB = a.Int(9),
            .glassA = a.Bool(10),
            .glassB = a.Bool(11)};
}

}  // namespace

std::vector<MeshBuilder> FieldDoorBuilders() {
    // A row is the builder's name, its argument text and the lambda that runs it. The lambda reads
    // by position, counting the names in the text from 0, so inserting or moving a name means
    // renumbering the reads in that lambda and in the helper it calls.
    return {
        // ---- Field doors ----
        {"MakeFeldertuer",
         "series=7 subCode=0 height=2000 width=500 faceTexture=0 bodyTexture=0 innerTexture=0 fieldTexture=0 "
         "bandTexture=0 handleKind=8 handleSide=4 style=84 frontColour=2 carcassColour=2",
         [](TMeshData2& m, const BuilderArgs& a) {
             // FieldDoor does not fit here: series and subCode stand in front, so height is
             // argument 2 and not 0, and bandTexture at 8 moves the handle to 9. Braced members
             // are evaluated from left to right, so with both series and style out of range the
             // message names series.
             kv::MakeFeldertuer(m, {.series = Byte(a, 0, "series"),
                                    .subCode = Byte(a, 1, "subCode"),
                                    .height = a.Int(2),
                                    .width = a.Int(3),
                                    .faceTexture = a.Texture(4),
                                    .bodyTexture = a.Texture(5),
                                    .innerTexture = a.Texture(6),
                                    .fieldTexture = a.Texture(7),
                                    .bandTexture = a.Texture(8),
                                    .handleKind = Kind(a, 9),
                                    .handleSide = Byte(a, 10, "handleSide"),
                                    .style = Word(a, 11, "style"),
                                    .frontColour = Byte(a, 12, "frontColour"),
                                    .carcassColour = Byte(a, 13, "carcassColour")});
         }},
        {"MakeFeldertuer2",
         "height=2000 width=500 faceTexture=0 bodyTexture=0 innerTexture=0 fieldTexture=1 handleKind=8 "
         "handleSide=4",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeFeldertuer2(m, FieldDoor(a, 6)); }},
        {"MakeFeldertuer3",
         "height=2000 width=500 faceTexture=0 bodyTexture=0 innerTexture=0 fieldTexture=1 lowFieldTexture=1 "
         "handleKind=8 handleSide=4",
         [](TMeshData2& m, const BuilderArgs& a) {
             // The helper skips index 6, so the lower field texture is added to its result before
             // the builder gets the struct.
             kv::FeldertuerParams door = FieldDoor(a, 7);
             door.lowFieldTexture = a.Texture(6);
             kv::MakeFeldertuer3(m, door);
         }},
        {"MakeFeldertuerVersetzt",
         "height=2000 width=500 faceTexture=0 bodyTexture=0 innerTexture=0 upperFieldTexture=1 "
         "lowerFieldTexture=1 handleKind=8 handleSide=4 style=84 frontColour=2",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeFeldertuerVersetzt(m, OffsetFieldDoor(a)); }},
        {"MakeFeldertuerVersetzt2",
         "height=2000 width=500 faceTexture=0 bodyTexture=0 innerTexture=0 upperFieldTexture=1 "
         "lowerFieldTexture=1 handleKind=8 handleSide=5 style=84 frontColour=2",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeFeldertuerVersetzt2(m, OffsetFieldDoor(a)); }},
        // ---- Folding doors ----
        {"MakeFalttuerFluegel",
         "height=2000 bottom=0 width=400 faceTexture=0 bodyTexture=0 innerTexture=0 bandTexture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             // bottom sits between height and width here, whereas FoldingDoor has width at 1 and
             // the two bottoms at 8 and 9.
             kv::MakeFalttuerFluegel(m, {.height = a.Int(0),
                                         .bottom = a.Int(1),
                                         .width = a.Int(2),
                                         .faceTexture = a.Texture(3),
                                         .bodyTexture = a.Texture(4),
                                         .innerTexture = a.Texture(5),
                                         .bandTexture = a.Texture(6)});
         }},
        {"MakeFalttuerGlasFluegel", "height=2000 width=400 frameTexture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             // Takes plain arguments and no parameter struct, so position alone tells height from
             // width; both are whole numbers and a swap would still compile.
             kv::MakeFalttuerGlasFluegel(m, a.Int(0), a.Int(1), a.Texture(2));
         }},
        {"MakeFalttuer",
         "height=2000 width=800 openAngle=30 faceTextureA=0 faceTextureB=0 bodyTexture=0 innerTexture=0 "
         "bandTexture=0 bottomA=0 bottomB=0 glassA=0 glassB=1",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeFalttuer(m, FoldingDoor(a)); }},
        {"MakeFalttuerGespiegelt",
         "height=2000 width=800 openAngle=30 faceTextureA=0 faceTextureB=0 bodyTexture=0 innerTexture=0 "
         "bandTexture=0 bottomA=0 bottomB=0 glassA=1 glassB=0",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeFalttuerGespiegelt(m, FoldingDoor(a)); }},
    };
}

}  // namespace meshtool
