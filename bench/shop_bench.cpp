// The shop's frame on the software renderer, without the garden scene behind
// it: the stall panel, the 15 buttons, the money and a tooltip, beside one
// plain 800 x 600 alpha blit measured in the same run (target: at most
// 0.5 ms above it). And the update alone, the button rule and the tooltip's
// choice with its fitted text (target: under 20 us).
#include <benchmark/benchmark.h>

#include "bench_game.h"

#include <cstdlib>

#include "core/frame_timer.h"
#include "core/game_state.h"
#include "core/mouse_state.h"
#include "game/startup.h"
#include "game/startup_steps.h"
#include "meta/shop.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/system.h"
#include "play/drop_menu.h"
#include "play/game_counters.h"
#include "ui/gui_dlg.h"

namespace {

bool g_up = false;

void Start() {
    if (g_up) return;
    BenchGame_Start();
    Dlg_CloseAll();
    FrameUs = 16667;
    FrameMs = 16.667f;
    FrameSec = 0.016667f;
    LevelCrt = 12;
    Money = 1800;
    SetGameState(kStateShop);
    DropMenu_Reset();
    SM_OnEnter();
    DropMenu_Reset();
    // The pointer on the chest: its tooltip names the next cap.
    MouseX = 440;
    MouseY = 380;
    g_up = true;
}

// What the shop draws over: one full-screen alpha blit of the panel itself.
void BM_PlainFullScreenAlphaBlit(benchmark::State& state) {
    Start();
    for (auto _ : state) {
        plat::SetBlend(plat::kBlendAlpha);
        plat::DrawImage(SM_FrameImage, 0, 0);
        plat::Display_Flip();
    }
}
BENCHMARK(BM_PlainFullScreenAlphaBlit)->Unit(benchmark::kMillisecond);

void BM_ShopStall(benchmark::State& state) {
    Start();
    for (auto _ : state) {
        SM_Update();
        SM_DrawStall();
        plat::Display_Flip();
    }
}
BENCHMARK(BM_ShopStall)->Unit(benchmark::kMillisecond);

void BM_ShopUpdateOnly(benchmark::State& state) {
    Start();
    for (auto _ : state) {
        benchmark::DoNotOptimize(SM_Update());
        benchmark::DoNotOptimize(SM_HoveredTooltip().tip.text.size());
    }
}
BENCHMARK(BM_ShopUpdateOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
