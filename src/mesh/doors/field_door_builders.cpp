// Field doors with their decors and arched handles, and the two-leaf folding doors.
#include "mesh/doors/field_door_builders.h"

#include <initializer_list>
#include <optional>

#include "base/checked.h"
#include "base/code_set.h"
#include "catalogue/modellreihe.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_parts.h"
#include "mesh/shapes/mesh_primitives.h"
#include "mesh/shapes/mesh_profiles.h"

namespace kv {

namespace {

constexpr int kAluminium = 3;  // "alugebuerstet.bmp": the metal of all fittings
constexpr std::int32_t kBoardThickness = 16;
constexpr std::uint8_t kArcGrey = 200;  // the arc of a handle in the door's own decor

// ---- Parts ------------------------------------------------------------------------------------------

// The panels of one door: 16 thick boards in the door's body texture with its inner face.
class Panels {
public:
    Panels(TMeshData2& result, TextureId bodyTexture, TextureId innerTexture)
        : result_(result), body_(bodyTexture), inner_(innerTexture) {}

    // A panel length high and width wide whose outer face shows `face`, standing across x..x + width with
    // its outer face at z (z - 16..z); false when it has no size.
    bool Append(std::int32_t length, std::int32_t width, TextureId face, std::int32_t x = 0,
                std::int32_t y = 0, std::int32_t z = 0) {
        return AppendUpright(result_, length, width, kBoardThickness, body_, Place(x, y, z, 90.0f),
                             {{5, inner_}, {4, face}});
    }

private:
    TMeshData2& result_;
    TextureId body_;
    TextureId inner_;
};

// ---- Arched handles -----------------------------------------------------------------------------------

// The full-height arched handles on the edges the door's handleSide names; `secondBase` adds the extra
// base of MakeFeldertuer with a right handle.
void AppendArchedHandles(TMeshData2& mesh, const FeldertuerParams& door, bool secondBase) {
    const std::int32_t height = door.height, width = door.width;
    const bool left = door.handleSide == 3 || door.handleSide == 4;
    const bool right = door.handleSide == 3 || door.handleSide == 5;
    if (!left && !right) return;
    TextureId texture = ColourTexture(kAluminium);
    bool grey = false;
    switch (door.handleKind.value) {
        case 20:
        case 23:
            texture = ChromTexture;
            break;
        case 22:
        case 24:
            texture = door.bodyTexture;
            grey = true;
            break;
        default:
            break;
    }
    auto appendArc = [&](std::int32_t x, float gier) {
        ScratchMesh arc;
        MeshMakeGriffLippe(arc, height, texture);
        MeshTransform(arc, x, height, 0, gier, 90.0f, 0.0f);
        if (grey) MeshSetAllGrey(arc, kArcGrey);
        MeshAppend(mesh, arc);
    };
    if (left) {
        MeshTranslate(mesh, 2, 0, 0);
        appendArc(3, -45.0f);
        AppendUpright(mesh, height, 18, 2, texture, Place(0, 0, -16));
    }
    if (right) {
        MeshTranslate(mesh, -2, 0, 0);
        appendArc(CheckedAdd(width, 1), -135.0f);
        AppendUpright(mesh, height, 18, 2, texture, Place(CheckedSub(width, 2), 0, -16));
        if (secondBase) AppendUpright(mesh, height, 30, 2, texture, Place(0, 0, -16));
    }
}

// ---- Decors of MakeFeldertuer -------------------------------------------------------------------------

struct DecorTextures {
    TextureId decor;       // the front colour's decor
    TextureId stripDecor;  // the front colour's trim strip decor
    TextureId styleFront;  // the style's picture in the front colour
    bool mirrorFront = false;
};

// Bars barWidth x 5 x 16 in front of the face at the given heights.
void AppendBars(TMeshData2& decor, std::int32_t barWidth, TextureId texture,
                std::initializer_list<std::int32_t> ys) {
    for (std::int32_t y : ys) AppendBox(decor, barWidth, 5, 16, texture, Place(0, y, 0));
}

// Stiles (height - 16) x 5 x 16 at the two edges, the right one at x.
void AppendStiles16(TMeshData2& decor, std::int32_t height, std::int32_t x, TextureId texture) {
    AppendUpright(decor, CheckedSub(height, 16), 5, 16, texture);
    AppendUpright(decor, CheckedSub(height, 16), 5, 16, texture, Place(x, 0, 0));
}

// What every decor step reads; each builds into `decor` and returns the face it gives the panel,
// stretched once over it, or nothing when the panel keeps the caller's face.
struct DecorStep {
    TMeshData2& decor;
    const FeldertuerParams& door;
    const DecorTextures& textures;
    std::int32_t h;  // the door's height
    std::int32_t g;  // the width of a bar between the stiles
};
using DecorFace = std::optional<TextureId>;

// Mirek: bars in the strip decor at the bottom, 700, 1000 and the top; or a 300-high band at 700 in the
// decor (bars at the bottom and top), or that band in the style's picture (the top bar in the decor).
// The stiles in the strip decor.
DecorFace MirekBarsAndBands(const DecorStep& s) {
    const DecorTextures& t = s.textures;
    const int style = s.door.style;
    if (CodeSet{84, 95, 104, 119, 127, 142, 161, 164, 169, 171, 178, 193}.Contains(style)) {
        AppendBars(s.decor, s.g, t.stripDecor, {0, 700, 1000, CheckedSub(s.h, 16)});
        AppendStiles16(s.decor, s.h, s.g, t.stripDecor);
        return t.styleFront;
    }
    if (CodeSet{87, 98, 108, 123, 131, 195}.Contains(style)) {
        AppendBars(s.decor, s.g, t.stripDecor, {0});
        AppendBox(s.decor, s.g, 2, 300, t.decor, Place(0, 700, 0));
        AppendBars(s.decor, s.g, t.stripDecor, {CheckedSub(s.h, 16)});
        AppendStiles16(s.decor, s.h, s.g, t.stripDecor);
        return t.styleFront;
    }
    if (CodeSet{151, 152, 153, 155, 156}.Contains(style)) {
        AppendBars(s.decor, s.g, t.stripDecor, {0});
        AppendBox(s.decor, s.g, 2, 300, t.styleFront, Place(0, 700, 0));
        AppendBars(s.decor, s.g, t.decor, {CheckedSub(s.h, 16)});
        AppendStiles16(s.decor, s.h, s.g, t.stripDecor);
        return t.decor;
    }
    return std::nullopt;
}

// Quenta: aluminium bars with 60-high bands in the decor between them (two bands on QuentaA, one on
// QuentaB), the stiles in the strip decor.
DecorFace QuentaAluminiumBands(const DecorStep& s) {
    if (!CodeSet{71, 105, 120, 128, 194}.Contains(s.door.style)) return std::nullopt;
    const DecorTextures& t = s.textures;
    const TextureId aluminium = ColourTexture(kAluminium);
    if (s.door.series == TMRQuentaA) {
        AppendBars(s.decor, s.g, aluminium, {0, 700, 776, 836, CheckedSub(s.h, 16)});
        AppendBox(s.decor, s.g, 2, 60, t.decor, Place(0, 716, 0));
        AppendBox(s.decor, s.g, 2, 60, t.decor, Place(0, 776, 0));
    } else {
        AppendBars(s.decor, s.g, aluminium, {0, 700, 776, CheckedSub(s.h, 16)});
        AppendBox(s.decor, s.g, 2, 60, t.decor, Place(0, 716, 0));
    }
    AppendStiles16(s.decor, s.h, s.g, t.stripDecor);
    return t.styleFront;
}

// TuvikC: a frame of five 32-high bars, evenly pitched, and two stiles in the body texture.
DecorFace TuvikCFrame(const DecorStep& s) {
    if (CodeSet{68, 76, 90, 101, 109, 124, 133, 139, 187, 199}.Contains(s.door.style)) {
        const TextureId body = s.door.bodyTexture;
        const std::int32_t pitch = CheckedSub(s.h, 32) / 4;
        for (std::int32_t k = 0; k <= 4; ++k)
            AppendBox(s.decor, s.g, 5, 32, body, Place(0, CheckedMul(k, pitch), 0));
        AppendUpright(s.decor, CheckedSub(s.h, 32), 5, 32, body, Place(s.g, 0, 0));
        AppendUpright(s.decor, CheckedSub(s.h, 32), 5, 32, body, Place(-16, 0, 0));
    }
    return std::nullopt;
}

// TuvikD: a 200-high band in the decor across the middle; a mirror front takes the mirror instead.
DecorFace TuvikDMiddleBand(const DecorStep& s) {
    if (!CodeSet{70, 78, 92, 103, 141, 177, 189, 201}.Contains(s.door.style)) return std::nullopt;
    if (s.textures.mirrorFront) return SpiegelTexture;
    AppendBox(s.decor, s.g, 2, 200, s.textures.decor, Place(16, CheckedSub(s.h / 2, 100), 0));
    return s.textures.styleFront;
}

// TuvikE: a 300-high square frame of 30 strips in the decor around the middle; a mirror front takes the
// mirror instead.
DecorFace TuvikEMiddleFrame(const DecorStep& s) {
    if (!CodeSet{67, 75, 89, 100, 138, 174, 186, 201}.Contains(s.door.style)) return std::nullopt;
    if (s.textures.mirrorFront) return SpiegelTexture;
    const TextureId decor = s.textures.decor;
    const std::int32_t low = CheckedSub(s.h / 2, 150);
    AppendBox(s.decor, s.g, 2, 30, decor, Place(8, low, 0));
    AppendBox(s.decor, s.g, 2, 30, decor, Place(8, CheckedAdd(s.h / 2, 150), 0));
    AppendUpright(s.decor, 300, 2, 30, decor, Place(8, low, 0));
    AppendUpright(s.decor, 300, 2, 30, decor, Place(CheckedSub(s.door.width, 38), low, 0));
    return s.textures.styleFront;
}

// Olvast: full-height stiles, with three bars between them on the framed styles; style 240 in the
// carcass colour, the others in the decor.
DecorFace OlvastFrame(const DecorStep& s) {
    const int style = s.door.style;
    const bool frame = CodeSet{239, 245, 246, 247, 240}.Contains(style);
    const bool stilesOnly = CodeSet{237, 238, 242, 243, 244}.Contains(style);
    if (!frame && !stilesOnly) return std::nullopt;
    const TextureId texture = style == 240 ? ColourTexture(s.door.carcassColour) : s.textures.decor;
    if (frame) {
        const std::int32_t j = CheckedSub(s.h, 32) / 2;
        for (std::int32_t k = 0; k <= 2; ++k)
            AppendBox(s.decor, s.g, 5, 32, texture, Place(0, CheckedMul(k, j), 0));
    }
    AppendUpright(s.decor, s.h, 5, 32, texture, Place(CheckedSub(s.door.width, 32), 0, 0));
    AppendUpright(s.decor, s.h, 5, 32, texture, Place(-16, 0, 0));
    return std::nullopt;
}

// Zenta6: by sub code a front board with a mirror or white inlay on the handle's side (127, 128) or a
// 500-high panel at half height (131); then three strips at the quarters.
DecorFace Zenta6Inlays(const DecorStep& s) {
    const FeldertuerParams& door = s.door;
    const TextureId styleFront = s.textures.styleFront;
    const std::int32_t quarter = s.h / 4;
    if (door.subCode == 127 || door.subCode == 128) {
        AppendBox(s.decor, s.g, 16, CheckedSub(s.h, 16), styleFront);
        const TextureId inlay = door.subCode == 127 ? SpiegelFrameTexture : WeissStrukturTexture;
        if (door.handleSide == 4)
            AppendUpright(s.decor, s.h / 2, CheckedSub(door.width, 216), 16, inlay,
                          Place(200, quarter, 32, 90.0f));
        else if (door.handleSide == 5)
            AppendUpright(s.decor, s.h / 2, CheckedSub(door.width, 200), 16, inlay,
                          Place(0, quarter, 32, 90.0f));
    } else if (door.subCode == 131) {
        AppendUpright(s.decor, 500, s.g, 500, styleFront, Place(0, CheckedMul(2, quarter), 16, 90.0f));
    }
    for (std::int32_t k = 1; k <= 3; ++k)
        AppendUpright(s.decor, 16, s.g, 16, s.textures.stripDecor,
                      Place(0, CheckedMul(k, quarter), 16, 90.0f));
    return std::nullopt;
}

// The decor of a full-panel field door into `decor`, by series; returns the face it gives the panel,
// stretched once over it, or nothing when the panel keeps the caller's face.
DecorFace BuildDecor(TMeshData2& decor, const FeldertuerParams& door, const DecorTextures& textures) {
    const DecorStep step{decor, door, textures, door.height, CheckedSub(door.width, 16)};
    switch (door.series) {
        case TMRMirek:
            return MirekBarsAndBands(step);
        case TMRQuentaA:
        case TMRQuentaB:
            return QuentaAluminiumBands(step);
        case TMRTuvikC:
            return TuvikCFrame(step);
        case TMRTuvikD:
            return TuvikDMiddleBand(step);
        case TMRTuvikE:
            return TuvikEMiddleFrame(step);
        case TMROlvast:
            return OlvastFrame(step);
        case TMRZenta6:
            return Zenta6Inlays(step);
        default:
            return std::nullopt;
    }
}

// The two upper panels of MakeFeldertuer2 and MakeFeldertuer3 around their field, or one full panel.
void BuildFieldPanels(Panels& panels, const FeldertuerParams& door) {
    if (!door.fieldTexture) {
        panels.Append(door.height, door.width, door.faceTexture);
        return;
    }
    panels.Append(1150, door.width, door.faceTexture);
    panels.Append(550, door.width, door.fieldTexture, 0, 1150);
    panels.Append(CheckedSub(door.height, 1700), door.width, door.faceTexture, 0, 1700);
}

// The Versetzt doors with their inset fields at fieldX.
void BuildVersetzt(TMeshData2& result, const FeldertuerParams& door, std::int32_t fieldX) {
    MeshClear(result);
    if (door.height <= 0) return;
    Panels panels(result, door.bodyTexture, door.innerTexture);
    if (door.fieldTexture) {
        const TextureId styleFront = FrontTexture(door.frontColour, door.style);
        panels.Append(1150, door.width, styleFront);
        panels.Append(CheckedSub(door.height, 1150), door.width, styleFront, 0, 1150);
        const std::int32_t fieldWidth = CheckedSub(door.width, 200);
        panels.Append(550, fieldWidth, door.fieldTexture, fieldX, 1150, 10);
        panels.Append(550, fieldWidth, door.lowFieldTexture, fieldX, 600, 10);
    } else {
        panels.Append(door.height, door.width, door.faceTexture);
    }
    AppendArchedHandles(result, door, false);
}

// ---- Folding doors ------------------------------------------------------------------------------------

// One leaf of a folding door on its edge, width wide from its bottom up to the door's height.
void BuildFoldingLeaf(TMeshData2& leaf, const FalttuerParams& door, std::int32_t width, TextureId faceTexture,
                      std::int32_t bottom, bool glass) {
    if (glass)
        MakeFalttuerGlasFluegel(leaf, CheckedSub(door.height, bottom), width, door.bodyTexture);
    else
        MakeFalttuerFluegel(leaf, {.height = door.height,
                                   .bottom = bottom,
                                   .width = width,
                                   .faceTexture = faceTexture,
                                   .bodyTexture = door.bodyTexture,
                                   .innerTexture = door.innerTexture,
                                   .bandTexture = door.bandTexture});
}

// Makes a leaf part on its edge: Upright length x width x 16 in bodyTexture with innerTexture on its
// inner face, moved up to y; false, with `part` left alone, when it has no size. The caller textures its
// outer face (face code 4).
bool MakeLeafPart(TMeshData2& part, std::int32_t length, std::int32_t width, TextureId bodyTexture,
                  TextureId innerTexture, std::int32_t y) {
    if (length <= 0 || width <= 0) return false;
    MeshMakeBoxUpright(part, length, width, kBoardThickness, bodyTexture);
    MeshSetTextureByCode(part, 5, innerTexture);
    MeshTranslate(part, 0, y, 0);
    return true;
}

}  // namespace

void MakeFeldertuer(TMeshData2& result, const FeldertuerParams& door) {
    MeshClear(result);
    if (door.height <= 0) return;
    Panels panels(result, door.bodyTexture, door.innerTexture);
    if (door.bandTexture) {
        panels.Append(800, door.width, door.faceTexture);
        panels.Append(200, CheckedSub(door.width, 16), door.bandTexture, 0, 800);
        panels.Append(CheckedSub(door.height, 1000), door.width, door.faceTexture, 0, 1000);
    } else {
        // A mirror front: the caller's face is the mirror entry of the colour's front row.
        const TextureId mirror = FrontTexture(door.frontColour, 0);
        const DecorTextures textures{ColourTexture(door.frontColour), EdgeTextureTable[door.frontColour],
                                     FrontTexture(door.frontColour, door.style),
                                     static_cast<bool>(mirror) && door.faceTexture == mirror};
        ScratchMesh decor;
        const std::optional<TextureId> face = BuildDecor(decor, door, textures);
        if (panels.Append(door.height, door.width, door.faceTexture) && face)
            MeshSetGroupTextureUV(result, 4, *face);
        MeshAppend(result, decor);
    }
    AppendArchedHandles(result, door, true);
}

void MakeFeldertuer2(TMeshData2& result, const FeldertuerParams& door) {
    MeshClear(result);
    if (door.height <= 0) return;
    Panels panels(result, door.bodyTexture, door.innerTexture);
    BuildFieldPanels(panels, door);
    AppendArchedHandles(result, door, false);
}

void MakeFeldertuer3(TMeshData2& result, const FeldertuerParams& door) {
    MeshClear(result);
    if (door.height <= 0) return;
    Panels panels(result, door.bodyTexture, door.innerTexture);
    BuildFieldPanels(panels, door);
    if (door.fieldTexture) panels.Append(550, door.width, door.lowFieldTexture, 0, 600, 10);
    AppendArchedHandles(result, door, false);
}

void MakeFeldertuerVersetzt(TMeshData2& result, const FeldertuerParams& door) {
    BuildVersetzt(result, door, 200);
}

void MakeFeldertuerVersetzt2(TMeshData2& result, const FeldertuerParams& door) {
    BuildVersetzt(result, door, 0);
}

void MakeFalttuerFluegel(TMeshData2& result, const FalttuerFluegelParams& leaf) {
    MeshClear(result);
    const std::int32_t height = leaf.height, bottom = leaf.bottom, width = leaf.width;
    const TextureId bodyTexture = leaf.bodyTexture, innerTexture = leaf.innerTexture;
    if (height <= 0) return;
    // The leaf shows the part of the door's picture above its own bottom.
    const float vStart = static_cast<float>(bottom) / static_cast<float>(height);
    ScratchMesh part;
    if (leaf.bandTexture) {
        if (MakeLeafPart(part, CheckedSub(730, bottom), width, bodyTexture, innerTexture, 0)) {
            MeshSetGroupTexturePart(part, 4, bodyTexture, vStart);
            MeshAppend(result, part);
        }
        if (MakeLeafPart(part, 200, width, bodyTexture, innerTexture, CheckedSub(730, bottom))) {
            MeshSetTextureByCode(part, 4, leaf.bandTexture);
            MeshAppend(result, part);
        }
        if (MakeLeafPart(part, CheckedSub(height, 930), width, bodyTexture, innerTexture,
                         CheckedSub(930, bottom))) {
            MeshSetTextureByCode(part, 4, bodyTexture);
            MeshAppend(result, part);
        }
    } else if (MakeLeafPart(part, CheckedSub(height, bottom), width, bodyTexture, innerTexture, 0)) {
        MeshSetGroupTexturePart(part, 4, leaf.faceTexture, vStart);
        MeshAppend(result, part);
    }
}

void MakeFalttuerGlasFluegel(TMeshData2& result, std::int32_t height, std::int32_t width,
                             TextureId frameTexture) {
    MeshClear(result);
    if (height <= 0) return;
    AppendUpright(result, height, 50, 16, frameTexture);
    AppendUpright(result, height, 50, 16, frameTexture, Place(0, 0, CheckedSub(width, 50)));
    const std::int32_t inner = CheckedSub(width, 100);
    for (std::int32_t y : {0, CheckedSub(height, 50)})
        AppendBox(result, inner, 50, 16, frameTexture, Place(0, y, 50, -90.0f, -90.0f));
    const std::int32_t glassHeight = CheckedSub(height, 100);
    if (glassHeight > 0 && inner > 0) {
        ScratchMesh glass;
        MeshMakeBoxUpright(glass, glassHeight, inner, 16, GlasTexture);
        MeshTranslate(glass, 0, 50, 50);
        MeshSetAllMilchglas(glass);
        MeshAppend(result, glass);
    }
}

void MakeFalttuer(TMeshData2& result, const FalttuerParams& door) {
    MeshClear(result);
    if (door.height <= 0) return;
    const std::int32_t half = door.width / 2;
    const float openAngle = door.openAngle;
    ScratchMesh leaf;
    BuildFoldingLeaf(leaf, door, half, door.faceTextureA, door.bottomA, door.glassA);
    MeshTransform(leaf, 0, door.bottomA, 0, 90.0f, 0.0f, 0.0f);
    MeshTranslate(leaf, 0, 0, 8);
    MeshTransformF(leaf, 0.0f, 0.0f, 0.0f, -openAngle, 0.0f, 0.0f);
    MeshAppend(result, leaf);

    BuildFoldingLeaf(leaf, door, half, door.faceTextureB, door.bottomB, door.glassB);
    MeshTransform(leaf, 0, door.bottomB, 0, 90.0f, 0.0f, 0.0f);
    MeshTranslate(leaf, 0, 0, 8);
    MeshTransformF(leaf, static_cast<float>(half), 0.0f, 0.0f, 2.0f * openAngle, 0.0f, 0.0f);
    MeshTransformF(leaf, 0.0f, 0.0f, 0.0f, -openAngle, 0.0f, 0.0f);
    MeshAppend(result, leaf);
    MeshTranslate(result, -8, 0, 0);
}

void MakeFalttuerGespiegelt(TMeshData2& result, const FalttuerParams& door) {
    MeshClear(result);
    if (door.height <= 0) return;
    const std::int32_t half = door.width / 2;
    const float openAngle = door.openAngle;
    ScratchMesh leaf;
    BuildFoldingLeaf(leaf, door, half, door.faceTextureA, door.bottomA, door.glassA);
    MeshTransform(leaf, 0, door.bottomA, 0, 90.0f, 0.0f, 0.0f);
    MeshTranslate(leaf, -half, 0, 8);
    MeshTransformF(leaf, -static_cast<float>(half), 0.0f, 0.0f, -2.0f * openAngle, 0.0f, 0.0f);
    MeshTransformF(leaf, 0.0f, 0.0f, 0.0f, openAngle, 0.0f, 0.0f);
    MeshAppend(result, leaf);

    BuildFoldingLeaf(leaf, door, half, door.faceTextureB, door.bottomB, door.glassB);
    MeshTransform(leaf, 0, door.bottomB, 0, 90.0f, 0.0f, 0.0f);
    MeshTranslate(leaf, -half, 0, 8);
    MeshTransformF(leaf, 0.0f, 0.0f, 0.0f, openAngle, 0.0f, 0.0f);
    MeshAppend(result, leaf);
    MeshTranslate(result, 8, 0, 0);
}

}  // namespace kv
