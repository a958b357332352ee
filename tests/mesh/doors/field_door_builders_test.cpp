// Tests of the field doors (their panels, fields, decors and arched handles) and the folding doors (their
// leaves, bands, glass and the turn of the two leaves).
#include "mesh/doors/field_door_builders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_primitives.h"
#include "support/mesh_kit.h"
#include "support/texture_fixture.h"

namespace kv {
namespace {

using test::Board;
using test::BoxOf;
using test::BoxOfPolygons;
using test::CountsOf;
using test::MakeBox;
using test::MeshAudit;
using test::MeshCounts;
using test::Near;
using test::NearBox;
using test::PolygonsWithTexture;
using test::Prefill;
using test::Range;
using test::TextureName;
using test::TextureOf;

constexpr MeshCounts kBoard{24, 6};  // a panel, bar, stile or any other box
constexpr MeshCounts kArch{80, 28};  // the arc (MeshExtrudeProfile of 5 segments) and its base
constexpr MeshCounts kEmpty{0, 0};

TVector CentreOf(const TBoundingbox& box) {
    return {(box.minX + box.maxX) / 2.0f, (box.minY + box.maxY) / 2.0f, (box.minZ + box.maxZ) / 2.0f};
}

// The (u, v) of the corners of a polygon, in corner order.
std::vector<float> CornerUV(const TMeshData2& mesh, int polygon) {
    std::vector<float> uv;
    for (int k = 1; k <= 4; ++k) {
        const TMeshVertex& v = mesh.vertices[mesh.polygons[polygon].corners[k]];
        uv.push_back(v.u);
        uv.push_back(v.v);
    }
    return uv;
}

HandleCode Kind(int kind) {
    return HandleCode(static_cast<std::uint8_t>(kind));
}

class FieldDoors : public ::testing::Test {
protected:
    test::TextureTablesScope textures;
    // The caller's textures, each distinct from every decor texture of front colour 2.
    const TextureId face = ColourTextureTableSk[30];
    const TextureId body = ColourTextureTableSk[26];
    const TextureId inner = ColourTextureTableSk[27];
    const TextureId field = PanelTextureTable[10];
    const TextureId lowField = PanelTextureTable[12];
    const TextureId band = PanelTextureTable[11];
    static constexpr std::uint8_t kColour = 2;   // front colour
    static constexpr std::uint8_t kCarcass = 5;  // carcass colour

    // A field door in the fixture's textures with both fields, handle kind 8 on the given side and style
    // 84 in the front colour.
    FeldertuerParams Door(std::int32_t height, std::int32_t width, int side = 0) const {
        return {.height = height,
                .width = width,
                .faceTexture = face,
                .bodyTexture = body,
                .innerTexture = inner,
                .fieldTexture = field,
                .lowFieldTexture = lowField,
                .handleKind = Kind(8),
                .handleSide = static_cast<std::uint8_t>(side),
                .style = 84,
                .frontColour = kColour};
    }
    // The same door without the upper field; the lower one is still given.
    FeldertuerParams DoorWithoutField(std::int32_t height, std::int32_t width, int side = 0) const {
        FeldertuerParams door = Door(height, width, side);
        door.fieldTexture = {};
        return door;
    }
    // The same door without either field.
    FeldertuerParams PlainDoor(std::int32_t height, std::int32_t width, int side = 0) const {
        FeldertuerParams door = DoorWithoutField(height, width, side);
        door.lowFieldTexture = {};
        return door;
    }

    // The arguments of MakeFeldertuer a test varies; the rest come from the fixture.
    struct DoorArgs {
        int series = 0;
        int style = 0;
        std::int32_t height = 0;
        std::int32_t width = 0;
        TextureId band;
        int side = 0;
        int subCode = 0;
        TextureId face;  // 0: the fixture's face
        TextureId field;
        int kind = 8;
    };

    void Feldertuer(TMeshData2& mesh, const DoorArgs& d) {
        MakeFeldertuer(mesh, {.series = static_cast<std::uint8_t>(d.series),
                              .subCode = static_cast<std::uint8_t>(d.subCode),
                              .height = d.height,
                              .width = d.width,
                              .faceTexture = d.face ? d.face : face,
                              .bodyTexture = body,
                              .innerTexture = inner,
                              .fieldTexture = d.field,
                              .bandTexture = d.band,
                              .handleKind = Kind(d.kind),
                              .handleSide = static_cast<std::uint8_t>(d.side),
                              .style = static_cast<std::uint16_t>(d.style),
                              .frontColour = kColour,
                              .carcassColour = kCarcass});
    }
};

// ---- Panels and fields ---------------------------------------------------------------------------------

TEST_F(FieldDoors, NoHeightGivesAnEmptyMesh) {
    const std::vector<std::function<void(TMeshData2&, std::int32_t)>> builders = {
        [&](TMeshData2& m, std::int32_t h) {
            Feldertuer(m, {.series = 7, .style = 84, .height = h, .width = 600, .side = 3});
        },
        [&](TMeshData2& m, std::int32_t h) {
            Feldertuer(m, {.series = 64, .height = h, .width = 600, .band = band, .side = 3, .subCode = 131});
        },
        [&](TMeshData2& m, std::int32_t h) { MakeFeldertuer2(m, Door(h, 600, 3)); },
        [&](TMeshData2& m, std::int32_t h) { MakeFeldertuer3(m, Door(h, 600, 3)); },
        [&](TMeshData2& m, std::int32_t h) { MakeFeldertuerVersetzt(m, Door(h, 600, 3)); },
        [&](TMeshData2& m, std::int32_t h) { MakeFeldertuerVersetzt2(m, Door(h, 600, 3)); },
    };
    for (std::size_t b = 0; b < builders.size(); ++b) {
        for (std::int32_t height : {0, -1, -2000}) {
            SCOPED_TRACE(testing::Message() << "builder " << b << " height " << height);
            ScratchMesh mesh;
            Prefill(mesh);
            builders[b](mesh, height);
            EXPECT_EQ(CountsOf(mesh), kEmpty);
        }
    }
}

// A panel covers x 0..width with its outer face at z = 0 toward the room, its inner face at z = -16.
TEST_F(FieldDoors, APanelFacesTheRoom) {
    ScratchMesh mesh;
    Prefill(mesh);
    MakeFeldertuer2(mesh, PlainDoor(2000, 600));
    EXPECT_TRUE(MeshAudit(mesh));
    ASSERT_EQ(CountsOf(mesh), kBoard);
    EXPECT_TRUE(NearBox(BoxOf(mesh), MakeBox(0, 600, 0, 2000, -16, 0)));
    EXPECT_EQ(PolygonsWithTexture(mesh, face), std::vector<int>{2});
    EXPECT_EQ(PolygonsWithTexture(mesh, inner), std::vector<int>{1});
    EXPECT_EQ(PolygonsWithTexture(mesh, body), (std::vector<int>{3, 4, 5, 6}));
    EXPECT_TRUE(Near(PolygonNormal(mesh->polygons[2]), TVector{0, 0, 1}));
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, {2}), MakeBox(0, 600, 0, 2000, 0, 0)));
    EXPECT_TRUE(Near(PolygonNormal(mesh->polygons[1]), TVector{0, 0, -1}));
}

