// plantool picture: loads a plan and writes one slot's floor plan picture, or with --kranz its cornice
// picture(s), as the 2D window exports them; Qt draws offscreen.
#include <iostream>
#include <string>
#include <vector>

#include "output/plan2d/plan_pictures.h"
#include "planning/chains/plan_slots.h"
#include "planning/file/plan_file.h"
#include "plantool.h"
#include "platform/qt/qt_canvas.h"
#include "storage/options.h"

namespace kv::plantool {
namespace {

int PictureUsage() {
    std::cerr << "plantool: picture FILE OUT.jpg [--slot 1..3] [--kranz] [--numbers]\n";
    return kUsage;
}

}  // namespace

int Picture(const std::vector<std::string>& args) {
    if (args.size() < 3) return PictureUsage();
    const std::string& file = args[1];
    const std::string& out = args[2];
    std::int32_t slot = 1;
    bool kranz = false, numbers = false;
    for (std::size_t i = 3; i < args.size(); ++i) {
        if (args[i] == "--kranz") {
            kranz = true;
        } else if (args[i] == "--numbers") {
            numbers = true;
        } else if (args[i] == "--slot" && i + 1 < args.size() &&
                   (args[i + 1] == "1" || args[i + 1] == "2" || args[i + 1] == "3")) {
            slot = std::stoi(args[++i]);
        } else {
            return PictureUsage();
        }
    }
    if (!InputFileFits(file)) return kFailed;
    int meldungen = 0;
    if (PlanLaden(file, meldungen) != TPlanLadeErgebnis::Geladen) {
        std::cerr << "plantool: " << file << " could not be loaded\n";
        return kFailed;
    }
    if (slot > Kojen.Anzahl) {
        std::cerr << "plantool: the plan has " << int(Kojen.Anzahl) << " slots\n";
        return kFailed;
    }
    Kojen.Aktuell = static_cast<std::uint8_t>(slot);
    Option.METRICS = 2;  // lengths in millimetres, as the planner's default options show them
    if (numbers != Option.NRIN2D) {
        // The symbols carry the numbers only when built with them.
        Option.NRIN2D = numbers;
        KojeBuildMeshes(Kojen.Koje[slot]);
    }
    platform::EnsureOffscreenApplication();
    platform::QtPictureService pictures;
    platform::SetPictures(&pictures);
    struct Zuruecksetzen {
        ~Zuruecksetzen() { platform::SetPictures(nullptr); }
    } zuruecksetzen;
    if (!kranz) {
        ExportGrundriss(out);
        std::cout << "slot " << slot << ": floor plan written to " << out << '\n';
        return kOk;
    }
    const std::int32_t bilder = ExportKranz(out);
    std::cout << "slot " << slot << ": " << bilder << " cornice picture" << (bilder == 1 ? "" : "s")
              << (bilder == 0 ? " (no cornice pieces)" : "") << '\n';
    return kOk;
}

}  // namespace kv::plantool
