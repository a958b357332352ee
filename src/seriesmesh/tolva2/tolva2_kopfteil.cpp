// The Tolva2 head panel with swivel lights and the bed bench; the decor table as data.
#include "seriesmesh/tolva2/tolva2_kopfteil.h"

#include <array>

#include "base/checked.h"
#include "base/code_set.h"
#include "catalogue/catalogue_tables.h"
#include "elements/zubehoer/zub_element.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_parts.h"
#include "mesh/shapes/mesh_primitives.h"
#include "meshbuild/beds/bett_teile.h"
#include "seriesmesh/tolva2/tolva2_mesh.h"

namespace kv {

namespace {

// ---- The decor table --------------------------------------------------------------------------------------

struct DekorZeile {
    // Inclusive range of style codes: {13, 14} gives both codes the same decor.
    CodeSpan stile;
    Tolva2Dekor dekor;
};

using Q = TTolva2DekorQuelle;
using Lage = TTolva2EinlageLage;
// Columns: source, index, inlay place, inlay height divisor.
constexpr DekorZeile kDekorZeilen[] = {
    {{15}, {Q::Einlage, 0, Lage::Oben}},
    {{16}, {Q::Einlage, 1, Lage::Oben}},
    {{17}, {Q::Einlage, 2, Lage::Oben}},
    {{18}, {Q::Einlage, 3, Lage::Oben}},
    {{19}, {Q::Einlage, 4, Lage::Oben}},
    {{20}, {Q::Einlage, 5, Lage::Oben}},
    {{21}, {Q::Einlage, 6, Lage::Oben}},
    {{22}, {Q::Einlage, 7, Lage::Oben}},
    {{79}, {Q::GlasCreme, 0, Lage::Mitte}},
    {{80}, {Q::GlasKristall, 0, Lage::Mitte}},
    {{85}, {Q::GlasKristall, 0, Lage::Mitte}},
    {{81}, {Q::GlasSchwarz, 0, Lage::Mitte}},
    {{82}, {Q::GlasBasalt, 0, Lage::Mitte}},
    {{83}, {Q::Front, 170, Lage::Flach, 2}},
    {{88}, {Q::Front, 170, Lage::Flach, 2}},
    {{86}, {Q::Front, 161, Lage::Mitte}},
    {{5}, {Q::DekorTabelle, 2}},
    {{6}, {Q::DekorTabelle, 3}},
    {{7}, {Q::DekorTabelle, 4}},
    {{8}, {Q::DekorTabelle, 5}},
    {{10}, {Q::Flaeche, 0}},
    {{11}, {Q::Flaeche, 1}},
    {{12}, {Q::Flaeche, 2}},
    {{13, 14}, {Q::Flaeche, 3}},
    {{51}, {Q::DekorTabelle, 0}},
    {{52}, {Q::DekorTabelle, 1}},
    {{64}, {Q::DekorTabelle, 7}},
    {{65}, {Q::DekorTabelle, 6}},
};

// Spreads the rows over one slot per byte value, so a lookup needs no search. Codes without a row
// keep the value-initialised Tolva2Dekor, and where two rows overlap the later one wins.
constexpr std::array<Tolva2Dekor, 256> DekorTafel() {
    std::array<Tolva2Dekor, 256> tafel{};
    // The counter is an int, so a range ending at 255 would still terminate.
    for (const DekorZeile& zeile : kDekorZeilen)
        for (int s = zeile.stile.lo; s <= zeile.stile.hi; ++s)
            tafel[static_cast<std::size_t>(s)] = zeile.dekor;
    return tafel;
}
// Evaluated at compile time, so a row whose code lies past 255 stops the build instead of writing
// outside the table.
constexpr std::array<Tolva2Dekor, 256> kDekorTafel = DekorTafel();

// The series of the Tolva2 table, whose head panels have a panel.
constexpr CodeSet kPaneelSerien{6, 19, 54, 60};

constexpr int kWeiss = 2;  // the lamps' light faces and second joint

// ---- Swivel lights ----------------------------------------------------------------------------------------

// The lamp head with its black lens, at the origin.
void Lampenkopf(TMeshData2& lampe) {
    ScratchMesh teil;
    MeshMakeCylinder(teil, 100.0f, 15.0f, SegmentCount(8), Aluminium());
    MeshAppend(lampe, teil);
    MeshMakeCylinder(teil, 2.0f, 15.0f, SegmentCount(8), SchwarzGlattTexture);
    PlaceAndAppend(lampe, teil, Place(0, 100, 0));
}

// A neck segment rolled `roll` and moved to `ort`, appended; then rolled and moved on by each step in
// turn, `mal` times, appended after each.
struct HalsSchritt {
    int mal;
    // Applied on top of the segment's current pose, not measured from the lamp's origin.
    Place weiter;
};
// Each step turns the segment about the mesh origin, not about its own foot, so the offset has to
// make up for that swing. For the halogen lamp the foot at (398, 50) turns by -10 to about (401,
// -20), and adding (16, 67) gives (417, 47), the end of the segment before. Changing an angle
// without its offset tears the neck apart.
void Hals(TMeshData2& lampe, float roll, std::int32_t x, std::int32_t y,
          std::initializer_list<HalsSchritt> schritte) {
    ScratchMesh glied;
    MeshMakeCylinder(glied, 20.0f, 8.0f, SegmentCount(6), Aluminium());
    PlaceAndAppend(lampe, glied, Place(x, y, 0, 0.0f, 0.0f, roll));
    for (const HalsSchritt& schritt : schritte)
        for (int i = 0; i < schritt.mal; ++i) PlaceAndAppend(lampe, glied, schritt.weiter);
}

// Starts with the holder and its light, then adds the fixed head, a horizontal arm and the bent
// neck that joins them.
void HalogenLampe(TMeshData2& lampe) {
    MeshMakeCylinder(lampe, 100.0f, 8.0f, SegmentCount(6), Aluminium());
    ScratchMesh teil;
    MeshMakeCylinder(teil, 60.0f, 24.0f, SegmentCount(8), Aluminium());
    PlaceAndAppend(lampe, teil, Place(0, 100, 0));
    MeshMakeCylinder(teil, 60.0f, 24.0f, SegmentCount(8), ColourTexture(kWeiss));
    PlaceAndAppend(lampe, teil, Place(0, 160, 0));
    // Moves everything appended so far, so it must come before the head, arm and neck, which are
    // already given in the lamp's final coordinates.
    MeshTransform(lampe, 440, -154, 0, 0.0f, 0.0f, 120.0f);
    Lampenkopf(lampe);
    MeshMakeCylinder(teil, 400.0f, 8.0f, SegmentCount(6), Aluminium());
    PlaceAndAppend(lampe, teil, Place(0, 50, 0, 0.0f, 0.0f, -90.0f));
    // Fourteen steps of -10 from -100 end at -240, the same direction as the holder's 120, so the
    // neck runs into it.
    Hals(lampe, -100.0f, 398, 50, {{14, Place(16, 67, 0, 0.0f, 0.0f, -10.0f)}});
}

// Same order as the halogen lamp: the light is built at the origin and moved into place before the
// head and neck are added. There is no arm, so the neck starts close to the head.
void LEDLampe(TMeshData2& lampe) {
    MeshMakeCylinder(lampe, 80.0f, 12.0f, SegmentCount(8), Aluminium());
    ScratchMesh teil;
    MeshMakeBoxUpright(teil, 200, 48, 24, Aluminium());
    PlaceAndAppend(lampe, teil, Place(-12, 80, -24));
    MeshMakeBoxUpright(teil, 160, 40, 2, ColourTexture(kWeiss));
    PlaceAndAppend(lampe, teil, Place(-14, 100, -20));
    MeshTransform(lampe, 228, 45, 0, 180.0f, 0.0f, -220.0f);
    Lampenkopf(lampe);
    // The roll goes from -90 up to -60, stays there for the straight step, then falls to -140: 13
    // segments in an S-shaped bend.
    Hals(lampe, -90.0f, 12, 50,
         {{3, Place(27, -2, 0, 0.0f, 0.0f, 10.0f)},
          {1, Place(17, 10, 0)},
          {8, Place(5, 25, 0, 0.0f, 0.0f, -10.0f)}});
}

// The pair of lamps beside the panel's top: the right one, then the left one turned back toward the middle.
void LampenPaar(TMeshData2& mesh, TMeshData2& lampe, std::int32_t w, std::int32_t h) {
    // Measured from a panel centred on x 0: a width of 1800 puts the lamps at 700 and -700.
    const std::int32_t x = CheckedSub(w / 2, 200);
    PlaceAndAppend(mesh, lampe, Place(x, CheckedSub(h, 10), -15, -20.0f));
    // PlaceAndAppend has moved the lamp itself, so it is brought back to x 0 first; otherwise the
    // next turn would swing it round the origin in a wide arc.
    MeshTranslate(lampe, -x, 0, 0);
    // Adds to the first placing: the turn becomes -160, the mirror image of -20, and the height
    // stays h - 10. The lamp mesh is left displaced, so a caller must rebuild it before using it
    // again.
    PlaceAndAppend(mesh, lampe, Place(-x, 0, -25, -140.0f));
}

}  // namespace

// The table has a slot for every byte, so no style code needs a range check.
const Tolva2Dekor& Tolva2DekorTafel(std::uint8_t stil) {
    return kDekorTafel[stil];
}

// The index counts within the table of its own source, so 0 means a different picture for Einlage
// than for Flaeche; the glass sources ignore it. Only DekorTabelle, Front and the plain colour
// depend on farbeB.
TextureId Tolva2DekorBild(const Tolva2Dekor& dekor, std::uint8_t farbeB) {
    switch (dekor.quelle) {
        case Q::Farbe:
            break;
        case Q::Einlage:
            return SingleOnFirstUse(KopfteilEinlageTextur.at(dekor.index));
        case Q::Flaeche:
            return SingleOnFirstUse(KopfteilFlaecheTextur.at(dekor.index));
        case Q::DekorTabelle:
            return ColourEntry(KopfteilDekorTextur.at(dekor.index), farbeB);
        case Q::Front:
            return FrontTexture(farbeB, dekor.index);
        case Q::GlasCreme:
            return SingleOnFirstUse(GlasplatteCremeweissTexture);
        case Q::GlasKristall:
            return GlasauflageKristallweissTexture;
        case Q::GlasSchwarz:
            return GlasplatteSchwarzTexture;
        case Q::GlasBasalt:
            return GlasplatteBasaltTexture;
    }
    return ColourTexture(farbeB);
}

// Codes other than the three listed get the white cushion.
TextureId Tolva2SitzauflageBild(std::uint8_t zubArt) {
    switch (zubArt) {
        case 167:
            return SingleOnFirstUse(SitzauflageSchwarzTexture);
        case 168:
            return SingleOnFirstUse(SitzauflageBeigeTexture);
        case 169:
            return SitzauflageSaharaTexture;
        default:
            return SitzauflageWeissTexture;
    }
}

void BuildTolva2Kopfteil(TMeshData2& mesh, const TTolva2DataEntry& row, TBoundingbox& box,
                         const CZubElement* zub) {
    MeshClear(mesh);
    const Tolva2Masse m = Tolva2MasseVon(row);
    const std::int32_t w = m.W, h = m.H;
    // Other series get no panel, yet the lamps below are still added if the accessories ask for
    // them.
    if (kPaneelSerien.Contains(row.Modellreihe())) {
        const TextureId b = ColourTexture(row.Farbe());
        const Tolva2Dekor& dekor = kDekorTafel[row.Beschreibung()];
        const TextureId bild = Tolva2DekorBild(dekor, row.Farbe());
        MeshMakeBox(mesh, w, h, 32, b);
        // The front face is the box's bottom until the panel is stood up.
        if (dekor.lage == Lage::Keine) {
            MeshSetGroupTextureUV(mesh, 5, bild);
            MeshRotateGroupUV(mesh, 5);
        } else {
            MeshSetGroupTextureUV(mesh, 5, b);
        }
        // The box is made lying down, with h along its depth. 270 would stand it exactly upright;
        // 266.5 leaves it leaning by 3.5 degrees.
        MeshTransform(mesh, 0, 0, 32, 0.0f, 266.5f, 0.0f);
        if (dekor.lage != Lage::Keine) {
            // Integer division, so the divisor must not be 0 for a style with an inlay. Style 83
            // has divisor 2: a height of 900 gives an inlay of 450.
            const std::int32_t hoehe = h / dekor.hoeheTeiler, x = row.BreiteN();
            ScratchMesh einlage;
            // Eight BreiteN wide and starting one BreiteN in: 160 gives x 160 to 1440.
            MeshMakeBox(einlage, CheckedMul(std::int32_t{row.BreiteN()}, 8), 8, hoehe, bild);
            const Place ort = dekor.lage == Lage::Oben    ? Place(x, CheckedSub(h, h / 3), 20)
                              : dekor.lage == Lage::Mitte ? Place(x, h / 3, 8)
                                                          : Place(x, h / 3, 5);
            PlaceAndAppend(mesh, einlage, ort);
        }
        // Comes after the inlay, which is placed from the panel's left edge, and before the lamps,
        // which expect the middle at x 0.
        MeshTranslate(mesh, -(w / 2), 0, 0);
    }
    // Taken before the lamps are added, so they do not enlarge the box.
    MeshGetBoundingbox(box, mesh);
    if (!zub) return;
    ScratchMesh lampe;
    if (zub->Tolva2HasHalogenSchwenk()) {
        HalogenLampe(lampe);
        LampenPaar(mesh, lampe, w, h);
    }
    if (zub->Tolva2HasLEDSchwenk()) {
        // The mesh may still hold the halogen lamp, moved to the left side; both kinds can be
        // fitted together.
        MeshClear(lampe);
        LEDLampe(lampe);
        LampenPaar(mesh, lampe, w, h);
    }
}

// Unlike the head panel, the bench keeps its left edge near x 0 and is not centred.
void BuildTolva2Bettbank(TMeshData2& mesh, const TTolva2DataEntry& row, TBoundingbox& box,
                         const CZubElement* zub) {
    MeshClear(mesh);
    const Tolva2Masse m = Tolva2MasseVon(row);
    const std::int32_t w = m.W, h = m.H, d = m.D;
    const TextureId a = Tolva2TeilMaterial(row, TTolva2Teil::Korpus);
    ScratchMesh teil;
    MeshMakeBoxUpright(teil, h, d, 30, a);
    AppendCopies(mesh, teil, {Place(0, 30, 0), Place(CheckedSub(w, 30), 30, 0)});
    MeshMakeBox(teil, CheckedSub(w, 30), 200, 15, a);
    PlaceAndAppend(mesh, teil, Place(0, CheckedSub(h, 210), d / 2, 0.0f, -90.0f, 0.0f));
    MeshMakeBox(teil, CheckedSub(w, 30), d, 15, a);
    PlaceAndAppend(mesh, teil, Place(0, CheckedSub(h, 30), 0));
    // This box stands when there is no cushion; with one, it is measured again at the end to
    // include it.
    MeshGetBoundingbox(box, mesh);
    if (!zub || zub->GetBettbankAuflageCount() <= 0) return;
    // Cushions count from 1, and only the first is built even if the count is higher.
    const TDataZubArrayEntry& auflage = DataZubArray[zub->GetBettbankAuflageID(1)];
    // 32 narrower and set in by 16, which leaves 16 free at both ends: a width of 1400 gives x 16
    // to 1384.
    MeshMakeBox(teil, CheckedSub(w, 32), d, 39, Tolva2SitzauflageBild(auflage.Zubehoername()));
    PlaceAndAppend(mesh, teil, Place(16, CheckedAdd(h, 39), 0));
    MeshGetBoundingbox(box, mesh);
}

}  // namespace kv
