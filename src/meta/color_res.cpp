// The colour resources (see color_res.h).
#include "meta/color_res.h"

#include <algorithm>
#include <iterator>

#include "core/mouse_state.h"
#include "core/player_volumes.h"
#include "core/sound.h"
#include "fx/fx_effects.h"
#include "meta/tutorial.h"
#include "play/game_counters.h"

// Keeps the colour pots, their pooled total Brc and the level's running sum in step. Single gains
// and payments go through ColorRes_Add, which may refuse, clamps the pot and recomputes Brc;
// ColorRes_Spend calls it for one pot after another. The cap is compared with the level sum and
// not with the pots, so ColorRes_Reset makes room for new gains while the pots keep their
// contents.
std::int32_t ColorResCaps[kTreasureLevels] = {400, 650, 900, 1500};
std::int32_t TreasureUnlimited = 0;

namespace {

// The bag or chest closes beside the side panel's chest, with a spark spiral there.
void CapReached(int treasure_level) {
    SND_PlayObjAtX(treasure_level == 0 ? SndBagClose : SndChestClose, FxVolume[PlayerCrt], 1.0f,
                   static_cast<float>(MouseX), static_cast<float>(MouseY));
    Gfx_SparkSpiral(724, 222, 3);
}

}  // namespace

int ColorRes_Cap() { return ColorResCaps[std::clamp<std::int32_t>(ColorResLevel, 0, kTreasureLevels - 1)]; }

int ColorRes_Add(int colour, int amount, int forced) {
    if (colour < 0 || colour >= kColorResColours) return 0;
    Tut_OnColorResAdd(colour, amount);
    std::int32_t& pot = ColorResPots[colour];
    const int cap = ColorRes_Cap();
    if (!forced && !TreasureUnlimited) {
        // Once the cap is reached only gains are refused; a negative amount still passes.
        if (ColorResSum >= cap && amount > 0) return 0;
        if (pot < 1 && amount < 0) return 0;
    }
    pot = std::max<std::int32_t>(0, pot + amount);
    if (amount > 0) ColorResGained[colour] += amount;
    if (!forced) {
        // The cap is checked before the add, so the unit that reaches it still counts.
        if (ColorResSum < cap && ColorResSum + amount >= cap) CapReached(ColorResLevel);
        ColorResSum = std::max<std::int32_t>(0, ColorResSum + amount);
    }
    Brc = ColorRes_Total();
    return 1;
}

int ColorRes_Spend(int total) {
    int owed = total;
    for (int c = 0; c < kColorResColours; ++c) {
        // Owing 50 with pots of 30 and 40 empties the first and takes 20 from the second. Check
        // the total beforehand: when the pots fall short, they are already empty by the time 0 is
        // returned.
        if (ColorResPots[c] >= owed) {
            ColorRes_Add(c, -owed, 0);
            return 1;
        }
        if (ColorResPots[c] > 0) {
            owed -= ColorResPots[c];
            ColorRes_Add(c, -ColorResPots[c], 0);
        }
    }
    return owed <= 0 ? 1 : 0;
}

void ColorRes_Reset() {
    std::copy(std::begin(kColorResCapsDefault), std::end(kColorResCapsDefault), ColorResCaps);
    ColorResSum = 0;
    std::fill(ColorResGained, ColorResGained + kColorResColours, 0);
}

void ColorRes_ResetAll() {
    std::fill(ColorResPots, ColorResPots + kColorResColours, 0);
    Brc = 0;
    ColorRes_Reset();
}

void ColorRes_UndoLevelGains() {
    // Spending may have left less than was gained: a pot of 20 with a gain of 50 ends at 0.
    for (int c = 0; c < kColorResColours; ++c) ColorResPots[c] = std::max(0, ColorResPots[c] - ColorResGained[c]);
    Brc = ColorRes_Total();
}

void ColorRes_LevelUp() { ColorResLevel = (ColorResLevel + 1) % kTreasureLevels; }

void ColorRes_AfterLoad() {
    for (int c = 0; c < kColorResColours; ++c) ColorResPots[c] = std::max(0, ColorResPots[c]);
    ColorResSum = std::max(0, ColorResSum);
    Brc = ColorRes_Total();
}
