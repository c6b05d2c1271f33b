// The play screen's extras in the headless game: the board rising in and the
// level-start box, the gauge filling and each hammer striking from its icon,
// points multiplied after a four, the hourglass running down, the frame round
// boards with holes, and the music changing at every level start. Frames are
// captured along the way (into ORV_CAPTURE_DIR when it is set).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "board/board.h"
#include "board/board_ops.h"
#include "board/level_design.h"
#include "core/ambient.h"
#include "core/config.h"
#include "core/game_state.h"
#include "core/music.h"
#include "core/player_volumes.h"
#include "game/play_extras_wiring.h"
#include "platform/input.h"
#include "platform/random.h"
#include "play/game_counters.h"
#include "play/hammer.h"
#include "play/level_boxes.h"
#include "play/level_flow.h"
#include "play/score_mult.h"
#include "support/harness.h"
#include "support/level_bot.h"
#include "support/test_paths.h"
#include "ui/gui_dlg.h"
#include "ui/msgbox.h"

namespace {

using testing_support::GameHarness;
using testing_support::LevelBot;

std::string ExtrasCaptureDir() { return testing_support::CaptureDir("extras"); }

using testing_support::CellCentreX;
using testing_support::CellCentreY;

class PlayExtras : public ::testing::Test {
protected:
    // Dialogs and the pause flags are globals that outlive a test, so they are cleared before the
    // game starts. The seed is set only after the intro and its frames have run: random numbers
    // drawn up to then cannot shift the sequence the levels are built from.
    void SetUp() override {
        Dlg_CloseAll();
        GamePaused = PausedBySuspend = 0;
        ASSERT_TRUE(h.Start());
        h.SkipIntro();
        h.RunFrames(2);
        plat::GameRandom().Seed(4242);
        dir = ExtrasCaptureDir();
    }
    // Into the level as the harness enters one, but with the board still rising in.
    void Enter(int level) {
        // A failed ASSERT in this helper returns from Enter alone and the calling test carries on,
        // so later failures in a test may only follow from this one.
        Dlg_CloseAll();
        FirstRun = 0;
        GameBoard.LevelCrt = level;
        Level_StartAt(level);
        h.RunFrames(3);
        ASSERT_EQ(GameState, kStatePlay);
    }
    // Gives up after 600 frames without failing; a caller that needs a settled board has to notice
    // by its own checks.
    void Settle() {
        for (int f = 0; f < 600 && !LevelBot::Settled(); ++f) h.RunFrames(1);
    }
    // A gem at rest without an overlay or chain, away from the board's edge.
    Point PlainGem() {
        // The search begins at the middle row and leaves out the first and last columns: on a
        // board 9 wide and 8 high it tries x 1 to 7 from y 4 down. The null test on the piece must
        // stay ahead of the tests that read through it.
        const Board& b = GameBoard;
        for (int y = b.TableDY / 2; y < b.TableDY; ++y)
            for (int x = 1; x < b.TableDX - 1; ++x) {
                const Table_cell& c = b.Cell(x, y);
                if (!c.void_ && c.proxy == 0 && c.piece_id && Piece_IsGem(c.piece_id->color) &&
                    c.piece_id->shields_count == 0)
                    return {x, y};
            }
        // Stands for "none found"; the hammer test asserts x >= 0 before it indexes the board with
        // the result.
        return {-1, -1};
    }
    GameHarness h;
    std::string dir;
};

TEST_F(PlayExtras, TheBoardRisesInThenTheLevelStartBoxOpens) {
    Enter(2);
    EXPECT_EQ(GameBoard.RevealActive, 1);
    int frames = 0;
    // The cap of 2000 keeps a rise that never ends from hanging the test; the check after the loop
    // then fails instead.
    while (GameBoard.RevealActive && frames < 2000) {
        h.RunFrames(1);
        if (++frames == 12) {
            EXPECT_TRUE(h.Capture(dir + "/reveal_mid_wave.png"));
        }
    }
    std::printf("level 2 (%d x %d) rose in over %d frames\n", GameBoard.TableDX, GameBoard.TableDY, frames);
    EXPECT_EQ(GameBoard.RevealActive, 0);
    // More than 12 frames means the board was still rising when the twelfth was captured, so that
    // picture does show the middle of the wave.
    EXPECT_GT(frames, 12);
    // The box is looked for one frame after the rise has ended, not in the same frame.
    h.RunFrames(1);
    ASSERT_TRUE(Dlg_IsTop(MsgBox_LevelStart_UI));
    EXPECT_EQ(GamePaused, 1);
    EXPECT_TRUE(h.Capture(dir + "/level_start_box.png"));
    h.Type(" ");
    h.RunFrames(2);
    EXPECT_EQ(Dlg_AnyOpen(), 0);
    EXPECT_EQ(GamePaused, 0);
}

TEST_F(PlayExtras, AHeldButtonEndsTheRisingAtOnce) {
    Enter(3);
    h.RunFrames(2);
    // Five frames in, the rise must still be under way, or its end after the next frame would
    // prove nothing about the button.
    ASSERT_EQ(GameBoard.RevealActive, 1);
    h.MoveMouse(740, 560);
    h.PressMouse(2);
    h.RunFrames(1);
    EXPECT_EQ(GameBoard.RevealActive, 0);
    h.ReleaseMouse(2);
    h.RunFrames(1);
    EXPECT_TRUE(Dlg_IsTop(MsgBox_LevelStart_UI));
}

TEST_F(PlayExtras, GaugeFillsAndEachHammerStrikesFromItsIcon) {
    Enter(4);
    h.PassLevelStart();
    Settle();
    ASSERT_EQ(HammersLocked, 0);
    // The first hammer needs 50 points, so 25 shows its gauge at half and 49 one point short of
    // ready, while 260 is enough for the third.
    const struct {
        int points;
        const char* name;
    } fills[] = {{0, "gauge_0"}, {25, "gauge_50"}, {49, "gauge_100"}, {260, "gauge_full_third_hammer"}};
    for (const auto& f : fills) {
        HammerPoints = f.points;
        h.RunFrames(3);
        EXPECT_TRUE(h.Capture(dir + "/" + f.name + ".png"));
    }
    // Points alone select the hammer, counted from 0: 50 gives 0, 120 gives 1 and 260 gives 2. A
    // strike spends them all, so each round sets its own amount.
    const int thresholds[3] = {50, 120, 260};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Settle();
        Board& b = GameBoard;
        HammerPoints = thresholds[i];
        h.RunFrames(2);
        ASSERT_EQ(HammerCrt, i);
        ASSERT_EQ(HammerState, kHammerReady);
        const Hammer& icon = Hammers[static_cast<std::size_t>(i)];
        h.Click(icon.x + 33, icon.y + 33);
        h.RunFrames(2);
        ASSERT_EQ(HammerState, kHammerArmed);
        const Point cell = PlainGem();
        ASSERT_GE(cell.x, 0);
        // Kind and count are taken before the strike, while the piece is sure to exist; afterwards
        // the cell may be empty or hold another one.
        const int kind = b.Cell(cell.x, cell.y).piece_id->color;
        int sameKind = 0;
        b.Pieces.ForEachLive([&](const Piece* p) { sameKind += p->color == kind; });
        h.MoveMouse(CellCentreX(b, cell.x), CellCentreY(b, cell.y));
        h.RunFrames(2);
        EXPECT_TRUE(h.Capture(dir + "/hammer" + std::to_string(i + 1) + "_armed.png"));
        const int piecesBefore = static_cast<int>(b.Pieces.LiveCount());
        h.Click(CellCentreX(b, cell.x), CellCentreY(b, cell.y));
        h.RunFrames(i == 2 ? 6 : 4);
        EXPECT_TRUE(h.Capture(dir + "/hammer" + std::to_string(i + 1) + "_strike.png"));
        EXPECT_EQ(HammerPoints, 0);
        EXPECT_NE(HammerState, kHammerArmed);
        if (i < 2) {
            // Below the old count plus one means no more than before: from 60 pieces, 60 or fewer
            // pass and 61 fails.
            EXPECT_LT(static_cast<int>(b.Pieces.LiveCount()), piecesBefore + 1);
        } else {
            // The third hammer takes every gem of the struck kind, one at a time.
            h.RunFrames(sameKind * 4 + 10);
            // The wait above grows with the gems to take, four frames each and ten over: 12 gems
            // get 58 frames. The count then has to have fallen, not to have reached zero.
            int left = 0;
            b.Pieces.ForEachLive([&](const Piece* p) { left += p->color == kind && p->under_proxy == 0; });
            EXPECT_LT(left, sameKind);
        }
        h.RunFrames(30);
    }
}

