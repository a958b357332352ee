// The article list window's rules without its widgets: showing, painting with its once-per-showing
// messages, the check boxes, printing, the export and the wheel.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "elements/core/article_list.h"
#include "platform/drawing/canvas.h"

namespace kv {

// The paint box's height at each showing; it grows with the list.
inline constexpr std::int32_t kPaintBoxStartHeight = 450;
// Pixels a wheel event scrolls.
inline constexpr std::int32_t kWheelStep = 16;

// The scroll position after one wheel event: 16 pixels down (not beyond max) or up (not below 0).
std::int32_t WheelScroll(std::int32_t position, std::int32_t maximum, bool down);

// Whether a chain of the current plan slot is in use.
bool KojeHasChains();

// The proposed export name and filter of the save dialog.
std::string ArticleExportFilter();
// The chosen name as the file to write: ".txt" appended unless the name holds ".txt" (case-sensitive);
// a relative name lies in the folder.
std::string ArticleExportTarget(const std::string& chosen, const std::string& folder);

class TArticleListRules {
public:
    // ShowModalParam: printing and the export are allowed only for a plan without chain errors.
    void SetPlanOk(bool ok) { planOk_ = ok; }
    bool PlanOk() const { return planOk_; }

    // The window opens: the paint box back to its start height and the messages of the last showing
    // forgotten. False when the current slot has nothing to list: the message was shown and the
    // window is to close.
    bool FormShow();

    // Paints the list on the paint box's canvas (white, framed) and grows the paint box to the height
    // used. A run-time error of the list build leaves its text in the box; it and an overflowed list
    // are reported once per showing through PendingMessage.
    void Paint(platform::Canvas& canvas, std::int32_t width, std::int32_t height);
    // Whether the last Paint drew what a paint of this size would draw now: the same box size, the same
    // list built anew from the plan, the same language and special discount. The window then shows the
    // lines it laid out before instead of laying them out again.
    bool PaintCurrent(std::int32_t width, std::int32_t height);
    std::int32_t PaintBoxHeight() const { return paintBoxHeight_; }
    // The message a paint left to show (taken once), for the window to show after painting.
    std::optional<std::string> TakeMessage();

    // The check boxes: the option set and the options written at once.
    void SetPictures(bool on);
    void SetEndsumme(bool on);

    // The print buttons: the print dialog, then the order or the parts list with the memo.
    bool PrintOrder();
    bool PrintList();

    // The export button: the save dialog in the export folder (created when missing), the text export
    // of the list as last painted; a failed write is shown, a cancel does nothing.
    void Export();

    // The list as last drawn.
    TArticleList ArticleList;

private:
    // What the last Paint drew from, besides ArticleList.
    struct Painted {
        std::int32_t width = 0, height = 0;
        std::int32_t discount = 0;  // as the sum block shows it
        std::int32_t language = 0;
    };
    Painted Now(std::int32_t width, std::int32_t height) const;

    bool planOk_ = true;
    std::optional<Painted> painted_;  // none before the first Paint of a showing
    TArticleList fresh_;              // the list built anew for PaintCurrent
    std::int32_t paintBoxHeight_ = kPaintBoxStartHeight;
    bool errorShown_ = false;
    bool overflowShown_ = false;
    std::string errorText_;
    std::optional<std::string> message_;
};

}  // namespace kv
