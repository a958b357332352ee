// Every placeholder row of the sample catalogue, placed alone: the height and depth its row states, as the
// special sizes show them in mm and the element gives them in cm, are those of the placeholder drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "catalogue/modellreihe.h"
#include "elements/core/marked_elements.h"
#include "elements/core/morvel_element.h"
#include "mesh/core/bounding_box.h"
#include "support/mesh_kit.h"
#include "support/sample_placing.h"
#include "ui/model/view/special_sizes.h"

namespace kv {
namespace {

using PlaceholderSizesTest = test::SamplePlacingTest;

// Walks the sample articles, keeps the placeholder rows and measures each one's mesh against what
// the side panel and the element report. The mesh box is the yardstick: its Y extent is the height
// and its Z extent the depth, rounded to whole millimetres so that float noise cannot fail an
// exact comparison. Each row is placed by double click into a new plan and read back through the
// marked list.
std::int32_t Mm(float from, float to) {
    return static_cast<std::int32_t>(std::lround(to - from));
}

TEST_F(PlaceholderSizesTest, EveryPlaceholderRowStatesTheHeightAndDepthItIsDrawnAt) {
    std::set<TArtikelTabelle> tabellen;
    int geprueft = 0;
    for (const test::SampleArticle& a : test::SampleArticles()) {
        const TArtikelTabelle tabelle = ArtikelTabelleDerReihe(a.series);
        // The placeholder's name depends on the article table, so the table is found from the
        // series first.
        if (ArtikelnameDerZeile(a.series, a.row) != PlatzhalterArt(tabelle)) continue;
        SCOPED_TRACE(test::SampleArticleName(a));
        NewEmptyPlan();
        PlaceByDoubleClick(a);
        // A null here ends the whole test, not just this row, since everything below dereferences
        // the element.
        TMorvelElement* e = MarkedListFirstObject();
        ASSERT_NE(e, nullptr) << "placed";
        const TBoundingbox gezeichnet = test::BoxOf(*e->ElementMesh);
        const std::int32_t hoehe = Mm(gezeichnet.minY, gezeichnet.maxY);
        const std::int32_t tiefe = Mm(gezeichnet.minZ, gezeichnet.maxZ);
        EXPECT_EQ(hoehe, 2000) << "a placeholder is drawn 2 m high";

        TSonderMasse seite;
        // The rows are filled from the marked element, so this has to follow the placing.
        seite.UpdateSpins();
        EXPECT_EQ(seite.Zeile(TSonderZeile::Hoehe).wert, hoehe) << "height in the special sizes";
        EXPECT_EQ(seite.Zeile(TSonderZeile::Tiefe).wert, tiefe) << "depth in the special sizes";
        // Centimetres times 10: a nominal height of 200 matches the 2000 drawn.
        EXPECT_EQ(e->HoeheN() * 10, hoehe) << "nominal height";
        EXPECT_EQ(e->TiefeN() * 10, tiefe) << "nominal depth";
        tabellen.insert(tabelle);
        ++geprueft;
    }
    // Rows that are skipped add nothing, so the set and the count keep the loop from passing
    // without having checked a placeholder of all four tables.
    EXPECT_EQ(tabellen, (std::set<TArtikelTabelle>{TArtikelTabelle::Tesk3, TArtikelTabelle::Olvena,
                                                   TArtikelTabelle::Tolva2, TArtikelTabelle::Allgemein}));
    EXPECT_GT(geprueft, 15) << "a placeholder for every series the sample offers";
}

}  // namespace
}  // namespace kv