TEST_F(PlayExtras, AfterAFourThePointsCountFourTimes) {
    Enter(5);
    h.PassLevelStart();
    // Clears any multiplier left from earlier play, so the 4 below can come only from the match.
    ScoreMult_Reset();
    Hammer_OnMatch(4);
    EXPECT_EQ(ScoreMult, 4);
    // Score is compared by its growth, since it need not start at zero: 30 points times 4 add 120.
    const std::int32_t before = Score;
    Score_AddMultiplied(30);
    EXPECT_EQ(Score - before, 120);
    h.RunFrames(200);  // a little over three seconds of play
    EXPECT_EQ(ScoreMult, 1);
}

TEST_F(PlayExtras, TheHourglassRunsDown) {
    Enter(6);
    h.PassLevelStart();
    const std::int64_t total = GameBoard.level.TimeTotal;
    const struct {
        std::int64_t left;
        // The last shot keeps a little time on the clock instead of none, because the level must
        // still be in play after the 20 frames before each capture.
        const char* name;
    } shots[] = {{total, "hourglass_full"}, {total / 2, "hourglass_half"}, {2000000, "hourglass_empty"}};
    for (const auto& s : shots) {
        GameBoard.TimeLeft = s.left;
        AlarmTriggered = 1;  // keep the alarm box away
        h.RunFrames(20);
        ASSERT_EQ(GameState, kStatePlay);
        EXPECT_TRUE(h.Capture(dir + "/" + s.name + ".png"));
    }
}

