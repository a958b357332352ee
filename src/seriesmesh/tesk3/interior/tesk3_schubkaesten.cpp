// Tesk3 drawers: the drawer block's pictures and handles as tables, the drawer body and accessory.
#include "seriesmesh/tesk3/interior/tesk3_schubkaesten.h"

#include <array>
#include <span>

#include "base/checked.h"
#include "base/code_set.h"
#include "base/sys.h"
#include "catalogue/tesk3/dimension_tables.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/handles/handle_builders.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_primitives.h"
#include "seriesmesh/tesk3/doors/tesk3_griffe.h"
#include "seriesmesh/tesk3/tesk3_teile.h"

namespace kv {

namespace {

std::int32_t Sum(std::int64_t v) {
    return CheckedNarrow<std::int32_t>(v);
}

constexpr std::int32_t kBlockHoehe = 570;
constexpr int kAlu = 3;
constexpr int kAlpinWeiss = 2;
constexpr int kGraphit = 16;

// ---- Pictures by front code -------------------------------------------------------------------------------

// Where a front code's drawer picture comes from.
enum class TBildQuelle : std::uint8_t {
    Sk,            // SkTextur[frontColour]
    TeilSk,        // part 2 or 4: SkTextur[pictureColour]; other parts none
    BreitSchmal,   // wide: the first table, narrow: the second [frontColour]
    FrontBeiReihe  // the given series with the given parts: SkFrontTextur[front]; otherwise Sk
};

struct BildRegel {
    CodeSet fronten;
    TBildQuelle quelle = TBildQuelle::Sk;
    TDrawerPictureFamily breit = TDrawerPictureFamily::blockC;
    TDrawerPictureFamily schmal = TDrawerPictureFamily::blockD;
    CodeSet reihen{};  // FrontBeiReihe: the series; BreitSchmal: series that take `breit` for both
    CodeSet teile{};   // FrontBeiReihe: the parts
};

using F = TDrawerPictureFamily;
const BildRegel kBildRegeln[] = {
    {{1}, TBildQuelle::TeilSk},
    {{72, 181, 199, 200}, TBildQuelle::BreitSchmal, F::blockC, F::blockD},
    {{84, 104, 142, 145, 148, 160, 161, 163, 164, 165, 169, 170, 171},
     TBildQuelle::FrontBeiReihe,
     F::blockC,
     F::blockD,
     {14, {47, 53}, 59, 62, 70},
     {1, 3}},
    {{95, 144, 180}, TBildQuelle::BreitSchmal, F::blockE, F::blockG},
    {{108, 109, 123, 124, 131, 133, 179}, TBildQuelle::BreitSchmal, F::blockC, F::blockH},
    {{192, 257}, TBildQuelle::FrontBeiReihe, F::blockC, F::blockD, {59}, {1}},
};
// Front 178: series 14 and 15 read table B, the others C wide and D narrow.
constexpr CodeSet kReihenMitTabelleB{14, 15};

const BildRegel* BildRegelOf(std::uint16_t front) {
    for (const BildRegel& regel : kBildRegeln)
        if (regel.fronten.Contains(front)) return &regel;
    return nullptr;
}

// The picture of the front face; false: the face keeps the front colour.
bool Schubladenbild(const Tesk3SchubkaestenParams& b, bool breit, TextureId& bild) {
    if (b.frontCode == 178) {
        const F tabelle = kReihenMitTabelleB.Contains(b.series) ? F::blockB : breit ? F::blockC : F::blockD;
        bild = DrawerPicture(tabelle, b.frontColour);
        return true;
    }
    const BildRegel* regel = BildRegelOf(b.frontCode);
    if (!regel) {
        bild = ColourTextureSk(b.frontColour);
        return true;
    }
    switch (regel->quelle) {
        case TBildQuelle::TeilSk:
            if (b.part != 2 && b.part != 4) return false;
            bild = ColourTextureSk(b.pictureColour);
            return true;
        case TBildQuelle::BreitSchmal:
            bild = DrawerPicture(breit ? regel->breit : regel->schmal, b.frontColour);
            return true;
        case TBildQuelle::FrontBeiReihe:
            bild = regel->reihen.Contains(b.series) && regel->teile.Contains(b.part)
                       ? FrontEntry(FrontTextureTableSk, b.frontCode)
                       : ColourTextureSk(b.frontColour);
            return true;
        case TBildQuelle::Sk:
            break;
    }
    bild = ColourTextureSk(b.frontColour);
    return true;
}

// ---- Handles by code --------------------------------------------------------------------------------------

enum class TGriffArt : std::uint8_t {
    Keiner,        // no handle, no log line
    Bogen115,      // centred at h / 2, two on a wide block
    Griff250Quer,  // as Bogen115
    Griff250,      // series 59 only: moved (width / 2, h - 20, 32)
    Leiste,        // a grip strip
    Leiste215Quer,
    DreiteiligQuer,
};

// A grip strip: its length (0: the width less 16), its decor, and whether it is centred (x width / 2 - 150).
enum class TLeistenDekor : std::uint8_t { Alu, FrontFarbe, Chrom, Graphit, AlpinWeiss };
struct Leiste {
    std::int32_t laenge = 0;
    TLeistenDekor dekor = TLeistenDekor::Alu;
    bool mitte = false;
    std::int32_t unten = 4;  // how far below the drawer's top edge
};

// A code's handle: `art` for every series, or only for the series of `nurReihen` and `sonst` for the others.
struct GriffRegel {
    CodeSet codes;
    bool alleReihen;
    CodeSet nurReihen;
    TGriffArt art;
    Leiste leiste{};
    TGriffArt sonst = TGriffArt::Keiner;
    Leiste sonstLeiste{};
};

constexpr Leiste kLeiste300Mitte{300, TLeistenDekor::Alu, true, 4};
const GriffRegel kGriffRegeln[] = {
    {{0, 2, 3}, true, {}, TGriffArt::Bogen115},
    {{4}, true, {}, TGriffArt::Griff250Quer},
    {{11, 12, 45, 46}, false, {59}, TGriffArt::Griff250},
    {{8, 49}, false, {59}, TGriffArt::Leiste, kLeiste300Mitte, TGriffArt::Leiste, {0, TLeistenDekor::Alu}},
    {{9, 50}, false, {59}, TGriffArt::Leiste, kLeiste300Mitte, TGriffArt::Leiste, {0, TLeistenDekor::Chrom}},
    {{67, 69, 73, 74}, false, {59, 70}, TGriffArt::Leiste, {268, TLeistenDekor::Alu, true, 100}},
    {{48, 75}, false, {59, 70}, TGriffArt::Leiste, {300, TLeistenDekor::Graphit, true, 100}},
    {{34, 47, 76}, false, {59, 70}, TGriffArt::Leiste, {300, TLeistenDekor::AlpinWeiss, true, 100}},
    {{26, 27, 29, 43}, true, {}, TGriffArt::Leiste215Quer},
    {{30, 31, 44}, true, {}, TGriffArt::DreiteiligQuer},
};
// The codes whose grip strip lowers the front to 566.
constexpr CodeSet kNiedrigeFront{8, 9, 26, 49, 50};

const GriffRegel* GriffRegelOf(std::uint8_t code) {
    for (const GriffRegel& regel : kGriffRegeln)
        if (regel.codes.Contains(code)) return &regel;
    return nullptr;
}

TextureId LeistenDekor(TLeistenDekor dekor, std::uint8_t frontColour) {
    switch (dekor) {
        case TLeistenDekor::FrontFarbe:
            return ColourTexture(frontColour);
        case TLeistenDekor::Chrom:
            return ChromTexture;
        case TLeistenDekor::Graphit:
            return ColourTexture(kGraphit);
        case TLeistenDekor::AlpinWeiss:
            return ColourTexture(kAlpinWeiss);
        case TLeistenDekor::Alu:
            break;
    }
    return ColourTexture(kAlu);
}

// The handle of the lowest drawer, in the front's frame (x along the front, face at z = 0).
void Griff(TMeshData2& griff, const Tesk3SchubkaestenParams& b, std::uint8_t code, bool leisteInFrontFarbe,
           std::int32_t h) {
    MeshClear(griff);
    const GriffRegel* regel = GriffRegelOf(code);
    if (!regel) {
        SysLog(Sys, "TTesk3Mesh.MakeSchubkaesten: Nicht unterstützter Griff");
        return;
    }
    const bool eigen = regel->alleReihen || regel->nurReihen.Contains(b.series);
    const TGriffArt art = eigen ? regel->art : regel->sonst;
    const Leiste& leiste = eigen ? regel->leiste : regel->sonstLeiste;
    const std::int32_t mitte = b.width / 2;
    switch (art) {
        case TGriffArt::Bogen115:
        case TGriffArt::Griff250Quer: {
            ScratchMesh eins;
            if (art == TGriffArt::Bogen115)
                MakeTesk3GriffBogen115(eins);
            else
                MakeTesk3Griff250(eins);
            if (b.width > 510) {
                const std::int32_t viertel = b.width / 4;
                MeshTranslate(eins, viertel, h / 2, 0);
                MeshAppend(griff, eins);
                MeshTranslate(eins, Sum(std::int64_t{viertel} * 2), 0, 0);
                MeshAppend(griff, eins);
            } else {
                MeshTranslate(eins, mitte, h / 2, 0);
                MeshAppend(griff, eins);
            }
            return;
        }
        case TGriffArt::Griff250:
            MakeTesk3Griff250(griff);
            MeshTranslate(griff, mitte, Sum(std::int64_t{h} - 20), 32);
            return;
        case TGriffArt::Leiste: {
            const TLeistenDekor dekor =
                leisteInFrontFarbe && leiste.laenge == 0 ? TLeistenDekor::FrontFarbe : leiste.dekor;
            const std::int32_t laenge = leiste.laenge > 0 ? leiste.laenge : Sum(std::int64_t{b.width} - 16);
            MakeGriffleiste(griff, laenge, LeistenDekor(dekor, b.frontColour));
            MeshTranslate(griff, leiste.mitte ? Sum(std::int64_t{mitte} - 150) : 5,
                          Sum(std::int64_t{h} - leiste.unten), -16);
            return;
        }
        case TGriffArt::Leiste215Quer:
            MakeTesk3GriffLeiste215Quer(griff);
            MeshTranslate(griff, mitte, h / 2, 0);
            return;
        case TGriffArt::DreiteiligQuer:
            MakeTesk3GriffDreiteiligQuer(griff, b.frontColour);
            MeshTranslate(griff, mitte, h / 2, 0);
            return;
        case TGriffArt::Keiner:
            return;
    }
}

}  // namespace

void MakeTesk3Schubkaesten(TMeshData2& mesh, const Tesk3SchubkaestenParams& b) {
    MeshClear(mesh);
    // Each drawer at least a millimetre high.
    if (b.count < 1 || b.count > kBlockHoehe) throw ERangeError();
    // Series 13 turns handle 4 into the grip strip in the front colour.
    const bool serie13Leiste = b.series == 13 && b.handleCode == 4;
    const std::uint8_t code = serie13Leiste ? 8 : b.handleCode;
    const std::int32_t frontHoehe = kNiedrigeFront.Contains(code) ? 566 : kBlockHoehe;
    const bool breit = b.width > 510;

    MeshMakeBoxUpright(mesh, frontHoehe, Sum(std::int64_t{b.width} - 6), 16, ColourTexture(b.frontColour));
    TextureId bild;
    if (Schubladenbild(b, breit, bild))
        MeshSetGroupTextureScaled(mesh, 4, bild, static_cast<float>(b.count), 1.0f);
    MeshTransform(mesh, 0, 0, 0, 90.0f, 0.0f, 0.0f);

    const std::int32_t h = kBlockHoehe / b.count;
    ScratchMesh griff;
    Griff(griff, b, code, serie13Leiste, h);
    for (std::int32_t i = 0; i < b.count; ++i) {
        if (i > 0) MeshTranslate(griff, 0, h, 0);
        MeshAppend(mesh, griff);
    }
    MeshTranslate(mesh, 11, 0, b.depth);

    ScratchMesh deckel;
    MeshMakeBox(deckel, Sum(std::int64_t{b.width} - 16), Sum(std::int64_t{b.depth} - 16), 16,
                ColourTexture(b.carcassColour));
    MeshSetGroupTextureId(deckel, 1, b.topTexture);
    MeshTranslate(deckel, 16, 554, 0);
    MeshAppend(mesh, deckel);
}

void MakeTesk3Schubkasten(TMeshData2& mesh, std::int32_t w, std::int32_t d, std::int32_t h,
                          std::uint8_t colour, TextureId front) {
    MeshClear(mesh);
    const TextureId dekor = ColourTexture(colour);
    const std::int32_t tiefe = Sum(std::int64_t{d} - 16);
    ScratchMesh teil;
    MeshMakeBox(teil, w, tiefe, 16, dekor);
    MeshAppend(mesh, teil);
    MeshTranslate(teil, 0, Sum(std::int64_t{h} - 16), 0);
    MeshAppend(mesh, teil);
    MeshMakeBoxUpright(teil, Sum(std::int64_t{h} - 32), tiefe, 50, dekor);
    MeshTranslate(teil, 0, 16, 0);
    MeshAppend(mesh, teil);
    MeshTranslate(teil, Sum(std::int64_t{w} - 50), 0, 0);
    MeshAppend(mesh, teil);
    MeshMakeBoxUpright(teil, Sum(std::int64_t{h} - 16), Sum(std::int64_t{w} - 80), 16, dekor);
    MeshSetGroupTextureUV(teil, 4, front);
    // The frosted look only for a real cross-grain picture: an empty entry is no glass.
    if (front && front == ColourEntry(GlassFrontTextureTable, colour)) MeshSetGroupMilchglasFlags(teil, 4);
    MeshTransform(teil, 40, 8, d, 90.0f, 0.0f, 0.0f);
    MeshAppend(mesh, teil);
}

void MakeTesk3Schubkastenblock(TMeshData2& mesh, const TTesk3Zubehoer& row) {
    const std::uint8_t art = row.Beschreibung();
    const bool breit = art == 48 || art == 49;
    if (!breit && art != 50 && art != 51) return;
    MeshClear(mesh);
    const std::int32_t w = GetWidthDimension(row.BreiteN(), 14);
    const std::int32_t d = Sum(std::int64_t{GetDepthDimension(row.TiefeN(), 30)} - 4);
    const std::int32_t halb = Sum(std::int64_t{row.HoeheN()} * 5);
    const std::int32_t breite = breit ? 1000 : 500;
    const std::int32_t x0 = breit ? Sum(std::int64_t{w} - 1016) : Sum((std::int64_t{w} - 516) / 2);
    const TextureId bild = Tesk3SchubkastenFrontTextur(row.Farbe(), 26, art, breit ? 100 : 50);
    MakeTesk3Schubkasten(mesh, breite, d, Sum(std::int64_t{row.HoeheN()} * 10), 26, bild);
    MeshTranslate(mesh, x0, 0, 0);

    // The fillers beside the drawer; the 1000-wide drawer has room for one only, and a carcass no wider
    // than the drawer none.
    if (x0 <= 0) return;
    ScratchMesh paar, brett;
    MeshMakeBox(brett, x0, Sum(std::int64_t{d} - 16), 22, ColourTexture(row.Farbe()));
    MeshAppend(paar, brett);
    if (!breit) {
        MeshTranslate(brett, Sum(std::int64_t{x0} + 500), 0, 0);
        MeshAppend(paar, brett);
    }
    for (const std::int32_t y : {std::int32_t{0}, halb, Sum(std::int64_t{halb} * 2 - 22)}) {
        MeshTranslate(paar, 0, y, 0);
        MeshAppend(mesh, paar);
        MeshTranslate(paar, 0, -y, 0);
    }
}

}  // namespace kv
