// Redraw throttle, bar clip and plant-slot steps of the loading screen.
#include "core/loading_rules.h"

#include <algorithm>

#include "core/config_bin.h"

int Loading_UsableTotal(int total) { return total < 1 ? kLoadingTotalDefault : total; }

bool Loading_ShouldRedraw(int now_ms, int last_draw_ms, int progress, int last_drawn, int total) {
    if (now_ms - last_draw_ms < kLoadingRedrawMinMs) return false;
    if (last_drawn == -1) return true;
    // Multiplied before the integer division, in long long to avoid overflow. With a total of 410,
    // 2 ticks give 400 / 410 = 0 and 3 give 600 / 410 = 1, so the third tick is due.
    const long long step = static_cast<long long>(progress - last_drawn) * 200 / Loading_UsableTotal(total);
    return step >= 1;
}

int Loading_BarClipWidth(int progress, int total) {
    // For 205 of 410 the fill is 205 * 180 / 410 = 90, so the clip is 187 wide.
    const long long fill = static_cast<long long>(std::max(progress, 0)) * kLoadingBarSpan / Loading_UsableTotal(total);
    return kLoadingBarStart + static_cast<int>(std::min<long long>(fill, kLoadingBarSpan));
}

void Loading_NextPlantFrame(LoadingPlantSlot& slot, int (*frames_of)(int index)) {
    ++slot.frame;
    const int frames = std::max(1, frames_of ? frames_of(slot.index) : 1);
    if (slot.frame >= frames) {
        slot.index = slot.index == 0 ? 1 : 0;
        slot.frame = 0;
    }
}
