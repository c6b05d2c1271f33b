// Collectibles: when they appear, how often, when they turn back into gems,
// and what collecting each kind pays.
#include <gtest/gtest.h>

#include <ostream>

#include "board/board_ops.h"
#include "board/pieces.h"
#include "board/specials.h"
#include "board_picture.h"
#include "platform/audio.h"
#include "support/sound_fixtures.h"
#include "support/sound_game_fixture.h"

namespace {

using boardtest::Make;
using boardtest::Picture;

// How often an empty cell gets a collectible of `kind` over many tries.
double SpawnRate(Board& b, int kind, int tries = 20000) {
    int hits = 0;
    for (int i = 0; i < tries; ++i) {
        // A miss still counts as a try, so the result is a share of all draws and not of the
        // collectibles that appeared.
        if (!Collectibles_Spawn(b, 0, 0)) continue;
        Piece* p = b.Cell(0, 0).piece_id;
        hits += p->color == kind;
        // The cell must be emptied again whatever kind appeared, since an occupied cell gets no
        // collectible and later tries would all miss.
        Board_DetachPiece(b, p);
        Board_EndFrame(b);
    }
    return static_cast<double>(hits) / tries;
}

// Of level, the test copies just the five chances to the board, so the gem weights that Fill set
// stay in place.
struct RateCase {
    const char* name;
    LevelParams level;
    int charges;  // pesticide and water
    int kind;
    double rate;  // expected share of tries
};
void PrintTo(const RateCase& c, std::ostream* os) { *os << c.name; }

LevelParams Chances(int coin1, int coin2, int mana, int pesticide, int water) {
    LevelParams lv;
    lv.Coin1Proc = coin1;
    lv.Coin2Proc = coin2;
    lv.ManaBottleGenPeriod = mana;
    lv.PesticideProc = pesticide;
    lv.WaterProc = water;
    return lv;
}

// The expected rate is the chance less one, divided by the size of the draw range: 5 gives 4 of
// 100, and 1 gives nothing. Five charges double the range to 200, so 21 gives 20 of 200, or 0.10.
// The large coin is drawn after the small one missed, which multiplies the two halves to 0.25.
const RateCase kRateCases[] = {
    {"small coin at 5 percent is 4 in 100", Chances(5, 0, 0, 0, 0), 0, kKindCoin1, 0.04},
    {"a chance of 1 never gives a coin", Chances(1, 0, 0, 0, 0), 0, kKindCoin1, 0.0},
    {"a chance of 0 never gives a coin", Chances(0, 0, 0, 0, 0), 0, kKindCoin1, 0.0},
    {"large coin after the small one missed", Chances(51, 51, 0, 0, 0), 0, kKindCoin2, 0.5 * 0.5},
    {"mana bottle", Chances(0, 0, 11, 0, 0), 0, kKindManaBottle, 0.10},
    {"pesticide with no charges", Chances(0, 0, 0, 21, 0), 0, kKindPesticide, 0.20},
    {"pesticide with five charges draws from 1 to 200", Chances(0, 0, 0, 21, 0), 5, kKindPesticide, 0.10},
    {"water with five charges draws from 1 to 200", Chances(0, 0, 0, 0, 41), 5, kKindWater, 0.20},
};

class CollectibleRate : public ::testing::TestWithParam<RateCase> {};

TEST_P(CollectibleRate, DrawRanges) {
    const RateCase& c = GetParam();
    auto t = Make({"."});
    Board& b = t->b();
    b.level.Coin1Proc = c.level.Coin1Proc;
    b.level.Coin2Proc = c.level.Coin2Proc;
    b.level.ManaBottleGenPeriod = c.level.ManaBottleGenPeriod;
    b.level.PesticideProc = c.level.PesticideProc;
    b.level.WaterProc = c.level.WaterProc;
    // Gives the same number for whichever kind is asked about.
    b.asks.charges = [&](int) { return c.charges; };
    const double rate = SpawnRate(b, c.kind);
    // A rate of 0 allows not a single hit in 20000 tries. For the others, 0.012 is about four
    // standard deviations at the highest rate, 0.25.
    EXPECT_NEAR(rate, c.rate, c.rate == 0 ? 0.0 : 0.012);
}

INSTANTIATE_TEST_SUITE_P(Cases, CollectibleRate, ::testing::ValuesIn(kRateCases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST(Collectibles, NeverInAnOccupiedCell) {
    auto t = Make({"1"});
    Board& b = t->b();
    b.level.Coin1Proc = 101;  // every draw succeeds
    EXPECT_FALSE(Collectibles_Spawn(b, 0, 0));
    EXPECT_EQ(b.Cell(0, 0).piece_id->color, 1);
}

// In "2111" the match covers columns 1 to 3, so the coin lands in column 1 and the row reads
// "2C..". The row "1111" gives a match of four and no coin. The row below has four different gems
// and takes no part.
TEST(Collectibles, OnlyAMatchOfThreeLeavesOneInItsFirstFreeCell) {
    for (int n : {3, 4}) {
        auto t = Make({n == 3 ? "2111" : "1111", "3456"});
        Board& b = t->b();
        // With a certain coin, the length of the match alone decides the outcome.
        b.level.Coin1Proc = 101;
        Board_FindMatchAt(b, 1, 0, 0, 0);
        ASSERT_EQ(b.MatchCount, n);
        Board_RemoveMatches(b);
        // No frame is run, so nothing falls and the cleared cells are still empty when the picture
        // is taken.
        Board_EndFrame(b);
        int coins = 0;
        b.Pieces.ForEachLive([&](const Piece* p) { coins += p->color == kKindCoin1; });
        EXPECT_EQ(coins, n == 3 ? 1 : 0) << n;
        if (n == 3) {
            EXPECT_EQ(Picture(b)[0], "2C..");
            EXPECT_EQ(b.Cell(1, 0).piece_id->coin_timer, 10000);
        }
    }
}

// Each of the three blocked calls would take 5000 off the timer if it counted, so an unchanged
// 10000 proves all three conditions. The next call brings the timer to exactly 0, which keeps the
// coin, and the short one after it goes below and swaps in a gem.
TEST(Collectibles, TurnIntoAGemAfterTenSecondsStandingStill) {
    auto t = Make({"C"});
    Board& b = t->b();
    Piece* coin = b.Cell(0, 0).piece_id;
    coin->falling = 1;  // the clock stands still while it moves...
    Collectibles_Expire(b, 5000);
    coin->falling = 0;
    coin->under_proxy = 1;  // ...or lies under a box
    Collectibles_Expire(b, 5000);
    coin->under_proxy = 0;
    coin->swap_state = 3;
    Collectibles_Expire(b, 5000);
    coin->swap_state = 0;
    EXPECT_EQ(coin->coin_timer, 10000);
    Collectibles_Expire(b, 10000);
    EXPECT_EQ(b.Cell(0, 0).piece_id, coin);  // 0 is not yet below 0
    Collectibles_Expire(b, 16.7f);
    EXPECT_FALSE(coin->alive);
    const Piece* gem = b.Cell(0, 0).piece_id;
    ASSERT_NE(gem, nullptr);
    EXPECT_TRUE(Piece_IsGem(gem->color));
}

// A gem of kind 1 in the last column would complete "111", so it must be drawn again. Twenty seeds
// make it likely that the first draw hits this case in some runs.
TEST(Collectibles, TheNewGemFormsNoMatch) {
    for (int seed = 1; seed <= 20; ++seed) {
        auto t = Make({"11C", "223"});
        Board& b = t->b();
        // Seeded after Make, so that building the board does not shift the draws under test.
        t->random.Seed(seed);
        // At 0 the coin is still there; the 16 ms that follow take it below and trigger the
        // change.
        b.Cell(2, 0).piece_id->coin_timer = 0;
        Collectibles_Expire(b, 16);
        ASSERT_NE(b.Cell(2, 0).piece_id, nullptr);
        EXPECT_NE(b.Cell(2, 0).piece_id->color, 1) << seed;
        EXPECT_EQ(boardtest::CheckInvariants(b, false), "");
    }
}

TEST(Collectibles, AtMost5001GemsAreDrawnAndTheLastStays) {
    auto t = Make({"11C"});
    Board& b = t->b();
    // A bag of one colour: every gem drawn matches.
    b.level.PieceKindWeights.fill(0);
    b.level.PieceKindWeights[1] = 10;
    // Fill already built a bag with seven equal weights, so it has to be built again for the new
    // weights to count.
    PieceBag_Build(b);
    b.Cell(2, 0).piece_id->coin_timer = 0;
    const int before = b.NextPieceId;
    Collectibles_Expire(b, 16);
    // Each gem drawn takes a new id, so the difference counts the draws. The limit wins over the
    // rule against matches, and the row ends as "111".
    EXPECT_EQ(b.NextPieceId - before, 5001);
    EXPECT_EQ(Picture(b)[0], "111");
}

// One row for each collectible. The charge field holds the kind that was charged, not an amount,
// and rate is the playback rate, which also scales the tone that is heard.
struct TakeCase {
    const char* name;
    char piece;
    int money, mana, charge;
    BoardSound sound;
    float rate;
    SpecialEffect effect;
    int effects;
    int effectKind;
};
void PrintTo(const TakeCase& c, std::ostream* os) { *os << c.name; }

const TakeCase kTakeCases[] = {
    {"small coin", 'C', 5, 0, 0, BoardSound::CoinTake, 0.8f, SpecialEffect::ThrownCoin, 5, kKindCoin1},
    {"large coin", 'D', 15, 0, 0, BoardSound::CoinTake, 1.0f, SpecialEffect::ThrownCoin, 8, kKindCoin2},
    {"mana bottle", 'M', 0, 25, 0, BoardSound::ManaTake, 1.0f, SpecialEffect::SparkToPanel, 60 / 4 + 1, 0},
    {"pesticide", 'p', 0, 0, kKindPesticide, BoardSound::ManaTake, 1.0f, SpecialEffect::KindPuff, 12, 2},
    {"water", 'w', 0, 0, kKindWater, BoardSound::ManaTake, 1.0f, SpecialEffect::KindPuff, 12, 6},
};

// Stands in for the rest of the game and records what the board asks for. The callbacks hold this
// object's address, so it must not move or go away while the board can still call them. Because
// manaFull is read at the time of the call, a test may change it after Connect.
struct Rewards {
    int money = 0, mana = 0, charge = 0;
    std::vector<SpecialEffectCall> effects;
    bool manaFull = false;
    void Connect(Board& b) {
        b.asks.moneyAdd = [this](int m) { money += m; };
        b.asks.manaAdd = [this](int m) { mana += m; };
        b.asks.manaFull = [this] { return manaFull; };
        // Keeps the last kind and does not add up, unlike money and mana.
        b.asks.chargeAdd = [this](int k) { charge = k; };
        b.asks.specialEffect = [this](const SpecialEffectCall& c) { effects.push_back(c); };
    }
    int Count(SpecialEffect e) const {
        int n = 0;
        for (const auto& c : effects) n += c.effect == e;
        return n;
    }
};

// The take sounds heard on the offline mixer, each with a tone of its own.
class TakeSounds : public testing_support::SoundGame {
protected:
    static constexpr float kCoinHz = 500, kManaHz = 1500;
    // Puts plain tones under the file names of the two take sounds, so a test can tell by
    // frequency which one is playing.
    void RegisterOwnSounds() override {
        using namespace testing_support;
        const int r = plat::kMixRate;
        RegisterSound("ts2_coin_take01.ogg", MakeWav16(Sine(kCoinHz, 0.5f, 0.3, r), r, 1));
        RegisterSound("ts2_mana_take01.ogg", MakeWav16(Sine(kManaHz, 0.5f, 0.3, r), r, 1));
    }
    static float ToneOf(BoardSound s) { return s == BoardSound::CoinTake ? kCoinHz : kManaHz; }
    // A board made from the picture, the appear sounds of its collectibles ended.
    static std::unique_ptr<boardtest::TestBoard> Quiet(const std::vector<std::string>& rows) {
        auto t = Make(rows);
        // Mixes one second of output and drops it, so sounds from creating the pieces do not count
        // as take sounds.
        testing_support::Mix(plat::kMixRate);
        return t;
    }
    // The tone the playing sounds make together.
    static double HeardHz() {
        // Counting zero crossings gives a true frequency just for a single tone, so check first
        // that one channel is playing.
        return testing_support::ZeroCrossHz(testing_support::Mix(2000), 0, 0, 2000, plat::kMixRate);
    }
};

// SoundGame already brings the GoogleTest base class, so the parameter comes in through the
// interface alone and not through TestWithParam.
class CollectibleTake : public TakeSounds, public ::testing::WithParamInterface<TakeCase> {};

TEST_P(CollectibleTake, PaysAndGoes) {
    const TakeCase& c = GetParam();
    auto t = Quiet({std::string(1, c.piece) + "1"});
    Board& b = t->b();
    Rewards r;
    r.Connect(b);
    Piece* p = b.Cell(0, 0).piece_id;
    Collectible_Take(b, p, 0, 0, 60);
    EXPECT_EQ(r.money, c.money);
    EXPECT_EQ(r.mana, c.mana);
    EXPECT_EQ(r.charge, c.charge);
    // Read before HeardHz, which moves the mixer on by 2000 frames.
    const std::vector<plat::Channel> playing = EffectsPlaying();
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_FLOAT_EQ(plat::Channel_Rate(playing[0]), c.rate);
    // The small coin plays 500 Hz at rate 0.8, so 400 Hz is expected, give or take 10.
    EXPECT_NEAR(HeardHz(), ToneOf(c.sound) * c.rate, ToneOf(c.sound) * 0.02);
    EXPECT_EQ(r.Count(c.effect), c.effects);
    for (const auto& e : r.effects) {
        // Other effects are passed over; the spark ring, for one, lies at a fixed place far from
        // the piece. The 24 below is half of a 48-pixel cell.
        if (e.effect != c.effect) continue;
        EXPECT_EQ(e.kind, c.effectKind);
        // Scattered around the piece's centre.
        EXPECT_GE(e.x, 24 - 10);
        EXPECT_LE(e.x, 24 + 10);
        EXPECT_GE(e.y, 24 - 16);
        EXPECT_LE(e.y, 24 + 16);
        if (e.effect == SpecialEffect::ThrownCoin) {
            EXPECT_TRUE(e.layer == -5 || e.layer == -10);
        }
    }
    const bool coin = c.piece == 'C' || c.piece == 'D';
    EXPECT_EQ(r.Count(SpecialEffect::SparkRing), coin ? 1 : 0);
    EXPECT_FALSE(p->alive);
    EXPECT_EQ(b.Cell(0, 0).piece_id, nullptr);
    // The cell is free at once, unlike the one a lifted bottom-line piece leaves reserved.
    EXPECT_EQ(b.Cell(0, 0).busy, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, CollectibleTake, ::testing::ValuesIn(kTakeCases), [](const auto& info) {
    // Turns "small coin" into small_coin, as test names may not hold spaces.
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST(Collectibles, SparkRingMarksTheMoneyCounter) {
    auto t = Make({"C"});
    Board& b = t->b();
    Rewards r;
    r.Connect(b);
    Collectible_Take(b, b.Cell(0, 0).piece_id, 0, 0, 60);
    for (const auto& e : r.effects)
        if (e.effect == SpecialEffect::SparkRing) {
            // The place is fixed on the screen and does not depend on the cell, which is at the
            // origin here. PaysAndGoes checks that a coin makes exactly one ring.
            EXPECT_EQ(e.x, 459.0f);
            EXPECT_EQ(e.y, 13.0f);
        }
}

using CollectibleTakes = TakeSounds;

// The mana is still asked for and the bottle still goes; a full store silences the take sound and
// nothing else.
TEST_F(CollectibleTakes, AManaBottleAtTheCapPlaysNoTakeSound) {
    auto t = Quiet({"M"});
    Board& b = t->b();
    Rewards r;
    r.Connect(b);
    r.manaFull = true;  // Mana_Add stopped one below the cap (and played its own sound)
    Collectible_Take(b, b.Cell(0, 0).piece_id, 0, 0, 60);
    EXPECT_EQ(r.mana, 25);
    EXPECT_TRUE(EffectsPlaying().empty());
    EXPECT_EQ(b.Cell(0, 0).piece_id, nullptr);
}

// The coin is refused once for falling and once for a swap, each set alone. The third call passes
// an ordinary gem, which must be left in place although it is at rest.
TEST_F(CollectibleTakes, NotTakenWhileMovingAndNotForOtherKinds) {
    auto t = Quiet({"C1"});
    Board& b = t->b();
    Rewards r;
    r.Connect(b);
    Piece* coin = b.Cell(0, 0).piece_id;
    coin->falling = 1;
    Collectible_Take(b, coin, 0, 0, 60);
    coin->falling = 0;
    coin->swap_state = 3;
    Collectible_Take(b, coin, 0, 0, 60);
    coin->swap_state = 0;
    Collectible_Take(b, b.Cell(1, 0).piece_id, 1, 0, 60);
    EXPECT_TRUE(coin->alive);
    EXPECT_TRUE(b.Cell(1, 0).piece_id->alive);
    EXPECT_EQ(r.money, 0);
    EXPECT_TRUE(EffectsPlaying().empty());
}

TEST(Collectibles, IdleTestsByKind) {
    auto t = Make({"CDMpw1"});
    Board& b = t->b();
    // Must list the same characters in the same order as the picture, since the column picks the
    // expected kind.
    const char* kinds = "CDMpw1";
    for (int x = 0; x < 6; ++x) {
        Piece* p = b.Cell(x, 0).piece_id;
        const char k = kinds[x];
        EXPECT_EQ(Piece_IsIdleCoin(p), k == 'C' || k == 'D') << k;
        EXPECT_EQ(Piece_IsIdleManaBottle(p), k == 'M') << k;
        EXPECT_EQ(Piece_IsIdleWaterOrPesticide(p), k == 'p' || k == 'w') << k;
        // Falling must turn off all three tests, whatever the kind.
        p->falling = 1;
        EXPECT_FALSE(Piece_IsIdleCoin(p) || Piece_IsIdleManaBottle(p) || Piece_IsIdleWaterOrPesticide(p));
    }
}

TEST(Collectibles, ClickCollects) {
    auto t = Make({"D1", "23"});
    Board& b = t->b();
    Rewards r;
    r.Connect(b);
    // The hover is updated before the click, in the same order as in a board frame. Point 10,10
    // lies in cell 0,0, which spans 0 to 47 each way.
    Board_UpdateHover(b, 10, 10);
    PointerInput in{10, 10, 1, 0, 0};
    Swap_Update(b, in);
    // A click that collected something must be used up, so that nothing later acts on it again.
    EXPECT_EQ(in.hit1, 0);
    EXPECT_EQ(r.money, 15);
    EXPECT_EQ(b.Cell(0, 0).piece_id, nullptr);
}

}  // namespace
