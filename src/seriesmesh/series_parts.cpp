// The pieces that more than one series family builds alike.
#include "seriesmesh/series_parts.h"

#include <array>

#include "base/checked.h"

#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_parts.h"
#include "mesh/shapes/mesh_primitives.h"
#include "meshbuild/beds/bett_teile.h"

namespace kv {

namespace {

// Builds small parts shared by several furniture series and the picture profile of upholstered
// boards. The mesh functions shape a part near the origin and then move it into place. That order
// matters, because a transform acts on what the mesh already holds: the legs of the board are
// appended only after the board has been laid flat. Sizes are reduced by checked subtraction.
constexpr std::array<float, kTexturProfilPoints> kProfilOben{210, 226, 235, 239, 239, 235, 227, 212};
constexpr std::array<float, kTexturProfilPoints> kProfilUnten{26, 42, 51, 56, 56, 53, 45, 30};

TTexturProfil MakeKomfortbettProfil() {
    TTexturProfil profil;
    TexturProfilClear(profil);
    profil.pictureHeight = 256;
    profil.pictureWidth = 512;
    for (int k = 0; k < kTexturProfilPoints; ++k) {
        // The divisor 7 is the point count less one: k = 0 gives 10, k = 1 about 79.9 and k = 7
        // gives 499.
        const float x = 10.0f + static_cast<float>(k) * (499.0f - 10.0f) / 7.0f;
        profil.topX[k] = x;
        profil.bottomX[k] = x;
        profil.topY[k] = kProfilOben[static_cast<std::size_t>(k)];
        profil.bottomY[k] = kProfilUnten[static_cast<std::size_t>(k)];
    }
    return profil;
}

}  // namespace

const TTexturProfil& KomfortbettProfil() {
    // Built on the first call and shared afterwards, so returned references stay valid.
    static const TTexturProfil profil = MakeKomfortbettProfil();
    return profil;
}

void MakeSerienRueckwand(TMeshData2& mesh, std::int32_t height, std::int32_t width, std::int32_t foot,
                         TextureId texture) {
    // With height 2000 and foot 100 the box is 1868 tall and is lifted by 116, so it ends at 1984.
    MeshMakeBoxUpright(mesh, CheckedSub(CheckedSub(height, foot), 32), CheckedSub(width, 32), 4, texture);
    MeshTransform(mesh, 16, CheckedAdd(foot, 16), 4, 90.0f, 0.0f, 0.0f);
}

void MakeSerienAufsatz(TMeshData2& mesh, const TDataZubArrayEntry& zub, TBoundingbox& box) {
    const std::int32_t w = zub.BreiteN() * 10, h = zub.HoeheN() * 10, d = zub.TiefeN() * 10;
    // The straight depth leaves room for the bulge: d = 400 gives 350 plus 50.
    MeshExtrudeProfile(mesh, {.height = CheckedSub(d, 50),
                              .width = w,
                              .topBulge = 50,
                              .bottomBulge = 0,
                              .segments = SegmentCount(7),
                              .depth = 16,
                              .texture = ColourTexture(zub.Farbe())});
    MeshTransform(mesh, 0, h, 0, 0.0f, 90.0f, 0.0f);
    ScratchMesh bein;
    // The legs stop 16 short of h, which is the board's thickness, so they meet its underside.
    MeshMakeCylinder(bein, static_cast<float>(CheckedSub(h, 16)), 30.0f, SegmentCount(16), Aluminium());
    const std::int32_t vorn = CheckedSub(d, 130), rechts = CheckedSub(w, 80);
    AppendCopies(mesh, bein,
                 {Place(80, 0, 80), Place(rechts, 0, 80), Place(rechts, 0, vorn), Place(80, 0, vorn)});
    MeshGetBoundingbox(box, mesh);
}

void MakeSerienStangengriff(TMeshData2& mesh, std::int32_t length, float y) {
    MeshMakeBoxUpright(mesh, length, 5, 5, Aluminium());
    MeshTranslate(mesh, 0, 0, 20);
    ScratchMesh fuss;
    // For length 115 the feet start at 0 and 100, the second ending flush with the bar.
    for (const std::int32_t at : {0, CheckedSub(length, 15)}) {
        MeshMakeBox(fuss, 5, 20, 15, Aluminium());
        PlaceAndAppend(mesh, fuss, Place(0, at, 0));
    }
    // The bar was built upright from 0 to length; the quarter turn lays it down and the
    // half-length shift centres it.
    MeshTransformF(mesh, static_cast<float>(length) / 2.0f, y, 0.0f, 0.0f, 0.0f, 90.0f);
}

}  // namespace kv
