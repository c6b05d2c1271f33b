// One play frame's tutorial events on a 17 x 16 board (272 cell draws, the
// frame event, ten panel buttons), with no step on show and with the
// bottom-line step veiling its column; and a box's update and draw.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench_game.h"
#include "board/board.h"
#include "core/config_bin.h"
#include "core/game_state.h"
#include "meta/tutorial.h"
#include "meta/tutorial_box.h"
#include "play/game_counters.h"
#include "ui/gui_dlg.h"

namespace {

void SetUpPlay(int level) {
    CfgBinPath = "/tmp/orv_tutorial_bench_config.bin";
    std::fill(std::begin(TutStates), std::end(TutStates), 0);
    for (Tutorial*& t : TutSteps) t = nullptr;
    Tut_RegisterAll();
    Tut_Reset();
    GameState = kStatePlay;
    GamePaused = 0;
    LevelCrt = level;
    Board_Create(GameBoard);
    GameBoard.TableDX = 17;
    GameBoard.TableDY = 16;
}

void OneFrame() {
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 17; ++x) Tut_OnTableDraw(x, y);
    Tut_OnFrame();
    for (int b = 0; b < 10; ++b) Tut_OnBtnUpdate(b);
}

void BM_FrameEventsNoStep(benchmark::State& state) {
    SetUpPlay(9);
    for (auto _ : state) OneFrame();
}
BENCHMARK(BM_FrameEventsNoStep);

void BM_FrameEventsBottomLineStepShown(benchmark::State& state) {
    SetUpPlay(3);
    TutCrt = 6;  // its veil asks for every cell drawn
    for (auto _ : state) OneFrame();
    TutCrt = -1;
}
BENCHMARK(BM_FrameEventsBottomLineStepShown);

void BM_HintBoxUpdate(benchmark::State& state) {
    SetUpPlay(1);
    TutCrt = 1;
    Tut_OpenBox(TutBox::C);
    for (auto _ : state) TutHint_Update();
    Dlg_CloseAll();
    TutCrt = -1;
}
BENCHMARK(BM_HintBoxUpdate);

// A box's update and draw each frame, as the dialog stack runs them, in the
// started game (its frames, fonts and arrow): 0 the hint box with the arrow,
// 1 the OK box with its button. The text is fitted once, when it shows.
void BM_BoxUpdateAndDraw(benchmark::State& state) {
    static const bool started = [] {
        BenchGame_Start();
        return true;
    }();
    (void)started;
    const bool ok_box = state.range(0) == 1;
    SetUpPlay(1);
    TutCrt = ok_box ? 3 : 1;
    Tut_OpenBox(ok_box ? TutBox::A : TutBox::C);
    Tut_PlaceTextBox(300, 300, 1, 0);
    for (auto _ : state) {
        if (ok_box) {
            TutOk_Update();
            TutOk_Draw();
        } else {
            TutHint_Update();
            TutHint_Draw();
        }
    }
    Dlg_CloseAll();
    TutCrt = -1;
}
BENCHMARK(BM_BoxUpdateAndDraw)->ArgName("ok_box")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
