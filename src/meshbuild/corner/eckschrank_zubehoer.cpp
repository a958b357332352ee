// The interior of the L-shaped corner wardrobes.
#include "meshbuild/corner/eckschrank_zubehoer.h"

#include <algorithm>

#include "base/code_set.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/services/catalogue_services.h"
#include "elements/zubehoer/zub_element.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/doors/front_builders.h"
#include "mesh/interior/accessory_builders.h"
#include "mesh/interior/holder_builders.h"
#include "mesh/interior/shelf_builders.h"
#include "mesh/lookups/builder_lookups.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_parts.h"
#include "mesh/shapes/mesh_primitives.h"
#include "mesh/shapes/mesh_profiles.h"

namespace kv {

namespace {

// Series with corner shelves and small garment holders: 13-18, 29, 30, 47-53, 56, 59, 61, 62.
constexpr CodeSet kEckfachbodenSerien{{13, 18}, 29, 30, {47, 53}, 56, 59, 61, 62};

// Drawer width codes (cm) of the two drawer passes: the wide drawer 480 at the plinth, and the narrow one
// of its own width on the floor. A code of both lists is drawn twice.
constexpr CodeSet kSchubkastenBreit{40, 45, 48, 50, 90, 91, 98, 100};
// Each code here is also in the wide list, and AddFachboeden uses the same set to decide which
// shelves belong in the first leg.
constexpr CodeSet kSchubkastenSchmal{40, 45, 48, 50};

// The colour decors some fittings take whatever the row: brushed aluminium and the dressline decor.
constexpr int kFarbeAluGebuerstet = 3;
constexpr int kFarbeDressline = 8;

// The small hanging kinds that take an accessory place, in the order they are placed.
enum class PlatzArt : std::uint8_t {
    Hosenhalter,
    KrawattenGuertel,
    Hakenleiste,
    Utensilienkorb,
    Haken,
    Stange
};

// One placement rule. Both needs are strict limits: a kind that needs 1053 does not fit at W 1053.
struct PlatzZeile {
    PlatzArt art;
    std::int32_t needWidth;  // an odd place (second leg) fits when W exceeds it
    std::int32_t needDepth;  // an even place (first leg) fits when D exceeds it
    std::int32_t dx;         // odd places: x = W - dx
    float gierGerade;        // even places: turn about y
    float rollGerade;        // even places: turn about z
};
// Legend: kind, needs (width, depth), dx of the odd place, the even place's turn (gier, roll). The even
// place's z is 20, except 400 for the basket and D - 40 for the coat hooks.
constexpr std::array<PlatzZeile, 6> kPlatzArten{{
    {PlatzArt::Hosenhalter, 1053, 500, 20, 0.0f, 180.0f},
    {PlatzArt::KrawattenGuertel, 1033, 480, 20, 0.0f, 0.0f},
    {PlatzArt::Hakenleiste, 913, 360, 20, 0.0f, 0.0f},
    {PlatzArt::Utensilienkorb, 1010, 410, 50, 180.0f, 0.0f},
    {PlatzArt::Haken, 1010, 410, 10, 180.0f, 0.0f},
    {PlatzArt::Stange, 1010, 410, 0, 0.0f, 0.0f},
}};

// The number of ordered units of a kind. Haken is counted by its mounting rails; whether a rail
// also carries hooks is settled later in MakePlatzTeil.
std::int32_t PlatzCount(const CZubElement& zub, PlatzArt art) {
    switch (art) {
        case PlatzArt::Hosenhalter:
            return zub.GetHosenhalterCount();
        case PlatzArt::KrawattenGuertel:
            return zub.GetKrawattenGuertelCount();
        case PlatzArt::Hakenleiste:
            return zub.GetHakenleistenCount();
        case PlatzArt::Utensilienkorb:
            return zub.GetUtensilienKorbCount();
        case PlatzArt::Haken:
            return zub.GetBefestigungsleiste40Count();
        case PlatzArt::Stange:
            return zub.GetKleiderStangenCount();
    }
    return 0;
}

// Odd places lie in the second leg and even ones in the first. Place numbers start at 1; a
// negative number would count as even, because the remainder would be -1.
bool Ungerade(int platz) {
    return platz % 2 == 1;
}

// The part of a place-table unit; its shape may depend on the leg it goes to.
void MakePlatzTeil(TMeshData2& part, const EckMasse& m, const CZubElement& zub, PlatzArt art, int platz,
                   std::int32_t einheit) {
    switch (art) {
        case PlatzArt::Hosenhalter:
            MakeHosenhalter(part);
            break;
        case PlatzArt::KrawattenGuertel:
            MakeKrawattenGuertelhalter(part, Ungerade(platz) ? 5 : 4);
            break;
        case PlatzArt::Hakenleiste:
            MakeHakenleiste(part);
            break;
        case PlatzArt::Utensilienkorb:
            MakeUtensilienkorb(part);
            break;
        case PlatzArt::Haken:
            // Hooks are handed out in unit order: with two rails and one set of hooks, the first
            // rail gets them and the second stays bare. The length follows the depth of the leg
            // the place lies in.
            MakeGarderobenhaken(part, Ungerade(platz) ? m.D2 - 40 : m.D - 52,
                                zub.GetGardrobenhakenCount() >= einheit ? kMitGarderobenhaken : 0);
            break;
        case PlatzArt::Stange:
            MakeKleiderstange(part, m.S - 4);
            break;
    }
}

// Places are given out greedily in table order, so an earlier kind has first choice and a later
// one takes what is left. The table order is therefore part of the result.
void AddPlatzArten(TMeshData2& mesh, const EckMasse& m, const CZubElement& zub, ZubehoerPlaetze& plaetze) {
    for (const PlatzZeile& zeile : kPlatzArten) {
        // At most two units of a kind are placed, however many were ordered.
        const std::int32_t count = std::min(PlatzCount(zub, zeile.art), std::int32_t{2});
        for (std::int32_t einheit = 1; einheit <= count; ++einheit) {
            const int platz = plaetze.TakeZubehoerPlatz(zeile.needWidth, zeile.needDepth);
            // No free place fits, so this unit is left out and the loop goes on; nothing is
            // reported.
            if (platz == 0) continue;
            ScratchMesh part;
            MakePlatzTeil(part, m, zub, zeile.art, platz, einheit);
            const float y = plaetze.ZubehoerPlatzHoehe(platz);
            // The rail still uses up a place, which later units then cannot take, but its height
            // comes from raster level 2 and not from that place.
            if (zeile.art == PlatzArt::Stange) {
                // Every rail hangs along the second leg, wherever its place lies.
                PlaceAndAppend(mesh, part, Place(m.W - m.ZT2 / 2, GetRasterHoehe(2, m.HC) - 500, 4, -90.0f));
            } else if (Ungerade(platz)) {
                PlaceAndAppend(
                    mesh, part,
                    Place(static_cast<float>(m.W - zeile.dx), y, static_cast<float>(m.S - 6), -90.0f));
            } else {
                // Depth of an even place. Only the basket and the coat hooks differ from the
                // common 20, and the hooks alone depend on D.
                const std::int32_t z = zeile.art == PlatzArt::Utensilienkorb ? 400
                                       : zeile.art == PlatzArt::Haken        ? m.D - 40
                                                                             : 20;
                PlaceAndAppend(
                    mesh, part,
                    Place(18.0f, y, static_cast<float>(z), zeile.gierGerade, 0.0f, zeile.rollGerade));
            }
        }
    }
}

// Shelves of the accessory list at raster level i + 2 of their unit number: a narrow width in the first
// leg, any other along the second leg.
void AddFachboeden(TMeshData2& mesh, const EckMasse& m, const CZubElement& zub) {
    for (std::int32_t i = 1; i <= zub.GetFachboedenCount(); ++i) {
        const TDataZubArrayEntry& boden = ZubZeileNr(zub.GetFachBodenID(i));
        // A row of another class is skipped but still counts in i, so the shelves after it keep
        // their levels: unit 1 belongs to level 3 and unit 2 to level 4 in any case.
        if (!kFachbodenKlassen.Contains(boden.Zubehoername())) continue;
        const std::int32_t y = GetRasterHoehe(i + 2, m.HC);
        // Drops shelves at or under the inner floor. P is 74, or 622 above a drawer zone, so a
        // zone removes the shelves that would lie inside it.
        if (y <= m.P) continue;
        const std::int32_t t = ZubStaerkeMM(boden.Beschreibung());
        const TextureId textur = ColourTexture(boden.Farbe());
        // BreiteN is in centimetres: 45 gives a board of 446. Outside the narrow set the code is
        // not used for the size, and the board runs the whole second leg, S - 4.
        if (kSchubkastenSchmal.Contains(boden.BreiteN()))
            AppendBox(mesh, boden.BreiteN() * 10 - 4, m.ZT2 - 4, t, textur, Place(32, y, 4));
        else
            AppendBox(mesh, m.S - 4, m.ZT2 - 4, t, textur, Place(m.W - 4, y, 4, -90.0f));
    }
}

// The wide pass of the two drawer passes. Every match is drawn 480 wide, whatever its own code
// says; the narrow pass is in AddFixeArten.
void AddSchubkaesten(TMeshData2& mesh, const EckMasse& m, const CZubElement& zub) {
    for (std::int32_t i = 1; i <= zub.GetSchubkaestenCount(); ++i) {
        const TDataZubArrayEntry& sk = ZubZeileNr(zub.GetSchubkaestenID(i));
        if (!kSchubkastenBreit.Contains(sk.BreiteN())) continue;
        ScratchMesh part;
        MakeSchubkasten(part, 480, m.ZT - 100, sk.HoeheN() * 10, sk.Farbe(), GetZubehoerTextur(sk));
        // The drawer is 100 shallower than ZT but starts at 104 instead of 4, so its far edge ends
        // at ZT + 4, level with the fittings of full depth placed at z = 4.
        PlaceAndAppend(mesh, part, Place(0, 74, 104));
    }
}

// Adds the fittings whose position does not depend on the accessory places. They neither ask for a
// place nor occupy one, so they have no influence on what AddPlatzArten can fit.
void AddFixeArten(TMeshData2& mesh, const EckMasse& m, const CZubElement& zub) {
    for (std::int32_t i = 1; i <= zub.GetTLEinteilungRechtsCount(); ++i) {
        const TDataZubArrayEntry& e = ZubZeileNr(zub.GetTLEinteilungRechtsID(i));
        ScratchMesh part;
        MakeTLEinteilung(part, m.W - 64, m.ZT, m.H, e.Farbe(), e.Beschreibung());
        PlaceAndAppend(mesh, part, Place(16, 74, 16));
    }
    AddSchubkaesten(mesh, m, zub);
    std::int32_t hVorher = 0;  // height of the unit handled just before
    for (std::int32_t i = 1; i <= zub.GetSchubkaestenHochNiedrigCount(); ++i) {
        const TDataZubArrayEntry& sk = ZubZeileNr(zub.GetSchubkaestenHochNiedrigID(i));
        ScratchMesh part;
        MakeSchubkastenHochNiedrig(part, 480, m.ZT, sk.HoeheN() * 10, sk.Farbe(), GetZubehoerTextur(sk));
        // The first unit sits at 684, since i - 1 is 0 and hVorher does not count yet. With units
        // of 160 each, the next ones follow at 524 and 364.
        PlaceAndAppend(mesh, part, Place(32, 684 - (i - 1) * hVorher, 0));
        // Must stay after the placement, which needs the height of the unit before and not that of
        // the current one. HoeheN is in centimetres.
        hVorher = sk.HoeheN() * 10;
    }
    for (std::int32_t i = 1; i <= zub.GetGitterbodenCount(); ++i) {
        const TDataZubArrayEntry& g = ZubZeileNr(zub.GetGitterbodenID(i));
        ScratchMesh part;
        MakeGitterboden(part, g.BreiteN() * 10, m.ZT);
        PlaceAndAppend(mesh, part, Place(16, 200, 4));
    }
    for (std::int32_t i = 1; i <= zub.GetMeshkorbCount(); ++i) {
        const TDataZubArrayEntry& k = ZubZeileNr(zub.GetMeshkorbID(i));
        ScratchMesh part;
        MakeMeshkorb(part, 400, m.ZT, k.HoeheN() * 10, k.Farbe(), GetZubehoerTextur(k));
        PlaceAndAppend(mesh, part, Place(32, 0, 4));
    }
    for (std::int32_t i = 1; i <= zub.GetSchubkaestenCount(); ++i) {
        const TDataZubArrayEntry& sk = ZubZeileNr(zub.GetSchubkaestenID(i));
        if (!kSchubkastenSchmal.Contains(sk.BreiteN())) continue;
        ScratchMesh part;
        // Here the drawer takes its width from the code: 45 gives 450 - 50 = 400.
        MakeSchubkasten(part, sk.BreiteN() * 10 - 50, m.ZT - 100, sk.HoeheN() * 10, sk.Farbe(),
                        GetZubehoerTextur(sk));
        PlaceAndAppend(mesh, part, Place(32, 0, 104));
    }
    const std::int32_t schuhe = zub.GetSchuhablageAuszugCount();
    for (std::int32_t i = 1; i <= schuhe; ++i) {
        ScratchMesh part;
        // The builder receives the total count, not the number of this unit, so every pass hands
        // it the same values.
        MakeSchuhablageAuszug(part, 480, m.ZT, schuhe);
        PlaceAndAppend(mesh, part, Place(32, 200, 4));
    }
    for (std::int32_t i = 1; i <= zub.GetFachbodenSchuhhalterCount(); ++i) {
        ScratchMesh part;
        MakeFachbodenSchuhhalter(part, 480, m.ZT, ColourTexture(kFarbeDressline));
        PlaceAndAppend(mesh, part, Place(32, 500, 4));
    }
    for (std::int32_t i = 1; i <= zub.GetHosenauszugCount(); ++i) {
        ScratchMesh part;
        MakeHosenauszug(part, 330, m.ZT);
        // Measured from the nominal height code in centimetres rather than from m.H, so a carcass
        // lowered for the cornice does not move it. Code 217 gives 2170 - 550 = 1620.
        PlaceAndAppend(mesh, part, Place(100, m.HC * 10 - 550, 4));
    }
    AddFachboeden(mesh, m, zub);
    for (std::int32_t i = 1; i <= zub.GetAuszugsbodenCount(); ++i) {
        ScratchMesh part;
        MakeAuszugsboden(part, 480, m.ZT, ColourTexture(kFarbeDressline));
        PlaceAndAppend(mesh, part, Place(32, 900, 4));
    }
    for (std::int32_t i = 1; i <= zub.GetAbschlussbodenCount(); ++i) {
        ScratchMesh part;
        MakeAbschlussboden(part, 460, m.ZT);
        PlaceAndAppend(mesh, part, Place(32, 700, 4));
    }
    for (std::int32_t i = 1; i <= zub.GetAbschlussbodenGlasCount(); ++i) {
        ScratchMesh part;
        MakeAbschlussbodenGlas(part, 460, m.ZT);
        PlaceAndAppend(mesh, part, Place(32, 700, 4));
    }
}

// The corner shelves of the corner-shelf series: fixed ones at raster levels 1 and 2 (the upper one with
// the bent rail), then the counted plain and railed units.
void AddEckfachboeden(TMeshData2& mesh, const EckMasse& m, const CZubElement& zub, ZubehoerPlaetze& plaetze) {
    auto grh = [&](std::int32_t n) { return GetRasterHoehe(n, m.HC); };
    // Both limits are exclusive: with H 2000 a shelf may lie from 105 to 1969.
    auto passt = [&](std::int32_t y) { return y > 104 && m.H - 30 > y; };
    auto eckboden = [&](std::int32_t y, bool withRail) {
        ScratchMesh part;
        MakeEckfachboden(part, m, withRail);
        PlaceAndAppend(mesh, part, Place(0, y, 0));
    };
    // Any drawer value other than 0 counts here, a wider test than the 10 or 11 that makes
    // BuildEckschrank2trg add its drawer zone.
    const bool ohneSchubkastenzone = m.row.Schubkasten() == 0;
    bool railUsed = false;
    // The level 2 shelf needs a height code above 202, no drawers and room below the top. When it
    // is built it takes the rail.
    if (m.HC > 202 && ohneSchubkastenzone && m.H - 30 > grh(2)) {
        eckboden(grh(2), true);
        railUsed = true;
    }
    // The level 1 shelf gets the rail only if level 2 did not, so the fixed shelves never carry
    // two.
    if (m.H - 30 > grh(1)) eckboden(grh(1), !railUsed);

    const std::int32_t plain = zub.GetEckFachboedenCount();
    // Five positions are defined below, so further plain units are not drawn. They still count in
    // plain, which sets the starting level of the railed units.
    for (std::int32_t i = 1; i <= std::min(plain, std::int32_t{5}); ++i) {
        std::int32_t y = 0;
        switch (i) {
            case 1:
            case 2:
                y = grh(i + 2);
                break;
            case 3:
                // With drawers the third shelf is set 300 above level 3 instead of at level 5.
                y = ohneSchubkastenzone ? grh(5) : grh(3) + 300;
                break;
            case 4:
                // For height codes above 202 the shelf lies half a raster step beyond level 1, on
                // the side away from level 2; otherwise it lies midway between levels 3 and 4.
                // Levels at 1200 and 1600 would give 1400; odd differences are cut to whole
                // millimetres.
                y = m.HC > 202 ? grh(1) + (grh(1) - grh(2)) / 2 : grh(4) + (grh(3) - grh(4)) / 2;
                break;
            default:
                y = grh(3) + (grh(2) - grh(3)) / 2;
                break;
        }
        // A shelf that does not fit is dropped, not moved, and the next unit keeps its own
        // position.
        if (!passt(y)) continue;
        eckboden(y, false);
        if (i == 4) {
            plaetze.Belegen(3);
            plaetze.Belegen(4);
        }
    }
    for (std::int32_t j = 1; j <= zub.GetEckFachboedenMKCount(); ++j) {
        // The railed units continue the numbering after the plain ones: with two plain units the
        // first railed one goes to level 5.
        const std::int32_t y = grh(plain + j + 2);
        if (y > 124) eckboden(y, true);
    }
}

}  // namespace

// The number is used directly as the index into the accessory table, so it has to be a valid row
// number. The result is a reference into the table, not a copy.
const TDataZubArrayEntry& ZubZeileNr(std::int32_t n) {
    return DataZubArray[n];
}

// Collects the measures that the corner builders share. The row is copied into the result, so size
// corrections have to be made before this call; later changes to the caller's row do not reach m.
EckMasse EckMasseOf(const TDataElementArrayEntry& row) {
    EckMasse m;
    m.row = row;
    m.W = row.Breite();
    m.S = row.Breite2();
    m.H = row.Hoehe();
    m.D = row.Tiefe();
    m.D2 = row.Tiefe2();
    m.HC = row.HoeheN();
    // The inner floor of a carcass without a drawer zone. AddSchubkastenzone raises this value
    // later.
    m.P = 74;
    m.ZT = GetZubehoerTiefe(row);
    m.ZT2 = GetZubehoerTiefe2(row);
    return m;
}

TextureId Teil(const EckMasse& m, int kind) {
    return GetTeilMaterial(m.row, kind);
}

bool AppendBoxGruppe(TMeshData2& mesh, std::int32_t w, std::int32_t d, std::int32_t h, TextureId texture,
                     int gruppe, TextureId gruppenTextur, const Place& at) {
    // A size of zero or less is a normal outcome for small elements: nothing is added, and false
    // tells the caller so.
    if (w <= 0 || d <= 0 || h <= 0) return false;
    ScratchMesh part;
    MeshMakeBox(part, w, d, h, texture);
    // Set while the box is still on its own, because the group number refers to the groups of this
    // part.
    MeshSetGroupTextureId(part, gruppe, gruppenTextur);
    PlaceAndAppend(mesh, part, at);
    return true;
}

TextureId ZubBodenTextur(const EckMasse& m, const TDataZubArrayEntry& zub) {
    // Colour 0 stands for no colour of its own, and the board then takes the element's material of
    // kind 7, as the corner shelves do.
    return zub.Farbe() == 0 ? Teil(m, 7) : ColourTexture(zub.Farbe());
}

ZubehoerPlaetze::ZubehoerPlaetze(std::int32_t hoeheN, std::int32_t H, std::int32_t W, std::int32_t D)
    : hoeheN_(hoeheN), W_(W), D_(D) {
    // A place starts out free only if it lies below H - 30, so a low carcass loses places before
    // anything is handed out. ZubehoerPlatzHoehe reads hoeheN_, which the initialiser list has
    // already set.
    for (int i = 1; i <= kAnzahl; ++i)
        frei_[static_cast<std::size_t>(i)] = static_cast<float>(H - 30) > ZubehoerPlatzHoehe(i);
}

float ZubehoerPlaetze::ZubehoerPlatzHoehe(int i) const {
    // Two neighbouring numbers share a height, one in each leg: places 1 and 2 use raster level 2,
    // places 3 and 4 level 3, each 200 below the level.
    return static_cast<float>(GetRasterHoehe((i - 1) / 2 + 2, hoeheN_) - 200);
}

// Hands out the lowest free number that fits and marks it as taken; 0 means none. With W 1000, D
// 580 and needs of 1053 and 500, place 1 is passed over and place 2 is returned.
int ZubehoerPlaetze::TakeZubehoerPlatz(std::int32_t needWidth, std::int32_t needDepth) {
    for (int i = 1; i <= kAnzahl; ++i) {
        if (!frei_[static_cast<std::size_t>(i)]) continue;
        const bool passt = Ungerade(i) ? W_ > needWidth : D_ > needDepth;
        // A place that is too small for this kind stays free, so a kind with smaller needs can
        // still get it.
        if (!passt) continue;
        frei_[static_cast<std::size_t>(i)] = false;
        return i;
    }
    return 0;
}

void ZubehoerPlaetze::Belegen(int i) {
    // The checked access throws std::out_of_range for a number outside the array instead of
    // writing past it.
    frei_.at(static_cast<std::size_t>(i)) = false;
}

bool ZubehoerPlaetze::IstFrei(int i) const {
    return frei_.at(static_cast<std::size_t>(i));
}

void MakeEckfachboden(TMeshData2& out, const EckMasse& m, bool withRail) {
    // The output is emptied first, so the caller gets just this shelf and must not pass a mesh
    // whose contents it still needs.
    MeshClear(out);
    const TextureId boden = Teil(m, 7);
    AppendBox(out, m.W - 20, m.ZT - 4, 22, boden, Place(16, 0, 4));
    // Begins at z = ZT, where the first board ends (4 + ZT - 4), so the two boards form the L
    // without overlapping.
    AppendBox(out, m.ZT2 - 4, m.S - m.ZT, 22, boden, Place(m.W - m.ZT2, 0, m.ZT));
    {
        ScratchMesh ecke;
        // Fills the inner corner between the two boards: the piece starts 215 before the second
        // board's edge and at the front edge of the first.
        MeshMakeTriangleBoard(ecke, 215, 22, SegmentCount(7), boden);
        PlaceAndAppend(out, ecke, Place(m.W - m.ZT2 - 215, 0, m.ZT));
    }
    if (!withRail) return;
    // Each straight rail is added only if its leg is large enough. At the limit of D 310 the start
    // would be D - 290 = 20, close to the back.
    if (m.D > 310) AppendRail(out, 402, Place(16, -100, m.D - 290));
    if (m.W > 860) AppendRail(out, 402, Place(840, -100, m.S + m.D - 586, 90.0f));
    const TextureId alu = ColourTexture(kFarbeAluGebuerstet);
    ScratchMesh bogen;
    MeshMakeBentTube(bogen, 422.0f, 90.0f, SweepSteps(7), 11.0f, SegmentCount(8), alu);
    MeshTranslate(bogen, 418, -100, m.D + 132);
    // The clamps work on shelf coordinates, so they must follow the translation. They cut the bend
    // off 2 short of z = 0 and of x = W, keeping it inside the carcass.
    MeshClampZMin(bogen, 2);
    MeshClampXMax(bogen, m.W - 2);
    MeshAppend(out, bogen);
    ScratchMesh stab;
    MeshMakeCylinder(stab, 100.0f, 11.0f, SegmentCount(8), alu);
    PlaceAndAppend(out, stab, Place(716.4f, -100.0f, static_cast<float>(m.D) - 166.4f));
}

void AddGarderobenhalterKlein(TMeshData2& mesh, const EckMasse& m, const CZubElement& zub) {
    const std::int32_t n = zub.GetGardrobenhalterkleinCount();
    if (n == 0) return;
    // A single holder goes to one side only, left for Ausfuehrung 2 and right for any other value.
    // Two or more give one on each side, and further ones are not drawn.
    const bool links = n >= 2 || m.row.Ausfuehrung() == 2;
    const bool rechts = n >= 2 || m.row.Ausfuehrung() != 2;
    // With Hoehenstufe 1 the holder sits 35 higher, the same amount by which BuildEckschrank2trg
    // lowers H for a cornice in the series it adjusts.
    const std::int32_t y = m.row.Hoehenstufe() == 1 ? m.H + 35 : m.H;
    if (links) {
        ScratchMesh part;
        MakeGarderobenhalterKlein(part);
        PlaceAndAppend(mesh, part, Place(0, y, m.D / 2));
    }
    if (rechts) {
        ScratchMesh part;
        MakeGarderobenhalterKlein(part);
        // S + 16 is the outer face of the end side, which stands beyond S.
        PlaceAndAppend(mesh, part, Place(m.W - m.ZT2 / 2, y, m.S + 16, 90.0f));
    }
}

// Expects m with its final P, so a drawer zone must already have been added. The fixed fittings
// and the place-bound kinds are for every series; corner shelves and small garment holders follow
// only for the series in kEckfachbodenSerien.
void BuildEckschrankZubehoer(TMeshData2& mesh, const EckMasse& m, const CZubElement& zub) {
    ZubehoerPlaetze plaetze(m.HC, m.H, m.W, m.D);
    AddFixeArten(mesh, m, zub);
    AddPlatzArten(mesh, m, zub, plaetze);
    if (!kEckfachbodenSerien.Contains(m.row.Modellreihe())) return;
    AddEckfachboeden(mesh, m, zub, plaetze);
    AddGarderobenhalterKlein(mesh, m, zub);
}

}  // namespace kv
