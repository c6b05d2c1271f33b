// Hands level play and the end-of-level screen to the screen-state switch,
// connects the board's level start to the flow, and offers a way into play
// while the game has no main menu of its own.
#include "board/board.h"
#include "board/board_platform.h"
#include "core/font_table.h"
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

namespace {
// The entry screen's fonts: the game's display family (36, 18 and 14 pixels).
constexpr int kEntryTitleFont = 32, kEntryLineFont = 29, kEntryHintFont = 27;
}  // namespace

void PlayEntry_Frame() {
    plat::ResetDrawState();
    plat::SetClsColor(20, 16, 12);
    plat::Cls();
    plat::SetBlend(plat::kBlendAlpha);
    const float cx = static_cast<float>(ScreenCX), cy = static_cast<float>(ScreenCY);
    struct Line {
        std::string text;
        int font;  // entry of the font table
        int r, g, b;
        float y;
    };
    const Line lines[] = {
        {"Orvelanda", kEntryTitleFont, 236, 200, 120, cy - 50},
        {"Level " + std::to_string(GameBoard.LevelCrt) + "     Score " + std::to_string(Score) + "     Lives " +
             std::to_string(Lives),
         kEntryLineFont, 231, 220, 200, cy + 5},
        {"Press Space or click to play the level", kEntryHintFont, 200, 185, 160, cy + 45},
    };
    for (const Line& l : lines) {
        const plat::FontRef& font = Font_Get(l.font);
        plat::SetFont(font ? font : plat::Font_Default());
        plat::SetColor(l.r, l.g, l.b);
        plat::DrawText(l.text, cx, l.y, true, true);
    }
    plat::SetColor(255, 255, 255);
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
