// The tour's stops for the tutorial's boxes and the goddess's scenes: each
// brings about one step or one mood in the running game, as a new player meets it.
#include <algorithm>

#include "board/board.h"
#include "core/config_bin.h"
#include "core/config.h"
#include "core/game_state.h"
#include "core/mouse_state.h"
#include "board/piece.h"
#include "board/pieces.h"
#include "meta/build_menu.h"
#include "meta/castle.h"
#include "meta/castle_parts.h"
#include "meta/color_res.h"
#include "meta/garden_menu.h"
#include "meta/plant.h"
#include "meta/plant_menu.h"
#include "meta/ishtar.h"
#include "meta/saved_game.h"
#include "meta/shop.h"
#include "meta/shop_rules.h"
#include "meta/tutorial.h"
#include "meta/tutorial_box.h"
#include "platform/display.h"
#include "platform/input.h"
#include "play/game_counters.h"
#include "play/level_boxes.h"
#include "play/drop_menu.h"
#include "play/level_flow.h"
#include "play/level_won.h"
#include "play/spells.h"
#include "support/tutorial_player.h"
#include "tour/tour_stops.h"
#include "ui/gui_dlg.h"
#include "ui/menu_slide.h"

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
void PleasedResources(GameHarness& h) { Mood(h, kIshtarPleased, kBonusResources); }
void PleasedMoney(GameHarness& h) { Mood(h, kIshtarPleased, kBonusMoney); }
void FirstMeeting(GameHarness& h) { Mood(h, kIshtarFirstMeeting, 0); }
void Unhappy(GameHarness& h) { Mood(h, kIshtarUnhappy, 0); }
void UnhappyAt80(GameHarness& h) { Mood(h, kIshtarUnhappyAt80, 0); }
void FirstUnhappy(GameHarness& h) { Mood(h, kIshtarFirstUnhappy, 0); }
void NothingPlanted(GameHarness& h) { Mood(h, kIshtarNothingPlanted, 0); }

// The garden menu in, her anger already decided: play pressed, and her
// dialog comes over the menu instead of the level.
void Angry(GameHarness& h) {
    Dlg_CloseAll();
    for (int s = 0; s < kTutStepSlots; ++s) Tut_State(s) |= 1;  // only she speaks
    Tut_Reset();
    GamePaused = 0;
    if (Castle* c = Castle_Current()) {
        const std::vector<CastleElem*> parts = c->LevelElems(0);
        if (!parts.empty() && c->GetLastElemBuilt() < 0) parts.front()->Build(1, 0, 1);
    }
    GM_Open();
    for (int i = 0; i < 200 && MenuSlideType != kSlideIdle; ++i) h.RunFrames(1);
    IshtarMood = kIshtarAngry;
    if (GM_Buttons[kGMPlay]) h.PressButton(*GM_Buttons[kGMPlay]);
    h.RunFrames(30);
}

// Milliseconds since her OK broke the storm: four of strikes, two of calm.
int StormMs() { return IshtarSeqPhase == 0 ? 4000 - IshtarSeqTimer : 6000 - IshtarSeqTimer; }

// The storm at `Ms`, her OK pressed at the first of these stops.
template <int Ms>
void StormAt(GameHarness& h) {
    if (Ishtar_DialogUp() && Ishtar_OkButton()) h.PressButton(*Ishtar_OkButton());
    for (int i = 0; i < 1000 && IshtarSeqFn && StormMs() < Ms; ++i) h.RunFrames(1);
}

// The storm over: the menu slides away and the next level starts unasked.
void AfterTheStorm(GameHarness& h) {
    for (int i = 0; i < 1000 && IshtarSeqFn; ++i) h.RunFrames(1);
    for (int i = 0; i < 900 && !Dlg_IsTop(MsgBox_LevelStart_UI); ++i) h.RunFrames(1);
    h.RunFrames(10);
}

// The way to a stop is not looked at: nothing is drawn until it ends.
struct Undrawn {
    Undrawn() { plat::Display_DiscardDraws(true); }
    ~Undrawn() { plat::Display_DiscardDraws(false); }
};

// Every step seen but `fresh`: the step under view is the only one to act.
// Set before the level starts, so no other box (the welcome) shows on the way
// and leaves the game paused under the one looked at.
void AllDoneBut(std::initializer_list<int> fresh) {
    for (int s = 0; s < kTutStepSlots; ++s) Tut_State(s) |= 1;
    for (int s : fresh) Tut_State(s) &= ~1;
    Tut_Reset();
}

