// The campaign with drawing off: the campaign bot plays from a fresh user
// folder, level after level with the garden, shop and boxes between them,
// until the game shows its ending (or a fault stops it). Reports the CPU of
// the whole process for the campaign, and writes one line per level won to
// stderr: its CPU seconds (from the level before's win) and its frames. One
// run per seed; pick one with
//   --benchmark_filter=Campaign/seed:11
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>

#include "board/board.h"
#include "support/campaign_bot.h"
#include "support/test_paths.h"

namespace {

constexpr int kLevels = 150;
// A level with its garden and boxes takes a few thousand frames; far more
// than this means the bot is going nowhere.
constexpr int kFramesPerLevel = 60 * 60 * 20;

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void Campaign(benchmark::State& state) {
    const auto seed = static_cast<unsigned>(state.range(0));
    for (auto _ : state) {
        testing_support::CampaignBot bot(testing_support::FreshTempDir("campaign-bench"), seed);
        const double start_cpu = ProcessCpuSeconds();
        double level_start_cpu = start_cpu;
        int level_start_frame = 0;
        double worst = 0;
        int worst_level = 0;
        bot.on_level_won = [&](const testing_support::CampaignResult& so_far) {
            const double now = ProcessCpuSeconds();
            const int frame = bot.Harness().Frame();
            std::fprintf(stderr, "  level %3d won (%3d so far): %6.2f s CPU, %6d frames\n", GameBoard.LevelCrt,
                         so_far.levels_won, now - level_start_cpu, frame - level_start_frame);
            if (now - level_start_cpu > worst) worst = now - level_start_cpu, worst_level = GameBoard.LevelCrt;
            level_start_cpu = now;
            level_start_frame = frame;
        };
        std::fprintf(stderr, "campaign, seed %u (each level with the screens after it up to the next):\n", seed);
        const testing_support::CampaignResult r = bot.Play(/*levels=*/-1, /*quits=*/0, kLevels * kFramesPerLevel);
        for (const std::string& fault : r.faults) std::fprintf(stderr, "  fault: %s\n", fault.c_str());
        const double total = ProcessCpuSeconds() - start_cpu;
        std::fprintf(stderr, "  %d levels won, %d lost, ending %s; %.1f s CPU in all\n", r.levels_won, r.levels_lost,
                     r.ending_shown ? "shown" : "not reached", total);
        state.counters["levels_won"] = r.levels_won;
        state.counters["levels_lost"] = r.levels_lost;
        state.counters["ending_shown"] = r.ending_shown ? 1 : 0;
        state.counters["cpu_s"] = total;
        state.counters["cpu_s_per_level"] = total / std::max(1, r.levels_won);
        state.counters["worst_level_cpu_s"] = worst;
        state.counters["worst_level"] = worst_level;
    }
}
BENCHMARK(Campaign)
    ->ArgName("seed")
    ->Arg(11)
    ->Arg(22)
    ->Arg(33)
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kSecond);

}  // namespace
