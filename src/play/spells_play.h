// The game's spell book in real play: the pointer as the spells read it, the
// counters the rest of the game reads copied out, and the play frame's share
// (the running spells, the waiting spells' preview, the stop at a level start).
#pragma once

// This frame's pointer and frame time into GameSpells.
void GameSpells_ReadPointer();
// The spell book's counters out to the game's counters and the board's effects.
void GameSpells_CopyCounters();
// Runs the running spells; true when one of them holds the board this frame.
bool GameSpells_UpdateRunning();
void GameSpells_StopAll();
// The waiting spells follow the pointer and draw their preview on the board.
void GameSpells_DrawPreview();
// Debug key: every spell one level up (a spell not owned becomes owned).
void GameSpells_DebugRaise();
