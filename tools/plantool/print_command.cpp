// plantool print: loads a plan and prints one slot's order or parts list as the article list window
// prints it, or its floor plan or cornice sketch as the 2D window prints it, into a PDF file through the
// PDF printer; Qt draws offscreen. A slot whose chain check finds an error is not printed.
#include <iostream>
#include <string>
#include <vector>

#include "base/startup_state.h"
#include "base/text/text_helpers.h"
#include "elements/core/plan_record.h"
#include "output/article_list_draw.h"
#include "output/plan2d/plan_print.h"
#include "planning/file/plan_file.h"
#include "planning/file/plan_texts.h"
#include "plantool.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_printer.h"
#include "storage/options.h"

namespace kv::plantool {
namespace {

int PrintUsage() {
    std::cerr
        << "usage: plantool print FILE OUT.pdf --order|--parts [--pictures] [--slot 1..3] [--factor P]\n"
        << "       plantool print FILE OUT.pdf --sketch|--kranz [--slot 1..3]\n";
    return kUsage;
}

struct PrintArgs {
    std::string file, out;
    int kind = 0;  // 1 order, 2 parts list, 3 floor plan sketch, 4 cornice sketch
    bool pictures = false;
    std::int32_t slot = 0;  // 0: the plan's current slot
    float factor = 100.0f;
};

bool ParsePrintArgs(const std::vector<std::string>& args, PrintArgs& out) {
    if (args.size() < 3) return false;
    out.file = args[1];
    out.out = args[2];
    for (std::size_t i = 3; i < args.size(); ++i) {
        const std::string& key = args[i];
        double number = 0;
        if (key == "--order" || key == "--parts" || key == "--sketch" || key == "--kranz") {
            if (out.kind != 0) return false;
            out.kind = key == "--order" ? 1 : key == "--parts" ? 2 : key == "--sketch" ? 3 : 4;
        } else if (key == "--pictures") {
            out.pictures = true;
        } else if (key == "--slot" && i + 1 < args.size()) {
            if (!TryTextToInt(args[++i], out.slot) || out.slot < 1 || out.slot > 3) return false;
        } else if (key == "--factor" && i + 1 < args.size()) {
            if (!TryTextToFloat(args[++i], number)) return false;
            out.factor = static_cast<float>(number);
        } else {
            return false;
        }
    }
    return out.kind != 0 && (out.kind <= 2 || !out.pictures);
}

}  // namespace

int Print(const std::vector<std::string>& args) {
    PrintArgs a;
    if (!ParsePrintArgs(args, a)) return PrintUsage();
    if (!InputFileFits(a.file)) return kFailed;
    int meldungen = 0;
    if (PlanLaden(a.file, meldungen) != TPlanLadeErgebnis::Geladen) {
        std::cerr << "plantool: " << a.file << " could not be loaded\n";
        return kFailed;
    }
    if (a.slot != 0) {
        if (a.slot > Kojen.Anzahl) {
            std::cerr << "plantool: the plan has " << int(Kojen.Anzahl) << " slots\n";
            return kFailed;
        }
        Kojen.Aktuell = static_cast<std::uint8_t>(a.slot);
    }
    for (int i = 0; i < kCalcFactorCount; ++i) Option.CF[i] = a.factor;
    Option.DOROUND = false;
    Option.ENDSUM = false;
    // The article list and the 2D window print only a plan whose chain check finds no error.
    if (!KettenPruefen(Kojen.Aktuell).Empty()) return KettenFehlerAbweisen(Kojen.Aktuell, a.out);

    platform::EnsureOffscreenApplication();
    platform::QtPictureService pictures;
    platform::QtPdfPrinter printer(a.out);
    platform::SetPictures(&pictures);
    platform::SetPrinter(&printer);
    struct Zuruecksetzen {
        ~Zuruecksetzen() {
            platform::SetPrinter(nullptr);
            platform::SetPictures(nullptr);
        }
    } zuruecksetzen;
    if (a.kind >= 3) {
        Option.METRICS = 2;  // lengths in millimetres, as the planner's default options show them
        // The planner's title stands for the main window's caption.
        if (!PrintPlanSkizze(a.kind == 4, kApplicationTitle)) {
            std::cerr << "plantool: cannot print to " << a.out << '\n';
            return kFailed;
        }
        std::cout << "slot " << int(Kojen.Aktuell) << ": " << (a.kind == 3 ? "sketch" : "cornice sketch")
                  << " printed to " << a.out << '\n';
        return kOk;
    }
    TArticleList list;
    if (!PrintArticleList(list, a.kind == 1, a.pictures, MemoArtikelliste)) {
        std::cerr << "plantool: cannot print to " << a.out << '\n';
        return kFailed;
    }
    std::cout << "slot " << int(Kojen.Aktuell) << ": " << (a.kind == 1 ? "order" : "parts list") << " of "
              << list.count << " lines printed to " << a.out << '\n';
    return kOk;
}

}  // namespace kv::plantool
