// The gamble box: what each pool index pays, the pool while prizes wait,
// every player's first gamble, the prizes at the next level start, and the
// pool across a saved and loaded match.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "board/board.h"
#include "core/config_bin.h"
#include "meta/gamble.h"
#include "play/game_counters.h"
#include "play/hammer.h"
#include "support/player_files_fixture.h"

namespace {

class Gamble : public PlayerFiles {
protected:
    void SetUp() override {
        PlayerFiles::SetUp();
        CFGBIN_Defaults();
        for (std::int32_t& first : GambleFirst) first = 0;
        Match_NewGame();
        GameBoard.LevelCrt = 8;
        Gamble_ResetPool();
    }
    static int CountOf(int outcome) { return static_cast<int>(std::count(GamblePool.begin(), GamblePool.end(), outcome)); }
};

TEST_F(Gamble, EveryIndexOfTheFullPoolPaysItsOutcome) {
    std::map<int, int> counts;
    for (int index = 0; index < kGamblePoolSize; ++index) {
        Gamble_ResetPool();
        const int lives = Lives, money = Money;
        const int outcome = Gamble_RollAt(index);
        ++counts[outcome];
        EXPECT_EQ(GambleResult, outcome);
        EXPECT_EQ(Lives - lives, outcome == kGambleLife ? 1 : 0) << index;
        const int paid = outcome == kGambleMoney ? kGambleMoneySmall : outcome == kGambleMoreMoney ? kGambleMoneyLarge : 0;
        EXPECT_EQ(Money - money, paid) << index;
        EXPECT_EQ(GambleResultAcc, Gamble_PendingBit(outcome)) << index;
    }
    const std::map<int, int> expected = {{0, 10}, {1, 15}, {2, 5}, {3, 10}, {4, 10}, {5, 15}, {6, 35}};
    EXPECT_EQ(counts, expected);
}

TEST_F(Gamble, APendingPrizeCannotBeWonAgainUntilTheNextLevel) {
    struct Case {
        const char* what;
        std::vector<int> wins;  // in this order
        int life, money, hammer, mana, time, nothing;
        int pending;
    };
    // Pool indices of the first entry of each outcome in the full pool.
    const std::map<int, int> first_index = {{kGambleHammer, 30}, {kGambleMana, 40}, {kGambleTime, 50}};
    const Case cases[] = {
        {"hammer", {kGambleHammer}, 10, 20, 0, 10, 15, 45, kGamblePendingHammer},
        {"mana", {kGambleMana}, 10, 20, 10, 0, 15, 45, kGamblePendingMana},
        {"time", {kGambleTime}, 10, 20, 10, 10, 0, 50, kGamblePendingTime},
        {"all three", {kGambleHammer, kGambleMana, kGambleTime}, 10, 20, 0, 0, 0, 70,
         kGamblePendingHammer | kGamblePendingMana | kGamblePendingTime},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Gamble_ResetPool();
        for (int outcome : c.wins) ASSERT_EQ(Gamble_RollAt(first_index.at(outcome)), outcome);
        EXPECT_EQ(CountOf(kGambleLife), c.life);
        EXPECT_EQ(CountOf(kGambleMoney) + CountOf(kGambleMoreMoney), c.money);
        EXPECT_EQ(CountOf(kGambleHammer), c.hammer);
        EXPECT_EQ(CountOf(kGambleMana), c.mana);
        EXPECT_EQ(CountOf(kGambleTime), c.time);
        EXPECT_EQ(CountOf(kGambleNothing), c.nothing);
        EXPECT_EQ(GambleResultAcc, c.pending);
        // The same index now draws nothing.
        EXPECT_EQ(Gamble_RollAt(first_index.at(c.wins.front())), kGambleNothing);
    }
}

TEST_F(Gamble, EachPlayersFirstGambleWinsALifeOnceAlsoAfterARestart) {
    GambleFirst[0] = 1;
    GambleFirst[3] = 1;
    PlayerCrt = 3;
    const int lives = Lives;
    EXPECT_EQ(Gamble_RollAt(99), kGambleLife);  // index 99 holds nothing
    EXPECT_EQ(Lives, lives + 1);
    EXPECT_EQ(GambleFirst[3], 0);
    EXPECT_EQ(GambleFirst[0], 1);  // another player's first is still to come
    EXPECT_EQ(Gamble_RollAt(99), kGambleNothing);

    // The program starts again: config.bin remembers who has gambled.
    for (std::int32_t& first : GambleFirst) first = 1;
    ASSERT_TRUE(CFGBIN_LoadAll());
    EXPECT_EQ(GambleFirst[3], 0);
    EXPECT_EQ(GambleFirst[0], 1);
    EXPECT_EQ(Gamble_RollAt(99), kGambleNothing);
    PlayerCrt = 0;
    EXPECT_EQ(Gamble_RollAt(99), kGambleLife);
}

TEST_F(Gamble, TheRollSavesTheMatch) {
    Gamble_RollAt(30);  // hammer, pending
    Match_File header;
    ASSERT_TRUE(SavedGame_PeekHeader(Read("match_0.mtc"), header));
    EXPECT_EQ(header.GambleResultAcc, kGamblePendingHammer);
}

TEST_F(Gamble, PendingPrizesArriveAtTheNextLevelStart) {
    Gamble_RollAt(30);
    Gamble_RollAt(40);
    Gamble_RollAt(50);
    HammerPoints = 0;
    Mana = 0;
    ManaLevel = 1;
    GameBoard.level.TimeTotal = 90'000'000;
    GameBoard.TimeLeft = 90'000'000;
    Gamble_ApplyPending();
    EXPECT_EQ(HammerPoints, 260);  // the third hammer's threshold
    EXPECT_EQ(Mana, 109);          // one below the cap of mana level 1
    EXPECT_EQ(GameBoard.level.TimeTotal, 150'000'000);
    EXPECT_EQ(GameBoard.TimeLeft, 150'000'000);
    EXPECT_EQ(GambleResultAcc, 0);
    EXPECT_EQ(GamblePool, GamblePoolFull);
    EXPECT_EQ(GambleResult, kGambleNothing);

    // Nothing pending: the next level start pays nothing.
    Gamble_ApplyPending();
    EXPECT_EQ(HammerPoints, 260);
    EXPECT_EQ(GameBoard.TimeLeft, 150'000'000);
}

TEST_F(Gamble, ALoadedMatchsPendingPrizeIsNotInThePoolAndANewGameForgetsIt) {
    Gamble_RollAt(50);  // time, pending; the match is saved
    Gamble_ResetPool();  // as a fresh run of the program holds it
    Match_ChooseFile();
    Match_Load();
    EXPECT_EQ(GambleResultAcc, kGamblePendingTime);
    EXPECT_EQ(CountOf(kGambleTime), 0);
    EXPECT_EQ(CountOf(kGambleNothing), 50);
    EXPECT_EQ(Gamble_RollAt(50), kGambleNothing);

    Match_NewGame();
    EXPECT_EQ(GambleResultAcc, 0);
    EXPECT_EQ(GamblePool, GamblePoolFull);
}

}  // namespace
