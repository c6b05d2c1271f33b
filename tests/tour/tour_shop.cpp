// The shop's stops of the screen tour: the stall dropping in, fresh, in the
// middle of a game and sold out, one tooltip of every kind, and the gamble
// box with each of its seven outcomes.
#include "tour/tour_shop.h"

#include "board/board.h"
#include "core/config.h"
#include "core/game_state.h"
#include "core/texts.h"
#include "fx/fx_gobj.h"
#include "meta/castle.h"
#include "meta/gamble.h"
#include "meta/saved_game.h"
#include "meta/shop.h"
#include "play/drop_menu.h"
#include "play/game_counters.h"
#include "play/spells.h"
#include "ui/gui_dlg.h"
#include "ui/msgbox.h"
#include "ui/msgbox_parts.h"

using testing_support::GameHarness;

namespace {

// Levels go in by spell index. The stops below also use -1, one step under 0, which SetupTips
// gives to spell 6 alone.
void SetSpells(std::array<int, kSpellCount> levels) {
    for (int s = 0; s < kSpellCount; ++s) Spell_SetLevel(GameSpells, s, levels[static_cast<std::size_t>(s)]);
}

// A new game at `level` with `money`, over the first city.
void NewGame(int level, int money) {
    Dlg_CloseAll();
    Match_NewGame();
    // Level and money are written after Match_NewGame, so they stand whatever values the new match
    // starts with.
    GameBoard.LevelCrt = level;
    Money = money;
    GObj_RemoveAll();
    Castle_SetCurrent(0);
    Castle_ShowCurrent();
}

// Runs no frames itself, so the caller decides how far the stall has dropped when the picture is
// taken. The pointer is parked in the lower right corner, away from the buttons, to keep tooltips
// out.
void EnterShop(GameHarness& h) {
    SetGameState(kStateShop);
    h.MoveMouse(780, 590);
}

void RunUntilStill(GameHarness& h) {
    // The cap of 200 frames ends the wait even if the stall never comes to rest.
    for (int i = 0; i < 200 && DropMenuState != kDropStill; ++i) h.RunFrames(1);
    h.RunFrames(2);
}

void Hover(GameHarness& h, int id) {
    const GUIBtn& b = *SM_Buttons[static_cast<std::size_t>(id)];
    h.MoveMouse(static_cast<int>((b.hit_x_left + b.hit_x_right) / 2), static_cast<int>((b.hit_y_top + b.hit_y_bottom) / 2));
    h.RunFrames(2);
}

// Stops after 30 frames without waiting for kDropStill, to catch the stall on its way.
void Dropping(GameHarness& h) {
    NewGame(3, 1200);
    EnterShop(h);
    h.RunFrames(30);
}

// Has no setup of its own: it carries on the drop that Dropping began, with the same level and
// money.
void Fresh(GameHarness& h) { RunUntilStill(h); }

// Spells bought up to different levels, the second chest, mana from level 6.
void MidGame(GameHarness& h) {
    NewGame(24, 2350);
    // The match's state is filled in between NewGame and EnterShop, so the new match cannot reset
    // it and the shop opens on it.
    SetSpells({1, 1, 1, 0, 1, 0, 0, 1});
    ColorResLevel = 1;
    ManaLevel = 1;
    Mana = 40;
    EnterShop(h);
    RunUntilStill(h);
}

// Everything bought: the spells and the chest sold out (a loaded match keeps the chest's button).
void SoldOut(GameHarness& h) {
    NewGame(90, 5400);
    SetSpells({2, 2, 2, 2, 2, 2, 2, 2});
    ColorResLevel = 3;
    ManaLevel = 2;
    // Clears only the hidden bit and leaves the button's other state bits as they were.
    SM_Buttons[kSmTreasure]->states &= ~kBtnHidden;
    EnterShop(h);
    RunUntilStill(h);
}

// One setup serves the whole run of tooltips: level 4 is too early for mana, and 650 coins are too
// few for the life.
void SetupTips(GameHarness& h) {
    NewGame(4, 650);
    // Spell 6 is one level behind the rest, so it is on offer while spell 1 has to wait for it.
    SetSpells({0, 0, 0, 0, 0, 0, -1, 0});
    EnterShop(h);
    RunUntilStill(h);
}
void TipSpellOnOffer(GameHarness& h) { Hover(h, kSmSpell0 + 6); }
void TipSpellAhead(GameHarness& h) { Hover(h, kSmSpell0 + 1); }
void TipTreasure(GameHarness& h) { Hover(h, kSmTreasure); }
void TipLifeTooDear(GameHarness& h) { Hover(h, kSmLife); }
void TipManaEarly(GameHarness& h) { Hover(h, kSmMana); }
void TipGamble(GameHarness& h) { Hover(h, kSmGamble); }
void TipWater(GameHarness& h) { Hover(h, kSmWater); }
void TipPests(GameHarness& h) { Hover(h, kSmPests); }
void TipManaFull(GameHarness& h) {
    // Lifts the running game from level 4 past the mana limit of level 6. TipManaBuy relies on
    // this level staying set.
    GameBoard.LevelCrt = 12;
    Mana = 79;
    Hover(h, kSmMana);
}
void TipManaBuy(GameHarness& h) {
    Mana = 20;
    // The pointer already rests on the mana button from the stop before. Leaving it for a frame
    // makes the next Hover a new one, with mana at 20.
    h.MoveMouse(780, 590);
    h.RunFrames(1);
    Hover(h, kSmMana);
}

// The gamble box over the shop, showing outcome k.
template <int k>
void GambleBox(GameHarness& h) {
    // The outcome is a template argument because a stop's go is a plain function pointer that
    // takes only the harness. Closing all boxes first removes the previous outcome's box.
    Dlg_CloseAll();
    h.MoveMouse(780, 590);
    MsgBox_ShopInfo_Open();
    // The outcome is set by hand rather than drawn by chance, so each picture shows the one it
    // names. The font is then fitted again to that outcome's text.
    GambleResult = k;
    MsgBoxTextFont = Box_FitFont(GambleTexts[k], 27, 280, 40);
    h.RunFrames(3);
}

void RisingOut(GameHarness& h) {
    Dlg_CloseAll();
    DropMenu_RiseOut();
    h.RunFrames(25);
}

}  // namespace

