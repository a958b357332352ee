// The sliding door and the construction frame of the general rows.
#include "meshbuild/schiebetuer.h"

#include <array>

#include "base/checked.h"
#include "catalogue/catalogue_tables.h"
#include "elements/zub_element.h"
#include "elements/zub_kinds.h"
#include "mesh/build_context.h"
#include "mesh/code_set.h"
#include "mesh/mesh_parts.h"
#include "mesh/mesh_primitives.h"
#include "mesh/scratch_mesh.h"
#include "mesh/texture_tables.h"

namespace kv {

namespace {

constexpr std::uint16_t kSpiegelFront = 192;
constexpr std::uint16_t kDreiteiligeFront = 199;
// The fronts whose picture the mirror code chooses.
constexpr CodeSet kSchlichteFronten{0, 1, 183, kDreiteiligeFront, {251, 256}};
constexpr std::uint8_t kSpiegelGlas = 8;   // mirror code: the leaf is clear glass
constexpr std::uint8_t kMilchglasArt = 9;  // glass kind of a frosted door field
constexpr std::uint8_t kHalbeTuer = 10;    // drawer code: half-leaves above four fronts
constexpr std::uint16_t kTuerfeldModell = 55;
constexpr std::uint8_t kKonstruktionsrahmen = 32;
constexpr int kAluGebuerstet = 3;
constexpr int kAlpinWeiss = 2;
constexpr int kBeideFlaechen = 3;  // face code of both large faces
constexpr int kVorderflaeche = 4;  // face code of the face toward the room

// The picture of each mirror code of the plain fronts; null: the colour's decor.
constexpr std::array<TextureId*, 12> kSpiegelBilder{
    nullptr,                           // 0
    nullptr,                           // 1
    &SpiegelTexture,                   // 2
    &BordeauxrotTexture,               // 3
    &GlasauflageCremeweissTexture,     // 4
    &GlasauflageFangoTexture,          // 5
    nullptr,                           // 6
    &SchwarzGlattTexture,              // 7
    &GlasTexture,                      // 8
    &MilchglasTexture,                 // 9
    &GlasauflageSaharaTexture,         // 10
    &GlasauflageKristallweissTexture,  // 11
};

// The door of the half-leaves: the leaves start at 1066, the fronts and bars step up the frame below.
constexpr std::int32_t kHalbeTuerUnten = 1066;
constexpr std::array<std::int32_t, 4> kFrontHoehen{24, 279, 534, 789};
constexpr std::array<std::int32_t, 5> kStegHoehen{0, 263, 526, 789, 1052};

TextureId Alu() {
    return ColourTexture(kAluGebuerstet);
}

// The two uprights at the edges, `laenge` high.
void AppendPfosten(TMeshData2& mesh, std::int32_t w, std::int32_t laenge) {
    for (const std::int32_t x : {0, CheckedSub(w, 16)})
        AppendUpright(mesh, laenge, 16, 16, Alu(), Place(x, 0, 0, 90.0f));
}

// A rail across between the uprights, its underside at y.
void AppendRiegel(TMeshData2& mesh, std::int32_t w, std::int32_t y) {
    AppendBox(mesh, CheckedSub(w, 32), 16, 16, Alu(), Place(16, y, 0, 0.0f, -90.0f));
}

// The leaf H - 16 high at 8 into the result, then the uprights.
void BuildLeafUndPfosten(TMeshData2& mesh, std::int32_t w, std::int32_t h) {
    const std::int32_t laenge = CheckedSub(h, 16);
    MakeUprightPart(mesh, laenge, w, 16, Alu());
    MeshTransform(mesh, 0, 8, 0, 90.0f, 0.0f, 0.0f);
    AppendPfosten(mesh, w, laenge);
}

// Drawer code 10: the result starts again with two half-leaves from 1066 up, four fronts below them, and a
// chrome frame of bars and uprights.
void BuildHalbeTuer(TMeshData2& mesh, const TDataElementArrayEntry& row, std::int32_t w, std::int32_t h,
                    TextureId bild) {
    const std::int32_t hoch = CheckedSub(h, kHalbeTuerUnten);
    const std::int32_t halb = CheckedSub(w / 2, 4);
    MakeUprightPart(mesh, hoch, halb, 16, ColourTexture(kAlpinWeiss));
    MeshTransform(mesh, 0, kHalbeTuerUnten, 0, 90.0f, 0.0f, 0.0f);
    AppendUpright(mesh, hoch, halb, 16, ColourTexture(kAlpinWeiss), Place(w / 2, kHalbeTuerUnten, 0, 90.0f),
                  {{kBeideFlaechen, bild}});
    ScratchMesh front;
    for (const std::int32_t y : kFrontHoehen) {
        if (!MakeUprightPart(front, 266, CheckedSub(w, 16), 16, bild)) break;
        MeshSetGroupTextureScaled(front, kVorderflaeche, FrontEntry(FrontTextureTableSk, row.Front()), 1.0f,
                                  1.0f);
        PlaceAndAppend(mesh, front, Place(0, y, -5, 90.0f));
    }
    for (const std::int32_t y : kStegHoehen)
        AppendUpright(mesh, 8, CheckedSub(w, 16), 16, ChromTexture, Place(0, y, 16, 90.0f));
    for (const std::int32_t x : {0, CheckedSub(w, 16)})
        AppendUpright(mesh, 8, 1050, 16, ChromTexture, Place(x, 0, 16, 0.0f, -90.0f));
}

// A sliding door h high.
void BuildTuer(TMeshData2& mesh, const TDataElementArrayEntry& row, std::int32_t h, bool rechts) {
    const std::int32_t w = row.Breite();
    const TextureId bild = SchiebetuerFrontTextur(row.Aussenfarbe(), row.Front(), row.Spiegel());
    const bool glas = row.Spiegel() == kSpiegelGlas;
    BuildLeafUndPfosten(mesh, w, h);
    if (row.Front() == kDreiteiligeFront) {
        for (const std::int32_t y : {0, h / 3, 2 * (h / 3), CheckedSub(h, 32)}) AppendRiegel(mesh, w, y);
        if (glas)
            MeshSetAllGlass(mesh);
        else
            MeshSetGroupTextureUV(mesh, kBeideFlaechen, bild);
        return;
    }
    if (row.Schubkasten() == kHalbeTuer) BuildHalbeTuer(mesh, row, w, h, bild);
    if (glas) {
        MeshSetAllGlass(mesh);
        return;
    }
    MeshSetGroupTextureUV(mesh, kBeideFlaechen, bild);
    // A right-hung door slides by its own width at an opening of 90.
    if (rechts) MeshTranslateF(mesh, static_cast<float>(w) * CurrentBuild().doorOpening / 90.0f, 0.0f, 0.0f);
}

// A field panel f + 2 high and W - 30 wide, 14 thick, standing 15 in from the frame's edges; empty when it
// has no height.
void MakeFeldPlatte(TMeshData2& platte, std::int32_t w, std::int32_t f) {
    MeshClear(platte);
    const std::int32_t hoch = CheckedAdd(f, 2);
    const std::int32_t breit = CheckedSub(w, 30);
    if (hoch < 1 || breit < 1) return;
    MeshMakeBox(platte, hoch, breit, 14, Alu());
    MeshTransform(platte, 0, 0, hoch, 90.0f, 0.0f, 0.0f);
    MeshTransform(platte, 15, 15, -1, 0.0f, -90.0f, 0.0f);
}

bool IstTuerfeldAn(const CZubEntry& entry, std::int32_t position) {
    return DataZubArray[entry.zIndex].Zubehoername() == kZubArtTuerfeld && entry.yPos == position;
}

// Appends the panel as the door field of `position`, in its field's colour or frosted glass, and notes the
// range and box in the field's entry. The entry the set names for a position no field holds is another
// field's (or none): it keeps its own range.
void AppendFeld(TMeshData2& mesh, const TMeshData2& platte, CZubElement& zub, std::int32_t position) {
    CZubEntry& entry = zub.Entry(zub.GetTuerfeldEntry(position));
    const TDataZubArrayEntry& feld = DataZubArray[entry.zIndex];
    ScratchMesh teil;
    MeshAppend(teil, platte);
    if (feld.Glasart() == kMilchglasArt)
        MeshSetAllMilchglas(teil);
    else
        MeshSetGroupTextureUV(teil, kBeideFlaechen, SchiebetuerFrontTextur(feld.Farbe2(), 1, feld.Glasart()));
    const std::int32_t erstes = mesh.polygonCount + 1;
    MeshAppend(mesh, teil);
    if (!IstTuerfeldAn(entry, position)) return;
    entry.polyNrFirst = erstes;
    entry.PolyNrLast = mesh.polygonCount;
    MeshGetBoundingbox(entry.boundingbox, teil);
}

// A construction frame with the door fields of the set.
void BuildRahmen(TMeshData2& mesh, const TDataElementArrayEntry& row, CZubElement& zub) {
    const std::int32_t w = row.Breite();
    const std::int32_t h = row.Hoehe();
    const std::int32_t n = zub.GetTuerfeldCount();
    if (n == 0) {
        MakeUprightPart(mesh, CheckedSub(h, 16), w, 16, Alu());
        MeshTransformF(mesh, -CurrentBuild().doorOpening, 8.0f, 0.0f, 90.0f, 0.0f, 0.0f);
        MeshSetGroupTextureUV(mesh, kBeideFlaechen, KonstruktionsrahmenTexture);
        return;
    }
    zub.SortTuerfelder();
    AppendPfosten(mesh, w, CheckedSub(h, 16));
    // Rails at the field edges; one field has its rail at the middle, above the frame picture.
    const std::int32_t teile = n == 1 ? 2 : n;
    const std::int32_t schritt = CheckedSub(h, 16) / teile;
    for (std::int32_t k = 0; k <= teile; ++k) AppendRiegel(mesh, w, k * schritt);
    ScratchMesh platte;
    if (n == 1) {
        const std::int32_t f = CheckedSub(h, 48) / 2;
        MakeFeldPlatte(platte, w, f);
        MeshTranslate(platte, 0, f + 16, 0);
        AppendFeld(mesh, platte, zub, 1);
        // The lower half shows the frame picture's upper half.
        MakeFeldPlatte(platte, w, f);
        MeshSetGroupTextureRect(platte, kBeideFlaechen, KonstruktionsrahmenTexture, {0.0f, 1.0f, 0.5f, 1.0f});
        MeshAppend(mesh, platte);
        return;
    }
    const std::int32_t f = CheckedSub(h, CheckedMul(16, n + 1)) / n;
    MakeFeldPlatte(platte, w, f);
    for (std::int32_t p = n; p >= 1; --p) {
        if (p != n) MeshTranslate(platte, 0, f + 16, 0);
        AppendFeld(mesh, platte, zub, p);
    }
}

}  // namespace

TextureId SchiebetuerFrontTextur(std::uint8_t farbe, std::uint16_t front, std::uint8_t spiegel) {
    if (front == kSpiegelFront) return SpiegelTexture;
    if (!kSchlichteFronten.Contains(front)) return TextureId(1);
    if (spiegel < kSpiegelBilder.size() && kSpiegelBilder[spiegel] != nullptr)
        return *kSpiegelBilder[spiegel];
    return ColourTexture(farbe);
}

void BuildSchiebetuer(TMeshData2& mesh, const TDataElementArrayEntry& original, CZubElement& zub,
                      bool rechtsAngeschlagen, TBoundingbox& box) {
    const TDataElementArrayEntry row = original;
    MeshClear(mesh);
    if (row.Artikelname() != kKonstruktionsrahmen)
        BuildTuer(mesh, row, row.Hoehe(), rechtsAngeschlagen);
    else if (row.Beschreibung() == kTuerfeldModell)
        BuildTuer(mesh, row, row.Hoehe() / 3, rechtsAngeschlagen);
    else
        BuildRahmen(mesh, row, zub);
    MeshGetBoundingbox(box, mesh);
    if (!CurrentBuild().doorsShown) MeshClear(mesh);
}

}  // namespace kv
