// The main window's hooks into the printed pages: the 3D print takes viewport 1 of the scene picture,
// the screenshot writes the first free number, and removing them brings the stand-ins back.
#include "output/windows/printed_pages.h"

#include <gtest/gtest.h>

#include "output/windows/article_list_window.h"
#include "output/windows/customer_window.h"
#include "scene/camera/camera.h"
#include "support/printed_pages_kit.h"
#include "support/qt_app.h"
#include "support/recording_printer.h"
#include "ui/model/ui_hooks.h"

namespace kv {
namespace {

TEST(PrintedPages, TheHooksPrintViewportOneAndSaveScreenshots) {
    test::OffscreenApplication();
    test::PrintedPagesScope scope;
    TForm_articlelist articleList;
    TCustomerwin customer;
    InstallPrintedPages(articleList, customer);

    const TViewport saved = ViewLayout[1];
    ViewLayout[1] = {0, 2, 4, 3};  // the gallery strip lies below the view
    test::RecordingPrinter printer;
    test::PrinterScope printerScope(printer);
    const platform::RgbPicture scene{4, 5, std::vector<std::uint8_t>(60, 90)};
    UiHooks().PrintView3D(true, scene);
    ASSERT_EQ(printer.jobs.size(), 1u);
    const std::vector<std::string> pictures = printer.jobs[0].canvas.Starting("picture");
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_NE(pictures[0].find("from 3x4"), std::string::npos) << pictures[0];
    ViewLayout[1] = saved;

    const std::string base = scope.dir.File("screenshot_");
    UiHooks().SaveScreenJpeg(scene, base, 4, 1, 5);
    UiHooks().SaveScreenJpeg(scene, base, 4, 1, 5);
    EXPECT_TRUE(std::filesystem::exists(base + "2.jpg"));

    RemovePrintedPages();
    UiHooks().PrintView3D(true, scene);
    EXPECT_EQ(printer.jobs.size(), 1u);
}

}  // namespace
}  // namespace kv
