// Many seeded random games played by a careless bot, with the board's
// invariants checked after every frame. ORV_SOAK_GAMES sets how many games
// (10000 for a long run by hand).
#include <gtest/gtest.h>

#include <cstdlib>

#include "board/board_ops.h"
#include "board/pieces.h"
#include "board_picture.h"

namespace {

// Each game draws a random board, feeds its columns, and lets a bot click, drag and destroy pieces
// for 400 frames of uneven length. Invariants are checked after each frame, and more strictly once
// the board has settled. All randomness comes from seeds derived from the game number, so a
// failing game can be replayed from the number in its message.
std::vector<std::string> RandomRows(plat::Random& r, int w, int h, std::vector<std::string>& marks) {
    std::vector<std::string> rows;
    marks.clear();
    for (int y = 0; y < h; ++y) {
        std::string row, mark;
        for (int x = 0; x < w; ++x) {
            // The limits below are cumulative, in percent: 6 void, 2 W, 1 L, 1 T, 4 empty, and the
            // other 86 keep the gem colour.
            const int roll = r.Int(1, 100);
            char c = static_cast<char>('0' + r.Int(1, 5));
            if (roll <= 6) c = '#';
            else if (roll <= 8) c = 'W';
            else if (roll <= 9) c = 'L';
            else if (roll <= 10) c = 'T';
            else if (roll <= 14) c = '.';
            row += c;
            const int m = r.Int(1, 100);
            // Again cumulative: 4 percent c, 3 f, 3 P, 10 with the mark 2, and 80 unmarked.
            mark += m <= 4 ? 'c' : (m <= 7 ? 'f' : (m <= 10 ? 'P' : (m <= 20 ? '2' : ' ')));
        }
        rows.push_back(row);
        marks.push_back(mark);
    }
    return rows;
}

// Spawn cells wherever nothing can fall in from above.
void FeedColumns(Board& b) {
    for (int y = 0; y < b.TableDY; ++y)
        for (int x = 0; x < b.TableDX; ++x) {
            Table_cell& c = b.Cell(x, y);
            if (c.void_) continue;
            // The test for row 0 comes first, so the row above is never read outside the board.
            c.autospawn = y == 0 || b.Cell(x, y - 1).void_ || b.Cell(x, y - 1).proxy ? 1 : 0;
        }
}

// Aims at the middle of a 48-pixel cell: cell (2,1) gives (120,72).
PointerInput ClickCell(int x, int y) {
    PointerInput in;
    in.x = x * 48 + 24;
    in.y = y * 48 + 24;
    in.hit1 = 1;
    return in;
}

TEST(Soak, SeededGamesKeepEveryInvariant) {
    const char* env = std::getenv("ORV_SOAK_GAMES");
    // Text that is not a number gives 0 games, and the totals at the end then fail, since 0 is not
    // greater than 0.
    const int games = env ? std::atoi(env) : 1000;
    int swaps = 0, removed = 0;
    for (int game = 0; game < games; ++game) {
        plat::Random r(1000 + game);
        std::vector<std::string> marks;
        const int w = r.Int(4, 10), h = r.Int(4, 10);
        auto rows = RandomRows(r, w, h, marks);
        auto t = boardtest::Make(rows, marks);
        Board& b = t->b();
        // The board gets a generator of its own, apart from the one that drives the bot.
        t->random.Seed(game * 7 + 3);
        b.LevelCrt = r.Int(1, 8);
        FeedColumns(b);
        b.asks.scoreAddMultiplied = [&](int) { ++removed; };
        for (int frame = 0; frame < 400; ++frame) {
            PointerInput in;
            const int roll = r.Int(1, 100);
            // Out of 100 frames about 8 click a random cell, 2 act beside an active selection and
            // 1 destroys a piece; the others pass without input.
            if (roll <= 8) {
                in = ClickCell(r.Int(0, w - 1), r.Int(0, h - 1));
            } else if (roll <= 10 && b.SelectionActive) {
                // A second press next to the selection, or a drag there.
                const int d[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
                const auto& o = d[r.Int(0, 3)];
                in = ClickCell(b.SelectedCell.x + o[0], b.SelectedCell.y + o[1]);
                // Half of these turn the press into a drag: no hit, only movement.
                if (r.Int(0, 1)) {
                    in.hit1 = 0;
                    in.moved = 1;
                }
            } else if (roll == 11 && b.Pieces.LiveCount() > 0) {
                // Something outside the matcher destroys a piece (a laser, a spell).
                const int x = r.Int(0, w - 1), y = r.Int(0, h - 1);
                if (Piece* p = b.Cell(x, y).piece_id) Board_DestroyPiece(b, p, x, y);
            }
            const float ms = static_cast<float>(r.Int(5, 40));
            Board_Frame(b, ms, ms / 1000.0f, in);
            // This adds up pieces in swap state 1 frame by frame, so one swap can count several
            // times.
            b.Pieces.ForEachLive([&](const Piece* p) { swaps += p->swap_state == 1; });
            std::string err = boardtest::CheckInvariants(b, false);
            ASSERT_EQ(err, "") << "game " << game << " frame " << frame << "\n" << ::testing::PrintToString(boardtest::Picture(b));
        }
        ASSERT_GT(boardtest::Settle(b, 16, 5000), 0) << "game " << game << " never settles";
        // The stricter check is used only here, after Settle has brought the board to rest.
        std::string err = boardtest::CheckInvariants(b, true);
        ASSERT_EQ(err, "") << "game " << game << " settled\n" << ::testing::PrintToString(boardtest::Picture(b));
    }
    // The totals show that the bot really played: on average more than one of each per game.
    EXPECT_GT(swaps, games);
    EXPECT_GT(removed, games);
}

}  // namespace
