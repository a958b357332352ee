// The PDF printer: a job's page is a whole A4 sheet at 600 dots an inch, and what is drawn on two
// pages ends up as a two-page PDF file.
#include "platform/qt/qt_printer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "support/file_size_limit.h"
#include "support/qt_pictures.h"
#include "support/stopped_child.h"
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

TEST(QtPdfPrinterTest, AJobThatCannotOpenItsFileDoesNotStartAndSaysWhy) {
    test::QtPicturesScope qt;
    QtPdfPrinter printer("/nonexistent-folder/x/job.pdf");
    EXPECT_EQ(printer.Begin("Skizze"), nullptr);
    EXPECT_EQ(printer.Error(),
              "Cannot create file \"/nonexistent-folder/x/job.pdf\". No such file or directory");
}

// A print onto a full disk fails, says so, and keeps the old file byte for byte with no temporary file
// left beside it; once there is room again the same printer prints.
TEST(QtPdfPrinterTest, APrintOntoAFullDiskKeepsTheOldFile) {
    test::QtPicturesScope qt;
    test::TempDir dir;
    const std::string path = dir.File("job.pdf");
    { std::ofstream(path, std::ios::binary) << "the old print"; }
    QtPdfPrinter printer(path);
    const auto print = [&printer] {
        auto job = printer.Begin("Skizze");
        if (!job) return std::string("no job: ") + printer.Error();
        for (int page = 0; page < 5; ++page) {
            for (int line = 0; line < 40; ++line)
                job->GetCanvas().TextOut(200, 200 + 100 * line,
                                         "Seite " + std::to_string(page) + " Zeile " + std::to_string(line));
            if (page < 4) job->NewPage();
        }
        return job->End() ? std::string() : job->Error();
    };
    {
        test::FileSizeLimit full(4096);
        EXPECT_EQ(print(), "Cannot create file \"" + path + "\". File too large");
    }
    EXPECT_EQ(Bytes(path), "the old print");
    EXPECT_EQ(test::EntryNames(dir.Path()), std::vector<std::string>{"job.pdf"});

    EXPECT_EQ(print(), "");
    EXPECT_TRUE(PdfWrittenWhole(Bytes(path)));
}

TEST(QtPdfPrinterTest, APrintOntoSomethingThatIsNoFileFails) {
    test::QtPicturesScope qt;
    test::TempDir dir;
    std::filesystem::create_directory(dir.File("folder.pdf"));
    for (const std::string& target : {dir.File("folder.pdf"), std::string("/dev/full")}) {
        QtPdfPrinter printer(target);
        auto job = printer.Begin("Skizze");
        const bool printed = job && job->End();
        EXPECT_FALSE(printed) << target;
        EXPECT_NE((job ? job->Error() : printer.Error()).find(target), std::string::npos) << target;
    }
}

// A print killed in flight leaves its hidden temporary beside the target; the next print to that target
// removes it, but not the temporary of a print that still runs.
TEST(QtPdfPrinterTest, TheNextPrintRemovesTheTemporaryOfAKilledPrint) {
    test::QtPicturesScope qt;
    test::TempDir dir;
    const std::string path = dir.File("job.pdf");
    // Two processes that stand for prints in flight: one killed, one still running.
    const auto printing = [&](const std::function<void()>&) {
        std::ofstream(dir.File(".job.pdf.print-" + std::to_string(::getpid()) + "-1")) << "%PDF-1.4 half";
    };
    test::StoppedChild killed(printing), running(printing);
    ASSERT_TRUE(killed.Stopped() && running.Stopped());
    killed.Kill();
    const std::string stillRunning = ".job.pdf.print-" + std::to_string(running.Pid()) + "-1";
    ASSERT_EQ(
        test::EntryNames(dir.Path()),
        (std::vector<std::string>{".job.pdf.print-" + std::to_string(killed.Pid()) + "-1", stillRunning}));

    QtPdfPrinter printer(path);
    {
        auto job = printer.Begin("Skizze");
        ASSERT_NE(job, nullptr) << printer.Error();
        job->GetCanvas().TextOut(200, 200, "Seite");
        EXPECT_TRUE(job->End()) << job->Error();
    }
    EXPECT_EQ(test::EntryNames(dir.Path()), (std::vector<std::string>{stillRunning, "job.pdf"}));
    EXPECT_TRUE(PdfWrittenWhole(Bytes(path)));
}

