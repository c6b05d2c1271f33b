// The whole game, headless, through the high-score screen: opened from the
// options without a highlight and back to them; after a lost game its button
// reads Continue and leads to the lose box, also after a reset of the table;
// empty rows leave no gap.
#include <gtest/gtest.h>

#include <vector>

#include "core/game_state.h"
#include "core/texts.h"
#include "meta/highscore_screen.h"
#include "meta/highscores.h"
#include "meta/menu_screens.h"
#include "platform/input.h"
#include "play/level_boxes.h"
#include "ui/gui_dlg.h"
#include "ui/msgbox.h"
#include "whole_game_fixture.h"

namespace {

class HighScores : public testing_support::WholeGame {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WholeGame::SetUp());
        Dlg_CloseAll();
        h.RunFrames(2);
    }

    void Click(const GUIBtnRef& b) {
        h.MoveMouse(static_cast<int>((b->hit_x_left + b->hit_x_right) / 2),
                    static_cast<int>((b->hit_y_top + b->hit_y_bottom) / 2));
        h.RunFrames(1);
        h.Click(static_cast<int>((b->hit_x_left + b->hit_x_right) / 2),
                static_cast<int>((b->hit_y_top + b->hit_y_bottom) / 2));
        h.RunFrames(3);
    }

    // Reset, then Yes in the confirmation.
    void ResetTable() {
        Click(HSDlgBtns[1]);
        ASSERT_TRUE(Dlg_IsTop(MsgBox_HSConfirm_UI));
        Click(MsgBoxBtns[0]);
    }
};

TEST_F(HighScores, FromTheOptionsNoRowIsHighlightedAndBackReturnsThere) {
    Opt_Open();
    h.RunFrames(2);
    Click(OptCtrls[1]);  // High scores
    ASSERT_TRUE(Dlg_IsTop(HSDlg_UI));
    EXPECT_EQ(HSDlgRow, -1);
    EXPECT_EQ(HSDlgFrom, kHSFromOptions);
    EXPECT_EQ(HSDlgBtns[0]->caption, MbBtnTexts[11]);
    h.TapKey(plat::vk::kEscape);
    h.RunFrames(2);
    EXPECT_TRUE(Dlg_IsTop(Opt_UI));
}

TEST_F(HighScores, AfterALostGameContinueLeadsToTheLoseBoxAlsoAfterAReset) {
    struct Case { const char* name; bool reset; };
    for (Case c : {Case{"straight on", false}, Case{"after a reset", true}}) {
        SCOPED_TRACE(c.name);
        Dlg_CloseAll();
        HSDlg_Open(2, kHSFromLostGame);
        h.RunFrames(2);
        EXPECT_EQ(GamePaused, 1);
        EXPECT_EQ(HSDlgBtns[0]->caption, MbBtnTexts[4]);  // Continue
        if (c.reset) {
            ResetTable();
            ASSERT_TRUE(Dlg_IsTop(HSDlg_UI));
            EXPECT_EQ(HSDlgRow, -1);  // the new row is gone with the old table
            EXPECT_EQ(HSDlgFrom, kHSFromLostGame);
            for (int i = 0; i < kHsRows; ++i) EXPECT_EQ(HsSlots[i].score, 0) << i;
        }
        Click(HSDlgBtns[0]);
        EXPECT_TRUE(Dlg_IsTop(MsgBox_LoseGame_UI));
    }
}

TEST_F(HighScores, NoInTheConfirmationKeepsTheTable) {
    HSDlg_Open(4, kHSFromOptions);
    h.RunFrames(2);
    const int best = HsSlots[0].score;
    Click(HSDlgBtns[1]);
    ASSERT_TRUE(Dlg_IsTop(MsgBox_HSConfirm_UI));
    Click(MsgBoxBtns[1]);
    ASSERT_TRUE(Dlg_IsTop(HSDlg_UI));
    EXPECT_EQ(HSDlgRow, 4);
    EXPECT_EQ(HsSlots[0].score, best);
}

TEST(HighScoreRows, EmptyRowsLeaveNoGap) {
    for (int i = 0; i < kHsRows; ++i) HsSlots[i].user_id = i == 1 || i == 2 ? -1 : 0;
    std::vector<std::pair<int, int>> got;
    for (const HSRowPlace& p : HSDlg_RowPlaces(20)) got.push_back({p.row, p.y});
    EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{0, 175}, {3, 195}, {4, 215}, {5, 235}, {6, 255}, {7, 275}}));
}

}  // namespace
