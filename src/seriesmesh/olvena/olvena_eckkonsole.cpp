// The Olvena corner console.
#include "seriesmesh/olvena/olvena_eckkonsole.h"

#include <algorithm>

#include "base/sys.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/build_context.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_parts.h"
#include "mesh/shapes/mesh_primitives.h"
#include "mesh/shapes/mesh_profiles.h"
#include "meshbuild/beds/bett_teile.h"
#include "seriesmesh/olvena/olvena_teile.h"

namespace kv {

namespace {

constexpr std::int32_t kArm = 404;          // depth of the left arm, width of the right one
constexpr float kGroessteOeffnung = 45.0f;  // the diagonal door opens no further
constexpr std::int32_t kTuerBreite = 503;

// The bottom height of a plinth kind; kinds other than 1 and 2 stand on the floor.
std::int32_t Bodenhoehe(std::uint8_t sockel) {
    return sockel == 1 ? 82 : sockel == 2 ? 68 : 0;
}

// An L-shaped board: arms of `arm` along both walls, the full length and depth, `code` of
// MeshSetGroupTextureId2 in the second texture.
void Eckboden(TMeshData2& part, std::int32_t laenge, std::int32_t tiefe, std::int32_t arm, TextureId textur,
              int code, TextureId flaeche) {
    MeshMakeTrapezoidBoardWithEnd(part, laenge, tiefe, arm, arm, 16, textur);
    if (code != 0) MeshSetGroupTextureId2(part, code, flaeche);
}

}  // namespace

void BuildEckKonsole(TMeshData2& mesh, const TOlvenaDataEntry& row, TBoundingbox& box) {
    MeshClear(mesh);
    const OlvenaMasse m = OlvenaMasseVon(row);
    const std::int32_t w = m.w, h = m.h, d = m.d;
    const std::uint8_t sockel = row.Sockel();
    const std::int32_t b = Bodenhoehe(sockel);
    if (sockel != 1 && sockel != 2) SysLog(Sys, "OlvenaMesh: BuildEckKonsole: Unsorportet Sockel");
    const auto korpus = [&row](TOlvenaTeil teil) { return ColourTexture(OlvenaKorpusFarbe(row, teil)); };
    ScratchMesh teil;

    // Back panels along the back wall and along the right-hand wall.
    const std::uint8_t rueckwand = OlvenaTeilFarbe(row, TOlvenaTeil::Rueckwand);
    OlvenaRueckwand(teil, h, w + 16, b, rueckwand);
    MeshAppend(mesh, teil);
    OlvenaRueckwand(teil, h, w + 12, b, rueckwand);
    PlaceAndAppend(mesh, teil, Place(w, 0, -12, -90.0f));

    Eckboden(teil, w - 16, d - 16, kArm, korpus(TOlvenaTeil::Boden), 1, korpus(TOlvenaTeil::BodenOben));
    PlaceAndAppend(mesh, teil, Place(16, b, 0));

    if (sockel == 1 || sockel == 2) {
        // The sides reach the floor beside the plinth board, and stand on the bottom above the feet.
        const std::int32_t seite = sockel == 2 ? h - 16 : h - 98, seiteY = sockel == 2 ? 0 : 82;
        const TextureId aussen = korpus(TOlvenaTeil::SeiteAussen), innen = korpus(TOlvenaTeil::SeiteInnen);
        if (MakeUprightPart(teil, seite, kArm, 16, aussen)) {
            MeshSetPolygonTexture(teil, 1, innen);
            PlaceAndAppend(mesh, teil, Place(0, seiteY, 0));
            MakeUprightPart(teil, seite, kArm, 16, aussen);
            MeshSetPolygonTexture(teil, 2, innen);
            PlaceAndAppend(mesh, teil, Place(w, seiteY, d - 16, -90.0f));
        }
    }
    if (sockel == 2) {
        AppendBox(mesh, 499, 68, 16, korpus(TOlvenaTeil::Sockel), Place(16, 0, kArm, -45.0f, -90.0f));
    } else if (sockel == 1) {
        OlvenaFuss(teil);
        AppendCopies(mesh, teil,
                     {Place(35, 0, 35), Place(35, 0, 385), Place(w - 35, 0, 35), Place(w - 35, 0, d - 35),
                      Place(w - 385, 0, d - 35)});
    }

    Eckboden(teil, w - 16, d - 16, 354, korpus(TOlvenaTeil::Fachboden), 0, kNoTexture);
    PlaceAndAppend(mesh, teil, Place(16, b + (h - b) / 2, 0));
    Eckboden(teil, w, d, 420, korpus(TOlvenaTeil::Deckel), 2, korpus(TOlvenaTeil::DeckelUnten));
    PlaceAndAppend(mesh, teil, Place(0, h - 16, 0));
    MeshGetBoundingbox(box, mesh);

    if (!CurrentBuild().doorsShown) return;
    const std::uint8_t anschlag = row.Code110();
    if (anschlag != 1 && anschlag != 2) return;
    // The door value of this build only: the element keeps its own.
    const BuildContextScope scope;
    CurrentBuild().doorOpening = std::min(CurrentBuild().doorOpening, kGroessteOeffnung);
    const OlvenaTuerArgs args{.height = h - b - 16,
                              .width = kTuerBreite,
                              .decor = OlvenaDekorNachFront(row.Front()).tuer,
                              .colourA = OlvenaTeilFarbe(row, TOlvenaTeil::Tuer),
                              .colourB = OlvenaTeilFarbe(row, TOlvenaTeil::TuerInnen),
                              .handle = row.Griff()};
    if (anschlag == 1) {
        OlvenaTuerLinks(teil, args);
        PlaceAndAppend(mesh, teil, Place(12, b, 412, -45.0f));
    } else {
        OlvenaTuerRechts(teil, args);
        PlaceAndAppend(mesh, teil, Place(d - 412, b, d - 16, -45.0f));
    }
}

}  // namespace kv
