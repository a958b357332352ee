// The bed of the general rows: post bed, panel bed and frame bed.
#include "meshbuild/beds/bett.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/vector.h"
#include "catalogue/catalogue_enums.h"
#include "catalogue/catalogue_tables.h"
#include "elements/zubehoer/zub_element.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_parts.h"
#include "mesh/shapes/mesh_primitives.h"
#include "mesh/shapes/mesh_profiles.h"
#include "meshbuild/beds/bett_teile.h"

namespace kv {

namespace {

// Shared by the post, panel and frame beds, so a change here recolours the mattress of all three.
TextureId Matratze() {
    return ColourTexture(TFarbe::AlpinWeiss);
}

// Lying sizes by model code.
struct LiegeZeile {
    // The code that GetLiegeflaeche compares with its argument; each code occurs once in the
    // table, so the order of the rows does not matter.
    std::uint8_t modell;
    std::int16_t breite, laenge;
};
// Codes 38 to 53 repeat the sizes of 18 to 33 in the same order, for example 23 and 43 are both
// 1600 x 2000. A size therefore does not lead back to a single code.
constexpr LiegeZeile kLiegeflaechen[] = {
    {9, 900, 2000},   {10, 900, 2100},  {11, 900, 2200},  {12, 1000, 2000}, {13, 1000, 2100},
    {14, 1000, 2200}, {15, 1200, 2000}, {16, 1200, 2100}, {17, 1200, 2200}, {18, 1400, 1900},
    {19, 1400, 2000}, {20, 1400, 2100}, {21, 1400, 2200}, {22, 1600, 1900}, {23, 1600, 2000},
    {24, 1600, 2100}, {25, 1600, 2200}, {26, 1800, 1900}, {27, 1800, 2000}, {28, 1800, 2100},
    {29, 1800, 2200}, {30, 2000, 1900}, {31, 2000, 2000}, {32, 2000, 2100}, {33, 2000, 2200},
    {34, 900, 1900},  {35, 1000, 1900}, {36, 1200, 1900}, {37, 1900, 1900}, {38, 1400, 1900},
    {39, 1400, 2000}, {40, 1400, 2100}, {41, 1400, 2200}, {42, 1600, 1900}, {43, 1600, 2000},
    {44, 1600, 2100}, {45, 1600, 2200}, {46, 1800, 1900}, {47, 1800, 2000}, {48, 1800, 2100},
    {49, 1800, 2200}, {50, 2000, 1900}, {51, 2000, 2000}, {52, 2000, 2100}, {53, 2000, 2200},
};

// Feet by foot kind: inclusive ranges; kinds not named stand on nothing.
struct FussZeile {
    // Both ends belong to the range, so a single code is written as first = last.
    std::uint8_t first, last;
    TBettFuss fuss;
};
using F = TBettFuss;
// The ranges do not overlap, so the first match in GetBettFuss is also the only one. A new row
// must keep to that or be placed with the search order in mind.
constexpr FussZeile kFuesse[] = {
    {7, 7, F::Zylinder},        {13, 13, F::Zylinder},      {9, 9, F::ZylinderChrom},
    {14, 14, F::ZylinderChrom}, {23, 24, F::ZylinderChrom}, {40, 40, F::ZylinderChrom},
    {43, 43, F::ZylinderChrom}, {8, 8, F::Stabbuendel},     {10, 10, F::Schraeg},
    {21, 22, F::Schraeg},       {11, 11, F::Vierkant},      {38, 38, F::Vierkant},
    {41, 41, F::Vierkant},      {12, 12, F::Holz},          {15, 15, F::Stern},
    {39, 39, F::Stern},         {42, 42, F::Stern},         {16, 16, F::Kufen},
    {25, 25, F::Bretter},       {44, 44, F::Querbretter},
};

// The lift by foot kind; every other kind stands 200 high.
struct HoeheZeile {
    std::uint8_t first, last;
    std::int16_t hoehe;
};
// This table is searched separately from kFuesse. Codes 17 to 20 have a height of 230 here but no
// row there, so GetBettFuss gives Keine for them while GetBettFussHoehe still gives 230.
constexpr HoeheZeile kFussHoehen[] = {{13, 14, 280}, {17, 20, 230}};
constexpr std::int32_t kFussHoeheSonst = 200;

// What the frame bed's parts read.
struct Rahmen {
    // The integers have no default values, so Rahmenbett has to fill the whole struct before it
    // hands it to a helper. The thicknesses are derived from the outer size and the lying size.
    std::int32_t w, h, d;  // width, height, length
    std::int32_t s, e;     // side and head board thickness
    std::int32_t wl, ll;   // lying size
    std::int32_t lift;     // the feet's height
    TextureId quer;        // colour B across the grain
};

// After a clamp has moved corners of the cut faces, their face normals follow the corners again.
void FlaechenNormalenNeu(TMeshData2& mesh) {
    // Polygons and their corners are counted from 1, so the loop includes polygonCount.
    for (int n = 1; n <= mesh.polygonCount; ++n) {
        TMeshPolygon& p = mesh.polygons[n];
        TVector normal;
        // Corners 1, 2 and 4 give the two edges that meet at corner 1 of a quad. The result goes
        // into the polygon's normal; the vertices are only read.
        FaceNormal(VertexPosition(mesh.vertices[p.corners[1]]), VertexPosition(mesh.vertices[p.corners[2]]),
                   VertexPosition(mesh.vertices[p.corners[4]]), normal);
        p.nx = normal.x;
        p.ny = normal.y;
        p.nz = normal.z;
    }
}

// s x 1.5 + 10, rounded to even: the depth of a chrome corner trim.
std::int32_t TrimBreite(std::int32_t s) {
    // nearbyint follows the current rounding mode, by default halves to even: s = 25 gives 47.5
    // and becomes 48, s = 27 gives 50.5 and becomes 50. std::round would give 51 for the latter.
    return static_cast<std::int32_t>(std::nearbyint(static_cast<double>(s) * 1.5 + 10.0));
}

// ---- Construction A, post bed ---------------------------------------------------------------------------

constexpr LeuchtenRegel kPfostenbettLeuchten[] = {
    {"99LR", TLeuchte::LED100, TLeuchtenLage::Einzeln},
    {"99LP", TLeuchte::LED100, TLeuchtenLage::SeitenPaar},
    {"96L9", TLeuchte::LED200, TLeuchtenLage::SpiegelPaar, 124},
};

// Pillows of the post and panel beds: two, lying across the head end.
void AppendKissenQuer(TMeshData2& mesh, std::int32_t bc, std::int32_t lc, float x0, float y) {
    // bc and lc are a tenth of the mattress size, so a pillow takes 40 % of the width and 20 % of
    // the length. The step of 4.66 bc is one pillow plus a gap of 0.66 bc. With bc = 180 the
    // pillows are 720 wide and start at about 119 and 958 from x0, which leaves nearly equal gaps
    // at the left, in the middle and at the right.
    ScratchMesh kissen;
    MakeKissen(kissen, lc * 2, bc * 4, 100);
    AppendChain(mesh, kissen,
                {Place(static_cast<float>(bc * 0.66 + x0), y, static_cast<float>(lc * 2 + 80)),
                 Place(static_cast<float>(bc * 4.66 + x0), 0.0f, 0.0f)});
}

void Pfostenbett(TMeshData2& mesh, const TDataElementArrayEntry& row, const CZubElement& zub,
                 TBoundingbox& box) {
    // wo and lo are used directly as outer lengths, while bc and lc are multiplied by 10 wherever
    // a length is needed.
    const std::int32_t wo = row.Breite2(), lo = row.Tiefe2(), bc = row.BreiteN(), lc = row.TiefeN();
    const TextureId a = ColourTexture(row.Aussenfarbe()), b = ColourTexture(row.Farbe());
    ScratchMesh teil;
    MeshMakeBoxUpright(teil, wo - 100, 50, 50, a);
    // The two turns of 90 degrees lay the upright box along x, and its section hangs down from the
    // given y: the top rail runs from 941 down to 891. The second placement is relative to the
    // first, so the lower rail has its top at 941 - 690 = 251 and meets the 640 high panel, which
    // ends at 250.
    AppendChain(mesh, teil, {Place(50, 941, 50, 90.0f, 90.0f), Place(0, -690, 22)});
    AppendUpright(mesh, wo - 100, 640, 32, b, Place(50, 890, 32, 90.0f, 90.0f), {}, SizeRule::Any);
    MeshMakeBoxUpright(teil, wo - 100, 50, 50, a);
    AppendChain(mesh, teil, {Place(50, 500, lo, 90.0f, 90.0f), Place(0, -240, 0)});
    AppendUpright(mesh, wo - 100, 190, 32, b, Place(50, 440, lo - 32, 90.0f, 90.0f), {}, SizeRule::Any);
    // The side board is 100 shorter than the bed because it runs between posts 50 deep at either
    // end. Hanging from 490 it reaches down to 250, level with the lower edges of the head and
    // foot panels.
    MeshMakeBoxUpright(teil, lo - 100, 240, 32, a);
    AppendChain(mesh, teil, {Place(0, 490, 50, 0.0f, 90.0f), Place(wo - 32, 0, 0)});
    AppendBox(mesh, bc * 10 + 32, lc * 10, 60, Matratze(), Place(32, 490, 32), SizeRule::Any);
    // The mattress reaches from 490 to 550, so pillows at 540 sink 10 into it.
    AppendKissenQuer(mesh, bc, lc, 32.0f, 540.0f);
    AppendUpright(mesh, 940, 50, 50, a, Place(0, 0, 0), {}, SizeRule::Any);
    AppendUpright(mesh, 940, 50, 50, a, Place(wo - 50, 0, 0), {}, SizeRule::Any);
    AppendUpright(mesh, 490, 50, 50, a, Place(0, 0, lo - 50), {}, SizeRule::Any);
    AppendUpright(mesh, 490, 50, 50, a, Place(wo - 50, 0, lo - 50), {}, SizeRule::Any);
    // Measured before the lamps are added, so they do not enlarge the box.
    MeshGetBoundingbox(box, mesh);
    AppendLEDLeuchten(mesh, zub, kPfostenbettLeuchten, row.Breite(), row.Hoehe());
}

// ---- Construction B, panel bed with corner posts ------------------------------------------------------

void Paneelbett(TMeshData2& mesh, const TDataElementArrayEntry& row, TBoundingbox& box) {
    const std::int32_t wo = row.Breite2(), lo = row.Tiefe2(), bc = row.BreiteN(), lc = row.TiefeN();
    const std::int32_t hb = row.HoeheN() * 10;
    const TextureId b = ColourTexture(row.Farbe());
    ScratchMesh teil;
    // The panels leave 200 free at both ends for the corner posts and 180 free above the floor:
    // hanging from hb with a height of hb - 180, they end at y = 180.
    MeshMakeBoxUpright(teil, wo - 400, hb - 180, 32, b);
    AppendChain(mesh, teil, {Place(200, hb, 32, 90.0f, 90.0f), Place(0, 0, lo - 32)});
    MeshMakeBoxUpright(teil, lo - 400, hb - 180, 32, b);
    AppendChain(mesh, teil, {Place(0, hb, 200, 0.0f, 90.0f), Place(wo - 32, 0, 0)});
    AppendBox(mesh, bc * 10, lc * 10, 100, Matratze(), Place(32, hb - 50, 32), SizeRule::Any);
    // The mattress starts at hb - 50 and is 100 thick, so hb + 50 is its upper face.
    AppendKissenQuer(mesh, bc, lc, 0.0f, static_cast<float>(hb + 50));
    // Each corner post is an L of two boards. This leg is 200 long and 32 thick; the other is 200
    // - 32 = 168 long and starts at 32, so the legs meet without overlapping. The chained steps go
    // round the bed, and the last one takes back the wo - 32 of the second.
    MeshMakeBoxUpright(teil, hb, 200, 32, b);
    AppendChain(mesh, teil, {Place(), Place(wo - 32, 0, 0), Place(0, 0, lo - 200), Place(-wo + 32, 0, 0)});
    MeshMakeBoxUpright(teil, hb, 168, 32, b);
    AppendChain(
        mesh, teil,
        {Place(32, 0, 32, 90.0f), Place(wo - 232, 0, 0), Place(0, 0, lo - 32), Place(-wo + 232, 0, 0)});
    // Taken before the trims, which stand 2 proud of the panels and would otherwise widen the box.
    MeshGetBoundingbox(box, mesh);
    // Aluminium trims across and along.
    MeshMakeBoxUpright(teil, hb - 176, 36, 6, Aluminium());
    AppendChain(mesh, teil,
                {Place(200, 178, -2), Place(wo - 406, 0, 0), Place(0, 0, lo - 32), Place(-wo + 406, 0, 0)});
    // Built again with the same size because the chain above has left the strip moved to its last
    // place.
    MeshMakeBoxUpright(teil, hb - 176, 36, 6, Aluminium());
    AppendChain(
        mesh, teil,
        {Place(-2, 178, 206, 90.0f), Place(wo - 32, 0, 0), Place(0, 0, lo - 406), Place(-wo + 32, 0, 0)});
}

// ---- Construction C, frame bed on feet ----------------------------------------------------------------

// The foot at the four corners c in from the edges, always facing the same way.
void AppendAnEcken(TMeshData2& mesh, TMeshData2& fuss, const Rahmen& r, std::int32_t c) {
    // The steps are relative, each starting where the previous one left the foot, so they run
    // round the rectangle and fuss ends up displaced at the last corner. A caller that needs the
    // foot again must rebuild it.
    AppendChain(
        mesh, fuss,
        {Place(c, 0, c), Place(r.w - 2 * c, 0, 0), Place(0, 0, r.d - 2 * c), Place(-r.w + 2 * c, 0, 0)});
}

// Copies of the foot at the four corners c in from the edges, each turned outward.
void AppendAnEckenGedreht(TMeshData2& mesh, const TMeshData2& fuss, const Rahmen& r, std::int32_t c) {
    // Here the places are absolute, since each copy starts from the unmoved foot. The foot
    // therefore has to be modelled around the origin, or the turn would swing it away from its
    // corner.
    AppendCopies(mesh, fuss,
                 {Place(c, 0, c, 180.0f), Place(r.w - c, 0, c, 90.0f), Place(r.w - c, 0, r.d - c, 0.0f),
                  Place(c, 0, r.d - c, 270.0f)});
}

void Stabbuendel(TMeshData2& mesh, const Rahmen& r) {
    ScratchMesh fuss;
    ScratchMesh stab;
    // The core fills 14 to 56 in x and z, and the bars around it fill 10 to 60, so they stand 4
    // proud of it.
    AppendUpright(fuss, r.lift, 42, 42, Aluminium(), Place(14, 0, 14), {}, SizeRule::Any);
    MeshMakeBoxUpright(stab, r.lift, 8, 8, Aluminium());
    PlaceAndAppend(fuss, stab, Place(10, 0, 10));
    // The bar walks round the core in steps of 14, from 10 to 24, 38 and 52 on each side. The last
    // loop has two steps because a third would land on the first bar again; the ring has 1 + 3 + 3
    // + 3 + 2 = 12 bars.
    for (int i = 0; i < 3; ++i) PlaceAndAppend(fuss, stab, Place(14, 0, 0));
    for (int i = 0; i < 3; ++i) PlaceAndAppend(fuss, stab, Place(0, 0, 14));
    for (int i = 0; i < 3; ++i) PlaceAndAppend(fuss, stab, Place(-14, 0, 0));
    for (int i = 0; i < 2; ++i) PlaceAndAppend(fuss, stab, Place(0, 0, -14));
    // The bundle already lies 10 in from the edges and is 50 wide, so a step of r.w - 70 leaves
    // the same 10 at the right.
    AppendChain(mesh, fuss,
                {Place::AsMade(), Place(r.w - 70, 0, 0), Place(0, 0, r.d - 70), Place(-r.w + 70, 0, 0)});
}

void Holzbeine(TMeshData2& mesh, const Rahmen& r) {
    ScratchMesh bein;
    // The length is fixed at 200 rather than taken from r.lift. That fits foot kind 12, the one
    // that leads here, because it has no row in kFussHoehen and gets the default height.
    MeshMakeCylinder(bein, 200.0f, 30.0f, SegmentCount(8), ArtisanTexture);
    // The turns add to those already made: 24 after -12 tilts the second leg the other way, and
    // -24 after 12 does the same for the third. The fourth leg is built afresh with its own angles
    // instead of continuing the chain.
    AppendChain(mesh, bein,
                {Place(50, 0, 50, 0.0f, 12.0f, -12.0f), Place(r.w - 120, 0, 0, 0.0f, 0.0f, 24.0f),
                 Place(0, 0, r.d - 50, 0.0f, -24.0f, 0.0f)});
    MeshMakeCylinder(bein, 200.0f, 30.0f, SegmentCount(8), ArtisanTexture);
    PlaceAndAppend(mesh, bein, Place(50, 0, r.d - 50, 0.0f, -12.0f, -12.0f));
}

void Sternfuesse(TMeshData2& mesh, const Rahmen& r) {
    ScratchMesh fuss;
    ScratchMesh teil;
    MeshMakeCylinder(fuss, 10.0f, 25.0f, SegmentCount(12), Aluminium());
    MeshMakeCylinder(teil, static_cast<float>(r.lift + 15), 8.0f, SegmentCount(4), Aluminium());
    // The foot of the strut lies on the vertical axis, so the turn by -120 degrees fans out a
    // second strut from the same point. With a lift of 200 a strut is 215 long; leaning 28 degrees
    // it rises about 190, and from y = 5 it ends near 195, at the cross bars placed at 193.
    AppendChain(fuss, teil, {Place(0, 5, 0, 15.0f, 0.0f, 28.0f), Place(0, 0, 0, -120.0f)});
    MeshMakeCylinder(teil, 110.0f, 8.0f, SegmentCount(6), Aluminium());
    AppendChain(fuss, teil, {Place(-90, r.lift - 7, 27, 0.0f, 0.0f, 90.0f), Place(54, 0, 0, -90.0f)});
    AppendAnEckenGedreht(mesh, fuss, r, 35);
}

void Kufen(TMeshData2& mesh, const Rahmen& r) {
    ScratchMesh kufe;
    ScratchMesh teil;
    // The plate lies directly under the frame, from r.lift - 10 to r.lift.
    AppendBox(kufe, 210, 75, 10, Aluminium(), Place(0, r.lift - 10, 0), SizeRule::Any);
    // The strut starts on the floor at x = 20 and ends at x = 210, flush with the plate. For a
    // lift of 200 its upper end lies between 186 and 196, so it runs into the plate, which begins
    // at 190, without coming out at the top.
    MeshMakeSlopedBox(teil, 190, 75, 10, r.lift - 14, Aluminium());
    PlaceAndAppend(kufe, teil, Place(20, 0, 0));
    // The third place turns the runner about the origin after it has moved to z = r.d - 75 .. r.d.
    // The turn negates z, and adding 2 * r.d - 75 brings it back to the same range, now on the
    // right side facing inward.
    AppendChain(mesh, kufe,
                {Place::AsMade(), Place(0, 0, r.d - 75), Place(r.w, 0, 2 * r.d - 75, 180.0f),
                 Place(0, 0, -r.d + 75)});
}

void Schraegbretter(TMeshData2& mesh, const Rahmen& r) {
    ScratchMesh brett;
    // The depth grows from 30 to 230 over length minus end length, which is 200 whatever the bed
    // width: for r.w = 1800 a half board is 900 long with a straight part of 700.
    MeshMakeTrapezoidBoardWithEnd(brett, r.w / 2, 230, r.w / 2 - 200, 30, 16, r.quer);
    // Two half boards make up each end, one from either side. The extra half turn of the second
    // one puts its thickness on the other side, so its z is 16, one board thickness, less: 84
    // against 100 and r.d - 16 against r.d.
    AppendCopies(mesh, brett,
                 {Place(r.w, r.h, 100, 180.0f, 120.0f), Place(0, r.h, 84, 180.0f, 120.0f, 180.0f),
                  Place(r.w, r.h, r.d, 180.0f, 60.0f), Place(0, r.h, r.d - 16, 180.0f, 60.0f, 180.0f)});
}

void AppendFuesse(TMeshData2& mesh, TBettFuss art, const Rahmen& r) {
    ScratchMesh fuss;
    switch (art) {
        case F::Keine:
            break;
        case F::Zylinder:
        case F::ZylinderChrom:
            MeshMakeCylinder(fuss, static_cast<float>(r.lift), 25.0f, SegmentCount(8),
                             art == F::Zylinder ? Aluminium() : ChromTexture);
            AppendAnEcken(mesh, fuss, r, 35);
            break;
        case F::Stabbuendel:
            Stabbuendel(mesh, r);
            break;
        case F::Schraeg:
            // The extra 40 makes up for the tilt: with a lift of 200 the 240 long foot stands
            // about 225 high at 20 degrees, and after lowering by 10 it still reaches into the
            // frame.
            MeshMakeCylinder(fuss, static_cast<float>(r.lift + 40), 25.0f, SegmentCount(8), ChromTexture);
            MeshTransform(fuss, 0, -10, 0, 45.0f, -20.0f, 0.0f);
            // The tilted lower rim rises by at most 25 x sin 20, about 9, so lowering by 10 puts
            // it wholly below the floor. The clamp then flattens it to y = 0. The normals must be
            // renewed afterwards, and before the foot is copied to the corners.
            MeshClampYMin(fuss, 0);
            FlaechenNormalenNeu(fuss);
            AppendAnEckenGedreht(mesh, fuss, r, 26);
            break;
        case F::Vierkant:
            MeshMakeBoxUpright(fuss, r.lift, 50, 50, ChromTexture);
            AppendChain(
                mesh, fuss,
                {Place(10, 0, 10), Place(r.w - 70, 0, 0), Place(0, 0, r.d - 70), Place(-r.w + 70, 0, 0)});
            break;
        case F::Holz:
            Holzbeine(mesh, r);
            break;
        case F::Stern:
            Sternfuesse(mesh, r);
            break;
        case F::Kufen:
            Kufen(mesh, r);
            break;
        case F::Bretter:
            Schraegbretter(mesh, r);
            break;
        case F::Querbretter:
            MeshMakeBoxUpright(fuss, r.h, r.w - 2 * r.s, r.e, r.quer);
            AppendChain(mesh, fuss, {Place(r.s, 0, r.e + 150, 90.0f), Place(0, 0, r.d - 300)});
            break;
    }
}

// Chrome trims at the four corners of a frame: a strip copied and turned at each.
void AppendEckblenden(TMeshData2& mesh, TMeshData2& blende, std::initializer_list<Place> ecken) {
    AppendCopies(mesh, blende, ecken);
}

void AppendZeitschriftenablagen(TMeshData2& mesh, const Rahmen& r, std::int32_t anzahl) {
    ScratchMesh ablage;
    ScratchMesh teil;
    // The clip lies across the thickness of the side board. The 300 high back plate outside it
    // starts at -296 and so ends at y = 4, level with the top of the clip.
    MeshMakeBox(ablage, r.s, 350, 4, Aluminium());
    AppendUpright(ablage, 300, 350, 4, Aluminium(), Place(-4, -296, 0), {}, SizeRule::Any);
    MeshMakeBoxUpright(teil, 240, 350, 4, Aluminium());
    // Moved before it is turned, so that the tilt of 15 degrees pivots about the plate's other
    // face.
    MeshTranslate(teil, -4, 0, 0);
    PlaceAndAppend(ablage, teil, Place(-2, -296, 0, 0.0f, 0.0f, 15.0f));
    ScratchMesh kopie;
    // The copy has to be taken before the first rack is placed, because placing moves the mesh
    // itself.
    MeshAppend(kopie, ablage);
    PlaceAndAppend(mesh, ablage, Place(0, r.lift + r.h, 500));
    // Turned by 180 degrees about the origin, the 350 deep rack lies at negative z; 850 = 500 +
    // 350 brings it opposite the first. A count above 2 still gives two racks.
    if (anzahl >= 2) PlaceAndAppend(mesh, kopie, Place(r.w, r.lift + r.h, 850, 180.0f));
}

void AppendBettkastenSchraeg(TMeshData2& mesh, const Rahmen& r, const TDataZubArrayEntry& zub) {
    const TextureId q = ColourEntry(QuerTextur, zub.Farbe());
    ScratchMesh brett;
    // The end length sets the slope: this board reaches its full depth after 100, the three built
    // next after 200. Starting at z = 100, it does so at z = 200 like the one that starts at z =
    // 0.
    MeshMakeTrapezoidBoardWithEnd(brett, r.ll / 2, 230, r.ll / 2 - 100, 30, 16, q);
    PlaceAndAppend(mesh, brett, Place(r.wl, r.h, 100, -90.0f, 60.0f));
    MeshMakeTrapezoidBoardWithEnd(brett, r.ll / 2, 230, r.ll / 2 - 200, 30, 16, q);
    AppendCopies(mesh, brett,
                 {Place(r.wl - 16, r.h, r.ll, -90.0f, 60.0f, 180.0f), Place(0, r.h, r.ll, 90.0f, 60.0f),
                  Place(16, r.h, 0, -90.0f, 120.0f)});
}

void AppendBettkaesten(TMeshData2& mesh, const Rahmen& r, const TDataZubArrayEntry& zub,
                       std::int32_t anzahl) {
    // The accessory's depth runs along x and its width along z, because the boxes slide out at the
    // sides of the bed.
    const std::int32_t wb = zub.TiefeN() * 10, db = zub.BreiteN() * 10, hb = zub.HoeheN() * 10;
    const TextureId c = ColourTexture(zub.Farbe());
    ScratchMesh kasten;
    ScratchMesh teil;
    AppendBox(kasten, wb - 16, db - 16, 8, c, Place(8, 0, 8), SizeRule::Any);
    MeshMakeBoxUpright(teil, hb - 32, db, 8, c);
    AppendCopies(kasten, teil, {Place(), Place(wb - 8, 0, 0)});
    MeshMakeBoxUpright(teil, hb - 32, wb - 16, 8, c);
    AppendChain(kasten, teil, {Place(8, 0, 8, 90.0f), Place(0, 0, db - 8)});
    // The body is built on y = 0 and lifted by the height of the castors, which are added
    // afterwards and so stay on the floor. The walls are hb - 32 high, so body and castors
    // together come to hb.
    MeshTranslate(kasten, 0, 32, 0);
    MeshMakeBox(teil, 32, 32, 32, SchwarzGlattTexture);
    AppendChain(kasten, teil,
                {Place(32, 0, 32), Place(wb - 96, 0, 0), Place(0, 0, db - 96), Place(-wb + 96, 0, 0)});
    // One box stands at the left edge; two start left of the middle (never right of the edge).
    const std::int32_t x0 = anzahl == 1 ? 0 : std::min(r.w / 2 - wb, 0);
    PlaceAndAppend(mesh, kasten, Place(x0, 0, 300));
    if (anzahl >= 2) {
        // The box is still at x0, so the second one ends up at x0 - wb + max(r.w, 2 * wb). With
        // r.w = 1800 and wb = 1000 the boxes cover -100 to 900 and 900 to 1900: they meet in the
        // middle and stand out equally. With wb = 800 they cover 0 to 800 and 1000 to 1800, flush
        // with both edges.
        MeshTranslate(kasten, -wb, 0, 0);
        PlaceAndAppend(mesh, kasten, Place(std::max(r.w, 2 * wb), 0, 0));
    }
}

void AppendFunktionsSchubkaesten(TMeshData2& mesh, const Rahmen& r, const TDataZubArrayEntry& zub) {
    const std::int32_t wf = zub.BreiteN() * 10, hf = zub.HoeheN() * 10;
    const TextureId q = ColourEntry(QuerTextur, zub.Farbe());
    const std::int32_t s = r.s;
    ScratchMesh teil;
    MeshMakeBoxUpright(teil, hf - s, wf + 2 * s, r.e, q);
    AppendChain(mesh, teil, {Place(0, 20, 2 * s + r.ll, 90.0f), Place(0, 0, s - r.ll)});
    MeshMakeBoxUpright(teil, hf - s, 2 * s + r.ll, s, q);
    // The second placement adds to this one: for s = 50 the board stands first at x = -10, y = 20
    // and then at x = wf + 50, y = 25.
    PlaceAndAppend(mesh, teil, Place(static_cast<float>(-0.2 * s), 20.0f, 0.0f));
    PlaceAndAppend(mesh, teil, Place(wf + 60, 5, 0));
    MeshMakeBoxUpright(teil, hf + 4, TrimBreite(s), 6, ChromTexture);
    MeshTranslate(teil, -3, 10, -1);
    AppendEckblenden(mesh, teil,
                     {Place(-3, 0, 0, 37.0f), Place(wf + 60, 0, -10, -37.0f),
                      Place(-10, 0, 2 * s + r.ll, 135.0f), Place(wf + 80, 0, 2 * s + r.ll, -135.0f)});
}

void Rahmenbett(TMeshData2& mesh, const TDataElementArrayEntry& row, const CZubElement& zub,
                TBoundingbox& box) {
    Rahmen r;
    r.w = row.Breite();
    r.h = row.Hoehe();
    r.d = row.Tiefe();
    const TLiegeflaeche liege = GetLiegeflaeche(row.Beschreibung());
    r.wl = liege.breite;
    r.ll = liege.laenge;
    // The width left beside the mattress is shared by the two sides, and the foot board gets the
    // same thickness; the head board takes the rest of the length. For 1900 x 2150 outside and
    // 1800 x 2000 lying, s = 50 and e = 100. The mattress, starting at z = e, then ends exactly at
    // the foot board.
    r.s = (r.w - r.wl) / 2;
    r.e = r.d - r.ll - r.s;
    r.lift = GetBettFussHoehe(row);
    r.quer = ColourEntry(QuerTextur, row.Farbe());
    ScratchMesh teil;
    AppendUpright(mesh, r.h, r.w - 2 * r.s, r.e, r.quer, Place(r.s, 0, r.e, 90.0f), {}, SizeRule::Any);
    AppendUpright(mesh, r.h, r.w - 2 * r.s, r.s, r.quer, Place(r.s, 0, r.d, 90.0f), {}, SizeRule::Any);
    MeshMakeBoxUpright(teil, r.h, r.d, r.s, r.quer);
    AppendChain(mesh, teil, {Place(), Place(r.w - r.s, 0, 0)});
    AppendBox(mesh, r.wl, r.ll, 100, Matratze(), Place(r.s, r.h - 80, r.e), SizeRule::Any);
    // The frame is built on y = 0 and raised as a whole. The feet must come after this line, since
    // they are modelled from the floor up.
    MeshTranslate(mesh, 0, r.lift, 0);
    AppendFuesse(mesh, GetBettFuss(row.Sockel()), r);
    // Covers frame, mattress and feet; the trims, pillows and accessories that follow do not count
    // towards the box.
    MeshGetBoundingbox(box, mesh);

    // 4 higher than the frame and started 2 below it, so the trim laps over the upper and lower
    // edges by 2 each.
    MeshMakeBoxUpright(teil, r.h + 4, TrimBreite(r.s), 12, ChromTexture);
    MeshTranslate(teil, -3, r.lift - 2, -1);
    AppendEckblenden(mesh, teil,
                     {Place(0, 0, 0, 37.0f), Place(r.w, 0, 0, -37.0f), Place(0, 0, r.d, 135.0f),
                      Place(r.w, 0, r.d, -135.0f)});
    MakeKissen(teil, 400, 600, 80);
    // Half the pillow's width is taken off here, so the x values below are pillow centres. The
    // mattress top lies at r.h + 20 above the lift, so the pillows sink 20 into it.
    MeshTranslate(teil, -300, r.lift + r.h, 600);
    // The outer width decides, not the lying width; exactly 1400 still gets one pillow in the
    // middle. For 1800 the relative steps of 450 and 900 put the centres at 450 and 1350.
    if (r.w > 1400)
        AppendChain(mesh, teil, {Place(r.w / 4, 0, 0), Place(r.w / 2, 0, 0)});
    else
        PlaceAndAppend(mesh, teil, Place(r.w / 2, 0, 0));
    // The accessory numbers count from 1 and are asked for only once the count is known to be at
    // least 1. Where several are fitted, the first entry supplies size and colour for them all.
    if (const std::int32_t n = zub.GetZeitschriftenablageCount(); n >= 1)
        AppendZeitschriftenablagen(mesh, r, n);
    if (zub.GetBettkastenSchraegCount() >= 1)
        AppendBettkastenSchraeg(mesh, r, DataZubArray[zub.GetBettkastenSchraegID(1)]);
    if (const std::int32_t n = zub.GetBettkastenCount(); n >= 1)
        AppendBettkaesten(mesh, r, DataZubArray[zub.GetBettkastenID(1)], n);
    if (zub.GetFunktionsSchubkastenCount() >= 1)
        AppendFunktionsSchubkaesten(mesh, r, DataZubArray[zub.GetFunktionsSchubkastenID(1)]);
}

}  // namespace

// An unknown code yields a value-initialised result and no error, and Rahmenbett computes its
// board thicknesses from whatever comes back.
TLiegeflaeche GetLiegeflaeche(std::int32_t modell) {
    for (const LiegeZeile& zeile : kLiegeflaechen)
        if (zeile.modell == modell) return {zeile.breite, zeile.laenge};
    return {};
}

TBettFuss GetBettFuss(std::uint8_t fussArt) {
    for (const FussZeile& zeile : kFuesse)
        if (fussArt >= zeile.first && fussArt <= zeile.last) return zeile.fuss;
    return F::Keine;
}

// Reads the same code as GetBettFuss but does not depend on it, so a kind without feet is still
// raised.
std::int32_t GetBettFussHoehe(const TDataElementArrayEntry& row) {
    const std::uint8_t art = row.Sockel();
    for (const HoeheZeile& zeile : kFussHoehen)
        if (art >= zeile.first && art <= zeile.last) return zeile.hoehe;
    return kFussHoeheSonst;
}

// The mesh is cleared first because the three constructions only append to it. Any foot code other
// than the two named ones builds a frame bed, including codes unknown to the tables. The panel bed
// is not given zub, so accessories have no effect on it.
void BuildBett(TMeshData2& mesh, const TDataElementArrayEntry& row, const CZubElement& zub,
               TBoundingbox& box) {
    MeshClear(mesh);
    switch (row.Sockel()) {
        case kFussPfostenbett:
            Pfostenbett(mesh, row, zub, box);
            break;
        case kFussPaneelbett:
            Paneelbett(mesh, row, box);
            break;
        default:
            Rahmenbett(mesh, row, zub, box);
            break;
    }
}

// Adapter to the common builder arguments; of the inputs, a bed uses just the accessories.
void BuildBettEntry(TMeshData2& mesh, const TDataElementArrayEntry& row, const ElementBuildInputs& in,
                    TBoundingbox& box) {
    BuildBett(mesh, row, in.zub, box);
}

}  // namespace kv
