// The start-up texture manifest as data, and the preloader run against the sample program folder.
#include "scene/drawing/start_textures.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "catalogue/catalogue_enums.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/modellreihe.h"
#include "mesh/lookups/builder_lookups.h"
#include "mesh/lookups/texture_tables.h"
#include "scene/opengl/texture_table.h"
#include "scene/textures/texture_manifest.h"
#include "support/catalogue_fixture.h"
#include "support/hooks_scope.h"
#include "support/plan_file_fixture.h"
#include "support/program_folder_scope.h"

namespace kv {
namespace {

// Checks the start-up texture manifest in two stages: the first three tests read its requests as
// plain data and need no folder, and the StartTexturesTest ones run LoadStartTextures on the
// sample program folder. From there the path goes request, texture record, id, and then the table
// or variable a reader consults. Those records and ids are global state, so the fixture clears
// them on both sides of a test. The last test covers pictures that get their place only on first
// read.
TEST(TextureManifestTest, FourBlocksOf948RequestsNaming309Pictures) {
    std::map<int, int> perBlock;
    std::set<std::string_view> names;
    std::map<std::pair<TTexturestate, bool>, int> perKind;
    for (const TTextureRequest& request : StartTextureManifest()) {
        ++perBlock[request.block];
        names.insert(request.file);
        ++perKind[{request.kind, request.bilinear}];
    }
    // The blocks add up to the total: 17 + 10 + 675 + 246 = 948. Comparing whole maps also fails
    // on a block number outside 1 to 4, since a stray request would add a key.
    EXPECT_EQ(perBlock, (std::map<int, int>{{1, 17}, {2, 10}, {3, 675}, {4, 246}}));
    EXPECT_EQ(names.size(), 309u);
    // The same 948 requests split the other way: 895 + 41 + 10 + 1 + 1. A changed filter flag on
    // one request moves it between two keys and fails here even though the block counts still
    // hold.
    EXPECT_EQ(perKind, (std::map<std::pair<TTexturestate, bool>, int>{{{tx_solid, true}, 895},
                                                                      {{tx_colorkeyed, true}, 41},
                                                                      {{tx_colorkeyed, false}, 10},
                                                                      {{tx_solid, false}, 1},
                                                                      {{tx_coloredalpha, true}, 1}}));
}

TEST(TextureManifestTest, HoldsEveryTellingRow) {
    // Indices inside the target texts are built from the enumerators, so a renumbered colour or
    // front changes the expected text along with the tables.
    const struct {
        int block;
        std::string_view folder, file;
        TTexturestate kind;
        bool bilinear;
        std::string target;
    } rows[] = {
        {1, "MATERIAL\\TEXTUREN\\RAUM\\WAND\\", "Wand.bmp", tx_solid, true, "RoomTextureWall"},
        {1, "MATERIAL\\", "Chrom.bmp", tx_colorkeyed, true, "Chrom.bmp"},
        {1, "MATERIAL\\", "Tür.bmp", tx_solid, true, "WallObjectTextures[3]"},
        {2, "LABELS\\", "_A.bmp", tx_colorkeyed, false, "WallLabelTextures[1]"},
        {3, "MATERIAL\\", "alpinweiss.bmp", tx_solid, true,
         "ColourTextureTable[" + std::to_string(AlpinWeiss) + "]"},
        {3, "MATERIAL\\", "schwarz_glatt.bmp", tx_solid, true,
         "ColourTextureTable[" + std::to_string(schwarz) + "]"},
        {3, "MATERIAL\\", "sonoma_quer.bmp", tx_solid, true, "QuerTextur[" + std::to_string(Sonoma) + "]"},
        {3, "MATERIAL\\", "aufleistung_alpinweiss.bmp", tx_solid, true,
         "EdgeTextureTable[" + std::to_string(AlpinWeiss) + "]"},
        {3, "MATERIAL\\", "Spiegel.bmp", tx_solid, true,
         "FrontTextureTable[" + std::to_string(AlpinWeiss) + "][" + std::to_string(FSpiegel) + "]"},
        {3, "MATERIAL\\", "sonoma_glatt.bmp", tx_solid, true,
         "FrontTextureTable[" + std::to_string(Sonoma) + "][" + std::to_string(FGlatt) + "]"},
        {4, "MATERIAL\\", "Gitterboden.bmp", tx_colorkeyed, true, "Gitterboden.bmp"},
        {4, "MATERIAL\\", "Lichtkegel.bmp", tx_coloredalpha, true, "Lichtkegel.bmp"},
        {4, "MATERIAL\\", "milchglas_sk.bmp", tx_solid, false, "milchglas_sk.bmp"},
        {4, "MATERIAL\\", "sk1b_tex.bmp", tx_solid, true,
         "DrawerPictureTables[" + std::to_string(int(TDrawerPictureFamily::sk1b)) + "][" +
             std::to_string(Texline) + "]"},
    };
    for (const auto& row : rows) {
        int found = 0;
        // Each request adds 1 only if all six fields agree, so the sum counts exact matches.
        for (const TTextureRequest& request : StartTextureManifest())
            found += request.block == row.block && request.folder == row.folder && request.file == row.file &&
                     request.kind == row.kind && request.bilinear == row.bilinear &&
                     TextureTargetText(request) == row.target;
        // Exactly one match is wanted: 0 means the row is missing or differs in some field, 2
        // means it is requested twice.
        EXPECT_EQ(found, 1) << row.file << " -> " << row.target;
    }
}

TEST(TextureManifestTest, RequestsTheStartSinglesOnceAndLeavesTheLaterOnesToTheirBuilders) {
    // A multiset keeps repeats, so a picture requested twice as a single counts 2 and fails below;
    // a set would hide it. It holds views, so the characters behind the file names must outlive
    // the loop.
    std::multiset<std::string_view> singles;
    for (const TTextureRequest& request : StartTextureManifest())
        if (request.target == TTextureTarget::Single) singles.insert(request.file);
    // The order of this table matters: its first kStartSingleTextureCount entries are the start-up
    // ones, and the rest must not appear in the manifest as singles.
    const auto all = SingleTextures();
    for (const SingleTexture& single : all.first(kStartSingleTextureCount))
        EXPECT_EQ(singles.count(single.fileName), 1u) << single.fileName;
    for (const SingleTexture& single : all.subspan(kStartSingleTextureCount))
        EXPECT_EQ(singles.count(single.fileName), 0u) << single.fileName;
    // Closes the gap the two loops leave: a single request whose name is in neither part of the
    // table would raise the total.
    EXPECT_EQ(singles.size(), kStartSingleTextureCount);
}

// The preloader against the folder the build assembles; nothing is uploaded without a GL layer.
class StartTexturesTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the hooks scope and the folder already exist
    // here. The tables must start empty because the tests compare exact counts and ids.
    StartTexturesTest() {
        InstallTextureHooks();
        TextureTableClear();
        TextureTablesClear();
        StartTexturesClear();
    }
    // Runs before the members are destroyed, so the tables are emptied while the folder and the
    // hooks scope still exist.
    ~StartTexturesTest() override {
        TextureTableClear();
        TextureTablesClear();
        StartTexturesClear();
    }
    static const TTextur& Record(TextureId id) { return Textur.at(id.value); }

