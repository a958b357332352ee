// The program version text and the suffix derived from it.
#pragma once

#include <string>

namespace kv {

// "22.0.2.2": written into options.ini and plan files, and checked when they are read.
std::string GetProgramVersion();
// "-" and the version without its dots ("-22022"): names the per-user folder.
std::string GetVersionSuffix();

}  // namespace kv
