// The article list on a canvas: columns, lines, pictures, the sum block, page breaks and the memo.
#include "output/article_list_draw.h"

#include <optional>
#include <vector>

#include "base/checked.h"
#include "base/text_encoding.h"
#include "base/text_helpers.h"
#include "catalogue/catalogue_text.h"
#include "catalogue_texts.h"
#include "elements/articles/price_text.h"
#include "output/article_list_build.h"
#include "output/article_pricing.h"
#include "output/page_frame.h"
#include "output/plan2d/textfeld.h"
#include "planning/file/plan_file.h"
#include "storage/picture_bytes.h"
#include "storage/rep_file.h"

namespace kv {
namespace {

// The prefixes of lines that belong to the line above them, by level.
constexpr const char* kLevelPrefix[] = {"", "-> ", "  -> "};
// With pictures the texts move left into the picture column's room, the prices right.
constexpr std::int32_t kPictureTextShift = 670;
constexpr std::int32_t kPicturePriceShift = 300;
constexpr std::int32_t kPictureLeftShift = 400;
// The picture column is drawn for pictures 150 pixels wide.
constexpr double kPictureBaseWidth = 150.0;
// A page breaks before a line when fewer line heights than this remain.
constexpr std::int32_t kLineRoom = 6;

void SetListFont(platform::Canvas& canvas, bool header, platform::Rgb color = platform::kBlack) {
    platform::CanvasFont font = canvas.Font();
    font.points = 8;
    font.pixels = 0;
    font.bold = header;
    font.italic = header;
    font.turned = false;
    font.color = color;
    canvas.SetFont(font);
}

// The article picture of a line from the "TEXTUREN" repository; nothing when there is none.
std::optional<platform::RgbPicture> LinePicture(const TArticleListItem& line) {
    std::string name = line.pictureFile;
    std::erase(name, '/');
    if (name.empty() || !RepFileAvailable("TEXTUREN", name)) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    if (!ReadPictureBytes("TEXTUREN", name, bytes)) return std::nullopt;
    return platform::GetPictures().Decode(bytes);
}

// One drawing: its layout values and the page it is on.
class ListDrawing {
public:
    ListDrawing(TArticleList& list, platform::Canvas& canvas, std::int32_t width, std::int32_t height,
                const TArticleListDrawArt& art, const TArticleListTarget& target)
        : list_(list), c_(canvas), width_(width), height_(height), art_(art), target_(target) {}

    std::int32_t Draw(const std::string& memo) {
        KojeFillArticleList(list_, ArticleListDrawFlags(art_));
        StartPage();
        for (std::int32_t i = 1; i <= list_.count; ++i) {
            if (art_.Printing && CheckedAdd(y_, CheckedMul(kLineRoom, h_)) > height_) NewPage();
            Line(i, list_.lines[i]);
        }
        SumBlock();
        if (art_.Printing) Memo(memo);
        return CheckedAdd(y_, h_);
    }

private:
    std::string Title() const { return ArtikellisteText(art_.IsOrder ? ALT_Order : ALT_ItemList); }

    void NewPage() {
        if (target_.job != nullptr) target_.job->NewPage();
        StartPage();
    }

    void StartPage() {
        ++page_;
        W_ = width_ - 3;
        T_ = 1;
        L_ = 3;
        if (art_.Printing) {
            std::int32_t pageHeight = height_;
            if (page_ == 1)
                PrintPageFrame(c_, W_, pageHeight, true, art_.IsOrder, Title(), T_);
            else
                PrintFolgeseitenKopf(c_, W_, pageHeight, Title(), page_, T_);
            L_ = PageMarginLeft(width_);
        }
        col_ = ArticleListColumns(c_, L_, W_, art_.Pictures);
        SetListFont(c_, true);
        h_ = c_.TextHeight("A");
        y_ = T_;
        c_.TextOut(col_.x_art, y_, ArtikellisteText(ALT_PartNumber));
        c_.TextOut(col_.x_name, y_, ArtikellisteText(ALT_ArticleName));
        if (art_.Prices) RightAligned(col_.x_price, y_, ArtikellisteText(ALT_PriceInclVat));
        SetListFont(c_, false);
        y_ = CheckedAdd(y_, h_);
        Rule(CheckedAdd(W_, 300));
        y_ = CheckedAdd(y_, h_);
    }

    void Line(std::int32_t i, const TArticleListItem& line) {
        SetListFont(c_, false, line.error ? platform::kRed : platform::kBlack);
        c_.TextOut(col_.x_nr, y_, IntToText(i) + ".");
        c_.TextOut(
            col_.x_art, y_,
            line.notPriced ? "/" : Cp1252ToUtf8(line.modelNumber) + "/" + Cp1252ToUtf8(line.articleNumber));
        const std::string prefix = static_cast<std::size_t>(line.lineKind) < std::size(kLevelPrefix)
                                       ? kLevelPrefix[line.lineKind]
                                       : "";
        const std::int32_t d = c_.TextWidth(prefix);
        std::int32_t textShift = 0, priceShift = 0;
        if (art_.Pictures) {
            textShift = kPictureTextShift;
            priceShift = kPicturePriceShift;
            if (const std::optional<platform::RgbPicture> bild = LinePicture(line)) {
                const double s = col_.P / kPictureBaseWidth;
                TCanvasRect rect;
                rect.Left = col_.x_pic - kPictureLeftShift;
                rect.Top = y_;
                rect.Right = CheckedAdd(rect.Left, CheckedRound(bild->width * s));
                rect.Bottom = CheckedAdd(y_, CheckedRound(bild->height * s));
                if (art_.Printing) PrintBitmapStretched(c_, *bild, rect);
            }
        }
        c_.TextOut(col_.x_name - textShift, y_, prefix + line.text);
        if (art_.Prices) RightAligned(CheckedAdd(col_.x_price, priceShift), y_, ArticleLinePriceText(line));
        y_ = CheckedAdd(y_, c_.TextHeight("A"));
        c_.TextOut(col_.x_name + d - textShift, y_, line.dimensionText);
        y_ = CheckedAdd(y_, c_.TextHeight("A"));
        c_.TextOut(col_.x_name + d - textShift, y_, line.extraText);
        y_ = CheckedAdd(y_, c_.TextHeight("A"));
        y_ = CheckedAdd(y_, h_);
    }

