// The shop and the gamble box in the game: state 6 is the shop, the shop
// information box rolls and draws the gamble, and every level start pays its
// pending prizes.
#include "shop_wiring.h"

#include "core/game_state.h"
#include "meta/gamble.h"
#include "meta/shop.h"
#include "play/level_outcome.h"
#include "ui/box_actions.h"

void Shop_Wire() {
    BoxActions.gamble_init = Gamble_Init;
    BoxActions.gamble_roll = Gamble_Roll;
    BoxActions.gamble_draw_result = Gamble_DrawResult;
    LevelReport.Gamble_ApplyPending = Gamble_ApplyPending;
    BoxActions.shop_enable_back = SM_EnableBack;
    GameState_Register(kStateShop, StateHandlers{SM_Frame, SM_OnEnter, SM_OnExit});
}
