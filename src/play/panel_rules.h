// The side panel's rules without drawing: the mana orb's frame, its pulse,
// the chest's frame, the spell buttons' states and the tooltip's box.
#pragma once

struct SpellBook;

// Frame 0..32 of the mana orb for an amount of mana under a ceiling.
int Panel_OrbFrame(int mana, int cap);

struct ManaPulse {
    float alpha = 1.0f;
    int down = 0;  // 1 while fading out
    int left = 0;  // blinks still to come
};
void Panel_ManaPulse(ManaPulse& p, int count);
// Advances a pending pulse and gives the orb's alpha (1 when none is pending).
float Panel_UpdatePulse(ManaPulse& p, float frameSec);

struct ChestState {
    int frame = 0;
    int timer = 0;  // ms gathered since the last closing frame
};
// The chest's frame as the level's collected resources near their cap.
int Panel_ChestFrame(ChestState& c, int collected, int cap, bool hasCloseAnim, int frames, int frameMs);

// The state bits of a spell button this frame; keeps the slot's `enabled` current.
struct SpellButtonFacts {
    bool anyWaiting = false;
    bool anyChains = false;  // a non-void cell holds a chained piece
    int mana = 0;
};
int Panel_SpellButtonStates(SpellBook& book, int spell, int states, const SpellButtonFacts& facts);

struct TooltipBox {
    int x = 0, y = 0, w = 0, h = 0;
};
// The box above the pointer for a text of the given size, kept on the screen.
TooltipBox Panel_TooltipBox(int pointerX, int pointerY, int textW, int textH, int screenW, int screenH);
// Whether a point lies in a hit rectangle with its top edge left out.
bool Panel_TooltipHit(float left, float top, float right, float bottom, int x, int y);
