// The Tesk3 beds, the luggage compartment and the overbed units: boards and boxes placed straight, the
// bridge's covers and the towers' pieces fitted to the measures of the rows.
#include "seriesmesh/tesk3/tesk3_betten.h"

#include "catalogue/tesk3/dimension_tables.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/build_context.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_parts.h"
#include "mesh/shapes/mesh_primitives.h"
#include "mesh/shapes/mesh_profiles.h"
#include "seriesmesh/tesk3/doors/tesk3_falttueren.h"
#include "seriesmesh/tesk3/tesk3_abschluss.h"
#include "seriesmesh/tesk3/tesk3_teile.h"
#include "seriesmesh/tesk3/wardrobes/tesk3_schrank_masse.h"

namespace kv {

namespace {

std::int32_t Sum(std::int64_t v) {
    return Tesk3Sum(v);
}

// The lift of the bed frame by article type; any type not listed 0.
struct Aufbau {
    std::uint8_t typ;
    std::int32_t hoehe;
};
constexpr Aufbau kAufbauHoehen[] = {{14, 150}, {15, 230}, {16, 74}, {17, 74}, {18, 154}, {19, 154}};

// ---- Bed --------------------------------------------------------------------------------------------------
// The frame spans the bed's width plus 84: between its 16-mm sides the mattress plate, 26 wider than the bed
// on either side.
constexpr std::int32_t kBettZugabe = 84;
constexpr std::int32_t kKopfteilHoehe = 720;
constexpr std::int32_t kKopfteilNiedrig = 480;  // for +111 = 6
constexpr std::int32_t kPlatte = 100;           // the mattress plate's height
// The fitted pieces of the bed:
// - the headboard cushions stand on the mattress plate against the headboard, this thick; their row of
//   two, 58 in from each side and 80 apart, fills the frame's width;
constexpr std::int32_t kKissenTiefe = 80;
constexpr std::int32_t kKissenRand = 58;
constexpr std::int32_t kKissenAbstand = 80;
// - the foot board stands 50 in from either side (between the corner posts), so it is the bed's width
//   less 16 wide;
constexpr std::int32_t kFussRand = 50;
// - types 14 and 15 carry one round foot, at x 40, and two square posts, the second moved by the bed's
//   width less 116;
// - the second corner post under the cross board is 300 lower than the first.
constexpr std::int32_t kRundFussX = 40;
constexpr std::int32_t kPfostenX = 100;
constexpr std::int32_t kPfostenVersatz = 116;
constexpr std::int32_t kEckpfostenTiefer = 300;

struct BettMasse {
    std::int32_t B = 0;       // the bed's width
    std::int32_t aussen = 0;  // the frame's outer width
    std::int32_t L = 0;       // the lying length
    std::int32_t A = 0;       // the frame's lift
};

// The bed-box frame: the two sides from the headboard to the foot board's front, colour 1; the outer
// faces of types 14 and 15 in colour 13.
void Rahmen(TMeshData2& mesh, const TTesk3DataEntry& row, const BettMasse& m, std::int32_t fussVorn) {
    const std::uint8_t typ = row.Artikelname();
    const std::int32_t hoehe = typ == 15 ? 230 : 150;
    const std::int32_t y = typ == 15 ? m.A - 80 : m.A;
    const bool aussenFarbe = typ == 14 || typ == 15;
    ScratchMesh teil;
    for (const bool links : {true, false}) {
        MeshMakeBox(teil, 16, Sum(std::int64_t{fussVorn} - 16), hoehe, Tesk3Farbe(row, 1));
        if (aussenFarbe) MeshSetPolygonTexture(teil, links ? 6 : 4, Tesk3Farbe(row, 13));
        Tesk3Anhaengen(mesh, teil, links ? 0 : Sum(std::int64_t{m.aussen} - 16), y, 16);
    }
}

// The feet: posts under types 14 and 15, corner posts for +112 = 23, else corner posts with a cross board.
void Fuesse(TMeshData2& mesh, const TTesk3DataEntry& row, const BettMasse& m) {
    const std::uint8_t typ = row.Artikelname();
    const TextureId farbe1 = Tesk3Farbe(row, 1);
    const std::int64_t L = m.L, aussen = m.aussen;
    if (typ == 14 || typ == 15) {
        for (const std::int64_t x :
             {std::int64_t{kPfostenX}, std::int64_t{kPfostenX} + m.B - kPfostenVersatz})
            AppendBox(mesh, 50, 50, Sum(std::int64_t{m.A} + 20), ColourTexture(3),
                      Place(Sum(x), 0, Sum(L - 65)));
        return;
    }
    const bool nurPfosten = row.Beschreibung() == 23;
    const std::int32_t hoch = Sum(std::int64_t{m.A} + (nurPfosten ? 150 : 300));
    AppendBox(mesh, 50, 50, hoch, farbe1, Place(0, 0, Sum(L + 35)));
    AppendBox(mesh, 50, 50, nurPfosten ? hoch : Sum(std::int64_t{hoch} - kEckpfostenTiefer), farbe1,
              Place(Sum(aussen - 50), 0, Sum(L + 35)));
    if (!nurPfosten) AppendBox(mesh, m.aussen, 50, 16, farbe1, Place(0, hoch, Sum(L + 35)));
}

}  // namespace

std::int32_t Tesk3BettAufbauHoehe(std::uint8_t type) {
    for (const Aufbau& a : kAufbauHoehen)
        if (a.typ == type) return a.hoehe;
    return 0;
}

void BuildTesk3Bett(TMeshData2& mesh, const TTesk3DataEntry& row, TBoundingbox& bbox) {
    MeshClear(mesh);
    BoundingboxClear(bbox);
    const std::uint8_t typ = row.Artikelname();
    BettMasse m;
    m.B = Sum(std::int64_t{row.BreiteN()} * 10);
    m.aussen = Sum(std::int64_t{m.B} + kBettZugabe);
    m.L = Sum(std::int64_t{row.BreiteN2()} * 10);
    m.A = Tesk3BettAufbauHoehe(typ);
    const TextureId farbe1 = Tesk3Farbe(row, 1);
    const bool kopfNiedrig = typ != 21 && row.Ausfuehrung() == 6;
    AppendBox(mesh, m.aussen, 16, kopfNiedrig ? kKopfteilNiedrig : kKopfteilHoehe, farbe1, Place(0, 0, 0));
    if (typ == 21) {
        MeshGetBoundingbox(bbox, mesh);
        return;
    }

    // The foot board closes the frame in front of the mattress plate, which is 13 longer on types 14
    // and 15.
    const bool hoheFuesse = typ == 14 || typ == 15;
    const std::int64_t L = m.L;
    const std::int32_t platte = Sum(L + (hoheFuesse ? 53 : 40));
    const std::int32_t fussVorn = Sum(std::int64_t{platte} + 32);
    Rahmen(mesh, row, m, fussVorn);
    const std::int32_t fussBreite = Sum(std::int64_t{m.aussen} - 2 * kFussRand);
    const std::int32_t fussZ = Sum(std::int64_t{fussVorn} - 16);
    if (hoheFuesse) {
        const std::int32_t hoehe = typ == 15 ? 230 : 150;
        const std::int32_t y = typ == 15 ? m.A - 80 : m.A;
        AppendBox(mesh, fussBreite, 16, hoehe, farbe1, Place(kFussRand, y, fussZ));
        ScratchMesh rund;
        MeshMakeCylinder(rund, static_cast<float>(hoehe - 2), 50.0f, SegmentCount{16}, ColourTexture(3));
        Tesk3Anhaengen(mesh, rund, kRundFussX, m.A + 1, Sum(L + 45));
    } else if (row.Beschreibung() == 23) {
        AppendBox(mesh, fussBreite, 16, 150, farbe1, Place(kFussRand, m.A, fussZ));
    } else {
        AppendBox(mesh, fussBreite, 16, 250, farbe1, Place(kFussRand, m.A + 50, fussZ));
    }

    AppendBox(mesh, Sum(std::int64_t{m.B} + 52), platte, kPlatte, ColourTexture(2),
              Place(16, m.A + kPlatte, 16));

    const std::int32_t kissen = Sum(std::int64_t{row.BreiteN()} * 5 - 56);
    if (kissen > 0) {
        ScratchMesh teil;
        for (const std::int64_t x :
             {std::int64_t{kKissenRand}, std::int64_t{kKissenRand} + kissen + kKissenAbstand}) {
            MeshExtrudeProfile(teil, {.height = 350,
                                      .width = kissen,
                                      .topBulge = 7,
                                      .segments = SegmentCount{50},
                                      .depth = kKissenTiefe,
                                      .texture = ColourTexture(2)});
            Tesk3Anhaengen(mesh, teil, Sum(x), m.A + 2 * kPlatte, 16);
        }
    }

    // Panels that close the space under the frame at the foot and along the left side.
    const std::uint8_t griff = row.Beschreibung();
    if ((griff == 23 || griff == 25) && m.A > 0) {
        AppendBox(mesh, Sum(std::int64_t{m.B} - 16), 16, m.A, farbe1, Place(kFussRand, 0, Sum(L + 36)));
        AppendBox(mesh, 16, Sum(L + 19), m.A, farbe1, Place(20, 0, 16));
    }
    Fuesse(mesh, row, m);
    MeshGetBoundingbox(bbox, mesh);
}

void BuildTesk3Kofferfach(TMeshData2& mesh, const TTesk3DataEntry& row, TBoundingbox& bbox) {
    MeshClear(mesh);
    BoundingboxClear(bbox);
    const std::int32_t breite = Sum(std::int64_t{row.BreiteN()} * 10 + kBettZugabe);
    const bool klein = row.Beschreibung() == 4;
    ScratchMesh teil;
    MakeTesk3Rueckwand(teil, breite, 400, 16, Tesk3Farbcode(row, 1));
    Tesk3Anhaengen(mesh, teil, 0, 0, 96);
    AppendBox(mesh, breite, klein ? 279 + 4 : 471 + 4, 16, Tesk3Farbe(row, 1), Place(0, 0, 96));
    // The lid leans from its upper edge (y 720) toward the room, turned about that edge.
    MeshMakeBox(teil, breite, klein ? 270 : 265, 16, Tesk3Farbe(row, 1));
    MeshTransform(teil, 0, 720, klein ? 262 : 454, 0.0f, 65.0f, 0.0f);
    Tesk3Anhaengen(mesh, teil, 0, 0, -200);
    MeshGetBoundingbox(bbox, mesh);
}

namespace {

// ---- Overbed bridge ---------------------------------------------------------------------------------------
// The fitted pieces of the bridge:
// - the cover behind the bed stands from y 400 (its front at z 100), H(0) - X - 430 high;
// - the ledge over the headboard lies at y 720 from the cover's front, 370 deep under type 13, else 178;
// - the middle divider stands on the bottom board, in front of the back panel.
constexpr std::int32_t kBlendeUnten = 400;
constexpr std::int32_t kBlendeAbzug = 430;
constexpr std::int32_t kBlendeVorn = 100;
constexpr std::int32_t kAblageY = 720;
constexpr std::int32_t kAblageTief13 = 370;
constexpr std::int32_t kAblageTief = 178;
constexpr std::int32_t kTeilerZ = 4;

// The clear height of the bridge by article type.
std::int32_t BrueckenHoehe(std::uint8_t typ) {
    return typ == 12 ? 1040 : typ == 13 ? 1110 : 100;
}

// The bridge `w` wide outside (its top board w - 16 from x 16) with leaves of the door width `wd`.
void Bruecke(TMeshData2& mesh, const TTesk3DataEntry& row, const TLampenPos& lamps, TBoundingbox& bbox,
             std::int32_t w, std::int32_t wd) {
    MeshClear(mesh);
    BoundingboxClear(bbox);
    const std::uint8_t typ = row.Artikelname();
    const std::int64_t X = BrueckenHoehe(typ);
    const std::int64_t H0 = GetHeightDimension(row.HoeheN(), 0);
    const std::int32_t d27 = GetDepthDimension(row.TiefeN(), 27);
    const std::int64_t unten = H0 - X - 44;  // the bottom board's underside
    // A bridge that does not fit above the floor, or has no width or depth, builds nothing.
    if (w <= 16 || d27 <= 16 || unten <= kBlendeUnten) return;
    const std::int32_t innen = Sum(std::int64_t{w} - 16);
    ScratchMesh teil;
    MakeTesk3Rueckwand(teil, innen, Sum(H0 - 44), Sum(unten), Tesk3Farbcode(row, 0));
    Tesk3Anhaengen(mesh, teil, 16, 22, 0);

    MeshMakeBoxUpright(teil, Sum(H0), typ == 12 ? d27 : Sum(std::int64_t{d27} - 16), 16, Tesk3Farbe(row, 1));
    if (typ != 12) MeshSetGroupTextureId(teil, 2, Tesk3Farbe(row, 2));
    MeshAppend(mesh, teil);

    MeshMakeBox(teil, innen, d27, 22, Tesk3Farbe(row, 3));
    MeshSetPolygonTexture(teil, 1, Tesk3Farbe(row, 4));
    Tesk3Anhaengen(mesh, teil, 16, Sum(H0 - 22), 0);
    MeshMakeBox(teil, innen, d27, 22, Tesk3Farbe(row, 5));
    MeshSetPolygonTexture(teil, 2, Tesk3Farbe(row, 6));
    Tesk3Anhaengen(mesh, teil, 16, Sum(unten), 0);

    AppendBox(mesh, innen, 16, Sum(H0 - X - kBlendeAbzug), Tesk3Farbe(row, 1),
              Place(16, kBlendeUnten, kBlendeVorn - 16));
    AppendBox(mesh, innen, typ == 13 ? kAblageTief13 : kAblageTief, 22, Tesk3Farbe(row, 1),
              Place(16, kAblageY, kBlendeVorn));
    if (row.Hoehenstufe() == 1) {
        MakeTesk3KranzBlende(teil, innen, d27, row.HoeheN(), Sum(H0), Tesk3Farbe(row, 8));
        MeshAppend(mesh, teil);
    }
    const std::int32_t boden = Sum(std::int64_t{GetDepthDimension(row.TiefeN(), 30)} - 4);
    for (const std::int64_t y : {H0 - X / 3, H0 - 2 * (X / 3)})
        AppendBox(mesh, innen, boden, 22, Tesk3Farbe(row, 9), Place(16, Sum(y), 4));
    MeshMakeBoxUpright(teil, Sum(X), Sum(std::int64_t{d27} - 20), 16, Tesk3Farbe(row, 9));
    Tesk3Anhaengen(mesh, teil, innen / 2 + 8, Sum(unten + 22), kTeilerZ);
    MeshGetBoundingbox(bbox, mesh);

    const float offen = CurrentBuild().doorOpening;
    if (CurrentBuild().doorsShown) {
        // Two leaves hinged at the divider: the left builder's leaf opens the right half.
        Tesk3TuerParams p = Tesk3Faltfluegel(row, Sum(X), wd / 2, 70);
        p.type = typ;
        p.offenheit = offen;
        const std::int32_t y = Sum(unten + 22);
        const std::int32_t z = Sum(std::int64_t{GetDepthDimension(row.TiefeN(), 21)} - 24);
        MakeTesk3TuerLinks(teil, p);
        Tesk3Anhaengen(mesh, teil, innen / 2 + 27, y, z);
        MakeTesk3TuerRechts(teil, p);
        Tesk3Anhaengen(mesh, teil, innen / 2 + 5, y, z);
    }
    if (offen == 0.0f) Tesk3KranzKegel(mesh, lamps, Sum(X + 16), Sum(H0), d27);
}

// ---- Towers -----------------------------------------------------------------------------------------------
constexpr std::int32_t kTurmBreite = 304;
constexpr std::int32_t kTurmInnen = kTurmBreite - 16;
// The fitted pieces of the towers and their bridge:
// - the shelves stand in front of the back panel and end with the side's front edge (16 short of the
//   boards); their undersides lie 346, 692 and 1038 below the top board's underside, the fixed board's
//   1384 below it;
constexpr std::int32_t kTurmBodenAbstand = 346;
constexpr std::int32_t kTurmFestboden = 1384;
constexpr std::int32_t kTurmSchub = 570;  // the drawer front's height, from the bottom board up
// - the left tower's cornice front runs on over the bridge's side to meet the bridge's cornice front; the
//   right tower's cornice side fills the join at its own side;
// - the bridge between the towers is as wide as the space between them and takes the towers' inner depth
//   (40 cm), its leaves 18 narrower than its width as the wardrobes' door widths are; the end panel beyond
//   the right tower takes the tower's outer depth (64 cm).
constexpr std::int16_t kTurmTiefeAussen = 64;
constexpr std::int16_t kTurmTiefeInnen = 40;
constexpr std::int32_t kBrueckeTuerAbzug = 18;

// The tower's depth at x, running straight from its depth at x 0 to that at x 304.
struct TurmTiefe {
    std::int64_t d0, d1;
    std::int32_t At(std::int64_t x) const { return Sum(d0 + ((d1 - d0) * x) / kTurmBreite); }
};

}  // namespace

void BuildTesk3Bettenbruecke(TMeshData2& mesh, const TTesk3DataEntry& row, const TLampenPos& lamps,
                             TBoundingbox& bbox) {
    Bruecke(mesh, row, lamps, bbox, GetWidthDimension(row.BreiteN(), 14),
            GetWidthDimension(row.BreiteN(), 17));
}

void MakeTesk3Turm(TMeshData2& mesh, const TTesk3DataEntry& row, TBoundingbox& bbox, bool links) {
    MeshClear(mesh);
    BoundingboxClear(bbox);
    const std::int64_t aussen = GetDepthDimension(kTurmTiefeAussen, 27);
    const std::int64_t innen = GetDepthDimension(kTurmTiefeInnen, 27);
    const TurmTiefe t = links ? TurmTiefe{aussen, innen} : TurmTiefe{innen, aussen};
    const std::int64_t H0 = GetHeightDimension(row.HoeheN(), 0);
    constexpr std::int32_t P = 74;
    if (H0 <= P + 22) return;
    const std::int32_t oben = Sum(H0 - 22);
    ScratchMesh teil;
    MakeTesk3Rueckwand(teil, kTurmInnen, oben, P, Tesk3Farbcode(row, 0));
    Tesk3Anhaengen(mesh, teil, 16, 0, 0);

    const std::uint8_t ausf = row.Ausfuehrung();
    MeshMakeBoxUpright(teil, Sum(H0), Sum(std::int64_t{t.At(0)} - 16), 16, Tesk3Farbe(row, 1));
    MeshSetGroupTextureId(teil, links && (ausf == 1 || ausf == 3) ? 3 : 2, Tesk3Farbe(row, 2));
    MeshAppend(mesh, teil);

    const std::int32_t d16 = t.At(16), dEnde = t.At(kTurmBreite);
    MeshMakeTrapezoidBox(teil, d16, dEnde, kTurmInnen, 22, Tesk3Farbe(row, 3));
    MeshSetPolygonTexture(teil, 1, Tesk3Farbe(row, 4));
    Tesk3Anhaengen(mesh, teil, 16, oben, 0);
    MeshMakeTrapezoidBox(teil, d16, dEnde, kTurmInnen, 22, Tesk3Farbe(row, 5));
    MeshSetPolygonTexture(teil, 2, Tesk3Farbe(row, 6));
    Tesk3Anhaengen(mesh, teil, 16, P - 22, 0);
    MakeTesk3Blende52Schraeg(teil, kTurmBreite, Sum(std::int64_t{t.At(0)} - 16),
                             Sum(std::int64_t{dEnde} - t.At(0)), Tesk3Farbe(row, 7));
    MeshAppend(mesh, teil);

    const std::uint8_t kranz = row.Hoehenstufe();
    if (kranz == 1 || kranz == 4) {
        const std::int32_t breite = links ? kTurmBreite : kTurmInnen;
        MakeTesk3KranzBlendeSchraeg(teil, d16, links ? Sum(innen) : dEnde, breite, row.HoeheN(), oben + 22,
                                    Tesk3Farbe(row, 8));
        MeshAppend(mesh, teil);
        MakeTesk3KranzSeite(teil, t.At(0), row.HoeheN(), oben + 22, Tesk3Farbe(row, 8),
                            ausf == 2 && kranz == 1);
        MeshAppend(mesh, teil);
    }

    const std::int32_t b0 = Sum(std::int64_t{d16} - 20), b1 = Sum(std::int64_t{dEnde} - 20);
    for (int i = 1; i <= 4; ++i) {
        const std::int64_t y =
            std::int64_t{oben} - (i < 4 ? std::int64_t{kTurmBodenAbstand} * i : kTurmFestboden);
        if (y <= P) continue;
        MeshMakeTrapezoidBox(teil, b0, b1, kTurmInnen, 22, Tesk3Farbe(row, 9));
        if (i < 4 && row.TuerenArt() == 4) MeshSetAllGlass(teil);
        Tesk3Anhaengen(mesh, teil, 16, Sum(y), 4);
    }
    if (row.Schubkasten() == 1) {
        MeshMakeBoxSkewed(teil, kTurmInnen, 16, Sum(std::int64_t{dEnde} - d16), kTurmSchub,
                          Tesk3Farbe(row, 10));
        Tesk3Anhaengen(mesh, teil, 16, P, Sum(std::int64_t{d16} - 16));
    }
    MeshGetBoundingbox(bbox, mesh);
}

void BuildTesk3BettenbrueckeMitTuermen(TMeshData2& mesh, const TTesk3DataEntry& row, const TLampenPos& lamps,
                                       TBoundingbox& bbox) {
    MeshClear(mesh);
    BoundingboxClear(bbox);
    TTesk3DataEntry kopie = row;
    if (kopie.Modellreihe() != 20) kopie.SetHoehenstufe(1);
    const std::int64_t B = std::int64_t{row.BreiteN()} * 10;

    TBoundingbox teilBox;
    ScratchMesh teil;
    const auto anhaengen = [&](std::int64_t x) {
        MeshTranslateWithBox(teil, Sum(x), 0, 0, teilBox);
        MeshAppend(mesh, teil);
        if (teil->polygonCount > 0) BoundingboxUnion(bbox, teilBox);
    };
    MakeTesk3Turm(mesh, kopie, bbox, true);

    // The bridge stands between the towers; its lamps are placed on the whole unit's width.
    TTesk3DataEntry bruecke = kopie;
    bruecke.SetTiefeN(kTurmTiefeInnen);
    bruecke.SetTiefeOverride(0);
    TLampenPos kegel = lamps;
    for (std::int32_t i = 1; i <= kegel.Anzahl; ++i) kegel.Eintrag[i].Position -= kTurmBreite;
    const std::int32_t w = Sum(B - 2 * kTurmBreite);
    Bruecke(teil, bruecke, kegel, teilBox, w, Sum(std::int64_t{w} - kBrueckeTuerAbzug));
    anhaengen(kTurmBreite);

    MakeTesk3Turm(teil, kopie, teilBox, false);
    anhaengen(B - kTurmBreite);

    const std::uint8_t ausf = kopie.Ausfuehrung();
    if (ausf == 3 || ausf == 4) {
        TTesk3DataEntry seite = kopie;
        seite.SetTiefeN(kTurmTiefeAussen);
        seite.SetTiefeOverride(0);
        BuildTesk3Abschlussseite(teil, seite, {}, teilBox);
        anhaengen(B);
    }
}

}  // namespace kv
