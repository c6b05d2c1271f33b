// Figures for the castles: one frame of the fullest city (every layer and
// part, the ghost on) on the software renderer, and building the seven
// castles at start-up without decoding their pictures. Run by hand with
// SDL_VIDEODRIVER=dummy.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "fx/fx_gobj.h"
#include "meta/castle.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/store.h"
#include "platform/system.h"
#include "play/game_counters.h"

namespace {

bool StartPlatform() {
    static bool ok = [] {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (!plat::Platform_Init()) return false;
        plat::Store_RegisterEmbedded();
        plat::DisplayMode mode;
        mode.title = "Orvelanda bench";
        return plat::Display_Open(mode);
    }();
    return ok;
}

// The city with the most parts, all built, and a plant on the mouse.
int FullestCastle() {
    int best = 0;
    std::size_t most = 0;
    for (const auto& c : Castles) {
        std::size_t parts = 0;
        for (int i = 0; i < CastleElemCount; ++i) parts += CastleElems[i]->castle_id == c->id;
        if (parts > most) {
            most = parts;
            best = c->id;
        }
    }
    return best;
}

void BM_FullestCastleFrame(benchmark::State& state) {
    if (!StartPlatform()) return state.SkipWithError("no display");
    plat::Display_SetPacing(false);
    Castles_InitAll();
    Castle_SetCurrent(FullestCastle());
    for (int i = 0; i < CastleElemCount; ++i)
        if (CastleElems[i]->castle_id == CastleCrt) CastleElems[i]->Build(1, 0, 0);
    for (int i = 0; i < CastleElemCount; ++i) CastleElems[i]->alpha_fadein = 1.0f;
    GObj_RemoveAll();
    Castle_ShowCurrent();
    PlantHeld = 1;
    plat::Cls();
    GObj_DrawAll();  // pictures load on the first draw
    for (auto _ : state) {
        plat::Cls();
        GObj_DrawAll();
        plat::Display_Flip();
    }
    PlantHeld = 0;
    GObj_RemoveAll();
    state.SetLabel(std::string(Castle_Current()->name) + " on " + plat::Display_RendererName());
}
BENCHMARK(BM_FullestCastleFrame)->Unit(benchmark::kMillisecond);

void BM_CastlesInitAll(benchmark::State& state) {
    if (!StartPlatform()) return state.SkipWithError("no display");
    for (auto _ : state) Castles_InitAll();
    state.SetLabel(std::to_string(CastleElemCount) + " parts");
}
BENCHMARK(BM_CastlesInitAll)->Unit(benchmark::kMillisecond);

}  // namespace
