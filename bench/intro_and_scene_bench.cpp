// The intro's busiest frame (dust, fog, rocks and the shake at 36 s), a 7 x 7
// spell-area preview through 49 cell viewports with its border on the
// software renderer, and 400 scene objects moving, spawning and ending.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "core/frame_timer.h"
#include "fx/fx_area_preview.h"
#include "fx/fx_canvas.h"
#include "fx/fx_canvas_plat.h"
#include "fx/fx_images.h"
#include "fx/fx_intro_effects.h"
#include "fx/fx_pool.h"
#include "fx/fx_scene_objects.h"
#include "fx/intro_player.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/system.h"

namespace {

class CountingCanvas : public FxCanvas {
public:
    long long draws = 0;
    void DrawImage(plat::Image*, float, float, int) override { ++draws; }
};

bool StartPlatform() {
    static bool ok = [] {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (!plat::Platform_Init()) return false;
        plat::DisplayMode mode;
        mode.title = "Orvelanda bench";
        return plat::Display_Open(mode);
    }();
    return ok;
}

plat::ImageRef Disc(int size) {
    plat::PixelBuffer p = plat::PixelBuffer::Make(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) p.WritePixel(x, y, 0x80FFE0A0u);
    plat::ImageRef img = plat::Image_FromPixels(p, plat::kImgFiltered);
    img->MidHandle();
    return img;
}

// The intro one second into the shake: every emitter of the punishment has fired.
void SetUpIntroAt36s() {
    Gfx_CreatePool();
    Intro_ResetTables();
    Intro = IntroHooks{};
    for (auto* img : {&FxImgDust, &FxImgIntroRock, &FxImgIntroFog}) *img = nullptr;
    IntroTimers[8] = 35000;
    IntroTimers[9] = 42000;
    IntroClock = 36000;
    IntroSpeed = 1;
    IntroShake = IntroShakeState{};
    IntroShake.swing_max = 10;
    IntroShake.speed_max = 5;
    FpsInst = 60;
    Intro_DustEmitter(5, 7);
    Intro_BoulderEmitter(6, 8, 80);
    Intro_FogEmitter(400, 350, 300, 200, 50);
    for (auto& slot : GfxPool)
        if (slot) slot->delay_start = 0;
}

void BM_IntroBusiestFrameUpdate(benchmark::State& state) {
    CountingCanvas canvas;
    Gfx_SetCanvas(&canvas);
    SetUpIntroAt36s();
    FrameMs = 16;
    FrameSec = 0.016f;
    for (auto _ : state) {
        IntroClock = 36000;  // stay inside the shake window
        for (auto& slot : GfxPool)
            if (slot) slot->alpha = 0.5f;  // and keep every puff alive
        Intro_Update();
    }
    state.counters["effects"] = Gfx_LiveCount();
    state.counters["draws/frame"] = benchmark::Counter(static_cast<double>(canvas.draws) / state.iterations());
    Gfx_SetCanvas(nullptr);
}
BENCHMARK(BM_IntroBusiestFrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_IntroBusiestFrameDrawn(benchmark::State& state) {
    if (!StartPlatform()) return state.SkipWithError("no display");
    plat::Display_SetPacing(false);
    Gfx_SetCanvas(&Gfx_PlatformCanvas());
    SetUpIntroAt36s();
    plat::ImageRef dust = Disc(40), rock = Disc(160), fog = Disc(256);
    for (auto& slot : GfxPool)
        if (slot) slot->image = slot->name == 62 ? dust : slot->image;
    FrameMs = 16;
    FrameSec = 0.016f;
    for (auto _ : state) {
        IntroClock = 36000;
        for (auto& slot : GfxPool)
            if (slot) slot->alpha = 0.5f;
        plat::Cls();
        Intro_Update();
        plat::Display_Flip();
    }
    state.counters["effects"] = Gfx_LiveCount();
    Gfx_SetCanvas(nullptr);
}
BENCHMARK(BM_IntroBusiestFrameDrawn)->Unit(benchmark::kMicrosecond);

// The same quads drawn by plain SDL-backed calls of the platform, no effect logic.
void BM_IntroBusiestFrameRawQuads(benchmark::State& state) {
    if (!StartPlatform()) return state.SkipWithError("no display");
    plat::Display_SetPacing(false);
    SetUpIntroAt36s();
    plat::ImageRef dust = Disc(40);
    struct Quad {
        float x, y, zoom, angle;
    };
    std::vector<Quad> quads;
    for (auto& slot : GfxPool)
        if (slot) quads.push_back({static_cast<float>(slot->x), static_cast<float>(slot->y), slot->zoom_x, slot->rotate_angle});
    for (auto _ : state) {
        plat::Cls();
        plat::SetBlend(plat::kBlendAlpha);
        plat::SetAlpha(0.5f);
        for (const Quad& q : quads) {
            plat::SetScale(q.zoom, q.zoom);
            plat::SetRotation(q.angle);
            plat::DrawImage(dust, q.x, q.y);
        }
        plat::Display_Flip();
    }
    plat::ResetDrawState();
    state.counters["quads"] = static_cast<double>(quads.size());
}
BENCHMARK(BM_IntroBusiestFrameRawQuads)->Unit(benchmark::kMicrosecond);

void BM_SpellPreview7x7(benchmark::State& state) {
    if (!StartPlatform()) return state.SkipWithError("no display");
    plat::Display_SetPacing(false);
    Gfx_SetCanvas(&Gfx_PlatformCanvas());
    plat::ImageRef shine = Disc(128), border = Disc(16);
    Gfx_InitAreaPreview();
    Gfx_SetAreaPreviewImages(shine, shine, shine, shine);
    FrameSec = 0.016f;
    const int cell = 48, x0 = 100, y0 = 80;
    for (auto _ : state) {
        plat::Cls();
        Gfx_UpdateAreaPreview(1.0f);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 7; ++x)
                Gfx_DrawAreaPreview(x0 + x * cell, y0 + y * cell, cell, cell, x0 + x * cell + cell / 2,
                                    y0 + y * cell + cell / 2, 1.0f);
        Gfx_DrawRectBorder(x0, y0, 7 * cell, 7 * cell, border, 0, 32, 8, 1.0f);
        plat::Display_Flip();
    }
    Gfx_SetCanvas(nullptr);
    plat::ResetDrawState();
}
BENCHMARK(BM_SpellPreview7x7)->Unit(benchmark::kMicrosecond);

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
