// What program start-up sets for the rest of the program to read.
#pragma once

namespace kv {

// False until the catalogue is loaded; nothing is drawn or animated before.
extern bool PlannerStarted;
// The application title.
inline constexpr const char* kApplicationTitle = "Morvel Kavento 22";

}  // namespace kv
