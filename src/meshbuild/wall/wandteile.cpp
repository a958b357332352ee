// The small fixed pieces of the general rows.
#include "meshbuild/wall/wandteile.h"

#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/builder_lookups.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_parts.h"
#include "mesh/shapes/mesh_primitives.h"
#include "meshbuild/beds/bett_teile.h"

namespace kv {

namespace {

// Heights of a piece's lower edge above y 0. kGlasbodenHoehe serves both the glass shelf and the
// mirror plate in BuildWandbord, so changing it moves both.
constexpr std::int32_t kSpiegelHoehe = 1200;
constexpr std::int32_t kWandbordHoehe = 1300;
constexpr std::int32_t kGlasbodenHoehe = 800;

// The casts are required: inside braces a conversion from int32 to float is narrowing and would
// not compile.
TVector P(std::int32_t x, std::int32_t y, std::int32_t z) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

}  // namespace

void Rahmenspiegel(TMeshData2& mesh, std::int32_t w, std::int32_t h, std::int32_t d, std::int32_t e,
                   TextureId back, TextureId t) {
    const std::int32_t d2 = e;
    MeshAddQuadTex(mesh, {P(0, 0, 0), P(w, 0, 0), P(w, h, 0), P(0, h, 0)}, back);
    // The glass is inset by the same 40 that the bevels below use for their inner edge. Change one
    // without the other and a gap or an overlap appears around the glass.
    AddSpiegelflaeche(mesh, w, h, d);
    MeshAddQuadTex(mesh, {P(0, 0, 0), P(0, h, 0), P(0, h, d2), P(0, 0, d2)}, t);
    MeshAddQuadTex(mesh, {P(w, 0, 0), P(w, h, 0), P(w, h, d2), P(w, 0, d2)}, t);
    MeshAddQuadTex(mesh, {P(0, 0, 0), P(w, 0, 0), P(w, 0, d2), P(0, 0, d2)}, t);
    MeshAddQuadTex(mesh, {P(0, h, 0), P(w, h, 0), P(w, h, d2), P(0, h, d2)}, t);
    // Each bevel slopes from the outer edge at d2 to the glass at d. BuildHaengespiegel passes
    // half the depth as e, so a mirror 30 deep has its outer edge at 15 and its glass at 30.
    MeshAddQuadTex(mesh, {P(0, 0, d2), P(40, 40, d), P(w - 40, 40, d), P(w, 0, d2)}, t);
    MeshAddQuadTex(mesh, {P(w - 40, h - 40, d), P(w, h, d2), P(0, h, d2), P(40, h - 40, d)}, t);
    MeshAddQuadTex(mesh, {P(0, 0, d2), P(40, 40, d), P(40, h - 40, d), P(0, h, d2)}, t);
    MeshAddQuadTex(mesh, {P(w - 40, h - 40, d), P(w, h, d2), P(w, 0, d2), P(w - 40, 40, d)}, t);
}

void AddSpiegelflaeche(TMeshData2& mesh, std::int32_t w, std::int32_t h, std::int32_t d) {
    // Comparing with this count shows whether the quad was really added. If it was not, the last
    // polygon is an older one whose texture coordinates must stay untouched.
    const std::int32_t n = mesh.polygonCount;
    MeshAddQuadTex(mesh, {P(40, 40, d), P(w - 40, 40, d), P(w - 40, h - 40, d), P(40, h - 40, d)},
                   SpiegelTexture);
    // The picture's frame is cut off the glass at the sides; a mirror without width keeps the whole picture.
    if (mesh.polygonCount > n && w != 0) {
        // Polygons are numbered from 1, so polygonCount is itself the index of the quad just
        // added.
        const TMeshPolygon& glas = mesh.polygons[mesh.polygonCount];
        // Twice the 40 inset as a share of the width: at w 800 it is 0.1, and the two corners get
        // 0.1 and 0.9.
        const float rand = 80.0f / static_cast<float>(w);
        mesh.vertices[glas.corners[1]].u = rand;
        mesh.vertices[glas.corners[2]].u = 1.0f - rand;
    }
}

void Brettspiegel(TMeshData2& mesh, std::int32_t w, std::int32_t h, std::int32_t d, TextureId t) {
    // The mirror is built sideways, thickness along x and width along z, until the final turn.
    // This call starts the mesh afresh, so it has to come before the glass is appended.
    MeshMakeBoxUpright(mesh, h, w, d, t);
    ScratchMesh glas;
    MeshMakeBoxUpright(glas, h - 50, w - 50, 5, SpiegelTexture);
    MeshSetGroupTextureUV(glas, 3, SpiegelTexture);
    // Half of the 50 taken off each size centres the glass: on a board 630 wide it is 580 wide and
    // runs from 25 to 605. The offset d puts it on the board's front face.
    PlaceAndAppend(mesh, glas, Place(d, 25, 25));
    // The turn carries the width onto negative x, and the shift by w brings it back to 0..w. It
    // acts on the whole mesh, so the glass must already be in it.
    MeshTransform(mesh, w, 0, 0, -90.0f, 0.0f, 0.0f);
}

void BuildHaengespiegel(TMeshData2& mesh, const TDataElementArrayEntry& row, TBoundingbox& box) {
    MeshClear(mesh);
    const TextureId t = ColourTexture(row.Farbe());
    // The nominal width only selects the construction; the measures come from Breite, Hoehe and
    // Tiefe.
    if (row.BreiteN() == 58)
        Rahmenspiegel(mesh, row.Breite(), row.Hoehe(), row.Tiefe(), row.Tiefe() / 2, t, t);
    else if (row.BreiteN() == 63)
        Brettspiegel(mesh, row.Breite(), row.Hoehe(), row.Tiefe(), t);
    MeshTranslate(mesh, 0, kSpiegelHoehe, 0);
    MeshGetBoundingbox(box, mesh);
}

void BuildWandbord(TMeshData2& mesh, const TDataElementArrayEntry& row, TBoundingbox& box) {
    MeshClear(mesh);
    switch (row.Artikelname()) {
        case 37:
            AppendBox(mesh, row.Breite(), row.Tiefe(), row.Hoehe(), GlasTexture, Place(0, kGlasbodenHoehe, 0),
                      SizeRule::Any);
            break;
        case 141: {
            const std::int32_t breite = row.BreiteN() * 10, hoehe = row.HoeheN() * 10;
            MeshMakeBox(mesh, breite, hoehe, 20, SpiegelTexture);
            MeshSetGroupTextureUV(mesh, 4, SpiegelTexture);
            // The plate is made lying down, its height running along z. The quarter turn sends
            // that height below y 0, so the lift includes it: a plate 600 high is raised by 1400
            // and stands from 800 to 1400.
            MeshTransform(mesh, 0, hoehe + kGlasbodenHoehe, 0, 0.0f, 90.0f, 0.0f);
            break;
        }
        default:
            AppendBox(mesh, row.Breite(), row.Tiefe(), row.Hoehe(), ColourTexture(row.Farbe()),
                      Place(0, kWandbordHoehe, 0), SizeRule::Any);
            break;
    }
    MeshGetBoundingbox(box, mesh);
}

void BuildDistanzleiste(TMeshData2& mesh, const TDataElementArrayEntry& row, TBoundingbox& box) {
    BuildDistanzleiste(mesh, row.Hoehe(), row.Tiefe(), row.Breite(), ColourTexture(row.Farbe()), box);
}

void BuildDistanzleiste(TMeshData2& mesh, std::int32_t hoehe, std::int32_t tiefe, std::int32_t dicke,
                        TextureId texture, TBoundingbox& box) {
    // No MeshClear is needed, since making the box replaces what the mesh held.
    MeshMakeBoxUpright(mesh, hoehe, tiefe, dicke, texture);
    MeshGetBoundingbox(box, mesh);
}

void BuildPassepartoutSeiten(TMeshData2& mesh, const TDataElementArrayEntry& row, TBoundingbox& box) {
    MeshClear(mesh);
    AppendUpright(mesh, row.Hoehe(), row.Tiefe(), row.Breite(), ColourTexture(row.Farbe()), Place::AsMade(),
                  {}, SizeRule::Any);
    MeshGetBoundingbox(box, mesh);
}

void BuildPaneel(TMeshData2& mesh, const TDataElementArrayEntry& row, TBoundingbox& box) {
    MeshClear(mesh);
    const std::uint8_t typ = row.Artikelname();
    const std::int32_t w = row.Breite(), h = row.Hoehe();
    const TextureId korpus = GetTeilMaterial(row, 1);
    const TextureId bezug = BezugTextur(row.Front());
    ScratchMesh teil;
    // The panel is laid out flat, with z as its later height. At h 1200, type 46 has upholstery to
    // 420, a strip to 436 and frosted glass between posts to 1020; the other types are upholstered
    // up to 1020.
    if (typ == 46) {
        MakeBezogen(mesh, w, 420, 16, korpus, bezug);
        AppendBox(mesh, w, 16, 16, Aluminium(), Place(0, 0, 420), SizeRule::Any);
        MeshMakeBox(teil, 16, h - 616, 16, Aluminium());
        // Places in a chain add up: the second post is a step of w - 16 from the first and keeps
        // its z of 436.
        AppendChain(mesh, teil, {Place(0, 0, 436), Place(w - 16, 0, 0)});
        MeshMakeBox(teil, w - 32, h - 616, 16, Aluminium());
        MeshSetAllMilchglas(teil);
        PlaceAndAppend(mesh, teil, Place(16, 0, 436));
    } else {
        MakeBezogen(mesh, w, h - 180, 16, korpus, bezug);
    }
    AppendBox(mesh, w, 16, 16, Aluminium(), Place(0, 0, h - 180), SizeRule::Any);
    if (typ == 45) {
        MeshMakeBox(teil, w, 16, 150, GlasTexture);
        MeshSetAllMilchglas(teil);
        // Negative y becomes the front once the panel is stood up, so this glass juts out 150
        // before it.
        PlaceAndAppend(mesh, teil, Place(0, -150, h - 180));
    }
    MakeBezugOberteil(teil, w, row);
    PlaceAndAppend(mesh, teil, Place(0, 0, h - 164));
    // Stands the panel up, z becoming height; the 16 brings its back to z 0. Parts appended after
    // this would stay lying down.
    MeshTransform(mesh, 0, 0, 16, 0.0f, -90.0f, 0.0f);
    MeshGetBoundingbox(box, mesh);
}

std::int32_t GetPassepartoutDicke(std::uint8_t typ) {
    struct Dicke {
        std::uint8_t typ;
        std::int32_t dicke;
    };
    constexpr Dicke kDicken[] = {{115, 60}, {135, 60}, {133, 23}, {134, 15}, {136, 15}, {137, 35}};
    for (const Dicke& d : kDicken)
        if (d.typ == typ) return d.dicke;
    return 0;
}

void BuildPassepartout(TMeshData2& mesh, const TDataElementArrayEntry& row, TBoundingbox& box) {
    MeshClear(mesh);
    const std::uint8_t typ = row.Artikelname();
    const std::int32_t t = GetPassepartoutDicke(typ);
    const std::int32_t w = row.Breite(), h = row.Hoehe(), d = row.Tiefe();
    const TextureId b = ColourTexture(row.Farbe());
    ScratchMesh teil;
    if (typ >= 133 && typ <= 135) {
        // The posts end at h - t, exactly where the top board begins.
        MeshMakeBoxUpright(teil, h - t, d, t, b);
        AppendChain(mesh, teil, {Place(), Place(w - t, 0, 0)});
        AppendBox(mesh, w, d, 22, b, Place(0, h - t, 0), SizeRule::Any);
        if (row.Beschreibung() == 96) {
            const float drittel = static_cast<float>(w) / 3.0f;
            MeshMakeCylinder(teil, 20.0f, 20.0f, SegmentCount(8), Aluminium());
            AppendChain(mesh, teil,
                        {Place(drittel + static_cast<float>(t), static_cast<float>(h - 50), 100.0f),
                         Place(drittel - static_cast<float>(t), 0.0f, 0.0f)});
        }
    } else {
        MeshMakeBoxUpright(teil, h, d, t, b);
        // Here the row's width counts in tens: with w 200 and t 35 the far post starts at 1965,
        // making the pair 2000 wide over its outer faces.
        AppendChain(mesh, teil, {Place(), Place(w * 10 - t, 0, 0)});
    }
    MeshGetBoundingbox(box, mesh);
}

void BuildPlatzhalter(TMeshData2& mesh, const TDataElementArrayEntry& row, TBoundingbox& box) {
    BuildPlatzhalter(mesh, row.BreiteN() * 10, box);
}

void BuildPlatzhalter(TMeshData2& mesh, std::int32_t w, TBoundingbox& box) {
    MeshClear(mesh);
    // One repeat per 1000 mm, matching the 2.0 over the height of 2000, keeps the picture
    // undistorted at any width.
    const float u = static_cast<float>(w) / 1000.0f;
    for (const std::int32_t z : {0, 1, 50})
        MeshAddQuadUV(mesh, {P(0, 0, z), P(w, 0, z), P(w, 2000, z), P(0, 2000, z)},
                      {0.0f, 0.0f, u, 0.0f, u, 2.0f, 0.0f, 2.0f}, PlatzhalterTexture);
    MeshGetBoundingbox(box, mesh);
}

}  // namespace kv
