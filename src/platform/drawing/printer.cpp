// Printing: the default without a windowing layer.
#include "platform/drawing/printer.h"

#include "platform/platform.h"

namespace kv::platform {
namespace {

class NoPrinter final : public Printer {
public:
    bool Dialog() override {
        GetDebugOutput().Write("[Print] no printer");
        return false;
    }
    std::unique_ptr<PrintJob> Begin(const std::string& title) override {
        GetDebugOutput().Write("[Print] no printer for " + title);
        return nullptr;
    }
};

NoPrinter defaultPrinter;
Printer* current = &defaultPrinter;

}  // namespace

Printer& GetPrinter() {
    return *current;
}
void SetPrinter(Printer* service) {
    current = service ? service : &defaultPrinter;
}

}  // namespace kv::platform