// The field of MakeFeldertuer2 at 1150..1700 between two panels; a door no higher than 1700 has no top
// panel. MakeFeldertuer3 adds a low field 10 in front at 600..1150.
TEST_F(FieldDoors, FieldsOfFeldertuer2And3) {
    struct Case {
        std::int32_t height;
        std::int32_t width;
        int panels;  // of MakeFeldertuer2
    };
    for (const Case& c : {Case{2000, 600, 3}, Case{2300, 450, 3}, Case{1700, 600, 2}, Case{1500, 500, 2}}) {
        SCOPED_TRACE(testing::Message() << c.height << " x " << c.width);
        const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
        ScratchMesh two, three;
        MakeFeldertuer2(two, Door(c.height, c.width));
        MakeFeldertuer3(three, Door(c.height, c.width));
        EXPECT_TRUE(MeshAudit(two));
        EXPECT_TRUE(MeshAudit(three));
        ASSERT_EQ(CountsOf(two), c.panels * kBoard);
        ASSERT_EQ(CountsOf(three), (c.panels + 1) * kBoard);
        EXPECT_TRUE(NearBox(BoxOfPolygons(two, Board(1)), MakeBox(0, w, 0, 1150, -16, 0)));
        EXPECT_TRUE(NearBox(BoxOfPolygons(two, Board(2)), MakeBox(0, w, 1150, 1700, -16, 0)));
        if (c.panels == 3) {
            EXPECT_TRUE(NearBox(BoxOfPolygons(two, Board(3)), MakeBox(0, w, 1700, h, -16, 0)));
            EXPECT_EQ(PolygonsWithTexture(two, face), (std::vector<int>{2, 14}));
        } else {
            EXPECT_EQ(PolygonsWithTexture(two, face), std::vector<int>{2});
        }
        EXPECT_EQ(PolygonsWithTexture(two, field), std::vector<int>{8});
        // MakeFeldertuer3 is MakeFeldertuer2 and one more board.
        for (int p = 1; p <= two->polygonCount; ++p) EXPECT_EQ(three->polygons[p], two->polygons[p]) << p;
        const int low = c.panels + 1;
        EXPECT_TRUE(NearBox(BoxOfPolygons(three, Board(low)), MakeBox(0, w, 600, 1150, -6, 10)));
        EXPECT_EQ(PolygonsWithTexture(three, lowField), std::vector<int>{6 * low - 4});
    }

    // Without a field texture: one full panel, and no low field either.
    for (bool third : {false, true}) {
        ScratchMesh mesh;
        if (third)
            MakeFeldertuer3(mesh, DoorWithoutField(2000, 600));
        else
            MakeFeldertuer2(mesh, PlainDoor(2000, 600));
        EXPECT_EQ(CountsOf(mesh), kBoard);
        EXPECT_TRUE(NearBox(BoxOf(mesh), MakeBox(0, 600, 0, 2000, -16, 0)));
    }
}

// The offset field doors: two panels with the style's front picture behind two inset fields 200
// narrower, at x 200 or at x 0.
TEST_F(FieldDoors, InsetFieldsOfTheOffsetDoors) {
    const std::string ft = "FrontTextureTable[2][84]";
    for (std::int32_t width : {600, 450}) {
        for (bool second : {false, true}) {
            SCOPED_TRACE(testing::Message() << "width " << width << (second ? " Versetzt2" : " Versetzt"));
            const float w = static_cast<float>(width);
            ScratchMesh mesh;
            if (second)
                MakeFeldertuerVersetzt2(mesh, Door(2100, width));
            else
                MakeFeldertuerVersetzt(mesh, Door(2100, width));
            EXPECT_TRUE(MeshAudit(mesh));
            ASSERT_EQ(CountsOf(mesh), 4 * kBoard);
            EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Board(1)), MakeBox(0, w, 0, 1150, -16, 0)));
            EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Board(2)), MakeBox(0, w, 1150, 2100, -16, 0)));
            EXPECT_EQ(TextureName(mesh->polygons[2].texture), ft);
            EXPECT_EQ(TextureName(mesh->polygons[8].texture), ft);
            const float x = second ? 0.0f : 200.0f;
            EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Board(3)), MakeBox(x, x + w - 200, 1150, 1700, -6, 10)));
            EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Board(4)), MakeBox(x, x + w - 200, 600, 1150, -6, 10)));
            EXPECT_EQ(PolygonsWithTexture(mesh, field), std::vector<int>{14});
            EXPECT_EQ(PolygonsWithTexture(mesh, lowField), std::vector<int>{20});
            EXPECT_TRUE(PolygonsWithTexture(mesh, face).empty());
        }
    }
    // No upper field: one full panel with the caller's face, whatever the lower field.
    ScratchMesh mesh;
    MakeFeldertuerVersetzt(mesh, DoorWithoutField(2100, 600));
    EXPECT_EQ(CountsOf(mesh), kBoard);
    EXPECT_EQ(PolygonsWithTexture(mesh, face), std::vector<int>{2});
    EXPECT_TRUE(NearBox(BoxOf(mesh), MakeBox(0, 600, 0, 2100, -16, 0)));
}