    void SumBlock() {
        Rule(CheckedAdd(W_, 300));
        if (art_.Prices) {
            y_ = CheckedAdd(y_, h_ / 10);
            RightAligned(col_.x_price, y_,
                         list_.sum > 0 ? PriceToStr(list_.sum) : ArtikellisteText(ALT_OnRequest));
            c_.TextOut(col_.x_art, y_, ArtikellisteText(ALT_ColourNote));
            if (SpecialDiscount > 0) {
                const std::int64_t D = ArticleListDiscount(list_.sum, SpecialDiscount);
                y_ = CheckedAdd(y_, h_);
                c_.TextOut(col_.x_name, y_,
                           ArtikellisteText(ALT_Discount) + " " + IntToText(SpecialDiscount) + " % ");
                RightAligned(col_.x_price, y_, PriceToStr(-D));
                y_ = CheckedAdd(y_, h_);
                Rule(W_);
                y_ = CheckedAdd(y_, h_ / 10);
                RightAligned(col_.x_price, y_, PriceToStr(list_.sum - D));
            }
        }
        if (list_.overflow) {
            // The list holds 200 lines; what did not fit must not go unseen.
            const platform::CanvasFont font = c_.Font();
            SetListFont(c_, false, platform::kRed);
            y_ = CheckedAdd(y_, h_);
            c_.TextOut(col_.x_art, y_, ArtikellisteText(ALT_LinesMissing));
            c_.SetFont(font);
        }
    }

    void Memo(const std::string& memo) {
        TTextfeld textfeld;
        textfeld.Text = memo;
        TextfeldReset(textfeld);
        while (!TextfeldEnde(textfeld)) {
            if (CheckedAdd(y_, h_) > height_) NewPage();
            const std::string line = TextfeldNextLine(textfeld, c_, W_ - L_);
            y_ = CheckedAdd(y_, h_);
            c_.TextOut(L_, y_, line);
        }
    }

    void RightAligned(std::int32_t right, std::int32_t y, const std::string& text) {
        c_.TextOut(right - c_.TextWidth(text), y, text);
    }

    void Rule(std::int32_t length) {
        c_.MoveTo({L_, y_});
        c_.LineTo({CheckedAdd(L_, length), y_});
    }

    TArticleList& list_;
    platform::Canvas& c_;
    const std::int32_t width_, height_;
    const TArticleListDrawArt art_;
    const TArticleListTarget target_;
    std::int32_t page_ = 0;
    std::int32_t W_ = 0, T_ = 0, L_ = 0, h_ = 0, y_ = 0;
    TArticleListColumns col_;
};

}  // namespace

std::string ArtikellisteText(int row) {
    return CodeText(kArtikellisteTexte, row);
}

TArticleList_FlagSet ArticleListDrawFlags(const TArticleListDrawArt& art) {
    TArticleList_FlagSet flags =
        art.Printing ? TArticleList_FlagSet{ALF_Print} : TArticleList_FlagSet{ALF_Screen};
    if (art.Printing && art.Pictures) flags.bits |= TArticleList_FlagSet{ALF_Pic}.bits;
    if (!art.Prices) flags.bits |= TArticleList_FlagSet{ALF_Descr}.bits;
    return flags;
}

TArticleListColumns ArticleListColumns(platform::Canvas& canvas, std::int32_t L, std::int32_t W,
                                       bool pictures) {
    TArticleListColumns col;
    col.x_nr = L;
    col.x_art = CheckedAdd(L, canvas.TextWidth("###"));
    col.x_name = CheckedAdd(col.x_art, canvas.TextWidth("##############."));
    col.P = canvas.TextWidth("############");
    if (pictures) {
        col.x_pic = col.x_name;
        col.x_name = CheckedAdd(col.x_name, col.P);
    }
    col.x_price = CheckedAdd(L, W) - canvas.TextWidth(" ");
    return col;
}

std::int32_t DrawArticleList(TArticleList& list, platform::Canvas& canvas, std::int32_t Width,
                             std::int32_t Height, const TArticleListDrawArt& art,
                             const TArticleListTarget& target, const std::string& memo) {
    return ListDrawing(list, canvas, Width, Height, art, target).Draw(memo);
}

bool PrintArticleList(TArticleList& list, bool isOrder, bool pictures, const std::string& memo) {
    platform::Printer& printer = platform::GetPrinter();
    if (!printer.Dialog()) return false;
    std::unique_ptr<platform::PrintJob> job =
        BeginPrintJob(printer, isOrder ? "Tesk3 Bestellung" : "Tesk3 Stückliste");
    if (!job) return false;
    const TArticleListDrawArt art{
        .Printing = true, .IsOrder = isOrder, .Pictures = pictures, .Prices = isOrder};
    DrawArticleList(list, job->GetCanvas(), job->PageWidth(), job->PageHeight(), art, {job.get()}, memo);
    EndPrintJob(*job);
    return true;
}

}  // namespace kv
