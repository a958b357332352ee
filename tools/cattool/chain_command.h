// cattool chain: the chain logic of a series on a chain of catalogue rows, shown before and after.
#pragma once

#include <string>
#include <vector>

// args: "chain", FILE.mem, SERIES, KEYS...; the exit status (0 ok, 1 failed, 2 usage).
int ChainCommand(const std::vector<std::string>& args);
