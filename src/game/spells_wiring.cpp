// The spells in real play: the game's spell book on the game board, and the
// board's click handed to a waiting spell first.
#include "spells_wiring.h"

#include "board/board.h"
#include "play/spells.h"
#include "play/spells_play.h"

void Spells_Wire() {
    Spells_Init(GameSpells);
    GameSpells.board = &GameBoard;

    GameBoard.asks.spellsOnTableClick = [](int, int) {
        GameSpells_ReadPointer();
        const bool taken = Spells_OnTableClick(GameSpells) == 0;
        GameSpells_CopyCounters();
        return taken;
    };
}
