// Door fronts of the body builders: stacked fronts, single hinged leaves, interior depth and door height.
#include "mesh/doors/front_builders.h"

#include <algorithm>
#include <array>

#include "base/checked.h"
#include "base/code_set.h"
#include "catalogue/modellreihe.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/handles/handle_builders.h"
#include "mesh/handles/handle_table.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_parts.h"
#include "mesh/shapes/mesh_primitives.h"

namespace kv {

namespace {

// Boards built here take their thickness from this constant, but the handle poses and HangLeaf
// write 16 and its half, 8, as plain numbers, so a change here has to be carried over to them by
// hand.
constexpr std::int32_t kFrontThickness = 16;

using HandleKind = FrontGriff;

// A handle shape with the texture of its strip.
struct HandleChoice {
    // LeafHandle relies on this default: it returns an empty choice to say that a leaf gets no
    // handle.
    HandleKind kind = HandleKind::None;
    TextureId texture;  // for the strips
};

// The chrome picture wins; the strip's colour is looked up only when chromBild is not set.
TextureId StripTexture(const LeistenDekor& strip) {
    return strip.chromBild ? ChromTexture : ColourTexture(strip.colour);
}

// Builds the handle of a kind at its own origin; fullLength is the length of a LeisteFull strip and
// farbeTexture the texture of the FarbeQuer handle.
void BuildHandle(TMeshData2& handle, const HandleChoice& choice, std::int32_t fullLength,
                 TextureId farbeTexture) {
    // Only LeisteFull reads fullLength and only FarbeQuer reads farbeTexture, so callers pass 0
    // and kNoTexture elsewhere. There is no default case: a kind without a case here would leave
    // the handle mesh as it came in.
    switch (choice.kind) {
        case HandleKind::None:
            MeshClear(handle);
            break;
        case HandleKind::Griff115Quer:
            MakeGriff115Quer(handle);
            break;
        case HandleKind::Griff250Quer:
            MakeGriff250Quer(handle);
            break;
        case HandleKind::BogengriffQuer:
            MakeBogengriffQuer(handle);
            break;
        case HandleKind::LeisteFull:
            MakeGriffleiste(handle, fullLength, choice.texture);
            break;
        case HandleKind::Leiste250:
        // Both kinds are the same 250 long strip; they differ in where and which way round the
        // callers place it.
        case HandleKind::Leiste250Farbe:
            MakeGriffleiste(handle, 250, choice.texture);
            break;
        case HandleKind::FarbeQuer:
            MakeGriff215FarbeQuer(handle, Side::Right, farbeTexture);
            break;
        case HandleKind::AluQuer:
            MakeGriff215AluQuer(handle, Side::Right);
            break;
        case HandleKind::ChromQuer:
            MakeGriff215ChromQuer(handle, Side::Right);
            break;
        case HandleKind::SchwarzQuer:
            MakeGriff215SchwarzQuer(handle, Side::Right);
            break;
        case HandleKind::Griff215:
            MakeGriff215(handle, Side::Right);
            break;
        case HandleKind::BogenQuer:
            MakeGriff215BogenQuer(handle, Side::Right);
            break;
    }
}

// Upright height x width x 16 in bodyTexture with innerTexture on face code 5 and outerTexture on face
// code 4 (the outer face once the front is turned), appended; false when a size is not positive.
bool AppendBoard(TMeshData2& result, std::int32_t height, std::int32_t width, TextureId outerTexture,
                 TextureId innerTexture, TextureId bodyTexture) {
    return AppendUpright(result, height, width, kFrontThickness, bodyTexture, Place::AsMade(),
                         {{5, innerTexture}, {4, outerTexture}});
}

// ---- Stacked fronts -----------------------------------------------------------------------------------

// The series whose fronts always carry one handle.
constexpr CodeSet kOneHandleSeries{TMRPalvo,
                                   TMRZenta3,
                                   {TMRVantroSchraenke, TMRVantroBeimoebel},
                                   {TMRTuvikA, TMRTuvikE},
                                   {TMRJastelPlus, TMRDonsaExtra},
                                   {TMRIvettaA, TMRIvettaH},
                                   {TMRTESK4_1, TMRTESK4_7},
                                   {TMRTobrin, TMRWennsby},
                                   {TMRPirrel, TMROlvast},
                                   TMRSarvelBeds,
                                   TMRTESK5,
                                   {TMRAmbrixKK, TMRBarsko}};

bool OneHandleSeries(std::uint8_t series) {
    return kOneHandleSeries.Contains(series);
}

// Reads the stack half of the table row, while LeafHandle reads the leaf half, so one code can
// give different handles on a stacked front and on a door leaf.
HandleChoice FrontHandle(HandleCode code) {
    const FrontGriffRow& row = FrontGriffRowOf(code);
    return {row.stack.kind, StripTexture(row.stack.strip)};
}

// The crosswise handles that may be doubled: one at z = R, or with two handles at z = Q and Q + R.
void AppendSpreadHandles(TMeshData2& front, HandleKind kind, std::int32_t y, int handles,
                         std::int32_t width) {
    // Whole-number halves and quarters: a width of 800 gives q 200 and r 400, so two handles stand
    // at z 200 and 600 and a single one at 400.
    const std::int32_t q = width / 4, r = width / 2;
    auto place = [&](std::int32_t z) {
        ScratchMesh handle;
        // No strip texture and no length are handed on, so this helper suits only kinds that need
        // neither. That also binds the table's lowest column, which MakeFronten passes in here.
        BuildHandle(handle, {kind, {}}, 0, kNoTexture);
        PlaceAndAppend(front, handle,
                       kind == HandleKind::BogengriffQuer ? Place(0, y, z) : Place(0, y, z, -90.0f));
    };
    if (handles == 2) {
        place(q);
        place(CheckedAdd(q, r));
    } else {
        place(r);
    }
}

// The handle of the top front (before the stack is turned), M its pitch.
void AppendFrontHandle(TMeshData2& front, HandleCode code, std::int32_t m, int handles, std::int32_t width,
                       TextureId lowerFaceTexture) {
    // The handle is placed in the unturned frame, with the width along z and m measured up from
    // the front's bottom. Only the three kinds that go through AppendSpreadHandles obey the
    // handles count; the others stay single and centred.
    const HandleChoice choice = FrontHandle(code);
    const float r = static_cast<float>(width / 2);
    const float mf = static_cast<float>(m);
    ScratchMesh handle;
    Place at;
    switch (choice.kind) {
        case HandleKind::None:
            return;
        case HandleKind::Griff115Quer:
        case HandleKind::Griff250Quer:
            AppendSpreadHandles(front, choice.kind, m / 2, handles, width);
            return;
        case HandleKind::BogengriffQuer:
            AppendSpreadHandles(front, choice.kind, m, handles, width);
            return;
        case HandleKind::LeisteFull:
            // The strip is 8 shorter than the front and starts at z 4, which leaves 4 free at both
            // ends: on a width of 600 it is 592 long and runs from 4 to 596.
            BuildHandle(handle, choice, CheckedSub(width, 8), kNoTexture);
            at = Place(16.0f, mf - 3.0f, 4.0f, -90.0f);
            break;
        case HandleKind::Leiste250:
            BuildHandle(handle, choice, 0, kNoTexture);
            at = Place(16.0f, mf - 30.0f, r - 125.0f, -90.0f);
            break;
        // The strip runs toward +z from its origin at this angle, so starting 125 before the
        // middle centres it: a width of 600 gives 175 to 425. Leiste250Farbe is turned the other
        // way and therefore starts at the far end, r + 125.
        case HandleKind::Leiste250Farbe:
            BuildHandle(handle, choice, 0, kNoTexture);
            at = Place(-20.0f, mf - 20.0f, r + 125.0f, 90.0f);
            break;
        case HandleKind::FarbeQuer:
        case HandleKind::AluQuer:
        case HandleKind::ChromQuer:
        case HandleKind::SchwarzQuer:
            // The lower fronts' face texture colours the FarbeQuer handle, even on the top front;
            // the other three kinds ignore it.
            BuildHandle(handle, choice, 0, lowerFaceTexture);
            at = Place(0.0f, mf - 10.0f, r, -90.0f);
            break;
        case HandleKind::Griff215:
            BuildHandle(handle, choice, 0, kNoTexture);
            // 107.5 is half of the handle's 215 length and brings its middle onto the middle of
            // the front.
            at = Place(0.0f, mf, r + 107.5f, -90.0f, 0.0f, 90.0f);
            break;
        case HandleKind::BogenQuer:
            BuildHandle(handle, choice, 0, kNoTexture);
            at = Place(0.0f, mf - 20.0f, r, -90.0f);
            break;
    }
    PlaceAndAppend(front, handle, at);
}

// ---- Door leaves --------------------------------------------------------------------------------------

// The handle of a single leaf.
HandleChoice LeafHandle(HandleCode code, bool rightLeaf) {
    const FrontGriffRow& row = FrontGriffRowOf(code);
    // An empty choice has kind None, so AppendLeafHandle adds nothing for a right leaf with such a
    // code.
    if (rightLeaf && row.leftLeafOnly) return {};
    return {row.leaf.kind, StripTexture(row.leaf.strip)};
}

// The series whose code-4 handle sits 100 below the top of the leaf instead of at half its height.
bool HighKnobSeries(std::uint8_t series, bool rightLeaf) {
    // This series is decided first because its handle sits high on the left leaf only; the series
    // below have it high on both leaves.
    if (series == TMRDonsaBase) return !rightLeaf;
    return InRange(series, TMRJastelPlus, TMRDonsaExtra) || series == TMRPirrel || series == TMRSarvelBeds ||
           InRange(series, TMRAmbrixBett, TMRBarsko);
}

// Where the handle of a kind goes on a leaf of height h and width w before the leaf is opened.
Place LeafHandlePose(HandleKind kind, std::uint8_t series, std::int32_t height, std::int32_t width,
                     bool rightLeaf) {
    // Poses are given for the leaf as built, standing along z with its hinge edge at z 0, because
    // HangLeaf turns board and handle together afterwards. The left leaf has its front at x 0 and
    // the right leaf at x 16, hence the paired poses with mostly opposite first angles.
    const float h = static_cast<float>(height), w = static_cast<float>(width);
    const float half = static_cast<float>(width / 2);
    const float middle = static_cast<float>(height / 2);
    switch (kind) {
        case HandleKind::Griff115Quer:
        case HandleKind::Griff250Quer: {
            float y = middle;
            // On a leaf 700 high the handle sits at y 350, or at 600 for a high series.
            // Griff250Quer stays at half height in every series.
            if (kind == HandleKind::Griff115Quer && HighKnobSeries(series, rightLeaf))
                y = static_cast<float>(CheckedSub(height, 100));
            return rightLeaf ? Place(16.0f, y, w - 30.0f, 90.0f, 0.0f, 90.0f)
                             : Place(0.0f, y, w - 25.0f, -90.0f, 0.0f, 90.0f);
        }
        case HandleKind::BogengriffQuer:
            return rightLeaf ? Place(16.0f, h, half, 180.0f) : Place(0.0f, h, half);
        case HandleKind::Leiste250:
            return rightLeaf ? Place(30.0f, h - 30.0f, half + 125.0f, 90.0f)
                             : Place(-30.0f, h - 30.0f, half - 125.0f, -90.0f);
        case HandleKind::Leiste250Farbe:
            return rightLeaf ? Place(0.0f, h - 20.0f, half + 125.0f, 90.0f)
                             : Place(-30.0f, h - 20.0f, half + 125.0f, 90.0f);
        case HandleKind::AluQuer:
        case HandleKind::ChromQuer:
        case HandleKind::SchwarzQuer:
        case HandleKind::FarbeQuer:
            return rightLeaf ? Place(20.0f, h - 10.0f, half, 90.0f, 0.0f, 180.0f)
                             : Place(0.0f, h - 20.0f, half, -90.0f, 0.0f, 180.0f);
        case HandleKind::Griff215:
            return rightLeaf ? Place(20.0f, h, half + 107.5f, 90.0f, 0.0f, 90.0f)
                             : Place(0.0f, h, half + 107.5f, -90.0f, 0.0f, 90.0f);
        case HandleKind::BogenQuer:
            return Place(0.0f, h - 20.0f, half, rightLeaf ? 90.0f : -90.0f);
        case HandleKind::LeisteFull:
            // The right strip starts at the free edge and runs back toward the hinge, the left one
            // starts 4 from the hinge edge and runs outward; both have the length width - 8 that
            // AppendLeafHandle passes.
            return rightLeaf ? Place(0.0f, h - 20.0f, w, 90.0f) : Place(16.0f, h - 20.0f, 4.0f, -90.0f);
        case HandleKind::None:
            break;
    }
    // AppendLeafHandle returns before asking for a pose when the kind is None, so this only gives
    // the function a value on that path.
    return Place(0.0f, 0.0f, 0.0f);
}

void AppendLeafHandle(TMeshData2& mesh, const TuerParams& leaf, bool rightLeaf) {
    const HandleChoice choice = LeafHandle(leaf.handleCode, rightLeaf);
    if (choice.kind == HandleKind::None) return;
    ScratchMesh handle;
    // A FarbeQuer handle takes the leaf's bodyTexture here, unlike on stacked fronts, where it
    // takes the lower face texture.
    BuildHandle(handle, choice, CheckedSub(leaf.width, 8), leaf.bodyTexture);
    PlaceAndAppend(mesh, handle,
                   LeafHandlePose(choice.kind, leaf.series, leaf.height, leaf.width, rightLeaf));
}

// Moves the finished leaf so that it turns about its hinge, then opens it by gier.
void HangLeaf(TMeshData2& leaf, float gier) {
    // The shift puts the turning axis 8 in from the hinge edge and in the middle of the 16 thick
    // board. It must come before the turn, and both must come after the board, strip and handle
    // are joined, or the parts would swing apart.
    MeshTranslate(leaf, -8, 0, -8);
    MeshTransformF(leaf, 8.0f, 0.0f, 0.0f, gier, 0.0f, 0.0f);
}

// The depth for interior accessories from a depth and the nominal depth in cm.
std::int32_t ZubehoerTiefe(std::int32_t depth, std::int32_t nominalDepth) {
    // The nominal depth picks the deduction, the actual depth supplies the value: depth 450 with
    // nominal 45 gives 416, depth 600 with nominal 60 gives 517. An unlisted nominal depth gives
    // 100 whatever the actual depth is.
    switch (nominalDepth) {
        case 40:
        case 41:
        case 45:
            return depth - 34;
        case 54:
        case 59:
        case 60:
        case 62:
        case 63:
        case 64:
        case 67:
        case 69:
        case 70:
            return depth - 83;
        default:
            return 100;
    }
}

}  // namespace

// Builds the stack from the top down: the top front is made at y 0, then the whole stack is moved
// up and another front is joined beneath it, until the lowest is in. The stack is turned toward
// the room once, at the end, so everything before that works with the width along z.
void MakeFronten(TMeshData2& result, const FrontenParams& fronts) {
    const std::int32_t height = fronts.height, width = fronts.width, count = fronts.count;
    const std::int32_t extraBottom = fronts.extraBottom;
    const TextureId faceTexture = fronts.faceTexture, lowerFaceTexture = fronts.lowerFaceTexture;
    const TextureId innerTexture = fronts.innerTexture, bodyTexture = fronts.bodyTexture;
    const HandleCode handleCode = fronts.handleCode;
    // Cleared before the count is tested, so a count of 0 or below leaves an empty mesh, not the
    // previous contents.
    MeshClear(result);
    if (count <= 0) return;
    // The pitch of one front after extraBottom is set aside for the lowest: height 820,
    // extraBottom 100 and count 3 give 240. The division drops any remainder.
    const std::int32_t m = CheckedDiv(CheckedSub(height, extraBottom), count);
    // A width of 750 still gets one handle and 751 gets two, unless the series is held to one.
    const int handles = OneHandleSeries(fronts.series) || width <= 750 ? 1 : 2;

    // The top front with its handle.
    const std::int32_t boardHeight =
        FrontGriffRowOf(handleCode).stripOnTop ? CheckedSub(m, 3) : CheckedAdd(m, 1);
    // A board is 1 taller than the pitch, or 3 shorter when the handle strip sits on top: a pitch
    // of 240 gives 241 or 237. The flag remembers whether there is a board to recolour in the
    // copy.
    const bool board = AppendBoard(result, boardHeight, width, faceTexture, innerTexture, bodyTexture);
    AppendFrontHandle(result, handleCode, m, handles, width, lowerFaceTexture);

    // The lower fronts are copies with the lower face; each moves the stack up and joins at the bottom.
    ScratchMesh copy;
    // Taken after the handle is on, so that each copied front brings its own handle.
    MeshAppend(copy, result);
    // Without a board the copy holds at most a handle, whose textures then stay as they are.
    if (board) MeshSetTextureByCode(copy, 4, lowerFaceTexture);
    std::int32_t pendingMoves = 0;  // moves left over once no copy fits any more
    // Adds the fronts between the top and the lowest one: a count of 4 runs twice, and the block
    // after the loop supplies the fourth.
    for (std::int32_t i = 2; i <= count - 1; ++i) {
        if (copy->vertexCount == 0 || result.vertexCount + copy->vertexCount > kMeshMaxVertices) {
            // Counts this round and those still to come, so a count of 10 stopped at i 7 leaves 3
            // moves. Making them up in one go keeps the fronts already built at their proper
            // height although the ones below are missing.
            pendingMoves = count - i;
            break;
        }
        MeshTranslate(result, 0, m, 0);
        MeshAppend(result, copy);
    }
    if (pendingMoves > 0) MeshTranslate(result, 0, CheckedMul(m, pendingMoves), 0);

    if (count > 1) {
        if (extraBottom > 0) {
            // The lowest front takes its own pitch plus the extra: 240 and 100 give 340, and its
            // board is 341 high. It is built anew because a copy would have the wrong height.
            const std::int32_t lowest = CheckedAdd(m, extraBottom);
            MeshTranslate(result, 0, lowest, 0);
            ScratchMesh front;
            AppendBoard(front, CheckedAdd(lowest, 1), width, lowerFaceTexture, innerTexture, bodyTexture);
            // The lowest front has its own column in the handle table, and None there leaves it
            // bare. Its handle sits at m / 2 + extraBottom, here 220, which is 120 below the top
            // of its pitch.
            const HandleKind lowestHandle = FrontGriffRowOf(handleCode).lowest;
            if (lowestHandle != HandleKind::None)
                AppendSpreadHandles(front, lowestHandle, CheckedAdd(m / 2, extraBottom), handles, width);
            MeshAppend(result, front);
        } else {
            MeshTranslate(result, 0, m, 0);
            MeshAppend(result, copy);
        }
    }
    // Turns the width from z to x and brings the faces with code 4 to the outside.
    MeshTransform(result, 0, 0, 0, 90.0f, 0.0f, 0.0f);
}

void MakeTuerLinks(TMeshData2& result, const TuerParams& leaf) {
    MeshClear(result);
    AppendBoard(result, leaf.height, leaf.width, leaf.frontTexture, leaf.innerTexture, leaf.bodyTexture);
    // The strip is 16 wide and starts 6 inside the free edge, so it stands out 10 beyond it: on a
    // width of 600 it covers z 594 to 610. Its x of 14 sinks it 2 into the inner face.
    if (leaf.innerStrip && leaf.height > 0)
        AppendUpright(result, leaf.height, 16, 4, leaf.innerTexture, Place(14, 0, CheckedSub(leaf.width, 6)),
                      {{4, leaf.bodyTexture}});
    AppendLeafHandle(result, leaf, false);
    // Closed (openAngle 0) the leaf is turned by the full 90 and lies across x; at an openAngle of
    // 90 it stays along z as built.
    HangLeaf(result, 90.0f - leaf.openAngle);
}

void MakeTuerRechts(TMeshData2& result, const TuerParams& leaf) {
    MeshClear(result);
    // The board is made directly here, not through AppendBoard, so the sizes have to be tested
    // first.
    if (leaf.height > 0 && leaf.width > 0) {
        ScratchMesh board;
        MeshMakeBoxUpright(board, leaf.height, leaf.width, kFrontThickness, leaf.bodyTexture);
        // The right leaf turns the opposite way, so the codes swap roles compared with
        // MakeTuerLinks: 4 is the inner face and 5 the front.
        MeshSetTextureByCode(board, 4, leaf.innerTexture);
        MeshSetGroupTextureUV(board, 5, leaf.frontTexture);
        MeshAppend(result, board);
    }
    AppendLeafHandle(result, leaf, true);
    // The negative of the left leaf's angle, so the same openAngle opens both leaves as mirror
    // images.
    HangLeaf(result, leaf.openAngle - 90.0f);
}

std::int32_t GetZubehoerTiefe(const TDataElementArrayEntry& row) {
    return ZubehoerTiefe(row.Tiefe(), row.TiefeN());
}

// Takes the row's second depth, but the deduction is still chosen by the same nominal depth as in
// GetZubehoerTiefe.
std::int32_t GetZubehoerTiefe2(const TDataElementArrayEntry& row) {
    return ZubehoerTiefe(row.Tiefe2(), row.TiefeN());
}

// A fixed deduction for every row: a height of 2096 gives a door of 2000.
std::int32_t GetTuerhoehe(const TDataElementArrayEntry& row) {
    return row.Hoehe() - 96;
}

}  // namespace kv
