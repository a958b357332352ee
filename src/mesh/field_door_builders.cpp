// Field doors with their decors and arched handles, and the two-leaf folding doors.
#include "mesh/field_door_builders.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "base/checked.h"
#include "mesh/mesh_parts.h"
#include "mesh/mesh_primitives.h"
#include "mesh/mesh_profiles.h"
#include "mesh/scratch_mesh.h"
#include "mesh/texture_tables.h"

namespace kv {

namespace {

// A colour code for ColourTexture, not a texture: the fittings get their metal through the same
// look-up as the front and carcass colours.
constexpr int kAluminium = 3;  // "alugebuerstet.bmp": the metal of all fittings
constexpr std::int32_t kBoardThickness = 16;
constexpr std::uint8_t kArcGrey = 200;  // the arc of a handle in the door's own decor

bool Among(int value, std::initializer_list<int> values) {
    return std::ranges::find(values, value) != values.end();
}

// ---- Parts ------------------------------------------------------------------------------------------

// A panel length high and width wide: a 16 thick board in bodyTexture whose outer face shows `face` and
// inner face innerTexture, standing across x..x + width with its outer face at z (z - 16..z); false when
// it has no size.
bool AppendPanel(TMeshData2& result, std::int32_t length, std::int32_t width, TextureId face,
                 TextureId bodyTexture, TextureId innerTexture, std::int32_t x, std::int32_t y,
                 std::int32_t z) {
    // An upright has its depth along z, so the turn by 90 degrees lays that depth along x and
    // makes face code 4 the outer face and 5 the inner one. Callers that re-texture a finished
    // panel rely on these codes.
    return AppendUpright(result, length, width, kBoardThickness, bodyTexture, Place(x, y, z, 90.0f),
                         {{5, innerTexture}, {4, face}});
}

// ---- Arched handles -----------------------------------------------------------------------------------

// The full-height arched handles on the edges handleSide names; `secondBase` adds the extra base of
// MakeFeldertuer with a right handle.
void AppendArchedHandles(TMeshData2& door, std::int32_t height, std::int32_t width, TextureId bodyTexture,
                         HandleCode handleKind, std::uint8_t handleSide, bool secondBase) {
    // Side 3 means both edges, 4 the left and 5 the right. With other values the door gets no
    // handle and is not moved either, whatever handleKind says.
    const bool left = handleSide == 3 || handleSide == 4;
    const bool right = handleSide == 3 || handleSide == 5;
    if (!left && !right) return;
    TextureId texture = ColourTexture(kAluminium);
    bool grey = false;
    // The kind picks only the material: 20 and 23 are chrome, 22 and 24 take the door's own decor,
    // and the rest, unknown codes included, stay aluminium.
    switch (handleKind.value) {
        case 20:
        case 23:
            texture = ChromTexture;
            break;
        case 22:
        case 24:
            texture = bodyTexture;
            grey = true;
            break;
        default:
            break;
    }
    // Each arc is extruded over the door's height in a mesh of its own, then stood upright and
    // turned toward its edge. The grey is set before the append, since afterwards MeshSetAllGrey
    // would tint the whole door. The flat base strips keep the plain texture.
    auto appendArc = [&](std::int32_t x, float gier) {
        ScratchMesh arc;
        MeshExtrudeProfile(arc, 2, 48, 8, -8, SegmentCount(5), height, texture);
        MeshTransform(arc, x, height, 0, gier, 90.0f, 0.0f);
        if (grey) MeshSetAllGrey(arc, kArcGrey);
        MeshAppend(door, arc);
    };
    // The door moves before its handle is appended, which frees x 0..2 for the base strip. The
    // strip is 18 deep from z = -16, so it covers the 16 thick edge and stands 2 proud of the
    // face.
    if (left) {
        MeshTranslate(door, 2, 0, 0);
        appendArc(3, -45.0f);
        AppendUpright(door, height, 18, 2, texture, Place(0, 0, -16));
    }
    // This move carries everything built so far, a left handle included. The base strip then fills
    // the last 2 of the width: for width 600 it lies at x 598..600.
    if (right) {
        MeshTranslate(door, -2, 0, 0);
        appendArc(CheckedAdd(width, 1), -135.0f);
        AppendUpright(door, height, 18, 2, texture, Place(CheckedSub(width, 2), 0, -16));
        // The additional strip goes on the edge opposite the right handle and is 30 deep, so it
        // reaches from z = -16 to 14. A door with a left handle alone does not get it.
        if (secondBase) AppendUpright(door, height, 30, 2, texture, Place(0, 0, -16));
    }
}

// ---- Decors of MakeFeldertuer -------------------------------------------------------------------------

struct DecorTextures {
    TextureId c;   // the front colour's decor
    TextureId e;   // the front colour's trim strip decor
    TextureId ft;  // the style's picture in the front colour
    bool mirrorFront = false;
};

// Bars G x 5 x 16 in front of the face at the given heights.
void AppendBars(TMeshData2& decor, std::int32_t g, TextureId texture,
                std::initializer_list<std::int32_t> ys) {
    // Each bar reaches from the face at z = 0 to z = 5 and occupies 16 upward from its y, so a top
    // bar given as h - 16 ends flush with the door.
    for (std::int32_t y : ys) AppendBox(decor, g, 5, 16, texture, Place(0, y, 0));
}

// Stiles (h - 16) x 5 x 16 at the two edges.
void AppendStiles16(TMeshData2& decor, std::int32_t h, std::int32_t g, TextureId texture) {
    // Stopping 16 below h leaves the height of the top bar free. g is the width less 16, so the
    // second stile ends at the right edge: width 600 gives g = 584 and a stile at x 584..600.
    AppendUpright(decor, CheckedSub(h, 16), 5, 16, texture);
    AppendUpright(decor, CheckedSub(h, 16), 5, 16, texture, Place(g, 0, 0));
}

// The decor of a full-panel field door into `decor`; returns the face it gives the panel, stretched
// once over it, or nothing when the panel keeps the caller's face.
std::optional<TextureId> BuildDecor(TMeshData2& decor, std::uint8_t series, std::uint8_t subCode,
                                    std::int32_t h, std::int32_t width, TextureId bodyTexture,
                                    std::uint8_t handleSide, int style, std::uint8_t carcassColour,
                                    const DecorTextures& t) {
    // The series picks the case and the style picks the variant inside it. A style that is in none
    // of the lists leaves `decor` empty and the panel's face as it was, except in series 64, which
    // goes by subCode.
    const std::int32_t g = CheckedSub(width, 16);
    switch (series) {
        case 7:
            // The bars at 700 and 1000 frame a band across the middle, while the style's picture
            // covers the panel behind them.
            if (Among(style, {84, 95, 104, 119, 127, 142, 161, 164, 169, 171, 178, 193})) {
                AppendBars(decor, g, t.e, {0, 700, 1000, CheckedSub(h, 16)});
                AppendStiles16(decor, h, g, t.e);
                return t.ft;
            }
            // Here a plate 2 deep at y 700..1000 in the front colour takes the place of the two
            // middle bars.
            if (Among(style, {87, 98, 108, 123, 131, 195})) {
                AppendBars(decor, g, t.e, {0});
                AppendBox(decor, g, 2, 300, t.c, Place(0, 700, 0));
                AppendBars(decor, g, t.e, {CheckedSub(h, 16)});
                AppendStiles16(decor, h, g, t.e);
                return t.ft;
            }
            // The reverse of the group above: the picture goes on the middle plate, and the panel
            // around it takes the plain front colour.
            if (Among(style, {151, 152, 153, 155, 156})) {
                AppendBars(decor, g, t.e, {0});
                AppendBox(decor, g, 2, 300, t.ft, Place(0, 700, 0));
                AppendBars(decor, g, t.c, {CheckedSub(h, 16)});
                AppendStiles16(decor, h, g, t.e);
                return t.c;
            }
            return std::nullopt;
        case 8:
        case 9:
            if (Among(style, {71, 105, 120, 128, 194})) {
                const TextureId aluminium = ColourTexture(kAluminium);
                // The heights interlock: the bar at 700 ends at 716, where a 60 high plate starts
                // and runs to the next bar at 776. Series 8 adds a second plate up to a bar at
                // 836. Plates are 2 deep and bars 5, so a bar hides what it overlaps. Change these
                // numbers together.
                if (series == 8) {
                    AppendBars(decor, g, aluminium, {0, 700, 776, 836, CheckedSub(h, 16)});
                    AppendBox(decor, g, 2, 60, t.c, Place(0, 716, 0));
                    AppendBox(decor, g, 2, 60, t.c, Place(0, 776, 0));
                } else {
                    AppendBars(decor, g, aluminium, {0, 700, 776, CheckedSub(h, 16)});
                    AppendBox(decor, g, 2, 60, t.c, Place(0, 716, 0));
                }
                AppendStiles16(decor, h, g, t.e);
                return t.ft;
            }
            return std::nullopt;
        case 26:
            if (Among(style, {68, 76, 90, 101, 109, 124, 133, 139, 187, 199})) {
                // Five bars, each 32 high, share the height. For h = 2000 the pitch is 492, the
                // bars start at 0, 492, 984, 1476 and 1968, and the last ends at 2000. The
                // division rounds down, so other heights can end up to 3 lower.
                const std::int32_t pitch = CheckedSub(h, 32) / 4;
                for (std::int32_t k = 0; k <= 4; ++k)
                    AppendBox(decor, g, 5, 32, bodyTexture, Place(0, CheckedMul(k, pitch), 0));
                // Each stile is 32 wide and centred on a door edge, so it reaches 16 beyond the
                // panel on its side.
                AppendUpright(decor, CheckedSub(h, 32), 5, 32, bodyTexture, Place(g, 0, 0));
                AppendUpright(decor, CheckedSub(h, 32), 5, 32, bodyTexture, Place(-16, 0, 0));
            }
            // The lattice is added on top of the caller's face, so no replacement face is
            // returned.
            return std::nullopt;
        case 27:
            if (Among(style, {70, 78, 92, 103, 141, 177, 189, 201})) {
                // A mirror front takes the mirror texture and returns before the inlay is built,
                // so `decor` stays empty.
                if (t.mirrorFront) return SpiegelTexture;
                // The plate is 200 high and centred on the door: y 900..1100 for h = 2000.
                // Starting at x = 16 with length g, it ends at the right edge.
                AppendBox(decor, g, 2, 200, t.c, Place(16, CheckedSub(h / 2, 100), 0));
                return t.ft;
            }
            return std::nullopt;
        case 28:
            if (Among(style, {67, 75, 89, 100, 138, 174, 186, 201})) {
                if (t.mirrorFront) return SpiegelTexture;
                // Four strips, 30 wide, form a frame inset by 8 from both edges. For h = 2000 the
                // lower strip starts at 850, the uprights run from 850 to 1150, and the upper
                // strip lies on them at 1150..1180.
                const std::int32_t low = CheckedSub(h / 2, 150);
                AppendBox(decor, g, 2, 30, t.c, Place(8, low, 0));
                AppendBox(decor, g, 2, 30, t.c, Place(8, CheckedAdd(h / 2, 150), 0));
                AppendUpright(decor, 300, 2, 30, t.c, Place(8, low, 0));
                AppendUpright(decor, 300, 2, 30, t.c, Place(CheckedSub(width, 38), low, 0));
                return t.ft;
            }
            return std::nullopt;
        case 63: {
            const bool frame = Among(style, {239, 245, 246, 247, 240});
            const bool stilesOnly = Among(style, {237, 238, 242, 243, 244});
            if (!frame && !stilesOnly) return std::nullopt;
            // Style 240 takes its strips from the carcass colour, the other listed styles from the
            // front colour.
            const TextureId texture = style == 240 ? ColourTexture(carcassColour) : t.c;
            if (frame) {
                // Three bars at the bottom, the middle and the top: for h = 2000, j is 984 and
                // they start at 0, 984 and 1968. The stiles-only styles skip this and get just the
                // two uprights below.
                const std::int32_t j = CheckedSub(h, 32) / 2;
                for (std::int32_t k = 0; k <= 2; ++k)
                    AppendBox(decor, g, 5, 32, texture, Place(0, CheckedMul(k, j), 0));
            }
            AppendUpright(decor, h, 5, 32, texture, Place(CheckedSub(width, 32), 0, 0));
            AppendUpright(decor, h, 5, 32, texture, Place(-16, 0, 0));
            return std::nullopt;
        }
        case 64: {
            // This series does not look at the style: subCode picks the covering, and the cross
            // bars at the end go on for every subCode.
            const std::int32_t quarter = h / 4;
            if (subCode == 127 || subCode == 128) {
                // A slab 16 deep covers the panel, so the inlay is placed with its front at z = 32
                // to lie on the slab at z 16..32. It spans the middle half of the height.
                AppendBox(decor, g, 16, CheckedSub(h, 16), t.ft);
                const TextureId inlay = subCode == 127 ? SpiegelFrameTexture : WeissStrukturTexture;
                // The inlay leaves 200 clear on the handle's edge. With a left handle (4) and
                // width 600 it covers x 200..584, with a right handle (5) x 0..400. Other sides
                // get the slab without an inlay.
                if (handleSide == 4)
                    AppendUpright(decor, h / 2, CheckedSub(width, 216), 16, inlay,
                                  Place(200, quarter, 32, 90.0f));
                else if (handleSide == 5)
                    AppendUpright(decor, h / 2, CheckedSub(width, 200), 16, inlay,
                                  Place(0, quarter, 32, 90.0f));
            } else if (subCode == 131) {
                AppendUpright(decor, 500, g, 500, t.ft, Place(0, CheckedMul(2, quarter), 16, 90.0f));
            }
            // Bars at one, two and three quarters of the height divide the front into four fields:
            // 500, 1000 and 1500 for h = 2000.
            for (std::int32_t k = 1; k <= 3; ++k)
                AppendUpright(decor, 16, g, 16, t.e, Place(0, CheckedMul(k, quarter), 16, 90.0f));
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

// The two upper panels of MakeFeldertuer2 and MakeFeldertuer3 around their field, or one full panel.
void BuildFieldPanels(TMeshData2& result, std::int32_t height, std::int32_t width, TextureId faceTexture,
                      TextureId bodyTexture, TextureId innerTexture, TextureId fieldTexture) {
    // An empty fieldTexture selects the plain door. It is the one switch between the two layouts.
    if (!fieldTexture) {
        AppendPanel(result, height, width, faceTexture, bodyTexture, innerTexture, 0, 0, 0);
        return;
    }
    // The field sits at a fixed height, y 1150..1700, and the top panel takes the rest: 350 for a
    // height of 2050. At 1700 or less the top panel has no size and is left out, while the field
    // still ends at 1700.
    AppendPanel(result, 1150, width, faceTexture, bodyTexture, innerTexture, 0, 0, 0);
    AppendPanel(result, 550, width, fieldTexture, bodyTexture, innerTexture, 0, 1150, 0);
    AppendPanel(result, CheckedSub(height, 1700), width, faceTexture, bodyTexture, innerTexture, 0, 1700, 0);
}

// Shared by both offset doors, which differ only in fieldX. upperFieldTexture decides the layout:
// with it the panels show the style's picture in the front colour and faceTexture is not read;
// without it one panel shows faceTexture.
void BuildVersetzt(TMeshData2& result, std::int32_t height, std::int32_t width, TextureId faceTexture,
                   TextureId bodyTexture, TextureId innerTexture, TextureId upperFieldTexture,
                   TextureId lowerFieldTexture, HandleCode handleKind, std::uint8_t handleSide,
                   std::uint16_t style, std::uint8_t frontColour, std::int32_t fieldX) {
    // Clearing comes before the height check, so a door without height leaves an empty result, not
    // the previous mesh. The other builders below keep this order too.
    MeshClear(result);
    if (height <= 0) return;
    if (upperFieldTexture) {
        const TextureId ft = FrontTexture(frontColour, style);
        AppendPanel(result, 1150, width, ft, bodyTexture, innerTexture, 0, 0, 0);
        AppendPanel(result, CheckedSub(height, 1150), width, ft, bodyTexture, innerTexture, 0, 1150, 0);
        // The fields are 200 narrower than the door, so fieldX 200 sets them against the right
        // edge and 0 against the left: x 200..500 or 0..300 for width 500. They meet at 1150
        // (600..1150 and 1150..1700) and stand 10 in front of the face.
        const std::int32_t fieldWidth = CheckedSub(width, 200);
        AppendPanel(result, 550, fieldWidth, upperFieldTexture, bodyTexture, innerTexture, fieldX, 1150, 10);
        AppendPanel(result, 550, fieldWidth, lowerFieldTexture, bodyTexture, innerTexture, fieldX, 600, 10);
    } else {
        AppendPanel(result, height, width, faceTexture, bodyTexture, innerTexture, 0, 0, 0);
    }
    AppendArchedHandles(result, height, width, bodyTexture, handleKind, handleSide, false);
}

// ---- Folding doors ------------------------------------------------------------------------------------

// One leaf of a folding door on its edge, from the door's height and the leaf's bottom.
void BuildFoldingLeaf(TMeshData2& leaf, std::int32_t height, std::int32_t width, TextureId faceTexture,
                      TextureId bodyTexture, TextureId innerTexture, TextureId bandTexture,
                      std::int32_t bottom, bool glass) {
    // Both kinds of leaf start at y = 0 and the caller lifts them by `bottom`. The glass leaf
    // needs just its net height; the board leaf takes height and bottom separately because its
    // picture and band are positioned by the whole door.
    if (glass)
        MakeFalttuerGlasFluegel(leaf, CheckedSub(height, bottom), width, bodyTexture);
    else
        MakeFalttuerFluegel(leaf, height, bottom, width, faceTexture, bodyTexture, innerTexture, bandTexture);
}

// Makes a leaf part on its edge: Upright length x width x 16 in bodyTexture with innerTexture on its
// inner face, moved up to y; false, with `part` left alone, when it has no size. The caller textures its
// outer face (face code 4).
bool MakeLeafPart(TMeshData2& part, std::int32_t length, std::int32_t width, TextureId bodyTexture,
                  TextureId innerTexture, std::int32_t y) {
    // Callers reuse one `part` for several sections, so they must test the result: after false it
    // still holds the previous section, and appending it would draw that section twice.
    if (length <= 0 || width <= 0) return false;
    MeshMakeBoxUpright(part, length, width, kBoardThickness, bodyTexture);
    MeshSetTextureByCode(part, 5, innerTexture);
    MeshTranslate(part, 0, y, 0);
    return true;
}

}  // namespace

// A band texture selects three stacked panels without decor: y 0..800, the band at 800..1000, and
// the rest above. Otherwise one full panel is combined with what BuildDecor makes for the series.
// Both layouts end in the handles, with the second base enabled.
void MakeFeldertuer(TMeshData2& result, std::uint8_t series, std::uint8_t subCode, std::int32_t height,
                    std::int32_t width, TextureId faceTexture, TextureId bodyTexture, TextureId innerTexture,
                    TextureId /*fieldTexture*/, TextureId bandTexture, HandleCode handleKind,
                    std::uint8_t handleSide, std::uint16_t style, std::uint8_t frontColour,
                    std::uint8_t carcassColour) {
    MeshClear(result);
    if (height <= 0) return;
    if (bandTexture) {
        AppendPanel(result, 800, width, faceTexture, bodyTexture, innerTexture, 0, 0, 0);
        AppendPanel(result, 200, CheckedSub(width, 16), bandTexture, bodyTexture, innerTexture, 0, 800, 0);
        AppendPanel(result, CheckedSub(height, 1000), width, faceTexture, bodyTexture, innerTexture, 0, 1000,
                    0);
    } else {
        // A mirror front: the caller's face is the mirror entry of the colour's front row.
        const TextureId mirror = FrontTexture(frontColour, 0);
        // frontColour indexes EdgeTextureTable directly and must lie within it. The test that
        // `mirror` is set keeps an empty face from matching a colour that has no mirror entry and
        // passing as a mirror front.
        const DecorTextures textures{ColourTexture(frontColour), EdgeTextureTable[frontColour],
                                     FrontTexture(frontColour, style),
                                     static_cast<bool>(mirror) && faceTexture == mirror};
        ScratchMesh decor;
        const std::optional<TextureId> face = BuildDecor(decor, series, subCode, height, width, bodyTexture,
                                                         handleSide, style, carcassColour, textures);
        // The panel is appended first and gets its new face while it is alone in `result`.
        // MeshSetGroupTextureUV works on the mesh it is given, so with the decor already inside,
        // the decor's own faces of code 4 would be re-textured as well.
        if (AppendPanel(result, height, width, faceTexture, bodyTexture, innerTexture, 0, 0, 0) && face)
            MeshSetGroupTextureUV(result, 4, *face);
        MeshAppend(result, decor);
    }
    // The handles come last because they shift the whole door by 2 to make room; parts added later
    // would miss that shift.
    AppendArchedHandles(result, height, width, bodyTexture, handleKind, handleSide, true);
}

// The door with one field flush with its face, or a plain door when fieldTexture is empty. Its
// handles come without the second base.
void MakeFeldertuer2(TMeshData2& result, std::int32_t height, std::int32_t width, TextureId faceTexture,
                     TextureId bodyTexture, TextureId innerTexture, TextureId fieldTexture,
                     HandleCode handleKind, std::uint8_t handleSide) {
    MeshClear(result);
    if (height <= 0) return;
    BuildFieldPanels(result, height, width, faceTexture, bodyTexture, innerTexture, fieldTexture);
    AppendArchedHandles(result, height, width, bodyTexture, handleKind, handleSide, false);
}

// Like MakeFeldertuer2, with a second field below the first.
void MakeFeldertuer3(TMeshData2& result, std::int32_t height, std::int32_t width, TextureId faceTexture,
                     TextureId bodyTexture, TextureId innerTexture, TextureId fieldTexture,
                     TextureId lowFieldTexture, HandleCode handleKind, std::uint8_t handleSide) {
    MeshClear(result);
    if (height <= 0) return;
    BuildFieldPanels(result, height, width, faceTexture, bodyTexture, innerTexture, fieldTexture);
    // The low field follows fieldTexture, not its own texture. It covers y 600..1150, directly
    // under the upper field, and stands 10 in front of the undivided lower panel, whereas the
    // upper field is flush.
    if (fieldTexture) AppendPanel(result, 550, width, lowFieldTexture, bodyTexture, innerTexture, 0, 600, 10);
    AppendArchedHandles(result, height, width, bodyTexture, handleKind, handleSide, false);
}

// Fields against the right edge, leaving 200 of the front visible on the left.
void MakeFeldertuerVersetzt(TMeshData2& result, std::int32_t height, std::int32_t width,
                            TextureId faceTexture, TextureId bodyTexture, TextureId innerTexture,
                            TextureId upperFieldTexture, TextureId lowerFieldTexture, HandleCode handleKind,
                            std::uint8_t handleSide, std::uint16_t style, std::uint8_t frontColour,
                            std::uint8_t /*unused*/) {
    BuildVersetzt(result, height, width, faceTexture, bodyTexture, innerTexture, upperFieldTexture,
                  lowerFieldTexture, handleKind, handleSide, style, frontColour, 200);
}

// Fields against the left edge, leaving 200 of the front visible on the right.
void MakeFeldertuerVersetzt2(TMeshData2& result, std::int32_t height, std::int32_t width,
                             TextureId faceTexture, TextureId bodyTexture, TextureId innerTexture,
                             TextureId upperFieldTexture, TextureId lowerFieldTexture, HandleCode handleKind,
                             std::uint8_t handleSide, std::uint16_t style, std::uint8_t frontColour,
                             std::uint8_t /*unused*/) {
    BuildVersetzt(result, height, width, faceTexture, bodyTexture, innerTexture, upperFieldTexture,
                  lowerFieldTexture, handleKind, handleSide, style, frontColour, 0);
}

// height, and the band's 730 and 930, are measured from the bottom of the door, but the leaf is
// built from its own bottom at y = 0. Hence each section's position is its door height less
// `bottom`.
void MakeFalttuerFluegel(TMeshData2& result, std::int32_t height, std::int32_t bottom, std::int32_t width,
                         TextureId faceTexture, TextureId bodyTexture, TextureId innerTexture,
                         TextureId bandTexture) {
    MeshClear(result);
    // This check also protects the division by height below.
    if (height <= 0) return;
    // The leaf shows the part of the door's picture above its own bottom.
    const float vStart = static_cast<float>(bottom) / static_cast<float>(height);
    ScratchMesh part;
    // With a band the rest of the outer face shows bodyTexture and faceTexture is not read. For
    // height 2000 and bottom 100 the sections are 0..630, the band 630..830, and 830..1900, which
    // is the leaf's full length.
    if (bandTexture) {
        if (MakeLeafPart(part, CheckedSub(730, bottom), width, bodyTexture, innerTexture, 0)) {
            MeshSetGroupTexturePart(part, 4, bodyTexture, vStart);
            MeshAppend(result, part);
        }
        if (MakeLeafPart(part, 200, width, bodyTexture, innerTexture, CheckedSub(730, bottom))) {
            MeshSetTextureByCode(part, 4, bandTexture);
            MeshAppend(result, part);
        }
        if (MakeLeafPart(part, CheckedSub(height, 930), width, bodyTexture, innerTexture,
                         CheckedSub(930, bottom))) {
            MeshSetTextureByCode(part, 4, bodyTexture);
            MeshAppend(result, part);
        }
    } else if (MakeLeafPart(part, CheckedSub(height, bottom), width, bodyTexture, innerTexture, 0)) {
        MeshSetGroupTexturePart(part, 4, faceTexture, vStart);
        MeshAppend(result, part);
    }
}

// The frame is built on edge, its width along z, like the board leaf, so the folding doors can
// turn either kind the same way. Height is the leaf's own, with the bottom already taken off.
void MakeFalttuerGlasFluegel(TMeshData2& result, std::int32_t height, std::int32_t width,
                             TextureId frameTexture) {
    MeshClear(result);
    if (height <= 0) return;
    AppendUpright(result, height, 50, 16, frameTexture);
    AppendUpright(result, height, 50, 16, frameTexture, Place(0, 0, CheckedSub(width, 50)));
    // What remains between the two 50 wide stiles: 500 for a width of 600. The rails fill it at
    // the bottom and the top.
    const std::int32_t inner = CheckedSub(width, 100);
    for (std::int32_t y : {0, CheckedSub(height, 50)})
        AppendBox(result, inner, 50, 16, frameTexture, Place(0, y, 50, -90.0f, -90.0f));
    const std::int32_t glassHeight = CheckedSub(height, 100);
    // The pane fills the opening inside the frame and is left out when nothing of it remains. It
    // becomes frosted while still in its own mesh, so the frame keeps its look.
    if (glassHeight > 0 && inner > 0) {
        ScratchMesh glass;
        MeshMakeBoxUpright(glass, glassHeight, inner, 16, GlasTexture);
        MeshTranslate(glass, 0, 50, 50);
        MeshSetAllMilchglas(glass);
        MeshAppend(result, glass);
    }
}

// Leaf A is hinged at the left edge and leaf B hangs on A's free edge. Each is half the width,
// rounded down, so an odd width loses 1. A glass flag turns that leaf into a framed pane.
void MakeFalttuer(TMeshData2& result, std::int32_t height, std::int32_t width, float openAngle,
                  TextureId faceTextureA, TextureId faceTextureB, TextureId bodyTexture,
                  TextureId innerTexture, TextureId bandTexture, std::int32_t /*unused1*/,
                  std::int32_t /*unused2*/, std::int32_t bottomA, std::int32_t bottomB, bool glassA,
                  bool glassB, std::uint8_t /*unused3*/) {
    MeshClear(result);
    if (height <= 0) return;
    const std::int32_t half = width / 2;
    ScratchMesh leaf;
    BuildFoldingLeaf(leaf, height, half, faceTextureA, bodyTexture, innerTexture, bandTexture, bottomA,
                     glassA);
    // Turned from its edge, the leaf lies across x 0..half at z -16..0. Moving it by 8 centres its
    // thickness on z = 0, so the opening turn that follows pivots about the middle of the board.
    // The order of these three calls matters.
    MeshTransform(leaf, 0, bottomA, 0, 90.0f, 0.0f, 0.0f);
    MeshTranslate(leaf, 0, 0, 8);
    MeshTransformF(leaf, 0.0f, 0.0f, 0.0f, -openAngle, 0.0f, 0.0f);
    MeshAppend(result, leaf);

    BuildFoldingLeaf(leaf, height, half, faceTextureB, bodyTexture, innerTexture, bandTexture, bottomB,
                     glassB);
    MeshTransform(leaf, 0, bottomB, 0, 90.0f, 0.0f, 0.0f);
    MeshTranslate(leaf, 0, 0, 8);
    // B first folds about its own edge by twice the angle and moves to the end of A, then swings
    // with A. At 30 degrees A stands at -30 and B at -30 + 60 = 30, so B's free end returns to z =
    // 0: for width 1000 at x = 866, before the final shift.
    MeshTransformF(leaf, static_cast<float>(half), 0.0f, 0.0f, 2.0f * openAngle, 0.0f, 0.0f);
    MeshTransformF(leaf, 0.0f, 0.0f, 0.0f, -openAngle, 0.0f, 0.0f);
    MeshAppend(result, leaf);
    // Shifting after both leaves are in moves the hinge to x = -8; closed, the door covers -8..2 *
    // half - 8.
    MeshTranslate(result, -8, 0, 0);
}

// The counterpart hinged at the right edge. Leaf A is still the left one, so here A is the free
// leaf and B the hinged one, the reverse of MakeFalttuer.
void MakeFalttuerGespiegelt(TMeshData2& result, std::int32_t height, std::int32_t width, float openAngle,
                            TextureId faceTextureA, TextureId faceTextureB, TextureId bodyTexture,
                            TextureId innerTexture, TextureId bandTexture, std::int32_t /*unused1*/,
                            std::int32_t /*unused2*/, std::int32_t bottomA, std::int32_t bottomB, bool glassA,
                            bool glassB, std::uint8_t /*unused3*/) {
    MeshClear(result);
    if (height <= 0) return;
    const std::int32_t half = width / 2;
    ScratchMesh leaf;
    BuildFoldingLeaf(leaf, height, half, faceTextureA, bodyTexture, innerTexture, bandTexture, bottomA,
                     glassA);
    MeshTransform(leaf, 0, bottomA, 0, 90.0f, 0.0f, 0.0f);
    // Moving the leaf to x -half..0 puts its right edge on the pivot at x = 0.
    MeshTranslate(leaf, -half, 0, 8);
    // A folds about that edge by twice the angle against the opening direction, moves to the far
    // end of B, and is then swung with B by the opening angle. Its net turn is -openAngle, while B
    // stands at +openAngle.
    MeshTransformF(leaf, -static_cast<float>(half), 0.0f, 0.0f, -2.0f * openAngle, 0.0f, 0.0f);
    MeshTransformF(leaf, 0.0f, 0.0f, 0.0f, openAngle, 0.0f, 0.0f);
    MeshAppend(result, leaf);

    BuildFoldingLeaf(leaf, height, half, faceTextureB, bodyTexture, innerTexture, bandTexture, bottomB,
                     glassB);
    MeshTransform(leaf, 0, bottomB, 0, 90.0f, 0.0f, 0.0f);
    MeshTranslate(leaf, -half, 0, 8);
    MeshTransformF(leaf, 0.0f, 0.0f, 0.0f, openAngle, 0.0f, 0.0f);
    MeshAppend(result, leaf);
    // The shift goes the opposite way here: closed, the door covers 8 - 2 * half..8.
    MeshTranslate(result, 8, 0, 0);
}

}  // namespace kv
