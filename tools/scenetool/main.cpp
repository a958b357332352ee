// scenetool: what the 3D scene makes of a plan. Each command lives in a file of its own and is named in
// the table below.
#include <cmath>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/subsystems.h"
#include "base/sys.h"
#include "catalogue/file/data_mem.h"
#include "planning/chains/plan_slots.h"
#include "planning/file/plan_file.h"
#include "planning/plan_load_state.h"
#include "platform/desktop/message_box.h"
#include "scenetool.h"
#include "storage/rep_file.h"

namespace kv::scenetool {
namespace {

// Finds the command in a table by its first argument, runs it on the remaining arguments and
// returns its status as the exit code. main takes --catalogue out first, then starts the
// subsystems in the way the table row asks for and calls the row's function. SceneUmgebung and
// PlanLaden set up the catalogue and the plan in the planner's global state, while TakeOption,
// WholeNumber and Numbers turn argument text into checked values.
struct Command {
    const char* name;
    int (*run)(Args args, const std::string& catalogue);
    const char* usage;
    SzenenArt szene = SzenenArt::Ohne;  // render draws in a GL context, with the planner's texture table
};

// main searches this table and Usage prints it in this order, so a new command needs only a row
// here. A row without a fourth value keeps SzenenArt::Ohne.
constexpr Command kCommands[] = {
    {"textures", Textures,
     "scenetool textures [FOLDER]\n"
     "           the start-up texture requests against a program folder (default: the build's): one\n"
     "           line a request, then totals; exit 1 when a picture is missing or unreadable\n"},
    {"room", Room,
     "scenetool room PLAN [--slot N] [--view 0..5] [--obj FILE]\n"
     "           the fifteen room meshes of the slot (counts, boxes, textures, flags), its wall lines\n"
     "           and partition-wall references; --view builds them for that camera view, --obj writes\n"
     "           them as one Wavefront OBJ\n"},
    {"pick", Pick,
     "scenetool pick PLAN [--slot N] (--preset NAME | --camera X,Y,Z,GIER,NICK) --at X,Y [--size W,H]\n"
     "               [--pointable]\n"
     "           the camera pose used, then what lies under the pixel of the main view (W x H, default\n"
     "           1300 x 626): reference, series, article number, polygon, point and distance, or\n"
     "           \"wall\" or \"nothing\"\n"},
    {"render", Render,
     "scenetool render PLAN --png OUT [--slot N] [--preset NAME | --camera X,Y,Z,GIER,NICK] [--size W,H]\n"
     "                 [--shadows 0|1] [--mark CHAIN,POS]\n"
     "           one frame of the 3D view (W x H, default 1300 x 626) as the planner draws it, written\n"
     "           as a PNG picture; the camera the room form leaves unless a preset or pose is given;\n"
     "           needs a display (xvfb-run)\n",
     SzenenArt::GL},
};

int Usage() {
    std::cerr << "usage:";
    // The first text follows "usage:" after one blank; the others are indented by seven, the width
    // of "usage: ", so that all commands line up.
    for (const Command& c : kCommands) std::cerr << (&c == kCommands ? " " : "       ") << c.usage;
    std::cerr << "\nThe catalogue defaults to the sample catalogue of the build (--catalogue FILE.mem).\n";
    return kUsage;
}

// Prints every message the planner shows.
class Meldungen final : public platform::MessageBoxes {
public:
    // Every box is answered Ok at once, whatever buttons it offers, so a run never waits for
    // input.
    platform::MsgResult Show(const std::string&, const std::string& text, platform::MsgButtons) override {
        std::cout << "message: " << text << '\n';
        return platform::MsgResult::Ok;
    }
};

}  // namespace

bool SceneUmgebung(const std::string& catalogue) {
    // Splits the path after its last slash: "data/x.mem" gives the folder "data/" and the file
    // "x.mem". DataMemLoad takes no arguments, so both globals must be set before it.
    const std::string::size_type slash = catalogue.find_last_of('/');
    RepositoryFolder = slash == std::string::npos ? "" : catalogue.substr(0, slash + 1);
    DataFileName = slash == std::string::npos ? catalogue : catalogue.substr(slash + 1);
    if (!DataMemLoad()) {
        std::cerr << "scenetool: cannot load the catalogue " << catalogue << '\n';
        return false;
    }
    return true;
}

bool PlanLaden(const std::string& file, std::optional<std::int32_t> slot) {
    Meldungen boxes;
    platform::SetMessageBoxes(&boxes);
    KojenInit();
    const TPlanLadeErgebnis e = LoadPlan(PlanLoadState, file, false);
    // boxes is a local object, so it must be unregistered before any return below; otherwise the
    // global pointer would outlive it.
    platform::SetMessageBoxes(nullptr);
    if (e != TPlanLadeErgebnis::Geladen) {
        std::cerr << "scenetool: the plan " << file << " does not load (" << static_cast<int>(e) << ")\n";
        return false;
    }
    // Without a slot the current one stays as loading left it. The range can be checked only now,
    // as the plan decides how many slots there are: with 2 slots, 0 and 3 are refused.
    if (!slot) return true;
    if (*slot < 1 || *slot > Kojen.Anzahl) {
        std::cerr << "scenetool: the plan has " << int(Kojen.Anzahl) << " slot(s), not " << *slot << '\n';
        return false;
    }
    KojenSetCurrent(*slot);
    return true;
}

// Removes the first occurrence of the option together with its value: from "pick --slot 2 p" it
// returns "2" and leaves "pick p". An absent option gives nullopt and leaves bad alone; one
// without a value gives nullopt and sets bad, so callers must test bad too. It is never reset
// here, so one flag can serve several calls.
std::optional<std::string> TakeOption(Args& args, const std::string& name, bool& bad) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != name) continue;
        if (i + 1 >= args.size()) {
            bad = true;
            return std::nullopt;
        }
        // Copied before the erase, which shifts the later arguments down over this place.
        std::string value = args[i + 1];
        args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
        return value;
    }
    return std::nullopt;
}

