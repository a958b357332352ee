// Holders and picture accessories: pictures stood up or folded by poses, and the small garment holder.
#include "mesh/interior/holder_builders.h"

#include "base/checked.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_parts.h"
#include "mesh/shapes/mesh_primitives.h"

namespace kv {

namespace {

// A picture lying on the floor plane from the origin to (w, 0, d), shown once. Every later move or
// pose of a picture builder applies to all that the mesh holds at that moment.
void Picture(TMeshData2& mesh, std::int32_t w, std::int32_t d, TextureId texture) {
    MeshAddRectXZ(mesh, w, d, 1.0f, 1.0f, texture);
}

// The pose helpers read in the order the angles are written (gier, nick, roll), turn first, then move.
void Pose(TMeshData2& mesh, std::int32_t x, std::int32_t y, std::int32_t z, float gier, float nick,
          float roll) {
    MeshTransform(mesh, x, y, z, gier, nick, roll);
}

// A single picture stood up by a pose, on a fresh mesh.
void StoodUpPicture(TMeshData2& result, std::int32_t w, std::int32_t d, TextureId texture, float gier,
                    float nick) {
    MeshClear(result);
    Picture(result, w, d, texture);
    Pose(result, 0, 0, 0, gier, nick, 0.0f);
}

// The first five steps the three 400-high pull-out pictures share: two side pictures sideWidth x 400,
// folded up, and the 300 x 400 front picture turned to face them.
void FoldSidesAndFront(TMeshData2& result, std::int32_t sideWidth, TextureId side, TextureId front) {
    MeshClear(result);
    Picture(result, sideWidth, 400, side);
    MeshTranslate(result, -12, 276, 0);
    Picture(result, sideWidth, 400, side);
    Pose(result, 12, 192, 0, 0.0f, 0.0f, -90.0f);
    Picture(result, 300, 400, front);
    Pose(result, 300, -5, 8, 180.0f, -90.0f, 0.0f);
}

// The basket pull-out with its front picture and the picture of its three shelves.
void BuildKorbAuszug(TMeshData2& result, std::int32_t depth, TextureId front, TextureId shelf) {
    FoldSidesAndFront(result, 200, KoerbeAuszug3Texture, front);
    Picture(result, 300, 200, shelf);
    MeshTranslate(result, -12, -130, 0);
    Picture(result, 300, 200, shelf);
    MeshTranslate(result, 12, -150, 0);
    Picture(result, 300, 200, shelf);
    MeshTranslate(result, 12, -90, 0);
    Pose(result, -200, 300, depth, 90.0f, 0.0f, 0.0f);
}

}  // namespace

// ---- Stood-up pictures -------------------------------------------------------------------------------

void MakeHakenleiste(TMeshData2& result) {
    StoodUpPicture(result, 340, 30, HakenleisteTexture, -90.0f, -90.0f);
}

void MakeSchalhalter(TMeshData2& result) {
    StoodUpPicture(result, 340, 400, SchalhalterTexture, -90.0f, -90.0f);
}

void MakeKrawattenhalterTuer(TMeshData2& result) {
    StoodUpPicture(result, 310, 270, KrawattenhalterTexture, 0.0f, -90.0f);
}

void MakeGarderobenhalterSchwenkTuer(TMeshData2& result) {
    StoodUpPicture(result, 200, 350, GarderobenhalterSwTexture, 0.0f, -90.0f);
}

void MakeInnenspiegel1330(TMeshData2& result) {
    StoodUpPicture(result, 310, 1330, SpiegelTexture, 0.0f, -90.0f);
}

void MakeInnenspiegel1600(TMeshData2& result) {
    StoodUpPicture(result, 300, 1600, SpiegelTexture, 0.0f, -90.0f);
}

void MakeKrawattenGuertelhalter(TMeshData2& result, std::uint8_t code) {
    MeshClear(result);
    Picture(result, 460, 100, KrawattenGuertelhalter2Texture);
    // Code 4 turns the belt picture over first; its place shifts with it (x -1..99 in place of -100..0).
    if (code == 4) Pose(result, 0, 0, 199, 0.0f, 180.0f, 0.0f);
    Pose(result, 0, -100, 27, 0.0f, -90.0f, 0.0f);
    Picture(result, 460, 130, KrawattenGuertelhalter1Texture);
    Pose(result, 0, 0, 0, -90.0f, 0.0f, 0.0f);
    Pose(result, 0, -65, 0, 0.0f, 0.0f, -90.0f);
}

void MakeHosenhalter(TMeshData2& result) {
    MeshClear(result);
    Picture(result, 460, 220, Hosenhalter2Texture);
    Pose(result, 0, 220, 35, 0.0f, 90.0f, 0.0f);
    Picture(result, 460, 70, Hosenhalter1Texture);
    Pose(result, 0, 35, 0, -90.0f, 90.0f, 0.0f);
}

// ---- Placed in a body ----------------------------------------------------------------------------------

void PlaceHakenleiste(TMeshData2& result, std::int32_t width, std::int32_t depth, std::int32_t count) {
    MakeHakenleiste(result);
    MeshTranslate(result, 5, 0, CheckedSub(depth, 360));
    if (count < 2) return;
    ScratchMesh copy;
    MeshAppend(copy, result);
    PlaceAndAppend(result, copy, Place(CheckedSub(width, 10), 0, 0));
}

void PlaceHosenhalter(TMeshData2& result, std::int32_t width, std::int32_t depth, std::int32_t count) {
    MakeHosenhalter(result);
    Pose(result, 5, 0, CheckedSub(depth, 480), 0.0f, 0.0f, 180.0f);
    if (count < 2) return;
    // The copy of the placed holder, turned back about z = 0 and moved across the body.
    ScratchMesh copy;
    MeshAppend(copy, result);
    PlaceAndAppend(result, copy, Place(CheckedSub(width, 10), 0, 0, 0.0f, 0.0f, 180.0f));
}

void MakeKrawattenhalter(TMeshData2& result, std::int32_t width, std::int32_t depth, std::int32_t count) {
    MeshClear(result);
    AppendBox(result, 32, depth, 32, Aluminium(), Place::AsMade());
    ScratchMesh part;
    const std::int32_t pictureLength = CheckedSub(depth, 20);
    if (pictureLength > 0) {
        MeshAddRectXZ(part, pictureLength, 32, 3.0f, 1.0f, HakenleisteTexture);
        PlaceAndAppend(result, part, Place(52, 16, 10, -90.0f));
    }
    if (count < 2) return;
    MeshClear(part);
    MeshAppend(part, result);
    PlaceAndAppend(result, part, Place(width, 32, 0, 0.0f, 0.0f, 180.0f));
}

// ---- Folded pictures -------------------------------------------------------------------------------------

void MakeUtensilienkorb(TMeshData2& result) {
    MeshClear(result);
    Picture(result, 80, 100, Utensilienkorb3Texture);
    MeshTranslate(result, 0, 346, 0);
    Picture(result, 80, 100, Utensilienkorb3Texture);
    Pose(result, 12, 72, 0, 0.0f, 0.0f, -90.0f);
    Picture(result, 370, 100, Utensilienkorb1Texture);
    Pose(result, 370, -5, 8, 180.0f, -90.0f, 0.0f);
    Picture(result, 370, 80, Utensilienkorb2Texture);
    MeshTranslate(result, -12, -90, 0);
    Pose(result, -80, 0, 370, 90.0f, 0.0f, 0.0f);
}

void MakeUtensilienkorb2(TMeshData2& result) {
    MakeUtensilienkorb(result);
    ScratchMesh copy;
    MeshAppend(copy, result);
    PlaceAndAppend(result, copy, Place(0, 100, 0));
}

void MakeWaeschekorb(TMeshData2& result, std::int32_t /*unusedWidth*/, std::int32_t depth,
                     std::int32_t /*unusedHeight*/) {
    FoldSidesAndFront(result, 200, Waeschekorb3Texture, Waeschekorb1Texture);
    Picture(result, 300, 200, Waeschekorb2Texture);
    MeshTranslate(result, -12, -90, 0);
    Pose(result, 224, 0, CheckedSub(depth, 250), -90.0f, 0.0f, 0.0f);
}

void MakeSeitlicherAuszug(TMeshData2& result, std::int32_t /*unusedWidth*/, std::int32_t depth,
                          std::int32_t /*unusedHeight*/) {
    FoldSidesAndFront(result, 16, SeitlicherAuszug3Texture, SeitlicherAuszug1Texture);
    Picture(result, 300, 16, SeitlicherAuszug2Texture);
    MeshTranslate(result, -12, -90, 0);
    Pose(result, -16, 0, CheckedSub(depth, 240), -90.0f, 0.0f, 0.0f);
}

void MakeKoerbeAuszug(TMeshData2& result, std::int32_t /*unusedWidth*/, std::int32_t depth,
                      std::int32_t /*unusedHeight*/) {
    BuildKorbAuszug(result, depth, KoerbeAuszug1Texture, Waeschekorb2Texture);
}

void MakeSchuhablageAuszug(TMeshData2& result, std::int32_t /*unusedWidth*/, std::int32_t depth,
                           std::int32_t /*unusedHeight*/) {
    // Only the front and the shelves change; the sides keep the basket pull-out's picture.
    BuildKorbAuszug(result, depth, SchuhablageAuszug1Texture, SchuhablageAuszug2Texture);
}

// ---- Tubes
// ---------------------------------------------------------------------------------------------------

void MakeGarderobenhalterKlein(TMeshData2& result) {
    const TextureId alu = Aluminium();
    MeshClear(result);
    ScratchMesh part;

    AppendCylinder(result, 4, 40, 16, alu, Place(0, -530, 0, 0.0f, 0.0f, 90.0f));  // disc
    AppendCylinder(result, 220, 11, 8, alu, Place(0, -530, 0, 0.0f, 0.0f, 90.0f));
    MeshMakeBentTube(part, 50.0f, 160.0f, SweepSteps(7), 11.0f, SegmentCount(8), alu);
    PlaceAndAppend(result, part, Place(-220, -480, 0, 0.0f, -90.0f, 180.0f));
    AppendCylinder(result, 317, 11, 8, alu, Place(-15, -317, 0));
    MeshMakeBentTube(part, 50.0f, 70.0f, SweepSteps(5), 11.0f, SegmentCount(8), alu);
    PlaceAndAppend(result, part, Place(-65, -317, 0, -90.0f, 0.0f, -90.0f));
    AppendCylinder(result, 203, 11, 8, alu, Place(-47, -364, 0, 0.0f, 0.0f, 110.0f));
}

}  // namespace kv
