// The screens a player meets, from the first start on: loading, the intro,
// the welcome box, level 1 won and level 2 lost, the effects on a grid, the
// main menu and everything it opens.
#include "tour/tour_stops.h"

#include "tour/tour_boxes.h"
#include "tour/tour_shop.h"

#include "board/board.h"
#include "board/piece_images.h"
#include "core/config.h"
#include "core/config_bin.h"
#include "core/frame_timer.h"
#include "core/game_state.h"
#include "core/loading_progress.h"
#include "core/loading_screen.h"
#include "fx/fx_pool.h"
#include "fx/fx_showcase.h"
#include "fx/intro_player.h"
#include "meta/build_menu.h"
#include "meta/castle.h"
#include "meta/color_res.h"
#include "meta/garden_menu.h"
#include "meta/highscore_screen.h"
#include "meta/ishtar.h"
#include "meta/menu_screens.h"
#include "meta/plant_menu.h"
#include "meta/wallpaper_screen.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "play/game_counters.h"
#include "play/ingame_menu.h"
#include "play/level_flow.h"
#include "play/level_won.h"
#include "ui/gui_dlg.h"
#include "ui/menu_slide.h"
#include "ui/msgbox.h"

using testing_support::GameHarness;

namespace {

// Clicks a button by its centre and lets the screen it opens draw.
void ClickAt(GameHarness& h, int x, int y) {
    h.MoveMouse(x, y);
    h.RunFrames(2);
    h.Click(x, y);
    h.RunFrames(4);
}

void BackToMenu(GameHarness& h) {
    Dlg_CloseAll();
    SetGameState(kStateMainMenu);
    h.MoveMouse(700, 560);
    h.RunFrames(3);
}

// The virtual clock stands still while the game loads, so the redraw throttle
// lets nothing through there: the loading screen is drawn again over its logo
// at 60 per cent, as a player sees it part-way.
void Loading(GameHarness&) {
    plat::Cls();
    const int progress = LoadingProgress;
    LoadingProgress = LoadingTotal * 6 / 10;
    Loading_DrawLogo();
    Loading_Draw();
    LoadingProgress = progress;
}

// The intro up to `ms` on its clock at 60 frames a second (a longer frame
// leaves more of a fade undone), undrawn but for the last half second.
void IntroUntil(GameHarness& h, int ms) {
    plat::Display_DiscardDraws(true);
    for (int i = 0; i < 4000 && GameState == kStateIntro && IntroClock < ms - 500; ++i) h.RunFrames(1);
    plat::Display_DiscardDraws(false);
    for (int i = 0; i < 1000 && GameState == kStateIntro && IntroClock < ms; ++i) h.RunFrames(1);
}

template <int Seconds>
void IntroAt(GameHarness& h) {
    IntroUntil(h, Seconds * 1000);
}

void Welcome(GameHarness& h) {
    h.SkipIntro();
    h.RunFrames(5);
    h.Type("Ada");
    h.RunFrames(20);
}

void FirstLevel(GameHarness& h) {
    h.TapKey(plat::vk::kReturn);
    h.RunFrames(60);
}

void InGameMenuDropping(GameHarness& h) {
    h.PassLevelStart();
    h.RunFrames(20);
    h.TapKey(plat::vk::kEscape);
    h.RunFrames(9);
}

void InGameMenuDown(GameHarness& h) {
    h.MoveMouse(kIGMenuX + 18 + 110, kIGMenuY + 174 + 22);  // over Resume
    h.RunFrames(40);
}

// Resume: the tablet rises and play goes on.
void LeaveInGameMenu(GameHarness& h) {
    h.TapKey(plat::vk::kEscape);
    h.RunFrames(40);
}

void EndOfLevel(GameHarness& h) {
    LeaveInGameMenu(h);
    h.WinLevelByChord();
    h.RunFrames(90);
}

// Just before the level-won dialog opens (2.8 s after the win).
void EndOfLevelLater(GameHarness& h) { h.RunFrames(70); }

// Level 2 runs out of time: the board's tiles fly off behind the caption.
void LevelLost(GameHarness& h) {
    Dlg_CloseAll();
    h.EnterLevel(2);
    GameBoard.TimeLeft = 30000;
    AlarmTriggered = 1;
    h.RunFrames(3);
    h.RunFrames(120);
}

// The effects' showcase on the game's screen: every effect type of rewards,
// spells, castles, garden and intro on a grid, and the spell-area preview, or
// every effect of level play with the caption map; drawn `frames` frames on.
void DrawShowcase(GameHarness& h, bool actions, int frames) {
    Dlg_CloseAll();
    Gfx_ClearAll();
    FpsInst = 60;
    if (actions) Gfx_ShowcaseFireActions(plat::ImageRef(plat::ImageRef(), TileImgs.tile_empty));
    else Gfx_ShowcaseFire();
    FrameMs = 16.667f;
    FrameSec = FrameMs / 1000.0f;
    for (int frame = 0; frame < frames; ++frame) {
        plat::Display_DiscardDraws(frame + 3 < frames);  // only the last frames are looked at
        Gfx_ShowcaseDrawFrame(actions, FrameSec);
        if (frame + 1 < frames) plat::Display_Flip();
    }
    plat::Display_DiscardDraws(false);
    (void)h;
}

void EffectsOfPlay(GameHarness& h) { DrawShowcase(h, false, 20); }
void EffectsOfPlayLater(GameHarness& h) { DrawShowcase(h, false, 60); }
void EffectsOfActions(GameHarness& h) { DrawShowcase(h, true, 30); }
void EffectsOfActionsLater(GameHarness& h) { DrawShowcase(h, true, 120); }

void AfterShowcase(GameHarness& h) {
    Gfx_ClearAll();
    plat::SetClsColor(0, 0, 0);
    BackToMenu(h);
}

// What a well-played level yields, so the count-up has every line to show.
void RichWinnings() {
    const int gains[7] = {14, 9, 0, 22, 5, 0, 11};
    for (int k = 0; k < 7; ++k) ColorResGained[k] = gains[k];
    Money = MoneyStartOfLevel + 130;
    WaterCharges = WaterStartOfLevel + 2;
    PesticideCharges = PesticideStartOfLevel + 1;
}

void LevelWonCounting(GameHarness& h) {
    for (int i = 0; i < 600 && !Dlg_IsTop(WinLevel_UI); ++i) {
        if (i == 0) RichWinnings();
        h.RunFrames(1);
    }
    h.RunFrames(62);  // into the water's phase
}

void LevelWonDone(GameHarness& h) {
    for (int i = 0; i < 600 && WinLevelState.phase != kWinPhaseDone; ++i) h.RunFrames(1);
    h.MoveMouse(kWinLevelX + 94 + 75, kWinLevelY + 495 + 20);  // over Continue
    h.RunFrames(30);
}
// Continue after the won level: the garden opens its build menu under the
// fading caption.
void GardenBuild(GameHarness& h) {
    h.TapKey(plat::vk::kSpace);
    h.RunFrames(45);
}

// Over the first part button: its price and the part lit on the castle.
void GardenBuildPrice(GameHarness& h) {
    ColorRes_Add(0, 150, 1);
    GB_PartButtons_Create();
    if (!GB_PartButtons.empty()) {
        const GUIBtn& b = *GB_PartButtons.front();
        h.MoveMouse(static_cast<int>(b.x) + 55, static_cast<int>(b.y) + 50);
    }
    h.RunFrames(40);
}

// After a won level the build menu's Continue leads on to the plant menu, and
// its Continue to the garden menu.
void GardenMenu(GameHarness& h) {
    ClickAt(h, 334 + 67, 561 + 19);
    h.RunFrames(60);
    if (Dlg_IsTop(GP_OnUpdate)) h.PressButton(*GP_Buttons[kGPDone]);
    h.RunFrames(130);
}

void GardenRelax(GameHarness& h) {
    ClickAt(h, 400, 555);
    h.RunFrames(150);
}

// The plant menu from level 3 with money to spend.
void GardenPlant(GameHarness& h) {
    // A typed key wakes the relaxed menu (a key pressed alone types nothing).
    // It gives its buttons back only once it has slid all the way in: closed
    // before that, it would keep them held for the rest of the tour.
    h.Type("a");
    for (int i = 0; i < 600 && RelaxState != 0; ++i) h.RunFrames(1);
    h.RunFrames(10);
    LevelCrt = 3;
    Money = 900;
    WaterCharges = 3;
    PesticideCharges = 1;
    Dlg_CloseAll();
    GP_Open();
    h.MoveMouse(400, 400);
    h.RunFrames(60);
}

void GardenPlantTooltip(GameHarness& h) {
    h.MoveMouse(175 + 27, 12 + 27);
    h.RunFrames(30);
}

// A flower taken onto the mouse, over the river where nothing grows.
void GardenFlowerDenied(GameHarness& h) {
    ClickAt(h, 175 + 27, 12 + 27);
    h.MoveMouse(300, 320);
    h.RunFrames(10);
}

// The goddess speaks after a planting: a player reads her and goes on, back
// in the plant menu.
void MeetTheGoddess(GameHarness& h) {
    for (int i = 0; i < 360; ++i) {
        if (Ishtar_DialogUp() && Ishtar_OkButton()) h.PressButton(*Ishtar_OkButton());
        else if (i > 10 && MenuSlideType == kSlideIdle && Dlg_IsTop(GP_OnUpdate)) break;
        else h.RunFrames(1);
    }
    h.RunFrames(150);  // her gift flies to its place
}

void PlantAt(GameHarness& h, int x, int y) {
    ClickAt(h, 175 + 27, 12 + 27);
    h.MoveMouse(x, y);
    h.RunFrames(3);
    h.Click(x, y);
    h.RunFrames(3);
}

// Planted on the lawn: the gain blinks on the bar. At level 3 the goddess
// comes down at the first flower and is pleased at the second.
void GardenPlanted(GameHarness& h) {
    PlantAt(h, 180, 470);
    MeetTheGoddess(h);
    PlantAt(h, 250, 530);
    MeetTheGoddess(h);
    PlantAt(h, 300, 500);
    h.MoveMouse(560, 420);
    h.RunFrames(12);
}

// The watering can over the new flowers: its rings and the plants lit.
void GardenRings(GameHarness& h) {
    ClickAt(h, 649 + 27, 34 + 27);
    h.MoveMouse(240, 470);
    h.RunFrames(20);
}

void MainMenu(GameHarness& h) {
    BackToMenu(h);
    h.MoveMouse(400, 291);  // Play under the pointer
    h.RunFrames(30);
}

void ResumeOrNewGame(GameHarness& h) { ClickAt(h, 400, 291); }

void Players(GameHarness& h) {
    BackToMenu(h);
    ClickAt(h, 400, 347);
}

void AddPlayer(GameHarness& h) {
    ClickAt(h, 319, 241);
    h.Type("Bo");
    h.RunFrames(3);
}

void TwoPlayers(GameHarness& h) {
    h.TapKey(plat::vk::kReturn);
    h.RunFrames(4);
    h.MoveMouse(486, 245);  // over the second row
    h.RunFrames(3);
}

void Rename(GameHarness& h) { ClickAt(h, 319, 284); }

void ConfirmDelete(GameHarness& h) {
    MM_Players_Open();
    h.RunFrames(2);
    ClickAt(h, 319, 327);
}

void Options(GameHarness& h) {
    BackToMenu(h);
    ClickAt(h, 400, 395);
    h.MoveMouse(260 + 40 + 160, 40 + 173 + 12);  // over the music knob
    h.RunFrames(3);
}

void Credits(GameHarness& h) { ClickAt(h, 426, 423); }

void HelpPage1(GameHarness& h) {
    ClickAt(h, 423, 557);  // Back to the options
    ClickAt(h, 426, 470);
}

void NextHelpPage(GameHarness& h) { ClickAt(h, 657, 571); }

void Exit(GameHarness& h) {
    BackToMenu(h);
    ClickAt(h, 400, 491);
}

void HighScoresFromOptions(GameHarness& h) {
    BackToMenu(h);
    Opt_Open();
    h.RunFrames(3);
    ClickAt(h, kHSDlgX + 81 + 86, kHSDlgY + 457 + 20);
    h.MoveMouse(kHSDlgX + 97 + 67, kHSDlgY + 498 + 19);  // over Back
    h.RunFrames(3);
}

void HighScoresResetConfirm(GameHarness& h) { ClickAt(h, kHSDlgX + 81 + 86, kHSDlgY + 452 + 20); }

// A match played to its end with the third-best score.
void HighScoresMatchEnd(GameHarness& h) {
    h.TapKey(plat::vk::kEscape);  // No: the table stays
    h.RunFrames(3);
    Dlg_CloseAll();
    HSDlg_Open(2, kHSFromMatchEnd);
    h.MoveMouse(20, 20);
    h.RunFrames(3);
}

// From the main menu's Wallpaper button, no city completed yet.
void WallpaperLocked(GameHarness& h) {
    BackToMenu(h);
    for (int c = 0; c < kCastleCount; ++c) CastleCompleted[PlayerCrt * kCastleCount + c] = 0;
    ClickAt(h, 294 + 106, 422 + 20);
}

// The first city completed: the screen opens on its painting.
void WallpaperUnlocked(GameHarness& h) {
    Dlg_CloseAll();
    CastleCompleted[PlayerCrt * kCastleCount + CastleFirst] = 1;
    Wall_Open(0, CastleFirst);
    h.MoveMouse(328 + 65, 556 + 18);  // over Set
    h.RunFrames(4);
}

void WallpaperHelp(GameHarness& h) { ClickAt(h, 654 + 50, 560 + 20); }

void WallpaperConfirm(GameHarness& h) {
    h.TapKey(plat::vk::kEscape);  // out of the help
    h.RunFrames(2);
    ClickAt(h, 328 + 65, 556 + 18);
}

}  // namespace

