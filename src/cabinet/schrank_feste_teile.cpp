// The fixed pieces a layout draws around its fill: the middle sides, one board moved on from place to
// place, and the drawer block with its cover board, short side and fronts.
#include <algorithm>
#include <cmath>

#include "cabinet/schrank_stages.h"
#include "catalogue/catalogue_rows.h"
#include "mesh/doors/front_builders.h"
#include "mesh/interior/accessory_builders.h"
#include "mesh/lookups/builder_lookups.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_primitives.h"

namespace kv {

namespace {

// A recessed middle side is this much shallower than the carcass: its front stands 200 behind the others.
constexpr std::int32_t kZurueckMinus = 248;

// An upright board from the top of the bottom board to the underside of the top, both large faces in the
// inner colour.
void Stellbrett(SchrankBau& bau, std::int32_t laenge, std::int32_t tiefe) {
    MeshMakeBoxUpright(bau.scratch, laenge, tiefe, 16, GetTeilMaterial(bau.row, TTeilArt::Korpus));
    MeshSetTextureByCode(bau.scratch, 3, GetTeilMaterial(bau.row, TTeilArt::KorpusInnen));
}

// The block standing over the whole inner width under compartment 1, for the layouts that name no block
// of their own.
SchubBlockMass GanzeBreite(std::int32_t w) {
    return {.brettBreite = w - 32, .frontBreite = w - 32};
}

}  // namespace

void MittelSeitenBauen(SchrankBau& bau, const Layout& layout) {
    if (!layout.mittelseiten) return;
    const MittelSeiten m = layout.mittelseiten(bau.W());
    const std::int32_t laenge = bau.H() - 96;
    bau.At("Mitte");
    float x = 0.0f, z = 4.0f;
    bool gebaut = false;  // the scratch mesh holds the board of the previous place
    for (std::uint8_t i = 0; i < m.anzahl; ++i) {
        // Integer moves truncate toward zero.
        const float dx = m.ganzeMm ? std::trunc(m.schritte[i]) : m.schritte[i];
        const float dz = m.zSchritte[i];
        x += dx;
        z += dz;
        const std::int32_t tiefe = bau.D() - (m.zurueck[i] ? kZurueckMinus : m.tiefeMinus);
        const bool neu = i == 0 || m.zurueck[i] != m.zurueck[i - 1];
        if (!HatGroesse(laenge, tiefe)) {
            gebaut = false;
            continue;
        }
        // A new board starts at the origin and goes straight to its place; the same board moves on.
        if (neu || !gebaut) Stellbrett(bau, laenge, tiefe);
        const bool weiter = !neu && gebaut;
        bau.Put(weiter ? dx : x, weiter ? 0.0f : static_cast<float>(kBodenStart), weiter ? dz : z,
                "MeshMakeBoxUpright", 16, laenge, tiefe, GetTeilMaterial(bau.row, TTeilArt::Korpus));
        gebaut = true;
    }
}

void FesteTeileBauen(SchrankBau& bau, const Layout& layout) {
    if (!layout.feste || !layout.feste->block83.Nimmt(bau.row.Schubkasten())) return;
    const std::int32_t t = GetZubehoerTiefe(bau.row);
    bau.At("Fest");
    for (std::uint8_t i = 0; i < layout.feste->anzahl; ++i) {
        const FestTeil& teil = layout.feste->teile[i];
        std::int32_t breite = teil.breite, halb = 0;
        if (breite == 0 && teil.fach >= 1 && teil.fach <= bau.FachAnzahl) {
            breite = bau.Faecher[teil.fach].Breite;
            if (teil.rechteHaelfte) breite = halb = breite / 2;
            breite += teil.breitePlus;
        }
        const float x = teil.x + static_cast<float>(halb);
        if (!HatGroesse(breite, t)) continue;
        TextureId tex = kNoTexture;
        std::string_view name;
        switch (teil.art) {
            case FestArt::Schubkasten: {
                if (!HatGroesse(teil.hoehe)) continue;
                // The front picture of a three-drawer set of that letter code in colour 26.
                TDataZubArrayEntry satz;
                satz.SetZubehoername(95);
                satz.SetBeschreibung(static_cast<std::uint8_t>(teil.buchstabe));
                satz.SetFarbe(26);
                tex = GetZubehoerTextur(satz);
                MakeSchubkasten(bau.scratch, breite, t, teil.hoehe,
                                teil.farbe ? teil.farbe : bau.row.Farbe3(), tex);
                name = "MakeSchubkasten";
                break;
            }
            case FestArt::BrettHolz:
            case FestArt::BrettFach:
                tex = teil.art == FestArt::BrettHolz ? ColourTextureTable[26]
                                                     : GetTeilMaterial(bau.row, TTeilArt::Fachboden);
                MeshMakeBox(bau.scratch, breite, t, 22, tex);
                name = "MeshMakeBox";
                break;
            case FestArt::Meshkorb:
                MakeMeshkorb(bau.scratch, breite, t);
                name = "MakeMeshkorb";
                break;
            case FestArt::DrittelLinks:
            case FestArt::DrittelRechts:
                if (!HatGroesse(teil.hoehe)) continue;
                (teil.art == FestArt::DrittelLinks ? MakeDrittelboedenLinks : MakeDrittelboedenRechts)(
                    bau.scratch, breite, t, teil.hoehe, 0);
                name =
                    teil.art == FestArt::DrittelLinks ? "MakeDrittelboedenLinks" : "MakeDrittelboedenRechts";
                break;
        }
        // The first copy goes to its place, every further one moves on from there.
        for (std::uint8_t k = 0; k < teil.kopien; ++k)
            bau.Put(k == 0 ? x : 0.0f, k == 0 ? teil.y : teil.dy, k == 0 ? 4.0f : 0.0f, name, breite,
                    teil.hoehe, t, tex);
        if (teil.bodenFach >= 1 && teil.bodenFach <= bau.FachAnzahl)
            bau.Faecher[teil.bodenFach].Boden = teil.y + teil.hoehe;
    }
}

void SchubBlockBauen(SchrankBau& bau, const Layout& layout) {
    const std::int32_t n = bau.SchubBlockAnzahl, hb = bau.SchubBlockHoehe, d = bau.D();
    // The fronts divide the block's height by their count: no count, no block.
    if (n <= 0 || bau.FachAnzahl < 1) return;
    const SchubBlockMass m = (layout.block ? layout.block : GanzeBreite)(bau.W());
    const TDataElementArrayEntry& r = bau.row;
    if (HatGroesse(m.brettBreite, d - 20)) {
        const TextureId deckel = GetTeilMaterial(r, TTeilArt::KorpusInnen);
        MeshMakeBox(bau.scratch, m.brettBreite, d - 20, 22, deckel);
        bau.Put(m.brettX, static_cast<float>(hb + kBodenStart), 4, "MeshMakeBox", m.brettBreite, 22, d - 20,
                deckel);
    }
    if (m.kurzeSeite && HatGroesse(hb, d - 20)) {
        Stellbrett(bau, hb, d - 20);
        bau.Put(m.seiteX, static_cast<float>(kBodenStart), 4, "MeshMakeBoxUpright", 16, hb, d - 20,
                GetTeilMaterial(r, TTeilArt::Korpus));
    }
    if (HatGroesse(m.frontBreite, hb)) {
        MakeFronten(bau.scratch, {.series = r.Modellreihe(),
                                  .height = hb,
                                  .width = m.frontBreite,
                                  .count = n,
                                  .faceTexture = GetTeilMaterial(r, TTeilArt::FrontOben),
                                  .lowerFaceTexture = GetTeilMaterial(r, TTeilArt::Schubkastenfront),
                                  .innerTexture = GetTeilMaterial(r, TTeilArt::FrontInnen),
                                  .bodyTexture = GetTeilMaterial(r, TTeilArt::Korpus),
                                  .handleCode = HandleCode(r.Griff()),
                                  .extraBottom = 0});
        bau.Put(m.frontX, static_cast<float>(kBodenStart), static_cast<float>(d), "MakeFronten",
                m.frontBreite, hb, 16);
    }
    const std::int32_t bis = std::min<std::int32_t>(std::max(m.bodenFach, m.bodenFachBis), bau.FachAnzahl);
    for (std::int32_t i = m.bodenFach; i <= bis; ++i) {
        TSchrankFach& fach = bau.Faecher[i];
        fach.Boden = m.hebt ? fach.Boden + hb : hb + kBodenStart;
    }
    if (m.bodenFach == 1 && layout.stangeObenBreiteN != 0 && r.BreiteN() == layout.stangeObenBreiteN)
        bau.Faecher[1].StangeOben = true;
}

}  // namespace kv
