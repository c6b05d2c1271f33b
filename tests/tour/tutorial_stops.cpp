// The tour's stops for the tutorial's boxes and the goddess's scenes: each
// brings about one step or one mood in the running game, as a new player meets it.
#include <algorithm>

#include "board/board.h"
#include "core/config_bin.h"
#include "core/config.h"
#include "core/game_state.h"
#include "meta/castle.h"
#include "meta/ishtar.h"
#include "meta/saved_game.h"
#include "meta/shop.h"
#include "meta/shop_rules.h"
#include "meta/tutorial.h"
#include "meta/tutorial_box.h"
#include "platform/input.h"
#include "play/game_counters.h"
#include "play/drop_menu.h"
#include "play/level_flow.h"
#include "play/spells.h"
#include "support/tutorial_player.h"
#include "tour/tour_stops.h"
#include "ui/gui_dlg.h"

using testing_support::GameHarness;

namespace {

// The tour's player has seen nothing of the tutorial yet.
void FreshTutorial() {
    for (Tutorial*& t : TutSteps) t = nullptr;
    Tut_RegisterAll();
    std::fill_n(TutStates + PlayerCrt * kTutStepSlots, kTutStepSlots, 0);
    Tut_Reset();
}

void Done(std::initializer_list<int> steps) {
    for (int s : steps) Tut_State(s) |= 1;
}

void IntoLevel(GameHarness& h, int level) {
    Dlg_CloseAll();
    GamePaused = 0;
    GameBoard.LevelCrt = level;
    Level_StartAt(level);
    h.RunFrames(3);
}

void Welcome(GameHarness& h) {
    FreshTutorial();
    IntoLevel(h, 1);
    for (int i = 0; i < 120 && TutCrt != 0; ++i) h.RunFrames(1);
    h.RunFrames(2);
}

void FirstHint(GameHarness& h) {
    h.TapKey(plat::vk::kReturn);
    h.RunFrames(2);
    h.PassLevelStart();
    h.RunFrames(30);
}

void TileBox(GameHarness& h) {
    Tut_Reset();
    Done({1, 2});
    Tut_OnTileRemoved(3, 3);
    h.RunFrames(20);
}

void HourglassBox(GameHarness& h) {
    FreshTutorial();
    IntoLevel(h, 2);
    h.PassLevelStart();
    h.RunFrames(20);
}

void HammerHint(GameHarness& h) {
    Tut_CloseDlg();
    h.RunFrames(2);
    Tut_OnHammerAvailable(1);
    h.RunFrames(25);
}

void StrikeHint(GameHarness& h) {
    Tut_OnHammerPressed();
    h.RunFrames(25);
}

void OrbBox(GameHarness& h) {
    FreshTutorial();
    IntoLevel(h, 6);
    h.PassLevelStart();
    Done({4, 13});
    Tut_Reset();
    Spell_SetLevel(GameSpells, 5, 0);
    Tut_OnManaAdd(1, 0);
    h.RunFrames(25);
}

void Mood(GameHarness& h, int mood, int bonus) {
    Dlg_CloseAll();
    Tut_Reset();
    IshtarMood = mood;
    IshtarBonusKind = bonus;
    IshtarDlg_Open();
    h.RunFrames(30);
}

void Pleased(GameHarness& h) { Mood(h, kIshtarPleased, kBonusFlower); }
void FirstMeeting(GameHarness& h) { Mood(h, kIshtarFirstMeeting, 0); }
void Unhappy(GameHarness& h) { Mood(h, kIshtarUnhappy, 0); }
void Angry(GameHarness& h) { Mood(h, kIshtarAngry, 0); }

// Her OK on the angry dialog: bolts on the last part built, caught mid-storm.
void Lightning(GameHarness& h) {
    if (Castle* c = Castle_Current()) {
        const std::vector<CastleElem*> parts = c->LevelElems(0);
        if (!parts.empty() && c->GetLastElemBuilt() < 0) parts.front()->Build(1, 0, 1);
    }
    if (GUIBtn* ok = Ishtar_OkButton()) ok->On_MouseLeftUp(ok);
    for (int i = 0; i < 24; ++i) {
        Ishtar_Frame(16);
        h.RunFrames(1);
    }
}

void AfterTheStorm(GameHarness& h) {
    for (int i = 0; i < 400 && IshtarSeqFn; ++i) {
        Ishtar_Frame(16);
        h.RunFrames(1);
    }
    Dlg_CloseAll();
    GamePaused = 0;
}

// Level 6 in the shop with money for the Fireball: the step points at it.
void ShopFireball(GameHarness& h) {
    FreshTutorial();
    Done({23, 24});
    Dlg_CloseAll();
    GamePaused = 0;
    Match_NewGame();
    GameBoard.LevelCrt = 6;
    Money = 800;
    SetGameState(kStateShop);
    for (int i = 0; i < 200 && DropMenuState != kDropStill; ++i) h.RunFrames(1);
    h.RunFrames(25);
}

// The Fireball bought: the box whose OK starts the next level.
void ShopOk(GameHarness& h) {
    testing_support::Tutorial_PressButton(h, *SM_Buttons[kSmSpell0 + 5]);
    for (int i = 0; i < 120 && TutCrt != 34; ++i) h.RunFrames(1);
    h.RunFrames(10);
}

}  // namespace

std::vector<TourStop> Tour_TutorialStops() {
    return {
        {"tut_welcome", "tutorial, level 1: the welcome (help page 1) with the tick box, as the board rises", Welcome},
        {"tut_first_hint", "tutorial, level 1: the hint box and arrow at the first move to make", FirstHint},
        {"tut_ok_box", "tutorial, level 1: an OK box in the middle (the first tile cleared)", TileBox},
        {"tut_hourglass", "tutorial, level 2: OK box with the arrow on the hourglass", HourglassBox},
        {"tut_hammer_hint", "tutorial, level 2: the hammer is ready, the hint points at it", HammerHint},
        {"tut_strike_hint", "tutorial, level 2: the hammer armed, the hint marks the cell to strike", StrikeHint},
        {"tut_orb", "tutorial, level 6: the mana gift, the arrow on the full orb", OrbBox},
        {"ishtar_pleased", "goddess pleased: happy face, the flower bonus", Pleased},
        {"ishtar_first_meeting", "goddess, first meeting: happy face", FirstMeeting},
        {"ishtar_unhappy", "goddess unhappy: sad face, rain", Unhappy},
        {"ishtar_angry", "goddess angry: angry face, the castle's name", Angry},
        {"ishtar_lightning", "goddess angry, OK pressed: lightning on the last part built", Lightning},
        {"ishtar_after", "after the storm: the part gone, play goes on", AfterTheStorm},
        {"tut_shop_fireball", "tutorial, shop on level 6: the hint at the Fireball, every other button held", ShopFireball},
        {"tut_shop_ok", "tutorial, shop: the Fireball bought, the OK box that starts the next level", ShopOk},
    };
}
