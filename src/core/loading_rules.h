// The loading screen's arithmetic: when a redraw is due, how far the bar is
// filled and how the two plant slots step through their strips. Kept apart
// from the drawing so each rule is tested without a window.
#pragma once

constexpr int kLoadingRedrawMinMs = 50;
constexpr int kLoadingBarStart = 97;   // pixels of the fill always shown
constexpr int kLoadingBarSpan = 180;   // pixels the whole total adds
constexpr int kLoadingMinShowMs = 2500;
constexpr int kLoadingLastLogoMs = 4000;
constexpr int kLoadingFirstLogoMs = 2000;

// The expected total as the bar divides by it: a stored total below 1 (a
// damaged settings file) counts as the first start's 410.
int Loading_UsableTotal(int total);

// True when at least 50 ms passed since the last draw and the progress moved
// by at least 1/200 of the total since then (or nothing was drawn yet).
bool Loading_ShouldRedraw(int now_ms, int last_draw_ms, int progress, int last_drawn, int total);

// Width of the fill's clip: 97 + progress x 180 / total, never past the
// whole bar (97 + 180) and never below its start.
int Loading_BarClipWidth(int progress, int total);

// One slot of the plant animation: which of the shown plant types, and its frame.
struct LoadingPlantSlot {
    int index = 0;  // into the two shown plant types
    int frame = 0;
};
// The next frame; past the type's last frame the slot moves to the other
// type at frame 0. frames_of gives a type's frame count (below 1 counts as 1).
void Loading_NextPlantFrame(LoadingPlantSlot& slot, int (*frames_of)(int index));
