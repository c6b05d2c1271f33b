// What a player feels as a level comes up: the real game, headless and
// drawing, taken as a person goes, with a person's pauses on each screen and
// box (a second or two): a new player from the main menu's name box into
// level 1, then after a won level through the garden and the shop into
// level 2. Reports the CPU milliseconds of the frame of the click that
// enters play and of the frames after it, and the worst frame of the still
// screens before. ORV_BENCH_FRAMES_LOG=1 lists every frame to stderr.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "meta/build_menu.h"
#include "meta/garden_menu.h"
#include "meta/ishtar.h"
#include "meta/menu_screens.h"
#include "meta/plant_menu.h"
#include "meta/shop.h"
#include "meta/shop_rules.h"
#include "board/board.h"
#include "platform/input.h"
#include "play/level_boxes.h"
#include "play/level_won.h"
#include "support/harness.h"
#include "support/test_paths.h"
#include "ui/gui_btn.h"
#include "ui/gui_dlg.h"
#include "ui/menu_slide.h"

namespace {

using testing_support::GameHarness;

const bool kFramesLog = std::getenv("ORV_BENCH_FRAMES_LOG") != nullptr;
// A person's pause on a screen or box before the next click.
constexpr int kDwell = 90;
// The first level whose garden before it has the shop open.
constexpr int kShopLevel = 7;

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Each pass of the main loop with its CPU time and the state it ended in.
struct FrameLog {
    struct Pass {
        int frame, state;
        double ms;
    };
    std::vector<Pass> passes;
    double last = 0;

    void Attach(GameHarness& h) {
        last = CpuMs();
        h.after_pass = [this, &h] {
            const double now = CpuMs();
            passes.push_back({h.Frame(), GameState, now - last});
            if (kFramesLog) std::fprintf(stderr, "frame %d state %d: %.2f ms\n", h.Frame(), GameState, now - last);
            last = now;
        };
    }
    // Where play was entered for the `nth` time (from 0): the pass that ended in it.
    std::size_t PlayEntry(int nth) const {
        for (std::size_t i = 1; i < passes.size(); ++i)
            if (passes[i].state == kStatePlay && passes[i - 1].state != kStatePlay && nth-- == 0) return i;
        return passes.size();
    }
};

void Dwell(GameHarness& h, int frames = kDwell) { h.RunFrames(frames); }

// A button pressed as a person does: the pointer moves onto it, a pause, a click.
void Press(GameHarness& h, const GUIBtn& b) {
    const int x = static_cast<int>((b.hit_x_left + b.hit_x_right) / 2);
    const int y = static_cast<int>((b.hit_y_top + b.hit_y_bottom) / 2);
    h.MoveMouse(x, y);
    Dwell(h, 20);
    h.Click(x, y);
    h.RunFrames(2);
}

// The board risen in and the level-start box read and closed.
void ReadLevelStart(GameHarness& h) {
    for (int i = 0; i < 600 && GameBoard.RevealActive; ++i) h.RunFrames(1);
    if (!Dlg_IsTop(MsgBox_LevelStart_UI)) return;
    Dwell(h);
    h.Type(" ");
    h.RunFrames(2);
}

// From the garden after a won level to its menu, past the menus and the goddess it shows first.
void ToGardenMenu(GameHarness& h) {
    for (int i = 0; i < 60 && GameState == kStateGarden; ++i) {
        if (MenuSlideType != kSlideIdle) h.RunFrames(1);
        else if (Dlg_IsTop(GB_OnUpdate)) Dwell(h), Press(h, *GB_BackButton);
        else if (Dlg_IsTop(GP_OnUpdate)) Dwell(h), Press(h, *GP_Buttons[kGPDone]);
        else if (Ishtar_DialogUp() && Ishtar_OkButton()) Dwell(h), Press(h, *Ishtar_OkButton());
        else if (Dlg_IsTop(GM_OnUpdate)) return;
        else h.RunFrames(1);
    }
}

void Report(benchmark::State& state, const FrameLog& log, int nth, const std::string& at) {
    const std::size_t entry = log.PlayEntry(nth);
    if (entry >= log.passes.size()) {
        state.SkipWithError(("play not entered: " + at).c_str());
        return;
    }
    double before = 0;
    for (std::size_t i = entry >= 60 ? entry - 60 : 0; i < entry; ++i) before = std::max(before, log.passes[i].ms);
    state.counters[at + "entry_ms"] = log.passes[entry].ms;
    for (std::size_t k = 1; k <= 3 && entry + k < log.passes.size(); ++k)
        state.counters[at + "play" + std::to_string(k) + "_ms"] = log.passes[entry + k].ms;
    state.counters[at + "worst_of_60_before_ms"] = before;
}

void LevelEntry(benchmark::State& state) {
    for (auto _ : state) {
        testing_support::FreshProcessState();
        GameHarness h(testing_support::FreshTempDir("level-entry-bench"));
        if (!h.Start()) {
            state.SkipWithError("the game did not start");
            return;
        }
        FrameLog log;
        log.Attach(h);
        h.SkipIntro();
        Dwell(h);  // the main menu, with the new player's name box
        if (!Dlg_IsTop(MsgBox_Username_UI)) {
            state.SkipWithError("no name box for the new player");
            return;
        }
        h.Type("Bench");
        Dwell(h);
        h.TapKey(plat::vk::kReturn);
        h.RunFrames(8);
        ReadLevelStart(h);
        // Levels won one after another, with the garden between them, up to
        // the one after the shop opens; that garden has the shop visited too.
        for (int level = 1; level < kShopLevel; ++level) {
            Dwell(h, 120);
            h.WinLevelByChord();
            for (int i = 0; i < 900 && !Dlg_IsTop(WinLevel_UI); ++i) h.RunFrames(1);
            Dwell(h, 150);
            Press(h, *WinLevelContinueBtn);
            ToGardenMenu(h);
            Dwell(h);
            if (level + 1 == kShopLevel) {
                Press(h, *GM_Buttons[kGMShop]);
                Dwell(h, 240);
                Press(h, *SM_Buttons[kSmBack]);
                for (int i = 0; i < 120 && GameState == kStateShop; ++i) h.RunFrames(1);
                ToGardenMenu(h);
                Dwell(h);
            }
            Press(h, *GM_Buttons[kGMPlay]);
            // The goddess may have a word before the level.
            for (int i = 0; i < 600 && GameState != kStatePlay; ++i) {
                if (Ishtar_DialogUp() && Ishtar_OkButton()) Dwell(h), Press(h, *Ishtar_OkButton());
                else h.RunFrames(1);
            }
            h.RunFrames(8);
            ReadLevelStart(h);
        }
        Report(state, log, 0, "level1_");
        Report(state, log, kShopLevel - 1, "level" + std::to_string(kShopLevel) + "_");
        double worst = 0;
        for (int nth = 1; nth < kShopLevel - 1; ++nth) worst = std::max(worst, log.passes[log.PlayEntry(nth)].ms);
        state.counters["levels2to" + std::to_string(kShopLevel - 1) + "_worst_entry_ms"] = worst;
        h.after_pass = nullptr;
    }
}
BENCHMARK(LevelEntry)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
