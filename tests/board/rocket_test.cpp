// Launchers and rockets: boards drawn before a launcher fires and after its
// rockets have flown off.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "board/board_ops.h"
#include "board/specials.h"
#include "board_picture.h"
#include "core/player_volumes.h"
#include "platform/audio.h"
#include "support/sound_fixtures.h"
#include "support/sound_game_fixture.h"

namespace {

using boardtest::Make;
using boardtest::Picture;

// Boards are drawn as rows of characters, fired with Piece_CreateRocket, flown by FlyRockets and
// compared with a picture of what is left. The parameterized cases cover which cells a rocket
// clears, spares or stops at. The single tests look at what a picture can't show: launch values,
// sound, swap state, reserved cells, sparks and acceleration. The direction comes from the board's
// RocketVertical field, so it has to be set before the launch.
int Rockets(const Board& b) {
    int n = 0;
    b.Pieces.ForEachLive([&](const Piece* p) { n += p->color == kKindRocket; });
    return n;
}

// Flies every rocket frame by frame (nothing else moves) until none is left.
int FlyRockets(Board& b, float frameSec = 0.016f) {
    int frames = 0;
    // The cap ends the loop when a rocket never leaves the board; a result of 5000 therefore means
    // failure, and RocketFlight checks for less.
    for (; frames < 5000 && Rockets(b) > 0; ++frames) {
        // A launcher that is hit creates new rockets while this loop runs, so the walk goes by
        // index and reads the size again on each pass.
        for (std::size_t i = 0; i < b.Pieces.Size(); ++i) {
            Piece* p = b.Pieces.At(i);
            if (p->alive && p->color == kKindRocket) Rocket_Step(b, p, frameSec);
        }
        Board_EndFrame(b);
    }
    return frames;
}

// In rows, a digit is a gem colour, L a launcher, # a void cell, U a bottom-line piece and a dot
// an empty cell. Marks lie over the rows cell for cell: P is an overlay, c one chain, d two.
struct RocketCase {
    const char* name;
    std::vector<std::string> rows;
    std::vector<std::string> marks;
    Point launcher;
    int vertical;
    std::vector<Point> falling;  // pieces held in mid-fall while the rockets fly
    std::vector<std::string> after;
};
// GoogleTest finds this by argument lookup and prints the case's name when it fails; it has to
// stay in the namespace of RocketCase.
void PrintTo(const RocketCase& c, std::ostream* os) { *os << c.name; }

// The chain case goes round the board: the launcher at (0,0) clears 1 and fires the one at (2,0)
// vertically, which clears 4 and fires (2,2) horizontally, which clears 5 and fires (0,2)
// vertically, which clears 2. Only the 3 in the centre is never crossed.
const RocketCase kRocketCases[] = {
    {"clears its row both ways", {"1234", "5L67", "1234"}, {}, {1, 1}, 0, {}, {"1234", "....", "1234"}},
    {"clears its column when fired vertically", {"123", "4L5", "671"}, {}, {1, 1}, 1, {}, {"1.3", "4.5", "6.1"}},
    {"stops at a void cell", {"12L3#45"}, {}, {2, 0}, 0, {}, {"....#45"}},
    {"stops at a bottom-line piece without touching it", {"1UL23"}, {}, {2, 0}, 0, {}, {"1U..."}},
    {"a horizontal rocket fires a launcher vertically", {"123", "L4L", "567"}, {}, {0, 1}, 0, {}, {"12.", "...", "56."}},
    {"a vertical rocket fires a launcher horizontally", {"1L2", "345", "6L7"}, {}, {1, 0}, 1, {}, {"1.2", "3.5", "..."}},
    {"launchers chain across the board", {"L1L", "234", "L5L"}, {}, {0, 0}, 0, {}, {"...", ".3.", "..."}},
    {"the piece under an overlay is spared", {"1L23"}, {"  P "}, {1, 0}, 0, {}, {"..2."}},
    {"a chained piece loses a chain and stays", {"L12"}, {" c "}, {0, 0}, 0, {}, {".1."}},
    {"a twice-chained piece loses one chain", {"L12"}, {" d "}, {0, 0}, 0, {}, {".1."}},
    {"a falling piece is passed over", {"L12"}, {}, {0, 0}, 0, {{1, 0}}, {".1."}},
};

class RocketFlight : public ::testing::TestWithParam<RocketCase> {};

TEST_P(RocketFlight, LeavesTheBoard) {
    const RocketCase& c = GetParam();
    auto t = Make(c.rows, c.marks);
    Board& b = t->b();
    // FlyRockets moves nothing but rockets, so a piece flagged here stays in mid-fall for the
    // whole flight.
    for (const Point& f : c.falling) b.Cell(f.x, f.y).piece_id->falling = 1;
    b.RocketVertical = c.vertical;
    Piece_CreateRocket(b, c.launcher.x, c.launcher.y);
    // The case's direction is meant for the first launch only; launchers hit later start from a
    // cleared field.
    b.RocketVertical = 0;
    EXPECT_LT(FlyRockets(b), 5000);
    EXPECT_EQ(Picture(b), c.after);
    EXPECT_EQ(boardtest::CheckInvariants(b, false), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, RocketFlight, ::testing::ValuesIn(kRocketCases), [](const auto& info) {
    std::string n = info.param.name;
    // GoogleTest accepts only letters, digits and underscores in these names, and they must stay
    // unique after the change: "stops at a void cell" becomes "stops_at_a_void_cell".
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

// The launch sound heard on the offline mixer, with a tone of its own.
class RocketLaunch : public testing_support::SoundGame {
protected:
    static constexpr float kLaunchHz = 500;
    void RegisterOwnSounds() override {
        using namespace testing_support;
        const int r = plat::kMixRate;
        // The tone is made at the mixer's own rate, and its 500 Hz lets the test recognize this
        // sound in the mixed output.
        RegisterSound("explo3.wav", MakeWav16(Sine(kLaunchHz, 0.5f, 0.3, r), r, 1));
    }
};

TEST_F(RocketLaunch, FiringMakesTwoRocketsAndPlaysTheLaunchSound) {
    auto t = Make({"1L2"}, {"000"});  // no tile layer to break with it
    Board& b = t->b();
    Piece_CreateRocket(b, 1, 0);
    std::vector<Piece*> rockets;
    b.Pieces.ForEachLive([&](Piece* p) {
        if (p->color == kKindRocket) rockets.push_back(p);
    });
    ASSERT_EQ(rockets.size(), 2u);
    // The pair is checked in the order the live pieces are visited: the rocket with negative speed
    // first, then its mirror image turned by 180 degrees.
    EXPECT_EQ(rockets[0]->speed, -100.0f);
    EXPECT_EQ(rockets[0]->anim_period, 10);
    EXPECT_EQ(rockets[0]->Rotation, 0);
    EXPECT_EQ(rockets[1]->speed, 100.0f);
    EXPECT_EQ(rockets[1]->anim_period, 5);
    EXPECT_EQ(rockets[1]->Rotation, 180);
    for (Piece* r : rockets) {
        // Both rockets start at the launcher's cell: column 1 times 48 pixels.
        EXPECT_EQ(r->x, 48);
        EXPECT_EQ(r->img_count, 20);
        EXPECT_EQ(r->launched_vertical, 0);
    }
    EXPECT_EQ(b.Cell(1, 0).piece_id, nullptr);
    const std::vector<plat::Channel> playing = EffectsPlaying();
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_FLOAT_EQ(plat::Channel_Volume(playing[0]), 0.5f * FxVolume[PlayerCrt]);
    const std::vector<float> mix = testing_support::Mix(2000);
    // Two percent of 500 Hz allows a measured tone from 490 to 510 Hz.
    EXPECT_NEAR(testing_support::ZeroCrossHz(mix, 0, 0, 2000, plat::kMixRate), kLaunchHz, kLaunchHz * 0.02);
}

TEST(Rocket, VerticalRocketsAreTurned) {
    auto t = Make({"L"});
    Board& b = t->b();
    b.RocketVertical = 1;
    Piece_CreateRocket(b, 0, 0);
    std::vector<int> rotations;
    b.Pieces.ForEachLive([&](Piece* p) {
        if (p->color == kKindRocket) {
            rotations.push_back(p->Rotation);
            EXPECT_EQ(p->launched_vertical, 1);
        }
    });
    // Each is a quarter turn on from the 0 and 180 of the horizontal pair.
    EXPECT_EQ(rotations, (std::vector<int>{90, 270}));
}

TEST(Rocket, ALauncherOnTheMoveDoesNotFire) {
    // Falling and swapping are tried one at a time, as either alone must hold the launcher back
    // and leave it in its cell.
    for (int what : {0, 1}) {
        auto t = Make({"1L2"});
        Board& b = t->b();
        Piece* launcher = b.Cell(1, 0).piece_id;
        if (what == 0) launcher->falling = 1;
        else launcher->swap_state = 3;
        Piece_CreateRocket(b, 1, 0);
        EXPECT_EQ(Rockets(b), 0);
        EXPECT_EQ(b.Cell(1, 0).piece_id, launcher);
    }
}

TEST(Rocket, OverlaysGoAllAtOnceAndTileLayersAllGo) {
    auto t = Make({"L123"}, {" P2 "});
    Board& b = t->b();
    // With an overlay count of 2, a rocket that took one layer per crossing would leave 1 here.
    b.Cell(1, 0).proxy = 2;
    b.Cell(1, 0).background = 2;
    Piece* spared = b.Cell(1, 0).piece_id;
    Piece_CreateRocket(b, 0, 0);
    FlyRockets(b);
    EXPECT_EQ(b.Cell(1, 0).proxy, 0);
    EXPECT_EQ(b.Cell(1, 0).piece_id, spared);
    EXPECT_EQ(b.Cell(1, 0).background, 2);  // the overlay kept the rocket off the cell
    EXPECT_EQ(b.Cell(2, 0).background, 0);  // both layers of a crossed cell
    EXPECT_EQ(b.Cell(3, 0).background, 0);
}

TEST(Rocket, APieceHitInASwapLeavesItsPartnerAtRest) {
    for (bool leaderHit : {true, false}) {
        auto t = Make({"L1", "32"});
        Board& b = t->b();
        Piece* top = b.Cell(1, 0).piece_id;
        Piece* bottom = b.Cell(1, 1).piece_id;
        // The selected cell holds the leading piece, and the swap is animated through that piece.
        // The rocket runs along row 0 and so hits the top piece in both passes, once as leader and
        // once as follower.
        Piece* lead = leaderHit ? top : bottom;
        b.HoveredCell = leaderHit ? Point{1, 1} : Point{1, 0};
        b.SelectedCell = leaderHit ? Point{1, 0} : Point{1, 1};
        ASSERT_TRUE(Swap_TryStart(b));
        Swap_AnimStep(b, lead, 16.0f);  // under way
        Piece_CreateRocket(b, 0, 0);
        FlyRockets(b);
        EXPECT_FALSE(top->alive);
        ASSERT_TRUE(bottom->alive);
        EXPECT_EQ(b.Cell(1, 1).piece_id, bottom);
        EXPECT_EQ(bottom->swap_state, 0);
        EXPECT_EQ(bottom->swap_pair, nullptr);
        EXPECT_EQ(bottom->y, 48);  // back on its own cell
        EXPECT_EQ(boardtest::CheckInvariants(b, false), "");
    }
}

TEST(Rocket, CrossedCellsStayReservedBehindIt) {
    auto t = Make({"L12"});
    Board& b = t->b();
    Piece_CreateRocket(b, 0, 0);
    FlyRockets(b);
    for (int x = 1; x < 3; ++x) {
        // The cell is held by the address of the board's marker, not by a piece, so the
        // reservation outlasts the rocket.
        EXPECT_EQ(b.Cell(x, 0).busy, &b.CellReservedMarker);
        EXPECT_EQ(b.Cell(x, 0).busy_delay, 120);
    }
}

TEST(Rocket, ChainedPieceKeepsItsPlaceWithOneChainLess) {
    auto t = Make({"L12"}, {" d "});
    Board& b = t->b();
    Piece* chained = b.Cell(1, 0).piece_id;
    Piece_CreateRocket(b, 0, 0);
    FlyRockets(b);
    ASSERT_EQ(b.Cell(1, 0).piece_id, chained);
    // The mark d gave it two chains, and one crossing took one.
    EXPECT_EQ(chained->shields_count, 1);
}

TEST(Rocket, CrossingACellMakesShardsAndARingOfSparks) {
    for (int vertical : {0, 1}) {
        auto t = vertical ? Make({"L", "1", "2"}) : Make({"L12"});
        Board& b = t->b();
        int bursts = 0;
        std::vector<SpecialEffectCall> sparks;
        b.asks.specialEffect = [&](const SpecialEffectCall& c) {
            if (c.effect == SpecialEffect::ShardBurst) {
                ++bursts;
                EXPECT_FLOAT_EQ(c.density, vertical ? 0.4f : 0.3f);
            }
            if (c.effect == SpecialEffect::RocketSpark) sparks.push_back(c);
        };
        b.RocketVertical = vertical;
        Piece_CreateRocket(b, 0, 0);
        FlyRockets(b);
        const std::size_t ring = vertical ? 8 : 6;
        ASSERT_GT(bursts, 0);
        // Each burst brings a full ring: two horizontal bursts give 12 sparks. Only the first ring
        // is checked in detail below.
        ASSERT_EQ(sparks.size(), ring * static_cast<std::size_t>(bursts));
        for (std::size_t i = 0; i < ring; ++i) {
            EXPECT_EQ(sparks[i].index, static_cast<int>(i));
            // Spark 3 waits 225 in a horizontal ring and 150 in a vertical one.
            EXPECT_EQ(sparks[i].delay, (vertical ? 50 : 75) * static_cast<int>(i));
            EXPECT_EQ(sparks[i].rate, 40 + static_cast<int>(i));
            EXPECT_FLOAT_EQ(sparks[i].zoom, 0.25f + 0.05f * static_cast<float>(i));
            EXPECT_GE(sparks[i].spin, -500.0f);
            EXPECT_LE(sparks[i].spin, 500.0f);
        }
        // Adding 360 before the remainder keeps the step positive across the wrap: from 350 to 10
        // degrees gives 20, not -340.
        EXPECT_FLOAT_EQ(std::fmod(sparks[1].angle - sparks[0].angle + 360.0f, 360.0f), 20.0f);
    }
}

TEST(Rocket, SpeedsUpAsItFlies) {
    auto t = Make({"L........."});
    Board& b = t->b();
    Piece_CreateRocket(b, 0, 0);
    Piece* right = nullptr;
    b.Pieces.ForEachLive([&](Piece* p) {
        if (p->color == kKindRocket && p->speed > 0) right = p;
    });
    ASSERT_NE(right, nullptr);
    // A single step of 0.1 s shows that speed grows before the move: 100 + 300 * 0.1 = 130, then
    // 130 * 0.1 = 13 pixels. Moving at the old speed would give 10.
    Rocket_UpdateHorizontal(b, right, 0.1f);
    EXPECT_EQ(right->speed, 130.0f);  // 300 a second, whole steps
    EXPECT_EQ(right->x, 13);
}

TEST(Rocket, ClickOnALauncherFiresIt) {
    auto t = Make({"1L2", "345"});
    Board& b = t->b();
    Board_UpdateHover(b, 48 + 10, 10);
    PointerInput in{48 + 10, 10, 1, 0, 0};
    Swap_Update(b, in);
    // The launcher uses up the press, so it can't count as a swap press as well.
    EXPECT_EQ(in.hit1, 0);
    EXPECT_EQ(Rockets(b), 2);
    FlyRockets(b);
    EXPECT_EQ(Picture(b), (std::vector<std::string>{"...", "345"}));
}

}  // namespace
