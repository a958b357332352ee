// The program version text and the suffix derived from it.
#include "base/program_version.h"

namespace kv {

std::string GetProgramVersion() {
    return "22.0.2.2";
}

std::string GetVersionSuffix() {
    std::string suffix = "-";
    for (char c : GetProgramVersion())
        if (c != '.') suffix += c;
    return suffix;
}

}  // namespace kv
