// cattool find, parse and hint: what the article finder makes of typed lines on a catalogue file.
#pragma once

#include <string>
#include <vector>

// args: "find" FILE.mem LINE [--context MODEL]; "parse" FILE.mem TEXT; "hint" FILE.mem TEXT N. The exit
// status (0 ok, 1 failed, 2 usage).
int FinderCommand(const std::vector<std::string>& args);
