// The garden's frame on the software renderer: the city with the most parts,
// fully built, 40 flowers, water and scenery running, the plant menu open and
// the watering can on the mouse over the flowers (target: under 10 ms CPU).
// Beside it the rings' search alone (40 flowers, radius 80: under 0.05 ms) and
// the rotated blits that likely cost most: the sun ray at scale 3 and a frond.
// Run by hand with SDL_VIDEODRIVER=dummy.
#include <benchmark/benchmark.h>

#include "bench_game.h"

#include <cstddef>

#include "core/frame_timer.h"
#include "core/game_state.h"
#include "core/mouse_state.h"
#include "game/main_loop.h"
#include "meta/castle.h"
#include "meta/garden.h"
#include "meta/garden_cursor.h"
#include "meta/ishtar.h"
#include "meta/plant.h"
#include "meta/plant_menu.h"
#include "meta/scenery.h"
#include "meta/tutorial.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "play/game_counters.h"
#include "ui/gui_dlg.h"

namespace {

constexpr int kFlowers = 40;
constexpr int kPointerX = 400, kPointerY = 470;
bool g_up = false;

int BusiestCity() {
    int busiest = 0;
    std::size_t most = 0;
    for (const auto& c : Castles) {
        std::size_t parts = 0;
        for (int l = 0; l < c->levels_no; ++l) parts += c->LevelElems(l).size();
        if (parts > most) {
            most = parts;
            busiest = c->id;
        }
    }
    return busiest;
}

// Flowers of the city's kinds on the first free spots from the front rows back.
int PlantFlowers() {
    const Castle& c = *Castle_Current();
    int planted = 0;
    for (int y = 590; y > 300 && planted < kFlowers; y -= 14)
        for (int x = 30 + (y / 14 % 2) * 25; x < 780 && planted < kFlowers; x += 50) {
            MouseX = x;
            MouseY = y;
            const CastlePlantInfo& info = c.plants_info[static_cast<std::size_t>(planted) % c.plants_info.size()];
            Plant* p = Plant::Create(-1, info.ptype, x, y, static_cast<float>(c.plant_y_min),
                                     static_cast<float>(c.plant_y_max), kPlantZFront, kPlantZBack, c.plants_size_min,
                                     c.plants_size_max);
            if (p->Planted(0)) {
                p->life_state = 2;
                p->water = 2;  // thirsty: the can lights them
                ++planted;
            } else {
                Plant::ReleaseFromMouseAll();
            }
        }
    return planted;
}

void Start() {
    if (g_up) return;
    BenchGame_Start();
    Dlg_CloseAll();
    FrameUs = 16667;
    FrameMs = 16.667f;
    FrameSec = 0.016667f;
    LevelCrt = 40;  // past the goddess's early meetings
    Money = 1 << 28;
    Castle_SetCurrent(BusiestCity());
    Castle& c = *Castle_Current();
    for (int l = 0; l < c.levels_no; ++l)
        for (CastleElem* e : c.LevelElems(l)) e->Build(1, 0, 0);
    c.crt_level = c.levels_no - 1;
    // Every part stands but the garden does not yet please enough: no completion runs.
    c.enjoyment_target = 1000000;
    GardenEntryMode = kGardenFromShop;
    SetGameState(kStateGarden);
    WaterFxEnabled = 1;
    IshtarFirstTimeTriggered = ishtarVeryfirsttimetriggered = 1;  // the goddess met long ago
    // A player this far has seen every tutorial box: none is left to open over the menu.
    for (int step = 0; step < kTutStepSlots; ++step) Tut_State(step) |= 1;
    Tut_SaveStates();
    Tut_Forget();
    PlantFlowers();
    IshtarMood = -1;
    Dlg_CloseAll();
    GP_Open();
    plat::Input_MouseMoveEvent(kPointerX, kPointerY);
    for (int i = 0; i < 120; ++i) MainLoop_Pass();  // the panel slides in, scenery spawns
    GardenTool = kToolWater;
    WaterCharges = 5;
    g_up = true;
}

void BM_GardenFrame(benchmark::State& state) {
    Start();
    for (auto _ : state) {
        // A slow pass here must not switch the water off: it is part of the measure.
        FpsWindow = 60;
        WaterFxEnabled = 1;
        MainLoop_Pass();
        FrameUs = 16667;
        FrameMs = 16.667f;
        FrameSec = 0.016667f;
    }
    state.counters["flowers"] = static_cast<double>(Plants.size());
    state.counters["hovered"] = static_cast<double>(GardenHovered.size());
    state.counters["water_on"] = WaterFxEnabled;
    state.counters["plant_menu_on_top"] = Dlg_IsTop(GP_OnUpdate);
}
BENCHMARK(BM_GardenFrame)->Unit(benchmark::kMillisecond);

void BM_RingSearchRadius80(benchmark::State& state) {
    Start();
    Castle& c = *Castle_Current();
    const int radius = c.water_radius;
    c.water_radius = 80;
    MouseX = kPointerX;
    MouseY = kPointerY;
    for (auto _ : state) {
        GCursors[kToolWater]->Compute_Hovered();
        benchmark::DoNotOptimize(GardenHovered.size());
    }
    state.counters["hovered"] = static_cast<double>(GardenHovered.size());
    c.water_radius = radius;
}
BENCHMARK(BM_RingSearchRadius80)->Unit(benchmark::kMicrosecond);

// One rotated blit of the first scenery picture of a behaviour at the given
// scale, as the sun ray and the fronds are drawn.
void RotatedBlit(benchmark::State& state, int behaviour, float scale) {
    Start();
    plat::ImageRef img;
    for (SceneryType& t : SceneryTypes)
        if (t.kind >= 0 && t.type2 == behaviour && !img) {
            t.LoadImages();
            img = t.img;
        }
    if (!img) return state.SkipWithError("no picture");
    float angle = 0;
    for (auto _ : state) {
        plat::SetBlend(plat::kBlendLight);
        plat::SetScale(scale, scale);
        plat::SetRotation(angle += 0.7f);
        plat::DrawImage(img, 700, 40);
        plat::SetRotation(0);
        plat::SetScale(1, 1);
        plat::SetBlend(plat::kBlendAlpha);
    }
    plat::Cls();
}

void BM_SunRayAtScale3(benchmark::State& state) { RotatedBlit(state, kScenerySunRay, 3.0f); }
BENCHMARK(BM_SunRayAtScale3)->Unit(benchmark::kMillisecond);

void BM_Frond(benchmark::State& state) { RotatedBlit(state, kSceneryBranch, 1.0f); }
BENCHMARK(BM_Frond)->Unit(benchmark::kMillisecond);

}  // namespace
