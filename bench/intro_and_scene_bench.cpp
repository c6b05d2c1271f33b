// The intro's busiest second (the punishment at 35.5-36.5 s: dust, fog,
// boulders and the shake) in the started game with its own pictures: the
// update alone, the frame drawn and presented on the software renderer, and
// the very quads of those frames drawn by SDL's own renderer and nothing
// else; a 7 x 7 spell-area preview through 49 cell viewports with its border,
// presented; and 400 scene objects moving, spawning and ending.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "bench_game.h"
#include "plain_sdl_texture.h"
#include "core/frame_timer.h"
#include "fx/fx_area_preview.h"
#include "fx/fx_canvas.h"
#include "fx/fx_canvas_plat.h"
#include "fx/fx_images.h"
#include "fx/fx_pool.h"
#include "fx/fx_scene_objects.h"
#include "fx/intro_player.h"
#include "meta/intro_screen.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/image.h"

namespace {

constexpr int kBusyFrom = 35500, kBusyTo = 36500;

void Start() {
    static const bool up = [] {
        BenchGame_Start();  // every call drawn at once, every present presented
        return true;
    }();
    (void)up;
}

void SixtyFps() {
    FrameMs = 1000.0f / 60.0f;
    FrameSec = FrameMs / 1000.0f;
}

// The intro from its start, played undrawn up to `ms` on its clock.
void IntroTo(int ms) {
    plat::Display_DiscardDraws(true);
    Intro_Start();
    SixtyFps();
    while (!IntroEnded && IntroClock < ms) Intro_Update();
    plat::Display_DiscardDraws(false);
}

// Back to the start of the busy second once past its end.
void KeepInBusySecond(benchmark::State& state) {
    if (IntroClock < kBusyTo && !IntroEnded) return;
    state.PauseTiming();
    IntroTo(kBusyFrom);
    state.ResumeTiming();
}

class CountingCanvas : public FxCanvas {
public:
    long long draws = 0;
    void DrawImage(plat::Image*, float, float, int) override { ++draws; }
};

void BM_IntroBusiestFrameUpdate(benchmark::State& state) {
    Start();
    CountingCanvas canvas;
    Gfx_SetCanvas(&canvas);
    IntroTo(kBusyFrom);
    long long drawn = 0;
    plat::Display_DiscardDraws(true);  // the captions draw straight to the screen
    for (auto _ : state) {
        KeepInBusySecond(state);
        plat::Display_DiscardDraws(true);
        const long long before = canvas.draws;
        Intro_Update();
        drawn += canvas.draws - before;
    }
    plat::Display_DiscardDraws(false);
    state.counters["effects"] = Gfx_LiveCount();
    state.counters["draws/frame"] = benchmark::Counter(static_cast<double>(drawn) / static_cast<double>(state.iterations()));
    Gfx_SetCanvas(&Gfx_PlatformCanvas());
}
BENCHMARK(BM_IntroBusiestFrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_IntroBusiestFrameDrawn(benchmark::State& state) {
    Start();
    Gfx_SetCanvas(&Gfx_PlatformCanvas());
    IntroTo(kBusyFrom);
    for (auto _ : state) {
        KeepInBusySecond(state);
        plat::Cls();
        Intro_Update();
        BenchGame_Present();
    }
    state.counters["effects"] = Gfx_LiveCount();
}
BENCHMARK(BM_IntroBusiestFrameDrawn)->Unit(benchmark::kMicrosecond);

// One picture drawn by the intro, with the state it was drawn in.
struct Quad {
    plat::Image* img;
    int frame;
    float x, y, hx, hy, sx, sy, degrees, alpha;
    int r, g, b, blend;
    SDL_Rect clip;
};

// Draws on the platform as the game does and keeps every picture it draws.
class KeepingCanvas : public FxCanvas {
public:
    std::vector<Quad>* frame = nullptr;
    FxCanvas& out = Gfx_PlatformCanvas();

    void SetBlend(int mode) override { FxCanvas::SetBlend(mode), out.SetBlend(mode); }
    void SetAlpha(float a) override { FxCanvas::SetAlpha(a), out.SetAlpha(a); }
    void SetScale(float sx, float sy) override { FxCanvas::SetScale(sx, sy), out.SetScale(sx, sy); }
    void SetRotation(float d) override { FxCanvas::SetRotation(d), out.SetRotation(d); }
    void SetColor(int r, int g, int b) override { FxCanvas::SetColor(r, g, b), out.SetColor(r, g, b); }
    void SetViewport(int x, int y, int w, int h) override { FxCanvas::SetViewport(x, y, w, h), out.SetViewport(x, y, w, h); }
    void SetHandle(plat::Image* img, float x, float y) override { out.SetHandle(img, x, y); }
    void FrameSize(plat::Image* img, int& w, int& h) override { out.FrameSize(img, w, h); }
    const plat::PixelBuffer* LockPixels(plat::Image* img) override { return out.LockPixels(img); }
    void UnlockPixels(plat::Image* img) override { out.UnlockPixels(img); }
    void DrawImage(plat::Image* img, float x, float y, int f) override {
        out.DrawImage(img, x, y, f);
        if (!img || !frame) return;
        frame->push_back({img, f, x, y, img->HandleX(), img->HandleY(), sx_, sy_, rotation_,
                          std::fmin(std::fmax(alpha_, 0.0f), 1.0f), r_, g_, b_, blend_, {vx_, vy_, vw_, vh_}});
    }
};

// The display's OpenGL mode: on the dummy driver, SDL's own software renderer.
void Reopen(bool opengl) {
    plat::DisplayMode m = plat::Display_Mode();
    m.opengl = opengl;
    plat::Display_Open(m);
    plat::Display_SetPacing(false);
}

SDL_Renderer* WindowRenderer() {
    for (Uint32 id = 1; id < 16; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id))
            if (SDL_Renderer* r = SDL_GetRenderer(w)) return r;
    return nullptr;
}

// The busy second's frames as SDL calls: each picture a texture of its own
// frame, scaled, turned about its handle, tinted and clipped by SDL.
void BM_IntroBusiestFrameSdl(benchmark::State& state) {
    Start();
    KeepingCanvas keep;
    Gfx_SetCanvas(&keep);
    IntroTo(kBusyFrom);
    std::vector<std::vector<Quad>> frames;
    plat::Display_DiscardDraws(true);
    while (IntroClock < kBusyTo && !IntroEnded) {
        frames.emplace_back();
        keep.frame = &frames.back();
        Intro_Update();
    }
    plat::Display_DiscardDraws(false);
    Gfx_SetCanvas(&Gfx_PlatformCanvas());
    Reopen(true);
    SDL_Renderer* sdl = WindowRenderer();
    if (!sdl) return state.SkipWithError("no SDL renderer");
    std::map<std::pair<plat::Image*, int>, SDL_Texture*> textures;
    std::size_t quads = 0;
    for (const auto& f : frames)
        for (const Quad& q : f) {
            SDL_Texture*& t = textures[{q.img, q.frame}];
            if (!t) t = PlainTexture(sdl, q.img, q.frame);
            ++quads;
        }
    std::size_t at = 0;
    for (auto _ : state) {
        SDL_RenderSetClipRect(sdl, nullptr);
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (const Quad& q : frames[at++ % frames.size()]) {
            SDL_Texture* t = textures[{q.img, q.frame}];
            SDL_RenderSetClipRect(sdl, &q.clip);
            SDL_SetTextureBlendMode(t, q.blend == plat::kBlendLight ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
            SDL_SetTextureAlphaMod(t, static_cast<Uint8>(q.alpha * 255.0f));
            SDL_SetTextureColorMod(t, static_cast<Uint8>(q.r), static_cast<Uint8>(q.g), static_cast<Uint8>(q.b));
            const float w = static_cast<float>(q.img->Width()), h = static_cast<float>(q.img->Height());
            const float sx = std::fabs(q.sx), sy = std::fabs(q.sy);
            const SDL_FRect dst{q.x - q.hx * sx, q.y - q.hy * sy, w * sx, h * sy};
            const SDL_FPoint centre{q.hx * sx, q.hy * sy};
            SDL_RenderCopyExF(sdl, t, nullptr, &dst, q.degrees, &centre, SDL_FLIP_NONE);
        }
        SDL_RenderSetClipRect(sdl, nullptr);
        BenchGame_Present();
    }
    for (auto& [key, t] : textures) SDL_DestroyTexture(t);
    state.counters["quads/frame"] = static_cast<double>(quads) / static_cast<double>(frames.size());
    Reopen(false);
}
BENCHMARK(BM_IntroBusiestFrameSdl)->Unit(benchmark::kMicrosecond);

// The Bomb's preview over a 7 x 7 area of 57-pixel cells as the game draws
// it (four layers of its whirl at the scale its size gives, one centre, its
// crawling border): through each of the 49 cells' viewports
// (cells:49), or through the one window the game joins a whole area's cells
// into (cells:1); cells:0 is the crawling border alone. present:0 times the
// drawing alone; present:1 presents full screen, which stretches the changed
// pixels into the desktop's size; present:2 in the game's own 800 x 600
// window. The empty frame beside it is what the screen itself costs.
void BM_SpellPreview7x7(benchmark::State& state) {
    Start();
    Gfx_SetCanvas(&Gfx_PlatformCanvas());
    Gfx_InitAreaPreview();
    Gfx_SetAreaPreviewImages(FxImgWhirl3, FxImgWhirl3, FxImgWhirl3, FxImgWhirl3);
    SixtyFps();
    const int cell = 57, x0 = 40, y0 = 100, side = 7 * cell;
    const auto windows = state.range(0);
    const bool present = state.range(1) != 0;
    const plat::DisplayMode was = plat::Display_Mode();
    if (state.range(1) == 2) {
        plat::DisplayMode windowed = was;
        windowed.windowed = true;
        windowed.width = 800, windowed.height = 600;
        plat::Display_Open(windowed);
        plat::Display_SetPacing(false);
    }
    int frame = 0;
    for (auto _ : state) {
        plat::Cls();
        Gfx_DrawRectBorder(x0, y0, side, side, FxImgSparkFrame, frame++, 32, 6, 1.0f);
        if (windows == 49) {
            for (int y = 0; y < 7; ++y)
                for (int x = 0; x < 7; ++x)
                    Gfx_DrawAreaPreview(x0 + x * cell, y0 + y * cell, cell, cell, x0 + side / 2, y0 + side / 2, 0.5f);
        } else if (windows == 1) {
            Gfx_DrawAreaPreview(x0, y0, side, side, x0 + side / 2, y0 + side / 2, 0.5f);
        }
        Gfx_UpdateAreaPreview(3.0f);  // trunc(clamp(399 / 180 x 2, 1, 3))
        plat::SetScale(1, 1);         // as the game's preview leaves it
        if (present) BenchGame_Present();
    }
    plat::ResetDrawState();
    if (state.range(1) == 2) {
        plat::Display_Open(was);
        plat::Display_SetPacing(false);
    }
}
BENCHMARK(BM_SpellPreview7x7)
    ->ArgNames({"cells", "present"})
    ->ArgsProduct({{49, 1, 0}, {1, 0, 2}})
    ->Unit(benchmark::kMicrosecond);

void BM_EmptyFrame(benchmark::State& state) {
    Start();
    state.SetLabel(plat::Display_RendererName() + (plat::Display_Mode().windowed ? ", windowed" : ", full screen"));
    for (auto _ : state) {
        plat::Cls();
        BenchGame_Present();
    }
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

void SpawnDroplet(GfxObj& self) {
    // Each frame a tenth of the objects end and are replaced by new ones.
    if (self.timer++ % 10 == 9) {
        GfxObj_CreateWaterPart(self.x, self.y, self.z, -90)->MoveFn = SpawnDroplet;
        self.Destroy();
    }
}

void BM_SceneObjectsMoveAll400(benchmark::State& state) {
    GfxObj_DestroyAll();
    FrameMs = 16;
    FrameSec = 0.016f;
    for (int i = 0; i < 400; ++i) {
        GfxObj* o = GfxObj_CreateWaterPart(100 + i, 300, 30 + i % 20, -90);
        o->MoveFn = SpawnDroplet;
        o->timer = i;
    }
    for (auto _ : state) {
        GfxObj::MoveAll();
        benchmark::DoNotOptimize(GObj::ValidateList(35));
    }
    state.counters["objects"] = static_cast<double>(GfxObjList.size());
    GfxObj_DestroyAll();
}
BENCHMARK(BM_SceneObjectsMoveAll400)->Unit(benchmark::kMicrosecond);

}  // namespace
