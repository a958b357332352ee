// plantool's shared pieces: the catalogue and element classes a plan needs, the input check, and the
// sample command.
#pragma once

#include <string>
#include <vector>

namespace kv::plantool {

inline constexpr int kOk = 0;
inline constexpr int kFailed = 1;
inline constexpr int kUsage = 2;

// Loads the catalogue file and registers the element classes and mesh builders; on false the message is
// out.
bool PlanUmgebung(const std::string& catalogue);
// An input must be a regular file of a sane size; on false the message says why.
bool InputFileFits(const std::string& name);

// sample RECIPE OUT: builds the plan the recipe describes by placing its articles, and saves it.
int Sample(const std::string& recipe, const std::string& out);
// cornice FILE [--svg OUT]: the cornice pieces of every chain with a cornice and their plan symbols.
int Cornice(const std::string& file, const std::string& svgFile);

}  // namespace kv::plantool