// Into `level` past its start with only `fresh` new to the player.
// Drawn all the way: the play screen keeps what it drew of the board's rising.
void PlayWith(GameHarness& h, int level, std::initializer_list<int> fresh) {
    FreshTutorial();
    AllDoneBut(fresh);
    IntoLevel(h, level);
    h.PassLevelStart();
    for (int i = 0; i < 300 && GameBoard.RevealActive; ++i) h.RunFrames(1);
    h.MoveMouse(5, 300);  // off the panel, whose last button pressed would show its tooltip
    h.RunFrames(2);
}

// A cell in the lower middle of the board that holds a plain piece.
bool PlainCell(int& cx, int& cy) {
    const Board& b = GameBoard;
    for (int y = b.TableDY - 2; y > 0; --y)
        for (int x = b.TableDX / 2; x < b.TableDX; ++x)
            if (b.Cell(x, y).piece_id && !b.Cell(x, y).void_ && b.Cell(x, y).piece_id->color <= 7) {
                cx = x, cy = y;
                return true;
            }
    return false;
}

void MatchCount(GameHarness& h) {
    PlayWith(h, 1, {2});
    for (int i = 0; i < 5; ++i) Tut_OnChainRemoved();
    h.RunFrames(25);
}

// A collectible of `kind` dealt onto the board, and the event that tells the tutorial.
void Collectible(GameHarness& h, int level, int step, int kind) {
    PlayWith(h, level, {step});
    int cx = 0, cy = 0;
    if (PlainCell(cx, cy)) {
        Piece_CreateCollectible(GameBoard, cx, cy, kind);
        Tut_OnCoinAppear(cx, cy);
    }
    h.RunFrames(30);
}
void Coin(GameHarness& h) { Collectible(h, 2, 5, kKindCoin1); }
void WaterCharge(GameHarness& h) { Collectible(h, 9, 57, kKindWater); }
void ManaBottle(GameHarness& h) { Collectible(h, 6, 7, kKindManaBottle); }

void BottomLine(GameHarness& h) {
    PlayWith(h, 3, {6});
    int cx = 0, cy = 0;
    if (PlainCell(cx, cy)) Piece_CreateBottomLine(GameBoard, cx, 0);
    h.RunFrames(30);
}

// Level 4's overlays: the step points at the first, column by column.
void Overlay(GameHarness& h) {
    FreshTutorial();
    AllDoneBut({11});
    IntoLevel(h, 4);
    h.PassLevelStart();
    h.RunFrames(25);
}

// The resources chest full: the box points at it.
void Chest(GameHarness& h) {
    PlayWith(h, 2, {29, 30});
    for (int i = 0; i < 14 && TutCrt < 0; ++i) ColorRes_Add(i % 7, 60, 0);  // gathered as the board pays
    h.RunFrames(25);
}

// Level `level` won by the debug chord, on through the level-won dialog
// into the garden until its menu stands or a tutorial box shows.
void WinIntoGarden(GameHarness& h, int level, std::initializer_list<int> fresh) {
    Undrawn undrawn;
    FreshTutorial();
    AllDoneBut(fresh);
    IntoLevel(h, level);
    h.PassLevelStart();
    h.WinLevelByChord();
    for (int i = 0; i < 1500; ++i) {
        if (GameState == kStateGarden && MenuSlideType == kSlideIdle && (Dlg_IsTop(GM_OnUpdate) || Tut_BoxOpen())) break;
        if (Dlg_IsTop(WinLevel_UI)) h.PressButton(*WinLevelContinueBtn);
        else if (GameState == kStateGarden && MenuSlideType == kSlideIdle && Dlg_IsTop(GB_OnUpdate)) h.PressButton(*GB_BackButton);
        else if (GameState == kStateGarden && MenuSlideType == kSlideIdle && Dlg_IsTop(GP_OnUpdate)) h.PressButton(*GP_Buttons[kGPDone]);
        else if (Ishtar_DialogUp() && Ishtar_OkButton()) h.PressButton(*Ishtar_OkButton());
        else if (GameState == kStateEndOfLevel && !Dlg_AnyOpen()) h.TapKey(plat::vk::kSpace), h.RunFrames(2);
        else h.RunFrames(1);
    }
}