    // The builders' requests on first use go through the texture table, as in the program.
    test::HooksScope hooks;
    test::ProgramFolderScope folder{KV_SAMPLE_PROGRAM_FOLDER};
};

TEST_F(StartTexturesTest, OnTheSampleFolderEveryPictureIsReadAndTheSplashStepsFourTimes) {
    // Stops the test at once, as the counts below mean nothing without the folder.
    ASSERT_TRUE(folder.Opened());
    int steps = 0;
    LoadStartTextures([&] { ++steps; });
    EXPECT_EQ(steps, 4);
    // The 948 requests leave 309 records, one per distinct file name, because requests for the
    // same picture share a record.
    EXPECT_EQ(TextureCount, 309);
    // Ids start at 1 and run up to and including TextureCount.
    for (std::int32_t id = 1; id <= TextureCount; ++id) {
        const TTextur& record = Textur.at(static_cast<std::size_t>(id));
        EXPECT_NE(record.origin, TTextureOrigin::Missing) << record.filename;
        EXPECT_GT(record.breite, 0) << record.filename;
    }
}

// The doors of the sample's Olvast wardrobes find their front picture among those the preloader loads: a
// front code without one draws them untextured, grey in the room and white in the gallery.
TEST_F(StartTexturesTest, TheSampleOlvastDoorsFindTheirFrontPictures) {
    LoadStartTextures([] {});
    const test::CatalogueScope catalogue(test::SampleCatalogueLines());
    int doors = 0;
    for (std::int32_t i = 1; i <= DataElementArray.Count(); ++i) {
        const TDataElementArrayEntry& row = DataElementArray[i];
        // Other series and rows without doors are passed over before a front picture is looked up.
        if (row.Modellreihe() != TMROlvast || row.TuerenAnzahl() == 0) continue;
        ++doors;
        EXPECT_NE(GetFrontTextur(row, 1), kNoTexture) << row.Artikelnummer();
    }
    // Keeps the test from passing on nothing, should the filter above let no row through.
    EXPECT_GT(doors, 10);
}

TEST_F(StartTexturesTest, TheIdsLandWhereTheReadersLook) {
    LoadStartTextures([] {});
    EXPECT_EQ(Record(ColourTextureTable[Chrom]).TextureState, tx_colorkeyed);
    EXPECT_EQ(Record(ColourTextureTable[Chrom]).filename, "Chrom.bmp");
    // Two readers of the same picture, the colour table and the single, must end up with one
    // shared id.
    EXPECT_EQ(ColourTextureTable[Chrom], ChromTexture);
    EXPECT_EQ(Record(ColourTextureTable[schwarz]).filename, "schwarz_glatt.bmp");
    EXPECT_EQ(Record(FrontTextureTable[Sonoma][FGlatt]).filename, "sonoma_glatt.bmp");
    EXPECT_EQ(Record(FrontTextureTable[AlpinWeiss][FSpiegel]).filename, "Spiegel.bmp");
    EXPECT_EQ(Record(FrontTextureTable[0][FGrauSpiegel]).filename, "grauspiegel.bmp");
    EXPECT_EQ(FrontTextureTable[AhornNatur][FHochglanzWeiss], kNoTexture);  // a pair nobody names
    EXPECT_EQ(TextureFileName(RoomTextureWall), "Wand.bmp");
    EXPECT_EQ(Record(CeilingTexture).filename, "decke3.bmp");
    EXPECT_EQ(Record(WallObjectTextures[3]).filename, "Tür.bmp");
    EXPECT_EQ(Record(WallLabelTextures[4]).filename, "_D.bmp");
    // Wall labels are requested without bilinear filtering, and the flag has to survive into the
    // record.
    EXPECT_FALSE(Record(WallLabelTextures[4]).bilineart);
    EXPECT_EQ(Record(MarkerTextures[1]).filename, "Dreieck45.bmp");
    EXPECT_EQ(Record(LabelTextures[5]).filename, "_6.bmp");
    EXPECT_EQ(Record(PalvoSk1KleinTextur[graphit]).filename, "sk1klein_graphit.bmp");
    EXPECT_EQ(Record(DrawerPicture(TDrawerPictureFamily::sk5s, Texline)).filename, "sk5s_tex.bmp");
    // The Tesk3 drawer fronts: aluminium at 8, the glass picture at 3 of the one-drawer table, nothing else.
    EXPECT_EQ(Record(DrawerPicture(TDrawerPictureFamily::sk2b, 8)).filename, "sk2b_alu.bmp");
    EXPECT_EQ(Record(DrawerPicture(TDrawerPictureFamily::sk1b, 3)).filename, "sk1b_glas_alu.bmp");
    EXPECT_EQ(DrawerPicture(TDrawerPictureFamily::sk2b, 3), kNoTexture);
    EXPECT_EQ(DrawerPicture(TDrawerPictureFamily::sk1s, 17), kNoTexture);
    EXPECT_EQ(Record(DrawerPicture(TDrawerPictureFamily::blockH, 9)).filename, "sanremo_sk.bmp");
    EXPECT_EQ(DrawerPicture(TDrawerPictureFamily::blockE, 9), kNoTexture);
    EXPECT_EQ(Record(LichtkegelTexture).TextureState, tx_coloredalpha);
}

TEST_F(StartTexturesTest, PicturesOfLaterBuildersAreRequestedWhenFirstRead) {
    LoadStartTextures([] {});
    const std::int32_t afterStart = TextureCount;
    // Start-up loads "sk2b_alu.bmp" but keeps it at no place; the first read of its place finds it by name.
    auto& sk2b = DrawerPictureTables[static_cast<std::size_t>(TDrawerPictureFamily::sk2b)];
    // Looks at the table directly, since going through DrawerPicture would fill the place.
    EXPECT_EQ(sk2b[8], kNoTexture);
    const TextureId alu = DrawerPicture(TDrawerPictureFamily::sk2b, 8);
    EXPECT_EQ(Record(alu).filename, "sk2b_alu.bmp");
    EXPECT_EQ(sk2b[8], alu);
    // The picture was already loaded under that name, so the first read reuses its record and adds
    // none.
    EXPECT_EQ(TextureCount, afterStart);

    // No start-up request names the cream glass of the Tolva2 drawer fronts: its first read loads it, and
    // once start-up has closed the archive it is found on disk.
    CloseRepFiles();
    EXPECT_EQ(GlasCremeSkTexture, kNoTexture);
    const TextureId creme = SingleOnFirstUse(GlasCremeSkTexture);
    EXPECT_EQ(Record(creme).filename, "glas_creme_sk.bmp");
    EXPECT_EQ(Record(creme).origin, TTextureOrigin::Disk);
    // The second read returns the id kept by the first instead of loading again.
    EXPECT_EQ(SingleOnFirstUse(GlasCremeSkTexture), creme);
    EXPECT_EQ(Record(SingleOnFirstUse(GlasplatteSaharaTexture)).origin, TTextureOrigin::Disk);
    // Two new records, the cream glass and the Sahara plate: from 309 to 311. The repeated read of
    // the cream glass adds nothing.
    EXPECT_EQ(TextureCount, afterStart + 2);
    // A start-up single is what start-up stored, whatever its value.
    EXPECT_EQ(SingleOnFirstUse(ChromTexture), ChromTexture);
}

}  // namespace
}  // namespace kv
