// Whole-element meshes: the corner wardrobe, the trapezoid body and the cornice panel.
#include "mesh/bodies/element_meshes.h"

#include <cmath>

#include "base/checked.h"
#include "catalogue/modellreihe.h"
#include "catalogue/tesk3/dimension_tables.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/doors/door_leaf_builders.h"
#include "mesh/doors/front_builders.h"
#include "mesh/interior/accessory_builders.h"
#include "mesh/interior/shelf_builders.h"
#include "mesh/lookups/build_context.h"
#include "mesh/lookups/builder_lookups.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_parts.h"
#include "mesh/shapes/mesh_primitives.h"
#include "mesh/shapes/mesh_profiles.h"

namespace kv {

namespace {

// Sizes come from the row's 16-bit fields, so sums and differences of a few of them stay far inside
// 32 bits and need no overflow checks.

float AsFloat(std::int32_t value) {
    return static_cast<float>(value);
}

// A board `thickness` thick along y from z = 0, startDepth deep at x = 0 and endDepth at
// x = length - endLength, then a straight end of endLength and endDepth up to x = length
// (MeshMakeTrapezoidBoardWithEnd).
struct TrapBoard {
    std::int32_t length = 0;
    std::int32_t endDepth = 0;
    std::int32_t endLength = 0;
    std::int32_t startDepth = 0;
    std::int32_t thickness = 0;
};

// The board with its two lower (code 2) or upper (code 1) faces re-textured (MeshSetGroupTextureId2).
// Left out unless the length, both depths and the thickness are positive and the end lies within the
// length.
void AddTrap(TMeshData2& result, const TrapBoard& board, TextureId texture, const Place& at = {},
             FaceTexture faces = {}) {
    if (board.length <= 0 || board.endDepth <= 0 || board.startDepth <= 0 || board.thickness <= 0 ||
        board.endLength < 0 || board.endLength > board.length)
        return;
    ScratchMesh part;
    MeshMakeTrapezoidBoardWithEnd(part, board.length, board.endDepth, board.endLength, board.startDepth,
                                  board.thickness, texture);
    if (faces.code != 0) MeshSetGroupTextureId2(part, faces.code, faces.texture);
    PlaceAndAppend(result, part, at);
}

bool Within(std::int32_t value, std::int32_t low, std::int32_t high) {
    return value >= low && value <= high;
}

// ---- Corner wardrobe ----------------------------------------------------------------------------------

constexpr std::int32_t kBottomTop = 74;        // top face of the bottom board
constexpr std::int32_t kLeafHandleBase = 789;  // base height of the leaf's handle
constexpr std::int32_t kDistanceStrip = 16;    // thickness of a distance strip and the move it causes
constexpr std::int32_t kDistanceStripWide = 120;

// Series whose corner wardrobe has two straight shelves in the second leg instead of corner shelves.
bool HasStraightShelves(std::int32_t series) {
    return series == TMRVantroSchraenke || Within(series, TMRTuvikA, TMRTuvikE) || series == TMROlvast;
}

bool IsIvetta(std::int32_t series) {
    return Within(series, TMRIvettaA, TMRIvettaH);
}

void AddEckschrankCarcass(TMeshData2& mesh, const TDataElementArrayEntry& row) {
    const std::int32_t W = row.Breite(), W2 = row.Breite2(), H = row.Hoehe(), D = row.Tiefe(),
                       D2 = row.Tiefe2();
    const TextureId backPanel = GetTeilMaterial(row, TTeilArt::Rueckwand),
                    carcass = GetTeilMaterial(row, TTeilArt::Korpus),
                    carcassInner = GetTeilMaterial(row, TTeilArt::KorpusInnen);

    // The back panel of the first leg is built straight into the mesh.
    MakeRueckwand(mesh, W - 16, H - 22, kBottomTop, backPanel);
    MeshTranslate(mesh, 16, 0, 0);
    ScratchMesh part;
    MakeRueckwand(part, W2 - 20, H - 22, kBottomTop, backPanel);
    PlaceAndAppend(mesh, part, Place(AsFloat(W), 0.0f, 4.0f, -90.0f));

    AppendUpright(mesh, H, D - 16, 16, carcass, Place(), {{5, carcassInner}});
    AppendUpright(mesh, H, D2 - 16, 16, carcass, Place(AsFloat(W), 0.0f, AsFloat(W2 - 16), -90.0f),
                  {{4, carcassInner}});
    // Top and bottom board, their inner faces in the inner decor.
    const TrapBoard board{
        .length = W - 16, .endDepth = W2 - 16, .endLength = D2, .startDepth = D, .thickness = 22};
    AddTrap(mesh, board, carcass, Place(16.0f, AsFloat(H - 22), 0.0f), {2, carcassInner});
    AddTrap(mesh, board, carcass, Place(16.0f, 52.0f, 0.0f), {1, carcassInner});

    MakeBlende52Gehrung(part, W - D2 + 16, D - 16, W2 - D + 16, GetTeilMaterial(row, TTeilArt::Sockelblende));
    MeshAppend(mesh, part);
}

void AddEckschrankCornice(TMeshData2& mesh, const TDataElementArrayEntry& row) {
    const std::int32_t W = row.Breite(), W2 = row.Breite2(), H = row.Hoehe(), D = row.Tiefe(),
                       D2 = row.Tiefe2();
    const TextureId cornice = GetTeilMaterial(row, TTeilArt::Kranz);
    const bool full = row.Ausfuehrung() == 2;
    ScratchMesh part;
    MakeKranzEckstueck(part, D, W2 - 16, W2 - D - 16, H, cornice);
    MeshAppend(mesh, part);
    MakeKranzSeite(part, D, H, cornice, full);
    MeshAppend(mesh, part);
    if (row.Modellreihe() == TMRMirek) {
        MakeKranzSeite(part, D2, H, cornice, full);
        PlaceAndAppend(mesh, part, Place(AsFloat(W), 0.0f, AsFloat(W2 - 16), -90.0f));
    }
}

// Shelves and clothes rails at the raster heights. A raster height of 0 (a nominal height without a
// raster) builds no part there.
void AddEckschrankInterior(TMeshData2& mesh, const TDataElementArrayEntry& row) {
    const std::int32_t S = row.Modellreihe(), W = row.Breite(), W2 = row.Breite2(), H = row.Hoehe(),
                       HN = row.HoeheN();
    const std::int32_t zt = GetZubehoerTiefe(row), zt2 = GetZubehoerTiefe2(row);
    const std::int32_t r1 = GetRasterHoehe(1, HN), r2 = GetRasterHoehe(2, HN);
    const TextureId shelf = GetTeilMaterial(row, TTeilArt::Fachboden);

    auto cornerShelf = [&](std::int32_t y) {
        if (y != 0 && y < H - 30)
            AddTrap(mesh,
                    {.length = W - 20,
                     .endDepth = W2 - 20,
                     .endLength = zt2 - 4,
                     .startDepth = zt - 4,
                     .thickness = 22},
                    shelf, Place(16.0f, AsFloat(y), 4.0f));
    };
    if (HasStraightShelves(S)) {
        // Both go in whatever their height.
        for (const std::int32_t y : {r1, r2})
            if (y != 0)
                AppendBox(mesh, W2 - 4, zt2 - 4, 22, shelf, Place(AsFloat(W - 4), AsFloat(y), 4.0f, -90.0f));
    } else if (IsIvetta(S)) {
        cornerShelf(r1);
    } else {
        cornerShelf(r1);
        if (HN >= 203) cornerShelf(r2);
    }

    if (HasStraightShelves(S) || IsIvetta(S)) {
        const std::int32_t y = HasStraightShelves(S) ? r2 : r1;
        if (y != 0) AppendRail(mesh, W2 - 4, Place(AsFloat(W - zt2 / 2), AsFloat(y - 150), 4.0f, -90.0f));
    } else if (r2 != 0) {
        // The two rails cross the corner 50 apart in height.
        if (r2 < H - 30) AppendRail(mesh, W - 20, Place(16.0f, AsFloat(r2 - 100), AsFloat(zt) / 2.0f));
        if (r2 < H - 80)
            AppendRail(mesh, W2 - 20,
                       Place(AsFloat(W) - AsFloat(zt) / 2.0f, AsFloat(r2 - 150), 4.0f, -90.0f));
    }
}

// The one diagonal door leaf: TuerenAnzahl 2 a left leaf, 3 a right leaf, any other value none.
void AddEckschrankLeaf(TMeshData2& mesh, const TDataElementArrayEntry& row) {
    const std::int32_t doors = row.TuerenAnzahl();
    if (doors != 2 && doors != 3) return;
    const std::int32_t W2 = row.Breite2(), D = row.Tiefe();
    const auto k = static_cast<std::int32_t>(std::nearbyint(static_cast<double>(W2 - D) * 1.4));
    const SchranktuerParams leaf{.series = row.Modellreihe(),
                                 .leafTop = GetTuerhoehe(row),
                                 .leafWidth = k + 18,
                                 .openAngle = CurrentBuild().doorOpening,
                                 .frontTexture = GetFrontTextur(row, 1),
                                 .leafTexture = GetTeilMaterial(row, TTeilArt::Tuer),
                                 .innerTexture = GetTeilMaterial(row, TTeilArt::TuerInnen),
                                 .bandTexture = GetTeilMaterial(row, TTeilArt::Band),
                                 .frontStyle = row.Front(),
                                 .frontColour = row.Farbe(),
                                 .carcassColour = row.Aussenfarbe(),
                                 .handleCode = HandleCode(row.Griff()),
                                 .handleBase = kLeafHandleBase};
    ScratchMesh part;
    if (doors == 2) {
        MakeSchranktuerLinks(part, leaf);
        PlaceAndAppend(mesh, part, Place(11.0f, AsFloat(kBottomTop), AsFloat(D - 12), -45.0f));
    } else {
        MakeSchranktuerRechts(part, leaf);
        PlaceAndAppend(mesh, part,
                       Place(AsFloat(W2 - D + 12), AsFloat(kBottomTop), AsFloat(W2 - 12), -45.0f));
    }
}

// ---- Trapezoid body -------------------------------------------------------------------------------------

constexpr std::uint8_t kClosedRight = 3;  // Ausfuehrung: straight part on the right
constexpr std::uint8_t kClosedLeft = 4;   // its mirror image

// The shelves of a Zusatz code.
std::int32_t TrapezShelfCount(std::uint8_t zusatz) {
    switch (zusatz) {
        case 4:
            return 4;
        case 5:
            return 5;
        case 7:
            return 1;
        case 8:
            return 2;
        default:
            return 0;
    }
}

// The sizes of a trapezoid body from its row.
struct Trapez {
    explicit Trapez(const TDataElementArrayEntry& row)
        : kind(row.Ausfuehrung()),
          width(row.Breite()),
          straightLength(row.Breite2()),
          height(row.Hoehe()),
          depth(row.Tiefe()),
          depth2(row.Tiefe2()),
          decor(ColourTexture(row.Farbe())) {}

