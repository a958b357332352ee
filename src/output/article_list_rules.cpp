// The article list window's rules.
#include "output/article_list_rules.h"

#include <algorithm>
#include <utility>

#include "base/runtime_error.h"
#include "base/sys.h"
#include "base/write_failure.h"
#include "elements/core/plan_record.h"
#include "output/article_export.h"
#include "output/article_list_build.h"
#include "output/article_list_draw.h"
#include "output/article_pricing.h"
#include "output/export_file.h"
#include "planning/file/plan_file.h"
#include "planning/file/plan_texts.h"
#include "platform/desktop/message_box.h"
#include "storage/options.h"

namespace kv {

// The lower bound on `maximum` matters when the content is shorter than the window: a negative
// maximum counts as 0. With a maximum of 450, a step down from 440 stops at 450, and a step up
// from 10 stops at 0.
std::int32_t WheelScroll(std::int32_t position, std::int32_t maximum, bool down) {
    return down ? std::min(position + kWheelStep, std::max(maximum, 0)) : std::max(position - kWheelStep, 0);
}

bool KojeHasChains() {
    const TKoje& koje = Kojen.Koje[Kojen.Aktuell];
    for (int k = 1; k <= 50; ++k)
        if (koje.Ketten[k].used) return true;
    return false;
}

std::string ArticleExportFilter() {
    return ArtikellisteText(ALT_ExportFilter) + " (*.txt)|*.txt";
}

std::string ArticleExportTarget(const std::string& chosen, const std::string& folder) {
    return ExportTarget(chosen, folder, ".txt");
}

namespace {

// The same list as far as a drawing shows it: the lines in use, the sum and the overflow note.
bool SameListed(const TArticleList& a, const TArticleList& b) {
    // Equal counts are settled first, so the loop reads only lines that are in use in both lists.
    if (a.count != b.count || a.sum != b.sum || a.overflow != b.overflow) return false;
    for (std::int32_t i = 1; i <= a.count; ++i)
        if (!(a.lines[i] == b.lines[i])) return false;
    return true;
}

}  // namespace

// The state of the last showing is dropped before the slot is looked at, so a refused showing
// leaves nothing behind either. The height has to be reset here because Paint only ever raises it.
bool TArticleListRules::FormShow() {
    paintBoxHeight_ = kPaintBoxStartHeight;
    painted_.reset();
    errorShown_ = overflowShown_ = false;
    errorText_.clear();
    message_.reset();
    if (KojeHasChains()) return true;
    platform::ShowMessage("", ArtikellisteText(ALT_NothingToList), platform::MsgButtons::Ok);
    return false;
}

TArticleListRules::Painted TArticleListRules::Now(std::int32_t width, std::int32_t height) const {
    // The discount is compared after clamping: a stored 150 and a stored 100 both count as 100 and
    // cause no new layout.
    return {width, height, DiscountPercent(SpecialDiscount), static_cast<std::int32_t>(Option.LANGUAGE)};
}

bool TArticleListRules::PaintCurrent(std::int32_t width, std::int32_t height) {
    if (!painted_) return false;
    const Painted now = Now(width, height);
    if (now.width != painted_->width || now.height != painted_->height ||
        now.discount != painted_->discount || now.language != painted_->language)
        return false;
    // A list that failed keeps its text for this showing.
    if (errorShown_) return true;
    try {
        // The list is built into `fresh_` with the same flags Paint uses, so `ArticleList` stays
        // as it was last drawn and the two can be compared line by line.
        KojeFillArticleList(fresh_, ArticleListDrawFlags(TArticleListDrawArt{}));
    } catch (const ERunTimeError&) {
        // Answering false sends the window to Paint, which meets the error itself and records its
        // text and message.
        return false;
    }
    return SameListed(fresh_, ArticleList);
}

void TArticleListRules::Paint(platform::Canvas& canvas, std::int32_t width, std::int32_t height) {
    // Recorded before anything is drawn, so a paint that ends in an error text counts as painted
    // too; PaintCurrent needs that to reach its `errorShown_` test.
    painted_ = Now(width, height);
    canvas.SetBrushColor(platform::kWhite);
    canvas.SetPenColor(platform::kBlack);
    canvas.Rectangle({0, 0}, {width, height});
    if (errorShown_) {
        // A list that failed once is not built again at every repaint of this showing.
        canvas.TextOut(3, 1, errorText_);
        return;
    }
    std::int32_t used = 0;
    try {
        used = DrawArticleList(ArticleList, canvas, width, height, TArticleListDrawArt{});
    } catch (const ERunTimeError& fehler) {
        // The flag and the text stay until the next FormShow, while `message_` is handed out once
        // by TakeMessage.
        errorShown_ = true;
        errorText_ = fehler.what();
        message_ = errorText_;
        canvas.TextOut(3, 1, errorText_);
        return;
    }
    // A list that needs 300 leaves the box at 450, one that needs 700 raises it to 700, and a
    // later shorter list does not shrink it.
    paintBoxHeight_ = std::max(paintBoxHeight_, used);
    if (ArticleList.overflow && !overflowShown_) {
        overflowShown_ = true;
        message_ = ArtikellisteText(ALT_LinesMissing);
    }
}

std::optional<std::string> TArticleListRules::TakeMessage() {
    std::optional<std::string> message = std::move(message_);
    // Moving out of an optional leaves it engaged with a moved-from string, so without the reset
    // the next call would return a message again.
    message_.reset();
    return message;
}

void TArticleListRules::SetPictures(bool on) {
    // `Painted` does not record this option, so the last paint is declared stale by hand.
    painted_.reset();
    Option.PWPICS = on;
    OptionsSave(Option);
}

void TArticleListRules::SetEndsumme(bool on) {
    painted_.reset();
    Option.ENDSUM = on;
    OptionsSave(Option);
}

bool TArticleListRules::PrintOrder() {
    return PrintArticleList(ArticleList, true, Option.PWPICS, MemoArtikelliste);
}

bool TArticleListRules::PrintList() {
    return PrintArticleList(ArticleList, false, Option.PWPICS, MemoArtikelliste);
}

void TArticleListRules::Export() {
    const std::optional<std::string> file =
        AskExportFile(ArticleExportFilter(), MakeExportFilename(Sys, ".txt", Option.CODE1), ".txt");
    if (!file) return;
    std::string why;
    if (!ArticleListExportText(*file, ArticleList, &why))
        ShowWriteFailure("TArticleListRules.Export", ArtikellisteText(ALT_ExportFailed) + " " + *file, why);
}

}  // namespace kv
