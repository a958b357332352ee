// The PDF printer: a job's page is a whole A4 sheet at 600 dots an inch, and what is drawn on two
// pages ends up as a two-page PDF file.
#include "platform/qt/qt_printer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/qt_pictures.h"
#include "support/temp_dir.h"

namespace kv::platform {
namespace {

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(QtPdfPrinterTest, WritesEachPageOfAJobOnAWholeA4Sheet) {
    test::QtPicturesScope qt;
    test::TempDir dir;
    const std::string path = dir.File("job.pdf");
    QtPdfPrinter printer(path);
    ASSERT_TRUE(printer.Dialog());
    auto job = printer.Begin("Skizze");
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->Resolution(), 600);
    EXPECT_NEAR(job->PageWidth(), 4960, 2);   // 210 mm
    EXPECT_NEAR(job->PageHeight(), 7016, 2);  // 297 mm
    job->GetCanvas().TextOut(200, 200, "eins");
    ASSERT_TRUE(job->NewPage());
    job->GetCanvas().TextOut(200, 200, "zwei");
    ASSERT_TRUE(job->End());

    const std::string pdf = Bytes(path);
    ASSERT_EQ(pdf.rfind("%PDF", 0), 0u);
    EXPECT_EQ(Count(pdf, "/Type /Page\n") + Count(pdf, "/Type /Page\r") + Count(pdf, "/Type /Page>>") +
                  Count(pdf, "/Type /Page "),
              2);
}

TEST(QtPdfPrinterTest, AJobThatCannotOpenItsFileDoesNotStart) {
    test::QtPicturesScope qt;
    QtPdfPrinter printer("/nonexistent-folder/x/job.pdf");
    EXPECT_EQ(printer.Begin("Skizze"), nullptr);
}

}  // namespace
}  // namespace kv::platform
