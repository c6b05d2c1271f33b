// The reward screens' own work on the software renderer (dummy video), drawn
// at each call: the level-won dialog in its busiest frame (every gain shown,
// the hourglass and the bonus counting, sparks in flight), the wallpaper
// screen over a 1920 x 1080 painting and its confirmation over the painting
// stretched to the screen, each also with the present that ends the frame;
// and the wallpaper export with its flush to disk, into a scratch folder.
#include <benchmark/benchmark.h>

#include "bench_game.h"

#include <cstdlib>
#include <string>

#include "core/app_data_folder.h"
#include "core/config_bin.h"
#include "core/config.h"
#include "core/wallpaper.h"
#include "game/startup.h"
#include "game/startup_steps.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/system.h"
#include "play/game_counters.h"
#include "play/level_won.h"
#include "meta/wallpaper_screen.h"
#include "ui/gui_dlg.h"
#include "ui/msgbox.h"

namespace {

void Start() {
    static bool up = [] {
        BenchGame_Start();
        return true;
    }();
    (void)up;
}

void BM_LevelWonBusiestFrame(benchmark::State& state) {
    Start();
    for (int k = 0; k < 7; ++k) ColorResGained[k] = 10 + k;
    Money = MoneyStartOfLevel + 120;
    WaterCharges = WaterStartOfLevel + 2;
    PesticideCharges = PesticideStartOfLevel + 1;
    RelaxedMode = 0;
    TimeBought = 0;
    TimeLeft = 90000000;
    WinLevel_Setup();
    for (int f = 0; f < 200 && WinLevelState.phase != kWinPhaseTime; ++f) WinLevel_UI();  // sparks of every phase
    BenchGame_Frames(state, [] {
        WinLevel_Draw();
        WinLevelState.time_count_us = WinLevelState.gains.earned_us / 2;
    });
}
BENCHMARK(BM_LevelWonBusiestFrame)->Apply(BenchGame_PresentArgs);

void OpenUnlockedWallpaper() {
    CastleCompleted[PlayerCrt * kCastleCount + 0] = 1;
    Wall_Open(0, 0);
    Wall_Setup();
}

void BM_WallpaperScreenFrame(benchmark::State& state) {
    Start();
    OpenUnlockedWallpaper();
    BenchGame_Frames(state, Wall_Draw);
    Dlg_CloseAll();
}
BENCHMARK(BM_WallpaperScreenFrame)->Apply(BenchGame_PresentArgs);

// "Set this picture?": the whole painting behind the box.
void BM_WallpaperConfirmFrame(benchmark::State& state) {
    Start();
    OpenUnlockedWallpaper();
    MsgBox_WallConfirm_Open();
    BenchGame_Frames(state, MsgBox_WallConfirm_Draw);
    Dlg_CloseAll();
}
BENCHMARK(BM_WallpaperConfirmFrame)->Apply(BenchGame_PresentArgs);

// The painting behind the confirmation alone.
void BM_WallpaperConfirmBackdrop(benchmark::State& state) {
    Start();
    OpenUnlockedWallpaper();
    for (auto _ : state) Wall_DrawConfirmBackdrop();
    Dlg_CloseAll();
}
BENCHMARK(BM_WallpaperConfirmBackdrop)->Unit(benchmark::kMicrosecond);

void BM_WallpaperExport(benchmark::State& state) {
    Start();
    const std::string path = Wallpaper_Path(0);
    if (path.rfind(BenchGame_UserFolder(), 0) != 0) return state.SkipWithError("the export would leave the scratch folder");
    for (auto _ : state) {
        plat::File_Delete(path);
        Wallpaper_Export(0);
    }
}
BENCHMARK(BM_WallpaperExport)->Unit(benchmark::kMillisecond);

}  // namespace
