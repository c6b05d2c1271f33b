// Figures for the play screen's extras on the real pictures: the hammer
// gauge at several fills, the border of a 17 x 16 board with 40 holes, one
// reveal step on the largest board and the hourglass. Run by hand
// (SDL_VIDEODRIVER=dummy for the software renderer).
#include <benchmark/benchmark.h>

#include "bench_game.h"

#include <cstdlib>

#include "board/board.h"
#include "core/frame_timer.h"
#include "game/startup.h"
#include "game/startup_steps.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/random.h"
#include "platform/system.h"
#include "play/border.h"
#include "play/border_draw.h"
#include "play/hammer.h"
#include "play/reveal.h"
#include "play/time_info.h"

namespace {

// Times single pieces of play-screen work by setting the game's globals or a local board directly
// and calling the draw or step function in a loop. The drawing benchmarks call Start first, which
// brings the game up once per process; the reveal benchmark works on board data alone and skips
// it. The gauge and hourglass read shared globals, so each benchmark sets the ones it depends on
// before its loop.
bool Start() {
    static bool up = [] {
        BenchGame_Start();
        return true;
    }();
    return up;
}

void BM_HammerGauge(benchmark::State& state) {
    Start();
    HammerState = kHammerCharging;
    HammersLocked = 0;
    HammerCrt = 0;
    int points = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // A new end angle every few frames, as matches land.
        HammerPoints = points;
        Hammer_Draw();
        // Cycles through 1 to 259: 25 goes to 26, 259 wraps to 1, and a start of 260 continues at
        // 2.
        points = points % 259 + 1;
    }
}
BENCHMARK(BM_HammerGauge)->Arg(1)->Arg(25)->Arg(49)->Arg(90)->Arg(200)->Arg(260)->Unit(benchmark::kMicrosecond);

// The points stay fixed here, so this gives the cost of redrawing an unchanged gauge, to set
// beside the moving one above.
void BM_HammerGaugeSteady(benchmark::State& state) {
    Start();
    HammerState = kHammerCharging;
    HammersLocked = 0;
    HammerPoints = static_cast<int>(state.range(0));
    for (auto _ : state) Hammer_Draw();
}
BENCHMARK(BM_HammerGaugeSteady)->Arg(25)->Arg(200)->Unit(benchmark::kMicrosecond);

// 17 x 16 with 40 holes spread over it.
void Holes(Board& b) {
    b.TableDX = 17;
    b.TableDY = 16;
    // x * 7 drops out modulo 7, so whole rows 0, 7 and 14 become holes, 51 cells in all.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 17; ++x) b.Cell(x, y).void_ = ((x * 7 + y * 13) % 7 == 0) ? 1 : 0;
    int holes = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 17; ++x) holes += b.Cell(x, y).void_;
    // Fills holes from the top left until 40 remain: the first 11 cells of row 0 go, leaving 6
    // there and 17 in each of rows 7 and 14.
    for (int y = 0; y < 16 && holes > 40; ++y)
        for (int x = 0; x < 17 && holes > 40; ++x)
            if (b.Cell(x, y).void_) {
                b.Cell(x, y).void_ = 0;
                --holes;
            }
}

void BM_Border17x16With40Holes(benchmark::State& state) {
    Start();
    static Board b;
    // The table size set here has to be in place before the geometry and the hole borders are
    // worked out from the board.
    Holes(b);
    Board_SetGeometry(b, 33, 40, 50);
    b.PieceScaleX = b.PieceScaleY = 33.0f / 48.0f;
    BorderFrame frame;
    Border_ComputeHoles(b, frame);
    GameBorderImages.ScaleFor(b.CellDX, b.CellDY, b.PieceScaleX, b.PieceScaleY);
    for (auto _ : state) {
        BorderTable_DrawAll(b, frame, GameBorderImages, 1.0f);
        for (int y = 0; y < b.TableDY; ++y)
            for (int x = 0; x < b.TableDX; ++x)
                if (b.Cell(x, y).void_) Border_DrawVoidCell(b, GameBorderImages, x, y);
    }
}
BENCHMARK(BM_Border17x16With40Holes)->Unit(benchmark::kMicrosecond);

void BM_RevealStep48x48(benchmark::State& state) {
    static Board b;
    b.TableDX = b.TableDY = 48;
    RevealWave r;
    r.Reset(b, 1);
    int frames = 0;
    for (auto _ : state) {
        // Restarts the wave when it ends or after about 200 steps, so the loop keeps timing an
        // active reveal however many iterations are run.
        if (!b.RevealActive || ++frames > 200) {
            r.Reset(b, 1);
            frames = 0;
        }
        // Keeps the compiler from discarding the step's result as unused.
        benchmark::DoNotOptimize(r.Step(b, false));
    }
}
BENCHMARK(BM_RevealStep48x48)->Unit(benchmark::kMicrosecond);

void BM_Hourglass(benchmark::State& state) {
    Start();
    // No game loop runs here to set the frame time, so a 60 Hz frame is filled in by hand.
    FrameMs = 16.667f;
    FrameSec = 0.016667f;
    TIParts_Init();
    const std::int64_t total = 300000000;
    std::int64_t left = total;
    for (auto _ : state) {
        TimeInfo_Draw(total, left, 677, 400, false);
        // Takes one 16667 microsecond frame off per draw and starts again from the full 300
        // seconds before reaching zero, after roughly 18000 draws, so all fill levels are averaged
        // in a long run.
        left = left > 16667 ? left - 16667 : total;
    }
}
BENCHMARK(BM_Hourglass)->Unit(benchmark::kMicrosecond);

}  // namespace
