// The hinged door of the general rows.
#include "meshbuild/drehtuer.h"

#include <array>

#include "base/checked.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/modellreihe.h"
#include "elements/morvel_element.h"
#include "mesh/build_context.h"
#include "mesh/mesh_parts.h"
#include "mesh/mesh_primitives.h"
#include "mesh/scratch_mesh.h"
#include "mesh/texture_tables.h"
#include "meshbuild/griff.h"

namespace kv {

namespace {

constexpr std::uint16_t kFrontMitBild = 183;
constexpr std::uint16_t kSpiegelFront = 192;
constexpr std::uint8_t kSpiegelGlas = 8;  // mirror code: the leaf is clear glass
constexpr int kGraphit = 16;              // the leaf body's decor
constexpr int kBeideFlaechen = 3;         // face code of both large faces
constexpr int kVorderflaeche = 4;         // face code of the face toward the room

// Drawer codes of the framed door: glass above fixed fronts; 22 also carries three handles.
constexpr std::uint8_t kRahmentuer = 8;
constexpr std::uint8_t kRahmentuerMitGriffen = 22;

// The plain leaf stands 96 below the row's height; its handle 900 up near the free edge.
constexpr std::int32_t kLeafKuerzung = 96;
constexpr std::int32_t kGriffHoehe = 900;

// The framed door: the glass part starts at 800 above the rail at 778; fronts and bars step up the frame.
constexpr std::int32_t kGlasUnten = 800;
constexpr std::int32_t kRiegelHoehe = 778;
constexpr std::array<std::int32_t, 3> kFrontHoehen{8, 263, 518};
constexpr std::array<std::int32_t, 4> kStegHoehen{0, 263, 526, 789};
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
                    ColourTexture(kGraphit));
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
                    breit ? CheckedSub(w / 2, 4) : w, 16, ColourTexture(kGraphit));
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
    for (const std::int32_t y : kFrontHoehen) {
        MeshMakeBoxUpright(teil, 250, CheckedSub(w, 32), 16, rahmen);
        MeshSetGroupTextureScaled(teil, kVorderflaeche, frontBild, 1.0f, 1.0f);
        PlaceAndAppend(mesh, teil, Place(0, y, 0, 90.0f));
    }
    for (const std::int32_t y : kStegHoehen)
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

}  // namespace kv