    std::uint8_t kind;            // kClosedRight, kClosedLeft or open
    std::int32_t width;           // W
    std::int32_t straightLength;  // E: the straight part where the depth is depth2
    std::int32_t height;          // H
    std::int32_t depth;           // D
    std::int32_t depth2;          // D2
    TextureId decor;              // t: every part
};

void AddTrapezCarcass(TMeshData2& mesh, const Trapez& body) {
    const std::int32_t W = body.width, E = body.straightLength, H = body.height, D = body.depth,
                       D2 = body.depth2;
    const TextureId t = body.decor;
    const std::uint8_t kind = body.kind;
    if (kind == kClosedRight) {
        AppendUpright(mesh, H - 16, D2 - 32, 16, t, Place(AsFloat(W - 16), 0.0f, 16.0f));
        AddTrap(mesh, {.length = W, .endDepth = D2 - 16, .endLength = E, .startDepth = D, .thickness = 16}, t,
                Place(0.0f, AsFloat(H - 16), 0.0f));
        AddTrap(mesh,
                {.length = W - 16,
                 .endDepth = D2 - 16,
                 .endLength = E - 16,
                 .startDepth = D - 16,
                 .thickness = 22},
                t, Place(0.0f, 52.0f, 16.0f));
    } else {
        AppendUpright(mesh, H - 16, D - 32, 16, t, Place(0.0f, 0.0f, 16.0f));
        AddTrap(mesh, {.length = W, .endDepth = D - 16, .endLength = E, .startDepth = D2, .thickness = 16}, t,
                Place(AsFloat(W), AsFloat(H), 0.0f, 0.0f, 0.0f, 180.0f));
        AddTrap(mesh,
                {.length = W - 16,
                 .endDepth = D - 16,
                 .endLength = E - 16,
                 .startDepth = D2 - 16,
                 .thickness = 22},
                t, Place(AsFloat(W), 74.0f, 16.0f, 0.0f, 0.0f, 180.0f));
    }
}

void AddTrapezFrontStrips(TMeshData2& mesh, const Trapez& body) {
    const std::int32_t W = body.width, E = body.straightLength, D = body.depth, D2 = body.depth2;
    const TextureId t = body.decor;
    const std::uint8_t kind = body.kind;
    ScratchMesh part;
    if (kind == kClosedRight) {
        MakeBlende52(part, E, D2, t);
        PlaceAndAppend(mesh, part, Place(AsFloat(W - E), 0.0f, 0.0f));
        // The strip across the open left end.
        MakeBlende52(part, D - 16, 0, t);
        PlaceAndAppend(mesh, part, Place(0.0f, 0.0f, 16.0f, -90.0f));
        MakeBlende52Gehrung(part, W - E, D, D2 - D, t);
        MeshAppend(mesh, part);
    } else {
        MakeBlende52(part, E, D, t);
        MeshAppend(mesh, part);
        MakeBlende52(part, D2 - 16, 0, t);
        PlaceAndAppend(mesh, part, Place(AsFloat(W - 16), 0.0f, 16.0f, -90.0f));
        MakeBlende52Gehrung(part, W - E, D - 16, D2 - D, t);
        PlaceAndAppend(mesh, part, Place(AsFloat(E), 0.0f, 0.0f));
    }
}

void AddTrapezCornice(TMeshData2& mesh, const Trapez& body) {
    const std::int32_t W = body.width, E = body.straightLength, H = body.height, D = body.depth,
                       D2 = body.depth2;
    const TextureId t = body.decor;
    const std::uint8_t kind = body.kind;
    ScratchMesh part;
    if (kind == kClosedRight) {
        AppendBox(mesh, 71, D, 35, t, Place(-55.0f, AsFloat(H), 0.0f));
        MakeKranzBlende(part, E, D2, H, t);
        PlaceAndAppend(mesh, part, Place(AsFloat(W - E - 16), 0.0f, 0.0f));
        MakeKranzBlendeSchraeg(part, D, D2 + 55, W - E + 55, H, t);
        PlaceAndAppend(mesh, part, Place(-71.0f, 0.0f, -55.0f));
    } else {
        MakeKranzSeite(part, D, H, t, false);
        MeshAppend(mesh, part);
        MakeKranzBlende(part, E - 16, D, H, t);
        MeshAppend(mesh, part);
        MakeKranzBlendeSchraeg(part, D, D2 - 51, W - E + 55, H, t);
        PlaceAndAppend(mesh, part, Place(AsFloat(E - 16), 0.0f, 0.0f));
        AppendBox(mesh, 71, D2, 35, t, Place(AsFloat(W - 16), AsFloat(H), 0.0f));
    }
}

// ---- Cornice panel --------------------------------------------------------------------------------------

constexpr std::int32_t kKranzblendeDicke = 22;  // every piece of the panel
constexpr std::int32_t kDiagonalForward = 522;  // the diagonal forms lie this far toward the front

}  // namespace

void BuildEckschrank(TMeshData2& mesh, TDataElementArrayEntry row, const AccessorySource& /*zub*/,
                     std::uint8_t propertys, TBoundingbox& box) {
    // The cornice sits on a body 35 lower; every look-up below reads the lowered height.
    if (row.Hoehenstufe() == 1) row.SetHoehe(CheckedNarrow<std::int16_t>(row.Hoehe() - 35));
    const std::int32_t W = row.Breite(), W2 = row.Breite2(), H = row.Hoehe(), D = row.Tiefe(),
                       D2 = row.Tiefe2();

    // The L of the floor plan: the front corners of both legs, at the height with the cornice.
    const float outlineHeight = AsFloat(GetHeightDimension(row.HoeheN(), 1));
    box.extraCount = 2;
    box.extraPoints[1] = TVector{0.0f, outlineHeight, AsFloat(D + 55)};
    box.extraPoints[2] = TVector{AsFloat(W - D2 + 55), outlineHeight, AsFloat(W2)};

    AddEckschrankCarcass(mesh, row);
    if (row.Hoehenstufe() == 1) AddEckschrankCornice(mesh, row);
    // The box is the carcass alone: shelves, rails, leaf and distance strips stay out of it.
    MeshGetBoundingbox(box, mesh);

    AddEckschrankInterior(mesh, row);
    if (CurrentBuild().doorsShown) AddEckschrankLeaf(mesh, row);

    const TextureId carcass = GetTeilMaterial(row, TTeilArt::Korpus);
    if (propertys & kPropertyDistanzLinks)
        AppendUpright(mesh, H, kDistanceStripWide, kDistanceStrip, carcass,
                      Place(-16.0f, 0.0f, AsFloat(D - 136)));
    if (propertys & kPropertyDistanzRechts)
        AppendUpright(mesh, H, kDistanceStripWide, kDistanceStrip, carcass,
                      Place(AsFloat(W2 - D + 136), 0.0f, AsFloat(W2), -90.0f));
    // The body moves clear of the left strip; the box keeps describing the body where it was planned.
    if (propertys & kPropertyDistanzLinks) MeshTranslate(mesh, kDistanceStrip, 0, 0);
}

void BuildTrapezkorpus(TMeshData2& mesh, TDataElementArrayEntry row, const AccessorySource& zub,
                       TBoundingbox& box) {
    MeshClear(mesh);
    const Trapez body(row);
    const std::uint8_t kind = body.kind;
    const bool closed = kind == kClosedRight || kind == kClosedLeft;
    const std::int32_t W = body.width, E = body.straightLength, H = body.height, D = body.depth,
                       D2 = body.depth2, HN = row.HoeheN();
    const TextureId t = body.decor;

    // The back wall: x 0..W, z 0..16.
    AppendUpright(mesh, H - 16, W, 16, t, Place(0.0f, 0.0f, 16.0f, 90.0f));
    if (closed) AddTrapezCarcass(mesh, body);

    const std::int32_t shelves = TrapezShelfCount(row.Zusatz());
    if (closed) {
        for (std::int32_t i = 1; i <= shelves; ++i) {
            const std::int32_t y = GetRasterHoehe(i, HN);
            if (y == 0 || y + 30 >= H) continue;
            if (kind == kClosedRight)
                AddTrap(mesh,
                        {.length = W - 16,
                         .endDepth = D2 - 32,
                         .endLength = E - 16,
                         .startDepth = D - 16,
                         .thickness = 22},
                        t, Place(0.0f, AsFloat(y), 16.0f));
            else
                AddTrap(mesh,
                        {.length = W - 16,
                         .endDepth = D - 32,
                         .endLength = E - 16,
                         .startDepth = D2 - 16,
                         .thickness = 22},
                        t, Place(AsFloat(W), AsFloat(y + 22), 16.0f, 0.0f, 0.0f, 180.0f));
        }
    }
    // The hanging rail goes in at the lowest shelf's raster height even when that shelf was left out.
    const std::uint8_t zusatz = row.Zusatz();
    const std::int32_t railY = zusatz == 7 || zusatz == 8 ? GetRasterHoehe(shelves, HN) : 0;
    if (railY != 0) {
        ScratchMesh rail;
        MakeHaengestange(rail, 300);
        if (kind == kClosedRight)
            PlaceAndAppend(mesh, rail, Place(AsFloat(W - 200), AsFloat(railY), AsFloat(D2 - 200), 135.0f));
        else if (kind == kClosedLeft)
            PlaceAndAppend(mesh, rail, Place(200.0f, AsFloat(railY), AsFloat(D - 200), 45.0f));
        else
            MeshAppend(mesh, rail);
    }

    if (closed) {
        AddTrapezFrontStrips(mesh, body);
        if (row.Hoehenstufe() == 1) AddTrapezCornice(mesh, body);
    }

    if (zub.HasBeleuchtung()) {
        ScratchMesh lamp;
        const bool conesVisible = CurrentBuild().doorOpening == 0.0f;
        // Only a single lamp has its place in this body; more than one is not drawn at all.
        if (MakeBeleuchtung(lamp, zub, 700, H - 58, conesVisible) == 1) {
            const float z = AsFloat((D - D2) / 2 + D2);
            if (kind == kClosedRight)
                PlaceAndAppend(mesh, lamp, Place(AsFloat(W / 2 - 70), AsFloat(H), z, -45.0f));
            else if (kind == kClosedLeft)
                PlaceAndAppend(mesh, lamp, Place(AsFloat(W / 2 + 70), AsFloat(H), z, 45.0f));
            else
                MeshAppend(mesh, lamp);
        }
    }
    MeshGetBoundingbox(box, mesh);
}

void BuildKranzblende(TMeshData2& mesh, TDataElementArrayEntry row, std::uint8_t propertys,
                      TBoundingbox& box) {
    MeshClear(mesh);
    const std::int32_t a = KranzblendeTiefe(row.Modellreihe());
    const std::int32_t W = row.Breite(), D = row.Tiefe();
    const std::int32_t q = D - 30 - a;  // the depth behind the front board
    const std::int32_t h = kKranzblendeDicke;
    const TextureId t = ColourTexture(row.Aussenfarbe());
    const bool links = (propertys & kPropertyDistanzLinks) != 0;
    const bool rechts = (propertys & kPropertyDistanzRechts) != 0;
    switch (row.Ausfuehrung()) {
        case 17:
            AppendBox(mesh, W, D, h, t);
            break;
        case 38:
            AppendBox(mesh, W, a + 30, h, t, Place(0.0f, 0.0f, AsFloat(q)));
            AppendUpright(mesh, h, q, 50, t);
            AppendUpright(mesh, h, q, 50, t, Place(AsFloat(W - 50), 0.0f, 0.0f));
            break;
        case 42:  // the corner form
            AppendBox(mesh, W - D, a + 30, h, t, Place(0.0f, 0.0f, AsFloat(q)));
            AppendUpright(mesh, h, q, 50, t);
            AppendBox(mesh, W - D, a + 30, h, t, Place(AsFloat(q), 0.0f, AsFloat(q), -90.0f));
            AppendUpright(mesh, h, D - a, 50, t,
                          Place(AsFloat(W - 30 - a), 0.0f, AsFloat(W - 30 - a), -90.0f));
            break;
        case 15:
            MeshMakeDiagonalBoard(mesh, links ? 742 : 726, rechts ? 743 : 727, a + 80, h, t);
            MeshTranslate(mesh, 0, 0, kDiagonalForward);
            break;
        case 16:
            MeshMakeDiagonalBoard(mesh, links ? 424 : 408, rechts ? 420 : 404, a + 80, h, t);
            MeshTranslate(mesh, 0, 0, kDiagonalForward);
            break;
        default:
            break;
    }
    MeshGetBoundingbox(box, mesh);
}

std::int32_t KranzblendeTiefe(std::uint8_t series) {
    if (Within(series, TMRVantroSchraenke, TMRVantroBetten) || series == TMROlvast) return 24;
    if (Within(series, TMRTuvikA, TMRFennorExtra) || series == TMRCrella) return 23;
    if (IsIvetta(series)) return 25;
    return 0;
}

}  // namespace kv
