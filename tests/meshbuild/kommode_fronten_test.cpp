// The chest front layouts: every cell of the layout table with the cases it tells apart, the hand checks,
// and what hiding the doors or opening them may change.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/modellreihe.h"
#include "elements/zub_element.h"
#include "mesh/build_context.h"
#include "mesh/builder_lookups.h"
#include "mesh/scratch_mesh.h"
#include "meshbuild/element_mesh.h"
#include "meshbuild/kommode.h"
#include "support/element_mesh_kit.h"
#include "support/golden.h"
#include "support/hooks_scope.h"
#include "support/mesh_kit.h"
#include "support/texture_fixture.h"

namespace kv::test {
namespace {

// What a layout built: the polygons after the body, counted by what their texture marks them as.
struct Layout {
    int erstes = 0;        // the first polygon of the layout
    int fronten = 0;       // top fronts: polygons in the top-front texture (one per stack)
    int unterfronten = 0;  // lower fronts: polygons in the lower-front texture
    int tueren = 0;        // door leaves: polygons in the door-front texture
    int faecher = 0;       // shelves and partitions: polygons in the shelf texture (six per board)
    TBoundingbox box;      // of the layout's polygons
    std::string digest;    // of the layout's polygons
};

class KommodeFrontenTest : public ::testing::Test {
protected:
    void TearDown() override { ResetBuildContext(); }

    // Builds the chest through the dispatcher; the layout starts after the polygons of the same chest built
    // with a cell that has no parts.
    Layout Baue(const TDataElementArrayEntry& row, bool doors = true, float offen = 0.0f) {
        TDataElementArrayEntry leer = row;
        const bool niedrig = row.Schubkasten() == 1 || row.Schubkasten() == 16 || row.Schubkasten() == 17;
        leer.SetSchubkasten(niedrig ? 1 : 10);
        leer.SetTuerenAnzahl(niedrig ? 4 : 5);
        BuildElementMesh(mesh, leer, {.doorsShown = doors, .offenheit = offen}, box);
        const int body = mesh->polygonCount;
        BuildElementMesh(mesh, row, {.doorsShown = doors, .offenheit = offen}, box);
        EXPECT_TRUE(MeshAudit(mesh));
        Layout layout{.erstes = body + 1};
        std::vector<int> alle;
        for (int n = body + 1; n <= mesh->polygonCount; ++n) {
            alle.push_back(n);
            const TextureId t = mesh->polygons[n].texture;
            layout.fronten += t == GetTeilMaterial(row, TTeilArt::FrontOben);
            layout.unterfronten += t == GetTeilMaterial(row, TTeilArt::Schubkastenfront);
            layout.tueren += t == GetFrontTextur(row, 1);
            layout.faecher += t == GetTeilMaterial(row, TTeilArt::Fachboden);
        }
        layout.box = BoxOfPolygons(mesh, alle);
        layout.digest = MeshDigest(mesh, body + 1);
        return layout;
    }

    HooksScope hooks;
    TextureTablesScope textures;
    ScratchMesh mesh;
    TBoundingbox box;
};

std::string Key(int schubkasten, int tueren) {
    auto code = [](int c) { return c == kKommodeJede ? std::string("*") : std::to_string(c); };
    return code(schubkasten) + "/" + code(tueren);
}

// The row of a cell's case: drawer code and arrangement of the key (8 for the rest of the drawer codes,
// 0 for the rest of the arrangements, unless the drawer code has a cell of arrangement 0).
TDataElementArrayEntry ZeileDerZelle(const KommodeZelle& zelle, const KommodeFall& fall, int tueren) {
    return KommodeRow({.series = fall.series,
                       .breiteN = fall.breiteN,
                       .hoeheN = fall.hoeheN,
                       .typ = fall.typ,
                       .modell = fall.modell != 0 ? fall.modell : KommodeSpec{}.modell,
                       .schubkasten = zelle.schubkasten == kKommodeJede ? 5 : zelle.schubkasten,
                       .tueren = tueren,
                       .boeden = fall.boeden});
}

int TuerenDerZelle(const KommodeZelle& zelle) {
    if (zelle.tueren != kKommodeJede) return zelle.tueren;
    // An arrangement the drawer code has no cell of its own for.
    for (const int t : {0, 4, 5, 7})
        if (&KommodeZelleOf(zelle.schubkasten == kKommodeJede ? 5 : zelle.schubkasten, t) == &zelle) return t;
    return 0;
}

TEST_F(KommodeFrontenTest, EveryCellWithItsCasesMatchesTheReviewedDigests) {
    std::ostringstream out;
    out << "# drawer code/arrangement series WxH type model +84 doors: top fronts, lower fronts, door "
           "leaves, "
           "shelf polygons, layout box, digest\n";
    for (const KommodeZelle& zelle : KommodeZellen()) {
        ASSERT_FALSE(Faelle(zelle).empty()) << Key(zelle.schubkasten, zelle.tueren);
        const int tueren = TuerenDerZelle(zelle);
        for (const KommodeFall& fall : Faelle(zelle)) {
            const TDataElementArrayEntry row = ZeileDerZelle(zelle, fall, tueren);
            ASSERT_EQ(&KommodeZelleOf(row.Schubkasten(), row.TuerenAnzahl()), &zelle);
            // The counts mean one polygon per front or leaf only while the marking textures differ (the
            // doors of series 29 and 30 show the main colour on every face, the fronts of model 208 share
            // one).
            const std::set<std::uint16_t> marks{
                GetTeilMaterial(row, TTeilArt::FrontOben).value,
                GetTeilMaterial(row, TTeilArt::Schubkastenfront).value, GetFrontTextur(row, 1).value,
                GetTeilMaterial(row, TTeilArt::Fachboden).value, GetTeilMaterial(row, TTeilArt::Tuer).value};
            if (fall.series != TMRFennor && row.Beschreibung() == 1)
                EXPECT_EQ(marks.size(), 5u) << "series " << int{fall.series};
            for (const bool doors : {true, false}) {
                const Layout l = Baue(row, doors);
                out << Key(zelle.schubkasten, zelle.tueren) << " series " << int{fall.series} << " "
                    << fall.breiteN << "x" << fall.hoeheN << " type " << int{fall.typ} << " model "
                    << fall.modell << " +84 " << int{fall.boeden} << " doors " << (doors ? "shown" : "hidden")
                    << ": F " << l.fronten << " f " << l.unterfronten << " T " << l.tueren << " S "
                    << l.faecher;
                if (mesh->polygonCount >= l.erstes)
                    out << " box x " << l.box.minX << ".." << l.box.maxX << " y " << l.box.minY << ".."
                        << l.box.maxY << " z " << l.box.minZ << ".." << l.box.maxZ;
                out << " " << l.digest << "\n";
            }
        }
    }
    EXPECT_TRUE(MatchesGolden(out.str(), "kommode_fronten.txt"));
}

}  // namespace
}  // namespace kv::test