// The order of the table matters, as many stops build on the state the one before left behind.
std::vector<TourStop> Tour_ShopStops() {
    return {
        {"shop_dropping", "shop: the stall dropping in over the city, half-way", Dropping},
        {"shop_fresh", "shop: a fresh game after level 3, 1200 coins, nothing bought yet", Fresh},
        {"shop_mid_game", "shop: level 24, spells at their second and third levels, the second chest", MidGame},
        {"shop_sold_out", "shop: every spell and the chest sold out (a loaded match)", SoldOut},
        {"shop_tip_spell", "shop tooltip: a spell on offer, with the buy line", [](GameHarness& h) {
             SetupTips(h);
             TipSpellOnOffer(h);
         }},
        {"shop_tip_spell_ahead", "shop tooltip: a spell level that waits for the other spells", TipSpellAhead},
        {"shop_tip_treasure", "shop tooltip: the next chest and its cap", TipTreasure},
        {"shop_tip_too_dear", "shop tooltip: the life, too dear for 650 coins", TipLifeTooDear},
        {"shop_tip_mana_early", "shop tooltip: mana before level 6", TipManaEarly},
        {"shop_tip_gamble", "shop tooltip: the gamble box", TipGamble},
        {"shop_tip_water", "shop tooltip: water", TipWater},
        {"shop_tip_pests", "shop tooltip: pesticide", TipPests},
        {"shop_tip_mana_full", "shop tooltip: mana already full", TipManaFull},
        {"shop_tip_mana", "shop tooltip: mana on offer", TipManaBuy},
        {"gamble_life", "gamble box: an extra life", GambleBox<kGambleLife>},
        {"gamble_money", "gamble box: 500 coins", GambleBox<kGambleMoney>},
        {"gamble_more_money", "gamble box: 1000 coins", GambleBox<kGambleMoreMoney>},
        {"gamble_hammer", "gamble box: the hammers charged for the next level", GambleBox<kGambleHammer>},
        {"gamble_mana", "gamble box: mana filled at the next level", GambleBox<kGambleMana>},
        {"gamble_time", "gamble box: 60 seconds more at the next level", GambleBox<kGambleTime>},
        {"gamble_nothing", "gamble box: empty", GambleBox<kGambleNothing>},
        {"shop_rising_out", "shop: Back pressed, the stall rising out", RisingOut},
    };
}
