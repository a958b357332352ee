// scenetool's shared pieces: the planner's surroundings for a plan, the plan load, the argument readers,
// and the commands.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kv::scenetool {

inline constexpr int kOk = 0;
inline constexpr int kFailed = 1;
inline constexpr int kUsage = 2;

// The arguments after the command's name.
using Args = std::vector<std::string>;

// Loads the catalogue file into the started subsystems, as start-up does; on false the message is out.
bool SceneUmgebung(const std::string& catalogue);
// Loads the plan as the planner does (messages printed), then makes plan slot `slot` current when given;
// false with a message when the load or the slot fails.
bool PlanLaden(const std::string& file, std::optional<std::int32_t> slot);

// The value after an option (`--slot 2`), removed from the arguments with it; nothing when absent. A
// missing value leaves `bad` set.
std::optional<std::string> TakeOption(Args& args, const std::string& name, bool& bad);
// A whole number, or nothing when the text is not one or out of [lo, hi].
std::optional<std::int32_t> WholeNumber(const std::string& text, std::int32_t lo, std::int32_t hi);
// Numbers separated by commas ("1,2,3"); nothing unless there are exactly `count` of them.
std::optional<std::vector<float>> Numbers(const std::string& text, std::size_t count);

// textures [FOLDER]: the start-up texture requests against a program folder (default: the build's);
// the catalogue is not read.
int Textures(Args args, const std::string& catalogue);
// room PLAN [--slot N] [--view 0..5] [--obj FILE]
int Room(Args args, const std::string& catalogue);
// pick PLAN [--slot N] (--preset NAME | --camera X,Y,Z,GIER,NICK) --at X,Y [--size W,H] [--pointable]
int Pick(Args args, const std::string& catalogue);
// render PLAN --png OUT [--slot N] [--preset NAME | --camera X,Y,Z,GIER,NICK] [--size W,H] [--shadows 0|1]
//        [--mark CHAIN,POS]
int Render(Args args, const std::string& catalogue);

}  // namespace kv::scenetool
