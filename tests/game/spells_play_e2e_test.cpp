// Spells and the side panel in the headless game from level 6: the debug keys
// give spells and mana, each spell is cast from its button onto the board,
// and the panel answers. With ORV_CAPTURE_DIR set, each step is captured.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "board/board.h"
#include "core/game_state.h"
#include "game/main_loop.h"
#include "meta/saved_game.h"
#include "ui/gui_dlg.h"
#include "ui/msgbox.h"
#include "platform/input.h"
#include "platform/random.h"
#include "play/game_counters.h"
#include "play/panel.h"
#include "play/spells.h"
#include "support/harness.h"
#include "support/level_bot.h"

namespace {

using testing_support::GameHarness;
using testing_support::LevelBot;

using testing_support::CellCentreX;
using testing_support::CellCentreY;

class SpellsInPlay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.Start());
        h.RunFrames(2);
        plat::GameRandom().Seed(2026);
        DebugMode = 1;
        h.EnterLevel(6);
        ASSERT_EQ(GameState, kStatePlay);
        for (int f = 0; f < 600 && (!LevelBot::Settled() || GameBoard.RevealActive); ++f) h.RunFrames(1);
        // Left Ctrl + S three times: every spell at its third level.
        for (int i = 0; i < 3; ++i) Chord(plat::vk::kLControl, 'S');
        // Right Ctrl + M twice: the largest orb; right Ctrl + 9 held: mana.
        Chord(plat::vk::kRControl, 'M');
        Chord(plat::vk::kRControl, 'M');
        Hold(plat::vk::kRControl, '9', 4 * 40);
    }
    // A debug key held with its modifier for a number of frames.
    void Hold(int mod, int key, int frames) {
        h.PressKey(mod);
        h.PressKey(key);
        h.RunFrames(frames);
        h.ReleaseKey(key);
        h.ReleaseKey(mod);
        h.RunFrames(2);
    }
    void Chord(int mod, int key) {
        h.PressKey(mod);
        h.RunFrames(1);
        h.TapKey(key);
        h.RunFrames(1);
        h.ReleaseKey(mod);
        h.RunFrames(1);
    }
    void Capture(const std::string& name) {
        const char* dir = std::getenv("ORV_CAPTURE_DIR");
        if (dir != nullptr && *dir) h.Capture(std::string(dir) + "/" + name + ".png");
    }
    void PressSpell(int spell) {
        const GUIBtn& b = *PanelSpellBtns[static_cast<std::size_t>(2 + spell)];
        h.MoveMouse(static_cast<int>(b.x) + 20, static_cast<int>(b.y) + 20);
        h.RunFrames(2);
        h.Click(static_cast<int>(b.x) + 20, static_cast<int>(b.y) + 20);
        h.RunFrames(3);
    }
    // Frames until no spell but a Time Stop runs (or the limit).
    void RunOut(int limit) {
        const int keep = GameSpells.TimeStopActive;
        for (int f = 0; f < limit && GameSpells.SpellsRuning > keep; ++f) h.RunFrames(1);
        for (int f = 0; f < 300 && !LevelBot::Settled(); ++f) h.RunFrames(1);
    }
    void HoverCell(int x, int y) {
        h.MoveMouse(CellCentreX(GameBoard, x), CellCentreY(GameBoard, y));
        h.RunFrames(6);
    }
    GameHarness h;
};

TEST_F(SpellsInPlay, EachSpellFromItsButton) {
    Board& b = GameBoard;
    ASSERT_EQ(Spell_GetLevel(GameSpells, kSpellBomb), 2);
    ASSERT_GE(Mana, 150);
    const int cx = b.TableDX / 2, cy = b.TableDY / 2;

    // The orb and a tooltip while the pointer rests on the Bomb button.
    const GUIBtn& bomb = *PanelSpellBtns[2 + kSpellBomb];
    h.MoveMouse(static_cast<int>(bomb.x) + 20, static_cast<int>(bomb.y) + 20);
    h.RunFrames(3);
    EXPECT_EQ(PanelHoverBtn, 2 + kSpellBomb);
    Capture("01_panel_hover_bomb");

    struct Step {
        int spell;
        const char* name;
    };
    const Step kAimed[] = {{kSpellBomb, "bomb"}, {kSpellFireball, "fireball"}, {kSpellChainLightning, "lightning"}};
    for (const Step& s : kAimed) {
        const int before = Mana;
        PressSpell(s.spell);
        ASSERT_EQ(GameSpells.SpellsSticked, 1) << s.name << " slot " << Spell_GetIndex(GameSpells, s.spell) << " enabled "
                                               << GameSpells.SpellDataTable[static_cast<std::size_t>(Spell_GetIndex(GameSpells, s.spell))].enabled
                                               << " states " << PanelSpellBtns[2 + s.spell]->states << " mana " << Mana;
        HoverCell(cx, cy);
        Capture(std::string("02_preview_") + s.name);
        h.Click(CellCentreX(b, cx), CellCentreY(b, cy));
        h.RunFrames(8);
        Capture(std::string("03_effect_") + s.name);
        EXPECT_EQ(GameSpells.SpellsSticked, 0) << s.name;
        EXPECT_LT(Mana, before) << s.name;
        RunOut(300);
        EXPECT_EQ(GameSpells.SpellsRuning, 0) << s.name;
        Mana = 159;
    }

    // A right click while the Bomb waits cancels it unpaid.
    const int mana = Mana;
    PressSpell(kSpellBomb);
    HoverCell(1, 1);
    Capture("04_preview_bomb_corner");
    h.Click(CellCentreX(b, 1), CellCentreY(b, 1), 2);
    h.RunFrames(2);
    EXPECT_EQ(GameSpells.SpellsSticked, 0);
    EXPECT_EQ(Mana, mana);

    // The first levels of Shuffle and Chain Destroy aim at a square.
    for (const Step& s : {Step{kSpellShuffle, "shuffle"}, Step{kSpellChainDestroy, "chain_destroy"}}) {
        Spell_SetLevel(GameSpells, s.spell, 1);
        Mana = 159;
        h.RunFrames(2);
        PressSpell(s.spell);
        HoverCell(cx, cy);
        Capture(std::string("04_preview_") + s.name);
        h.Click(CellCentreX(b, cx), CellCentreY(b, cy), 2);
        h.RunFrames(2);
        EXPECT_EQ(GameSpells.SpellsSticked, 0) << s.name;
        Spell_SetLevel(GameSpells, s.spell, 2);
    }

    // Time Stop and Chroma Frenzy cast at once; the whole-board Shuffle starts at once.
    PressSpell(kSpellTimeStop);
    h.RunFrames(20);
    EXPECT_EQ(GameSpells.TimeStopActive, 1);
    Capture("05_time_stop");
    PressSpell(kSpellChromaFrenzy);
    h.RunFrames(4);
    Capture("06_chroma_frenzy");
    h.RunFrames(200);
    PressSpell(kSpellShuffle);
    h.RunFrames(40);
    Capture("07_shuffle_glide");
    RunOut(600);
    EXPECT_EQ(GameSpells.SpellsRuning, 1) << "only the Time Stop still runs";
}

