// The article list on a canvas: columns, lines, pictures, the sum block, page breaks and the memo.
#include "output/article_list_draw.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "base/checked.h"
#include "base/text/price_text.h"
#include "base/text/text_helpers.h"
#include "base/text_encoding.h"
#include "catalogue/catalogue_text.h"
#include "catalogue_texts.h"
#include "output/article_list_build.h"
#include "output/article_pricing.h"
#include "output/page_frame.h"
#include "output/textfeld.h"
#include "planning/file/plan_file.h"
#include "storage/picture_bytes.h"
#include "storage/rep_file.h"

namespace kv {
namespace {

// The prefixes of lines that belong to the line above them, by level.
constexpr const char* kLevelPrefix[] = {"", "-> ", "  -> "};
// The picture column is drawn for pictures 150 pixels wide. With pictures the list keeps the margins and
// the price column of the list without them: the picture stands in its own column before the names.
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

bool IsBreakAfter(char c) {
    return c == ' ' || c == '-' || c == '/' || c == ';' || c == ',';
}

std::string_view TrimmedRight(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// The end of the UTF-8 character that begins at `at`.
std::size_t NextCharacter(std::string_view text, std::size_t at) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    return at;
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
            if (art_.Printing &&
                CheckedAdd(CheckedAdd(y_, CheckedMul(kLineRoom, h_)), ExtraHeight(list_.lines[i])) > height_)
                NewPage();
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
        priceCaptionWidth_ = c_.TextWidth(ArtikellisteText(ALT_PriceInclVat));
        if (art_.Prices) RightAligned(col_.x_price, y_, ArtikellisteText(ALT_PriceInclVat));
        SetListFont(c_, false);
        y_ = CheckedAdd(y_, h_);
        // The rules end at the right margin, as the price column does, whatever the printer's resolution.
        Rule(W_);
        y_ = CheckedAdd(y_, h_);
    }

    // The rows of one article line, each text already broken at the edge of its column.
    struct LineRows {
        std::vector<std::string> number, text, dimension, extra;
        std::size_t NameRows() const { return text.size() + dimension.size() + extra.size(); }
        std::size_t Rows() const { return std::max(number.size(), NameRows()); }
    };

    LineRows Rows(const TArticleListItem& line, const std::string& prefix, std::int32_t d) {
        const std::int32_t space = c_.TextWidth(" ");
        const std::int32_t nameRight = NameColumnRight(line) - space;
        LineRows rows;
        rows.number = ArticleListColumnRows(
            c_,
            line.notPriced ? "/" : Cp1252ToUtf8(line.modelNumber) + "/" + Cp1252ToUtf8(line.articleNumber),
            NumberColumnRight() - col_.x_art - space);
        // Every row of the name column after the level prefix, so that the first row takes the prefix.
        const std::int32_t below = nameRight - (col_.x_name + d);
        rows.text = ArticleListColumnRows(c_, line.text, below);
        rows.text.front().insert(0, prefix);
        rows.dimension = ArticleListColumnRows(c_, line.dimensionText, below);
        rows.extra = ArticleListColumnRows(c_, line.extraText, below);
        return rows;
    }

    // Where the number column ends: at the names, or with pictures at the picture column.
    std::int32_t NumberColumnRight() const { return art_.Pictures ? col_.x_pic : col_.x_name; }

    // Where the name column ends on a line: before the price column (as wide as its caption, or as the
    // line's price should that be wider), or at the usable width's edge when no prices are shown.
    std::int32_t NameColumnRight(const TArticleListItem& line) {
        if (!art_.Prices) return col_.x_price;
        return col_.x_price - std::max(priceCaptionWidth_, c_.TextWidth(ArticleLinePriceText(line)));
    }

    // Rows a line needs beyond the three the page-break test counts on, or its picture's height beyond them.
    std::int32_t ExtraHeight(const TArticleListItem& line) {
        SetListFont(c_, false);
        const std::string prefix = LevelPrefix(line);
        const std::size_t rows = Rows(line, prefix, c_.TextWidth(prefix)).Rows();
        const std::int32_t rowHeight = c_.TextHeight("A");
        const std::int32_t texts = rows > 3 ? CheckedMul(static_cast<std::int32_t>(rows - 3), rowHeight) : 0;
        std::int32_t picture = 0;
        if (art_.Pictures && art_.Printing)
            if (const std::optional<platform::RgbPicture> bild = LinePicture(line))
                picture = std::max(0, PictureRect(*bild, 0).Bottom - CheckedMul(3, rowHeight));
        return std::max(texts, picture);
    }

    // The picture of a line at the top of the picture column, scaled so that 150 pixels fill it.
    TCanvasRect PictureRect(const platform::RgbPicture& bild, std::int32_t top) const {
        const double s = col_.P / kPictureBaseWidth;
        TCanvasRect rect;
        rect.Left = col_.x_pic;
        rect.Top = top;
        rect.Right = CheckedAdd(rect.Left, CheckedRound(bild.width * s));
        rect.Bottom = CheckedAdd(top, CheckedRound(bild.height * s));
        return rect;
    }

