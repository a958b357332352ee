// The texture table without a display: look-up by exact name, loading from a program folder on
// disk, what a missing or unreadable picture leaves, the storage hooks it answers, and on a recording
// GL when the texels reach the driver.
#include "scene/opengl/texture_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "scene/opengl/gl_layer.h"
#include "storage/rep_file.h"
#include "storage/rep_writer.h"
#include "storage/storage_hooks.h"
#include "support/bitmap_fixture.h"
#include "support/gl_fake.h"
#include "support/hooks_scope.h"
#include "support/log_file.h"

namespace kv {
namespace {

using test::PlainBitmap;
using test::WritePicture;

// A program folder made current, with an empty texture table and no GL layer (nothing uploads).
class TextureTableTest : public ::testing::Test {
protected:
    // The old folder is noted before the change. The names the tests pass are relative, so the
    // current folder decides which pictures are found.
    TextureTableTest() : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(log.tmp.Path());
        TextureTableClear();
    }
    ~TextureTableTest() override {
        // The table is global, so it is emptied for whatever test comes next. The folder is left
        // here as well, before the members that own it are destroyed.
        TextureTableClear();
        std::filesystem::current_path(previous_);
    }
    void Picture(const std::string& path, const std::vector<std::uint8_t>& bytes) {
        WritePicture(log.tmp.Path() / path, bytes);
    }
    // at() throws for an id outside the table; a negative id turns into a huge index and throws
    // too.
    static const TTextur& Record(std::int32_t id) { return Textur.at(static_cast<std::size_t>(id)); }