std::vector<TourStop> Tour_Stops() {
    std::vector<TourStop> stops = {
        {"loading", "loading screen: logo, the clay tablet with two seedlings and the bar at 60 per cent", Loading},
        {"intro_04s", "intro at 4 s: the king's garden at dawn, petals falling", IntroAt<4>},
        {"intro_12s", "intro at 12 s", IntroAt<12>},
        {"intro_20s", "intro at 20 s", IntroAt<20>},
        {"intro_28s", "intro at 28 s: leaves blowing over the neglected garden", IntroAt<28>},
        {"intro_36s", "intro at 36 s: the punishment, boulders, fog and dust, the shake", IntroAt<36>},
        {"intro_44s", "intro at 44 s", IntroAt<44>},
        {"intro_52s", "intro at 52 s: the ruins at dusk", IntroAt<52>},
        {"intro_60s", "intro at 60 s: fading to black", IntroAt<60>},
        {"welcome", "main menu, first run: the welcome box asks the first player's name (typed: Ada)", Welcome},
        {"level1", "level play: Enter in the welcome box starts level 1 at once", FirstLevel},
        {"igmenu_dropping", "in-game menu: Esc in play, the tablet half-way down on its chains", InGameMenuDropping},
        {"igmenu_down", "in-game menu: the tablet down, Restart, Main menu and Resume, the pointer on Resume",
         InGameMenuDown},
        {"end_of_level", "end of level: level 1 won (the win chord), 1.5 s on", EndOfLevel},
        {"end_of_level_2s", "end of level: level 1 won, 2.7 s on: the board's tiles fly off", EndOfLevelLater},
        {"level_won_counting", "level-won dialog: the count-up in the water phase, sparks over the stele",
         LevelWonCounting},
        {"level_won_done", "level-won dialog: counted up, time bonus and empty hourglass, the pointer on Continue",
         LevelWonDone},
        {"garden_build", "garden after the won level: build menu, level caption fading, part buttons", GardenBuild},
        {"garden_build_price", "build menu: the pointer on the first part, its price tooltip, the part lit", GardenBuildPrice},
        {"garden_menu", "garden menu: play, menu, shop, enjoyment bar; build, relax, plant, counters", GardenMenu},
        {"garden_relax", "garden menu, relax: the rows slid away, the hint at the bottom", GardenRelax},
        {"garden_plant", "plant menu: flower niches with prices, tools and charges, money, enjoyment bar", GardenPlant},
        {"garden_plant_tooltip", "plant menu: the first flower's tooltip and its gain previewed on the bar", GardenPlantTooltip},
        {"garden_flower_denied", "plant menu: a flower on the mouse over the river, tinted red with the marker", GardenFlowerDenied},
        {"garden_planted", "plant menu: two flowers planted on the lawn, the gain blinking on the bar", GardenPlanted},
        {"garden_rings", "plant menu: the watering can's rings over the new flowers", GardenRings},
        {"level_lost", "end of level: level 2 lost on time, 2 s on: the lose caption over the flying tiles", LevelLost},
        {"effects_play", "effects of level play, a third of a second after they fire", EffectsOfPlay},
        {"effects_play_1s", "effects of level play, one second on", EffectsOfPlayLater},
        {"effects_actions", "effects of rewards, spells, castles, garden, intro; the spell-area preview (lower right), 0.5 s",
         EffectsOfActions},
        {"effects_actions_2s", "the same effects two seconds on", EffectsOfActionsLater},
        {"main_menu", "main menu: tablet, five buttons, Play under the pointer", [](GameHarness& h) {
             AfterShowcase(h);
             MainMenu(h);
         }},
        {"resume_or_new", "main menu, Play: the resume box when a match is saved, else the game type box",
         ResumeOrNewGame},
        {"players", "players list: one player, the current one selected", Players},
        {"name_add", "name box, add mode: a second player being typed (Bo)", AddPlayer},
        {"players_two", "players list: two players, the pointer over the second row", TwoPlayers},
        {"name_rename", "name box, rename mode: the current name in the field", Rename},
        {"delete_confirm", "players list, Delete: the confirmation box", ConfirmDelete},
        {"options", "options: three volume knobs, full-screen box, the pointer on the music knob", Options},
        {"credits", "credits: the options tablet with the credits text and seal", Credits},
        {"help_1", "help page 1 of 4: matching, with the tutorial box", HelpPage1},
        {"help_2", "help page 2 of 4: special pieces", NextHelpPage},
        {"help_3", "help page 3 of 4: hammers and spells", NextHelpPage},
        {"help_4", "help page 4 of 4: castles, gardens and the goddess", NextHelpPage},
        {"exit", "main menu, Exit: the exit box", Exit},
        {"high_scores", "high scores from the options: eight rows on the tablet, none highlighted, Reset and Back",
         HighScoresFromOptions},
        {"high_scores_reset", "high scores, Reset: the confirmation box", HighScoresResetConfirm},
        {"wallpaper_locked", "wallpaper screen, nothing completed: the veiled preview, the seal and how to unlock it",
         WallpaperLocked},
        {"wallpaper_unlocked", "wallpaper screen, the first city completed: its painting letterboxed, the pointer on Set",
         WallpaperUnlocked},
        {"wallpaper_help", "wallpaper screen, Help: the help picture over the help frame", WallpaperHelp},
        {"wallpaper_confirm", "wallpaper screen, Set: the confirmation over the painting", WallpaperConfirm},
        {"high_scores_match_end", "high scores at the end of a match: the third row highlighted over the all-cities picture",
         HighScoresMatchEnd},
    };
    for (const TourStop& stop : Tour_ShopStops()) stops.push_back(stop);
    const std::vector<TourStop> tutorial = Tour_TutorialStops();
    stops.insert(stops.end(), tutorial.begin(), tutorial.end());
    const std::vector<TourStop> boxes = Tour_BoxStops();
    stops.insert(stops.end(), boxes.begin(), boxes.end());
    return stops;
}
