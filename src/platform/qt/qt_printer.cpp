// Printing through QPrinter.
#include "platform/qt/qt_printer.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/qt/qt_canvas.h"

namespace kv::platform {
namespace {

class QtPrintJob final : public PrintJob {
public:
    explicit QtPrintJob(QPrinter& printer) : printer_(printer), painter_(&printer), canvas_(painter_) {}
    ~QtPrintJob() override {
        if (painter_.isActive()) painter_.end();
    }
    bool Started() const { return painter_.isActive(); }

    Canvas& GetCanvas() override { return canvas_; }
    std::int32_t PageWidth() const override { return printer_.width(); }
    std::int32_t PageHeight() const override { return printer_.height(); }
    std::int32_t Resolution() const override { return printer_.resolution(); }
    bool NewPage() override { return painter_.isActive() && printer_.newPage(); }
    bool End() override {
        if (!painter_.isActive()) return false;
        return painter_.end() && printer_.printerState() != QPrinter::Error;
    }

private:
    QPrinter& printer_;
    QPainter painter_;
    QtCanvas canvas_;
};

}  // namespace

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
    printer_->setDocName(QString::fromStdString(title));
    auto job = std::make_unique<QtPrintJob>(*printer_);
    if (!job->Started()) return nullptr;
    return job;
}

QtPdfPrinter::QtPdfPrinter(const std::string& path) {
    Device().setOutputFormat(QPrinter::PdfFormat);
    Device().setOutputFileName(QString::fromStdString(path));
}

}  // namespace kv::platform
