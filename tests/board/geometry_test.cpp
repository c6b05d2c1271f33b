// Board size on screen: the cell size rule with its clamps, centring and the cell under the pointer.
#include <gtest/gtest.h>

#include <memory>

#include "board/board.h"

namespace {

struct SizeCase {
    int w, h, cell;
};

TEST(BoardGeometry, CellSizeFollowsTheLevelSize) {
    const SizeCase cases[] = {
        {9, 9, 57},    // height decides, upper clamp
        {17, 13, 37},  // width decides
        {17, 16, 33},  // height decides, no clamp past 12 rows
        {12, 9, 52},   // width decides: 630 / 12
        {9, 16, 33},
        {48, 48, 11},  // past 19 columns nothing is clamped
        {20, 4, 31},
        {4, 4, 57},
        {19, 3, 33},   // 630 / 19 = 33
        {3, 30, 17},
    };
    auto b = std::make_unique<Board>();
    for (const SizeCase& c : cases) {
        b->TableDX = c.w;
        b->TableDY = c.h;
        Board_ComputeCellSize(*b, 630, 535);
        EXPECT_EQ(b->CellDX, c.cell) << c.w << "x" << c.h;
        EXPECT_EQ(b->CellDY, c.cell) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(b->PieceScaleX, c.cell / 48.0f);
        EXPECT_EQ(b->CellHalfDX, c.cell / 2);
    }
}

TEST(BoardGeometry, BoardIsCentredInThePlayArea) {
    auto b = std::make_unique<Board>();
    b->TableDX = 17;
    b->TableDY = 13;
    Board_ComputeCellSize(*b, 630, 535);
    Board_Center(*b, 20, 43, 630, 535);
    EXPECT_EQ(b->TableX0, 20 + (630 - 17 * 37) / 2);
    EXPECT_EQ(b->TableY0, 43 + (535 - 13 * 37) / 2);
    EXPECT_EQ(b->TableScrollX, 0);
    EXPECT_EQ(b->TableScrollY, 0);
    // A board wider than the area starts at its left edge and scrolls by half the excess.
    b->TableDX = 48;
    b->CellDX = b->CellDY = 20;
    Board_Center(*b, 20, 43, 630, 535);
    EXPECT_EQ(b->TableX0, 20);
    EXPECT_EQ(b->TableScrollX, (960 - 630) / 2);
}

TEST(BoardGeometry, HoverFindsTheCellUnderThePointer) {
    auto b = std::make_unique<Board>();
    b->TableDX = 5;
    b->TableDY = 4;
    Board_SetGeometry(*b, 48, 100, 50);
    struct Probe {
        int mx, my, valid, cx, cy;
    };
    const Probe probes[] = {
        {100, 50, 1, 0, 0}, {147, 97, 1, 0, 0}, {148, 98, 1, 1, 1}, {339, 241, 1, 4, 3},
        {340, 100, 0, 0, 0}, {99, 60, 0, 0, 0}, {120, 242, 0, 0, 0}, {-5, -5, 0, 0, 0},
    };
    for (const Probe& p : probes) {
        Board_UpdateHover(*b, p.mx, p.my);
        EXPECT_EQ(b->HoverValid, p.valid) << p.mx << "," << p.my;
        if (p.valid) {
            EXPECT_EQ(b->HoveredCell.x, p.cx);
            EXPECT_EQ(b->HoveredCell.y, p.cy);
        }
    }
}

TEST(BoardGeometry, ResetMakesTheTopRowSpawnAndClearsEverything) {
    auto b = std::make_unique<Board>();
    b->Cell(3, 0).autospawn = 0;
    b->Cell(3, 5).void_ = 1;
    b->Cell(3, 5).proxy = 2;
    b->SelectionActive = 1;
    Board_Reset(*b);
    EXPECT_EQ(b->Cell(3, 0).autospawn, 1);
    EXPECT_EQ(b->Cell(3, 1).autospawn, 0);
    EXPECT_EQ(b->Cell(3, 5).void_, 0);
    EXPECT_EQ(b->Cell(3, 5).proxy, 0);
    EXPECT_EQ(b->Cell(47, 47).background, 1);
    EXPECT_EQ(b->SelectionActive, 0);
}

}  // namespace
