// Tests of bounding boxes: from meshes, union, move, turn, footprint and the stored box block.
#include <gtest/gtest.h>

#include <bit>

#include "base/tfile.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/shapes/mesh_primitives.h"
#include "support/file_fixture.h"
#include "support/mesh_kit.h"

namespace kv {
namespace {

using test::Bytes;
using test::MakeBox;
using test::NearBox;

// Sets slots 1 and 2, the pair the box code counts from 1. The tests wrap both input and expected
// boxes in it, so an operation that disturbs the extra points fails the comparison.
TBoundingbox WithExtras(TBoundingbox box) {
    box.extraCount = 2;
    box.extraPoints[1] = TVector{10.25f, 0, 20.75f};
    box.extraPoints[2] = TVector{-5.5f, 1, 7};
    return box;
}

TEST(Boundingbox, OfAMeshAndOfAnEmptyMesh) {
    ScratchMesh mesh;
    // The sizes run x, z, y, while MakeBox takes min and max pairs in the order x, y, z. After the
    // move, y spans 20 to 2020 and z spans 30 to 630.
    MeshMakeBox(mesh, 1000, 600, 2000, kNoTexture);
    MeshTranslate(mesh, 10, 20, 30);
    TBoundingbox box = WithExtras({});
    MeshGetBoundingbox(box, mesh);
    EXPECT_EQ(box, WithExtras(MakeBox(10, 1010, 20, 2020, 30, 630)));

    MeshClear(mesh);
    // The box still holds the limits of the full mesh here, so the zeros below prove that an empty
    // mesh overwrites them.
    MeshGetBoundingbox(box, mesh);
    EXPECT_EQ(box, WithExtras(MakeBox(0, 0, 0, 0, 0, 0)));

    // The empty mesh's box is the origin, so a union with it reaches the origin.
    TBoundingbox away = WithExtras(MakeBox(100, 200, 50, 60, -40, -30));
    BoundingboxUnionMesh(away, mesh);
    EXPECT_EQ(away, WithExtras(MakeBox(0, 200, 0, 60, -40, 0)));
}

TEST(Boundingbox, UnionTranslateHeightAndClear) {
    TBoundingbox box = WithExtras(MakeBox(0, 10, 0, 20, 0, 30));
    // Each limit is widened on its own: x becomes min(0, -5) to max(10, 5), and z stays 0 to 30
    // because 10 to 20 lies inside it.
    BoundingboxUnion(box, MakeBox(-5, 5, 5, 25, 10, 20));
    EXPECT_EQ(box, WithExtras(MakeBox(-5, 10, 0, 25, 0, 30)));
    BoundingboxTranslate(box, 1, 2, 3);
    EXPECT_EQ(box, WithExtras(MakeBox(-4, 11, 2, 27, 3, 33)));  // extra points stay
    // Height is measured along y: 27 - 2 = 25.
    EXPECT_EQ(BoundingboxHeight(box), 25.0f);
    BoundingboxClear(box);
    // Unlike the other operations here, clearing drops the extra points too.
    EXPECT_EQ(box, TBoundingbox{});
}

TEST(Boundingbox, TransformByPoseUsesWholeMillimetresAndKeepsExtraPoints) {
    T3DObject pose;
    pose.gier = 90;
    pose.Coord = TVector{1000, 0, 0};
    TBoundingbox box = WithExtras(MakeBox(0, 100.4f, 0, 50, 0, 30));
    BoundingboxTransformByPose(box, pose);
    // Gier 90 takes x to -z and z to x; the width counts as 100.
    EXPECT_TRUE(NearBox(box, MakeBox(1000, 1030, 0, 50, -100, 0))) << testing::PrintToString(box);
    // The points keep their stored values even though the pose shifts the box by 1000 in x.
    EXPECT_EQ(box.extraCount, 2);
    EXPECT_EQ(box.extraPoints[1], (TVector{10.25f, 0, 20.75f}));
    EXPECT_EQ(box.extraPoints[2], (TVector{-5.5f, 1, 7}));

    // Mesh and box turned together agree.
    ScratchMesh mesh;
    MeshMakeBox(mesh, 300, 200, 100, kNoTexture);
    // The mesh is itself a box, so its vertices are the corners of its bounding box. That is why a
    // turned box can match one measured afresh, even at oblique angles.
    TBoundingbox meshBox = test::BoxOf(mesh);
    pose.roll = 30;
    pose.nick = 10;
    MeshTransformWithBox(mesh, pose, meshBox);
    EXPECT_TRUE(NearBox(meshBox, test::BoxOf(mesh)));
    MeshTranslateWithBox(mesh, 5, 6, 7, meshBox);
    EXPECT_TRUE(NearBox(meshBox, test::BoxOf(mesh)));
}

TEST(Footprint, CornersRoundedAtTheTopAndExtraPointsAsStored) {
    TBoundingbox box = MakeBox(0.5f, 1.5f, 2.5f, 10.5f, -0.5f, 3.4f);
    TFootprint fp;
    // A stale value beyond both point counts used below, to show that unused slots are zeroed.
    fp.points[7] = TVector{9, 9, 9};
    BoundingboxToFootprint(box, fp);
    EXPECT_EQ(fp.pointCount, 4);
    // Halves go to the even neighbour: 0.5 gives 0, 1.5 gives 2, 2.5 gives 2 and 10.5 gives 10.
    // The corners take the rounded top, 10, as their y.
    EXPECT_EQ(fp.points[1], (TVector{0, 10, -0.0f}));  // ties to even
    EXPECT_EQ(fp.points[2], (TVector{2, 10, 0}));
    EXPECT_EQ(fp.points[3], (TVector{2, 10, 3}));
    EXPECT_EQ(fp.points[4], (TVector{0, 10, 3}));
    EXPECT_EQ(fp.minY, 2.0f);
    EXPECT_EQ(fp.maxY, 10.0f);
    for (int i = 5; i <= 10; ++i) EXPECT_EQ(fp.points[i], TVector{}) << i;

    // The extra points follow the four corners, with neither their fractions nor their y adjusted.
    BoundingboxToFootprint(WithExtras(box), fp);
    EXPECT_EQ(fp.pointCount, 6);
    EXPECT_EQ(fp.points[5], (TVector{10.25f, 0, 20.75f}));
    EXPECT_EQ(fp.points[6], (TVector{-5.5f, 1, 7}));
    EXPECT_EQ(fp.points[7], TVector{});
}

// ---- Stored block ---------------------------------------------------------------------------------

void AppendSingle(Bytes& bytes, float value) {
    // Shifting the bit pattern writes the low byte first whatever the host's byte order: 2.0f is
    // 0x40000000 and becomes 00 00 00 40.
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void AppendVector(Bytes& bytes, const TVector& v) {
    // Every stored vector starts with a byte of 1, which makes it 13 bytes long.
    bytes.push_back(1);
    AppendSingle(bytes, v.x);
    AppendSingle(bytes, v.y);
    AppendSingle(bytes, v.z);
}

// The box block by hand; version 1 carries eight further vectors.
Bytes BoxBlock(std::uint8_t version, const TBoundingbox& box, std::int32_t count) {
    // Version 2 takes 1 + 6 * 4 + 4 + 2 * 13 = 55 bytes; the eight further vectors of version 1
    // add 104, giving 159.
    Bytes b{version};
    for (float f : {box.minX, box.maxX, box.minY, box.maxY, box.minZ, box.maxZ}) AppendSingle(b, f);
    // The count comes from the parameter, not from box.extraCount, so that invalid counts can be
    // written. As unsigned, -1 becomes four FF bytes.
    const auto c = static_cast<std::uint32_t>(count);
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(c >> (8 * i)));
    AppendVector(b, box.extraPoints[1]);
    AppendVector(b, box.extraPoints[2]);
    if (version == 1)
        for (int i = 0; i < 8; ++i) AppendVector(b, TVector{99, 98, 97});
    return b;
}

using BoxBlockTest = test::FileFixture;

TEST_F(BoxBlockTest, Version2Is55BytesAndReadsBack) {
    const TBoundingbox box = WithExtras(MakeBox(-1.5f, 2, 3, 4.25f, 5, 600));
    const Bytes bytes = Written([&](TFile& f) { return BoundingboxSave(box, f); });
    EXPECT_EQ(bytes.size(), 55u);
    // Comparing with the handmade block pins the layout itself; a round trip alone would miss an
    // error that saving and loading share.
    EXPECT_EQ(bytes, BoxBlock(2, box, 2));

    TFile f;
    OpenWith(f, bytes);
    TBoundingbox read;
    ASSERT_TRUE(BoundingboxLoad(read, f));
    EXPECT_EQ(read, box);
}

TEST_F(BoxBlockTest, Version1Of159BytesGivesTheSameBox) {
    const TBoundingbox box = WithExtras(MakeBox(-1.5f, 2, 3, 4.25f, 5, 600));
    Bytes bytes = BoxBlock(1, box, 2);
    ASSERT_EQ(bytes.size(), 159u);
    bytes.push_back(0xAB);  // the next record's first byte
    TFile f;
    OpenWith(f, bytes);
    TBoundingbox read;
    ASSERT_TRUE(BoundingboxLoad(read, f));
    EXPECT_EQ(read, box);
    // Reading 0xAB next proves that the load consumed all 159 bytes, spare vectors included, and
    // left the file at the following record.
    std::uint8_t next = 0;
    ASSERT_TRUE(f.GetByte(next));
    EXPECT_EQ(next, 0xAB);
}

TEST_F(BoxBlockTest, BadBlocksFail) {
    const TBoundingbox box = WithExtras(MakeBox(1, 2, 3, 4, 5, 6));
    const Bytes good = BoxBlock(2, box, 2);
    const Bytes good1 = BoxBlock(1, box, 2);
    struct Case {
        const char* what;
        Bytes bytes;
    };
    const Case cases[] = {
        {"version 3", BoxBlock(3, box, 2)},
        {"version 0", BoxBlock(0, box, 2)},
        {"extra count 3", BoxBlock(2, box, 3)},
        {"extra count -1", BoxBlock(2, box, -1)},
        {"cut in the second point", Bytes(good.begin(), good.end() - 1)},
        {"version 1 cut in the spare vectors", Bytes(good1.begin(), good1.end() - 1)},
        {"empty", {}},
    };
    for (const Case& c : cases) {
        TFile f;
        OpenWith(f, c.bytes);
        TBoundingbox read;
        EXPECT_FALSE(BoundingboxLoad(read, f)) << c.what;
        // A refused block must not leave a count such as 3 behind, since code that walks the extra
        // points would then run past the second one.
        EXPECT_LE(read.extraCount, 2) << c.what;
    }
}

}  // namespace
}  // namespace kv