TEST_F(PlayExtras, ShippedLevelsWithHolesAreFramed) {
    std::vector<int> withHoles;
    // Tries every third level, 2, 5, 8 and so on, and stops at the fourth with at least four
    // holes.
    for (int n = 2; n <= kLevelCount && withHoles.size() < 4; n += 3) {
        const LevelFile f = LevelDesign_Make(n);
        int holes = 0;
        for (const auto& c : f.cells) holes += c.void_ != 0;
        if (holes >= 4) withHoles.push_back(n);
    }
    // Without this an empty list would skip the loop below and the test would pass having checked
    // nothing.
    ASSERT_EQ(withHoles.size(), 4u);
    for (int n : withHoles) {
        Dlg_CloseAll();
        GamePaused = 0;
        Enter(n);
        h.PassLevelStart();
        h.RunFrames(30);
        // Counts holes with a border on at least one side; a single one is enough for the level to
        // pass.
        int framed = 0;
        for (int y = 0; y < GameBoard.TableDY; ++y)
            for (int x = 0; x < GameBoard.TableDX; ++x)
                if (GameBoard.Cell(x, y).void_) framed += GameBoard.Cell(x, y).border_sides != 0;
        EXPECT_GT(framed, 0) << n;
        EXPECT_TRUE(h.Capture(dir + "/level_" + std::to_string(n) + "_holes.png"));
        // Back to the entry screen the way a lost level leads there.
        h.PressKey(plat::vk::kLControl);
        h.TapKey('R');
        h.RunFrames(2);
        h.ReleaseKey(plat::vk::kLControl);
        Dlg_CloseAll();
        GamePaused = 0;
        h.TapKey(plat::vk::kEscape);
        h.RunFrames(3);
    }
}

TEST_F(PlayExtras, EveryLevelStartMovesTheMusicOn) {
    if (MusicVolume[PlayerCrt] <= 0) MusicVolume[PlayerCrt] = 0.5f;
    Enter(2);
    // Both rounds are measured from this first track, and the remainder wraps the end of the list:
    // with 10 tracks, starting at 8, they expect 9 and then 0.
    const int first = MusicTrackCrt;
    // Won by the chord, on through the garden to the next level, twice.
    for (int i = 1; i <= 2; ++i) {
        h.WinLevelByChord();
        ASSERT_EQ(GameState, kStateEndOfLevel);
        EXPECT_NE(AmbientLevelEnded, 0) << "the level's end chose the ended ambient bed";
        h.TapKey(plat::vk::kSpace);
        h.RunFrames(3);
        ASSERT_TRUE(h.PlayOnFromGarden());
        EXPECT_EQ(MusicTrackCrt, (first + i) % kMusicTrackCount) << i;
    }
    // Resuming with a change pending cross-fades to another track; without, the track stays.
    MusicChangePending = 0;
    const int now = MusicTrackCrt;
    Level_OnResume();
    EXPECT_EQ(MusicTrackCrt, now);
    // Repeated so that a choice that now and then kept the same track, or left the range, has ten
    // chances to show. The flag is set anew each time, as every round needs a change pending.
    for (int i = 0; i < 10; ++i) {
        MusicChangePending = 1;
        const int was = MusicTrackCrt;
        Level_OnResume();
        EXPECT_NE(MusicTrackCrt, was);
        EXPECT_GE(MusicTrackCrt, 0);
        EXPECT_LT(MusicTrackCrt, kMusicTrackCount);
    }
}

}  // namespace
