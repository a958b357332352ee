// The sample's Ambrix chrome door handle placed as a dealer places it, on a hinged door of a carcass: the
// door draws it on its front, the gallery shows it, the article list lists it at its price (two of them as
// their set), and the plan opens again as it was saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/catalogue_tables.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/morvel_element.h"
#include "meshbuild/element_mesh.h"
#include "support/mesh_kit.h"
#include "support/sample_placing.h"

namespace kv {
namespace {

constexpr const char* kGriff = "A-GR-DT-CR";

class SampleDoorHandleTest : public test::SamplePlacingTest {
protected:
    // The base carcass with its two hinged doors, each hung with the carcass marked; the carcass.
    TElement KorpusMitTueren() {
        const TElement korpus = PlaceByDoubleClick(test::SampleArticleNumbered("A-K100-236-G"));
        for (int i = 0; i < 2; ++i) PlaceByDoubleClick(test::SampleArticleNumbered("A-DT50-236-DK"), korpus);
        return korpus;
    }
    static TElement Tuer(TElement korpus, std::uint8_t nummer) {
        korpus.Sub = nummer;
        return korpus;
    }
    // The handle article's own mesh, built as a hinged door builds the handle it carries.
    static std::unique_ptr<TMeshData2> GriffMesh(const TDataElementArrayEntry& row) {
        auto mesh = std::make_unique<TMeshData2>();
        TBoundingbox box;
        BuildElementMesh(*mesh, row, {.buildHandles = true}, box);
        return mesh;
    }
};

TEST_F(SampleDoorHandleTest, TheChromeHandleOnAnAmbrixDoorIsDrawnOnItsFrontAndListedAtItsPrice) {
    const test::SampleArticle griff = test::SampleArticleNumbered(kGriff);
    const TDataElementArrayEntry& row = DataElementArray[griff.row];
    const std::unique_ptr<TMeshData2> griffMesh = GriffMesh(row);
    const int n = griffMesh->polygonCount;
    ASSERT_GT(n, 0) << "the handle builds nothing";
    auto vorschau = std::make_unique<TMeshData2>();
    BuildPreviewElementMesh(*vorschau, row);
    EXPECT_GT(vorschau->polygonCount, 0) << "the gallery's picture is blank";

    const TElement korpus = KorpusMitTueren();
    ASSERT_FALSE(ElementIsEmpty(korpus));
    ASSERT_EQ(GetElementObject(korpus)->SubElementCount, 2) << "two doors hang on the carcass";
    EXPECT_EQ(TakeShown(), std::vector<std::string>{});
    PlaceByDoubleClick(griff, Tuer(korpus, 1));
    EXPECT_EQ(TakeShown(), std::vector<std::string>{});

    for (const char* wann : {"placed", "opened again"}) {
        SCOPED_TRACE(wann);
        const TMorvelElement& tuer = *GetElementObject(Tuer(korpus, 1));
        ASSERT_GE(tuer.SubElementCount, 1);
        EXPECT_EQ(tuer.SubElements[1]->SArtikelnummer(), kGriff) << "the door carries the handle";
        // The door's mesh ends with the handle it carries: on the leaf's face, in front of it.
        const TMeshData2& mesh = *tuer.ElementMesh;
        ASSERT_GT(mesh.polygonCount, n);
        const TBoundingbox blatt = test::BoxOfPolygons(mesh, test::Range(1, mesh.polygonCount - n));
        const TBoundingbox g =
            test::BoxOfPolygons(mesh, test::Range(mesh.polygonCount - n + 1, mesh.polygonCount));
        EXPECT_GT(g.maxX - g.minX, 0.0f);
        EXPECT_GT(g.maxY - g.minY, 100.0f) << "an upright handle";
        EXPECT_GE(g.minX, blatt.minX);
        EXPECT_LE(g.maxX, blatt.maxX);
        EXPECT_GE(g.minY, blatt.minY);
        EXPECT_LE(g.maxY, blatt.maxY);
        EXPECT_GT(g.maxZ, blatt.maxZ) << "the handle stands out of the door's front";
        EXPECT_GE(g.minZ, blatt.minZ);

        const std::vector<std::string> zeilen = test::ArticleLines();
        EXPECT_EQ(std::count(zeilen.begin(), zeilen.end(), std::string(kGriff) + " 1900"), 1)
            << ::testing::PrintToString(zeilen);
        if (std::string(wann) == "placed") ASSERT_TRUE(test::OpensAsSaved("griff.tesk3"));
    }

    // The second door with it too: the list takes the set of two handles for them.
    PlaceByDoubleClick(griff, Tuer(korpus, 2));
    EXPECT_EQ(TakeShown(), std::vector<std::string>{});
    EXPECT_EQ(GetElementObject(Tuer(korpus, 2))->SubElements[1]->SArtikelnummer(), kGriff);
    const std::vector<std::string> zeilen = test::ArticleLines();
    EXPECT_EQ(std::count(zeilen.begin(), zeilen.end(), "SET-2GR-DT 2490"), 1)
        << ::testing::PrintToString(zeilen);
    EXPECT_EQ(std::count(zeilen.begin(), zeilen.end(), std::string(kGriff) + " 1900"), 0)
        << ::testing::PrintToString(zeilen);
}

}  // namespace
}  // namespace kv
