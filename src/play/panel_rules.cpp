// The side panel's rules without drawing.
#include "play/panel_rules.h"

#include <algorithm>

#include "play/spells.h"
#include "ui/gui_btn.h"

// Multiplies before dividing, in 64 bits, so small amounts are not lost and large ones do not
// overflow. Mana 50 of 100 gives frame 16; a full orb gives 33, clamped to 32.
int Panel_OrbFrame(int mana, int cap) {
    if (cap <= 0) return 0;
    return std::clamp(static_cast<int>(static_cast<long long>(mana) * 33 / cap), 0, 32);
}

void Panel_ManaPulse(ManaPulse& p, int count) {
    p.alpha = 1.0f;
    p.down = 1;
    p.left = count;
}

// Alpha moves by 6 a second, so a fade each way takes about a sixth of a second. A blink is
// counted off only when the orb is bright again.
float Panel_UpdatePulse(ManaPulse& p, float frameSec) {
    if (p.left <= 0) return 1.0f;
    if (p.down == 1) {
        p.alpha -= 6.0f * frameSec;
        if (p.alpha <= 0) p.down = 0;
    } else {
        p.alpha += 6.0f * frameSec;
        if (p.alpha >= 1) {
            p.down = 1;
            p.left -= 1;
        }
    }
    return std::clamp(p.alpha, 0.0f, 1.0f);
}

// Below the cap the frame follows the fill: 300 of 400 gives 3. At the cap it jumps to 5, then
// moves one frame whenever more than 20 ms have gathered, and stays on the last.
int Panel_ChestFrame(ChestState& c, int collected, int cap, bool hasCloseAnim, int frames, int frameMs) {
    if (cap > 0 && collected < cap) {
        c.frame = std::clamp(static_cast<int>(static_cast<long long>(collected) * 5 / cap), 0, 4);
        c.timer = 0;
        return c.frame;
    }
    if (!hasCloseAnim) return c.frame = 4;
    if (c.frame < 5) {
        c.frame = std::min(5, frames - 1);
        c.timer = 0;
        return c.frame;
    }
    c.timer += frameMs;
    if (c.timer > 20 && c.frame < frames - 1) {
        c.frame += 1;
        c.timer = 0;
    }
    return c.frame;
}

// The order decides: a waiting spell disables every button, and `enabled` changes only when the
// mana test is reached.
int Panel_SpellButtonStates(SpellBook& book, int spell, int states, const SpellButtonFacts& facts) {
    if (facts.anyWaiting) return states | kBtnDisabled;
    const int slot = Spell_GetIndex(book, spell);
    if (slot < 0) return states | kBtnDisabled | kBtnHidden;
    states &= ~kBtnHidden;
    SpellData& d = book.SpellDataTable[static_cast<std::size_t>(slot)];
    if (spell == kSpellChainDestroy && !facts.anyChains) return states | kBtnDisabled;
    // A running spell keeps its button dark until it ends; only Time Stop may restart.
    if (d.runing == 1 && spell != kSpellTimeStop) return states | kBtnDisabled;
    if (facts.mana < book.SpellTypeTable[static_cast<std::size_t>(slot)].mana) {
        d.enabled = 0;
        return states | kBtnDisabled;
    }
    d.enabled = 1;
    return states & ~kBtnDisabled;
}

// At pointer x 790 on an 800 screen, a text 100 wide gives a box 116 wide, moved left to 684.
TooltipBox Panel_TooltipBox(int pointerX, int pointerY, int textW, int textH, int screenW, int screenH) {
    TooltipBox b{pointerX, 0, textW + 16, textH + 16};
    b.y = pointerY - b.h;
    if (b.x < 0) b.x = 0;
    else if (b.x + b.w > screenW) b.x = screenW - b.w;
    if (b.y < 0) b.y = 0;
    else if (b.y + b.h > screenH) b.y = screenH - b.h;
    return b;
}

bool Panel_TooltipHit(float left, float top, float right, float bottom, int x, int y) {
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    return fx >= left && fx <= right && fy > top && fy <= bottom;
}