// ---- MakeFeldertuer --------------------------------------------------------------------------------------

// With a band: panels below 800 and above 1000 around a band 16 narrower, and no decor whatever the
// series; a door no higher than 1000 has no upper panel.
TEST_F(FieldDoors, BandVersion) {
    for (std::int32_t height : {2000, 2300, 1000, 900}) {
        SCOPED_TRACE(height);
        ScratchMesh mesh;
        Feldertuer(mesh, {.series = 7, .style = 84, .height = height, .width = 600, .band = band});
        EXPECT_TRUE(MeshAudit(mesh));
        const int boards = height > 1000 ? 3 : 2;
        ASSERT_EQ(CountsOf(mesh), boards * kBoard);
        EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Board(1)), MakeBox(0, 600, 0, 800, -16, 0)));
        EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Board(2)), MakeBox(0, 584, 800, 1000, -16, 0)));
        if (boards == 3)
            EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Board(3)),
                                MakeBox(0, 600, 1000, static_cast<float>(height), -16, 0)));
        EXPECT_EQ(PolygonsWithTexture(mesh, band), std::vector<int>{8});
        EXPECT_EQ(PolygonsWithTexture(mesh, face),
                  boards == 3 ? (std::vector<int>{2, 14}) : std::vector<int>{2});
    }
}

// The field texture changes nothing, with or without a band.
TEST_F(FieldDoors, FieldTextureDoesNotChangeFeldertuer) {
    for (TextureId bandTexture : {TextureId{}, band}) {
        for (int series : {7, 28, 64}) {
            SCOPED_TRACE(testing::Message() << "series " << series << " band " << bandTexture.value);
            ScratchMesh without, with;
            Feldertuer(without, {.series = series,
                                 .style = 67,
                                 .height = 2000,
                                 .width = 600,
                                 .band = bandTexture,
                                 .side = 3,
                                 .subCode = 127});
            Feldertuer(with, {.series = series,
                              .style = 67,
                              .height = 2000,
                              .width = 600,
                              .band = bandTexture,
                              .side = 3,
                              .subCode = 127,
                              .field = field});
            ASSERT_EQ(CountsOf(with), CountsOf(without));
            for (int v = 1; v <= with->vertexCount; ++v)
                EXPECT_EQ(with->vertices[v], without->vertices[v]) << v;
            for (int p = 1; p <= with->polygonCount; ++p)
                EXPECT_EQ(with->polygons[p], without->polygons[p]) << p;
        }
    }
}

