// The gamble box in the game: the shop information box rolls and draws it,
// and every level start pays its pending prizes.
#include "game/shop_wiring.h"

#include "meta/gamble.h"
#include "play/level_outcome.h"
#include "ui/ui_hooks.h"

void Shop_Wire() {
    UiLinks.gamble_init = Gamble_Init;
    UiLinks.gamble_roll = Gamble_Roll;
    UiLinks.gamble_draw_result = Gamble_DrawResult;
    LevelReport.Gamble_ApplyPending = Gamble_ApplyPending;
}
