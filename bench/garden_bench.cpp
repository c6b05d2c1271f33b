// Figures for the garden: the water of the city with the most water pixels,
// fully built, mapped, uploaded and drawn once a frame; and a held cherry
// tree moved across every depth (its footprint scaled and tested) once a
// frame. Run by hand with SDL_VIDEODRIVER=dummy.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "core/frame_timer.h"
#include "core/game_state.h"
#include "core/mouse_state.h"
#include "fx/fx_gobj.h"
#include "meta/castle.h"
#include "meta/plant.h"
#include "meta/plant_types.h"
#include "meta/water.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/store.h"
#include "platform/system.h"
#include "play/game_counters.h"

namespace {

bool StartPlatform() {
    // The static runs the set-up once for both benchmarks and remembers a failure as well, so a
    // later call returns the same answer without trying again.
    static bool ok = [] {
        // The final 0 leaves a driver already set in the environment alone.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (!plat::Platform_Init()) return false;
        plat::Store_RegisterEmbedded();
        plat::DisplayMode mode;
        mode.title = "Orvelanda bench";
        if (!plat::Display_Open(mode)) return false;
        Water_LoadTextures();
        Castles_InitAll();
        PlantType::CreateAll(0);
        return true;
    }();
    return ok;
}

long MaskPixels(const Water& w) {
    long n = 0;
    // Looks at the last mask, the same index Build is given below, so the count fits the water
    // that is drawn. Needs mask_no to be at least 1.
    const plat::PixelBuffer& m = w.mask[w.mask_no - 1];
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x) n += (m.ReadPixel(x, y) >> 24) != 0;
    return n;
}

void BM_WaterOfTheWettestCastle(benchmark::State& state) {
    if (!StartPlatform()) return state.SkipWithError("no display");
    plat::Display_SetPacing(false);
    int wettest = 0;
    // Starting below zero lets a city without any water pixels still be picked.
    long most = -1;
    for (const auto& c : Castles) {
        long n = 0;
        for (int i = 0; i < c->water_count; ++i) n += MaskPixels(*Water_ById(c->cwaters[i]));
        if (n > most) {
            most = n;
            // The id serves as an index into Castles further down, so ids must match positions
            // there.
            wettest = c->id;
        }
    }
    Castle_SetCurrent(wettest);
    GameState = kStateGarden;
    WaterFxEnabled = 1;
    FrameSec = 1.0f / 60;
    std::vector<Water*> bodies;
    long walked = 0;
    for (int i = 0; i < Castles[wettest]->water_count; ++i) {
        Water* w = Water_ById(Castles[wettest]->cwaters[i]);
        w->Build(1, w->mask_no - 1, w->z);
        // Set after Build, so these values replace whatever it left and the water is drawn fully
        // faded in from the first frame.
        w->fading_alpha = 1;
        w->built_state = 2;
        bodies.push_back(w);
        // Counts the mask's whole area, empty pixels included. A 100 by 50 mask with 1200 set
        // pixels adds 5000 here but 1200 to most.
        walked += static_cast<long>(w->mask_dx) * w->mask_dy;
    }
    for (auto _ : state) {
        for (Water* w : bodies) w->Draw();
        plat::Display_Flip();
    }
    state.counters["mask_px"] = static_cast<double>(walked);
    state.counters["opaque_px"] = static_cast<double>(most);
    // The flags turn the count into seconds of CPU per mask pixel: 2 ms a frame over 1,000,000
    // pixels comes out as 2e-9, or 2 ns.
    state.counters["ns_per_mask_px"] =
        benchmark::Counter(static_cast<double>(walked), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetLabel(Castles[wettest]->name);
    // Puts the shared state back so the garden does not stay on for the next benchmark.
    GameState = kStateNone;
}
BENCHMARK(BM_WaterOfTheWettestCastle)->Unit(benchmark::kMicrosecond);

void BM_HeldCherryAcrossDepths(benchmark::State& state) {
    if (!StartPlatform()) return state.SkipWithError("no display");
    Castle_SetCurrent(4);
    Castle& c = *Castles[4];
    c.PlantsMapPixels();
    MouseX = 400;
    MouseY = c.plant_y_min;
    Plant* cherry = Plant::Create(-1, 3, MouseX, MouseY, 0, 600, kPlantZFront, kPlantZBack, c.plants_size_min,
                                  c.plants_size_max);
    int row = 0;
    for (auto _ : state) {
        // A new row (so a new depth and size) every frame, back and forth across the beds.
        row = (row + 7) % std::max(1, c.plant_y_max - c.plant_y_min);
        // The row wraps at the bottom: with 100 rows it goes 7, 14 and so on to 98, then 5, 12.
        // The max keeps the divisor at 1 or more when the bounds meet.
        MouseY = c.plant_y_min + row;
        cherry->UpdateWithMouse();
        benchmark::DoNotOptimize(cherry->states);
    }
    // Lets go of the plant so it is not still held when the function is called again.
    Plant::ReleaseFromMouseAll();
}
BENCHMARK(BM_HeldCherryAcrossDepths)->Unit(benchmark::kMicrosecond);

}  // namespace
