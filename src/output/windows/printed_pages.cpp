// The main window's hooks into the printed pages.
#include "output/windows/printed_pages.h"

#include "output/page_frame.h"
#include "output/screenshot.h"
#include "output/windows/article_list_window.h"
#include "output/windows/customer_window.h"
#include "scene/camera/camera.h"
#include "ui/model/ui_hooks.h"

namespace kv {

// Fills four entries of the UI hook table so that the main window can open the article list and
// customer windows, print the 3D view and save a screenshot. The two window hooks hold references,
// so both windows must outlive them until RemovePrintedPages() puts the defaults back.
void InstallPrintedPages(TForm_articlelist& articleList, TCustomerwin& customer) {
    UiHooks().ShowArticleList = [&articleList](bool planWithoutErrors) {
        articleList.ShowModalParam(planWithoutErrors);
    };
    UiHooks().ShowCustomerWindow = [&customer] { customer.exec(); };
    UiHooks().PrintView3D = [](bool full, const platform::RgbPicture& picture) {
        // Read at each print, not at installation, so the current layout of view 1 counts.
        const TViewport& view = ViewLayout[1];
        PrintView3D(full, picture, {view.x, view.y, view.width, view.height});
    };
    UiHooks().SaveScreenJpeg = [](const platform::RgbPicture& source, const std::string& baseName,
                                  std::int32_t width, std::int32_t startNumber, std::int32_t height) {
        SaveScreenJpeg(source, baseName, width, startNumber, height);
    };
}

void RemovePrintedPages() {
    const UiHookTable standIns;
    UiHooks().ShowArticleList = standIns.ShowArticleList;
    UiHooks().ShowCustomerWindow = standIns.ShowCustomerWindow;
    UiHooks().PrintView3D = standIns.PrintView3D;
    UiHooks().SaveScreenJpeg = standIns.SaveScreenJpeg;
}

}  // namespace kv
