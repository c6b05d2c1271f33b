// The full effect pool (2801 live sparks) moved and drawn per frame. Drawing
// goes to a canvas that only keeps the draw state, so the figure is the
// pool's own cost: the walks, the type dispatch and the state changes.
#include <benchmark/benchmark.h>

#include "core/frame_timer.h"
#include "fx/fx_canvas.h"
#include "fx/fx_pool.h"
#include "fx/fx_rules.h"

namespace {

class CountingCanvas : public FxCanvas {
public:
    long long draws = 0;
    void DrawImage(plat::Image*, float, float, int) override { ++draws; }
};

void FillWithSparks() {
    Gfx_CreatePool();
    FrameMs = 16.0f;
    FrameSec = 0.016f;
    FpsInst = 60;
    const int layers[3] = {kGfxLayerBack, kGfxLayerMid, kGfxLayerFront};
    for (int i = 0; i < kGfxPoolSize; ++i) {
        Gfx_Obj* o = Gfx_CreateSpinning(nullptr, 23, 50 + i % 700, 50 + (i / 700) * 100, 1.0f, 0.5f, 10, 0,
                                        layers[i % 3]);
        o->Fadeout = 0;  // lives for the whole run
        o->step_x = 0.001f;
    }
}

void BM_MoveFullPool(benchmark::State& state) {
    FillWithSparks();
    for (auto _ : state) Gfx_MoveAll();
    state.counters["live"] = Gfx_LiveCount();
}
BENCHMARK(BM_MoveFullPool)->Unit(benchmark::kMicrosecond);

void BM_DrawFullPoolThreeLayers(benchmark::State& state) {
    FillWithSparks();
    CountingCanvas canvas;
    Gfx_SetCanvas(&canvas);
    for (auto _ : state) {
        Gfx_DrawLayerBack();
        Gfx_DrawLayerMid();
        Gfx_DrawLayerFront();
    }
    state.counters["draws_per_frame"] =
        benchmark::Counter(static_cast<double>(canvas.draws), benchmark::Counter::kAvgIterations);
    Gfx_SetCanvas(nullptr);
}
BENCHMARK(BM_DrawFullPoolThreeLayers)->Unit(benchmark::kMicrosecond);

void BM_MoveAndDrawFrame(benchmark::State& state) {
    FillWithSparks();
    CountingCanvas canvas;
    Gfx_SetCanvas(&canvas);
    for (auto _ : state) {
        Gfx_MoveAll();
        Gfx_DrawLayerBack();
        Gfx_DrawLayerMid();
        Gfx_DrawLayerFront();
    }
    Gfx_SetCanvas(nullptr);
}
BENCHMARK(BM_MoveAndDrawFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
