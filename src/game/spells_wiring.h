// The spells and the side panel wired into the running game.
#pragma once

// Effect creators the spells use that the effect catalogue does not hold
// yet; while one is unset the spells use the nearest existing effect.
struct SpellFxLinks {
    void (*chromaSpark)(int x, int y) = nullptr;                           // Gfx_ChromaSpark
    void (*lightningBolt)(int x, int y, float angle, float scale) = nullptr;  // Gfx_LightningBolt
    void (*hourglassGlowReset)() = nullptr;                                // the hourglass's glow timer := 0
};
extern SpellFxLinks SpellEffects;

void Spells_Wire();
