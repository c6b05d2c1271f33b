// The diagnostic log: one line per call on standard output, each starting with
// the operation's name and a colon. Tests can capture the lines.
#pragma once
#include <string>
#include <string_view>
#include <vector>

void Log(std::string_view line);

// Capturing for tests: while on, lines are kept as well as printed.
void Log_Capture(bool on);
const std::vector<std::string>& Log_Captured();
