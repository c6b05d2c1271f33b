// Special pieces in the headless game: a click on a launcher sends rockets
// along its row, and a click on a coin pays for it.
#include <gtest/gtest.h>

#include <set>

#include "board/board.h"
#include "board/board_ops.h"
#include "board/pieces.h"
#include "play/game_counters.h"
#include "support/level_bot.h"
#include "whole_game_fixture.h"

namespace {

using testing_support::GameHarness;
using testing_support::LevelBot;

// Gems, rockets, launchers and coins all keep their kind in the same color field, so one
// comparison counts any of them over the whole board.
int Count(const Board& b, int kind) {
    int n = 0;
    b.Pieces.ForEachLive([&](const Piece* p) { n += p->color == kind; });
    return n;
}

using testing_support::CellCentreX;
using testing_support::CellCentreY;

class SpecialsInPlay : public ::testing::Test {
protected:
    // A fatal failure in a helper only returns from that helper; the wrapper stops the set-up
    // here, and the test body is then not run.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(testing_support::StartInLevel(h, 77, 1));
        WaitSettled();
    }
    void WaitSettled() {
        // Settled pieces are not enough: the board must also have finished rising in, or clicks
        // would come too early.
        for (int f = 0; f < 600 && (!LevelBot::Settled() || GameBoard.RevealActive); ++f) h.RunFrames(1);
        ASSERT_TRUE(LevelBot::Settled());
    }
    GameHarness h;
};

TEST_F(SpecialsInPlay, AClickedLauncherClearsItsRow) {
    Board& b = GameBoard;
    const int cx = b.TableDX / 2, cy = b.TableDY - 1;
    Piece_CreateLauncher(b, Board_CellLeft(b, cx), Board_CellTop(b, cy));
    // Pieces are remembered by id, so others that later move into the row are not mistaken for
    // them. Shielded pieces and proxy cells are left out.
    std::set<int> row;
    for (int x = 0; x < b.TableDX; ++x)
        if (const Piece* p = b.Cell(x, cy).piece_id; p && b.Cell(x, cy).proxy == 0 && p->shields_count == 0) row.insert(p->id);
    // An empty set would make the final check pass by itself.
    ASSERT_GT(row.size(), 3u);

    h.Click(CellCentreX(b, cx), CellCentreY(b, cy));
    h.RunFrames(2);
    EXPECT_EQ(Count(b, kKindRocket), 2);
    EXPECT_EQ(Count(b, kKindLauncher), 0);
    // Six seconds at 60 frames each, for both rockets to finish and disappear.
    h.RunFrames(60 * 6);
    EXPECT_EQ(Count(b, kKindRocket), 0);
    std::set<int> left;
    b.Pieces.ForEachLive([&](const Piece* p) {
        if (row.count(p->id)) left.insert(p->id);
    });
    EXPECT_TRUE(left.empty()) << left.size() << " pieces of the row are still there";
}

TEST_F(SpecialsInPlay, AClickedCoinPaysAndGoes) {
    Board& b = GameBoard;
    const int cx = 1, cy = b.TableDY - 1;
    Piece* coin = Piece_CreateCollectible(b, cx, cy, kKindCoin2);
    // With no speed the coin stays on the cell that the click aims at.
    coin->speed = 0;
    const int money = Money;
    h.Click(CellCentreX(b, cx), CellCentreY(b, cy));
    h.RunFrames(2);
    EXPECT_EQ(Money, money + 15);
    EXPECT_EQ(Count(b, kKindCoin2), 0);
}

TEST_F(SpecialsInPlay, ManaBottlesAndChargesReachTheMatchCounters) {
    Board& b = GameBoard;
    b.LevelCrt = 6;  // mana counts from level 6 on
    // Mana starts from zero and is checked as a total, 25 from one bottle; the charges keep their
    // old values and are checked for a rise of one.
    Mana = 0;
    ManaLevel = 0;
    const int pesticide = PesticideCharges, water = WaterCharges;
    const int cy = b.TableDY - 1;
    const int kinds[] = {kKindManaBottle, kKindPesticide, kKindWater};
    for (int i = 0; i < 3; ++i) {
        Piece_CreateCollectible(b, i, cy, kinds[i])->speed = 0;
        h.Click(CellCentreX(b, i), CellCentreY(b, cy));
        h.RunFrames(2);
    }
    EXPECT_EQ(Mana, 25);
    EXPECT_EQ(PesticideCharges, pesticide + 1);
    EXPECT_EQ(WaterCharges, water + 1);
}

}  // namespace