// The decor of each series and style family on a door 2000 x 600 (G = 584): the face its panel shows,
// how many pieces stand in front of it and the box of those pieces.
TEST_F(FieldDoors, DecorBySeriesAndStyle) {
    struct Case {
        const char* name;
        int series;
        int style;
        int subCode;
        const char* face;  // of the full panel
        int pieces;
        TBoundingbox decor;
        const char* firstPiece;  // texture of the first decor piece
    };
    const TBoundingbox frame = MakeBox(0, 600, 0, 2000, 0, 5);
    const Case cases[] = {
        {"7 bars", 7, 84, 0, "FrontTextureTable[2][84]", 6, frame, "EdgeTextureTable[2]"},
        {"7 bars 193", 7, 193, 0, "FrontTextureTable[2][193]", 6, frame, "EdgeTextureTable[2]"},
        {"7 band", 7, 87, 0, "FrontTextureTable[2][87]", 5, frame, "EdgeTextureTable[2]"},
        {"7 colour face", 7, 151, 0, "ColourTextureTable[2]", 5, frame, "EdgeTextureTable[2]"},
        {"7 other style", 7, 1, 0, "ColourTextureTableSk[30]", 0, {}, nullptr},
        {"8 aluminium", 8, 71, 0, "FrontTextureTable[2][71]", 9, frame, "ColourTextureTable[3]"},
        {"9 aluminium", 9, 194, 0, "FrontTextureTable[2][194]", 7, frame, "ColourTextureTable[3]"},
        {"8 other style", 8, 72, 0, "ColourTextureTableSk[30]", 0, {}, nullptr},
        {"26 bars", 26, 68, 0, "ColourTextureTableSk[30]", 7, MakeBox(-16, 616, 0, 2000, 0, 5),
         "ColourTextureTableSk[26]"},
        {"27 band", 27, 70, 0, "FrontTextureTable[2][70]", 1, MakeBox(16, 600, 900, 1100, 0, 2),
         "ColourTextureTable[2]"},
        {"28 frame", 28, 201, 0, "FrontTextureTable[2][201]", 4, MakeBox(8, 592, 850, 1180, 0, 2),
         "ColourTextureTable[2]"},
        {"63 frame", 63, 239, 0, "ColourTextureTableSk[30]", 5, MakeBox(-16, 600, 0, 2000, 0, 5),
         "ColourTextureTable[2]"},
        {"63 frame in carcass colour", 63, 240, 0, "ColourTextureTableSk[30]", 5,
         MakeBox(-16, 600, 0, 2000, 0, 5), "ColourTextureTable[5]"},
        {"63 stiles", 63, 244, 0, "ColourTextureTableSk[30]", 2, MakeBox(-16, 600, 0, 2000, 0, 5),
         "ColourTextureTable[2]"},
        {"64 cross bars", 64, 84, 0, "ColourTextureTableSk[30]", 3, MakeBox(0, 584, 500, 1516, 0, 16),
         "EdgeTextureTable[2]"},
        {"64 block", 64, 84, 131, "ColourTextureTableSk[30]", 4, MakeBox(0, 584, 500, 1516, -484, 16),
         "FrontTextureTable[2][84]"},
        {"64 inlay board", 64, 84, 128, "ColourTextureTableSk[30]", 4, MakeBox(0, 584, 0, 1984, 0, 16),
         "FrontTextureTable[2][84]"},
        {"other series", 1, 84, 0, "ColourTextureTableSk[30]", 0, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchMesh mesh;
        Feldertuer(
            mesh, {.series = c.series, .style = c.style, .height = 2000, .width = 600, .subCode = c.subCode});
        EXPECT_TRUE(MeshAudit(mesh));
        ASSERT_EQ(CountsOf(mesh), (1 + c.pieces) * kBoard);
        EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Board(1)), MakeBox(0, 600, 0, 2000, -16, 0)));
        EXPECT_EQ(TextureName(mesh->polygons[2].texture), c.face);
        EXPECT_EQ(TextureName(mesh->polygons[1].texture), TextureName(inner));
        // A face the decor gives is stretched once over the panel; the caller's face repeats every 500.
        if (c.face != TextureName(face))
            EXPECT_EQ(CornerUV(mesh, 2), (std::vector<float>{1, 1, 0, 1, 0, 0, 1, 0}));
        else
            EXPECT_EQ(CornerUV(mesh, 2), (std::vector<float>{0, 4, 1.2f, 4, 1.2f, 0, 0, 0}));
        if (c.pieces == 0) continue;
        const TBoundingbox decor = BoxOfPolygons(mesh, Range(7, mesh->polygonCount));
        EXPECT_TRUE(NearBox(decor, c.decor)) << testing::PrintToString(decor);
        EXPECT_EQ(TextureName(mesh->polygons[7].texture), c.firstPiece);
    }
}

// The same decors at other sizes: the frame of series 7 follows the height and width, the bars of
// series 26 the height, the frame of series 28 stays 300 high around the middle.
TEST_F(FieldDoors, DecorFollowsTheSize) {
    struct Case {
        int series, style;
        std::int32_t height, width;
        int pieces;
        TBoundingbox decor;
    };
    const Case cases[] = {
        {7, 84, 2300, 450, 6, MakeBox(0, 450, 0, 2300, 0, 5)},
        {7, 84, 1200, 500, 6, MakeBox(0, 500, 0, 1200, 0, 5)},
        {26, 68, 2300, 450, 7, MakeBox(-16, 466, 0, 2300, 0, 5)},
        {26, 68, 1500, 700, 7, MakeBox(-16, 716, 0, 1500, 0, 5)},
        {28, 67, 2301, 450, 4, MakeBox(8, 442, 1000, 1330, 0, 2)},
        {28, 67, 1600, 700, 4, MakeBox(8, 692, 650, 980, 0, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.series << "/" << c.style << " " << c.height << " x " << c.width);
        ScratchMesh mesh;
        Feldertuer(mesh, {.series = c.series, .style = c.style, .height = c.height, .width = c.width});
        EXPECT_TRUE(MeshAudit(mesh));
        ASSERT_EQ(CountsOf(mesh), (1 + c.pieces) * kBoard);
        EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Board(1)), MakeBox(0, static_cast<float>(c.width), 0,
                                                                   static_cast<float>(c.height), -16, 0)));
        const TBoundingbox decor = BoxOfPolygons(mesh, Range(7, mesh->polygonCount));
        EXPECT_TRUE(NearBox(decor, c.decor)) << testing::PrintToString(decor);
    }
}

