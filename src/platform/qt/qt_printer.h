// Printing through QPrinter: the session's printer with Qt's print dialog, and a printer that writes
// a PDF file (the tools print through it, and tests read what it wrote).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/drawing/printer.h"

class QPrinter;

namespace kv::platform {

// One QPrinter kept for the session: A4 portrait at 600 dots an inch, the whole sheet as the page.
class QtPrinter : public Printer {
public:
    QtPrinter();
    ~QtPrinter() override;
    bool Dialog() override;
    // Printing to a file, the job writes beside it and replaces it only with a whole PDF.
    std::unique_ptr<PrintJob> Begin(const std::string& title) override;
    std::string Error() const override { return error_; }

protected:
    QPrinter& Device() { return *printer_; }

private:
    std::unique_ptr<QPrinter> printer_;
    std::string error_;
};

// True when the bytes are a PDF file written to its end: its head, its end mark "%%EOF", and the
// cross-reference table where the end says it starts.
bool PdfWrittenWhole(std::string_view pdf);

// Prints every job into one PDF file; its dialog is confirmed without being shown.
class QtPdfPrinter final : public QtPrinter {
public:
    explicit QtPdfPrinter(const std::string& path);
    bool Dialog() override { return true; }
};

}  // namespace kv::platform
