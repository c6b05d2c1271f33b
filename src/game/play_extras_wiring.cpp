// Connects the hammers, the score multiplier, the hourglass and the board
// frame to the board's asks and the side panel, and loads their pictures.
#include "play_extras_wiring.h"

#include "board/board.h"
#include "board/cont_tiles.h"
#include "core/frame_timer.h"
#include "core/game_state.h"
#include "play/border.h"
#include "play/border_draw.h"
#include "play/game_counters.h"
#include "play/hammer.h"
#include "play/panel.h"
#include "play/level_flow.h"
#include "play/reveal_play.h"
#include "play/score_mult.h"
#include "play/spells.h"
#include "play/time_info.h"

namespace {

}  // namespace

void PlayExtras_LoadScreens() {
    Hammers_Init();
    TimeInfo_Load();
}

void PlayExtras_InitSubsystems() {
    GameBorderImages.Load();
    Reveal_Init();
    ContTiles_Init();
}

void PlayExtras_Wire() {
    GameBoard.asks.hammerOnMatch = Hammer_OnMatch;
    GameBoard.asks.computeFrameHoles = GameBorder_ComputeHoles;
}
