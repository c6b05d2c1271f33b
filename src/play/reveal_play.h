// The game's level-start reveal on the game board.
#pragma once

// What the reveal tells the tutorial above it.
struct RevealLinks {
    void (*Tut_OnLevelIntro)() = nullptr;
};
extern RevealLinks RevealHooks;

void Reveal_Init();
void Reveal_Reset();
void Reveal_Update();
float Reveal_GetValue(int x, int y, int pixel);
