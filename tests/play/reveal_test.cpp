// The level-start reveal: its seeds, its spread, what ends it and how the
// drawing reads it by cell and by pixel.
#include <gtest/gtest.h>

#include <cstdio>

#include "board_picture.h"
#include "play/reveal.h"

namespace {

using boardtest::Make;

// Every cell is a '.', which is an empty cell and not a '#' hole, so the reveal tests vary nothing
// but the size of the board.
std::unique_ptr<boardtest::TestBoard> Blank(int w, int h) {
    std::vector<std::string> rows(static_cast<std::size_t>(h), std::string(static_cast<std::size_t>(w), '.'));
    return Make(rows);
}

// Counts the Step calls up to and including the one that returns true. Frames stepped before the
// call are not counted, and a wave still running after the limit gives -1, so a check for more
// than 0 also catches one that never ends.
int FramesToEnd(Board& b, RevealWave& r, int limit = 5000) {
    for (int f = 1; f <= limit; ++f)
        if (r.Step(b, false)) return f;
    return -1;
}

TEST(Reveal, EveryPatternEndsUnaided) {
    for (auto [w, h] : {std::pair{1, 1}, {9, 9}, {17, 16}, {48, 48}})
        for (int pattern = 0; pattern < 4; ++pattern) {
            auto tb = Blank(w, h);
            RevealWave r;
            r.Reset(tb->b(), pattern);
            EXPECT_EQ(tb->b().RevealActive, 1);
            EXPECT_GT(FramesToEnd(tb->b(), r), 0) << w << "x" << h << " pattern " << pattern;
            EXPECT_EQ(tb->b().RevealActive, 0);
        }
}

TEST(Reveal, OneCellBoardTakesFourSeedsAFrame) {
    auto tb = Blank(1, 1);
    RevealWave r;
    r.Reset(tb->b(), 1);
    r.Step(tb->b(), false);
    // The frame above is not part of the count below, so 3 there means that the wave ends in its
    // fourth frame.
    EXPECT_FLOAT_EQ(r.Value(tb->b(), 0, 0, false), 0.3f);
    EXPECT_EQ(FramesToEnd(tb->b(), r), 3);
}

TEST(Reveal, AWaveSpreadsFromTheSeedsOverHolesToo) {
    auto tb = Make({"....", ".##.", "...."});
    Board& b = tb->b();
    RevealWave r;
    r.Reset(b, 2);  // corners (0, 0) and (3, 2)
    // The strict comparison below needs the wave still under way, with the seeded corner ahead of
    // its neighbour; a finished wave reads 1 on the board.
    for (int f = 0; f < 10; ++f) r.Step(b, false);
    EXPECT_GT(r.Value(b, 0, 0, false), r.Value(b, 1, 0, false));
    EXPECT_GT(r.Value(b, 1, 1, false), 0.0f) << "a void cell takes part";
    // By cell, one step outside the board is a valid read that gives 0; the pixel lookup can
    // answer -1 instead.
    EXPECT_FLOAT_EQ(r.Value(b, -1, -1, false), 0.0f) << "the border stays 0";
}

TEST(Reveal, AKeyOrHeldButtonEndsItInOneFrame) {
    auto tb = Blank(17, 16);
    RevealWave r;
    r.Reset(tb->b(), 0);
    r.Step(tb->b(), false);
    EXPECT_TRUE(r.Step(tb->b(), true));
    EXPECT_FLOAT_EQ(r.Value(tb->b(), 16, 15, false), 1.0f);
}

TEST(Reveal, TheFarCornersOfTheLargestBoardAreSeeded) {
    auto tb = Blank(48, 48);
    RevealWave r;
    r.Reset(tb->b(), 3);  // (47, 0) and (0, 47)
    r.Step(tb->b(), false);
    EXPECT_GT(r.Value(tb->b(), 47, 0, false), 0.0f);
    EXPECT_GT(r.Value(tb->b(), 0, 47, false), 0.0f);
}

TEST(Reveal, PixelsMapToCellsTruncatingTowardZero) {
    auto tb = Blank(9, 9);  // 48-pixel cells from (0, 0)
    Board& b = tb->b();
    Board_SetGeometry(b, 40, 100, 60);
    RevealWave r;
    r.Reset(b, 0);
    // Ending the wave first sets the board's cells to 1, so the three answers can be told apart: 1
    // on the board, 0 on the border, -1 for no cell at all.
    r.Step(b, true);
    struct Case {
        int x, y;
        float value;
    } cases[] = {
        {100, 60, 1},        // cell (0, 0)
        {61, 60, 1},         // less than a cell to the left still reads column 0
        {60, 60, -1},        // a whole cell to the left
        {100 + 9 * 40, 60, 0},  // the column just right of the board reads the border
        {100 + 10 * 40, 60, -1},
        {100, 60 + 9 * 40, 0},
        {100, 19, -1},
    };
    // With 40-pixel cells from (100, 60), x = 61 gives -39 / 40, which truncates to column 0,
    // while x = 60 gives exactly -1. On the right, x = 460 gives column 9, the border, and x = 500
    // gives 10, which is past it.
    for (const Case& c : cases) EXPECT_FLOAT_EQ(r.Value(b, c.x, c.y, true), c.value) << c.x << "," << c.y;
}

TEST(Reveal, FrameCountOnTheLargestShippedSize) {
    // 17 x 16: the figure the note quotes for each pattern.
    for (int pattern = 0; pattern < 4; ++pattern) {
        auto tb = Blank(17, 16);
        RevealWave r;
        r.Reset(tb->b(), pattern);
        const int frames = FramesToEnd(tb->b(), r);
        // The limits are loose on purpose of the check: they hold the length to a range, while the
        // exact count goes to the test report and the console.
        EXPECT_GT(frames, 20) << pattern;
        EXPECT_LT(frames, 400) << pattern;
        RecordProperty("frames_pattern_" + std::to_string(pattern), frames);
        std::printf("17 x 16, pattern %d: %d frames\n", pattern, frames);
    }
}

}  // namespace