// Pieces of the decors in detail: the band of series 7 in the colour or in the front picture, the 60
// high bands of series 8 and 9, the bars of series 26 over the height and the mirror fronts of 27, 28.
TEST_F(FieldDoors, DecorPieces) {
    ScratchMesh mesh;
    Feldertuer(mesh, {.series = 7, .style = 87, .height = 2000, .width = 600});
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Board(3)), MakeBox(0, 584, 700, 1000, 0, 2)));
    EXPECT_EQ(TextureOf(mesh, 13, 18), "ColourTextureTable[2]");
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Board(4)), MakeBox(0, 584, 1984, 2000, 0, 5)));
    Feldertuer(mesh, {.series = 7, .style = 155, .height = 2000, .width = 600});
    EXPECT_EQ(TextureOf(mesh, 13, 18), "FrontTextureTable[2][155]");
    EXPECT_EQ(TextureOf(mesh, 19, 24), "ColourTextureTable[2]");  // the top bar in the colour
    EXPECT_EQ(TextureOf(mesh, 25, 36), "EdgeTextureTable[2]");    // the stiles
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Range(25, 36)), MakeBox(0, 600, 0, 1984, 0, 5)));

    Feldertuer(mesh, {.series = 8, .style = 105, .height = 2200, .width = 600});
    EXPECT_EQ(PolygonsWithTexture(mesh, ColourTextureTable[2]).size(), 12u);  // two bands
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, PolygonsWithTexture(mesh, ColourTextureTable[2])),
                        MakeBox(0, 584, 716, 836, 0, 2)));
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Board(6)), MakeBox(0, 584, 2184, 2200, 0, 5)));
    Feldertuer(mesh, {.series = 9, .style = 105, .height = 2200, .width = 600});
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, PolygonsWithTexture(mesh, ColourTextureTable[2])),
                        MakeBox(0, 584, 716, 776, 0, 2)));

    Feldertuer(mesh, {.series = 26, .style = 199, .height = 2032, .width = 600});  // bars every 500
    for (int k = 0; k <= 4; ++k) {
        const float y = 500.0f * static_cast<float>(k);
        EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Board(2 + k)), MakeBox(0, 584, y, y + 32, 0, 5))) << k;
    }
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Board(7)), MakeBox(584, 616, 0, 2000, 0, 5)));

    // A mirror front (the face is entry 0 of the colour's front row) shows the mirror and has no decor.
    for (int series : {27, 28}) {
        SCOPED_TRACE(series);
        Feldertuer(mesh, {.series = series,
                          .style = 201,
                          .height = 2000,
                          .width = 600,
                          .face = FrontTextureTable[kColour][0]});
        EXPECT_EQ(CountsOf(mesh), kBoard);
        EXPECT_EQ(TextureName(mesh->polygons[2].texture), "Spiegel.bmp");
    }
}

// Series 64 with sub-code 127 or 128 has an inlay panel beside the handle: right of x 200 with a left
// handle (side 4), from x 0 with a right one (side 5), none otherwise.
TEST_F(FieldDoors, InlaysOfSeries64) {
    struct Case {
        int subCode;
        int side;
        TextureId inlay;
        TBoundingbox box;  // of the inlay, after the door's handle move
        MeshCounts handles;
    };
    const Case cases[] = {
        {127, 4, SpiegelFrameTexture, MakeBox(202, 586, 500, 1500, 16, 32), kArch},
        {128, 4, WeissStrukturTexture, MakeBox(202, 586, 500, 1500, 16, 32), kArch},
        {127, 5, SpiegelFrameTexture, MakeBox(-2, 398, 500, 1500, 16, 32), kArch + kBoard},
        {128, 3, WeissStrukturTexture, {}, 2 * kArch + kBoard},
        {128, 0, WeissStrukturTexture, {}, kEmpty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sub-code " << c.subCode << " side " << c.side);
        ScratchMesh mesh;
        Feldertuer(
            mesh,
            {.series = 64, .style = 84, .height = 2000, .width = 600, .side = c.side, .subCode = c.subCode});
        EXPECT_TRUE(MeshAudit(mesh));
        const bool inlay = c.side == 4 || c.side == 5;
        EXPECT_EQ(CountsOf(mesh), (inlay ? 6 : 5) * kBoard + c.handles);
        const std::vector<int> polygons = PolygonsWithTexture(mesh, c.inlay);
        if (!inlay) {
            EXPECT_TRUE(polygons.empty());
            continue;
        }
        EXPECT_EQ(polygons, Board(3));
        EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, polygons), c.box))
            << testing::PrintToString(BoxOfPolygons(mesh, polygons));
    }
}

// ---- Arched handles ----------------------------------------------------------------------------------

// Side 4 moves the door 2 right and puts the handle's base left of it, side 5 moves it 2 left and puts
// the base right of it; side 3 does both and the door ends where it started. The arcs run the full
// height and stand out in front of the face, leaning over it.
TEST_F(FieldDoors, ArchedHandlesOnTheEdges) {
    struct Case {
        int side;
        float doorX;  // where the door's left edge ends
        bool left, right;
    };
    const Case cases[] = {
        {4, 2, true, false},  {5, -2, false, true}, {3, 0, true, true},   {0, 0, false, false},
        {1, 0, false, false}, {2, 0, false, false}, {6, 0, false, false},
    };
    const std::int32_t h = 2000, width = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        ScratchMesh mesh;
        MakeFeldertuer2(mesh, PlainDoor(h, width, static_cast<std::uint8_t>(c.side)));
        EXPECT_TRUE(MeshAudit(mesh));
        const int arcs = (c.left ? 1 : 0) + (c.right ? 1 : 0);
        ASSERT_EQ(CountsOf(mesh), kBoard + arcs * kArch);
        EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Board(1)), MakeBox(c.doorX, c.doorX + 500, 0, 2000, -16, 0)));
        int next = 7;
        auto arcAndBase = [&](TBoundingbox& arc, TBoundingbox& base) {
            arc = BoxOfPolygons(mesh, Range(next, next + 21));
            base = BoxOfPolygons(mesh, Range(next + 22, next + 27));
            next += 28;
        };
        TBoundingbox arc, base;
        if (c.left) {
            arcAndBase(arc, base);
            const float shift = c.right ? -2.0f : 0.0f;
            EXPECT_TRUE(NearBox(base, MakeBox(shift, shift + 2, 0, 2000, -16, 2)));
            EXPECT_NEAR(arc.minY, 0.0f, 1e-2f);
            EXPECT_NEAR(arc.maxY, 2000.0f, 1e-2f);
            EXPECT_GT(arc.maxZ, 30.0f);
            EXPECT_GT(arc.maxX, 30.0f + shift);  // leans over the face to the right
            EXPECT_LT(arc.maxX, 50.0f + shift);
        }
        if (c.right) {
            arcAndBase(arc, base);
            EXPECT_TRUE(NearBox(base, MakeBox(498, 500, 0, 2000, -16, 2)));
            EXPECT_NEAR(arc.maxY, 2000.0f, 1e-2f);
            EXPECT_GT(arc.maxZ, 30.0f);
            EXPECT_LT(arc.minX, 471.0f);  // leans over the face to the left
            EXPECT_GT(arc.minX, 451.0f);
        }
    }
}

