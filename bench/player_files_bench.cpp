// Time of the player-file work done on the game thread: one match save (with
// its fsyncs and the config.bin save that follows it) and loading every
// player file at start-up. Run by hand from the build folder; the files go
// to a scratch folder on the same disk.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/app_data_folder.h"
#include "core/config.h"
#include "core/game_state.h"
#include "meta/highscores.h"
#include "meta/saved_game.h"
#include "platform/files.h"
#include "platform/notice.h"
#include "play/game_counters.h"

namespace {

const bool kNoticesQuiet = (plat::Notice_SetQuiet(true), true);

std::string ScratchFolder() {
    std::string dir = (std::filesystem::current_path() / "bench-user").string();
    std::filesystem::create_directories(dir);
    setenv("ORV_USER_DIR", dir.c_str(), 1);
    return dir;
}

void SetUpMatch() {
    AppDataFolder = ScratchFolder();
    CFG_Load();
    Match_SetPaths();
    HS_LoadOrCreate();
    CastleElemCount = 120;
    SavedGame.plants.assign(40, PlantSave{});
    GameState = kStateGarden;
}

void BM_MatchSave(benchmark::State& state) {
    SetUpMatch();
    for (auto _ : state) {
        Score += 10;
        Match_Save(LevelCrt, 0);
    }
}
BENCHMARK(BM_MatchSave)->Unit(benchmark::kMillisecond);

// The usual save after a level: config.bin has changed too.
void BM_MatchSaveWithProgress(benchmark::State& state) {
    SetUpMatch();
    for (auto _ : state) {
        LevelTotalTime[LevelCrt] += 1000;
        Match_Save(LevelCrt, 0);
    }
}
BENCHMARK(BM_MatchSaveWithProgress)->Unit(benchmark::kMillisecond);

void BM_LoadAllPlayerFiles(benchmark::State& state) {
    SetUpMatch();
    Match_Save(5, 0);
    Match_Save(6, 0);
    for (auto _ : state) {
        CFG_Load();
        HS_LoadOrCreate();
        Match_ChooseFile();
        Match_Load();
    }
}
BENCHMARK(BM_LoadAllPlayerFiles)->Unit(benchmark::kMillisecond);

}  // namespace
