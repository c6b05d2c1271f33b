// The level flow's helpers: the sound it plays, the save it asks for, the
// player's level records (play/level_records.h) and the calls through the
// slots of what the level tells the layers above (play/level_outcome.h).
// Everything beside the flow and below it is called directly.
#pragma once
#include <cstdint>

#include "play/level_outcome.h"
#include "play/level_records.h"

// One of the sound table's effects; volume is a factor of the player's effect volume.
void Flow_Sound(int effect, float volume, float rate = 1.0f);
// Saves the match; a failure is logged and shown, never fatal.
void Flow_MatchSave(int level, int with_board);

template <typename Fn, typename... Args>
inline void Flow_Call(Fn fn, Args... args) {
    if (fn) fn(args...);
}
template <typename Fn, typename... Args>
inline bool Flow_Ask(Fn fn, Args... args) {
    return fn ? fn(args...) : false;
}
