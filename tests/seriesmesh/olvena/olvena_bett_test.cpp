// Tests of the Olvena beds: the design bed by its height code, the foot ends of the framed beds, the
// cushions by width, the comfort beds' panels and the final move to z = 0, along z only.
#include "seriesmesh/olvena/olvena_bett.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "mesh/lookups/texture_tables.h"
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

class OlvenaBett : public ::testing::Test {
protected:
    test::TextureTablesScope textures;
    std::unique_ptr<TMeshData2> mesh = std::make_unique<TMeshData2>();
    TBoundingbox box;

    // A bed 160 x 90 x 200 of the kind.
    static TOlvenaDataEntry Row(int kind, const test::Fields& changes = {}) {
        test::Fields fields{{"Artikelname", kind}, {"Offset119", 160}, {"Offset123", 90}, {"Offset127", 200}};
        fields.insert(fields.end(), changes.begin(), changes.end());
        return test::OlvenaRow(fields);
    }
    void Build(const TOlvenaDataEntry& row) {
        test::Prefill(*mesh);
        box = test::MakeBox(1, 2, 3, 4, 5, 6);
        BuildOlvenaBett(*mesh, row, box);
        ASSERT_TRUE(MeshAudit(*mesh));
        ASSERT_GT(mesh->polygonCount, 0);
    }
    TBoundingbox Matratze() const {
        return BoxOfPolygons(*mesh, PolygonsWithTexture(*mesh, ColourTexture(TFarbe::AlpinWeiss)));
    }
    std::size_t Kissen() const {
        return PolygonsWithTexture(*mesh, ColourTexture(TFarbe::GrauStruktur)).size();
    }
    static int KissenPolygone() {
        auto kissen = std::make_unique<TMeshData2>();
        MakeOlvenaKissen(*kissen, 400, 500, 80);
        return CountsOf(*kissen).polygons;
    }
};

TEST_F(OlvenaBett, HeightCode83MakesTheFutonTheDesignBed) {
    // The design bed's mattress lies 100 thick on its rails at 320, in the front colour's frame.
    Build(Row(1, {{"HoeheN", 83}}));
    EXPECT_NEAR(Matratze().minY, 320.0f, 1e-3f);
    EXPECT_NEAR(Matratze().maxY, 420.0f, 1e-3f);
    EXPECT_FALSE(PolygonsWithTexture(*mesh, ColourTexture(6)).empty());
    for (const int hoehe : {40, 82, 84}) {
        SCOPED_TRACE(hoehe);
        Build(Row(1, {{"HoeheN", hoehe}}));
        EXPECT_NEAR(Matratze().minY, 200.0f, 1e-3f);
        EXPECT_NEAR(Matratze().maxY, 390.0f, 1e-3f);
        EXPECT_EQ(static_cast<int>(Kissen()), 2 * KissenPolygone()) << "a futon sleeps two";
    }
    // Height code 83 of another kind is no design bed.
    Build(Row(2, {{"HoeheN", 83}}));
    EXPECT_NEAR(Matratze().minY, 220.0f, 1e-3f);
}

TEST_F(OlvenaBett, FootEndsOfTheFramedBeds) {
    struct Case {
        int kind, form;
        float hoehe;  // top of the foot end; 0 none
    };
    for (const Case c : {Case{2, 0, 370}, Case{2, 1, 670}, Case{2, 2, 0}, Case{3, 1, 670}, Case{4, 0, 450},
                         Case{5, 1, 750}, Case{4, 9, 0}}) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " form " << c.form);
        Build(Row(c.kind, {{"Code113", c.form}}));
        // Parts whose every corner lies within 40 of the foot (z = D): posts, panel, rails, blocks.
        std::vector<int> fuss;
        for (int p = 1; p <= mesh->polygonCount; ++p)
            if (BoxOfPolygons(*mesh, {p}).minZ >= 2000.0f - 40.0f) fuss.push_back(p);
        if (c.hoehe == 0) {
            EXPECT_TRUE(fuss.empty());
        } else {
            ASSERT_FALSE(fuss.empty());
            EXPECT_NEAR(BoxOfPolygons(*mesh, fuss).maxY, c.hoehe, 1e-3f);
        }
        EXPECT_NEAR(box.minZ, 0.0f, 1e-3f);
    }
}

TEST_F(OlvenaBett, WidthsAbove159SleepTwo) {
    for (const int kind : {2, 6, 7}) {
        SCOPED_TRACE(kind);
        Build(Row(kind, {{"Offset119", 160}}));
        EXPECT_EQ(static_cast<int>(Kissen()), 2 * KissenPolygone());
        Build(Row(kind, {{"Offset119", 159}}));
        EXPECT_EQ(static_cast<int>(Kissen()), KissenPolygone());
    }
}

TEST_F(OlvenaBett, ComfortPanelsCarryTheProfiledPicture) {
    Build(Row(6));
    // Head and foot panels: their front and back faces take the empty head-panel table's id.
    const std::vector<int> bild = PolygonsWithTexture(*mesh, ColourEntry(KopfteilTextur, 5));
    EXPECT_EQ(bild.size(), 2u * 2u * 7u);
    const TBoundingbox b = BoxOfPolygons(*mesh, bild);
    EXPECT_NEAR(b.minX, 96.0f, 1e-3f);
    EXPECT_NEAR(b.maxX, 1600.0f - 96.0f, 1e-3f);
    // Kind 7's foot panel is 100 higher.
    Build(Row(7));
    EXPECT_NEAR(Matratze().maxY, 470.0f, 1e-3f);
}

TEST_F(OlvenaBett, EveryBedStartsAtZZero) {
    for (const int kind : {1, 2, 4, 6, 7}) {
        for (const int hoehe : {40, 83}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " height " << hoehe);
            Build(Row(kind, {{"HoeheN", hoehe}}));
            EXPECT_NEAR(box.minZ, 0.0f, 1e-3f);
            EXPECT_TRUE(NearBox(box, BoxOf(*mesh)));
        }
    }
}

// The bed is moved along z only: the design bed's rails stay at x 0 and W, its mattress between them at
// 32, and the 6 mm corner fittings turned 45 degrees reach past the left rail and past the right one.
TEST_F(OlvenaBett, TheDesignBedKeepsItsRailsAtXZeroWithItsFittingsBeyond) {
    Build(Row(1, {{"HoeheN", 83}}));
    const float ueberstand = 6.0f * std::sqrt(0.5f);
    EXPECT_NEAR(box.minX, -ueberstand, 1e-3f);
    EXPECT_NEAR(box.maxX, 1600.0f - 2.0f + ueberstand, 1e-3f);
    EXPECT_NEAR(Matratze().minX, 32.0f, 1e-3f);
    EXPECT_NEAR(Matratze().maxX, 1600.0f - 32.0f, 1e-3f);
    EXPECT_TRUE(NearBox(box, BoxOf(*mesh)));
    // A standard bed has its rails at x = 0 as well.
    Build(Row(2));
    EXPECT_NEAR(box.minX, 0.0f, 1e-3f);
    EXPECT_NEAR(Matratze().minX, 21.0f, 1e-3f);
}

}  // namespace
}  // namespace kv
