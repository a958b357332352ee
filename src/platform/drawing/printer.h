// Printing: the print dialog on the printer chosen for the session, and jobs whose pages are drawn
// through the one 2D canvas.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/drawing/canvas.h"

namespace kv::platform {

// One document being printed. Its canvas draws on the current page in device pixels; the page is the
// whole sheet (no printer margins), so layouts set their own margins.
class PrintJob {
public:
    virtual ~PrintJob() = default;
    virtual Canvas& GetCanvas() = 0;
    virtual std::int32_t PageWidth() const = 0;
    virtual std::int32_t PageHeight() const = 0;
    // Device pixels an inch, the same across and down.
    virtual std::int32_t Resolution() const = 0;
    // Ends the current page and starts the next; false when the printer refuses.
    virtual bool NewPage() = 0;
    // Ends the document and hands it to the printer; false when it could not be printed, and Error()
    // then says why. A job destroyed without End() is abandoned: a file it would write stays as it was.
    virtual bool End() = 0;
    virtual std::string Error() const { return {}; }
};

class Printer {
public:
    virtual ~Printer() = default;
    // The print dialog: true when the user confirmed it. The choices made stay for the session.
    virtual bool Dialog() = 0;
    // Starts a document with this title on the printer chosen; null when none can be started.
    virtual std::unique_ptr<PrintJob> Begin(const std::string& title) = 0;
    // Why the last Begin started no job, where the printer knows (a file that cannot be written);
    // empty otherwise.
    virtual std::string Error() const { return {}; }
};

// The printer in force. Without a windowing layer the dialog is cancelled (a debugger output line)
// and no job starts.
Printer& GetPrinter();
void SetPrinter(Printer* service);  // null restores the default

}  // namespace kv::platform
