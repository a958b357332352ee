// The two-door corner wardrobe.
#include "meshbuild/corner/eckschrank_2trg.h"

#include <array>
#include <cstddef>

#include "base/checked.h"
#include "base/code_set.h"
#include "catalogue/tesk3/dimension_tables.h"
#include "elements/zubehoer/zub_element.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/doors/door_leaf_builders.h"
#include "mesh/doors/front_builders.h"
#include "mesh/handles/handle_builders.h"
#include "mesh/interior/accessory_builders.h"
#include "mesh/interior/shelf_builders.h"
#include "mesh/lookups/build_context.h"
#include "mesh/lookups/builder_lookups.h"
#include "mesh/shapes/mesh_parts.h"
#include "mesh/shapes/mesh_primitives.h"
#include "meshbuild/corner/eckschrank_zubehoer.h"

namespace kv {

namespace {

// Series whose rows keep their side run and height: 1-3, 13-16, 47-53, 58, 59, 62, 70.
constexpr CodeSet kBreiteBleibt{{1, 3}, {13, 16}, {47, 53}, 58, 59, 62, 70};
// Series without an end side (and end cornice side) on the second leg: 1-3, 13-18, 57-59.
constexpr CodeSet kOhneEndseite{{1, 3}, {13, 18}, {57, 59}};
// Series with a fixed middle side, shelf, board and rail: 40-45, 63, 65, 70, 71 (63: four shelves).
constexpr CodeSet kMittelseite{{40, 45}, 63, 65, 70, 71};
// Series whose door-mounted inner mirror is the long one: 12, 21, 24-30, 63.
constexpr CodeSet kInnenspiegelLang{12, 21, {24, 30}, 63};

constexpr int kSerieLange = 63;       // the middle-side series with four shelves
constexpr int kSerieFlachgriff = 70;  // draws its handle 74 on the carcass
constexpr int kFlachgriff = 74;

// The drawer zone of the 4-drawer model.
constexpr std::int32_t kZonenHoehe = 548;

// ---- Door leaves ---------------------------------------------------------------------------------------

enum class Seite : std::uint8_t { Links, Rechts };
// How tall a leaf is, kept symbolic because TH and DH are only known per element. Wert turns each
// name into millimetres.
enum class FHoehe : std::uint8_t { TH, THohneZone, Kurz570, THohneZone565 };
enum class FFront : std::uint8_t { Front1, Front2, Korpus };
enum class FBezug : std::uint8_t { B789, B319, B220 };     // handle reference 789 - P, 319 - P, 220
enum class FY : std::uint8_t { P560, P, P5, Oben, P570 };  // P - 560, P, P + 5, TH + P - DH - 565, P - 570
enum class FFlags : std::uint8_t { F1, F2, F3 };

// One leaf as the table describes it. Its sizes and positions are names rather than numbers, so
// the table can be constexpr; AddFluegel resolves them through the Wert overloads.
struct Fluegel {
    Seite seite;
    FHoehe hoehe;
    FFront front;
    bool griff;  // false: handle code 0
    FBezug bezug;
    std::int32_t unterkante;  // leaf bottom
    FY y;
    FFlags flags;
};

// One door kind with its leaves. The array has room for four, but only the first anzahl are real:
// the two-leaf rows leave the rest value-initialised, and a loop over the whole array would build
// extra left leaves from them.
struct TuerSatz {
    int art;     // door kind +80
    bool zone;   // door kind 12 only: with the drawer zone
    int anzahl;  // leaves
    std::array<Fluegel, 4> fluegel;
};

using FH = FHoehe;
using FF = FFront;
using FB = FBezug;
// Legend: side, height, front, handle, handle reference, leaf bottom, y, accessory flags. Built in order.
constexpr std::array<TuerSatz, 6> kTuerSaetze{{
    {12,
     true,
     2,
     {{{Seite::Links, FH::TH, FF::Front1, true, FB::B789, 570, FY::P560, FFlags::F1},
       {Seite::Rechts, FH::TH, FF::Front2, true, FB::B789, 570, FY::P560, FFlags::F2}}}},
    {12,
     false,
     2,
     {{{Seite::Links, FH::THohneZone, FF::Front1, false, FB::B789, 0, FY::P, FFlags::F1},
       {Seite::Rechts, FH::THohneZone, FF::Front2, true, FB::B789, 0, FY::P, FFlags::F3}}}},
    {15,
     false,
     4,
     {{{Seite::Links, FH::THohneZone, FF::Front1, true, FB::B789, 570, FY::P5, FFlags::F1},
       {Seite::Links, FH::Kurz570, FF::Korpus, true, FB::B789, 0, FY::P, FFlags::F1},
       {Seite::Rechts, FH::THohneZone, FF::Front2, true, FB::B319, 570, FY::P5, FFlags::F1},
       {Seite::Rechts, FH::Kurz570, FF::Korpus, true, FB::B220, 0, FY::P, FFlags::F1}}}},
    {16,
     false,
     4,
     {{{Seite::Links, FH::THohneZone, FF::Front1, true, FB::B789, 570, FY::P5, FFlags::F1},
       {Seite::Links, FH::Kurz570, FF::Front1, true, FB::B789, 0, FY::P, FFlags::F1},
       {Seite::Rechts, FH::THohneZone, FF::Front2, true, FB::B319, 570, FY::P5, FFlags::F1},
       {Seite::Rechts, FH::Kurz570, FF::Front2, true, FB::B220, 0, FY::P, FFlags::F1}}}},
    {17,
     false,
     4,
     {{{Seite::Links, FH::Kurz570, FF::Front1, true, FB::B789, 0, FY::Oben, FFlags::F1},
       {Seite::Links, FH::THohneZone565, FF::Front1, true, FB::B789, 0, FY::P, FFlags::F1},
       {Seite::Rechts, FH::Kurz570, FF::Front2, true, FB::B220, 0, FY::Oben, FFlags::F1},
       {Seite::Rechts, FH::THohneZone, FF::Front2, true, FB::B789, 570, FY::P570, FFlags::F1}}}},
    {18,
     false,
     4,
     {{{Seite::Links, FH::Kurz570, FF::Korpus, true, FB::B789, 0, FY::Oben, FFlags::F1},
       {Seite::Links, FH::THohneZone, FF::Front1, true, FB::B789, 570, FY::P570, FFlags::F1},
       {Seite::Rechts, FH::Kurz570, FF::Korpus, true, FB::B220, 0, FY::Oben, FFlags::F1},
       {Seite::Rechts, FH::THohneZone, FF::Front2, true, FB::B789, 570, FY::P570, FFlags::F1}}}},
}};

// The leaves of a door kind; null for the kinds that build none (13, 14 and every other value).
const TuerSatz* TuerSatzOf(int art, bool zone) {
    // The zone flag is compared for kind 12 alone. Kinds 15 to 18 use the same row with or without
    // a drawer zone and follow the zone through DH and P instead.
    for (const TuerSatz& satz : kTuerSaetze)
        if (satz.art == art && (art != 12 || satz.zone == zone)) return &satz;
    return nullptr;
}

// The door values a leaf's table entry reads.
struct TuerWerte {
    std::int32_t TH = 0;  // door height of the working row
    std::int32_t DH = 0;  // drawer-zone height
    std::int32_t P = 0;
    std::array<std::uint8_t, 3> flags{};  // F1, F2, F3
};

// Leaf height. With TH 2000 and a drawer zone, THohneZone gives 2000 - 548 = 1452 and
// THohneZone565 gives 1452 - 565 = 887. Without a zone DH is 0, so THohneZone equals TH.
std::int32_t Wert(const TuerWerte& w, FHoehe h) {
    switch (h) {
        case FH::TH:
            return w.TH;
        case FH::THohneZone:
            return w.TH - w.DH;
        case FH::Kurz570:
            return 570;
        case FH::THohneZone565:
            return w.TH - w.DH - 565;
    }
    // Reached only by a value outside the enumerators; the return gives every path a result.
    return 0;
}
// Handle reference. B789 gives 715 when P is 74 and 167 when a drawer zone has raised P to 622, so
// it falls by as much as the leaf origin rises. B220 ignores P.
std::int32_t Wert(const TuerWerte& w, FBezug b) {
    switch (b) {
        case FB::B789:
            return 789 - w.P;
        case FB::B319:
            return 319 - w.P;
        case FB::B220:
            return 220;
    }
    return 0;
}
// Height at which the finished leaf is placed. P560 occurs only in the zone row of kind 12, where
// P is 622 and the result is 62.
std::int32_t Wert(const TuerWerte& w, FY y) {
    switch (y) {
        case FY::P560:
            return w.P - 560;
        case FY::P:
            return w.P;
        case FY::P5:
            return w.P + 5;
        case FY::Oben:
            // The zone cancels out here, because it raises P and DH by the same 548. With TH 2000
            // the result is 1509 either way: 2000 + 74 - 565, or 2000 + 622 - 548 - 565.
            return w.TH + w.P - w.DH - 565;
        case FY::P570:
            // Negative without a drawer zone: 74 - 570 = -496. The rows that use it carry a leaf
            // bottom of 570, which brings the sum back to P.
            return w.P - 570;
    }
    return 0;
}

// The door-accessory flags of the three kinds of leaf.
std::array<std::uint8_t, 3> TuerFlags(const CZubElement& zub, std::uint8_t series) {
    // Chosen by series only. For a series outside the long set this is the 1330 mirror, so the
    // second-mirror branch below then gives F2 and F3 the same bit.
    const std::uint8_t spiegelLang =
        kInnenspiegelLang.Contains(series) ? kLeafInnerMirror1600 : kLeafInnerMirror1330;
    const std::int32_t krawatten = zub.GetKrawattenhalterschwenkCount();
    const std::int32_t garderobe = zub.GetGardrobenhalterschwenkCount();
    const std::int32_t spiegel = zub.GetInnenspiegelCount();
    // F1 needs two of a swivel holder, F2 and F3 one; F2 shows the short mirror for a second one.
    std::uint8_t f1 = 0, f2 = 0;
    // With two tie holders, one swivel holder, one mirror and series 12, F1 gets the tie holder
    // and the 1600 mirror, while F2 and F3 both get the tie holder and the swivel holder but no
    // mirror.
    if (krawatten >= 2) f1 |= kLeafTieHolder;
    if (garderobe >= 2) f1 |= kLeafSwivelHolder;
    if (spiegel >= 1) f1 |= spiegelLang;
    if (krawatten >= 1) f2 |= kLeafTieHolder;
    if (garderobe >= 1) f2 |= kLeafSwivelHolder;
    // The copy has to be taken after the holder bits and before the mirror bits. F2 and F3 share
    // the holders but may differ in mirror length, and a later copy would add the short mirror to
    // F3.
    std::uint8_t f3 = f2;
    if (spiegel >= 2) {
        f2 |= kLeafInnerMirror1330;
        f3 |= spiegelLang;
    }
    // The order must match the FFlags enumerators, because AddFluegel uses the enumerator value as
    // the index.
    return {f1, f2, f3};
}

// Builds a single leaf from its table row: the symbolic values are resolved, the leaf is made in
// its own scratch mesh, and the result is placed at the front of the first leg or, turned by -90
// degrees, at the front of the second.
void AddFluegel(TMeshData2& mesh, const EckMasse& m, const TuerWerte& w, const Fluegel& f) {
    const TDataElementArrayEntry& row = m.row;
    // How far the second leg reaches past the first, which sets the leaf width. S 950 and D 580
    // give E 370 and a leaf 380 wide.
    const std::int32_t E = m.S - m.D;
    const TextureId front = f.front == FF::Front1   ? GetFrontTextur(row, 1)
                            : f.front == FF::Front2 ? GetFrontTextur(row, 2)
                                                    : Teil(m, 1);
    // The opening is scaled by 1.8, so 50 becomes 90 and 100 becomes 180. A row without a handle
    // passes code 0 whatever the element's own handle is. Designated initialisers have to stay in
    // the order in which SchranktuerParams declares its members.
    const SchranktuerParams leaf{
        .series = row.Modellreihe(),
        .leafTop = Wert(w, f.hoehe),
        .leafWidth = E + 10,
        .openAngle = CurrentBuild().doorOpening * 1.8f,
        .frontTexture = front,
        .leafTexture = Teil(m, 12),
        .innerTexture = Teil(m, 11),
        .bandTexture = Teil(m, 15),
        .topStripTexture = kNoTexture,
        .frontStyle = row.Front(),
        .frontColour = row.Farbe(),
        .carcassColour = row.Aussenfarbe(),
        .handleCode = HandleCode(f.griff ? row.Griff() : 0),
        .handleBase = Wert(w, f.bezug),
        .leafBottom = f.unterkante,
        .innerStrip = f.seite == Seite::Links,
        .glassLeaf = false,
        .accessoryFlags = w.flags[static_cast<std::size_t>(f.flags)],
    };
    ScratchMesh part;
    const std::int32_t y = Wert(w, f.y);
    if (f.seite == Seite::Links) {
        MakeSchranktuerLinks(part, leaf);
        PlaceAndAppend(mesh, part, Place(19, y, m.D - 8));
    } else {
        MakeSchranktuerRechts(part, leaf);
        PlaceAndAppend(mesh, part, Place(m.S - m.D + 24, y, m.S - 4, -90.0f));
    }
}

// ---- Carcass -------------------------------------------------------------------------------------------

void AddKorpus(TMeshData2& mesh, const EckMasse& m) {
    // P is still 74 here, since the drawer zone is added later, so the carcass bottoms occupy 52
    // to 74 in every variant.
    const std::int32_t W = m.W, S = m.S, H = m.H, D = m.D, D2 = m.D2, P = m.P;
    const TextureId korpus = Teil(m, 1), innen = Teil(m, 2);
    MakeRueckwand(mesh, W - 16, H - 22, 74, Teil(m, 0));
    // This moves whatever the mesh holds at this moment, so it must directly follow the first back
    // panel. The parts appended below are given in final coordinates and would be shifted by
    // mistake if they came earlier.
    MeshTranslate(mesh, 16, 0, 0);
    {
        ScratchMesh part;
        MakeRueckwand(part, S - 4, H - 22, 74, Teil(m, 0));
        PlaceAndAppend(mesh, part, Place(W, 0, 4, -90.0f));
    }
    AppendUpright(mesh, H, D - 16, 16, korpus, {}, {{5, innen}, {m.row.Ausfuehrung() == 1 ? 4 : 0, innen}});
    // Turned by -90 degrees, the end side stands outside the second leg, from z = S to S + 16. For
    // a series that lost 16 from S this brings the outer face back to the planned length.
    if (!kOhneEndseite.Contains(m.row.Modellreihe()))
        AppendUpright(mesh, H, D2 - 16, 16, korpus, Place(W, 0, S, -90.0f), {{4, innen}});
    // The first-leg board runs along the whole back and the second-leg board starts at z = D, so
    // the two meet without overlapping. Starting at H - 22 with a thickness of 22, their upper
    // faces end at H. The bottoms below follow the same split and end at P.
    AppendBoxGruppe(mesh, W - 16, D, 22, korpus, 2, innen, Place(16, H - 22, 0));
    AppendBoxGruppe(mesh, D2, S - D, 22, korpus, 2, innen, Place(W - D2, H - 22, D));
    AppendBoxGruppe(mesh, W - 16, D, 22, korpus, 1, innen, Place(16, P - 22, 0));
    AppendBoxGruppe(mesh, D2, S - D, 22, korpus, 1, innen, Place(W - D2, P - 22, D));
    const TextureId sockel = Teil(m, 5);
    ScratchMesh part;
    MakeBlende52(part, W - D2, D, sockel);
    MeshAppend(mesh, part);
    // The extra 16 matches the start at z = D - 16: the strip begins behind the first leg's front
    // line, closing the inner corner, and ends at S.
    MakeBlende52(part, S - D + 16, 0, sockel);
    PlaceAndAppend(mesh, part, Place(W - D2, 0, D - 16, -90.0f));
}

// The top finish depends on Hoehenstufe: 1 and 4 get a cornice of front strips and sides, 5 gets
// two flat boards, and any other value adds nothing. It has to run before the bounding box is
// taken, which is meant to include it.
void AddAbschluss(TMeshData2& mesh, const EckMasse& m) {
    const std::int32_t W = m.W, S = m.S, H = m.H, D = m.D, D2 = m.D2;
    const TextureId kranz = Teil(m, 6);
    const int code = m.row.Hoehenstufe();
    ScratchMesh part;
    if (code == 1 || code == 4) {
        const bool full = IstBauartZwei(m.row);
        MakeKranzBlende(part, W - D2 + 4, D, H, kranz);
        MeshAppend(mesh, part);
        MakeKranzBlende(part, S - D - 55, 0, H, kranz);
        PlaceAndAppend(mesh, part, Place(S - D + 16, 0, D + 39, -90.0f));
        MakeKranzSeite(part, D, H, kranz, full);
        MeshAppend(mesh, part);
        // Same test as for the end side in AddKorpus, so a cornice side never appears without an
        // upright beneath it.
        if (!kOhneEndseite.Contains(m.row.Modellreihe())) {
            MakeKranzSeite(part, D2, H, kranz, full);
            PlaceAndAppend(mesh, part, Place(W, 0, S, -90.0f));
        }
    } else if (code == 5) {
        // Both boards are 160 wide and reach 30 past the carcass front: this one spans z from D -
        // 130 to D + 30. It ends at x = W - D2 - 30, exactly where the next board begins, so they
        // butt at the corner.
        AppendBox(mesh, W - D2 - 30, 160, 22, kranz, Place(0, H, D - 130));
        AppendBox(mesh, 160, S - D2 + 146, 22, kranz, Place(W - D2 - 30, H, D - 130));
    }
}

// Must run before AddSchubkastenzone: the middle side stands on P, and after the zone it would
// start at 622 instead of on the carcass bottom.
void AddMittelteile(TMeshData2& mesh, const EckMasse& m) {
    if (!kMittelseite.Contains(m.row.Modellreihe())) return;
    const std::int32_t W = m.W, S = m.S, H = m.H, D = m.D, D2 = m.D2, P = m.P;
    const TextureId boden = Teil(m, 7);
    AppendUpright(mesh, H - P - 22, D - 20, 16, boden, Place(W - D2, P, 4));
    // The 44 is the top board plus the shelf's own thickness, 22 each, so table dimension 11 is
    // the clear height between them. With H 2000 and a dimension of 300 the shelf lies at 1656 to
    // 1678, under a top board that starts at 1978.
    const std::int32_t y0 = H - 44 - GetHeightDimension(m.HC, 11);
    if (m.row.Modellreihe() == kSerieLange) {
        const std::int32_t t = GetHeightDimension(m.HC, 10);
        // The shelves go downwards in equal steps of t, starting with the one at y0. This series
        // returns afterwards and gets neither the second-leg board nor the rail.
        for (std::int32_t k = 0; k < 4; ++k)
            AppendBox(mesh, W - D2 - 16, D - 20, 22, boden, Place(16, y0 - k * t, 4));
        return;
    }
    AppendBox(mesh, W - D2 - 16, D - 20, 22, boden, Place(16, y0, 4));
    AppendBoxGruppe(mesh, D, S, 22, boden, 1, Teil(m, 2), Place(D2, y0, 0));
    AppendRail(mesh, S - 44, Place(D2 + D2 / 2, y0 - 100, 4, -90.0f));
}

// Takes m by non-const reference because it raises the floor P for everything built afterwards.
// The interior and the leaves rely on the new value, so this call has to precede both.
void AddSchubkastenzone(TMeshData2& mesh, EckMasse& m) {
    const std::int32_t E = m.S - m.D;
    ScratchMesh fronten;
    MakeFronten(fronten, {.series = m.row.Modellreihe(),
                          .height = kZonenHoehe,
                          .width = E + 4,
                          .count = 2,
                          .faceTexture = Teil(m, 9),
                          .lowerFaceTexture = Teil(m, 10),
                          .innerTexture = Teil(m, 8),
                          .bodyTexture = Teil(m, 1),
                          .handleCode = HandleCode(m.row.Griff()),
                          .extraBottom = 0});
    ScratchMesh kopie;
    // The fronts are built once and copied, so each leg places a mesh of its own; two drawers per
    // leg make up the four of the zone.
    MeshAppend(kopie, fronten);
    PlaceAndAppend(mesh, kopie, Place(12, 74, m.D));
    PlaceAndAppend(mesh, fronten, Place(m.S - m.D + 16, 74, m.D, -90.0f));
    // The fronts above stand on the fixed 74, while the cover boards below hang on the new floor.
    // With P now 622 the boards occupy 600 to 622.
    m.P += kZonenHoehe;
    const TextureId innen = Teil(m, 2);
    AppendBox(mesh, m.W - 20, m.D - 20, 22, innen, Place(16, m.P - 22, 4));
    // Starts at z = D - 16, where the first-leg board ends (4 + D - 20), and runs on to S.
    AppendBox(mesh, m.D2 - 20, m.S - m.D + 16, 22, innen, Place(m.W - m.D2 + 16, m.P - 22, m.D - 16));
}

// ---- Lights --------------------------------------------------------------------------------------------

void AddBeleuchtung(TMeshData2& mesh, const EckMasse& m, const CZubElement& zub) {
    if (!zub.HasBeleuchtung()) return;
    const std::int32_t E = m.S - m.D;
    const bool zu = CurrentBuild().doorOpening == 0.0f;
    ScratchMesh lampe;
    // The returned count selects the layout: 1 places a single group diagonally across the inner
    // corner, 2 or 3 place one in each leg, and any other count places nothing.
    const std::int32_t n = MakeBeleuchtung(lampe, zub, 700, m.H - 58, zu);
    if (n == 1) {
        PlaceAndAppend(mesh, lampe, Place(E - 50, m.H, m.D + 50, -45.0f));
    } else if (n == 2 || n == 3) {
        // One group in each leg.
        MakeBeleuchtung(lampe, zub, 700, m.H - 58, zu);
        PlaceAndAppend(mesh, lampe, Place(E / 3, m.H, m.D));
        MakeBeleuchtung(lampe, zub, 700, m.H - 58, zu);
        // With S 950 and D 580 this group sits at z = 580 + 185 + 50 = 815, a little past the
        // middle of the second leg's front.
        PlaceAndAppend(mesh, lampe, Place(E, m.H, m.D + (m.S - m.D) / 2 + 50, -90.0f));
    }
}

void AddLichtkegel(TMeshData2& mesh, const EckMasse& m, const TLampenPos& lampen) {
    // The comparison is exact on purpose of the rule that cones belong to closed doors: the
    // slightest opening suppresses them all.
    if (lampen.Anzahl < 1 || CurrentBuild().doorOpening != 0.0f) return;
    const float E = static_cast<float>(m.S - m.D), H = static_cast<float>(m.H), D = static_cast<float>(m.D);
    ScratchMesh kegel;
    MakeLichtkegelVorne(kegel, 700, GetHeightDimension(m.HC, 7) + 16);
    ScratchMesh kopie;
    // Lamp entries count from 1, so slot 0 is not read and Anzahl itself is a valid index.
    for (std::int32_t i = 1; i <= lampen.Anzahl; ++i) {
        const TLampenPosEintrag& lampe = lampen.Eintrag[i];
        const float position = static_cast<float>(lampe.Position);
        MeshClear(kopie);
        MeshAppend(kopie, kegel);
        // Position is measured along the front of the lamp's own leg. A value of 300 with D 580
        // becomes x = 300 for side 1 and z = 830 for side 2; an entry with any other side gets no
        // cone.
        if (lampe.Kennung == 1)
            PlaceAndAppend(mesh, kopie, Place(position, H, D));
        else if (lampe.Kennung == 2)
            PlaceAndAppend(mesh, kopie, Place(E, H, D + position - 50.0f, -90.0f));
    }
}

}  // namespace

void BuildEckschrank2trg(TMeshData2& mesh, const TDataElementArrayEntry& original, const TLampenPos& lampen,
                         const CZubElement& zub, TBoundingbox& box) {
    // The size corrections below are made on this copy, so the caller's row keeps its planned
    // dimensions.
    TDataElementArrayEntry row = original;
    // The floor-plan points of the inner corner, from the row as planned.
    const float hoehe = static_cast<float>(GetHeightDimension(row.HoeheN(), 1));
    // The two points use slots 1 and 2; slot 0 is left untouched.
    box.extraCount = 2;
    box.extraPoints[1] = TVector{0.0f, hoehe, static_cast<float>(row.Tiefe() + 55)};
    box.extraPoints[2] = TVector{static_cast<float>(row.Breite() - row.Tiefe() + 55), hoehe,
                                 static_cast<float>(row.Breite2())};
    if (!kBreiteBleibt.Contains(row.Modellreihe())) {
        // For example 950 becomes 934. CheckedNarrow is needed because the subtraction is done in
        // int while the field holds 16 bits.
        row.SetBreite2(CheckedNarrow<std::int16_t>(row.Breite2() - 16));
        // The cornice then sits on a lowered carcass.
        if (row.Hoehenstufe() == 1) row.SetHoehe(CheckedNarrow<std::int16_t>(row.Hoehe() - 35));
    }
    // Taken only after the corrections, so that m.S, m.H and the row stored in m agree.
    EckMasse m = EckMasseOf(row);

    AddKorpus(mesh, m);
    AddAbschluss(mesh, m);
    // Measured at this point so that open leaves, lamps and cones, which are added later, do not
    // enlarge the box.
    MeshGetBoundingbox(box, mesh);
    AddMittelteile(mesh, m);
    const bool zone = row.Schubkasten() == 10 || row.Schubkasten() == 11;
    if (zone) AddSchubkastenzone(mesh, m);
    BuildEckschrankZubehoer(mesh, m, zub);

    if (!CurrentBuild().doorsShown) return;
    // P is read from m after the drawer zone, and the door height from the corrected row. Building
    // these values earlier would set the leaves of a zone model 548 too low.
    const TuerWerte werte{.TH = GetTuerhoehe(row),
                          .DH = zone ? kZonenHoehe : 0,
                          .P = m.P,
                          .flags = TuerFlags(zub, row.Modellreihe())};
    if (const TuerSatz* satz = TuerSatzOf(row.TuerenAnzahl(), zone))
        for (int i = 0; i < satz->anzahl; ++i)
            AddFluegel(mesh, m, werte, satz->fluegel[static_cast<std::size_t>(i)]);
    if (row.Modellreihe() == kSerieFlachgriff && row.Griff() == kFlachgriff) {
        ScratchMesh griff;
        MakeGriff215Flach(griff, Side::Right);
        PlaceAndAppend(mesh, griff, Place(m.W, 500, 0));
    }
    AddBeleuchtung(mesh, m, zub);
    AddLichtkegel(mesh, m, lampen);
}

}  // namespace kv
