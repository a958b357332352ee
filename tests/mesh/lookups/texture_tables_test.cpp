// The texture tables the element mesh builders read: the later tables and pictures, their clear, and the
// cover pictures that nothing fills.
#include "mesh/lookups/texture_tables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/texture_fixture.h"

namespace kv {
namespace {

using test::TextureName;

TEST(TextureTablesTest, TheFixtureNamesTheHeadPanelFutonAndCrossGrainTables) {
    const test::TextureTablesScope textures;
    EXPECT_EQ(TextureName(QuerTextur[9]), "QuerTextur[9]");
    EXPECT_EQ(TextureName(GlattTextur[21]), "GlattTextur[21]");
    EXPECT_EQ(TextureName(KopfteilDekorTextur[3][2]), "KopfteilDekorTextur[3][2]");
    EXPECT_EQ(TextureName(KopfteilPolsterTextur2[14]), "KopfteilPolsterTextur2[14]");
    EXPECT_EQ(TextureName(FutonDekorTextur[41]), "FutonDekorTextur[41]");
    // The index counts from 0 and the file names from 1, so entry 5 is picture 6.
    EXPECT_EQ(TextureName(LabelTextures[5]), "LABELS\\_6.bmp");
    EXPECT_EQ(TextureName(RotTexture), "rot.bmp");
    EXPECT_EQ(TextureName(KonstruktionsrahmenTexture), "Konstruktionsrahmen.bmp");
    EXPECT_EQ(TextureName(PlatzhalterTexture), "Platzhalter.bmp");
    // Codes 0 to 64 are the table's range; 65 and -1 are the nearest misses on either side.
    EXPECT_EQ(ColourEntry(QuerTextur, 65), kNoTexture);
    EXPECT_EQ(ColourEntry(QuerTextur, -1), kNoTexture);
}

// A damaged row's colour code outside the tables draws untextured instead of reading past them.
TEST(TextureTablesTest, ColourReadsGiveNoTextureOutsideTheTable) {
    const test::TextureTablesScope textures;
    // Without a texture in the last entry, the next check would also pass for an accessor that
    // wrongly refused 64.
    ASSERT_NE(ColourTextureTable[64], kNoTexture);
    EXPECT_EQ(ColourTexture(64), ColourTextureTable[64]);
    EXPECT_EQ(ColourTextureSk(64), ColourTextureTableSk[64]);
    EXPECT_EQ(DrawerPicture(TDrawerPictureFamily::sk2s, 64),
              DrawerPictureTables[static_cast<std::size_t>(TDrawerPictureFamily::sk2s)][64]);
    // One code below the range, the count itself as the first code past the end, and one far
    // beyond.
    for (const int code : {-1, static_cast<int>(kColourCodeCount), 100000}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(ColourTexture(code), kNoTexture);
        EXPECT_EQ(ColourTextureSk(code), kNoTexture);
        EXPECT_EQ(DrawerPicture(TDrawerPictureFamily::sk2s, code), kNoTexture);
        EXPECT_EQ(ColourEntry(GlattTextur, code), kNoTexture);
    }
}

TEST(TextureTablesTest, EveryCoverCodeGivesNoTexture) {
    const test::TextureTablesScope textures;
    // The counter is wider than the 16-bit code: a 16-bit one would wrap from 0xFFFF to 0 and
    // never end the loop.
    for (std::uint32_t code = 0; code <= 0xFFFF; ++code)
        ASSERT_EQ(BezugTextur(static_cast<std::uint16_t>(code)), kNoTexture) << code;
}

TEST(TextureTablesTest, ClearEmptiesTheLaterTablesToo) {
    // Filled first, since tables that were already empty would pass the checks below without any
    // clearing.
    test::FillTextureTablesForTest();
    TextureTablesClear();
    EXPECT_EQ(QuerTextur[9], kNoTexture);
    EXPECT_EQ(KopfteilDekorTextur[7][64], kNoTexture);
    EXPECT_EQ(FutonDekorTextur[0], kNoTexture);
    EXPECT_EQ(LabelTextures[0], kNoTexture);
    EXPECT_EQ(MosaikTexture, kNoTexture);
}

// The Tesk3 drawer fronts: the pictures each table holds, including the one named after another family.
TEST(TextureTablesTest, Tesk3DrawerPicturesListEachTablesPictures) {
    const test::TextureTablesScope textures;
    // Gives the first row matching both family and colour, or "none". The return type is spelled
    // out because the two returns differ in type.
    auto find = [](TDrawerPictureFamily family, int colour) -> std::string {
        for (const DrawerPictureFile& file : Tesk3DrawerPictures())
            if (file.family == family && file.colour == colour) return std::string(file.fileName);
        return "none";
    };
    // The lookups stop at the first match, so only this count notices a duplicate or an extra row.
    EXPECT_EQ(Tesk3DrawerPictures().size(), 32u);
    EXPECT_EQ(find(TDrawerPictureFamily::sk1b, 3), "sk1b_glas_alu.bmp");
    EXPECT_EQ(find(TDrawerPictureFamily::sk1b, 8), "sk1b_alu.bmp");
    EXPECT_EQ(find(TDrawerPictureFamily::sk2b, 3), "none");
    EXPECT_EQ(find(TDrawerPictureFamily::sk3b, 8), "sk3b_alu.bmp");
    EXPECT_EQ(find(TDrawerPictureFamily::sk1b_glas, 8), "sk1b_glas_alu.bmp");
    // Colours 3 and 8 share one picture here, while in sk1b they differ.
    EXPECT_EQ(find(TDrawerPictureFamily::sk3b, 3), "sk3b_alu.bmp");
    EXPECT_EQ(find(TDrawerPictureFamily::sk5s, 26), "sk5s_tex.bmp");
    EXPECT_EQ(find(TDrawerPictureFamily::sk1s, 17), "none");
    // The drawer block's decor tables: sanremo in B, C, D and H only.
    for (const auto family : {TDrawerPictureFamily::blockB, TDrawerPictureFamily::blockC,
                              TDrawerPictureFamily::blockD, TDrawerPictureFamily::blockH})
        EXPECT_EQ(find(family, 9), "sanremo_sk.bmp");
    EXPECT_EQ(find(TDrawerPictureFamily::blockE, 9), "none");
    EXPECT_EQ(find(TDrawerPictureFamily::blockG, 9), "none");
    EXPECT_EQ(DrawerPictureFamilyName(TDrawerPictureFamily::sk5s), "sk5s");
    // The family appears by name and the colour by number.
    EXPECT_EQ(TextureName(DrawerPicture(TDrawerPictureFamily::sk5s, 26)), "DrawerPictureTables[sk5s][26]");
}

}  // namespace
}  // namespace kv
