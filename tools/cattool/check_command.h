// cattool check: the faults of a catalogue file, from its directory and from the tables the planner's loader
// makes of it.
#pragma once

#include <ostream>
#include <string>

namespace kv::cattool {

// A line into `out` for each fault (the directory's, the loader's refusal in the loader's own words, or the
// loaded tables'), or one "ok"; kOk only when there is none and every line was written. An input that is no
// catalogue file of a sane size is refused with its message on the error stream.
int Check(const std::string& file, std::ostream& out);

}  // namespace kv::cattool
