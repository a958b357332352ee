// The floor plan and cornice plan pictures, drawn by Qt offscreen and written as JPEG files.
#include "output/plan2d/plan_pictures.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "output/plan2d/oberkranz.h"
#include "planning/file/plan_texts.h"
#include "support/hooks_scope.h"
#include "support/jpeg_bytes.h"
#include "support/options_scope.h"
#include "support/plan_fixture.h"
#include "support/qt_pictures.h"
#include "support/recording_canvas.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

class PlanPicturesTest : public ::testing::Test {
protected:
    PlanPicturesTest() {
        PlanTexteReset();
        Option.CODE1 = "";
        plan.Room(1, {2500, 5000, 4000});
    }
    ~PlanPicturesTest() override { PlanTexteReset(); }

    // A cornice chain of slot 1 with n straight pieces.
    void Kranz(std::int32_t n) {
        TKette& kette = plan.Chain(1, 1, TMRZenta1, 0);
        kette.Kranz.Teile.Anzahl = n;
        for (std::int32_t i = 1; i <= n; ++i) kette.Kranz.Teile.Teil[i].Laenge = 1000;
    }

    test::QtPicturesScope pictures;
    test::HooksScope hooks;
    test::OptionsScope options;
    test::PlanScope plan;
    test::TempDir dir;
};

int Hell(const QImage& bild, int x, int y) {
    return qGray(bild.pixel(x, y));
}

TEST_F(PlanPicturesTest, TheFloorPlanPictureIsAJpegOfQuality80WithDarkWallsOnWhite) {
    const std::string file = dir.File("plan.JPG");
    ExportGrundriss(file);
    EXPECT_EQ(test::EntryNames(dir.Path()), std::vector<std::string>{"plan.JPG"});  // the name as given
    EXPECT_EQ(test::FirstLuminanceQuantiser(test::ReadFileBytes(file)), 6);
    const QImage bild = test::ReadJpeg(file);
    ASSERT_FALSE(bild.isNull());
    EXPECT_EQ(bild.width(), 1024);
    EXPECT_EQ(bild.height(), 768);
    // The plan's inner corner (0, 0) lands near (150, 50), moved by the plan offset (150, 800): the back
    // wall's bar, 120 mm above the room, crosses x 2650 mm at y -60 mm.
    const TPlanAnsicht ansicht = PlanBildAnsicht(1024, 768, 0.07f);
    EXPECT_EQ(ansicht.origin.x, 5171);
    EXPECT_EQ(ansicht.origin.y, 4771);
    EXPECT_LT(Hell(bild, 150 + 185, 50 + 52), 80);
    EXPECT_LT(Hell(bild, 150 + 4, 50 + 56 + 140), 80);  // the left wall, half-way down
    EXPECT_GT(Hell(bild, 1000, 740), 240);
    EXPECT_GT(Hell(bild, 150 + 185, 50 + 56 + 140), 240);  // inside the empty room
}

TEST_F(PlanPicturesTest, LongCornicePlansAreSplitIntoNumberedPicturesOfSeven) {
    struct Fall {
        std::int32_t teile;
        std::vector<std::string> dateien;
    };
    for (const Fall& f : {Fall{15, {"k(1).jpg", "k(2).jpg", "k(3).jpg"}}, Fall{7, {"k.jpg"}}, Fall{0, {}}}) {
        test::TempDir ziel;
        Kranz(f.teile);
        EXPECT_EQ(ExportKranz(ziel.File("k.jpg")), static_cast<std::int32_t>(f.dateien.size()));
        EXPECT_EQ(test::EntryNames(ziel.Path()), f.dateien) << f.teile << " pieces";
        for (const std::string& name : f.dateien) {
            const QImage bild = test::ReadJpeg(ziel.File(name));
            EXPECT_EQ(bild.size(), QSize(1024, 800)) << name;
        }
    }
}

TEST_F(PlanPicturesTest, PictureNamesKeepTheirExtensionLast) {
    EXPECT_EQ(KranzBildName("/a/k.jpg", 2), "/a/k(2).jpg");
    EXPECT_EQ(KranzBildName("/a.b/plan", 1), "/a.b/plan(1)");
    EXPECT_EQ(KranzBildName("/a/plan.v2.jpeg", 3), "/a/plan.v2(3).jpeg");
}