// Two prints in different process-id namespaces, or on two computers sharing the folder, may have the
// same process id and so name their temporaries alike. While a print draws, another removes its
// temporary (as a dead print's of that target) and a third creates its own of that name, written whole
// or only half. The print must end with its own pages in place or fail, and leave the third's file as
// it found it: neither reading it, nor writing to it, nor removing it.
TEST(QtPdfPrinterTest, APrintWhoseTemporaryAnotherTookKeepsToItsOwnFile) {
    test::QtPicturesScope qt;
    const std::string whole =
        "%PDF-1.4\n1 0 obj\n<<>>\nendobj\nxref\n0 1\ntrailer\n<<>>\nstartxref\n29\n%%EOF\n";
    struct Case {
        const char* what;
        std::string third;  // what the third print has written so far
    };
    for (const Case& c :
         {Case{"the third print written whole", whole}, Case{"half written", "%PDF-1.4\n1 0"}}) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const std::string path = dir.File("job.pdf");
        QtPdfPrinter printer(path);
        std::string temporary;
        bool printed = false;
        {
            auto job = printer.Begin("Skizze");
            ASSERT_NE(job, nullptr) << printer.Error();
            const std::vector<std::string> names = test::EntryNames(dir.Path());
            ASSERT_EQ(names.size(), 1u);
            temporary = dir.File(names[0]);
            std::filesystem::remove(temporary);
            { std::ofstream(temporary, std::ios::binary) << c.third; }
            job->GetCanvas().TextOut(200, 200, "eigene Seite");
            printed = job->End();
            if (!printed) EXPECT_EQ(job->Error().rfind("Cannot create file \"" + path + "\". ", 0), 0u);
        }
        EXPECT_EQ(Bytes(temporary), c.third) << "the third print's file stays as it was";
        if (printed) {
            const std::string pdf = Bytes(path);
            EXPECT_TRUE(PdfWrittenWhole(pdf));
            EXPECT_NE(pdf, c.third);
            EXPECT_EQ(
                test::EntryNames(dir.Path()),
                (std::vector<std::string>{std::filesystem::path(temporary).filename().string(), "job.pdf"}));
        } else {
            EXPECT_EQ(test::EntryNames(dir.Path()),
                      std::vector<std::string>{std::filesystem::path(temporary).filename().string()});
        }
    }
}

// The end of a PDF as its writer leaves it, and files cut short or with a block lost.
TEST(PdfWrittenWhole, OnlyAFileWrittenToItsEndPasses) {
    const std::string whole =
        "%PDF-1.4\n1 0 obj\n<<>>\nendobj\nxref\n0 1\ntrailer\n<<>>\nstartxref\n29\n%%EOF\n";
    ASSERT_EQ(whole.substr(29, 4), "xref");
    struct Case {
        std::string pdf;
        bool passes;
    };
    for (const Case& c : std::vector<Case>{
             {whole, true},
             {whole.substr(0, whole.size() - 1), true},       // no line end after the mark
             {whole.substr(0, whole.size() - 3), false},      // cut inside "%%EOF"
             {whole.substr(0, 20), false},                    // cut in the middle
             {whole.substr(0, 9) + whole.substr(20), false},  // a block lost inside
             {"", false},
             {"%PDF-1.4\nstartxref\n9999\n%%EOF\n", false},  // the table past the end
             {"%PDF-1.4\nstartxref\n%%EOF\n", false},        // no offset
             {"GIF89a" + whole.substr(8), false},            // no head
         })
        EXPECT_EQ(PdfWrittenWhole(c.pdf), c.passes) << c.pdf;
}

}  // namespace
}  // namespace kv::platform
