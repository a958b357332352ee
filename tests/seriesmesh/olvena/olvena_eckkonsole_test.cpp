// Tests of the Olvena corner console: plinth kinds and the log line, the capped door value, hidden doors
// and the five feet.
#include "seriesmesh/olvena/olvena_eckkonsole.h"

#include <gtest/gtest.h>

#include <memory>

#include "mesh/lookups/build_context.h"
#include "mesh/lookups/texture_tables.h"
#include "seriesmesh/olvena/olvena_teile.h"
#include "support/log_file.h"
#include "support/mesh_kit.h"
#include "support/olvena_kit.h"
#include "support/texture_fixture.h"

namespace kv {
namespace {

using test::BoxOf;
using test::BoxOfPolygons;
using test::CountsOf;
using test::MeshAudit;
using test::NearBox;
using test::PolygonsWithTexture;

class OlvenaEckKonsole : public ::testing::Test {
protected:
    OlvenaEckKonsole() { ResetBuildContext(); }
    ~OlvenaEckKonsole() override { ResetBuildContext(); }

    test::TextureTablesScope textures;
    std::unique_ptr<TMeshData2> mesh = std::make_unique<TMeshData2>();
    std::unique_ptr<TMeshData2> other = std::make_unique<TMeshData2>();
    TBoundingbox box;

    // A square console 80 x 80 x 80 on its plinth board, its door hinged left.
    static TOlvenaDataEntry Row(const test::Fields& changes = {}) {
        test::Fields fields{
            {"Artikelname", 9}, {"Sockel", 2}, {"Code110", 1}, {"Offset119", 80}, {"Offset127", 80}};
        fields.insert(fields.end(), changes.begin(), changes.end());
        return test::OlvenaRow(fields);
    }
    void Build(TMeshData2& m, const TOlvenaDataEntry& row) {
        test::Prefill(m);
        BuildEckKonsole(m, row, box);
        ASSERT_TRUE(MeshAudit(m));
    }
    std::vector<int> Tuer() const { return PolygonsWithTexture(*mesh, ColourTexture(6)); }
};

TEST_F(OlvenaEckKonsole, PlinthKindsAndTheLogLine) {
    const test::LogFileScope log;
    CurrentBuild().doorsShown = false;
    // Two back panels, the bottom, the middle shelf and the top, each of two boxes but the panels.
    Build(*mesh, Row({{"Sockel", 0}}));
    EXPECT_EQ(log.TakeLines("OlvenaMesh: BuildEckKonsole: Unsorportet Sockel"), 1);
    EXPECT_EQ(CountsOf(*mesh).polygons, 2 * 6 + 3 * 12);
    EXPECT_NEAR(BoxOf(*mesh).minY, 0.0f, 1e-3f);
    // The plinth board adds two sides and the diagonal board.
    Build(*mesh, Row());
    EXPECT_EQ(log.Lines("OlvenaMesh: BuildEckKonsole: Unsorportet Sockel"), 0);
    EXPECT_EQ(CountsOf(*mesh).polygons, 2 * 6 + 3 * 12 + 3 * 6);
    EXPECT_TRUE(NearBox(box, test::MakeBox(0, 800, 0, 800, 0, 800), 0.5f));
    Build(*mesh, Row({{"Sockel", 7}}));
    EXPECT_EQ(log.Lines("OlvenaMesh: BuildEckKonsole: Unsorportet Sockel"), 1);
}

TEST_F(OlvenaEckKonsole, TheDoorOpensAtMost45ForThisBuildOnly) {
    CurrentBuild().doorOpening = 45.0f;
    Build(*other, Row());
    CurrentBuild().doorOpening = 90.0f;
    Build(*mesh, Row());
    EXPECT_TRUE(test::SameMesh(*mesh, *other));
    EXPECT_EQ(CurrentBuild().doorOpening, 90.0f);
    // Below the cap the door follows the value.
    CurrentBuild().doorOpening = 30.0f;
    Build(*mesh, Row());
    EXPECT_FALSE(test::SameMesh(*mesh, *other));
    // Closed, the left-hinged leaf lies along the diagonal front; the right-hinged one too.
    CurrentBuild().doorOpening = 0.0f;
    for (const int anschlag : {1, 2}) {
        SCOPED_TRACE(anschlag);
        Build(*mesh, Row({{"Code110", anschlag}}));
        const TBoundingbox tuer = BoxOfPolygons(*mesh, Tuer());
        EXPECT_NEAR(tuer.maxX - tuer.minX, tuer.maxZ - tuer.minZ, 1.0f);
        EXPECT_NEAR(tuer.minY, 68.0f, 1e-3f);
        EXPECT_NEAR(tuer.maxY, 784.0f, 1e-3f);
    }
}

TEST_F(OlvenaEckKonsole, HiddenDoorsAndTheBoxWithoutTheDoor) {
    Build(*mesh, Row());
    EXPECT_FALSE(Tuer().empty());
    const TBoundingbox mitTuer = box;
    CurrentBuild().doorsShown = false;
    Build(*mesh, Row());
    EXPECT_TRUE(Tuer().empty());
    EXPECT_TRUE(NearBox(box, mitTuer));
    EXPECT_TRUE(NearBox(box, BoxOf(*mesh)));
    // Another hinge code builds no door either.
    CurrentBuild().doorsShown = true;
    Build(*mesh, Row({{"Code110", 3}}));
    EXPECT_TRUE(Tuer().empty());
}

TEST_F(OlvenaEckKonsole, FiveFeetTheFifthAtTheFrontOfTheRightArm) {
    CurrentBuild().doorsShown = false;
    Build(*mesh, Row({{"Sockel", 1}}));
    OlvenaFuss(*other);
    const int fuss = CountsOf(*other).polygons;
    const std::vector<int> alu = PolygonsWithTexture(*mesh, Aluminium());
    ASSERT_EQ(static_cast<int>(alu.size()), 5 * fuss);
    const float stellen[][2] = {{35, 35}, {35, 385}, {765, 35}, {765, 765}, {415, 765}};
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        const TBoundingbox b = test::GroupBox(*mesh, alu, fuss, i);
        EXPECT_NEAR((b.minX + b.maxX) / 2, stellen[i - 1][0], 1e-2f);
        EXPECT_NEAR((b.minZ + b.maxZ) / 2, stellen[i - 1][1], 1e-2f);
        EXPECT_NEAR(b.maxY, 82.0f, 1e-3f);
    }
    // The carcass stands on them: sides from 82.
    EXPECT_NEAR(BoxOfPolygons(*mesh, PolygonsWithTexture(*mesh, ColourTexture(5))).minY, 82.0f, 1e-3f);
}

}  // namespace
}  // namespace kv
