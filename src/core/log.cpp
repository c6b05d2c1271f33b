/*
 * Prints and flushes each line at once, so it outlives a later crash; starting a capture drops old
 * lines, stopping one keeps them readable.
 */
#include "core/log.h"

#include <cstdio>

namespace {
bool g_capture = false;
std::vector<std::string> g_captured;
}  // namespace

void Log(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    if (g_capture) g_captured.emplace_back(line);
}

void Log_Capture(bool on) {
    g_capture = on;
    if (on) g_captured.clear();
}

const std::vector<std::string>& Log_Captured() { return g_captured; }