TEST_F(SpellsInPlay, PathClearTracesThenFires) {
    Board& b = GameBoard;
    PressSpell(kSpellPathClear);
    const int y = b.TableDY - 2;
    h.Click(CellCentreX(b, 0), CellCentreY(b, y));
    for (int x = 1; x < b.TableDX; ++x) HoverCell(x, y);
    for (int x = 0; x < b.TableDX && GameSpells.SpellsSticked > 0; ++x) HoverCell(x, y - 1);
    Capture("08_path_clear_traced");
    h.RunFrames(60 * 3);
    EXPECT_EQ(GameSpells.SpellsRuning, 0);
    EXPECT_EQ(GameSpells.SpellsSticked, 0);
}

TEST_F(SpellsInPlay, WithoutManaTheButtonsGoDark) {
    Hold(plat::vk::kRControl, '0', 4 * 60);
    EXPECT_EQ(Mana, 0);
    for (int s = 0; s < kSpellCount; ++s)
        EXPECT_TRUE(PanelSpellBtns[static_cast<std::size_t>(2 + s)]->states & kBtnDisabled) << s;
    const GUIBtn& bomb = *PanelSpellBtns[2 + kSpellBomb];
    h.MoveMouse(static_cast<int>(bomb.x) + 20, static_cast<int>(bomb.y) + 20);
    h.RunFrames(2);
    Capture("09_panel_no_mana");
    PressSpell(kSpellBomb);
    EXPECT_EQ(GameSpells.SpellsSticked, 0);
}

TEST_F(SpellsInPlay, ARunningTimeStopCarriesOnInTheResumedGame) {
    PressSpell(kSpellTimeStop);
    h.RunFrames(30);
    ASSERT_EQ(GameSpells.TimeStopActive, 1);
    const float left = GameSpells.TimeStopLeft;
    const std::string user_dir = h.UserDir();
    MainLoop_Exit();  // the game ends in play: the match is saved with its board and spells

    // A fresh start of the program: no spell running, none owned.
    Spells_StopAll(GameSpells);
    Spells_ResetLevels(GameSpells);
    Dlg_CloseAll();
    QuitRequested = 0;
    GameHarness again(user_dir);
    ASSERT_TRUE(again.Start());
    again.RunFrames(5);
    ASSERT_EQ(Match_Exists(), 1);
    MsgBox_ResumeMatch_Open();
    again.RunFrames(1);
    MsgBox_ResumeMatch_Btn_Yes_LeftUp(nullptr);
    again.RunFrames(3);
    ASSERT_EQ(GameState, kStatePlay);
    EXPECT_EQ(GameBoard.LevelCrt, 6);
    EXPECT_EQ(Spell_GetLevel(GameSpells, kSpellTimeStop), 2);
    EXPECT_EQ(GameSpells.SpellsRuning, 1);
    EXPECT_EQ(GameSpells.TimeStopActive, 1) << "the clock stands still again";
    EXPECT_LE(GameSpells.TimeStopLeft, left);
    EXPECT_GT(GameSpells.TimeStopLeft, left - 2000);
    const std::int64_t clock = GameBoard.TimeLeft;
    again.RunFrames(30);
    EXPECT_EQ(GameBoard.TimeLeft, clock);
    const char* dir = std::getenv("ORV_CAPTURE_DIR");
    if (dir != nullptr && *dir) again.Capture(std::string(dir) + "/10_resumed_time_stop.png");
}

}  // namespace
