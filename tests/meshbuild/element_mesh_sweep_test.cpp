// Every element type through the dispatcher, with doors shown and hidden, three openings and two size sets.
#include <gtest/gtest.h>

#include "mesh/lookups/build_context.h"
#include "support/catalogue_fixture.h"
#include "support/element_mesh_kit.h"
#include "support/hooks_scope.h"
#include "support/texture_fixture.h"

namespace kv::test {
namespace {

// Both size rows go through one sweep call and share the same accessory set and lamp list.
TEST(ElementMeshSweepTest, EveryTypeBuildsASoundMeshAndLeavesItsRowAlone) {
    // Locals are destroyed in reverse order, so the catalogue goes first, then the textures, and
    // the hooks last.
    const HooksScope hooks;
    const TextureTablesScope textures;
    CatalogueScope catalogue;
    // Shelves, a rail, a lamp set and drawers.
    const auto zub =
        PublishZubSet(catalogue, {{.klasse = 2, .breiteN = 100, .tiefeN = 54, .farbe = 2},
                                  {.klasse = 5, .breiteN = 100},
                                  {.klasse = 19, .farbe = 3},
                                  {.klasse = 10, .breiteN = 100, .hoeheN = 20, .farbe = 9, .code = 1}});
    const TLampenPos lampen = LampenListe({{300.0, 1}, {900.0, 2}});
    // The spec holds plain pointers to zub's set and to lampen, so both must outlive the sweep. In
    // each row the N sizes are a tenth of the full ones, e.g. Breite=2250 with BreiteN=225; change
    // them together.
    const SweepSpec spec{
        .rows =
            {CatalogueRow<TDataElementArrayEntry>(
                 "Modellreihe=29 Beschreibung=248 Breite=1000 Breite2=900 Hoehe=2230 Tiefe=600 Tiefe2=500 "
                 "BreiteN=100 HoeheN=223 TiefeN=60 Aussenfarbe=2 Farbe=9 Farbe3=2 Front=1 Griff=19"),
             CatalogueRow<TDataElementArrayEntry>(
                 "Modellreihe=65 Beschreibung=243 Breite=2250 Breite2=1200 Hoehe=1970 Tiefe=420 Tiefe2=380 "
                 "BreiteN=225 HoeheN=197 TiefeN=42 Aussenfarbe=26 Farbe=16 Farbe3=27 Front=84 Ausfuehrung=2 "
                 "TuerenAnzahl=3 Hoehenstufe=1 Zusatz=7")},
        .zub = zub.get(),
        .lampen = &lampen,
    };
    EXPECT_TRUE(SweepElementMeshes(spec));
    // EXPECT_TRUE does not end the test, so this reset also runs after a failed sweep.
    ResetBuildContext();
}

}  // namespace
}  // namespace kv::test
