// The 3D view scripted for the input, placing and door tests: a view whose pick answers what the test
// put under the mouse, sessions of presses, moves and releases that behave as the window system does
// (a warped cursor delivers its own move), the cursor and sound fakes, a manual clock, the RAM drive for
// the undo ring, and the view's state at its start before and after.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "storage/database.h"
#include "support/placing_fixture.h"
#include "support/platform_fakes.h"
#include "support/ram_blocks.h"
#include "ui/model/panels/article_gallery.h"
#include "ui/model/panels/series_selection.h"
#include "ui/model/view/view_input.h"

namespace kv::test {

class FakeView final : public TAnsichtDienste {
public:
    TAnsichtPick PickAtMouse(bool pointableOnly) override {
        picks.push_back(pointableOnly);
        return pointableOnly || !hoverAll ? pick : hover;
    }
    TPunkt CursorPos() override { return cursor; }
    TPunkt ClientToScreen(TPunkt p) override { return {p.x + kScreenLeft, p.y + kScreenTop}; }
    std::int32_t ViewHeight() override { return viewHeight; }
    std::int32_t PanelHeight() override { return panelHeight; }
    TVector CameraHorizontalDir() override { return direction; }
    void SetViewCursor(std::int32_t c) override { cursors.push_back(c); }
    std::int32_t Verschiebefrage() override {
        ++fragen;
        return antwort;
    }
    void Screenshot() override { ++screenshots; }
    std::int32_t KranzWahl() override { return kranz; }
    std::int32_t AmbrixArtikelTag() override { return ambrixTag; }

    // Where the view's client area lies on the screen.
    static constexpr std::int32_t kScreenLeft = 100, kScreenTop = 50;

    TAnsichtPick pick;      // under the mouse, for every pick
    bool hoverAll = false;  // the hover pick (all elements) answers `hover` instead
    TAnsichtPick hover;
    TPunkt cursor{400, 300};  // the last mouse position the view saw
    std::int32_t viewHeight = 600, panelHeight = 900;
    TVector direction{0.0f, 0.0f, -1.0f};  // looking along -z
    std::int32_t antwort = 2;              // of the question after a drag
    std::int32_t kranz = -1, ambrixTag = 0;
    std::vector<bool> picks;  // pointableOnly of every pick
    std::vector<std::int32_t> cursors;
    std::int32_t fragen = 0, screenshots = 0;
};

inline constexpr TShiftState kOhne{};
inline constexpr TShiftState kLinks{.left = true};
inline constexpr TShiftState kRechts{.right = true};
inline constexpr TShiftState kShiftLinks{.shift = true, .left = true};
inline constexpr TShiftState kShiftRechts{.shift = true, .right = true};
inline constexpr TShiftState kCtrlLinks{.ctrl = true, .left = true};
inline constexpr TShiftState kCtrlRechts{.ctrl = true, .right = true};

class ViewTest : public PlacingTest {
protected:
    ViewTest() {
        // No log file is made.
        platformFakes.folders.appData = platformFakes.folders.documents = "/dev/null/";
        ViewInputReset();
        ArticleAuswahlClear(ArticleAuswahl);
        ResetSession();
    }
    ~ViewTest() override {
        ViewInputReset();
        ArticleAuswahlClear(ArticleAuswahl);
        AktModellReihe = 0;
        CameraPose = camera_;
    }

    void Press(TMausKnopf knopf, TShiftState shift, std::int32_t x = 400, std::int32_t y = 300) {
        At(x, y);
        OglViewPanelMouseDown(view, knopf, shift, x, y);
    }
    // A move to (x, y); when the rules put the cursor back, the window system's move to that point
    // follows, as it does on a real screen.
    void Move(TShiftState shift, std::int32_t x, std::int32_t y) {
        At(x, y);
        OglViewPanelMouseMove(view, shift, x, y);
        if (!IgnoreNextMouseMove) return;
        const TPunkt back = PrevMousePos;
        At(back.x, back.y);
        OglViewPanelMouseMove(view, shift, back.x, back.y);
    }
    // A move by (dx, dy) from where the last event left the cursor.
    void MoveBy(TShiftState shift, std::int32_t dx, std::int32_t dy) {
        Move(shift, view.cursor.x + dx, view.cursor.y + dy);
    }
    void Release(TMausKnopf knopf, TShiftState shift) {
        OglViewPanelMouseUp(view, knopf, shift, view.cursor.x, view.cursor.y);
    }

    FakeView view;
    ViewServiceFakes services;
    PlatformFakes platformFakes;
    RamDriveScope ram;

private:
    T3DObject camera_ = CameraPose;
    void At(std::int32_t x, std::int32_t y) {
        view.cursor = {x, y};
        services.cursor.x = x + FakeView::kScreenLeft;
        services.cursor.y = y + FakeView::kScreenTop;
    }
    void ResetSession() { At(view.cursor.x, view.cursor.y); }
};

}  // namespace kv::test
