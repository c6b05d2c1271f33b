// The board's per-frame work on settled boards: cell timers, motion and the
// cascade check; the move finder; loading the largest level.
#include <benchmark/benchmark.h>

#include <memory>

#include "board/board_ops.h"
#include "board/level.h"
#include "board/level_design.h"
#include "board/pieces.h"
#include "platform/random.h"

namespace {

// Keeps the random source alive as long as the board whose rng points at it.
struct BenchBoard {
    std::unique_ptr<Board> board = std::make_unique<Board>();
    plat::Random random{99};
};

// A full board of four colours tiled two by two: no match and no move anywhere.
std::unique_ptr<BenchBoard> Settled(int w, int h) {
    auto t = std::make_unique<BenchBoard>();
    Board& b = *t->board;
    // The pointer stays valid after the return because the BenchBoard is on the heap and only its
    // unique_ptr moves. Returning the struct by value could leave rng pointing at a dead object.
    b.rng = &t->random;
    b.TableDX = w;
    b.TableDY = h;
    Board_SetGeometry(b, 48, 0, 0);
    Board_Reset(b);
    Pieces_Clear(b);
    // Equal weights for the same four kinds that are laid out below, set before the bag is built.
    for (int k = 1; k <= 4; ++k) b.level.PieceKindWeights[static_cast<std::size_t>(k)] = 10;
    PieceBag_Build(b);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Even rows read 1 2 1 2 and odd rows 3 4 3 4; cell (3,1) gets 1 + 1 + 2 = 4. Swapping
            // two neighbours in 1 2 1 2 gives at best 2 1 1 2, a pair and never three. The pixel
            // position uses the same 48 as the geometry.
            Piece* p = Piece_CreateGem(b, x * 48, y * 48, 1 + (x % 2) + 2 * (y % 2));
            Board_SetCellPiece(b, x, y, p);
        }
    // A few untimed frames let the fresh pieces come to rest, so the loops start from a settled
    // board.
    for (int i = 0; i < 3; ++i) Board_Frame(b, 16, 0.016f, PointerInput{});
    return t;
}

void BoardUpdate(benchmark::State& state) {
    auto t = Settled(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Board& b = *t->board;
    for (auto _ : state) {
        Pieces_ClearUnderProxy(b);
        Board_UpdateCells(b, 16);
        Pieces_Update(b, 16, 0.016f);
        Board_ResolveMatches(b);
        Board_EndFrame(b);
    }
}
// 2304 cells against 272, about 8.5 times as many, which shows how the cost grows with the board.
BENCHMARK(BoardUpdate)->Args({48, 48})->Args({17, 16})->Unit(benchmark::kMicrosecond);

void CascadeCheck(benchmark::State& state) {
    auto t = Settled(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Board& b = *t->board;
    // With no match to remove, each iteration meets the same board.
    for (auto _ : state) Board_ResolveMatches(b);
}
BENCHMARK(CascadeCheck)->Args({48, 48})->Args({17, 16})->Unit(benchmark::kMicrosecond);

// The same check with every search clearing the scratch of the whole level
// first, as a search without generation stamps must: the cost it replaces.
void CascadeCheckClearingEverySearch(benchmark::State& state) {
    auto t = Settled(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Board& b = *t->board;
    for (auto _ : state) {
        for (int y = 0; y < b.TableDY; ++y)
            for (int x = 0; x < b.TableDX; ++x) {
                for (int yy = 0; yy < b.TableDY; ++yy)
                    for (int xx = 0; xx < b.TableDX; ++xx) {
                        // Rows are kBoardMax apart whatever the level's width, so cell (3,2) is at
                        // 3 + 2 * kBoardMax. Using TableDX as the stride would clear the wrong
                        // entries on a narrower board.
                        auto& s = b.scratch[static_cast<std::size_t>(xx + yy * kBoardMax)];
                        s.scanBits = 0;
                        s.colour = -1;
                    }
                // Makes the compiler carry out the clearing writes on every pass instead of
                // merging or dropping them.
                benchmark::ClobberMemory();
                Board_FindMatchAt(b, x, y, 0, 0);
                Board_RemoveMatches(b);
            }
    }
}
BENCHMARK(CascadeCheckClearingEverySearch)->Args({48, 48})->Args({17, 16})->Unit(benchmark::kMicrosecond);

void MoveFinder(benchmark::State& state) {
    auto t = Settled(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Board& b = *t->board;
    // There is no move to find, so the search cannot end early on a hit.
    for (auto _ : state) benchmark::DoNotOptimize(Board_HasMove(b));
}
BENCHMARK(MoveFinder)->Args({48, 48})->Args({17, 16})->Unit(benchmark::kMicrosecond);

void LoadLargestLevel(benchmark::State& state) {
    int largest = 1, cells = 0;
    for (int n = 1; n <= kLevelCount; n += 1) {
        LevelFile f = LevelDesign_Make(n);
        // The strict comparison keeps the first of several equally large levels.
        if (f.header.table_dx * f.header.table_dy > cells) {
            cells = f.header.table_dx * f.header.table_dy;
            largest = n;
        }
        // Stops at the first level of 272 cells, which saves making the remaining ones.
        if (cells == 17 * 16) break;
    }
    // Written out before the loop, so making the level is not timed. The vector must outlive the
    // loop, since each load is handed its data pointer.
    const std::vector<std::uint8_t> bytes = LevelFile_Write(LevelDesign_Make(largest));
    BenchBoard t;
    t.board->rng = &t.random;
    for (auto _ : state) {
        Level_LoadFromBytes(*t.board, plat::Bytes{bytes.data(), bytes.size()}, "level");
        t.board->Pieces.EndFrame();
    }
    state.SetLabel("level " + std::to_string(largest));
}
BENCHMARK(LoadLargestLevel)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {
// This and PieceMotion time single steps of BoardUpdate on the same 48 by 48 board, so their
// shares can be read off its figure.
void CellTimers(benchmark::State& state) {
    auto t = Settled(48, 48);
    for (auto _ : state) Board_UpdateCells(*t->board, 16);
}
BENCHMARK(CellTimers)->Unit(benchmark::kMicrosecond);

void PieceMotion(benchmark::State& state) {
    auto t = Settled(48, 48);
    for (auto _ : state) Pieces_Update(*t->board, 16, 0.016f);
}
BENCHMARK(PieceMotion)->Unit(benchmark::kMicrosecond);
}  // namespace
