// The sample plan drawn: slot 1's floor plan and cornice plan recorded as the pictures lay them out
// (goldens beside this test), and plantool picture writing every slot's floor plan and slot 1's cornice.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "cabinet/schrank_element.h"
#include "meshbuild/element_mesh.h"
#include "output/plan2d/oberkranz.h"
#include "output/plan2d/plan_pictures.h"
#include "output/symbols/article_symbols.h"
#include "planning/file/plan_file.h"
#include "seriesmesh/dispatch/series_mesh.h"
#include "support/golden.h"
#include "support/jpeg_bytes.h"
#include "support/plan_file_fixture.h"
#include "support/qt_pictures.h"
#include "support/recording_canvas.h"
#include "support/run_command.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

// Checks the drawn sample plan on two levels. The fixture registers the mesh and symbol builders,
// then its test loads the plan in process, draws slot 1's floor plan and cornice plan onto a
// recording canvas, and compares the recorded text with goldens. The remaining tests run the
// plantool binary as a child process and judge it from outside, by exit code, output text and the
// files it leaves in a temporary folder.
class SamplePlanDrawing : public test::PlanFileTest {
protected:
    SamplePlanDrawing() {
        RegisterElementMeshBuilders();
        RegisterSeriesMeshBuilders();
        RegisterCabinetBodyBuilder();
        RegisterSymbolBuilders();
        Option.CODE1 = "12345";
    }
};

TEST_F(SamplePlanDrawing, SlotOnesPlansAreRecordedAsThePicturesLayThemOut) {
    ASSERT_EQ(LoadPlan(PlanLoadState, KV_SAMPLE_PLAN, false), TPlanLadeErgebnis::Geladen);
    // Set after the load, so slot 1 is drawn whichever slot loading leaves current.
    Kojen.Aktuell = 1;
    test::RecordingCanvas canvas;
    TForm2DP context;
    DrawGrundriss(context, canvas,
                  PlanBildAnsicht(kGrundrissBildBreite, kGrundrissBildHoehe, kGrundrissBildMassstab), true);
    EXPECT_TRUE(test::MatchesGolden(canvas.Text(), "plan2d/golden/sample_grundriss_slot1.txt"));

    // Emptied so the second golden holds the cornice plan alone; the context is not reset and goes
    // on from the floor plan.
    canvas = {};
    const std::int32_t teile =
        DrawOberkranz(context, canvas, PlanBildAnsicht(kKranzBildBreite, kKranzBildHoehe, kKranzBildMassstab),
                      {true, true, 0});
    EXPECT_GT(teile, 0);
    EXPECT_TRUE(test::MatchesGolden(canvas.Text(), "plan2d/golden/sample_oberkranz_slot1.txt"));
}

int PlantoolPicture(const std::string& arguments, std::string& out) {
    // The standard error is dropped, so `out` holds the standard output alone and can be compared
    // whole.
    return test::RunCommand(
        test::WithTimeGuard(std::string(KV_PLANTOOL_PATH) + " picture " + arguments + " 2>/dev/null"), out);
}

TEST(PlantoolPicture, WritesEverySlotsFloorPlanAndTheCornicePictures) {
    test::TempDir dir;
    std::string out;
    for (const char* slot : {"1", "2", "3"}) {
        const std::string file = dir.File(std::string("plan") + slot + ".jpg");
        ASSERT_EQ(PlantoolPicture(std::string(KV_SAMPLE_PLAN) + " " + file + " --slot " + slot, out), 0)
            << out;
        EXPECT_EQ(out, std::string("slot ") + slot + ": floor plan written to " + file + "\n");
        // The quantiser follows from the JPEG quality, so this pins the compression, which the
        // size check below cannot see.
        EXPECT_EQ(test::FirstLuminanceQuantiser(test::ReadFileBytes(file)), 6);
        EXPECT_EQ(test::ReadJpeg(file).size(), QSize(1024, 768)) << file;
    }
    const std::string kranz = dir.File("kranz.jpg");
    // No --slot is given: the output must name slot 1 as the default.
    ASSERT_EQ(PlantoolPicture(std::string(KV_SAMPLE_PLAN) + " " + kranz + " --kranz --numbers", out), 0)
        << out;
    EXPECT_EQ(out, "slot 1: 1 cornice picture\n");
    EXPECT_EQ(test::ReadJpeg(kranz).size(), QSize(1024, 800));
}

// Under a real file-size limit and into a missing folder: a failure with the file and the system's
// reason (not an end by the signal, exit 153), and no file left.
TEST(PlantoolPicture, APictureThatCannotBeWrittenFailsAndLeavesNoFile) {
    test::TempDir dir;
    std::string out;
    const std::string jpg = dir.File("plan.jpg"), missing = dir.File("kein/plan.jpg");
    // Run without the helper above, which would discard the standard error the message is searched
    // in. A shell reports an end by signal as 128 plus its number, here 128 + 25 = 153 for SIGXFSZ
    // on Linux, so exit 1 shows that the tool handled the failed write itself.
    EXPECT_EQ(test::RunCommand(test::WithSmallFileSizeLimit(std::string(KV_PLANTOOL_PATH) + " picture " +
                                                            KV_SAMPLE_PLAN + " " + jpg + " 2>&1"),
                               out),
              1);
    EXPECT_NE(out.find("Cannot create file \"" + jpg + "\". File too large\n"), std::string::npos) << out;
    EXPECT_EQ(
        test::RunCommand(
            std::string(KV_PLANTOOL_PATH) + " picture " + KV_SAMPLE_PLAN + " " + missing + " 2>&1", out),
        1);
    EXPECT_NE(out.find("Cannot create file \"" + missing + "\". No such file or directory\n"),
              std::string::npos)
        << out;
    // Covers both failed runs: neither a partial picture, a temporary nor the folder "kein" may
    // remain.
    EXPECT_TRUE(test::EntryNames(dir.Path()).empty());
    EXPECT_NE(PlantoolPicture(std::string(KV_SAMPLE_PLAN) + " " + dir.File("p.jpg") + " --slot 4", out), 0);
}

}  // namespace
}  // namespace kv