// After level 1 the build menu: the hint at the one part to buy, the rest held.
void FirstPart(GameHarness& h) {
    for (int c = 0; c < 7; ++c) ColorRes_Add(c, 200, 1);
    WinIntoGarden(h, 1, {21});
    h.RunFrames(20);
}

// After level 5, the first spell: the hint at the garden menu's shop button.
void WayToTheShop(GameHarness& h) {
    for (int spell = 0; spell < kSpellCount; ++spell) Spell_SetLevel(GameSpells, spell, -1);  // no spell yet
    WinIntoGarden(h, 5, {24});
    h.RunFrames(20);
}

// The castle's last build level standing over a bare garden.
void PoorGarden(GameHarness& h) {
    if (Castle* c = Castle_Current()) {
        c->GoToLevel(c->levels_no - 1);
        for (CastleElem* e : c->LevelElems(c->crt_level)) e->Build(1, 0, 1);
    }
    WinIntoGarden(h, 3, {47});
    h.RunFrames(20);
}

// The plant menu on level 4 with charges: the watering can's box first.
void PlantMenuWith(GameHarness& h, std::initializer_list<int> fresh) {
    WinIntoGarden(h, 3, fresh);
    Dlg_CloseAll();
    Tut_Reset();
    IshtarMood = -1;  // the menu tells the tutorial of its opening only with no mood waiting
    Money = 900;
    WaterCharges = 3;
    PesticideCharges = 2;
    GP_Open();
    h.RunFrames(70);
}
void WaterTool(GameHarness& h) { PlantMenuWith(h, {54}); }
void FirstFlower(GameHarness& h) { PlantMenuWith(h, {50, 51}); }
void PlantIt(GameHarness& h) {
    if (GUIBtn* b = GP_FlowerButton(0)) h.PressButton(*b);
    h.MoveMouse(300, 480);
    h.RunFrames(20);
}

// --- Play: the board's own steps ---------------------------------------------

// Levels 5 to 7 open with a box at what they bring: chains, double chains, two layers.
void Chains(GameHarness& h) { PlayWith(h, 5, {12}), h.RunFrames(25); }
void DoubleChains(GameHarness& h) { PlayWith(h, 6, {13}), h.RunFrames(25); }
void DeepTiles(GameHarness& h) { PlayWith(h, 7, {14}), h.RunFrames(25); }

// A match of `count` that left a special piece of `kind` in one of its cells.
void SpecialFromMatch(GameHarness& h, std::initializer_list<int> fresh, int kind, int count) {
    PlayWith(h, 3, fresh);
    Board& b = GameBoard;
    int cx = 0, cy = 0;
    if (PlainCell(cx, cy)) {
        const int px = b.TableX0 + cx * b.CellDX, py = b.TableY0 + cy * b.CellDY;
        if (kind == kKindMulticolor) Piece_CreateMulticolor(b, px, py);
        else Piece_CreateLauncher(b, px, py);
        b.MatchList.assign(static_cast<std::size_t>(count), Point{cx, cy});
        b.MatchCount = count;
        Tut_OnChainRemoved();
        b.MatchList.clear();
        b.MatchCount = 0;
    }
    h.RunFrames(25);
}
void Multicolour(GameHarness& h) { SpecialFromMatch(h, {16}, kKindMulticolor, 4); }
void Launcher(GameHarness& h) { SpecialFromMatch(h, {17}, kKindLauncher, 5); }

// The three bigger hammers ready in turn, each with its own box.
void BigHammer(GameHarness& h, int hammer) {
    if (hammer == 1) PlayWith(h, 3, {18, 19, 20});
    else Tut_CloseDlg();
    Tut_OnHammerAvailable(hammer);
    h.RunFrames(25);
}
void Hammer1(GameHarness& h) { BigHammer(h, 1); }
void Hammer2(GameHarness& h) { BigHammer(h, 2); }
void Hammer3(GameHarness& h) { BigHammer(h, 3); }

// The sixth tile cleared on a level after the first coin was taken.
void TilesAfterCoin(GameHarness& h) {
    PlayWith(h, 2, {22});
    int cx = 0, cy = 0;
    if (PlainCell(cx, cy))
        for (int i = 0; i < 6; ++i) Tut_OnTileRemoved(cx, cy);
    h.RunFrames(25);
}