// Accepts a decimal number from lo to hi, both included. With 1 and 20, "12" gives 12, while "12x"
// stops at the x and gives nullopt.
std::optional<std::int32_t> WholeNumber(const std::string& text, std::int32_t lo, std::int32_t hi) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // Empty text needs its own test, because strtol then returns 0 with end already on the
    // terminator.
    if (text.empty() || *end != '\0' || value < lo || value > hi) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// Reads exactly count numbers separated by commas: with 3, "1,2.5,3" passes and "1,2" is refused.
std::optional<std::vector<float>> Numbers(const std::string& text, std::size_t count) {
    std::vector<float> values;
    std::string::size_type start = 0;
    while (true) {
        const std::string::size_type comma = text.find(',', start);
        const std::string part =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        char* end = nullptr;
        const float value = std::strtof(part.c_str(), &end);
        // An empty part catches "1,,3" and a trailing comma. strtof also accepts "inf" and "nan"
        // and returns infinity on overflow, which isfinite turns away.
        if (part.empty() || *end != '\0' || !std::isfinite(value)) return std::nullopt;
        values.push_back(value);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (values.size() != count) return std::nullopt;
    return values;
}

}  // namespace kv::scenetool

int main(int argc, char** argv) {
    using namespace kv::scenetool;
    kv::SysStartClock(kv::Sys);
    Args args(argv + 1, argv + argc);
    bool bad = false;
    // Taken out before args[0] is read, so the option may stand before or after the command name.
    const std::string catalogue = TakeOption(args, "--catalogue", bad).value_or(KV_DEFAULT_CATALOGUE);
    if (bad || args.empty()) return Usage();
    try {
        for (const Command& c : kCommands)
            if (args[0] == c.name) {
                // The subsystems as the planner starts them; render with its GL texture table.
                const kv::SubsystemsScope subsystems(c.szene, kv::TLogDatei::Keine);
                // The subsystems live until this block is left, so they outlast the whole command
                // and are also shut down when it throws, before the handler below prints the
                // message.
                const int status = c.run(Args(args.begin() + 1, args.end()), catalogue);
                return status == kUsage ? Usage() : status;
            }
    } catch (const std::exception& e) {
        std::cerr << "scenetool: " << e.what() << '\n';
        return kFailed;
    }
    // Reached only when no table row has the given name.
    return Usage();
}
