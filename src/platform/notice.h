// The modal notice: the one box that blocks the game until dismissed. On a
// desktop it is a system message box; under the dummy video driver (tests,
// CI) it is written to standard error and returns at once.
#pragma once
#include <string>
#include <vector>

namespace plat {

void Notice_Show(const std::string& title, const std::string& text);

// Quiet: notices are neither shown nor kept (fuzzers and benchmarks show
// thousands of them a second).
void Notice_SetQuiet(bool quiet);

// Every notice shown so far (tests read it).
const std::vector<std::string>& Notice_History();
void Notice_ClearHistory();

}  // namespace plat
