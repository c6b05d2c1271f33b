// The hammers: charging by match size, the thresholds and their bursts, the
// lock on level 1, arming and cancelling, the strikes and the third hammer's queue.
#include <gtest/gtest.h>

#include "board/board_ops.h"
#include "board/pieces.h"
#include "board_picture.h"
#include "core/mouse_state.h"
#include "play/hammer.h"
#include "play/spells.h"
#include "play/score_mult.h"

namespace {

using boardtest::Make;
using boardtest::Picture;

// The spark count is k times a factor for the size: with k = 24, a match of 4 gives 24 * 0.75 =
// 18, of 5 gives 24 * 1.25 = 30 and of 6 gives 24 * 1.5 = 36. A match of 9 earns no more than one
// of 6, and a match of 3 gives its single point without multiplier, sound or sparks.
TEST(HammerCharge, MatchSizesGivePointsMultiplierAndSound) {
    struct Case {
        int n, points, mult;
        float volume, rate, sparkScale;
        int sparks;  // at 60 frames a second: k = 24
    } cases[] = {
        {2, 0, 0, 0, 1, 0, 0},          {3, 1, 0, 0, 1, 0, 0},          {4, 4, 4, 0.3f, 2, 0.75f, 18},
        {5, 8, 8, 0.8f, 1.5f, 1, 30},   {6, 16, 16, 1, 1, 1.5f, 36},    {9, 16, 16, 1, 1, 1.5f, 36},
    };
    for (const Case& c : cases) {
        const HammerMatchReward r = Hammer_MatchReward(c.n, 60);
        EXPECT_EQ(r.points, c.points) << c.n;
        EXPECT_EQ(r.multiplier, c.mult) << c.n;
        EXPECT_FLOAT_EQ(r.volume, c.volume) << c.n;
        // Without a multiplier the volume is 0 as well, so the rate has no effect and is not
        // checked.
        if (c.mult) {
            EXPECT_FLOAT_EQ(r.rate, c.rate) << c.n;
        }
        EXPECT_FLOAT_EQ(r.sparkScale, c.sparkScale) << c.n;
        EXPECT_EQ(r.sparkCount, c.sparks) << c.n;
    }
    // The spark density follows the frame rate, between 6 and 30.
    EXPECT_EQ(Hammer_MatchReward(4, 5).sparkCount, 4);     // k = 6
    EXPECT_EQ(Hammer_MatchReward(6, 200).sparkCount, 45);  // k = 30
}

// Bits 1, 2 and 4 stand for the thresholds 50, 120 and 260. A threshold counts when the old total
// is below it and the new one reaches it: 49 to 50 sets bit 1, while 50 to 54 sets nothing. One
// large gain can cross several, so 0 to 260 gives 1 + 2 + 4 = 7.
TEST(HammerCharge, EachCrossedThresholdBurstsOnce) {
    struct Case {
        const char* what;
        int before, add, bits;
    } cases[] = {
        {"49 + 1 makes the first available", 49, 1, 1},
        {"50 + 4 crosses nothing", 50, 4, 0},
        {"110 + 16 crosses 120 only", 110, 16, 2},
        {"the gamble's 260 from nothing crosses all three", 0, 260, 7},
        {"259 + 1 the third", 259, 1, 4},
    };
    for (const Case& c : cases) EXPECT_EQ(Hammer_CrossedThresholds(c.before, c.before + c.add), c.bits) << c.what;
}

struct HammerFixture : ::testing::Test {
    std::unique_ptr<boardtest::TestBoard> tb;
    // Static because the hooks set in SetUp are lambdas without captures, which cannot reach
    // members of the fixture object. SetUp therefore has to empty them before each test.
    static inline std::vector<int> available;
    static inline int pressed = 0;
    void SetUp() override {
        Hammers_InitForTests();
        // Level 5 leaves the hammers unlocked; level 1 would lock them and most tests here would
        // see no change.
        Hammer_Reset(5);
        HammerCrt = 0;
        // Drops the hooks of an earlier test, such as the tutorial step that the right-release
        // test leaves set.
        HammerLinks = HammerLinksT{};
        available.clear();
        pressed = 0;
        HammerLinks.Action_OnHammerAvailable = [](int h) { available.push_back(h); };
        HammerLinks.Action_OnHammerPressed = [] { ++pressed; };
        MouseHit1 = MouseUp1 = MouseHit2 = MouseUp2 = 0;
    }
    static void Hammers_InitForTests() {
        // The icons' places and thresholds without pictures.
        const int thresholds[3] = {50, 120, 260};
        for (int i = 0; i < 3; ++i) {
            Hammers[static_cast<std::size_t>(i)].points_enable = thresholds[i];
            Hammers[static_cast<std::size_t>(i)].img_dx = Hammers[static_cast<std::size_t>(i)].img_dy = 80;
        }
    }
};

TEST_F(HammerFixture, AvailabilityFollowsThePointsAndTellsTheTutorial) {
    Hammer_UpdateAvailability();
    EXPECT_EQ(HammerState, kHammerCharging);
    // Reaching the threshold exactly is enough.
    HammerPoints = 50;
    Hammer_UpdateAvailability();
    EXPECT_EQ(HammerState, kHammerReady);
    Hammer_UpdateAvailability();  // told once
    HammerPoints = 130;
    Hammer_UpdateAvailability();
    EXPECT_EQ(HammerCrt, 1);
    HammerState = kHammerArmed;
    HammerPoints = 300;
    Hammer_UpdateAvailability();
    EXPECT_EQ(HammerCrt, 2);
    EXPECT_EQ(HammerState, kHammerArmed);  // an armed hammer stays armed
    // The hook numbers the hammers from 1 while HammerCrt counts from 0. Five updates ran, but
    // each hammer was announced once.
    EXPECT_EQ(available, (std::vector<int>{1, 2, 3}));
}

// The lock is tried at each entry by itself: a match gives no points, points set by hand do not
// make a hammer ready, and a ready state set by hand does not let the button arm it. A lock kept
// only where points are earned would fail the later checks.
TEST_F(HammerFixture, LevelOneLocksEverything) {
    Hammer_Reset(1);
    EXPECT_EQ(HammersLocked, 1);
    Hammer_OnMatch(6);
    EXPECT_EQ(HammerPoints, 0);
    HammerPoints = 300;
    Hammer_UpdateAvailability();
    EXPECT_EQ(HammerState, kHammerCharging);
    HammerState = kHammerReady;
    Panel_Btn_Hammer();
    EXPECT_EQ(HammerState, kHammerReady);
    EXPECT_EQ(pressed, 0);
    Hammer_Reset(2);
    EXPECT_EQ(HammersLocked, 0);
}

TEST_F(HammerFixture, MatchesWhileASpellWaitsGiveNothing) {
    GameSpells.SpellsSticked = 1;  // a spell waits on the pointer for its target
    ScoreMult_Reset();
    Hammer_OnMatch(6);
    EXPECT_EQ(HammerPoints, 0);
    EXPECT_EQ(ScoreMult, 1);
    // GameSpells is global and SetUp does not touch it, so leaving it at 1 would stop the charging
    // in later tests as well.
    GameSpells.SpellsSticked = 0;
    Hammer_OnMatch(6);
    EXPECT_GT(HammerPoints, 0);
}

TEST_F(HammerFixture, ThePanelButtonArmsAndDisarms) {
    HammerState = kHammerReady;
    HammerIconFrame = 7.5f;
    Panel_Btn_Hammer();
    EXPECT_EQ(HammerState, kHammerArmed);
    // The cursor takes over the icon's frame when the hammer is armed, so its animation goes on
    // from 7.5.
    EXPECT_FLOAT_EQ(HammerCursorFrame, 7.5f);
    EXPECT_EQ(pressed, 1);
    Panel_Btn_Hammer();
    EXPECT_EQ(HammerState, kHammerReady);
}

TEST_F(HammerFixture, RightReleaseCancelsUnlessTheTutorialWantsAStrike) {
    for (bool strikeStep : {false, true}) {
        // The plus turns the lambda into a plain function pointer, a type nullptr converts to as
        // well.
        HammerLinks.Tut_HammerTableStep = strikeStep ? +[] { return true; } : nullptr;
        HammerState = kHammerArmed;
        MouseUp2 = 1;
        // The other edges are set to show that the handler clears them too, also in the second
        // round, where the hammer stays armed.
        MouseHit2 = MouseUp1 = 1;
        Hammer_HandleClick();
        EXPECT_EQ(HammerState, strikeStep ? kHammerArmed : kHammerReady) << strikeStep;
        EXPECT_EQ(MouseUp2 + MouseHit2 + MouseUp1 + MouseHit1, 0) << "the edges are consumed";
    }
}

// --- Strikes ---------------------------------------------------------------------

struct StrikeCase {
    // hammer counts from 0, so hammer 1 in the texts is 0 here. In the rows '.' is an empty cell,
    // '#' a hole and 'U' a bottom-line piece; in the marks 'c' is a chain and 'P' an overlay.
    const char* what;
    int hammer;
    std::vector<std::string> rows, marks;
    int x, y;
    bool allowed;
    std::vector<std::string> after;  // pieces once the strike is done
    int overlayAfter = 0, layersAfter = -1;
};

TEST(HammerStrike, CellTestsAndWhatEachHammerTakes) {
    const StrikeCase cases[] = {
        {"hammer 1 takes a plain gem", 0, {"123", "231", "312"}, {"...", "...", "..."}, 1, 1, true,
         {"123", "2.1", "312"}, 0, 1},
        {"hammer 1 refuses a chained gem", 0, {"123", "231", "312"}, {"...", ".c.", "..."}, 1, 1, false, {}},
        {"hammer 2 breaks the chains too", 1, {"123", "231", "312"}, {"...", ".c.", "..."}, 1, 1, true,
         {"123", "2.1", "312"}, 0, 0},
        {"hammer 1 refuses an empty cell", 0, {"123", "2.1", "312"}, {}, 1, 1, false, {}},
        {"hammer 2 strikes an empty cell", 1, {"123", "2.1", "312"}, {}, 1, 1, true, {"123", "2.1", "312"}, 0, 0},
        {"hammer 1 on an overlay breaks it and keeps the piece", 0, {"123", "231", "312"}, {"...", ".P.", "..."}, 1, 1, true,
         {"123", "231", "312"}, 0, 1},
        {"no hammer strikes a hole", 1, {"123", "2#1", "312"}, {}, 1, 1, false, {}},
        {"hammer 1 refuses a bottom-line piece", 0, {"123", "2U1", "312"}, {}, 1, 1, false, {}},
    };
    for (const StrikeCase& c : cases) {
        auto tb = Make(c.rows, c.marks);
        Board& b = tb->b();
        EXPECT_EQ(Hammer_ValidateCell(b, c.hammer, c.x, c.y), c.allowed) << c.what;
        // Only cells that passed the check are struck, so the refused cases leave their after list
        // empty.
        if (!c.allowed) continue;
        HammerQueue q;
        Hammer_StrikeCell(b, c.hammer, c.x, c.y, q);
        Board_EndFrame(b);
        EXPECT_EQ(Picture(b), c.after) << c.what;
        EXPECT_EQ(b.Cell(c.x, c.y).proxy, c.overlayAfter) << c.what;
        // The default of -1 means the layers are not compared. Where they are, the struck cell
        // ends with 1 after hammer 1 and with 0 after hammer 2.
        if (c.layersAfter >= 0) {
            EXPECT_EQ(b.Cell(c.x, c.y).background, c.layersAfter) << c.what;
        }
        // The first two hammers finish within the call; work left in the queue belongs to the
        // third.
        EXPECT_TRUE(q.entries.empty()) << c.what;
    }
}

TEST(HammerStrike, FallingAndSwappingPiecesAreRefused) {
    auto tb = Make({"123", "231", "312"});
    Board& b = tb->b();
    // Both cells hold plain gems that could otherwise be struck, so the refusals below come from
    // these two flags alone.
    b.Cell(1, 1).piece_id->falling = 1;
    b.Cell(0, 0).piece_id->swap_state = 1;
    for (int h = 0; h < 3; ++h) {
        EXPECT_FALSE(Hammer_ValidateCell(b, h, 1, 1)) << h;
        EXPECT_FALSE(Hammer_ValidateCell(b, h, 0, 0)) << h;
    }
}

TEST(HammerStrike, AMulticolourSetsOffTheBlast) {
    auto tb = Make({"123", "2W1", "312"});
    Board& b = tb->b();
    HammerQueue q;
    Hammer_StrikeCell(b, 0, 1, 1, q);
    Board_EndFrame(b);
    // The board starts with nine pieces. Losing just the struck one would leave 8, so fewer than 8
    // means that neighbours went as well.
    EXPECT_LT(b.Pieces.LiveCount(), 8u) << "the 3 x 3 blast takes neighbours too";
}

TEST(HammerStrike, TheThirdHammerQueuesEveryGemOfTheKindAndSmashesLastFirst) {
    auto tb = Make({"1213", "3121", "2131"}, {"....", "..P.", "...."});
    Board& b = tb->b();
    HammerQueue q;
    ASSERT_TRUE(Hammer_ValidateCell(b, 2, 0, 0));
    Hammer_StrikeCell(b, 2, 0, 0, q);
    // Every 1 but the one under the overlay at (2, 1), rows top to bottom.
    std::vector<std::pair<int, int>> cells;
    for (const auto& e : q.entries) cells.push_back({e.x, e.y});
    EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{0, 0}, {2, 0}, {1, 1}, {3, 1}, {1, 2}, {3, 2}}));
    // One every 0.05 s from the end of the queue while the board waits.
    std::vector<std::pair<int, int>> gone;
    // Six pieces at 0.05 s each need about 0.3 s. 40 frames of 0.02 s give 0.8 s, so the limit
    // only ends a queue that never runs dry.
    for (int f = 0; f < 40 && Hammer3_ProcessQueue(b, q, 0.02f); ++f) {
        // Pieces that vanish in the same frame would be noted in queue order. The reversed list
        // expected below can therefore only come out if they go one at a time, last first.
        for (const auto& c : cells)
            if (b.Cell(c.first, c.second).piece_id == nullptr &&
                std::find(gone.begin(), gone.end(), c) == gone.end())
                gone.push_back(c);
    }
    EXPECT_EQ(gone, (std::vector<std::pair<int, int>>{{3, 2}, {1, 2}, {3, 1}, {1, 1}, {2, 0}, {0, 0}}));
    EXPECT_NE(b.Cell(2, 1).piece_id, nullptr);
    EXPECT_EQ(b.Cell(3, 2).background, 0) << "its tile layers go with it";
}