// Level 6 with the Fireball owned and mana to cast it: the hint at its button,
// then, pressed, the hint at a cell to cast it on.
void FireballButton(GameHarness& h) {
    Spell_SetLevel(GameSpells, 5, 0);
    PlayWith(h, 6, {27, 28});
    Mana = 1000;
    h.RunFrames(25);
}
void FireballCell(GameHarness& h) {
    testing_support::Tutorial_Answer(h);  // the Fireball's button, as the hint asks
    h.RunFrames(25);
}

// The chest full again at the next treasure level.
void ChestAgain(GameHarness& h) {
    PlayWith(h, 2, {30});
    ColorRes_LevelUp();
    for (int i = 0; i < 28 && TutCrt < 0; ++i) ColorRes_Add(i % 7, 60, 0);
    h.RunFrames(25);
    for (int i = 1; i < kTreasureLevels; ++i) ColorRes_LevelUp();  // back to the first chest
}

// Ten matches of the player's own away from every tile.
void SwapsAwayFromTiles(GameHarness& h, int level, int step, int win_phase) {
    PlayWith(h, level, {step});
    Board& b = GameBoard;
    b.MatchFromSwap = 1;
    b.LevelWinPhase = win_phase;
    b.MatchList.clear();
    b.MatchCount = 0;
    for (int i = 0; i < 10; ++i) Tut_OnChainRemoved();
    b.MatchFromSwap = 0;
    b.LevelWinPhase = 0;
    h.RunFrames(25);
}
void AwayFromTiles(GameHarness& h) { SwapsAwayFromTiles(h, 2, 31, 0); }
// The same while the bottom-line pieces leave a won level 3, 4 and 5.
void WonLevel3(GameHarness& h) { SwapsAwayFromTiles(h, 3, 33, 1); }
void WonLevel4(GameHarness& h) { SwapsAwayFromTiles(h, 4, 43, 1); }
void WonLevel5(GameHarness& h) { SwapsAwayFromTiles(h, 5, 44, 1); }

// Level 10 starts with tar on the board: the box points at the first piece.
void Tar(GameHarness& h) {
    PlayWith(h, 10, {32});
    h.RunFrames(25);
}

// The orb full on levels 6, 7 and 8 with the Fireball owned.
void OrbFull(GameHarness& h, int level, int step) {
    Spell_SetLevel(GameSpells, 5, 0);
    PlayWith(h, level, {step});
    Tut_OnManaAdd(1, 1);
    h.RunFrames(25);
}
void OrbFull6(GameHarness& h) { OrbFull(h, 6, 35); }
void OrbFull7(GameHarness& h) { OrbFull(h, 7, 36); }
void OrbFull8(GameHarness& h) { OrbFull(h, 8, 37); }

void PesticideCharge(GameHarness& h) { Collectible(h, 9, 58, kKindPesticide); }

// --- The garden --------------------------------------------------------------

// Back in the garden after level 6 with 1500 money: the box at the shop button.
void MoneyToSpend(GameHarness& h) {
    Money = 1500;
    WinIntoGarden(h, 6, {38});
    h.RunFrames(20);
}

// After level 6 with a thousand more than each forerunner asked, the
// forerunners seen: the same box at the shop button for 2000, 3000, 4000, 5000.
template <int Step>
void MoreMoneyToSpend(GameHarness& h) {
    Money = 1000 * (Step - 37) + 500;
    WinIntoGarden(h, 6, {Step});
    h.RunFrames(20);
}

// The goddess kept quiet for a garden stop: met already, her counters new and
// her angry check off, so only the tutorial speaks when play is pressed.
struct QuietGoddess {
    QuietGoddess() {
        if (Castle* c = Castle_Current()) {
            Ishtar_Reset(*c);
            kept = c->ishtar_cnt2_angry;
            c->ishtar_cnt2_angry = 100;
        }
        ishtarVeryfirsttimetriggered = IshtarFirstTimeTriggered = 1;
    }
    ~QuietGoddess() {
        if (Castle* c = Castle_Current()) c->ishtar_cnt2_angry = kept;
        IshtarMood = -1;
    }
    int kept = 0;
};

// After level 5 with 320 money and no spell, play pressed: the money topped up, the box.
void MoneyForASpell(GameHarness& h) {
    for (int spell = 0; spell < kSpellCount; ++spell) Spell_SetLevel(GameSpells, spell, -1);
    QuietGoddess quiet;
    WinIntoGarden(h, 5, {23});
    Money = 320;
    if (GM_Buttons[kGMPlay]) h.PressButton(*GM_Buttons[kGMPlay]);
    h.RunFrames(20);
}

