// scenetool: runs parts of the 3D scene without a display, for checking data and finding faults.
#include <iostream>
#include <span>
#include <string_view>
#include <vector>

#include "scenetool/scenetool_commands.h"

namespace {

using namespace kv::scenetool;

struct Command {
    std::string_view name;
    std::string_view usage;  // arguments and what it does
    int (*run)(std::span<const std::string_view> args);
};

// One row a command.
constexpr Command kCommands[] = {
    {"textures",
     "[FOLDER]   the start-up texture requests against a program folder (default: the\n"
     "                     build's): one line a request, then totals; exit 1 when a picture\n"
     "                     is missing or unreadable",
     TexturesCommand},
};

int Usage() {
    std::cerr << "usage:\n";
    for (const Command& command : kCommands)
        std::cerr << "  scenetool " << command.name << " " << command.usage << "\n";
    return kUsage;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::vector<std::string_view> args(argv + 2, argv + argc);
    for (const Command& command : kCommands)
        if (command.name == argv[1]) return command.run(args);
    return Usage();
}
