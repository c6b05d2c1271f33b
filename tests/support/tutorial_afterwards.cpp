/*
 * Drives the game past the tutorial in two ways, replaying level 1 or adding a second player, and
 * uses the recorded showings to tell what came up. Each function first closes the open dialogs and
 * lifts the pause, so it can start from whatever the game was showing.
 */
#include "support/tutorial_afterwards.h"

#include "board/board.h"
#include "core/config.h"
#include "core/game_state.h"
#include "meta/menu_screens.h"
#include "platform/input.h"
#include "support/level_bot.h"
#include "support/tutorial_player.h"
#include "ui/gui_dlg.h"
#include "ui/msgbox.h"

namespace testing_support {

std::vector<std::string> Tutorial_LevelOneAgain(GameHarness& h, TutorialShowings& rec) {
    // Showings recorded before this call are not held against the replay.
    const std::size_t before = rec.shown.size();
    Dlg_CloseAll();
    GamePaused = 0;
    h.EnterLevel(1);
    std::vector<std::string> back;
    if (GameState != kStatePlay) {
        back.push_back("level 1 did not start again (state " + std::to_string(GameState) + ")");
        return back;
    }
    LevelBot bot(h);
    // Gives the bot a way to answer a step that does come up.
    bot.interject = [&h] { return Tutorial_Answer(h); };
    bot.Play(60 * 20);
    for (std::size_t i = before; i < rec.shown.size(); ++i)
        if (rec.shown[i].level == 1) back.push_back("step " + std::to_string(rec.shown[i].step) + " came back on level 1");
    return back;
}

void Tutorial_SecondPlayer(GameHarness& h, TutorialShowings& rec) {
    const int first = PlayerCrt;
    Dlg_CloseAll();
    GamePaused = 0;
    SetGameState(kStateMainMenu);
    h.RunFrames(5);
    MM_Players_Open();
    h.RunFrames(3);
    Tutorial_PressButton(h, *PlayersBtns[3]);  // Add
    h.Type("Bea");
    h.RunFrames(1);
    h.TapKey(plat::vk::kReturn);
    h.RunFrames(3);
    rec.shown.clear();
    // The current player did not change, so nobody was added; `rec` is left empty.
    if (PlayerCrt == first) return;
    if (Dlg_IsTop(MM_Players_UI)) Tutorial_PressButton(h, *PlayersBtns[0]);  // OK
    // Ends as soon as step 0 is recorded. The 900 counts passes, not frames, since a button press
    // runs three frames of its own.
    for (int i = 0; i < 900 && rec.Count(0) == 0; ++i) {
        if (Dlg_IsTop(MsgBox_GameType_UI) && !MsgBoxBtns.empty()) Tutorial_PressButton(h, *MsgBoxBtns[0]);
        else if (GameState == kStateMainMenu && !Dlg_AnyOpen()) h.Click(400, 291);  // Play
        h.RunFrames(1);
    }
}

}  // namespace testing_support
