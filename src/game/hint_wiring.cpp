// Connects the hint and the no-move repair to the play frame (through the
// level flow's links) and the hint marker effect.
#include "game/hint_wiring.h"

#include "board/board.h"
#include "board/hints.h"
#include "core/frame_timer.h"
#include "core/game_state.h"
#include "core/mouse_state.h"
#include "fx/fx_effects.h"
#include "play/level_flow_links.h"

void Hints_Wire() {
    GameBoard.hint.showMarker = Gfx_HintMarker;
    LevelLinks.Hint_NoMoveCheck = [] { Board_CheckNoMoves(GameBoard, FrameCounter); };
    LevelLinks.Hint_Update = [](int x, int y, int min_len) {
        Hint_Update(GameBoard, x, y, min_len, static_cast<int>(FrameMs));
    };
    LevelLinks.Hint_AutoMove = [] { return Hint_AutoMove(GameBoard, MouseX, MouseY); };
}