// A flower of the current castle in a state that needs care, then the
// garden's entry event that the menu's slide-in raises.
void PlantNeeding(GameHarness& h, int step, float water, float pests, int life_state, int stage) {
    QuietGoddess quiet;
    WinIntoGarden(h, 6, {step});
    WaterCharges = 3;
    PesticideCharges = 2;
    Castle* c = Castle_Current();
    if (!c) return;
    Money += 1000;
    Plant* planted = nullptr;
    for (int y = (c->plant_y_min + c->plant_y_max) / 2; y < c->plant_y_max && !planted; y += 12)
        for (int x = 120; x < 700 && !planted; x += 40) {
            MouseX = x, MouseY = y;
            Plant* p = Plant::Create(-1, 4, x, y, 0, 600, kPlantZFront, kPlantZBack, c->plants_size_min, c->plants_size_max);
            if (p->Planted(0)) planted = p;
            else Plant::ReleaseFromMouseAll();
        }
    MouseX = MouseY = -100;
    if (!Dlg_IsTop(GM_OnUpdate)) {  // a box the planting brought up
        Dlg_CloseAll();
        GM_Open();
        for (int i = 0; i < 120 && MenuSlideType != kSlideIdle; ++i) h.RunFrames(1);
    }
    if (planted) {
        planted->life_state = life_state;
        planted->img_crt = planted->img_crt_set = stage;
        if (life_state == 3) planted->img_crt_set = -1;
        planted->water = water;
        planted->pests = pests;
        planted->ComputeEnjoyment();
    }
    Tut_Reset();
    IshtarMood = -1;
    Tut_OnLevelEntry();
    h.RunFrames(20);
}
void Thirsty(GameHarness& h) { PlantNeeding(h, 45, 2.0f, 0.0f, 2, 3); }
void Infested(GameHarness& h) { PlantNeeding(h, 46, 6.0f, 4.0f, 2, 3); }
void Withering(GameHarness& h) { PlantNeeding(h, 55, 1.0f, 0.0f, 3, 6); }

// The castle's enjoyment against its target, which the stop sets and puts back.
struct TargetFor {
    explicit TargetFor(int target) {
        if (Castle* c = Castle_Current()) kept = c->enjoyment_target, c->enjoyment_target = target;
    }
    ~TargetFor() {
        if (Castle* c = Castle_Current()) c->enjoyment_target = kept;
    }
    int kept = 0;
};

// The garden pleases enough while a part of the build level still waits.
void JoyReached(GameHarness& h) {
    WinIntoGarden(h, 3, {48});
    TargetFor low(0);
    for (int i = 0; i < 30 && TutCrt < 0; ++i) h.RunFrames(1);
    h.RunFrames(15);
}

// The enjoyment fell since the garden was last left and is below nine
// tenths of the target: play pressed, the box instead of the level.
void JoyFell(GameHarness& h) {
    QuietGoddess quiet;
    WinIntoGarden(h, 7, {49});
    TargetFor high(1 << 20);
    if (Castle* c = Castle_Current()) c->enjoyment_onexit = 1e6f;  // it stood higher when the player left
    if (GM_Buttons[kGMPlay]) h.PressButton(*GM_Buttons[kGMPlay]);
    h.RunFrames(20);
}

// The step kept for a player whose stored states hold step 56 as seen.
void JoyBar(GameHarness& h) {
    WinIntoGarden(h, 3, {52});
    TargetFor low(0);
    for (int i = 0; i < 30 && TutCrt < 0; ++i) h.RunFrames(1);
    h.RunFrames(15);
}

void PestTool(GameHarness& h) { PlantMenuWith(h, {53}); }
void BuyPesticide(GameHarness& h) { PlantMenuWith(h, {59}); }

