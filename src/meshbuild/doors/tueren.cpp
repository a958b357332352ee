// The doors of the general rows: the hinged door (type 8), the sliding door (type 10) and the construction
// frame with its door fields (type 32), and the door fronts of the Fennor wardrobes.
#include "meshbuild/doors/tueren.h"

#include <array>
#include <string_view>

#include "base/checked.h"
#include "base/code_set.h"
#include "catalogue/catalogue_enums.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/modellreihe.h"
#include "elements/core/morvel_element.h"
#include "elements/fennor/fennor_element.h"
#include "elements/zubehoer/zub_element.h"
#include "elements/zubehoer/zub_kinds.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/build_context.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_parts.h"
#include "mesh/shapes/mesh_primitives.h"
#include "mesh/shapes/mesh_profiles.h"
#include "meshbuild/doors/griff.h"

namespace kv {

namespace {

constexpr std::uint16_t kSpiegelFront = 192;
constexpr std::uint8_t kSpiegelGlas = 8;  // mirror code: the leaf is clear glass
constexpr int kBeideFlaechen = 3;         // face code of both large faces
constexpr int kVorderflaeche = 4;         // face code of the face toward the room

}  // namespace

// ---- The hinged door ------------------------------------------------------------------------------------

namespace {

constexpr std::uint16_t kFrontMitBild = 183;

// Drawer codes of the framed door: glass above fixed fronts; 22 also carries three handles.
constexpr std::uint8_t kRahmentuer = 8;
constexpr std::uint8_t kRahmentuerMitGriffen = 22;

// The plain leaf stands 96 below the row's height; its handle 900 up near the free edge.
constexpr std::int32_t kLeafKuerzung = 96;
constexpr std::int32_t kGriffHoehe = 900;

// The framed door: the glass part starts at 800 above the rail at 778; fronts and bars step up the frame.
constexpr std::int32_t kGlasUnten = 800;
constexpr std::int32_t kRiegelHoehe = 778;
constexpr std::array<std::int32_t, 3> kRahmenFrontHoehen{8, 263, 518};
constexpr std::array<std::int32_t, 4> kRahmenStegHoehen{0, 263, 526, 789};
constexpr std::int32_t kGriffSchritt = 255;  // handles at 174, 429 and 684
constexpr std::int32_t kErsterGriff = 174;
// Above this nominal width (cm) the glass part is two leaves.
constexpr std::int16_t kEinFluegelBis = 75;

// The handle article of the door, built upright at its origin; empty for index 0 or below.
void BuildGriffMesh(TMeshData2& griff, std::int32_t griffIndex) {
    MeshClear(griff);
    if (griffIndex <= 0) return;
    const TDataElementArrayEntry griffRow = DataElementArray[griffIndex];
    TBoundingbox griffBox;
    BuildGriff(griff, griffRow, griffBox);
}

// The leaf's two large faces: glass for the mirror code 8, else the front picture once over each.
void Verglasen(TMeshData2& teil, const TDataElementArrayEntry& row) {
    if (row.Spiegel() == kSpiegelGlas)
        MeshSetAllGlass(teil);
    else
        MeshSetGroupTextureUV(teil, kBeideFlaechen, DrehtuerFrontTextur(row.Farbe(), row.Front()));
}

void Drehen(TMeshData2& teil, float gier) {
    MeshTransform(teil, 0, 0, 0, gier, 0.0f, 0.0f);
}

void BuildSchlichteTuer(TMeshData2& mesh, const TDataElementArrayEntry& row, const DrehtuerAnschlag& anschlag,
                        TMeshData2& griff) {
    const std::int32_t w = row.Breite();
    const float o = CurrentBuild().doorOpening;
    const bool mitGriff = row.Front() != kSpiegelFront;
    // A leaf without height is left out; the handle still shows where it would be.
    MakeUprightPart(mesh, CheckedSub<std::int32_t>(row.Hoehe(), kLeafKuerzung), w, 16,
                    ColourTexture(TFarbe::graphit));
    Verglasen(mesh, row);
    MeshTransform(mesh, -8, 0, 8, 90.0f, 0.0f, 0.0f);
    if (anschlag.rechts) {
        MeshTranslate(mesh, CheckedSub(0, w), 0, 0);
        if (mitGriff) PlaceAndAppend(mesh, griff, Place(CheckedSub(30, w), kGriffHoehe, 0));
        Drehen(mesh, o);
    }
    if (anschlag.links) {
        if (mitGriff) PlaceAndAppend(mesh, griff, Place(CheckedSub(w, 50), kGriffHoehe, 0));
        Drehen(mesh, -o);
    }
    // The ES90 hinge swings the leaf out to stand at right angles, each side its own way.
    if (anschlag.es90 && anschlag.rechts) MeshTransform(mesh, CheckedSub(0, w), 0, w, o - 90.0f, 0.0f, 0.0f);
    if (anschlag.es90 && anschlag.links) MeshTransform(mesh, w, 0, w, 90.0f - o, 0.0f, 0.0f);
}

void BuildRahmentuer(TMeshData2& mesh, const TDataElementArrayEntry& row, const DrehtuerAnschlag& anschlag,
                     TMeshData2& griff) {
    const std::int32_t w = row.Breite();
    const float o = CurrentBuild().doorOpening;
    const bool breit = row.BreiteN() > kEinFluegelBis;
    const TextureId rahmen = ColourTexture(row.Farbe3());

    // A door too low for the glass part (up to 896) is the lower part alone.
    ScratchMesh glas;
    MakeUprightPart(glas, CheckedSub<std::int32_t>(row.Hoehe(), kGlasUnten + kLeafKuerzung),
                    breit ? CheckedSub(w / 2, 4) : w, 16, ColourTexture(TFarbe::graphit));
    Verglasen(glas, row);
    MeshTranslate(glas, 0, kGlasUnten, 0);

    // The Ambrix frames stand 5 proud of the fronts; the others are flat.
    const bool ambrix = row.Modellreihe() == TMRAmbrix || row.Modellreihe() == TMRAmbrixNeu;
    const std::int32_t rahmenTiefe = ambrix ? 5 : 0;
    MeshMakeBox(mesh, CheckedSub(w, 16), rahmenTiefe, 22, rahmen);
    MeshTranslate(mesh, 0, kRiegelHoehe, -rahmenTiefe - 8);

    const TextureId frontBild = row.Schubkasten() == kRahmentuer
                                    ? FrontEntry(FrontTextureTableSk, row.Front())
                                    : ColourTextureSk(row.Farbe());
    ScratchMesh teil;
    for (const std::int32_t y : kRahmenFrontHoehen) {
        MeshMakeBoxUpright(teil, 250, CheckedSub(w, 32), 16, rahmen);
        MeshSetGroupTextureScaled(teil, kVorderflaeche, frontBild, 1.0f, 1.0f);
        PlaceAndAppend(mesh, teil, Place(0, y, 0, 90.0f));
    }
    for (const std::int32_t y : kRahmenStegHoehen)
        AppendUpright(mesh, 8, CheckedSub(w, 16), 16, ChromTexture, Place(0, y, 16, 90.0f));
    for (const std::int32_t x : {0, CheckedSub(w, 16)})
        AppendUpright(mesh, 8, 784, 16, ChromTexture, Place(x, 0, 16, 0.0f, -90.0f));
    for (const std::int32_t x : {0, CheckedSub(w, 16)}) {
        MeshClear(teil);
        MeshAddRectXYScaled(teil, rahmenTiefe, kRiegelHoehe, rahmen);
        PlaceAndAppend(mesh, teil, Place(x, 0, 0, 90.0f));
    }

    MeshTransform(glas, -8, 0, 8, 90.0f, 0.0f, 0.0f);
    if (breit) {
        ScratchMesh zweiter;
        MeshAppend(zweiter, glas);
        MeshTranslate(zweiter, 16 - w / 2, 0, 0);
        MeshTransform(zweiter, CheckedSub(w, 20), 0, 0, o, 0.0f, 0.0f);
        Drehen(glas, -o);
        MeshAppend(mesh, glas);
        MeshAppend(mesh, zweiter);
    } else {
        if (anschlag.rechts) {
            MeshTranslate(mesh, CheckedSub(16, w), 0, 0);
            MeshTranslate(glas, CheckedSub(16, w), 0, 0);
            Drehen(glas, o);
        } else {
            Drehen(glas, -o);
        }
        MeshAppend(mesh, glas);
    }

    if (row.Schubkasten() != kRahmentuerMitGriffen) return;
    MeshTransform(griff, w / 2 + 16, kErsterGriff, 0, 0.0f, 0.0f, 90.0f);
    MeshAppend(mesh, griff);
    for (int i = 0; i < 2; ++i) PlaceAndAppend(mesh, griff, Place(0, kGriffSchritt, 0));
}

}  // namespace

TextureId DrehtuerFrontTextur(std::uint8_t farbe, std::uint16_t front) {
    if (front == kFrontMitBild) return FrontTexture(farbe, kFrontMitBild);
    if (front == kSpiegelFront) return SpiegelTexture;
    return ColourTexture(farbe);
}

DrehtuerAnschlag DrehtuerAnschlag::Of(std::uint8_t propertys) {
    return {.links = (propertys & kPropertyLinksAngeschlagen) != 0,
            .rechts = (propertys & kPropertyRechtsAngeschlagen) != 0,
            .es90 = (propertys & kPropertyIstES90) != 0};
}

void BuildDrehtuer(TMeshData2& mesh, const TDataElementArrayEntry& original, const DrehtuerAnschlag& anschlag,
                   std::int32_t griffIndex, TBoundingbox& box) {
    const TDataElementArrayEntry row = original;
    MeshClear(mesh);
    ScratchMesh griff;
    BuildGriffMesh(griff, griffIndex);
    if (row.Schubkasten() == kRahmentuer || row.Schubkasten() == kRahmentuerMitGriffen)
        BuildRahmentuer(mesh, row, anschlag, griff);
    else
        BuildSchlichteTuer(mesh, row, anschlag, griff);
    MeshGetBoundingbox(box, mesh);
    if (!CurrentBuild().doorsShown) MeshClear(mesh);
}

// ---- The sliding door and the construction frame -----------------------------------------------------

namespace {

constexpr std::uint16_t kDreiteiligeFront = 199;
// The fronts whose picture the mirror code chooses.
constexpr CodeSet kSchlichteFronten{0, 1, 183, kDreiteiligeFront, {251, 256}};
constexpr std::uint8_t kMilchglasArt = 9;  // glass kind of a frosted door field
constexpr std::uint8_t kHalbeTuer = 10;    // drawer code: half-leaves above four fronts
constexpr std::uint16_t kTuerfeldModell = 55;
constexpr std::uint8_t kKonstruktionsrahmen = 32;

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
constexpr std::array<std::int32_t, 4> kHalbeFrontHoehen{24, 279, 534, 789};
constexpr std::array<std::int32_t, 5> kHalbeStegHoehen{0, 263, 526, 789, 1052};

// The two uprights at the edges, `laenge` high.
void AppendPfosten(TMeshData2& mesh, std::int32_t w, std::int32_t laenge) {
    for (const std::int32_t x : {0, CheckedSub(w, 16)})
        AppendUpright(mesh, laenge, 16, 16, Aluminium(), Place(x, 0, 0, 90.0f));
}

// A rail across between the uprights, its underside at y.
void AppendRiegel(TMeshData2& mesh, std::int32_t w, std::int32_t y) {
    AppendBox(mesh, CheckedSub(w, 32), 16, 16, Aluminium(), Place(16, y, 0, 0.0f, -90.0f));
}

// The leaf H - 16 high at 8 into the result, then the uprights.
void BuildLeafUndPfosten(TMeshData2& mesh, std::int32_t w, std::int32_t h) {
    const std::int32_t laenge = CheckedSub(h, 16);
    MakeUprightPart(mesh, laenge, w, 16, Aluminium());
    MeshTransform(mesh, 0, 8, 0, 90.0f, 0.0f, 0.0f);
    AppendPfosten(mesh, w, laenge);
}

// Drawer code 10: the result starts again with two half-leaves from 1066 up, four fronts below them, and a
// chrome frame of bars and uprights.
void BuildHalbeTuer(TMeshData2& mesh, const TDataElementArrayEntry& row, std::int32_t w, std::int32_t h,
                    TextureId bild) {
    const std::int32_t hoch = CheckedSub(h, kHalbeTuerUnten);
    const std::int32_t halb = CheckedSub(w / 2, 4);
    MakeUprightPart(mesh, hoch, halb, 16, ColourTexture(TFarbe::AlpinWeiss));
    MeshTransform(mesh, 0, kHalbeTuerUnten, 0, 90.0f, 0.0f, 0.0f);
    AppendUpright(mesh, hoch, halb, 16, ColourTexture(TFarbe::AlpinWeiss),
                  Place(w / 2, kHalbeTuerUnten, 0, 90.0f), {{kBeideFlaechen, bild}});
    ScratchMesh front;
    for (const std::int32_t y : kHalbeFrontHoehen) {
        if (!MakeUprightPart(front, 266, CheckedSub(w, 16), 16, bild)) break;
        MeshSetGroupTextureScaled(front, kVorderflaeche, FrontEntry(FrontTextureTableSk, row.Front()), 1.0f,
                                  1.0f);
        PlaceAndAppend(mesh, front, Place(0, y, -5, 90.0f));
    }
    for (const std::int32_t y : kHalbeStegHoehen)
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
    MeshMakeBox(platte, hoch, breit, 14, Aluminium());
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
        MakeUprightPart(mesh, CheckedSub(h, 16), w, 16, Aluminium());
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

// ---- The Fennor door fronts -------------------------------------------------------------------------------

namespace {

constexpr std::uint8_t kMilchglas = 21;  // the frosted-glass colour: pictured on both faces
constexpr std::int32_t kFelder = 4;
constexpr std::int32_t kRillenBreite = 2;  // what each handle groove takes off the front's width
// Door 3 slides further than door 2 by this, mm at an opening of 90.
constexpr std::int32_t kDritteTuerZusatz = 550;

// The fields of one door that show the second colour, as a bit per field (bit 0 the top field).
constexpr std::uint8_t Felder(std::string_view felder) {
    std::uint8_t bits = 0;
    for (const char c : felder) bits = static_cast<std::uint8_t>(bits | (1u << (c - '1')));
    return bits;
}

// Row m: pattern m's second-colour fields of doors 1, 2 and 3. Pattern 0 and rows beyond have none.
constexpr std::array<std::array<std::uint8_t, 3>, 16> kMuster{{
    {Felder(""), Felder(""), Felder("")},          // 0
    {Felder(""), Felder("1234"), Felder("")},      // 1
    {Felder("12"), Felder("34"), Felder("")},      // 2
    {Felder("13"), Felder("13"), Felder("")},      // 3
    {Felder("13"), Felder("24"), Felder("")},      // 4
    {Felder("23"), Felder("23"), Felder("")},      // 5
    {Felder("14"), Felder("14"), Felder("")},      // 6
    {Felder("2"), Felder("2"), Felder("")},        // 7
    {Felder(""), Felder("1234"), Felder("")},      // 8
    {Felder("2"), Felder("2"), Felder("2")},       // 9
    {Felder("23"), Felder("23"), Felder("23")},    // 10
    {Felder("14"), Felder("14"), Felder("14")},    // 11
    {Felder("23"), Felder(""), Felder("23")},      // 12
    {Felder("2"), Felder(""), Felder("2")},        // 13
    {Felder("23"), Felder("1234"), Felder("23")},  // 14
    {Felder("2"), Felder("1234"), Felder("2")},    // 15
}};

// The grooves and edge profiles by the kind of front the pattern makes.
enum class Art : std::uint8_t { Ohne, ZweiTueren, DreiTueren };
Art ArtOf(std::uint8_t muster) {
    if (muster >= 1 && muster <= 7) return Art::ZweiTueren;
    if (muster >= 8 && muster <= 13) return Art::DreiTueren;
    return Art::Ohne;  // 14 and 15 are three-door patterns without grooves or profiles
}

struct Rillen {
    bool links = false;
    bool rechts = false;
};
Rillen RillenOf(Art art, std::int32_t position) {
    if (art == Art::Ohne) return {};
    if (position == 1) return {.links = true};
    if (position == 2) return {.links = true, .rechts = true};
    if (position == 3 && art == Art::DreiTueren) return {.rechts = true};
    return {};
}

void AppendFelder(TMeshData2& mesh, const TFennorElementSchrank& schrank, std::int32_t position,
                  std::int32_t w, std::int32_t h, bool linkeRille) {
    ScratchMesh feld;
    for (std::int32_t k = 1; k <= kFelder; ++k) {
        if (!MakeUprightPart(feld, h / kFelder, w, 16, Aluminium())) return;
        const std::uint8_t farbe = static_cast<std::uint8_t>(
            FennorFeldZweiteFarbe(schrank.Muster, position, k) ? schrank.FarbeFront2 : schrank.FarbeFront1);
        const float o = static_cast<float>(kFelder - k) * 0.25f;
        const TUVRect band{0.0f, 1.0f, o, o + 0.25f};
        if (farbe == kMilchglas) {
            MeshSetGroupMilchglasFlags(feld, kBeideFlaechen);
            MeshSetGroupTextureRect(feld, kBeideFlaechen, ColourEntry(GlattTextur, kMilchglas), band);
        } else {
            MeshSetGroupTextureRect(feld, kVorderflaeche, ColourEntry(GlattTextur, farbe), band);
        }
        PlaceAndAppend(mesh, feld,
                       Place(linkeRille ? kRillenBreite : 0, (kFelder - k) * h / kFelder, 0, 90.0f));
    }
}

// The aluminium edges of the front, 32 behind its face.
void AppendKantenprofile(TMeshData2& mesh, Art art, std::int32_t position, std::int32_t w, std::int32_t h,
                         std::int32_t breite) {
    const auto pfosten = [&](std::int32_t x) {
        AppendUpright(mesh, h, 16, 4, Aluminium(), Place(x, 0, -32));
    };
    const auto riegel = [&](std::int32_t laenge) {
        for (const std::int32_t y : {0, CheckedSub(h, 4)})
            AppendBox(mesh, laenge, 16, 4, Aluminium(), Place(0, y, -32));
    };
    if (art == Art::Ohne) return;
    if (position == 1) {
        pfosten(0);
    } else if (position == 2) {
        if (art == Art::ZweiTueren) pfosten(w);
        riegel(art == Art::ZweiTueren ? CheckedSub(breite, 4) : breite);
    } else if (position == 3 && art == Art::DreiTueren) {
        pfosten(CheckedSub(w, 2));
    }
}

// A handle groove: the bowed lip over the full height and its 18 wide back plate.
void AppendRille(TMeshData2& mesh, std::int32_t h, const Place& lippe, std::int32_t plattenX) {
    ScratchMesh teil;
    MeshMakeGriffLippe(teil, h, Aluminium());
    PlaceAndAppend(mesh, teil, lippe);
    AppendUpright(mesh, h, 18, 2, Aluminium(), Place(plattenX, 0, -16));
}

// Five strips across the front at h/8, then up by 3h/16, h/8, 3h/16 and h/4.
void AppendDekorleisten(TMeshData2& mesh, std::int32_t w, std::int32_t h, std::uint8_t farbe) {
    ScratchMesh leiste;
    MeshMakeBox(leiste, w, 2, 20, ColourTexture(farbe));
    PlaceAndAppend(mesh, leiste, Place(2, h / 8, 0));
    const std::int32_t schritte[] = {h / 16 * 3, h / 8, h / 16 * 3, h / 4};
    for (const std::int32_t dy : schritte) PlaceAndAppend(mesh, leiste, Place(0, dy, 0));
}

}  // namespace

bool FennorFeldZweiteFarbe(std::uint8_t muster, std::int32_t position, std::int32_t feld) {
    if (muster >= kMuster.size() || position < 1 || position > 3 || feld < 1 || feld > kFelder) return false;
    return (kMuster[muster][static_cast<std::size_t>(position - 1)] >> (feld - 1)) & 1u;
}

void BuildFennorTuerfront(TMeshData2& mesh, TBoundingbox& box, std::int32_t position,
                          const TFennorElementSchrank& schrank, const CZubElement* zub, bool doorsShown,
                          std::int32_t h) {
    MeshClear(mesh);
    BoundingboxClear(box);
    const std::int32_t breite = FennorTuerBreite(position, schrank.Breite);
    if (!doorsShown || breite <= 0) return;
    const Art art = ArtOf(schrank.Muster);
    const Rillen rillen = RillenOf(art, position);
    const std::int32_t w = breite - (rillen.links ? kRillenBreite : 0) - (rillen.rechts ? kRillenBreite : 0);

    AppendFelder(mesh, schrank, position, w, h, rillen.links);
    MeshGetBoundingbox(box, mesh);
    AppendKantenprofile(mesh, art, position, w, h, FennorTuerBreite(2, schrank.Breite));
    if (rillen.links) AppendRille(mesh, h, Place(3, h, 0, -45.0f, 90.0f), 0);
    if (rillen.rechts) AppendRille(mesh, h, Place(breite, h, 0, -135.0f, 90.0f), breite - kRillenBreite);
    const std::int32_t dekor = zub ? zub->GetDekorLeistenID() : 0;
    if (dekor > 0) AppendDekorleisten(mesh, w, h, DataZubArray[dekor].Farbe());

    const float o = CurrentBuild().doorOpening;
    const auto d1 = static_cast<float>(FennorTuerBreite(1, schrank.Breite));
    if (position == 2) MeshTranslateF(mesh, -(d1 / 90.0f) * o, 0.0f, 0.0f);
    if (position == 3) MeshTranslateF(mesh, -((d1 + kDritteTuerZusatz) / 90.0f) * o, 0.0f, 0.0f);
}

}  // namespace kv
