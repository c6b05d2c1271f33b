// The game's level-start reveal on the game board.
#pragma once

// What the reveal tells the tutorial above it.
struct RevealLinksT {
    void (*Tut_OnLevelIntro)() = nullptr;
};
extern RevealLinksT RevealLinks;

void Reveal_Init();
void Reveal_Reset();
void Reveal_Update();
float Reveal_GetValue(int x, int y, int pixel);