// The handle is chrome for kinds 20 and 23, the door's body with a grey arc for 22 and 24, aluminium
// otherwise; MakeFeldertuer's right handle has a second, deeper base at x 0.
TEST_F(FieldDoors, ArchedHandleMaterials) {
    struct Case {
        int kind;
        const char* texture;
        bool grey;
    };
    const Case cases[] = {
        {20, "Chrom.bmp", false},
        {23, "Chrom.bmp", false},
        {22, "ColourTextureTableSk[26]", true},
        {24, "ColourTextureTableSk[26]", true},
        {8, "ColourTextureTable[3]", false},
        {0, "ColourTextureTable[3]", false},
        {21, "ColourTextureTable[3]", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ScratchMesh mesh;
        Feldertuer(mesh, {.series = 1, .style = 1, .height = 2000, .width = 500, .side = 5, .kind = c.kind});
        EXPECT_TRUE(MeshAudit(mesh));
        ASSERT_EQ(CountsOf(mesh), kBoard + kArch + kBoard);
        EXPECT_EQ(TextureOf(mesh, 7, mesh->polygonCount), c.texture);
        const TMeshColour arc = c.grey ? TMeshColour{200, 200, 200, 255} : kWhiteColour;
        for (int p = 7; p <= 28; ++p) EXPECT_EQ(mesh->polygons[p].colour, arc) << p;
        for (int p = 29; p <= mesh->polygonCount; ++p) EXPECT_EQ(mesh->polygons[p].colour, kWhiteColour) << p;
        EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Range(35, 40)), MakeBox(0, 2, 0, 2000, -16, 14)));
    }
}

// ---- Folding doors -----------------------------------------------------------------------------------

class FoldingDoors : public FieldDoors {
protected:
    const TextureId faceA = FrontTextureTable[2][84];
    const TextureId faceB = FrontTextureTable[2][85];

    // The arguments of a folding door a test varies; the textures come from the fixture.
    struct FoldArgs {
        std::int32_t height = 0;
        std::int32_t width = 0;
        float angle = 0.0f;
        bool mirrored = false;
        std::int32_t bottomA = 0;
        std::int32_t bottomB = 0;
        bool glassA = false;
        bool glassB = false;
        TextureId band;
    };

    void Falttuer(TMeshData2& mesh, const FoldArgs& d) {
        const FalttuerParams door{.height = d.height,
                                  .width = d.width,
                                  .openAngle = d.angle,
                                  .faceTextureA = faceA,
                                  .faceTextureB = faceB,
                                  .bodyTexture = body,
                                  .innerTexture = inner,
                                  .bandTexture = d.band,
                                  .bottomA = d.bottomA,
                                  .bottomB = d.bottomB,
                                  .glassA = d.glassA,
                                  .glassB = d.glassB};
        if (d.mirrored)
            MakeFalttuerGespiegelt(mesh, door);
        else
            MakeFalttuer(mesh, door);
    }
};

// A plain leaf shows the part of the door's picture above its bottom; a band leaf has a lower part up to
// 730, the band and an upper part from 930, the parts of no height left out.
TEST_F(FoldingDoors, LeafParts) {
    struct Case {
        const char* name;
        std::int32_t height, bottom;
        TextureId band;
        std::vector<TBoundingbox> parts;
        std::vector<std::string> faces;  // of each part's outer face
        float vStart;                    // of the first part's outer face
    };
    const std::string bodyName = TextureName(body), bandName = TextureName(band),
                      faceName = TextureName(face);
    const Case cases[] = {
        {"plain", 2000, 0, {}, {MakeBox(0, 16, 0, 2000, 0, 400)}, {faceName}, 0.0f},
        {"plain raised", 2000, 100, {}, {MakeBox(0, 16, 0, 1900, 0, 400)}, {faceName}, 0.05f},
        {"band",
         2000,
         0,
         band,
         {MakeBox(0, 16, 0, 730, 0, 400), MakeBox(0, 16, 730, 930, 0, 400),
          MakeBox(0, 16, 930, 2000, 0, 400)},
         {bodyName, bandName, bodyName},
         0.0f},
        {"band raised",
         2400,
         240,
         band,
         {MakeBox(0, 16, 0, 490, 0, 400), MakeBox(0, 16, 490, 690, 0, 400),
          MakeBox(0, 16, 690, 2160, 0, 400)},
         {bodyName, bandName, bodyName},
         0.1f},
        {"band from 730",
         2000,
         730,
         band,
         {MakeBox(0, 16, 0, 200, 0, 400), MakeBox(0, 16, 200, 1270, 0, 400)},
         {bandName, bodyName},
         0.0f},
        {"band, low door",
         900,
         0,
         band,
         {MakeBox(0, 16, 0, 730, 0, 400), MakeBox(0, 16, 730, 930, 0, 400)},
         {bodyName, bandName},
         0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchMesh mesh;
        Prefill(mesh);
        MakeFalttuerFluegel(mesh, {.height = c.height,
                                   .bottom = c.bottom,
                                   .width = 400,
                                   .faceTexture = face,
                                   .bodyTexture = body,
                                   .innerTexture = inner,
                                   .bandTexture = c.band});
        EXPECT_TRUE(MeshAudit(mesh));
        const int parts = static_cast<int>(c.parts.size());
        ASSERT_EQ(CountsOf(mesh), parts * kBoard);
        for (int k = 1; k <= parts; ++k) {
            SCOPED_TRACE(k);
            const std::size_t i = static_cast<std::size_t>(k - 1);
            EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Board(k)), c.parts[i]));
            EXPECT_EQ(TextureName(mesh->polygons[6 * k - 4].texture), c.faces[i]);
            EXPECT_EQ(TextureName(mesh->polygons[6 * k - 5].texture), TextureName(inner));
            EXPECT_EQ(TextureOf(mesh, 6 * k - 3, 6 * k), bodyName);
        }
        if (c.faces.front() != bandName) {
            const std::vector<float> uv = CornerUV(mesh, 2);  // the rectangle rule on polygon 2
            EXPECT_EQ(uv, (std::vector<float>{1, 1, 0, 1, 0, c.vStart, 1, c.vStart}));
        }
    }
    ScratchMesh mesh;
    Prefill(mesh);
    MakeFalttuerFluegel(mesh, {.height = 0,
                               .bottom = 0,
                               .width = 400,
                               .faceTexture = face,
                               .bodyTexture = body,
                               .innerTexture = inner,
                               .bandTexture = band});
    EXPECT_EQ(CountsOf(mesh), kEmpty);
}

