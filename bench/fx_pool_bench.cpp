// The full effect pool (2801 live sparks) moved and drawn per frame. Drawn
// on a canvas that only keeps the draw state, the figure is the pool's own
// cost: the walks, the type dispatch and the state changes. Drawn on the
// software renderer (dummy video), each call at once, alone and presented,
// beside the same sprites drawn and presented with plain SDL in the same run.
#include <benchmark/benchmark.h>
#include <SDL.h>

#include "bench_game.h"

#include <vector>

#include "core/frame_timer.h"
#include "fx/fx_canvas.h"
#include "fx/fx_canvas_plat.h"
#include "fx/fx_images.h"
#include "fx/fx_pool.h"
#include "fx/fx_rules.h"
#include "platform/draw.h"

namespace {

class CountingCanvas : public FxCanvas {
public:
    long long draws = 0;
    void DrawImage(plat::Image*, float, float, int) override { ++draws; }
};

std::vector<Gfx_Obj*> FillWithSparks(const plat::ImageRef& image = nullptr) {
    std::vector<Gfx_Obj*> sparks;
    Gfx_CreatePool();
    FrameMs = 16.0f;
    FrameSec = 0.016f;
    FpsInst = 60;
    const int layers[3] = {kGfxLayerBack, kGfxLayerMid, kGfxLayerFront};
    for (int i = 0; i < kGfxPoolSize; ++i) {
        Gfx_Obj* o = Gfx_CreateSpinning(image, 23, 50 + i % 700, 50 + (i / 700) * 100, 1.0f, 0.5f, 10, 0,
                                        layers[i % 3]);
        o->Fadeout = 0;  // lives for the whole run
        o->step_x = 0.001f;
        sparks.push_back(o);
    }
    return sparks;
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

bool StartGame() {
    static bool up = [] {
        BenchGame_Start();
        return FxImgSpark10 != nullptr;
    }();
    return up;
}

void BM_DrawFullPoolOnScreen(benchmark::State& state) {
    if (!StartGame()) return state.SkipWithError("no spark picture");
    FillWithSparks(FxImgSpark10);
    Gfx_SetCanvas(&Gfx_PlatformCanvas());
    BenchGame_Frames(state, [] {
        Gfx_DrawLayerBack();
        Gfx_DrawLayerMid();
        Gfx_DrawLayerFront();
    });
    plat::ResetDrawState();
    Gfx_ClearAll();
}
BENCHMARK(BM_DrawFullPoolOnScreen)->Apply(BenchGame_PresentArgs);

// The same frame against SDL alone: its own renderer and 800 x 600 target,
// the spark's first frame as a texture, each sprite at its place, zoom,
// angle and alpha, added to the screen, then presented.
void BM_DrawSameSpritesRawSdl(benchmark::State& state) {
    if (!StartGame()) return state.SkipWithError("no spark picture");
    const std::vector<Gfx_Obj*> sparks = FillWithSparks(FxImgSpark10);
    plat::Image* img = FxImgSpark10.get();
    const plat::PixelBuffer* px = img->Lock(0);
    if (!px) return state.SkipWithError("spark unreadable");
    const plat::PixelBuffer bgra = px->Converted(plat::PixelFormat::BGRA32);
    img->Unlock(0);
    SDL_Window* window = SDL_CreateWindow("raw", 0, 0, 800, 600, SDL_WINDOW_HIDDEN);
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    SDL_Texture* target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 800, 600);
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
    SDL_Texture* tex =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bgra.width, bgra.height);
    SDL_UpdateTexture(tex, nullptr, bgra.data.data(), bgra.pitch);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_ADD);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    for (auto _ : state) {
        SDL_SetRenderTarget(r, target);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (const Gfx_Obj* o : sparks) {
            const float w = static_cast<float>(bgra.width) * o->zoom_x, h = static_cast<float>(bgra.height) * o->zoom_y;
            const SDL_FRect dst{static_cast<float>(o->x) - w / 2, static_cast<float>(o->y) - h / 2, w, h};
            SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(o->alpha * 255));
            SDL_RenderCopyExF(r, tex, nullptr, &dst, o->rotate_angle, nullptr, SDL_FLIP_NONE);
        }
        SDL_SetRenderTarget(r, nullptr);
        SDL_RenderCopy(r, target, nullptr, nullptr);
        SDL_RenderPresent(r);
    }
    SDL_DestroyTexture(tex);
    SDL_DestroyTexture(target);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    Gfx_ClearAll();
}
BENCHMARK(BM_DrawSameSpritesRawSdl)->Unit(benchmark::kMicrosecond);

}  // namespace
