// Time: a microsecond counter for the frame timer, a millisecond clock for
// everything else, and sleep. Tests switch to a virtual clock that only moves
// when told (or when the game sleeps), so runs are exactly repeatable.
#pragma once
#include <cstdint>

namespace plat {

std::int64_t Clock_Micros();  // monotonic
int Millisecs();              // monotonic milliseconds since start-up
void Delay(int ms);           // sleeps; on the virtual clock it advances the clock instead

void Clock_UseVirtual(bool on);
bool Clock_IsVirtual();
void Clock_Advance(std::int64_t us);  // virtual clock only

}  // namespace plat