    test::LogFileScope log;

private:
    std::filesystem::path previous_;
};

TEST_F(TextureTableTest, AnEmptyNameGivesZeroAndLoadsNothing) {
    EXPECT_EQ(TextureIdByName("MATERIAL\\", "", tx_solid, true, 0), 0);
    EXPECT_EQ(TextureCount, 0);
}

TEST_F(TextureTableTest, TheFirstRequestFixesKindAndFilter) {
    Picture("MATERIAL/Chrom.bmp", PlainBitmap(8, 8));
    const std::int32_t keyed = TextureIdByName("MATERIAL\\", "Chrom.bmp", tx_colorkeyed, false, 0);
    EXPECT_EQ(keyed, 1);
    // The second request asks for another kind and filter, but the name is already known, so it
    // gets the existing id and the record stays as first loaded.
    EXPECT_EQ(TextureIdByName("MATERIAL\\", "Chrom.bmp", tx_solid, true, 0), keyed);
    EXPECT_EQ(Record(keyed).TextureState, tx_colorkeyed);
    EXPECT_FALSE(Record(keyed).bilineart);
    EXPECT_EQ(TextureCount, 1);
}

TEST_F(TextureTableTest, OneNameInTwoFoldersIsOneIdOfTheFirstFoldersPicture) {
    Picture("A/x.bmp", PlainBitmap(8, 4));
    Picture("B/x.bmp", PlainBitmap(16, 16));
    const std::int32_t id = TextureIdByName("A\\", "x.bmp", tx_solid, true, 0);
    // Only the name identifies an entry, not the folder. The 8 x 4 picture of A stays, and the 16
    // x 16 one of B is never used.
    EXPECT_EQ(TextureIdByName("B\\", "x.bmp", tx_solid, true, 0), id);
    EXPECT_EQ(Record(id).breite, 8);
    EXPECT_EQ(Record(id).hoehe, 4);
    EXPECT_EQ(Record(id).origin, TTextureOrigin::Disk);
}

TEST_F(TextureTableTest, NamesCompareExactlyWhilePathsIgnoreCase) {
    Picture("MATERIAL/Artisan.bmp", PlainBitmap(8, 8));
    const std::int32_t upper = TextureIdByName("MATERIAL\\", "Artisan.bmp", tx_solid, true, 0);
    // A different spelling is a different name and takes a second entry, even though both come
    // from one file.
    const std::int32_t lower = TextureIdByName("material\\", "artisan.bmp", tx_solid, true, 0);
    EXPECT_NE(upper, lower);
    EXPECT_EQ(Record(lower).breite, 8);  // the same file, found under either case
    EXPECT_EQ(Record(lower).filename, "artisan.bmp");
}

TEST_F(TextureTableTest, APictureNotInItsFolderIsLookedForByItsBareName) {
    // The picture lies directly in the program folder and there is no MATERIAL folder at all, so
    // only the second look-up can find it.
    Picture("bare.bmp", PlainBitmap(12, 4));
    const std::int32_t id = TextureIdByName("MATERIAL\\", "bare.bmp", tx_solid, true, 0);
    EXPECT_EQ(Record(id).breite, 12);
}

TEST_F(TextureTableTest, AMissingPictureKeepsItsNameAndItsIdWithALogLine) {
    const std::int32_t id =
        TextureIdByName("MATERIAL\\TEXTUREN\\RAUM\\WAND\\", "Fehlt.bmp", tx_solid, true, 0);
    // The failed entry answers by name like a loaded one. The picture is not searched for again,
    // which is why the log below holds one line after two requests.
    EXPECT_EQ(TextureIdByName("MATERIAL\\", "Fehlt.bmp", tx_solid, true, 0), id);
    EXPECT_EQ(TextureCount, 1);
    EXPECT_EQ(Record(id).filename, "Fehlt.bmp");
    EXPECT_EQ(Record(id).origin, TTextureOrigin::Missing);
    EXPECT_EQ(TextureGLName(static_cast<std::uint16_t>(id)), 0u);
    EXPECT_EQ(TextureFileName(id), "Fehlt.bmp");  // a room saved with it keeps its picture
    EXPECT_EQ(log.LinesWith("Fehlt.bmp"), 1);
}

TEST_F(TextureTableTest, AnUnreadablePictureKeepsItsNameButNoTextureAndIsReadNoFurtherThanItsHeader) {
    std::vector<std::uint8_t> cut = PlainBitmap(256, 256);
    cut.pop_back();  // the header names one byte more than the file holds
    const struct {
        const char* file;
        std::vector<std::uint8_t> bytes;
        const char* fault;
    } cases[] = {
        {"Palette.bmp", test::MakeBitmap(256, 256, nullptr, {.coloursUsed = 4}), "mit Palette"},
        {"Kurz.bmp", cut, "Bildpunkte abgeschnitten"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Picture(std::string("MATERIAL/") + c.file, c.bytes);
        // The counter runs on through the whole program, so only the difference between two
        // readings says anything.
        const std::uint64_t before = test::BytesReadSoFar();
        const std::int32_t id = TextureIdByName("MATERIAL\\", c.file, tx_solid, true, 0);
        // The texels of a 256 x 256 picture at three bytes each are 196608 bytes. Staying under
        // 4096 shows that the fault is found without reading them.
        EXPECT_LT(test::BytesReadSoFar() - before, 4096u);
        EXPECT_EQ(TextureIdByName("MATERIAL\\", c.file, tx_solid, true, 0), id);
        // The file was found, so its origin is Disk and not Missing; the width of 0 is what marks
        // it as having no usable picture.
        EXPECT_EQ(Record(id).origin, TTextureOrigin::Disk);
        EXPECT_EQ(Record(id).breite, 0);
        EXPECT_EQ(log.LinesWith(std::string("Bild nicht lesbar (") + c.fault + "): MATERIAL\\" + c.file), 1);
    }
}

TEST_F(TextureTableTest, APictureWithAHugeTailIsReadOnlyAsFarAsItsPixels) {
    // 64 x 64 with 256 MiB appended; the file is sparse, so the tail takes no disk space.
    const std::vector<std::uint8_t> bitmap = PlainBitmap(64, 64);
    Picture("MATERIAL/Schweif.bmp", bitmap);
    std::filesystem::resize_file(log.tmp.Path() / "MATERIAL/Schweif.bmp",
                                 bitmap.size() + (std::uint64_t{256} << 20));
    std::uint64_t before = test::BytesReadSoFar();
    const std::int32_t id = TextureIdByName("MATERIAL\\", "Schweif.bmp", tx_solid, true, 0);
    // The pixels take 64 x 64 x 3 = 12288 bytes. The 4096 added to the file's proper size leave
    // room for buffered reading, but not for the tail.
    EXPECT_LT(test::BytesReadSoFar() - before, bitmap.size() + 4096);
    EXPECT_EQ(Record(id).breite, 64);
    // Reading the pixels is measured apart from the request above, because each could run into the
    // tail on its own.
    before = test::BytesReadSoFar();
    std::vector<std::uint8_t> pixels;
    ASSERT_TRUE(ReadBitmapPixels({64, 64}, "", "MATERIAL\\Schweif.bmp", pixels));
    EXPECT_EQ(pixels.size(), 64u * 64u * 3u);
    EXPECT_LT(test::BytesReadSoFar() - before, bitmap.size() + 4096);
}

TEST_F(TextureTableTest, AnAlphaMapRequestLoadsSolid) {
    Picture("MATERIAL/a.bmp", PlainBitmap(8, 8));
    // The kind asked for is not the one stored: tx_alphamap becomes tx_solid in the record.
    EXPECT_EQ(Record(TextureIdByName("MATERIAL\\", "a.bmp", tx_alphamap, true, 0)).TextureState, tx_solid);
}

TEST_F(TextureTableTest, BeyondThe1600thNameTheIdIs0WithALogLine) {
    // None of these files exists, yet each name takes an entry. Ids are given out from 1 upwards
    // without gaps, so the id equals the loop counter.
    for (int i = 1; i <= kMaxTextures; ++i)
        ASSERT_EQ(TextureIdByName("", "n" + std::to_string(i) + ".bmp", tx_solid, true, 0), i);
    // A full table still answers for the names it holds; only a new name gets 0, and the count
    // stays at its limit.
    EXPECT_EQ(TextureIdByName("", "n1.bmp", tx_solid, true, 0), 1);
    EXPECT_EQ(TextureIdByName("", "zuviel.bmp", tx_solid, true, 0), 0);
    EXPECT_EQ(TextureCount, kMaxTextures);
    EXPECT_EQ(log.LinesWith("zuviel.bmp"), 1);
}

TEST_F(TextureTableTest, InitTextureTableForgetsTheNames) {
    TextureIdByName("", "a.bmp", tx_solid, true, 0);
    InitTextureTable();
    EXPECT_EQ(TextureFileName(1), "");
}

TEST_F(TextureTableTest, TheStorageHooksAnswerFromTheTable) {
    // InstallTextureHooks changes hooks that the whole program shares, so the scope is opened
    // before it.
    test::HooksScope hooks;
    InstallTextureHooks();
    Picture("MATERIAL/TEXTUREN/RAUM/WAND/Wand.bmp", PlainBitmap(8, 8));
    const std::int32_t id =
        StorageHooks().TextureIdByName("MATERIAL\\TEXTUREN\\RAUM\\WAND\\", "Wand.bmp", 0, 1, 0);
    // Asking the table directly, with another folder and kind, gives the same id, so the hook and
    // the function work on one table.
    EXPECT_EQ(id, TextureIdByName("", "Wand.bmp", tx_colorkeyed, true, 0));
    EXPECT_EQ(StorageHooks().TextureFileName(id), "Wand.bmp");
    EXPECT_EQ(Record(id).breite, 8);
    EXPECT_EQ(StorageHooks().TextureFileName(0), "");
}

// The same program folder with the GL layer loaded on the recording fake.
class TextureUploadTest : public TextureTableTest {
protected:
    // The base constructor has already made the folder current and emptied the table. EXPECT is
    // used because the ASSERT macros return from the function, which a constructor does not allow.
    TextureUploadTest() {
        test::fake = test::FakeGLState{};
        platform::SetGLPlatform(&binding_);
        EXPECT_TRUE(InitGLContext(&window_, 64, 64, 32));
        test::fake.calls.clear();
    }
    ~TextureUploadTest() override {
        // Runs before the base destructor, so the layer is down by the time the table is cleared.
        ShutdownGL();
        platform::SetGLPlatform(nullptr);
    }
    // The glTexImage2D calls so far.
    static std::vector<std::string> Uploads() {
        std::vector<std::string> uploads;
        // rfind with position 0 can match only at the start of the text, so this is a test for the
        // prefix.
        for (const std::string& call : test::Texts())
            if (call.rfind("glTexImage2D", 0) == 0) uploads.push_back(call);
        return uploads;
    }

private:
    test::FakeGLPlatform binding_;
    int window_ = 0;
};

TEST_F(TextureUploadTest, TexelsGoToTheDriverAtTheFirstBindOnly) {
    Picture("MATERIAL/a.bmp", PlainBitmap(16, 8));
    const auto id = static_cast<std::uint16_t>(TextureIdByName("MATERIAL\\", "a.bmp", tx_solid, true, 0));
    EXPECT_EQ(Record(id).breite, 16);
    EXPECT_TRUE(Uploads().empty()) << "nothing reaches the driver before a drawing needs it";
    BindTexture(id);
    // Without this step the next bind would be skipped as unchanged, and the test could not tell
    // whether a second real bind uploads again.
    BindTexture(0);
    BindTexture(id);
    ASSERT_EQ(Uploads().size(), 1u);
    // In glTexImage2D the width, height and border follow one another, here 16, 8 and 0.
    EXPECT_THAT(Uploads()[0], ::testing::HasSubstr(", 16, 8, 0, "));
    EXPECT_NE(TextureGLName(id), 0u);
    EXPECT_EQ(Uploads().size(), 1u);
}

TEST_F(TextureUploadTest, APictureUnreadableByItsFirstBindDrawsAsAMissingOne) {
    // Each case spoils the file between the request, which reads its size, and the first bind,
    // which reads its texels. The 100 bytes of the second case are too few for the 16 x 16 x 3 =
    // 768 bytes of pixels.
    const struct {
        const char* what;
        std::function<void(const std::filesystem::path&)> spoil;
        const char* line;
    } cases[] = {
        {"removed", [](const std::filesystem::path& file) { std::filesystem::remove(file); },
         "Bild nicht gefunden: MATERIAL\\b.bmp"},
        {"cut short", [](const std::filesystem::path& file) { std::filesystem::resize_file(file, 100); },
         "Bild nicht lesbar (Bildpunkte abgeschnitten): MATERIAL\\b.bmp"},
        {"another size",
         [](const std::filesystem::path& file) { test::WritePicture(file, PlainBitmap(8, 8)); },
         "Bild nicht lesbar (Größe geändert): MATERIAL\\b.bmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases use the name b.bmp. Without clearing, the second would get the first one's
        // entry, already marked unreadable.
        TextureTableClear();
        test::fake.calls.clear();
        Picture("MATERIAL/b.bmp", PlainBitmap(16, 16));
        const auto id = static_cast<std::uint16_t>(TextureIdByName("MATERIAL\\", "b.bmp", tx_solid, true, 0));
        c.spoil(log.tmp.Path() / "MATERIAL/b.bmp");
        BindTexture(id);
        BindTexture(0);
        BindTexture(id);
        EXPECT_EQ(TextureGLName(id), 0u);
        EXPECT_THAT(test::Texts(), ::testing::Contains(test::expect::glBindTexture(GL_TEXTURE_2D, 0)));
        EXPECT_TRUE(Uploads().empty());
        // The request had stored a width of 16. The failed read sets it to 0, the same mark an
        // unreadable picture gets at its request.
        EXPECT_EQ(Record(id).breite, 0);
        EXPECT_EQ(log.LinesWith(std::string("GRA_GL.LoadTexture: ") + c.line), 1)
            << "once, however often it binds";
        // The cleared table gives id 1 again in the next pass. Were it still current, that pass's
        // first BindTexture would do nothing.
        BindTexture(0);
    }
}

TEST_F(TextureUploadTest, APictureOfTheArchiveIsReadFromItAtItsFirstBindAfterTheStart) {
    // The picture exists only in the staging folder and in the archive packed from it. It is not
    // under the program folder's own MATERIAL, so it cannot be found on disk instead.
    const std::filesystem::path stage = log.tmp.Path() / "stage";
    test::WritePicture(stage / "MATERIAL/c.bmp", PlainBitmap(8, 4));
    std::filesystem::create_directories(log.tmp.Path() / "REPS");
    std::string error;
    ASSERT_EQ(WriteRepArchive(stage.string(), (log.tmp.Path() / "REPS/TEXTUREN.rep").string(), error),
              RepWriteStatus::Ok)
        << error;
    test::WriteFileBytes((log.tmp.Path() / "REPS/Data.mem").string(), {0});
    RepositoryFolder = "REPS\\";
    DataFileName = "Data.mem";
    ASSERT_TRUE(OpenRepFiles());
    const auto id = static_cast<std::uint16_t>(TextureIdByName("MATERIAL\\", "c.bmp", tx_solid, true, 0));
    CloseRepFiles();  // as the start closes it before the first frame
    EXPECT_EQ(Record(id).origin, TTextureOrigin::Archive);
    BindTexture(id);
    // The upload happens although the archive was closed after the request, so the first bind must
    // be able to reach the archive by itself.
    ASSERT_EQ(Uploads().size(), 1u);
    EXPECT_THAT(Uploads()[0], ::testing::HasSubstr(", 8, 4, 0, "));
    // The archive module and the data file name are global and would outlast this test, so both
    // are reset.
    RepFileModuleDone();
    DataFileName.clear();
}

}  // namespace
}  // namespace kv