// The text of the file error that the export raises; empty when it raises none.
std::string FileError(const std::function<void()>& export_) {
    try {
        export_();
    } catch (const EInOutError& error) {
        return error.what();
    }
    return {};
}

// The error names the file once and gives the system's reason once.
TEST_F(PlanPicturesTest, APictureThatCannotBeWrittenFailsAndLeavesNoFile) {
    const std::string missing = dir.File("fehlt/plan.jpg"), readOnly = dir.File("nur-lesen/plan.jpg");
    EXPECT_EQ(FileError([&] { ExportGrundriss(missing); }),
              "Cannot create file \"" + missing + "\". No such file or directory");
    if (::geteuid() != 0) {
        fs::create_directory(dir.Path() / "nur-lesen");
        fs::permissions(dir.Path() / "nur-lesen", fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(FileError([&] { ExportGrundriss(readOnly); }),
                  "Cannot create file \"" + readOnly + "\". Permission denied");
        EXPECT_TRUE(test::EntryNames(dir.Path() / "nur-lesen").empty());
        fs::permissions(dir.Path() / "nur-lesen", fs::perms::owner_all);
    }
    // The cornice pictures written before the failing one stay.
    Kranz(15);
    fs::create_directory(dir.Path() / "k(2).jpg");
    EXPECT_EQ(FileError([&] { ExportKranz(dir.File("k.jpg")); }),
              "Cannot create file \"" + dir.File("k(2).jpg") + "\". Is a directory");
    EXPECT_TRUE(fs::is_regular_file(dir.Path() / "k(1).jpg"));
    EXPECT_FALSE(fs::exists(dir.Path() / "k(3).jpg"));
    EXPECT_EQ(test::EntryNames(dir.Path()), (std::vector<std::string>{"k(1).jpg", "k(2).jpg"}));
}

// What each picture holds, on recording pictures: seven pieces a picture, each with block and title, and
// the default font scaled for the picture.
TEST(PlanPictureContents, EachCornicePictureHoldsItsSevenPiecesWithBlockAndTitle) {
    test::HooksScope hooks;
    test::OptionsScope options;
    test::PlanScope plan;
    test::RecordingPictures pictures;
    test::TempDir dir;
    PlanTexteReset();
    Option.CODE1 = "12345";
    TKette& kette = plan.Chain(1, 1, TMRZenta1, 0);
    kette.Kranz.Teile.Anzahl = 15;
    for (std::int32_t i = 1; i <= 15; ++i) kette.Kranz.Teile.Teil[i].Laenge = 1000;
    const auto count = [](const std::string& text, const std::string& line) {
        std::size_t n = 0;
        for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(ExportKranz(dir.File("k.jpg")), 3);
    ASSERT_EQ(pictures.taken.size(), 3u);
    const std::size_t stuecke[] = {7, 7, 1};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(count(pictures.taken[k].drawn, "brush 0,0,0\n"), stuecke[k]) << "picture " << k + 1;
        EXPECT_EQ(count(pictures.taken[k].drawn, "\"12345\""), 1u);
        EXPECT_EQ(count(pictures.taken[k].drawn, "Planung Oberkranz"), 1u);
        EXPECT_EQ(pictures.taken[k].font.pixels, 14);  // 11 / 0.8
    }

    pictures.taken.clear();
    ExportGrundriss(dir.File("plan.jpg"));
    ASSERT_EQ(pictures.taken.size(), 1u);
    EXPECT_EQ(pictures.taken[0].font.pixels, 10);  // 11 / 1.1
}

TEST(PlanPictures, WithoutAWindowingLayerNoPictureIsMade) {
    test::TempDir dir;
    EXPECT_THROW(ExportGrundriss(dir.File("plan.jpg")), EInOutError);
    EXPECT_TRUE(test::EntryNames(dir.Path()).empty());
}

}  // namespace
}  // namespace kv
