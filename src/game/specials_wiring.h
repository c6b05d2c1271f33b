// Connects the special pieces to the game: the board's action hooks, the
// level flow's per-frame links, and the effects and rewards they ask for.
#pragma once

struct SpecialEffectCall;

void Specials_Wire();
// Turns one effect the special pieces ask for into the pooled effect,
// particle or map effect that shows it.
void Specials_ShowEffect(const SpecialEffectCall& c);
