// Hands level play and the end-of-level screen to the screen-state switch,
// connects the board's level start to the flow, and offers a way into play
// while the game has no main menu of its own.
#include "board/board.h"
#include "board/board_platform.h"
#include "core/game_state.h"
#include "core/mouse_state.h"
#include "core/screen.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/input.h"
#include "play/game_counters.h"
#include "play/level_flow.h"
#include "play/level_flow_links.h"
#include "play/level_outcome.h"
#include "play/play_screen.h"
#include "ui/msgbox.h"

void PlayEntry_Frame() {
    plat::ResetDrawState();
    plat::SetClsColor(20, 16, 12);
    plat::Cls();
    plat::SetBlend(plat::kBlendAlpha);
    plat::SetFont(plat::Font_Default());
    const float cx = static_cast<float>(ScreenCX), cy = static_cast<float>(ScreenCY);
    plat::DrawText("Orvelanda", cx, cy - 40, true, true);
    plat::DrawText("Level " + std::to_string(GameBoard.LevelCrt) + "   score " + std::to_string(Score) +
                       "   lives " + std::to_string(Lives),
                   cx, cy, true, true);
    plat::DrawText("Space or a click plays the level", cx, cy + 30, true, true);
    plat::SetClsColor(0, 0, 0);
    bool go = plat::KeyHit(plat::vk::kSpace) > 0 || plat::KeyHit(plat::vk::kReturn) > 0 || MouseHit1 == 1;
    if (!go) return;
    MouseHit1 = 0;
    // A game in progress goes on with its next level. Otherwise a saved match
    // is offered back first (its No leads to a new game), and without one a
    // new game starts.
    if (GameState == kStateGarden) Level_Play(0);
    else if (Flow_Ask(LevelReport.Match_FileExists)) MsgBox_ResumeMatch_Open();
    else Level_StartAt(GameBoard.LevelCrt);
}

void LevelFlow_Register() {
    GameState_Register(kStatePlay, StateHandlers{PlayScreen_Frame, Level_OnStart, nullptr});
    GameState_Register(kStateEndOfLevel, StateHandlers{EndOfLevel_Frame, Level_OnEnd, nullptr});
    if (!GameState_Handlers(kStateMainMenu).frame)
        GameState_Register(kStateMainMenu, StateHandlers{PlayEntry_Frame, nullptr, nullptr});
    BoardEvents& ev = GameBoard.events;
    ev.levelInit = Level_InitFlow;
    if (!ev.scoreAdd) ev.scoreAdd = [](int points) { Score_Add(points); };
    if (!ev.scoreAddMultiplied) ev.scoreAddMultiplied = [](int points) { Score_Add(points); };
    if (!ev.notice) Board_ConnectPlatform(GameBoard);
}