// A glass leaf: two stiles and two rails in the frame texture around a frosted pane.
TEST_F(FoldingDoors, GlassLeaf) {
    for (std::int32_t width : {400, 350}) {
        SCOPED_TRACE(width);
        const float w = static_cast<float>(width);
        ScratchMesh mesh;
        Prefill(mesh);
        MakeFalttuerGlasFluegel(mesh, 2000, width, body);
        EXPECT_TRUE(MeshAudit(mesh));
        ASSERT_EQ(CountsOf(mesh), 5 * kBoard);
        EXPECT_TRUE(NearBox(BoxOf(mesh), MakeBox(0, 16, 0, 2000, 0, w)));
        EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Board(1)), MakeBox(0, 16, 0, 2000, 0, 50)));
        EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Board(2)), MakeBox(0, 16, 0, 2000, w - 50, w)));
        EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Board(3)), MakeBox(0, 16, 0, 50, 50, w - 50)));
        EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Board(4)), MakeBox(0, 16, 1950, 2000, 50, w - 50)));
        EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Board(5)), MakeBox(0, 16, 50, 1950, 50, w - 50)));
        EXPECT_EQ(TextureOf(mesh, 1, 24), TextureName(body));
        EXPECT_EQ(TextureOf(mesh, 25, 30), "Milchglas.bmp");
        for (int p = 1; p <= 30; ++p) {
            const std::uint8_t glass = mesh->polygons[p].flags & (kPolygonGlass | kPolygonMilchglas);
            EXPECT_EQ(glass, p > 24 ? 0x0C : 0x00) << p;
        }
    }
    // Too narrow for a pane: the stiles alone; no height: nothing.
    ScratchMesh mesh;
    MakeFalttuerGlasFluegel(mesh, 2000, 100, body);
    EXPECT_EQ(CountsOf(mesh), 2 * kBoard);
    MakeFalttuerGlasFluegel(mesh, 0, 400, body);
    EXPECT_EQ(CountsOf(mesh), kEmpty);
}

TEST_F(FoldingDoors, NoHeightGivesAnEmptyMesh) {
    for (bool mirrored : {false, true}) {
        for (std::int32_t height : {0, -1, -2000}) {
            SCOPED_TRACE(testing::Message() << height << (mirrored ? " mirrored" : ""));
            ScratchMesh mesh;
            Prefill(mesh);
            Falttuer(mesh, {.height = height,
                            .width = 800,
                            .angle = 30.0f,
                            .mirrored = mirrored,
                            .glassA = true,
                            .band = band});
            EXPECT_EQ(CountsOf(mesh), kEmpty);
        }
    }
}

// Closed, the two leaves lie side by side across the opening, outer faces toward the room at z = 8:
// from the hinge at the left (x -8) or, mirrored, at the right (x 8).
TEST_F(FoldingDoors, ClosedDoors) {
    struct Case {
        std::int32_t width;
        bool mirrored;
        float minX;
    };
    for (const Case& c : {Case{800, false, -8}, Case{801, false, -8}, Case{1000, false, -8},
                          Case{800, true, -792}, Case{1001, true, -992}}) {
        SCOPED_TRACE(testing::Message() << c.width << (c.mirrored ? " mirrored" : ""));
        const float half = static_cast<float>(c.width / 2);
        ScratchMesh mesh;
        Prefill(mesh);
        Falttuer(mesh, {.height = 2000, .width = c.width, .mirrored = c.mirrored});
        EXPECT_TRUE(MeshAudit(mesh));
        ASSERT_EQ(CountsOf(mesh), 2 * kBoard);
        EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Board(1)), MakeBox(c.minX, c.minX + half, 0, 2000, -8, 8)));
        EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Board(2)),
                            MakeBox(c.minX + half, c.minX + 2 * half, 0, 2000, -8, 8)));
        EXPECT_EQ(PolygonsWithTexture(mesh, faceA), std::vector<int>{2});
        EXPECT_EQ(PolygonsWithTexture(mesh, faceB), std::vector<int>{8});
        EXPECT_TRUE(Near(PolygonNormal(mesh->polygons[2]), TVector{0, 0, 1}));
        EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, {2, 8}), MakeBox(c.minX, c.minX + 2 * half, 0, 2000, 8, 8)));
    }
}

