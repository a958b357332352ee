// The article list on a recording canvas: columns, line texts, the sum block with the discount, the
// parts list, page breaks with their heads, the memo on paper and the overflow note.
#include "output/article_list_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "output/page_frame.h"
#include "support/measuring_canvas.h"
#include "support/printed_pages_kit.h"
#include "support/recording_printer.h"

namespace kv {
namespace {

using test::ArticleLine;
using test::RecordingCanvas;

class ArticleListDrawTest : public ::testing::Test {
protected:
    // The texts written, in order.
    static std::vector<std::string> Texts(const RecordingCanvas& c) {
        std::vector<std::string> texts;
        for (const RecordingCanvas::Written& w : c.written) texts.push_back(w.text);
        return texts;
    }
    static bool Has(const RecordingCanvas& c, const std::string& text) {
        const std::vector<std::string> texts = Texts(c);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    static RecordingCanvas::Written At(const RecordingCanvas& c, const std::string& text) {
        for (const RecordingCanvas::Written& w : c.written)
            if (w.text == text) return w;
        ADD_FAILURE() << "not written: " << text;
        return {};
    }
    static RecordingCanvas::Written Last(const RecordingCanvas& c, const std::string& text) {
        for (auto w = c.written.rbegin(); w != c.written.rend(); ++w)
            if (w->text == text) return *w;
        ADD_FAILURE() << "not written: " << text;
        return {};
    }
    std::int32_t Screen(std::int32_t width = 809, std::int32_t height = 449) {
        return DrawArticleList(list, canvas, width, height, TArticleListDrawArt{});
    }

    test::PrintedPagesScope scope;
    RecordingCanvas canvas;
    TArticleList list;
};

TEST_F(ArticleListDrawTest, ColumnsComeFromTheWidthsOfTheirPatterns) {
    const TArticleListColumns plain = ArticleListColumns(canvas, 3, 806, false);
    EXPECT_EQ(plain.x_nr, 3);
    EXPECT_EQ(plain.x_art, 3 + 30);
    EXPECT_EQ(plain.x_name, 33 + 150);
    EXPECT_EQ(plain.P, 120);
    EXPECT_EQ(plain.x_price, 3 + 806 - 10);
    const TArticleListColumns pictures = ArticleListColumns(canvas, 3, 806, true);
    EXPECT_EQ(pictures.x_pic, plain.x_name);
    EXPECT_EQ(pictures.x_name, plain.x_name + 120);
}

TEST_F(ArticleListDrawTest, LinesShowNumberArticleTextsAndPriceEndingAtThePriceColumn) {
    TArticleListItem line = ArticleLine("MOD", "ART", 1, 12345);
    line.dimensionText = "B 100 cm";
    line.extraText = "weiß";
    TArticleListItem member = ArticleLine("SET", "LED", 2, 500);
    member.notPriced = true;
    member.lineKind = 1;
    scope.Lines({ArticleLine("M", "A", 1, 100), ArticleLine("M", "B", 1, 100), ArticleLine("M", "C", 1, 100),
                 ArticleLine("M", "D", 1, 100), ArticleLine("M", "E", 1, 100), ArticleLine("M", "F", 1, 100),
                 line, member});
    const std::int32_t used = Screen();

    const RecordingCanvas::Written nr = At(canvas, "7.");
    EXPECT_EQ(nr.x, 3);
    EXPECT_EQ(At(canvas, "MOD/ART").x, 33);
    EXPECT_EQ(At(canvas, "MOD/ART").y, nr.y);
    EXPECT_EQ(At(canvas, "ART").x, 183);
    EXPECT_EQ(At(canvas, "123,45").x + 60, 3 + 806 - 10);
    EXPECT_EQ(At(canvas, "B 100 cm").y, nr.y + 10);
    EXPECT_EQ(At(canvas, "weiß").y, nr.y + 20);
    // A set member shows only "/", its text after the level prefix, and the set note as its price.
    EXPECT_TRUE(Has(canvas, "/"));
    EXPECT_EQ(At(canvas, "-> 2 x LED").x, 183);
    EXPECT_TRUE(Has(canvas, "siehe Set"));
    EXPECT_TRUE(Has(canvas, "Artikelnr."));
    EXPECT_TRUE(Has(canvas, "Preis inkl. MwSt."));
    EXPECT_GT(used, At(canvas, "-> 2 x LED").y + 30);
}

TEST_F(ArticleListDrawTest, ColumnRowsBreakAfterSeparatorsOrCutBetweenCharacters) {
    struct Case {
        const char* text;
        std::int32_t chars;  // the column's width in characters of the recording canvas
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases{
        {"K100/K100-2D-WS", 20, {"K100/K100-2D-WS"}},
        {"T710/T710-250-5D-SK-WS", 14, {"T710/T710-250-", "5D-SK-WS"}},
        {"Drehtüren;ohne Spiegel", 12, {"Drehtüren;", "ohne Spiegel"}},
        {"eins  zwei drei", 5, {"eins", "zwei", "drei"}},
        {"ABCDEFGHIJ", 4, {"ABCD", "EFGH", "IJ"}},
        {"ÄÖÜäöü", 4, {"ÄÖÜä", "öü"}},
        {"", 5, {""}},
        {"xy", 0, {"x", "y"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArticleListColumnRows(canvas, c.text, c.chars * canvas.charWidth), c.rows) << c.text;
}

// The texts of the list's body: from the column captions up to the sum block's note.
std::vector<test::TextBox> ListTexts(const std::vector<test::TextBox>& texts) {
    std::vector<test::TextBox> list;
    bool inList = false;
    for (const test::TextBox& t : texts) {
        if (t.text == "Artikelnr.") inList = true;
        if (t.text == ArtikellisteText(ALT_ColourNote)) inList = false;
        if (inList) list.push_back(t);
    }
    return list;
}

// The longest article numbers and texts of the sample catalogue stay inside their columns on screen and
// on paper: no text covers another, none runs past the price column's right edge, nothing is lost.
TEST_F(ArticleListDrawTest, LongNumbersAndTextsKeepToTheirColumns) {
    TArticleListItem schrank = ArticleLine("T710", "T710-250-5D-SK-WS", 1, 229900);
    schrank.text = "Komplettschrank 5-t. Schubkästen 250 cm mit Drehtüren;ohne Spiegel;alpinweiß";
    schrank.dimensionText = "250x60x236 cm";
    schrank.extraText = "Korpus alpinweiß / Front alpinweiß / Griff Aluminium Stange lang";
    TArticleListItem teil = ArticleLine("D699", "D699-UEBERLAENGE", 1, 4900);
    teil.lineKind = 2;
    teil.text = "Aufpreis Bett Überlänge für Donsa-Extra-Betten mit Bettkasten und Liegefläche 220 cm";
    struct Case {
        const char* what;
        TArticleListDrawArt art;
        std::int32_t charWidth, textHeight;  // printer: about 8 points at 600 dots an inch
    };
    const std::vector<Case> cases{
        {"screen", {}, 10, 10},
        {"order", {.Printing = true, .IsOrder = true, .Pictures = false, .Prices = true}, 37, 70},
        {"parts list", {.Printing = true, .IsOrder = false, .Pictures = false, .Prices = false}, 37, 70},
        {"order with pictures",
         {.Printing = true, .IsOrder = true, .Pictures = true, .Prices = true},
         37,
         70},
    };
    for (const Case& c : cases) {
        scope.Lines({schrank, teil, ArticleLine("K100", "K100-2D-WS", 1, 139900)});
        RecordingCanvas drawn;
        drawn.charWidth = c.charWidth;
        drawn.textHeight = c.textHeight;
        test::MeasuringCanvas measured(drawn);
        test::RecordingPrinter printer;
        const std::int32_t width = c.art.Printing ? printer.pageWidth : 809;
        const std::int32_t height = c.art.Printing ? printer.pageHeight : 449;
        TArticleList built;
        DrawArticleList(built, measured, width, height, c.art);
        const std::vector<test::TextBox> boxes = ListTexts(measured.texts);
        // The price column ends where its caption does, with pictures as without them; without prices the
        // texts keep to the right margin.
        const std::int32_t right =
            c.art.Prices ? At(drawn, "Preis inkl. MwSt.").x + drawn.TextWidth("Preis inkl. MwSt.")
                         : (c.art.Printing ? width - PageMarginLeft(width) : width);
        std::string joined;
        for (const test::TextBox& b : boxes) {
            joined += b.text;
            EXPECT_GE(b.left, 0) << c.what << ": " << b.text;
            EXPECT_LE(b.right, right) << c.what << ": " << b.text;
        }
        for (const auto& [a, b] : test::OverlappingTexts(boxes))
            ADD_FAILURE() << c.what << ": \"" << a.text << "\" covers \"" << b.text << '"';
        // Every piece of the long texts is drawn, in order, with nothing left out.
        for (const std::string& text : {std::string("T710/T710-250-5D-SK-WS"), std::string("ohne Spiegel"),
                                        std::string("Griff Aluminium Stange lang"), std::string("220 cm")}) {
            std::string ohneBlanks = joined, gesucht = text;
            std::erase(ohneBlanks, ' ');
            std::erase(gesucht, ' ');
            EXPECT_NE(ohneBlanks.find(gesucht), std::string::npos) << c.what << ": " << text;
        }
    }
}

TEST_F(ArticleListDrawTest, LinesOfAFaultyChainAreRed) {
    scope.Lines({ArticleLine("M", "A", 1, 100)});
    Kojen.Koje[1].Ketten[1].Fehler.Include(TKettenFehler::TKFRaummasse);
    Screen();
    std::vector<std::string> fonts = canvas.Starting("font");
    EXPECT_TRUE(std::any_of(fonts.begin(), fonts.end(),
                            [](const std::string& f) { return f.find("255,0,0") != std::string::npos; }));
}

TEST_F(ArticleListDrawTest, EndSumBlanksLinePricesButKeepsTheSetNoteAndTheSum) {
    TArticleListItem member = ArticleLine("SET", "LED", 1, 500);
    member.notPriced = true;
    scope.Lines({ArticleLine("M", "A", 1, 12345), member});
    Option.ENDSUM = true;
    Screen();
    const std::vector<std::string> texts = Texts(canvas);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "123,45"), 1);
    EXPECT_EQ(At(canvas, "123,45").y, At(canvas, ArtikellisteText(ALT_ColourNote)).y);
    EXPECT_TRUE(Has(canvas, " "));
    EXPECT_TRUE(Has(canvas, "siehe Set"));
}

TEST_F(ArticleListDrawTest, SumBlockWithTheDiscount) {
    struct Case {
        std::int32_t price;
        std::vector<std::string> rows;  // the sum, the discount, the total
    };
    for (const Case& c :
         {Case{123456, {"1234,56", "-61,72", "1172,84"}}, Case{1000, {"10,00", "-0,50", "9,50"}}}) {
        RecordingCanvas drawn;
        scope.Lines({ArticleLine("M", "A", 1, c.price)});
        SpecialDiscount = 5;
        TArticleList built;
        DrawArticleList(built, drawn, 809, 449, TArticleListDrawArt{});
        // The line's own price stands above; the sum is the last text of that price.
        const RecordingCanvas::Written sum = Last(drawn, c.rows[0]);
        EXPECT_EQ(sum.y, At(drawn, ArtikellisteText(ALT_ColourNote)).y) << c.price;
        EXPECT_EQ(At(drawn, "Sonderrabatt 5 % ").y, sum.y + 10) << c.price;
        EXPECT_EQ(At(drawn, c.rows[1]).y, sum.y + 10) << c.price;
        EXPECT_EQ(At(drawn, c.rows[2]).y, sum.y + 20 + 1) << c.price;
    }
}

TEST_F(ArticleListDrawTest, ASumOfNothingIsOnRequestAndStillShowsTheDiscount) {
    scope.Lines({ArticleLine("M", "A", 1, 0)});
    SpecialDiscount = 3;
    Screen();
    const std::vector<std::string> texts = Texts(canvas);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Auf Anfrage"), 2);  // the line and the sum
    EXPECT_TRUE(Has(canvas, "Sonderrabatt 3 % "));
}

// A plan from a damaged file may store any discount: the screen and the printed order show it as the
// customer window holds it, within 0..100 %, and the reduced total never falls below none.
TEST_F(ArticleListDrawTest, AStoredDiscountIsShownAsTheCustomerWindowHoldsIt) {
    struct Case {
        std::int32_t stored;
        std::vector<std::string> rows;  // the discount line, the discount, the total; none without a discount
    };
    const std::vector<std::string> whole = {"Sonderrabatt 100 % ", "-1234,56", "0,00"};
    const Case cases[] = {{2147483647, whole},
                          {101, whole},
                          {-1, {}},
                          {-2147483647 - 1, {}},
                          {10, {"Sonderrabatt 10 % ", "-123,45", "1111,11"}}};
    for (const Case& c : cases)
        for (const bool printed : {false, true}) {
            SCOPED_TRACE(std::to_string(c.stored) + (printed ? " printed" : " on screen"));
            scope.Lines({ArticleLine("M", "A", 1, 123456)});
            SpecialDiscount = c.stored;
            test::RecordingPrinter printer;
            test::PrinterScope printerScope(printer);
            RecordingCanvas screen;
            if (printed)
                ASSERT_TRUE(PrintArticleList(list, true, false, ""));
            else
                DrawArticleList(list, screen, 809, 449, TArticleListDrawArt{});
            const RecordingCanvas& drawn = printed ? printer.jobs.at(0).canvas : screen;
            const std::vector<std::string> texts = Texts(drawn);
            const RecordingCanvas::Written sum = Last(drawn, "1234,56");
            const auto discountLines = std::count_if(texts.begin(), texts.end(), [](const std::string& t) {
                return t.rfind("Sonderrabatt", 0) == 0;
            });
            if (c.rows.empty()) {
                EXPECT_EQ(discountLines, 0);
                continue;
            }
            EXPECT_EQ(discountLines, 1);
            // The discount's row below the sum, the total below it.
            const std::int32_t row = At(drawn, c.rows[0]).y;
            EXPECT_GT(row, sum.y);
            EXPECT_EQ(At(drawn, c.rows[1]).y, row);
            EXPECT_GT(Last(drawn, c.rows[2]).y, row);
        }
}

// A line on request is left out of the sum: the sum and the reduced total say so, never reading as the
// whole price; a set member costs nothing and asks nothing.
TEST_F(ArticleListDrawTest, ASumThatLeavesOutALineOnRequestSaysSo) {
    TArticleListItem member = ArticleLine("SET", "LED", 1, 500);
    member.notPriced = true;
    scope.Lines({ArticleLine("M", "A", 1, 123456), member});
    SpecialDiscount = 5;
    Screen();
    EXPECT_TRUE(Has(canvas, "1234,56")) << "a complete sum stands alone";
    EXPECT_TRUE(Has(canvas, "1172,84"));

    RecordingCanvas drawn;
    scope.Lines({ArticleLine("M", "A", 1, 123456), ArticleLine("OL", "OL204", 1, 0), member});
    TArticleList built;
    DrawArticleList(built, drawn, 809, 449, TArticleListDrawArt{});
    const RecordingCanvas::Written sum = At(drawn, "1234,56 + Auf Anfrage");
    EXPECT_EQ(sum.y, At(drawn, ArtikellisteText(ALT_ColourNote)).y);
    EXPECT_EQ(At(drawn, "1172,84 + Auf Anfrage").y, sum.y + 20 + 1);
    EXPECT_EQ(Last(drawn, "1234,56").y, At(drawn, "Auf Anfrage").y - 40) << "only the line shows it bare";
}

// On paper, with pictures as without them: the rules and the amounts end at the right margin.
TEST_F(ArticleListDrawTest, TheOrderWithPicturesKeepsTheMarginsOfTheOrderWithout) {
    for (const bool pictures : {false, true}) {
        scope.Lines({ArticleLine("M", "A", 1, 123456), ArticleLine("M", "B", 1, 100)});
        test::RecordingPrinter printer;
        test::PrinterScope printerScope(printer);
        ASSERT_TRUE(PrintArticleList(list, true, pictures, ""));
        RecordingCanvas& page = printer.jobs.at(0).canvas;
        const std::int32_t right = printer.pageWidth - PageMarginLeft(printer.pageWidth);
        for (const std::string& line : page.Starting("line ")) {
            const std::int32_t x = std::stoi(line.substr(5));
            EXPECT_LE(x, right) << pictures << ": " << line;
        }
        // The price caption, the line prices and the sum end in one column.
        const std::int32_t ende = At(page, "Preis inkl. MwSt.").x + page.TextWidth("Preis inkl. MwSt.");
        EXPECT_LE(ende, right);
        for (const char* betrag : {"1,00", "1235,56"})
            EXPECT_EQ(Last(page, betrag).x + page.TextWidth(betrag), ende) << pictures << ": " << betrag;
    }
}

TEST_F(ArticleListDrawTest, APartsListHasNoPricesAndAsksForDescriptions) {
    scope.Lines({ArticleLine("M", "A", 1, 12345)});
    SpecialDiscount = 5;
    test::RecordingPrinter printer;
    test::PrinterScope printerScope(printer);
    ASSERT_TRUE(PrintArticleList(list, false, false, ""));
    ASSERT_EQ(printer.jobs.size(), 1u);
    const RecordingCanvas& page = printer.jobs[0].canvas;
    EXPECT_EQ(printer.jobs[0].title, "Tesk3 Stückliste");
    EXPECT_TRUE(printer.jobs[0].ended);
    EXPECT_TRUE(Has(page, "Stückliste"));
    EXPECT_FALSE(Has(page, "Preis inkl. MwSt."));
    EXPECT_FALSE(Has(page, "123,45"));
    EXPECT_FALSE(Has(page, "Sonderrabatt 5 % "));
    EXPECT_FALSE(Has(page, DruckText(4)));  // no maker block
    const TArticleList_FlagSet flags = scope.Lister().flags.back();
    EXPECT_TRUE(flags.Contains(ALF_Print));
    EXPECT_TRUE(flags.Contains(ALF_Descr));
}

TEST_F(ArticleListDrawTest, ACancelledDialogPrintsNothing) {
    scope.Lines({ArticleLine("M", "A", 1, 100)});
    test::RecordingPrinter printer;
    printer.answer = false;
    test::PrinterScope printerScope(printer);
    EXPECT_FALSE(PrintArticleList(list, true, false, ""));
    EXPECT_EQ(printer.dialogs, 1);
    EXPECT_TRUE(printer.jobs.empty());
}

// The y of every line number on each page of a printed job, page by page.
std::vector<std::vector<std::int32_t>> LineTops(const RecordingCanvas& c) {
    std::vector<std::vector<std::int32_t>> pages(1);
    std::size_t written = 0;
    for (const std::string& line : c.lines) {
        if (line == "newpage") pages.emplace_back();
        if (line.rfind("text ", 0) != 0) continue;
        const RecordingCanvas::Written& w = c.written[written++];
        if (w.text.size() >= 2 && w.text.back() == '.' &&
            std::all_of(w.text.begin(), w.text.end() - 1, ::isdigit))
            pages.back().push_back(w.y);
    }
    return pages;
}

TEST_F(ArticleListDrawTest, PagesBreakBeforeALineWithoutSixLineHeightsAndRepeatTheHeads) {
    scope.ManyLines(60);
    test::RecordingPrinter printer;
    printer.pageWidth = 2100;
    printer.pageHeight = 1000;
    test::PrinterScope printerScope(printer);
    ASSERT_TRUE(PrintArticleList(list, true, false, ""));
    const test::RecordingPrinter::Job& job = printer.jobs.at(0);
    EXPECT_EQ(job.title, "Tesk3 Bestellung");
    const std::vector<std::vector<std::int32_t>> pages = LineTops(job.canvas);
    ASSERT_GE(pages.size(), 3u);
    EXPECT_EQ(job.pages, static_cast<int>(pages.size()));
    for (std::size_t p = 0; p < pages.size(); ++p) {
        ASSERT_FALSE(pages[p].empty()) << p;
        for (const std::int32_t y : pages[p]) EXPECT_LE(y + 6 * 10, 1000) << p;
        // A line of four heights more would not have left six line heights.
        if (p + 1 < pages.size()) EXPECT_GT(pages[p].back() + 40 + 6 * 10, 1000) << p;
    }
    for (int n = 2; n <= static_cast<int>(pages.size()); ++n)
        EXPECT_TRUE(Has(job.canvas, "Seite " + std::to_string(n) + " Bestellung ; 03.08.2022")) << n;
    const std::vector<std::string> texts = Texts(job.canvas);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Artikelnr."), static_cast<long>(pages.size()));
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Bestellung"), 1);
}

TEST_F(ArticleListDrawTest, TheMemoIsWrappedOnPaperOnly) {
    scope.Lines({ArticleLine("M", "A", 1, 100)});
    MemoArtikelliste = "eins zwei drei";
    Screen();
    EXPECT_FALSE(Has(canvas, "eins "));

    test::RecordingPrinter printer;
    printer.pageWidth = 2100;
    test::PrinterScope printerScope(printer);
    ASSERT_TRUE(PrintArticleList(list, true, false, "eins zwei drei"));
    EXPECT_TRUE(Has(printer.jobs.at(0).canvas, "eins zwei drei "));
}

TEST_F(ArticleListDrawTest, AMemoBreaksThePageWhenOneMoreLineDoesNotFit) {
    scope.Lines({ArticleLine("M", "A", 1, 100)});
    test::RecordingPrinter printer;
    printer.pageWidth = 2100;
    printer.pageHeight = 600;
    test::PrinterScope printerScope(printer);
    // Every word a line of its own: the usable width is narrower than two words.
    std::string memo;
    for (int i = 0; i < 40; ++i) memo += std::string(80, 'w') + std::to_string(i % 10) + " ";
    ASSERT_TRUE(PrintArticleList(list, true, false, memo));
    const RecordingCanvas& c = printer.jobs.at(0).canvas;
    EXPECT_GE(printer.jobs[0].pages, 2);
    // Each memo line fits below the page height; the one after a break would not have.
    std::int32_t last = 0;
    std::size_t written = 0;
    for (const std::string& line : c.lines) {
        if (line == "newpage" && last > 0) EXPECT_GT(last + 10, 600);
        if (line.rfind("text ", 0) != 0) continue;
        const RecordingCanvas::Written& w = c.written[written++];
        if (w.text.rfind("www", 0) == 0) {
            EXPECT_LE(w.y, 600);
            last = w.y;
        }
    }
}

TEST_F(ArticleListDrawTest, AnOverflowedListSaysLinesAreMissing) {
    scope.ManyLines(kArticleListMaxLines + 1);
    Screen();
    EXPECT_TRUE(list.overflow);
    EXPECT_TRUE(Has(canvas, ArtikellisteText(ALT_LinesMissing)));
}

}  // namespace
}  // namespace kv
