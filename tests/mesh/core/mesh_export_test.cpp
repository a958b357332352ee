// The canonical mesh dump and the OBJ writer: number rule, record layout and numbering.
#include "mesh/core/mesh_export.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <sstream>
#include <string>

namespace kv {
namespace {

TEST(MeshExportTest, NumbersAreRoundedToFourDecimalsWithoutTrailingZeros) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.0f, "0"},
        {-0.0f, "0"},
        {2000.0f, "2000"},
        {1.2f, "1.2"},  // stored as 1.20000005
        {-0.5f, "-0.5"},
        {0.99999994f, "1"},    // the last-bit noise of a unit normal
        {-0.00001f, "0"},      // rounds to zero: no "-0"
        {1.00005f, "1"},       // stored just below the half: 1.00004995
        {0.00015f, "0.0002"},  // stored just above the half: 1.50000007e-04
        {439.99994f, "439.9999"},
        {0.0625f, "0.0625"},
        {123456789.0f, "123456792"},  // the float's own value, not the literal's
        {std::numeric_limits<float>::quiet_NaN(), "nan"},
        {-std::numeric_limits<float>::quiet_NaN(), "nan"},
        {std::numeric_limits<float>::infinity(), "inf"},
        {-std::numeric_limits<float>::infinity(), "-inf"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatMeshNumber(c.value), c.text) << c.text;
}

// A mesh of three vertices and one triangle (corner marker 0) with unusual values in every field.
std::unique_ptr<TMeshData2> Triangle() {
    auto mesh = std::make_unique<TMeshData2>();
    mesh->vertexCount = 3;
    mesh->polygonCount = 1;
    mesh->vertices[1] = {-10.5f, 0.0f, 3.0f, 0.0f, 0.0f, -1.0f, {1, 2, 3, 4}, 0.25f, -1.0f};
    mesh->vertices[2] = {20.0f, 0.0f, 3.0f, 0.0f, 0.0f, -1.0f, {255, 255, 255, 255}, 1.0f, 0.0f};
    mesh->vertices[3] = {0.0f, 7.0f, 3.0f, 0.0f, 0.0f, -1.0f, {0, 0, 0, 0}, 0.0f, 1.0f};
    TMeshPolygon& p = mesh->polygons[1];
    p.nx = 0.0f, p.ny = 0.0f, p.nz = -1.0f;
    p.colour = {10, 20, 30, 35};
    p.corners[1] = 1, p.corners[2] = 2, p.corners[3] = 3, p.corners[4] = 3;
    p.texture = TextureId(1600);
    p.cornerMarker = 0;
    p.flags = kPolygonGlass | kPolygonMilchglas | kPolygonTwoSided;
    // Past the counts: not written.
    mesh->vertices[4] = {9.0f, 9.0f, 9.0f};
    mesh->polygons[2].texture = TextureId(9);
    return mesh;
}

TEST(MeshExportTest, DumpWritesCountsBoxAndEveryRecordInUse) {
    const auto mesh = Triangle();
    EXPECT_EQ(MeshDumpText(*mesh),
              "vertices 3\n"
              "polygons 1\n"
              "box -10.5 20 0 7 3 3\n"
              "v 1 -10.5 0 3 0 0 -1 1 2 3 4 0.25 -1\n"
              "v 2 20 0 3 0 0 -1 255 255 255 255 1 0\n"
              "v 3 0 7 3 0 0 -1 0 0 0 0 0 1\n"
              "p 1 0 0 -1 10 20 30 35 1 2 3 3 1600 0 0x0d\n");
}

TEST(MeshExportTest, DumpOfAnEmptyMeshIsCountsAndAZeroBox) {
    const auto mesh = std::make_unique<TMeshData2>();
    mesh->vertices[1].x = 5.0f;  // past the count
    EXPECT_EQ(MeshDumpText(*mesh), "vertices 0\npolygons 0\nbox 0 0 0 0 0 0\n");
}

TEST(MeshExportTest, ObjDrawsAPolygonWithoutTheQuadMarkerAsATriangle) {
    const auto mesh = Triangle();
    std::ostringstream out;
    WriteMeshObj(out, *mesh);
    EXPECT_EQ(out.str(),
              "# 3 vertices, 1 polygons\n"
              "v -10.5 0 3\nvt 0.25 -1\nvn 0 0 -1\n"
              "v 20 0 3\nvt 1 0\nvn 0 0 -1\n"
              "v 0 7 3\nvt 0 1\nvn 0 0 -1\n"
              "f 1/1/1 2/2/2 3/3/3\n");
    mesh->polygons[1].cornerMarker = kCornerMarkerQuad;
    out.str("");
    WriteMeshObj(out, *mesh);
    EXPECT_NE(out.str().find("\nf 1/1/1 2/2/2 3/3/3 3/3/3\n"), std::string::npos) << out.str();
}

TEST(MeshExportTest, StrayCornersAreFoundAmongTheDrawnCornersOnly) {
    const auto mesh = Triangle();
    int polygon = 0, corner = 0;
    mesh->polygons[1].corners[4] = 0;  // not drawn: the polygon is a triangle
    EXPECT_FALSE(FindStrayCorner(*mesh, polygon, corner));
    mesh->polygons[1].cornerMarker = kCornerMarkerQuad;
    ASSERT_TRUE(FindStrayCorner(*mesh, polygon, corner));
    EXPECT_EQ(polygon, 1);
    EXPECT_EQ(corner, 4);
    mesh->polygons[1].corners[4] = 3;
    mesh->polygons[1].corners[2] = 4;  // vertex 4 lies past the count
    ASSERT_TRUE(FindStrayCorner(*mesh, polygon, corner));
    EXPECT_EQ(corner, 2);
}

TEST(MeshExportTest, SaveObjReportsAFileItCannotCreate) {
    const auto mesh = Triangle();
    std::string error;
    EXPECT_FALSE(SaveMeshObj("/nonexistent-folder/mesh.obj", *mesh, error));
    EXPECT_EQ(error, "cannot create /nonexistent-folder/mesh.obj: No such file or directory");
}

}  // namespace
}  // namespace kv
