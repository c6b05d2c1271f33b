/*
 * Time is counted in microseconds from a steady clock read at program start, or from a separate
 * counter while the virtual clock is on; milliseconds and sleep follow the same switch.
 */
#include "platform/clock.h"

#include <chrono>
#include <thread>

namespace plat {
namespace {

using SteadyClock = std::chrono::steady_clock;

const SteadyClock::time_point kStart = SteadyClock::now();
bool g_virtual = false;
std::int64_t g_virtual_us = 0;

}  // namespace

std::int64_t Clock_Micros() {
    if (g_virtual) return g_virtual_us;
    return std::chrono::duration_cast<std::chrono::microseconds>(SteadyClock::now() - kStart).count();
}

int Millisecs() { return static_cast<int>(Clock_Micros() / 1000); }

void Delay(int ms) {
    if (ms <= 0) return;
    if (g_virtual) {
        g_virtual_us += static_cast<std::int64_t>(ms) * 1000;
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void Clock_UseVirtual(bool on) {
    // Virtual time carries on from the real reading, so switching on makes no jump; switching on
    // twice keeps the count.
    if (on && !g_virtual) g_virtual_us = Clock_Micros();
    g_virtual = on;
}

bool Clock_IsVirtual() { return g_virtual; }

void Clock_Advance(std::int64_t us) {
    if (g_virtual && us > 0) g_virtual_us += us;
}

}  // namespace plat
