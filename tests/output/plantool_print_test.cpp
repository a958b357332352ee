// plantool print on the sample plan: the order, the parts list and the sketches as PDF files through the
// PDF printer.
// Their text is read with pdftotext where poppler-utils is installed.
#include <gtest/gtest.h>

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
    EXPECT_NE(out.find("plantool: Cannot create file \"" + pdf +
                       "\". The PDF file was not written whole; the disk may be full.\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("printed"), std::string::npos) << out;
    EXPECT_EQ(test::ReadFileText(pdf), "the old order");
    EXPECT_EQ(test::EntryNames(dir.Path()), std::vector<std::string>{"order.pdf"});

    EXPECT_EQ(PlantoolPrint(std::string(KV_SAMPLE_PLAN) + " /dev/full --sketch", out), 1);
    EXPECT_NE(out.find("plantool: Cannot create file \"/dev/full\". "), std::string::npos) << out;
    EXPECT_EQ(out.find("QPainter"), std::string::npos) << out;
}

TEST(PlantoolPrint, WrongArgumentsShowTheUsage) {
    std::string out;
    EXPECT_EQ(PlantoolPrint(std::string(KV_SAMPLE_PLAN) + " x.pdf", out), 2) << out;
    EXPECT_EQ(PlantoolPrint(std::string(KV_SAMPLE_PLAN) + " x.pdf --order --parts", out), 2) << out;
    EXPECT_EQ(PlantoolPrint(std::string(KV_SAMPLE_PLAN) + " x.pdf --sketch --kranz", out), 2) << out;
}

}  // namespace
}  // namespace kv