// Striking an overlay picks cells by place and not by kind: the 3 x 3 square around (1, 1). One of
// its nine cells, (2, 1), is empty, so eight pieces are queued, the one under the overlay among
// them.
TEST(HammerStrike, TheThirdHammerOnAnOverlayClearsTheNineCells) {
    auto tb = Make({"1234", "21.1", "3412"}, {"....", ".P..", "...."});
    Board& b = tb->b();
    HammerQueue q;
    Hammer_StrikeCell(b, 2, 1, 1, q);
    EXPECT_EQ(b.Cell(1, 1).proxy, 0);
    EXPECT_EQ(b.Cell(2, 1).background, 0) << "the empty cell loses its layers at once";
    EXPECT_EQ(q.entries.size(), 8u);
}

TEST(HammerStrike, AQueuedPieceThatLeftTheBoardIsPassedOver) {
    auto tb = Make({"1213", "3121"});
    Board& b = tb->b();
    HammerQueue q;
    Hammer_StrikeCell(b, 2, 0, 0, q);
    ASSERT_EQ(q.entries.size(), 4u);
    // A blast takes the last queued piece, and a new gem lands where another was.
    Piece* last = b.Cell(3, 1).piece_id;
    // The two ways a queued piece can be gone: here its cell is left empty, and below the cell (1,
    // 1) is filled again by another piece. An entry must therefore be matched with the piece it
    // was made for, not just with its cell.
    Board_DestroyPiece(b, last, 3, 1);
    Board_EndFrame(b);
    Piece* replaced = b.Cell(1, 1).piece_id;
    Board_DetachPiece(b, replaced);
    Board_EndFrame(b);
    Piece* fresh = Piece_Create(b, 48, 48, 1, nullptr, 0, 48, 48);
    Board_SetCellPiece(b, 1, 1, fresh);
    int frames = 0;
    while (Hammer3_ProcessQueue(b, q, 0.06f)) ++frames;
    // Each step of 0.06 s is longer than the 0.05 s between two smashes, so one entry is handled
    // per call. The count equals the four queued entries, though two of them no longer have their
    // piece.
    EXPECT_EQ(frames, 4);
    EXPECT_EQ(b.Cell(1, 1).piece_id, fresh) << "a piece that came later is not smashed";
    EXPECT_EQ(b.Cell(0, 0).piece_id, nullptr);
    EXPECT_EQ(b.Cell(2, 0).piece_id, nullptr);
}

}  // namespace
