// Effects that start after a delay (the removal chimes) and the one effect
// whose rate keeps falling while it plays (the time-out).
#include <algorithm>

#include "core/frame_timer.h"
#include "core/sound.h"

std::vector<Snd_Delayed> SndDelayedList;
std::vector<Snd_Dynamic> SndDynamicList;

namespace {

constexpr std::int32_t kGameOverStepMs = 16;
// Falling from rate 1.0 to the floor of 0.2 takes 0.8 / 0.0025 = 320 steps, at least 5.12 seconds
// at 16 ms each.
constexpr float kGameOverRateStep = 0.0025f;
constexpr float kGameOverRateFloor = 0.2f;
constexpr std::int32_t kNeverChanges = 10000000;

// Turns the -1 of a refused request into kNoChannel, so it is never used as an index.
plat::Channel ChannelOfSlot(int slot) { return slot >= 0 ? SoundPool[slot] : plat::kNoChannel; }

}  // namespace

void SND_AddDelayed(int id, float rate, float vol, int delay, float depthStep, float x, float) {
    Snd_Delayed d;
    d.snd = id;
    d.rate = rate;
    d.pan = SND_PanFromX(x);
    d.vol = vol;
    // A delay of 0 marks an entry as already started, so an immediate sound waits 1 ms instead;
    // with 0 it would never be played.
    d.delay_play = delay == 0 ? 1 : delay;
    d.depth = -1.0f;
    d.depth_step = depthStep;
    SndDelayedList.push_back(d);
}

// Each entry first counts down, then starts, then has its depth moved every frame until its
// channel stops and it is removed.
void SND_UpdateDelayed() {
    if (SoundOff == 1) return;
    auto& list = SndDelayedList;
    for (std::size_t i = 0; i < list.size();) {
        Snd_Delayed& d = list[i];
        if (d.delay_play != 0) {
            // The fraction is cut off each frame: 20 ms less a 16.6 ms frame leaves 3, not 3.4.
            d.delay_play = static_cast<std::int32_t>(static_cast<float>(d.delay_play) - FrameMs);
            if (d.delay_play <= 0) {
                d.delay_play = 0;
                d.channel = ChannelOfSlot(SND_Play(d.snd, d.pan, d.vol, d.rate, 1.0f));
                if (d.channel == plat::kNoChannel) {
                    // After an erase the next entry sits at index i and d is no longer valid, so
                    // the loop continues without advancing.
                    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                    continue;
                }
            }
        } else {
            if (!plat::Channel_Playing(d.channel)) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            // The slide begins at -1 on the frame after the start: a step of 0.002 over 16 ms
            // gives -0.968.
            d.depth += d.depth_step * FrameMs;
            plat::Channel_SetDepth(d.channel, d.depth);
        }
        ++i;
    }
}

void SND_AddDynamic(int id, float pan, float vol, float rate) {
    if (SoundOff == 1) return;
    Snd_Dynamic d;
    d.snd = id;
    d.pan = pan;
    d.vol = vol;
    d.rate = rate;
    d.channel = ChannelOfSlot(SND_Play(id, pan, vol, rate, 0.0f));
    d.timer_change = id == kSoundGameOver ? kGameOverStepMs : kNeverChanges;
    // A refused sound is listed too, with kNoChannel; the next SND_UpdateDynamic drops it.
    SndDynamicList.push_back(d);
}

void SND_UpdateDynamic() {
    if (SoundOff == 1) return;
    auto& list = SndDynamicList;
    for (std::size_t i = 0; i < list.size();) {
        Snd_Dynamic& d = list[i];
        if (d.channel == plat::kNoChannel || !plat::Channel_Playing(d.channel)) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        d.timer_change = static_cast<std::int32_t>(static_cast<float>(d.timer_change) - FrameMs);
        // Other ids keep their rate even if their long timer runs out.
        if (d.timer_change <= 0 && d.snd == kSoundGameOver) {
            d.rate = std::max(d.rate - kGameOverRateStep, kGameOverRateFloor);
            plat::Channel_SetRate(d.channel, d.rate);
            d.timer_change = kGameOverStepMs;
        }
        ++i;
    }
}

void SND_ClearLists() {
    // Only the entries go; their channels belong to SoundPool and are not freed here.
    SndDelayedList.clear();
    SndDynamicList.clear();
}
