// A scripted player on the shipped levels: it picks a swap that matches,
// presses the two cells, and watches runs go, pieces fall, spawn cells refill
// and cascades chain, with the board's invariants checked every frame.
#include <gtest/gtest.h>

#include "board/board_ops.h"
#include "board/level.h"
#include "board/level_design.h"
#include "board/pieces.h"
#include "board/specials.h"
#include "board_picture.h"
#include "support/swap_gain.h"

namespace {

bool FindSwap(Board& b, int& x, int& y, int& x2, int& y2) {
    for (y = 0; y < b.TableDY; ++y)
        for (x = 0; x < b.TableDX; ++x)
            for (const auto& d : {std::pair{1, 0}, std::pair{0, 1}}) {
                x2 = x + d.first;
                y2 = y + d.second;
                if (Board_TrySwapMakesMatch(b, x, y, x2, y2, b.MatchMinLen)) return true;
            }
    return false;
}

bool Idle(const Board& b) {
    bool idle = true;
    b.Pieces.ForEachLive([&](const Piece* p) { idle = idle && p->falling == 0 && p->swap_state == 0; });
    for (int y = 0; y < b.TableDY && idle; ++y)
        for (int x = 0; x < b.TableDX; ++x) {
            const Table_cell& c = b.Cell(x, y);
            if (!c.void_ && (c.busy || c.busy_delay || (c.autospawn && !c.piece_id))) idle = false;
        }
    return idle;
}

// One frame of play: the board's frame, then what the play frame adds to it
// (coins and bottles nobody takes turn back into gems).
void PlayFrame(Board& b, const PointerInput& in) {
    Board_Frame(b, 16, 0.016f, in);
    Collectibles_Expire(b, 16.0f);
}

PointerInput Press(const Board& b, int x, int y) {
    PointerInput in;
    in.x = b.TableX0 + x * b.CellDX + b.CellHalfDX;
    in.y = b.TableY0 + y * b.CellDY + b.CellHalfDY;
    in.hit1 = 1;
    return in;
}

TEST(ScriptedPlay, EveryShippedLevelKeepsOfferingMoves) {
    plat::Random random(2024);
    auto board = std::make_unique<Board>();
    Board& b = *board;
    b.rng = &random;
    b.fixedGeometry = {48, 0, 0};
    int cascades = 0;
    for (int level = 1; level <= kLevelCount; ++level) {
        b.LevelCrt = level;
        Level_Apply(b, LevelDesign_Make(level));
        // Only the swaps are played here: no coins or bottles take the cells they need
        // (the player's clicks and the game's no-move repair answer those).
        b.level.Coin1Proc = b.level.Coin2Proc = b.level.ManaBottleGenPeriod = 0;
        b.level.PesticideProc = b.level.WaterProc = 0;
        int removals = 0, moves = 0, removalsThisMove = 0;
        b.asks.scoreAddMultiplied = [&](int) {
            ++removals;
            if (++removalsThisMove == 2) ++cascades;
        };
        for (int frame = 0; frame < 900; ++frame) {
            PointerInput in;
            // No new swap in the last second: its run would land after the count.
            if (Idle(b) && frame % 2 == 0 && frame < 840) {
                int x, y, x2, y2;
                ASSERT_TRUE(FindSwap(b, x, y, x2, y2)) << "level " << level << " has no move after " << moves << " moves";
                PlayFrame(b, Press(b, x, y));
                in = Press(b, x2, y2);
                ++moves;
                removalsThisMove = 0;
            }
            PlayFrame(b, in);
            ASSERT_EQ(boardtest::CheckInvariants(b, false), "") << "level " << level << " frame " << frame;
        }
        EXPECT_GT(moves, 5) << "level " << level;
        EXPECT_GE(removals, moves) << "level " << level;  // every chosen swap matched
    }
    EXPECT_GT(cascades, 50);
}

// The game's answer to a board without moves: one gem at a time gets a new colour.
void ReplaceOnePiece(Board& b) {
    for (int y = 0; y < b.TableDY; ++y)
        for (int x = 0; x < b.TableDX; ++x) {
            Piece* p = b.Cell(x, y).piece_id;
            if (p == nullptr || p->color >= kKindMulticolor || p->shields_count || b.rng->Int(1, 5) != 1) continue;
            Board_DetachPiece(b, p);
            Piece* q = Piece_CreateGem(b, p->x, p->y, Piece_RandomColor(b));
            q->speed = 0;
            Board_SetCellPiece(b, x, y, q);
            return;
        }
}

// Whether the player could swap these two cells at all.
bool Swappable(const Board& b, int x, int y) {
    if (!Board_IsInside(b, x, y)) return false;
    const Table_cell& c = b.Cell(x, y);
    const Piece* p = c.piece_id;
    return p && !c.void_ && !c.proxy && Piece_IsIdle(p) && p->color != kKindLauncher;
}

// Preferring swaps whose run lies on tiled cells, the player clears levels to
// the last tile; wildcards are swapped too, as the player may.
bool BestSwap(Board& b, int& bx, int& by, int& bx2, int& by2) {
    int best = -1;
    for (int y = 0; y < b.TableDY; ++y)
        for (int x = 0; x < b.TableDX; ++x)
            for (const auto& d : {std::pair{1, 0}, std::pair{0, 1}}) {
                const int x2 = x + d.first, y2 = y + d.second;
                if (!Swappable(b, x, y) || !Swappable(b, x2, y2)) continue;
                int score = testing_support::TrialSwapGain(b, x, y, x2, y2, 4);
                if (score < 0) continue;
                score = score * 16 + b.rng->Int(0, 15);
                if (score > best) {
                    best = score;
                    bx = x, by = y, bx2 = x2, by2 = y2;
                }
            }
    return best >= 0;
}

bool ClickALauncher(Board& b, PointerInput& in) {
    for (int y = 0; y < b.TableDY; ++y)
        for (int x = 0; x < b.TableDX; ++x) {
            const Piece* p = b.Cell(x, y).piece_id;
            if (p && p->color == kKindLauncher && p->falling == 0 && p->swap_state == 0) {
                in = Press(b, x, y);
                return true;
            }
        }
    return false;
}

TEST(ScriptedPlay, LevelsCanBeCleared) {
    plat::Random random(77);
    auto board = std::make_unique<Board>();
    Board& b = *board;
    b.rng = &random;
    b.fixedGeometry = {48, 0, 0};
    for (int level : {1, 2, 5, 9, 20, 33, 50, 75, 100, 118, 130, 141, 150}) {
        b.LevelCrt = level;
        Level_Apply(b, LevelDesign_Make(level));
        int frame = 0, moves = 0;
        for (; frame < 200000 && Board_CountTilesLeft(b) > 0; ++frame) {
            PointerInput in;
            if (Idle(b) && ClickALauncher(b, in)) {
            } else if (Idle(b)) {
                int x, y, x2, y2;
                if (!BestSwap(b, x, y, x2, y2)) {
                    ReplaceOnePiece(b);  // what the game's no-move check does
                    PlayFrame(b, in);
                    continue;
                }
                PlayFrame(b, Press(b, x, y));
                in = Press(b, x2, y2);
                ++moves;
            }
            PlayFrame(b, in);
        }
        EXPECT_EQ(Board_CountTilesLeft(b), 0) << "level " << level << " after " << moves << " moves";
        if (Board_CountTilesLeft(b) > 0)
            for (int y = 0; y < b.TableDY; ++y) {
                std::string row;
                for (int x = 0; x < b.TableDX; ++x) {
                    const Table_cell& c = b.Cell(x, y);
                    row += c.void_ ? '#' : (c.background ? static_cast<char>('0' + c.background) : '.');
                    row += c.proxy ? 'P' : (c.piece_id && c.piece_id->shields_count ? 'c' : (c.autospawn ? 's' : ' '));
                    row += c.piece_id ? boardtest::KindChar(c.piece_id->color) : ' ';
                }
                std::printf("  %s\n", row.c_str());
            }
        std::printf("level %d cleared in %d moves, %.0f s of play (clock %lld s)\n", level, moves, frame * 0.016,
                    static_cast<long long>(b.level.TimeTotal / 1000000));
    }
}

}  // namespace
