// plantool print on the sample plan: the order, the parts list and the sketches as PDF files through the
// PDF printer.
// Their text is read with pdftotext where poppler-utils is installed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/run_command.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

int PlantoolPrint(const std::string& arguments, std::string& out) {
    return test::RunCommand(
        test::WithTimeGuard(std::string(KV_PLANTOOL_PATH) + " print " + arguments + " 2>&1"), out);
}

bool HasPdfToText() {
    std::string out;
    return test::RunCommand("command -v pdftotext", out) == 0 && !out.empty();
}

// The page objects of a PDF, which Qt's writer keeps outside its compressed streams.
int Pages(const std::string& pdf) {
    int pages = 0;
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos;
         at = pdf.find("/Type /Page", at + 1))
        if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
    return pages;
}

TEST(PlantoolPrint, AnOrderOfTheSamplePlanIsAPdfWithTheHeadOnPageOne) {
    test::TempDir dir;
    const std::string pdf = dir.File("order.pdf");
    std::string out;
    ASSERT_EQ(PlantoolPrint(std::string(KV_SAMPLE_PLAN) + " " + pdf + " --order --slot 1", out), 0) << out;
    const std::string bytes = test::ReadFileText(pdf);
    ASSERT_EQ(bytes.rfind("%PDF", 0), 0u);
    EXPECT_GE(Pages(bytes), 1);
    if (!HasPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed: the text is not read";
    ASSERT_EQ(test::RunCommand("pdftotext -f 1 -l 1 " + pdf + " -", out), 0);
    for (const char* text : {"Bestellung", "Kommission: K-2022-001", "Familie Müller", "Version 22.0.2.2",
                             "Preis inkl. MwSt.", "Sonderrabatt 3 %", "Lieferung nach Absprache"})
        EXPECT_NE(out.find(text), std::string::npos) << text << "\n" << out;
}

TEST(PlantoolPrint, ListAndPrintStartWithTheOptionsDefaults) {
    // The tools start the options as the program does: the unit of lengths is set, so neither command
    // logs the fallback for an unset one.
    test::TempDir dir;
    std::string out;
    ASSERT_EQ(PlantoolPrint(std::string(KV_SAMPLE_PLAN) + " " + dir.File("o.pdf") + " --order", out), 0)
        << out;
    EXPECT_EQ(out.find("Metric-Parameter"), std::string::npos) << out;
    ASSERT_EQ(test::RunCommand(
                  test::WithTimeGuard(std::string(KV_PLANTOOL_PATH) + " list " KV_SAMPLE_PLAN " 2>&1"), out),
              0)
        << out;
    EXPECT_EQ(out.find("Metric-Parameter"), std::string::npos) << out;
}

TEST(PlantoolPrint, APartsListHasNoPrices) {
    test::TempDir dir;
    const std::string pdf = dir.File("parts.pdf");
    std::string out;
    ASSERT_EQ(PlantoolPrint(std::string(KV_SAMPLE_PLAN) + " " + pdf + " --parts --pictures", out), 0) << out;
    ASSERT_EQ(test::ReadFileText(pdf).rfind("%PDF", 0), 0u);
    if (!HasPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed: the text is not read";
    ASSERT_EQ(test::RunCommand("pdftotext " + pdf + " -", out), 0);
    EXPECT_NE(out.find("Stückliste"), std::string::npos) << out;
    EXPECT_EQ(out.find("Preis inkl. MwSt."), std::string::npos) << out;
    EXPECT_EQ(out.find("Sonderrabatt"), std::string::npos) << out;
}

TEST(PlantoolPrint, TheSketchesAreOnePageEachUnderTheirTitles) {
    test::TempDir dir;
    struct Fall {
        const char* art;
        const char* titel;
        bool raumgroesse;
    };
    for (const Fall& f : {Fall{"--sketch", "Skizze", true}, Fall{"--kranz", "Kranzblendenskizze", false}}) {
        const std::string pdf = dir.File(std::string(f.art + 2) + ".pdf");
        std::string out;
        ASSERT_EQ(PlantoolPrint(std::string(KV_SAMPLE_PLAN) + " " + pdf + " " + f.art + " --slot 1", out), 0)
            << out;
        const std::string bytes = test::ReadFileText(pdf);
        ASSERT_EQ(bytes.rfind("%PDF", 0), 0u);
        EXPECT_EQ(Pages(bytes), 1) << f.art;
        if (!HasPdfToText())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed: the text is not read";
        ASSERT_EQ(test::RunCommand("pdftotext " + pdf + " -", out), 0);
        EXPECT_NE(out.find(f.titel), std::string::npos) << out;
        EXPECT_NE(out.find("Kommission: K-2022-001"), std::string::npos) << out;
        EXPECT_NE(out.find("Morvel Möbel Zentrale"), std::string::npos) << out;  // the maker's block
        EXPECT_EQ(out.find("Raumgröße") != std::string::npos, f.raumgroesse) << out;
    }
}

// A print onto a full disk (writes beyond a few kilobytes fail) or onto something that is no file
// fails with its reason alone, and the old file keeps its bytes.
TEST(PlantoolPrint, AFailedPrintSaysWhyAndKeepsTheOldFile) {
    test::TempDir dir;
    const std::string pdf = dir.File("order.pdf");
    test::WriteFileText(pdf, "the old order");
    std::string out;
    EXPECT_EQ(test::RunCommand(test::WithSmallFileSizeLimit(test::WithTimeGuard(
                                   std::string(KV_PLANTOOL_PATH) + " print " + KV_SAMPLE_PLAN + " " + pdf +
                                   " --order --pictures 2>&1")),
                               out),
              1);
    EXPECT_NE(out.find("plantool: Cannot create file \"" + pdf + "\". File too large\n"), std::string::npos)
        << out;
    EXPECT_EQ(out.find("printed"), std::string::npos) << out;
    EXPECT_EQ(test::ReadFileText(pdf), "the old order");
    EXPECT_EQ(test::EntryNames(dir.Path()), std::vector<std::string>{"order.pdf"});

    EXPECT_EQ(PlantoolPrint(std::string(KV_SAMPLE_PLAN) + " /dev/full --sketch", out), 1);
    EXPECT_NE(out.find("plantool: Cannot create file \"/dev/full\". "), std::string::npos) << out;
    EXPECT_EQ(out.find("QPainter"), std::string::npos) << out;
}

// A print killed while it writes leaves its hidden temporary beside the target; the next print to the
// same target removes it and leaves only the new file.
TEST(PlantoolPrint, TheNextPrintRemovesTheTemporaryOfAKilledPrint) {
    test::TempDir dir;
    const std::string pdf = dir.File("order.pdf");
    test::WriteFileText(pdf, "the old order");
    const pid_t print = ::fork();
    ASSERT_GE(print, 0);
    if (print == 0) {
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, 1);
        ::dup2(quiet, 2);
        ::execl(KV_PLANTOOL_PATH, KV_PLANTOOL_PATH, "print", KV_SAMPLE_PLAN, pdf.c_str(), "--order",
                "--pictures", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Killed as soon as its temporary is there: in the middle of the print.
    const std::string prefix = ".order.pdf.print-" + std::to_string(print) + "-";
    std::string temporary;
    for (int wait = 0; wait < 60000 && temporary.empty(); ++wait) {
        for (const std::string& name : test::EntryNames(dir.Path()))
            if (name.starts_with(prefix)) temporary = name;
        if (temporary.empty()) ::usleep(1000);
    }
    ::kill(print, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(print, &status, 0), print);
    ASSERT_FALSE(temporary.empty()) << "the print made no temporary";
    ASSERT_TRUE(WIFSIGNALED(status)) << "the print ended before it was killed";
    EXPECT_EQ(test::EntryNames(dir.Path()), (std::vector<std::string>{temporary, "order.pdf"}));
    EXPECT_EQ(test::ReadFileText(pdf), "the old order");

    std::string out;
    ASSERT_EQ(PlantoolPrint(std::string(KV_SAMPLE_PLAN) + " " + pdf + " --order", out), 0) << out;
    EXPECT_EQ(test::EntryNames(dir.Path()), std::vector<std::string>{"order.pdf"});
    EXPECT_EQ(test::ReadFileText(pdf).rfind("%PDF", 0), 0u);
}

// The article list prints and exports, and the 2D window prints, only a plan whose chain check finds no
// error: a row of two wardrobes (1992 wide) placed in a room 1994 wide, the room then stored 1990 wide, is
// printed in no kind and not exported; each command names the error on its standard error, fails and leaves
// no file. As placed, each writes its file.
TEST(PlantoolPrint, NoKindOfPrintNorTheListExportWritesARoomWhoseChainsTheListRefuses) {
    test::TempDir dir;
    const std::string rezept = dir.File("rezept.txt"), plan = dir.File("plan.tesk3");
    test::WriteFileText(rezept, "room 1994 3800 2500\nplace 1 K100-2D-WS\nplace 1 K100-2D-WS\n");
    std::string out;
    ASSERT_EQ(test::RunCommand(std::string(KV_PLANTOOL_PATH) + " sample " + rezept + " " + plan, out), 0);
    const test::Bytes gebaut = test::ReadFileBytes(plan);
    struct Befehl {
        const char* art;
        const char* datei;
    };
    constexpr Befehl kBefehle[] = {{"print --order", "order.pdf"},
                                   {"print --parts", "parts.pdf"},
                                   {"print --sketch", "sketch.pdf"},
                                   {"print --kranz", "kranz.pdf"},
                                   {"list --export", "list.txt"}};
    const std::filesystem::path aus = dir.Path() / "aus";
    std::filesystem::create_directory(aus);
    for (const std::int32_t breite : {1994, 1990}) {
        test::Bytes bytes = gebaut;
        ASSERT_TRUE(test::RaumBreiteSetzen(bytes, 2500, 1994, 3800, breite));
        test::WriteFileBytes(plan, bytes);
        for (const Befehl& b : kBefehle) {
            SCOPED_TRACE(std::to_string(breite) + " " + b.art);
            const std::string art = b.art, ziel = (aus / b.datei).string();
            const std::string befehl = art.starts_with("list") ? "list " + plan + " --export " + ziel
                                                               : "print " + plan + " " + ziel + art.substr(5);
            // Only the standard error is kept.
            const int status = test::RunCommand(
                test::WithTimeGuard(std::string(KV_PLANTOOL_PATH) + " " + befehl + " 2>&1 >/dev/null"), out);
            if (breite == 1994) {
                EXPECT_EQ(status, 0) << out;
                EXPECT_EQ(test::EntryNames(aus), std::vector<std::string>{b.datei});
                EXPECT_FALSE(test::ReadFileText(ziel).empty());
                std::filesystem::remove(ziel);
                continue;
            }
            EXPECT_EQ(status, 1) << out;
            EXPECT_TRUE(
                out.starts_with("plantool: chain error: slot 1 chain 1, codes 0: Die erlaubten Raummaße "
                                "werden überschritten. (to the walls: left 0, right -2, "))
                << out;
            EXPECT_TRUE(out.ends_with(
                "mm)\nplantool: " + ziel +
                " is not written: the planner neither prints nor exports a plan with a chain error\n"))
                << out;
            EXPECT_TRUE(test::EntryNames(aus).empty());
        }
    }
}

// A word of a PDF page as pdftotext -bbox reads it back, in points.
struct Wort {
    double xMin, yMin, xMax, yMax;
    std::string text;
    // Two words share ink: their boxes cross by more than half a point across and more than the
    // generous line box pdftotext gives each word (a fifth of its height above and below).
    bool Covers(const Wort& o) const {
        const double h = (yMax - yMin) * 0.2, oh = (o.yMax - o.yMin) * 0.2;
        return xMin + 0.5 < o.xMax && o.xMin + 0.5 < xMax && yMin + h < o.yMax - oh && o.yMin + oh < yMax - h;
    }
};

std::vector<std::vector<Wort>> WordsByPage(const std::string& pdf) {
    std::string out;
    EXPECT_EQ(test::RunCommand("pdftotext -bbox " + pdf + " -", out), 0);
    std::vector<std::vector<Wort>> pages;
    static const std::regex wort(
        R"re(xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<)re");
    std::size_t at = 0;
    while ((at = out.find("<page ", at)) != std::string::npos) {
        const std::size_t end = out.find("</page>", at);
        const std::string page = out.substr(at, end - at);
        pages.emplace_back();
        for (auto m = std::sregex_iterator(page.begin(), page.end(), wort); m != std::sregex_iterator(); ++m)
            pages.back().push_back(
                {std::stod((*m)[1]), std::stod((*m)[2]), std::stod((*m)[3]), std::stod((*m)[4]), (*m)[5]});
        at = end;
    }
    return pages;
}

// An order and a parts list of the sample catalogue's longest article numbers and texts: no word covers
// another and none leaves the page's side margins of 2 cm.
TEST(PlantoolPrint, TheLongestArticlesKeepToTheirColumnsOnPaper) {
    if (!HasPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed: the text is not read";
    test::TempDir dir;
    {
        std::ofstream recipe(dir.File("lang.txt"));
        recipe << "room 9000 6000 2500\nplace 70 T710-250-5D-SK-WS\nplace 70 T700-300-6D-SK-WS\n"
                  "chain 0 5000 90\nplace 63 O150-229-ST-F21\nchain 9000 0 270\nplace 37 D150-3T-WS\n"
                  "zub 370-FB-100 3\nchain 3000 3000 0\nplace 4 OL204-160-WS-FR\n";
    }
    std::string out;
    ASSERT_EQ(
        test::RunCommand(test::WithTimeGuard(std::string(KV_PLANTOOL_PATH) + " sample " +
                                             dir.File("lang.txt") + " " + dir.File("lang.tesk3") + " 2>&1"),
                         out),
        0)
        << out;
    constexpr double kPage = 595.0, kMargin = 2 / 2.54 * 72 - 0.5;
    // The right ends of the amounts (line prices and the sum) of each order: with pictures the same as
    // without, all in one column.
    static const std::regex betrag(R"(-?\d+,\d\d)");
    std::vector<std::vector<double>> enden;
    for (const char* art : {"--order", "--parts --pictures", "--order --pictures"}) {
        const std::string pdf = dir.File("lang.pdf");
        ASSERT_EQ(PlantoolPrint(dir.File("lang.tesk3") + " " + pdf + " " + art + " --factor 100", out), 0)
            << out;
        int words = 0;
        if (std::string(art).starts_with("--order")) enden.emplace_back();
        for (const std::vector<Wort>& page : WordsByPage(pdf)) {
            for (std::size_t i = 0; i < page.size(); ++i) {
                ++words;
                if (std::regex_match(page[i].text, betrag) && page[i].xMin > kPage / 2)
                    enden.back().push_back(page[i].xMax);
                EXPECT_GE(page[i].xMin, kMargin) << art << ": " << page[i].text;
                EXPECT_LE(page[i].xMax, kPage - kMargin) << art << ": " << page[i].text;
                for (std::size_t j = i + 1; j < page.size(); ++j)
                    EXPECT_FALSE(page[i].Covers(page[j]))
                        << art << ": \"" << page[i].text << "\" and \"" << page[j].text << '"';
            }
        }
        EXPECT_GT(words, 100) << art;
    }
    ASSERT_EQ(enden.size(), 2u);
    ASSERT_GE(enden[0].size(), 5u) << "the line prices and the sum";
    EXPECT_EQ(enden[0].size(), enden[1].size());
    for (const std::vector<double>& order : enden)
        for (const double ende : order) EXPECT_NEAR(ende, enden[0].front(), 0.5) << "one price column";
}

TEST(PlantoolPrint, WrongArgumentsShowTheUsage) {
    std::string out;
    EXPECT_EQ(PlantoolPrint(std::string(KV_SAMPLE_PLAN) + " x.pdf", out), 2) << out;
    EXPECT_EQ(PlantoolPrint(std::string(KV_SAMPLE_PLAN) + " x.pdf --order --parts", out), 2) << out;
    EXPECT_EQ(PlantoolPrint(std::string(KV_SAMPLE_PLAN) + " x.pdf --sketch --kranz", out), 2) << out;
}

}  // namespace
}  // namespace kv
