// The game's spell book in real play: the pointer, the counters, the running
// spells' frame, the preview and the debug raise.
#include "play/spells_play.h"

#include "board/board.h"
#include "core/frame_timer.h"
#include "core/mouse_state.h"
#include "fx/fx_board_link.h"
#include "play/game_counters.h"
#include "play/spell_preview_draw.h"
#include "play/spells.h"

// Connects GameSpells to the live game: pointer and frame time are copied in, the shared spell
// code runs, and the counters are copied out for the board and its effects. The running and
// preview steps read the pointer first because the spell handlers work from it. Table scroll is
// added before the cell lookup, and a void cell counts as off the board although its coordinates
// are still stored.
void GameSpells_ReadPointer() {
    const Board& b = GameBoard;
    SpellPointer& p = GameSpells.pointer;
    p.x = MouseX;
    p.y = MouseY;
    int cx = -1, cy = -1;
    p.onBoard = Board_CellAt(b, MouseX + b.TableScrollX, MouseY + b.TableScrollY, cx, cy) &&
                b.Cell(cx, cy).void_ == 0;
    p.cellX = cx;
    p.cellY = cy;
    p.rightUp = MouseUp2 > 0;
    GameSpells.frameMs = FrameMs;
    GameSpells.frameSec = FrameSec;
}

void GameSpells_CopyCounters() {
    SpellsRuning = GameSpells.SpellsRuning;
    SpellsSticked = GameSpells.SpellsSticked;
    SpellsAllowGame = GameSpells.SpellsAllowGame;
    GfxBoard.time_stop_left = GameSpells.TimeStopLeft;
    GfxBoard.time_stop_total = GameSpells.TimeStopTotal;
}

bool GameSpells_UpdateRunning() {
    GameSpells_ReadPointer();
    const bool held = Spells_UpdateRunning(GameSpells);
    GameSpells_CopyCounters();
    return held;
}

void GameSpells_StopAll() {
    Spells_StopAll(GameSpells);
    GameSpells_CopyCounters();
}

void GameSpells_DrawPreview() {
    GameSpells_ReadPointer();
    Spells_MouseSticked(GameSpells);
    SpellPreview_Draw(GameSpells.preview);
    // A right release may just have cancelled a waiting spell, so the counters are copied out
    // again.
    GameSpells_CopyCounters();
}

void GameSpells_DebugRaise() {
    for (int s = 0; s < kSpellCount; ++s) {
        // Levels go from -1 to 0, 0 to 1 and 1 to 2; a spell at 2 stays there.
        const int level = Spell_GetLevel(GameSpells, s);
        if (level == -1) Spell_SetLevel(GameSpells, s, 0);
        else if (level < 2) Spell_SetLevel(GameSpells, s, level + 1);
    }
}
