// The sweep of the Palvo paths: every type byte on the pieces of a line and on the gallery's rows, doors
// shown and hidden; every panel type of a shelf body over the model numbers, with and without accessories.
// Each build passes the mesh audit (and the sanitizers).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "elements/core/element_globals.h"
#include "elements/palvo/palvo_element.h"
#include "elements/palvo/zub_palvo.h"
#include "seriesmesh/palvo/palvo_linie.h"
#include "seriesmesh/palvo/palvo_schrank.h"
#include "support/hooks_scope.h"
#include "support/mesh_kit.h"
#include "support/options_scope.h"
#include "support/palvo_fixture.h"
#include "support/texture_fixture.h"

namespace kv {
namespace {

using test::MeshAudit;
using test::PalvoAt;

// Both tests drive the builders through nested loops over raw numbers and judge the result by the
// mesh audit instead of expected sizes. The previews and the shelf bodies are built into the one
// `mesh` without clearing it between passes, so a builder has to cope with what the previous pass
// left there.
class PalvoSweepTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::PublishPalvoCatalogue(plan, test::kPalvoRegalZubehoer);
        plan.Room(1, {.height = 2500});
    }
    // The sweep ends with the global at false, and a failing ASSERT leaves the test body early, so
    // the reset belongs here and not after the loop.
    void TearDown() override { DoorsShown = true; }

    test::HooksScope hooks;
    test::OptionsScope options;
    test::PlanScope plan;
    test::TextureTablesScope textures;
    std::unique_ptr<TMeshData2> mesh = std::make_unique<TMeshData2>();
};

TEST_F(PalvoSweepTest, LinesAndPreviewsOfEveryTypeByte) {
    for (const bool tueren : {true, false}) {
        DoorsShown = tueren;
        // The counter is an int because a byte would wrap from 255 to 0 and the loop would not
        // end.
        for (int typ = 0; typ <= 255; ++typ) {
            test::PalvoChain(
                plan, {{"PS-55", 108}, {"PT-19", 1000}, {"PR-32", 1000}, {"PE-53", 600}, {"PW-51", 970}});
            PalvoAt(1).custombreite = 2400;
            for (int p = 2; p <= 5; ++p) {
                // The type goes into the shared table row the piece points to, not into the piece;
                // piece 1 keeps the type of its own row.
                DataElementArray[PalvoAt(p).indexID].SetArtikelname(static_cast<std::uint8_t>(typ));
                PalvoAt(p).offenheit = 50;
            }
            BuildPalvoElementMeshes(test::Ref(1, 1, 2));
            for (int p = 1; p <= 5; ++p)
                ASSERT_TRUE(MeshAudit(*PalvoAt(p).ElementMesh)) << "type " << typ << " piece " << p;
            for (const std::uint8_t series : {5, 55}) {
                // A copy, so the series and description set below don't reach the table. It
                // already carries `typ`, written to piece 5's row above.
                TDataElementArrayEntry row = DataElementArray[PalvoAt(5).indexID];
                row.SetModellreihe(series);
                row.SetBeschreibung(static_cast<std::uint16_t>(typ));
                BuildPalvoPreviewMesh(*mesh, row);
                const bool eigen = IsPalvoTuer(row.Artikelname()) || IsPalvoRegalteil(row.Artikelname()) ||
                                   row.Artikelname() == PalvoArt::kWangenregalEcke;
                // Other types still run through the preview builder, but their mesh is not judged.
                if (eigen) ASSERT_TRUE(MeshAudit(*mesh)) << "preview of type " << typ;
            }
        }
    }
}

// 5 series, 13 panel types, 31 models, 3 widths and 2 accessory states make 12090 builds.
TEST_F(PalvoSweepTest, BodiesOfEveryPanelTypeAndModel) {
    CZubehoerPalvo zub;
    for (const std::string_view a :
         {"RZ-SB22", "RZ-SE", "RZ-FB4", "RZ-HH", "RZ-SR", "RZ-KS8", "RZ-KL", "RZ-ES", "RZ-FB5", "RZ-SE-GL"})
        zub.AddZub(test::PalvoZubRow(a), 1, TMRPalvo);
    TDataElementArrayEntry row;
    row.SetFarbe(16);
    row.SetBreiteN(115);
    row.SetHoeheN(222);
    row.SetTiefeN(40);
    for (const std::uint8_t series : {5, 16, 18, 55, 57})
        for (int typ = 0; typ <= 12; ++typ)
            for (int modell = 170; modell <= 200; ++modell)
                for (const std::int32_t W : {0, 490, 1150})
                    for (const bool mitZub : {false, true}) {
                        row.SetModellreihe(series);
                        row.SetBeschreibung(static_cast<std::uint16_t>(modell));
                        // The builder stores the heights it finds in the entries, and a stored
                        // height is kept by the next build; -1 has each pass place the accessories
                        // afresh.
                        for (std::int32_t i = 1; i <= zub.zubCount; ++i) zub.Entry(i).yPos = -1;
                        TBoundingbox box;
                        // Without an element no sub-elements take part, and the pass without
                        // accessories hands over a null list, not an empty one.
                        BuildPalvoSchrank(
                            *mesh, nullptr, row, box,
                            {.W = W, .Ht = 2220, .Hn = 1900, .wangenTyp = static_cast<TPalvoRegalWange>(typ)},
                            mitZub ? &zub : nullptr);
                        ASSERT_TRUE(MeshAudit(*mesh))
                            << int(series) << " " << typ << " " << modell << " " << W;
                        ASSERT_TRUE(test::NearBox(box, test::BoxOf(*mesh)));
                    }
}

}  // namespace
}  // namespace kv