    static std::string LevelPrefix(const TArticleListItem& line) {
        return static_cast<std::size_t>(line.lineKind) < std::size(kLevelPrefix) ? kLevelPrefix[line.lineKind]
                                                                                 : "";
    }

    void Line(std::int32_t i, const TArticleListItem& line) {
        SetListFont(c_, false, line.error ? platform::kRed : platform::kBlack);
        c_.TextOut(col_.x_nr, y_, IntToText(i) + ".");
        const std::string prefix = LevelPrefix(line);
        const std::int32_t d = c_.TextWidth(prefix);
        const LineRows rows = Rows(line, prefix, d);
        const std::int32_t rowHeight = c_.TextHeight("A");
        for (std::size_t r = 0; r < rows.number.size(); ++r)
            c_.TextOut(col_.x_art, CheckedAdd(y_, CheckedMul(static_cast<std::int32_t>(r), rowHeight)),
                       rows.number[r]);
        const std::int32_t top = y_;
        // The picture's bottom: the next line begins below it.
        std::int32_t pictureBottom = top;
        if (art_.Pictures && art_.Printing)
            if (const std::optional<platform::RgbPicture> bild = LinePicture(line)) {
                const TCanvasRect rect = PictureRect(*bild, top);
                PrintBitmapStretched(c_, *bild, rect);
                pictureBottom = rect.Bottom;
            }
        if (art_.Prices) RightAligned(col_.x_price, y_, ArticleLinePriceText(line));
        // The line text's continuation rows stand where its level prefix ends, as the rows below do.
        for (std::size_t r = 0; r < rows.text.size(); ++r) {
            c_.TextOut(col_.x_name + (r == 0 ? 0 : d), y_, rows.text[r]);
            y_ = CheckedAdd(y_, rowHeight);
        }
        for (const std::vector<std::string>* texts : std::array{&rows.dimension, &rows.extra})
            for (const std::string& row : *texts) {
                c_.TextOut(col_.x_name + d, y_, row);
                y_ = CheckedAdd(y_, rowHeight);
            }
        y_ = std::max({y_, pictureBottom,
                       CheckedAdd(top, CheckedMul(static_cast<std::int32_t>(rows.Rows()), rowHeight))});
        y_ = CheckedAdd(y_, h_);
    }

    void SumBlock() {
        Rule(W_);
        if (art_.Prices) {
            y_ = CheckedAdd(y_, h_ / 10);
            RightAligned(col_.x_price, y_, ArticleListSumText(list_));
            c_.TextOut(col_.x_art, y_, ArtikellisteText(ALT_ColourNote));
            const std::int32_t rabatt = DiscountPercent(SpecialDiscount);
            if (rabatt > 0) {
                const std::int64_t D = ArticleListDiscount(list_.sum, rabatt);
                y_ = CheckedAdd(y_, h_);
                c_.TextOut(col_.x_name, y_, ArtikellisteText(ALT_Discount) + " " + IntToText(rabatt) + " % ");
                RightAligned(col_.x_price, y_, PriceToStr(-D));
                y_ = CheckedAdd(y_, h_);
                Rule(W_);
                y_ = CheckedAdd(y_, h_ / 10);
                RightAligned(col_.x_price, y_, PriceToStr(list_.sum - D) + ArticleListOnRequestMark(list_));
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
    std::int32_t priceCaptionWidth_ = 0;
    TArticleListColumns col_;
};

}  // namespace

std::string ArtikellisteText(int row) {
    return CodeText(kArtikellisteTexte, row);
}

std::string ArticleListOnRequestMark(const TArticleList& list) {
    return ArticleListHasOnRequest(list) ? " + " + ArtikellisteText(ALT_OnRequest) : std::string();
}

std::string ArticleListSumText(const TArticleList& list) {
    return list.sum > 0 ? PriceToStr(list.sum) + ArticleListOnRequestMark(list)
                        : ArtikellisteText(ALT_OnRequest);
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

std::vector<std::string> ArticleListColumnRows(platform::Canvas& canvas, std::string_view text,
                                               std::int32_t maxWidth) {
    std::vector<std::string> rows;
    std::size_t at = 0;
    while (at < text.size()) {
        if (!rows.empty())
            while (at < text.size() && text[at] == ' ') ++at;
        if (at >= text.size()) break;
        const std::string_view rest = text.substr(at);
        if (canvas.TextWidth(TrimmedRight(rest)) <= maxWidth) {
            rows.emplace_back(TrimmedRight(rest));
            break;
        }
        // The longest piece that fits, and the longest that ends at a break.
        std::size_t fits = NextCharacter(rest, 0), breakEnd = 0;
        for (std::size_t end = fits; end <= rest.size(); end = NextCharacter(rest, end)) {
            const std::string_view piece = rest.substr(0, end);
            if (canvas.TextWidth(TrimmedRight(piece)) > maxWidth) break;
            fits = end;
            if (IsBreakAfter(rest[end - 1])) breakEnd = end;
            if (end == rest.size()) break;
        }
        const std::size_t take = breakEnd > 0 ? breakEnd : fits;
        rows.emplace_back(TrimmedRight(rest.substr(0, take)));
        at += take;
    }
    if (rows.empty()) rows.emplace_back();
    return rows;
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
