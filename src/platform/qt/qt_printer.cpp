// Printing through QPrinter. A job that prints to a file writes it beside the target first and puts it
// in place only once it was written whole, since Qt's PDF writer does not report a failed write.
#include "platform/qt/qt_printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/files/replace_file.h"
#include "platform/qt/qt_canvas.h"

namespace kv::platform {
namespace {

std::string CannotCreate(const std::string& file, const std::string& why) {
    return "Cannot create file \"" + file + "\". " + why;
}

// The file a print to a file writes first: a hidden name beside the target, created here so that a
// folder it cannot be written in is known (with its reason) before the printer starts. The PDF writer
// opens it through its own descriptor, never by its name, which another print may come to hold.
std::unique_ptr<TemporaryFile> CreatePrintTemporary(const std::string& target, std::string& error) {
    RemoveStaleTemporaries(target);
    auto temporary = std::make_unique<TemporaryFile>(target, kPrintTemporary, 0600);
    if (temporary->Descriptor() >= 0) return temporary;
    error = CannotCreate(target, std::strerror(temporary->CreateError()));
    return nullptr;
}

// Why the PDF writer's writes into path failed, which it does not tell: the errno of writing more
// there now (as much as a block of its output), 0 when that succeeds.
int WriteFailure(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return errno;
    const std::string block(64 * 1024, '\n');
    int error = 0;
    for (std::size_t done = 0; done < block.size() && error == 0;) {
        const ssize_t put = ::write(fd, block.data() + done, block.size() - done);
        if (put > 0)
            done += static_cast<std::size_t>(put);
        else if (put < 0 && errno != EINTR)
            error = errno;
        else if (put == 0)
            error = EIO;
    }
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    ::close(fd);
    return error;
}

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class QtPrintJob final : public PrintJob {
public:
    // target empty: the printer's own output; else the file the PDF written to temporary replaces.
    QtPrintJob(QPrinter& printer, std::string target, std::unique_ptr<TemporaryFile> temporary)
        : printer_(printer), target_(std::move(target)), temporary_(std::move(temporary)) {
        // The canvas sets its font on the painter, which only an active painter takes.
        if (painter_.begin(&printer_)) canvas_.emplace(painter_);
    }
    ~QtPrintJob() override {
        if (painter_.isActive()) painter_.end();
        RestoreTarget();
    }
    bool Started() const { return painter_.isActive(); }

    Canvas& GetCanvas() override { return *canvas_; }
    std::int32_t PageWidth() const override { return printer_.width(); }
    std::int32_t PageHeight() const override { return printer_.height(); }
    std::int32_t Resolution() const override { return printer_.resolution(); }
    bool NewPage() override { return painter_.isActive() && printer_.newPage(); }
    bool End() override {
        if (!painter_.isActive()) return Fail("The print job has ended already.");
        const bool ended = painter_.end() && printer_.printerState() != QPrinter::Error;
        RestoreTarget();
        if (!temporary_) return ended || Fail("The printer reported an error.");
        if (!ended) return Fail(CannotCreate(target_, "The printer reported an error."));
        const std::string pdf = FileBytes(temporary_->OwnPath());
        if (!PdfWrittenWhole(pdf)) {
            const int why = WriteFailure(temporary_->OwnPath());
            return Fail(CannotCreate(
                target_,
                why != 0 ? std::strerror(why) : "The PDF file was not written whole; the disk may be full."));
        }
        std::string why;
        if (!ReplaceFile(target_, pdf, nullptr, &why)) return Fail(CannotCreate(target_, why));
        return true;
    }
    std::string Error() const override { return error_; }

private:
    bool Fail(const std::string& why) {
        error_ = why;
        return false;
    }
    // The printer names the target again, as the print dialog shows it next time.
    void RestoreTarget() {
        if (temporary_) printer_.setOutputFileName(QString::fromStdString(target_));
    }

    QPrinter& printer_;
    std::string target_;
    std::unique_ptr<TemporaryFile> temporary_;
    QPainter painter_;
    std::optional<QtCanvas> canvas_;
    std::string error_;
};

// The number after the last "startxref": where the cross-reference table starts.
std::optional<std::size_t> StartXref(std::string_view pdf) {
    const std::size_t key = pdf.rfind("startxref");
    if (key == std::string_view::npos) return std::nullopt;
    std::size_t at = key + 9;
    while (at < pdf.size() && (pdf[at] == '\r' || pdf[at] == '\n' || pdf[at] == ' ')) ++at;
    std::size_t offset = 0;
    const auto [end, ec] = std::from_chars(pdf.data() + at, pdf.data() + pdf.size(), offset);
    if (ec != std::errc() || end == pdf.data() + at) return std::nullopt;
    return offset;
}

}  // namespace

bool PdfWrittenWhole(std::string_view pdf) {
    if (!pdf.starts_with("%PDF-")) return false;
    std::string_view tail = pdf;
    while (!tail.empty() && (tail.back() == '\n' || tail.back() == '\r' || tail.back() == ' '))
        tail.remove_suffix(1);
    if (!tail.ends_with("%%EOF")) return false;
    // A lost block inside the file moves the table away from where the writer said it starts.
    const std::optional<std::size_t> xref = StartXref(tail);
    return xref && *xref < pdf.size() && pdf.substr(*xref).starts_with("xref");
}

QtPrinter::QtPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    printer_->setResolution(600);
    printer_->setPageSize(QPageSize(QPageSize::A4));
    printer_->setPageOrientation(QPageLayout::Portrait);
    printer_->setFullPage(true);
}

QtPrinter::~QtPrinter() = default;

bool QtPrinter::Dialog() {
    QPrintDialog dialog(printer_.get());
    return dialog.exec() == QDialog::Accepted;
}

std::unique_ptr<PrintJob> QtPrinter::Begin(const std::string& title) {
    error_.clear();
    printer_->setDocName(QString::fromStdString(title));
    std::string target;
    std::unique_ptr<TemporaryFile> temporary;
    if (printer_->outputFormat() == QPrinter::PdfFormat && !printer_->outputFileName().isEmpty()) {
        target = printer_->outputFileName().toStdString();
        temporary = CreatePrintTemporary(target, error_);
        if (!temporary) return nullptr;
        printer_->setOutputFileName(QString::fromStdString(temporary->OwnPath()));
    }
    auto job = std::make_unique<QtPrintJob>(*printer_, std::move(target), std::move(temporary));
    if (!job->Started()) {
        job.reset();  // gives the printer its target back
        if (error_.empty() && !printer_->outputFileName().isEmpty())
            error_ = CannotCreate(printer_->outputFileName().toStdString(), "The printer did not start.");
        return nullptr;
    }
    return job;
}

QtPdfPrinter::QtPdfPrinter(const std::string& path) {
    Device().setOutputFormat(QPrinter::PdfFormat);
    Device().setOutputFileName(QString::fromStdString(path));
}

}  // namespace kv::platform
