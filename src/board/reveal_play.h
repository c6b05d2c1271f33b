// The game's level-start reveal on the game board.
#pragma once

struct RevealLinks {
    void (*Tut_OnLevelIntro)() = nullptr;
    void (*MsgBox_LevelStart)() = nullptr;  // opens the level-start box
};
extern RevealLinks RevealHooks;

void Reveal_Init();
void Reveal_Reset();
void Reveal_Update();
float Reveal_GetValue(int x, int y, int pixel);
