// Spells and the side panel: the Bomb's 7 x 7 preview over 57-pixel cells and
// the side panel without hammer and hourglass, drawn on the software
// renderer; and the board work of a 48 x 48 shuffle send-off, the lightning's
// search and Chroma Frenzy.
#include <benchmark/benchmark.h>

#include "bench_game.h"

#include <cstdlib>

#include "board/board.h"
#include "board/board_ops.h"
#include "board/pieces.h"
#include "core/game_state.h"
#include "game/startup.h"
#include "game/startup_steps.h"
#include "platform/display.h"
#include "platform/random.h"
#include "platform/system.h"
#include "play/game_counters.h"
#include "play/level_flow.h"
#include "play/panel.h"
#include "play/spell_effects.h"
#include "play/spell_preview_draw.h"
#include "play/spells.h"

namespace {

// Set once per process, so the benchmarks that call Start share one GameBoard and GameSpells, and
// what one of them changes there is still in place for the next.
bool g_up = false;

void Start() {
    if (g_up) return;
    BenchGame_Start();
    GameBoard.LevelCrt = 6;
    Level_Play(0);
    g_up = true;
}

// A full board of gems of its own, for the board work.
struct BigBoard {
    // The board points at rng and the book points at b, both inside this same object, so a
    // BigBoard must stay where it was built: a copy would still point into the first one.
    Board b;
    plat::Random rng{99};
    SpellBook book;
    BigBoard() {
        b.rng = &rng;
        Board_Create(b);
        b.TableDX = b.TableDY = kBoardMax;
        // The geometry has to be set before the gems are made, since each gem takes its position
        // from Board_CellLeft and Board_CellTop.
        Board_SetGeometry(b, 33, 20, 43);
        for (int y = 0; y < kBoardMax; ++y)
            for (int x = 0; x < kBoardMax; ++x) {
                // The fixed seed of rng gives the same colours in the same cells on each run,
                // which keeps timings comparable.
                Piece* p = Piece_CreateGem(b, Board_CellLeft(b, x), Board_CellTop(b, y), rng.Int(1, 7));
                Board_SetCellPiece(b, x, y, p);
            }
        book.board = &b;
        Spells_Init(book);
    }
};

void BM_BombPreview7x7(benchmark::State& state) {
    Start();
    Board& b = GameBoard;
    Board_SetGeometry(b, 57, 20, 43);
    Spell_SetLevel(GameSpells, kSpellBomb, 2);
    const int slot = Spell_GetIndex(GameSpells, kSpellBomb);
    GameSpells.SpellDataTable[static_cast<std::size_t>(slot)].enabled = 1;
    Spell_Stick(GameSpells, slot);
    GameSpells.pointer = {300, 300, b.TableDX / 2, b.TableDY / 2, true, false};
    b.Pieces.ForEachLive([](Piece* p) { p->falling = 0; });  // the level at rest
    // The preview is worked out again on each pass and then drawn, so the time covers both.
    for (auto _ : state) {
        Spells_MouseSticked(GameSpells);
        SpellPreview_Draw(GameSpells.preview);
    }
    // Counted once, from the last preview, to show how much was drawn; a cell listed by two ops
    // counts twice.
    std::size_t cells = 0;
    for (const PreviewOp& op : GameSpells.preview.ops) cells += op.cells.size();
    state.counters["cells"] = static_cast<double>(cells);
    // The spell was stuck to the shared GameSpells, so it is let go before another benchmark uses
    // them.
    Spells_StopAll(GameSpells);
}
BENCHMARK(BM_BombPreview7x7)->Unit(benchmark::kMillisecond);

void BM_PanelFrame(benchmark::State& state) {
    Start();
    Mana = 60;
    for (auto _ : state) {
        Panel_DrawBackground();
        Panel_Frame();
    }
}
BENCHMARK(BM_PanelFrame)->Unit(benchmark::kMillisecond);

void BM_ShuffleSendOff48(benchmark::State& state) {
    BigBoard big;
    big.book.frameMs = 16;
    for (auto _ : state) {
        // The board is not rebuilt between passes: each send-off starts from the state the one
        // before left.
        Shuffle_SendOff(big.book, {0, 0, kBoardMax, kBoardMax});
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ShuffleSendOff48)->Unit(benchmark::kMicrosecond);

void BM_LightningSearch48(benchmark::State& state) {
    BigBoard big;
    int nx = 0, ny = 0;
    for (auto _ : state) benchmark::DoNotOptimize(ChainLightning_FindNext(big.b, 24, 24, 3, nx, ny));
}
BENCHMARK(BM_LightningSearch48)->Unit(benchmark::kMicrosecond);

void BM_ChromaFrenzy48(benchmark::State& state) {
    BigBoard big;
    const int slot = 2 * 3 + 2;
    for (auto _ : state) {
        state.PauseTiming();
        // Untimed: multicolour pieces go back to colour 1, so each cast starts with none on the
        // board. The pointer is used without a null test, which relies on BigBoard having filled
        // each cell.
        for (int y = 0; y < kBoardMax; ++y)
            for (int x = 0; x < kBoardMax; ++x)
                if (Piece* p = big.b.Cell(x, y).piece_id; p->color == kKindMulticolor) p->color = 1;
        state.ResumeTiming();
        ChromaFrenzy_Cast(big.book, slot);
    }
}
BENCHMARK(BM_ChromaFrenzy48)->Unit(benchmark::kMicrosecond);

}  // namespace