// Opened by an angle, leaf A turns by -angle and leaf B by +angle (2 x angle - angle), so the leaves meet
// at twice the angle and the door's free edge stays on z = 0; the mirrored door turns the other way.
TEST_F(FoldingDoors, OpenedLeavesTurnOppositeWays) {
    constexpr float kDegree = 0.017453292f;
    struct Case {
        bool mirrored;
        float angle;
    };
    for (const Case& c :
         {Case{false, 30}, Case{false, 45}, Case{false, 90}, Case{true, 30}, Case{true, 60}}) {
        SCOPED_TRACE(testing::Message() << c.angle << (c.mirrored ? " mirrored" : ""));
        const float half = 400.0f, s = std::sin(c.angle * kDegree), co = std::cos(c.angle * kDegree);
        ScratchMesh mesh;
        Falttuer(mesh, {.height = 2000, .width = 800, .angle = c.angle, .mirrored = c.mirrored});
        EXPECT_TRUE(MeshAudit(mesh));
        ASSERT_EQ(CountsOf(mesh), 2 * kBoard);
        // Outer faces: a leaf turned by gier g faces (sin g, 0, cos g).
        const float gierA = c.mirrored ? c.angle : -c.angle;
        const int hinged = c.mirrored ? 2 : 1, outer = 3 - hinged;
        EXPECT_TRUE(Near(PolygonNormal(mesh->polygons[6 * hinged - 4]),
                         TVector{std::sin(gierA * kDegree), 0, std::cos(gierA * kDegree)}));
        EXPECT_TRUE(Near(PolygonNormal(mesh->polygons[6 * outer - 4]),
                         TVector{-std::sin(gierA * kDegree), 0, std::cos(gierA * kDegree)}));
        // Centres of the leaves: the hinged one half a leaf out from the hinge, the outer one mirrored
        // about the vertical plane through the joint.
        const float sign = c.mirrored ? -1.0f : 1.0f, hingeX = c.mirrored ? 8.0f : -8.0f;
        const TVector hingedCentre = CentreOf(BoxOfPolygons(mesh, Board(hinged)));
        const TVector outerCentre = CentreOf(BoxOfPolygons(mesh, Board(outer)));
        EXPECT_TRUE(Near(hingedCentre, TVector{hingeX + sign * half / 2 * co, 1000, half / 2 * s}, 0.05f))
            << testing::PrintToString(hingedCentre);
        EXPECT_TRUE(Near(outerCentre, TVector{hingeX + sign * 1.5f * half * co, 1000, half / 2 * s}, 0.05f))
            << testing::PrintToString(outerCentre);
    }
}

// Each leaf from its own bottom; a glass leaf is the frosted frame leaf in the body texture, its pane
// carrying the frosted-glass flags.
TEST_F(FoldingDoors, BottomsAndGlassLeaves) {
    for (bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "plain");
        ScratchMesh mesh;
        Falttuer(mesh, {.height = 2000,
                        .width = 800,
                        .mirrored = mirrored,
                        .bottomA = 100,
                        .bottomB = 300,
                        .glassA = true});
        EXPECT_TRUE(MeshAudit(mesh));
        ASSERT_EQ(CountsOf(mesh), 6 * kBoard);
        const float x = mirrored ? -792.0f : -8.0f;
        EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Range(1, 30)), MakeBox(x, x + 400, 100, 2000, -8, 8)));
        EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Range(31, 36)), MakeBox(x + 400, x + 800, 300, 2000, -8, 8)));
        EXPECT_EQ(TextureOf(mesh, 1, 24), TextureName(body));
        for (int p = 25; p <= 30; ++p) {
            EXPECT_EQ(mesh->polygons[p].flags & 0x0C, 0x0C) << p;
            EXPECT_EQ(TextureName(mesh->polygons[p].texture), "Milchglas.bmp");
        }
        EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Range(25, 30)), MakeBox(x + 50, x + 350, 150, 1950, -8, 8)));
        EXPECT_EQ(PolygonsWithTexture(mesh, faceB), std::vector<int>{32});

        // Both leaves of glass, with a band that only plain leaves would show.
        Falttuer(mesh, {.height = 2000,
                        .width = 800,
                        .angle = 30.0f,
                        .mirrored = mirrored,
                        .glassA = true,
                        .glassB = true,
                        .band = band});
        EXPECT_TRUE(MeshAudit(mesh));
        ASSERT_EQ(CountsOf(mesh), 10 * kBoard);
        EXPECT_TRUE(PolygonsWithTexture(mesh, band).empty());
        EXPECT_EQ(PolygonsWithTexture(mesh, MilchglasTexture),
                  (std::vector<int>{25, 26, 27, 28, 29, 30, 55, 56, 57, 58, 59, 60}));
    }
}

// A band door: each plain leaf has its three parts, the picture of each leaf above its own bottom.
TEST_F(FoldingDoors, BandLeaves) {
    ScratchMesh mesh;
    Falttuer(mesh, {.height = 2000, .width = 800, .bottomB = 800, .band = band});
    EXPECT_TRUE(MeshAudit(mesh));
    ASSERT_EQ(CountsOf(mesh), 5 * kBoard);  // leaf B starts above 730: no lower part
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Range(1, 18)), MakeBox(-8, 392, 0, 2000, -8, 8)));
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Board(4)), MakeBox(392, 792, 730, 930, -8, 8)));
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Board(5)), MakeBox(392, 792, 930, 2000, -8, 8)));
    EXPECT_EQ(PolygonsWithTexture(mesh, band), (std::vector<int>{8, 20}));
    EXPECT_TRUE(PolygonsWithTexture(mesh, faceA).empty());
}

}  // namespace
}  // namespace kv