void MoreFlowers(GameHarness& h) { Mood(h, kIshtarWantsFlowers, 0); }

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
        {"tut_welcome", "tutorial, level 1: the welcome (help page 1) with the tick box, as the board rises", Welcome, 0},
        {"tut_first_hint", "tutorial, level 1: the hint box and arrow at the first move to make", FirstHint, 1},
        {"tut_ok_box", "tutorial, level 1: an OK box in the middle (the first tile cleared)", TileBox, 3},
        {"tut_hourglass", "tutorial, level 2: OK box with the arrow on the hourglass", HourglassBox, 4},
        {"tut_hammer_hint", "tutorial, level 2: the hammer is ready, the hint points at it", HammerHint, 9},
        {"tut_strike_hint", "tutorial, level 2: the hammer armed, the hint marks the cell to strike", StrikeHint, 10},
        {"tut_orb", "tutorial, level 6: the mana gift, the arrow on the full orb", OrbBox, 26},
        {"tut_match_count", "tutorial, level 1: OK box in the middle after five matches", MatchCount, 2},
        {"tut_coin", "tutorial, level 2: the hint at a coin, the arrow on it", Coin, 5},
        {"tut_bottom_line", "tutorial, level 3: a bottom-line piece, its column veiled, the arrow on it", BottomLine, 6},
        {"tut_overlay", "tutorial, level 4: OK box, the arrow at the first overlaid cell", Overlay, 11},
        {"tut_mana_bottle", "tutorial, level 6: the hint at a mana bottle", ManaBottle, 7},
        {"tut_chest", "tutorial: the resources chest full, the arrow at it", Chest, 29},
        {"tut_water_charge", "tutorial, level 9: the hint at a water charge", WaterCharge, 57},
        {"tut_pesticide_charge", "tutorial, level 9: the hint at a pesticide charge", PesticideCharge, 58},
        {"tut_chains", "tutorial, level 5: OK box, the arrow at the first chained piece", Chains, 12},
        {"tut_double_chains", "tutorial, level 6: OK box, the arrow at the first doubly chained piece", DoubleChains, 13},
        {"tut_deep_tiles", "tutorial, level 7: OK box, the arrow at the first cell of two layers", DeepTiles, 14},
        {"tut_multicolour", "tutorial, level 3: a match of four left a multicolour piece, the arrow on it", Multicolour, 16},
        {"tut_launcher", "tutorial, level 3: a match of five left a launcher, the arrow on it", Launcher, 17},
        {"tut_hammer_1", "tutorial, level 3: the second hammer ready (OK box)", Hammer1, 18},
        {"tut_hammer_2", "tutorial, level 3: the third hammer ready (OK box)", Hammer2, 19},
        {"tut_hammer_3", "tutorial, level 3: the fourth hammer ready (OK box)", Hammer3, 20},
        {"tut_tiles_after_coin", "tutorial, level 2: the sixth tile cleared, the box by its cell, no arrow", TilesAfterCoin, 22},
        {"tut_fireball_button", "tutorial, level 6: mana for the Fireball, the hint at its button", FireballButton, 27},
        {"tut_fireball_cell", "tutorial, level 6: the Fireball chosen, the hint at a cell to cast it on", FireballCell, 28},
        {"tut_chest_again", "tutorial: the bigger chest full, the arrow at it", ChestAgain, 30},
        {"tut_away_from_tiles", "tutorial, level 2: ten matches away from the tiles (OK box)", AwayFromTiles, 31},
        {"tut_tar", "tutorial, level 10: tar on the board, the arrow on the first piece", Tar, 32},
        {"tut_won_level_3", "tutorial, level 3 won: ten matches while the bottom-line pieces wait (OK box)", WonLevel3, 33},
        {"tut_won_level_4", "tutorial, level 4 won: the same box of level 4", WonLevel4, 43},
        {"tut_won_level_5", "tutorial, level 5 won: the same box of level 5", WonLevel5, 44},
        {"tut_orb_full_6", "tutorial, level 6: the orb full, the arrow at it", OrbFull6, 35},
        {"tut_orb_full_7", "tutorial, level 7: the orb full, the arrow at it", OrbFull7, 36},
        {"tut_orb_full_8", "tutorial, level 8: the orb full, the arrow at it", OrbFull8, 37},
        {"tut_first_part", "tutorial, garden after level 1: the hint at the part to buy, the other parts held", FirstPart, 21},
        {"tut_money_for_spell", "tutorial, garden after level 5: play pressed with no spell, money topped up to 500 (OK box)", MoneyForASpell, 23},
        {"tut_way_to_shop", "tutorial, garden after level 5: the hint at the shop button, the rest held", WayToTheShop, 24},
        {"tut_money_to_spend", "tutorial, garden after level 6: 1000 money or more, OK box with the arrow at the shop", MoneyToSpend, 38},
        {"tut_money_2000", "tutorial, garden after level 6: 2000 money or more, 38 seen, the same box", MoreMoneyToSpend<39>, 39},
        {"tut_money_3000", "tutorial, garden after level 6: 3000 money or more, 39 seen", MoreMoneyToSpend<40>, 40},
        {"tut_money_4000", "tutorial, garden after level 6: 4000 money or more, 40 seen", MoreMoneyToSpend<41>, 41},
        {"tut_money_5000", "tutorial, garden after level 6: 5000 money or more, 41 seen", MoreMoneyToSpend<42>, 42},
        {"tut_thirsty", "tutorial, garden: OK box, the arrow at a dry flower", Thirsty, 45},
        {"tut_infested", "tutorial, garden: OK box, the arrow at a flower with pests", Infested, 46},
        {"tut_withering", "tutorial, garden: OK box, the arrow at a withering flower", Withering, 55},
        {"tut_joy_reached", "tutorial, garden: enjoyment reached with a part still to build (OK box, no arrow)", JoyReached, 48},
        {"tut_joy_fell", "tutorial, garden: play pressed after the enjoyment fell (OK box, no arrow)", JoyFell, 49},
        {"tut_joy_bar", "tutorial, garden: OK box, the arrow at the enjoyment bar", JoyBar, 52},
        {"tut_poor_garden", "tutorial, garden: the castle built, the garden too poor (OK box, no arrow)", PoorGarden, 47},
        {"tut_water_tool", "tutorial, plant menu: OK box, the arrow at the watering can", WaterTool, 54},
        {"tut_pest_tool", "tutorial, plant menu: OK box, the arrow at the pesticide", PestTool, 53},
        {"tut_buy_pesticide", "tutorial, plant menu: OK box, the arrow at the button that buys pesticide", BuyPesticide, 59},
        {"tut_first_flower", "tutorial, plant menu: the hint at the first flower, back and buy held", FirstFlower, 50},
        {"tut_plant_it", "tutorial, plant menu: the flower on the mouse, the hint where to plant it", PlantIt, 51},
        {"ishtar_more_flowers", "goddess asks for more flowers: happy face", MoreFlowers},
        {"ishtar_pleased", "goddess pleased: happy face, the flower bonus", Pleased},
        {"ishtar_pleased_resources", "goddess pleased: happy face, the resources bonus", PleasedResources},
        {"ishtar_pleased_money", "goddess pleased: happy face, the money bonus", PleasedMoney},
        {"ishtar_first_meeting", "goddess, first meeting: happy face", FirstMeeting},
        {"ishtar_unhappy", "goddess unhappy: sad face, rain", Unhappy},
        {"ishtar_unhappy_at_80", "goddess unhappy though the garden is at 80 per cent: sad face", UnhappyAt80},
        {"ishtar_first_unhappy", "goddess unhappy for the first time, few flowers: sad face", FirstUnhappy},
        {"ishtar_nothing_planted", "goddess unhappy, nothing planted for too long: sad face", NothingPlanted},
        {"ishtar_angry", "goddess angry, play pressed: her dialog over the garden menu, the castle's name", Angry},
        {"ishtar_storm_0_25s", "her OK pressed, 0.25 s: the first bolt on the last part built, the menu held", StormAt<250>},
        {"ishtar_storm_0_75s", "the storm at 0.75 s", StormAt<750>},
        {"ishtar_storm_1_5s", "the storm at 1.5 s", StormAt<1500>},
        {"ishtar_storm_2_5s", "the storm at 2.5 s: the part fading", StormAt<2500>},
        {"ishtar_storm_3_5s", "the storm at 3.5 s: quick strikes, dust", StormAt<3500>},
        {"ishtar_storm_4_5s", "the storm at 4.5 s: the strikes over, the part gone", StormAt<4500>},
        {"ishtar_storm_5_9s", "the storm at 5.9 s: calm, the buttons still held", StormAt<5900>},
        {"ishtar_after", "after the storm: the next level starts without a press", AfterTheStorm},
        {"tut_shop_fireball", "tutorial, shop on level 6: the hint at the Fireball, every other button held", ShopFireball, 25},
        {"tut_shop_ok", "tutorial, shop: the Fireball bought, the OK box that starts the next level", ShopOk, 34},
    };
}
