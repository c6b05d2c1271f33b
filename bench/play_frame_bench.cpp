// The whole play frame (update, draw and present) on the software renderer, a
// 17 x 16 board in a cascade that never settles, with a gem-explosion effect
// for each removed piece: median and 99th percentile CPU milliseconds over
// 600 frames, full screen and in a window at the logical size. Beside it,
// from the same run, the same number of sprites drawn the plain way with
// SDL's own calls on SDL's own renderer (every sprite scaled and rotated from
// its full-size frame), and again with tiles and gems pre-scaled.
// The pieces, tiles, halos and explosions are the bench's own plain discs
// (64 x 64 explosions, larger than the game's 40 x 40), the same from one
// build to the next; ORV_BENCH_GAME_PICTURES=1 plays with the game's own,
// decoded ahead as the main menu decodes them, as a player's frames are.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <numeric>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/board_ops.h"
#include "board/level.h"
#include "board/level_file.h"
#include "board/piece_images.h"
#include "board/tileset.h"
#include "core/frame_timer.h"
#include "core/game_state.h"
#include "fx/fx_canvas_plat.h"
#include "fx/fx_effects.h"
#include "fx/fx_images.h"
#include "fx/fx_pool.h"
#include "game/startup.h"
#include "game/startup_steps.h"
#include "meta/play_warm_up.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/image_ahead.h"
#include "platform/random.h"
#include "platform/system.h"
#include "play/level_flow.h"
#include "play/play_screen.h"
#include "plain_sdl_texture.h"

namespace {

const int kFrames = std::getenv("ORV_BENCH_FRAMES") ? std::atoi(std::getenv("ORV_BENCH_FRAMES")) : 600;
// ORV_BENCH_OURS_ONLY=1 stops after our frames, for profilers
// (valgrind --tool=callgrind --toggle-collect='*PlayScreen_Frame*' --toggle-collect='*Display_Flip*').
const bool kOursOnly = std::getenv("ORV_BENCH_OURS_ONLY") != nullptr;
// ORV_BENCH_WINDOWED=1 plays that first run in the window instead of full screen.
const bool kWindowedFirst = std::getenv("ORV_BENCH_WINDOWED") != nullptr;
const bool kGamePictures = std::getenv("ORV_BENCH_GAME_PICTURES") != nullptr;
constexpr int kW = 17, kH = 16;

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

std::vector<plat::ImageRef> g_kept;

plat::ImageRef Picture(int w, int h, int frames, std::uint32_t rgb, bool disc) {
    plat::PixelBuffer px = plat::PixelBuffer::Make(w * frames, h);
    for (int f = 0; f < frames; ++f)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float d = std::hypot(x - w / 2.0f, y - h / 2.0f) / (w / 2.0f);
                if (disc && d > 0.9f) continue;
                std::uint32_t a = disc ? static_cast<std::uint32_t>(255 * (1 - d * 0.5f)) : 255u;
                px.WritePixel(f * w + x, y, (a << 24) | rgb);
            }
    plat::ImageRef img = frames > 1 ? plat::Image_FromPixelsAnim(px, w, h, 0, frames, plat::kImgFiltered)
                                    : plat::Image_FromPixels(px, plat::kImgFiltered);
    g_kept.push_back(img);
    return img;
}

void InstallPictures() {
    const std::uint32_t colours[7] = {0xE03030, 0x30B040, 0x3060E0, 0xE0D030, 0xB040D0, 0xF08020, 0x30D0D0};
    Tileset& set = GemTilesets.GemTileset[0];
    set.tiles_count = 7;
    for (int i = 0; i < 7; ++i) {
        Tile& t = set.tiles[static_cast<std::size_t>(i)];
        plat::ImageRef img = Picture(48, 48, 1, colours[i], true);
        img->MidHandle();
        t.image = img.get();
        t.img_dx = t.img_dy = 48;
        t.img_count = 1;
        t.anim_period = 30;
    }
    TileImgs.tile_empty = Picture(48, 48, 1, 0x302820, false).get();
    TileImgs.tile1 = Picture(48, 48, 4, 0x806040, false).get();
    TileImgs.tile2 = Picture(48, 48, 4, 0xA07030, false).get();
    // ORV_BENCH_NO_HALO=1 leaves the halos out, to see their share.
    for (int i = 0; i < 7 && !std::getenv("ORV_BENCH_NO_HALO"); ++i) {
        plat::ImageRef halo = Picture(64, 64, 1, colours[i], true);
        halo->MidHandle();
        PieceImgs.halo[static_cast<std::size_t>(i)] = halo.get();
    }
    FxImgGemExplode = Picture(64, 64, 40, 0xFFFFFF, true);
    FxImgGemExplode->MidHandle();
}

// A 17 x 16 level of one tile layer with spawn cells along the top.
void LoadBenchLevel() {
    LevelFile f;
    f.header.bytesize = 64;
    f.header.table_dx = kW;
    f.header.table_dy = kH;
    f.header.time = 600000;
    f.header.cell_bytesize = 64;
    for (int k = 1; k <= 6; ++k) f.weights[static_cast<std::size_t>(k)] = 10;
    f.cells.resize(kW * kH);
    plat::Random r(5);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            LevelDataCell& c = f.At(x, y);
            c.background = c.bg_initial = 2;
            c.autospawn = y == 0;
            c.color = r.Int(1, 6);
        }
    std::vector<std::uint8_t> bytes = LevelFile_Write(f);
    Level_LoadFromBytes(GameBoard, plat::Bytes{bytes.data(), bytes.size()}, "bench");
}

// Keeps the cascade going: whenever the board is quiet, a block of pieces goes.
void Stir(plat::Random& r) {
    Board& b = GameBoard;
    if (Board_AnyPieceFalling(b)) return;
    const int x0 = r.Int(0, kW - 4), y0 = r.Int(4, kH - 4);
    for (int y = y0; y < y0 + 4; ++y)
        for (int x = x0; x < x0 + 4; ++x)
            if (b.Cell(x, y).piece_id && b.Cell(x, y).piece_id->falling == 0) Board_RemovePieceAt(b, x, y);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) b.Cell(x, y).background = 2;  // the level never ends
}

// SDL's window renderer (the display's OpenGL mode, which on the dummy
// driver is SDL's software renderer), for the plain comparison.
SDL_Renderer* BenchRenderer() {
    for (Uint32 id = 1; id < 16; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id))
            if (SDL_Renderer* r = SDL_GetRenderer(w)) return r;
    return nullptr;
}

struct Figures {
    double median = 0, p99 = 0;
};

Figures Summarise(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v[std::min(v.size() - 1, v.size() * 99 / 100)]};
}

bool g_up = false;

void Start() {
    if (g_up) return;
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    plat::Platform_Init();
    Game_WireSubsystems();
    StartupOptions o;
    o.have_seed = true;
    o.seed = 3;
    Game_Startup(o);
    // Frame pacing sleeps and spins to the next 60 Hz tick: waiting, not work.
    plat::Display_SetPacing(false);
    // ORV_BENCH_DRAW_ALL=1 draws every call of every frame, to see what
    // starting a frame from the kept screen of its unchanged first calls saves.
    if (std::getenv("ORV_BENCH_DRAW_ALL")) {
        plat::Display_KeepFrameStarts(false);
        plat::Display_RedrawChangedParts(false);
    }
    Gfx_SetCanvas(&Gfx_PlatformCanvas());
    Gfx_CreatePool();
    if (!kGamePictures) {
        InstallPictures();
    } else {
        plat::Image_DecodeAhead(PlayWarmUp_Pictures());
        while (plat::Image_DecodeAheadWaiting() > 0) plat::Display_Flip();
    }
    GameBoard.asks.effect = [](BoardEffect e, float x, float y, float, int colour) {
        if (e == BoardEffect::GemExplosion) Gfx_GemExplode(static_cast<int>(x), static_cast<int>(y), colour, 0);
    };
    g_up = true;
}

// Our frames from a fresh level, the same cascade every time.
struct OurRun {
    std::vector<double> ms;
    std::vector<int> sprites, gems, effects_at;
    int live_max = 0;
};

OurRun PlayOurFrames() {
    plat::Random stir(11);
    Level_Play(0);
    LoadBenchLevel();
    FrameUs = 16667;
    FrameMs = 16.667f;
    FrameSec = 0.016667f;
    OurRun run;
    for (int i = 0; i < kFrames; ++i) {
        Stir(stir);
        double t0 = CpuMs();
        PlayScreen_Frame();
        plat::Display_Flip();  // SDL's draws may wait for the frame: include them
        run.ms.push_back(CpuMs() - t0);
        int pieces = static_cast<int>(GameBoard.Pieces.LiveCount());
        int effects = Gfx_LiveCount();
        run.live_max = std::max(run.live_max, effects);
        run.sprites.push_back(kW * kH + 2 * pieces + effects);
        run.gems.push_back(2 * pieces);  // each piece and its halo
        run.effects_at.push_back(effects);
    }
    // ORV_BENCH_SLOW=<ms> lists the frames slower than that, with what they drew.
    if (const char* slow = std::getenv("ORV_BENCH_SLOW"))
        for (std::size_t i = 0; i < run.ms.size(); ++i)
            if (run.ms[i] > std::atof(slow))
                std::fprintf(stderr, "frame %zu: %.2f ms, %d effects, %d sprites\n", i, run.ms[i], run.effects_at[i], run.sprites[i]);
    return run;
}

// What presenting costs alone, part of every frame figure.
double PresentMedian() {
    std::vector<double> present;
    for (int i = 0; i < kFrames; ++i) {
        double t0 = CpuMs();
        plat::Display_Flip();
        present.push_back(CpuMs() - t0);
    }
    return Summarise(present).median;
}

// Full screen (the dummy desktop: 1024 x 768, the frame stretched) or a
// window at the logical 800 x 600 (no stretch), on our software screen or
// (opengl, which the dummy driver lacks) SDL's own software renderer.
void Reopen(bool windowed, bool opengl) {
    plat::DisplayMode m = plat::Display_Mode();
    m.windowed = windowed;
    m.width = 800;
    m.height = 600;
    m.opengl = opengl;
    plat::Display_Open(m);
    plat::Display_SetPacing(false);
}

// The plain way, straight SDL calls on SDL's own window renderer: the same
// count of sprites per frame, each scaled from its full frame, the effects
// also rotated (SDL's own rotation) and additive; then the same with tiles
// and gems pre-scaled to the cell size once.
void PlainFrames(benchmark::State& state, const OurRun& like, const char* prefix) {
    SDL_Renderer* sdl = BenchRenderer();
    if (!sdl) return;
    SDL_Texture* tile = PlainTexture(sdl, TileImgs.tile1, 0);
    SDL_Texture* gem = PlainTexture(sdl, GemTilesets.GemTileset[0].tiles[0].image, 0);
    std::vector<SDL_Texture*> burst;
    for (int f = 0; f < FxImgGemExplode->Frames(); ++f) burst.push_back(PlainTexture(sdl, FxImgGemExplode.get(), f));
    SDL_SetTextureBlendMode(tile, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(gem, SDL_BLENDMODE_BLEND);
    for (SDL_Texture* t : burst) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_ADD);
    const int cell = GameBoard.CellDX, gem_px = static_cast<int>(cell * 0.9f);
    const int burst_w = FxImgGemExplode->Width(), burst_h = FxImgGemExplode->Height();
    auto plain_frame = [&](int n, int gem_count, SDL_Texture* tile_tex, SDL_Texture* gem_tex) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        const int cells = kW * kH;
        for (int k = 0; k < n; ++k) {
            const int c = k % cells;
            const float x = static_cast<float>(GameBoard.TableX0 + (c % kW) * GameBoard.CellDX);
            const float y = static_cast<float>(GameBoard.TableY0 + (c / kW) * GameBoard.CellDY);
            if (k < cells) {
                const SDL_FRect dst{x, y, static_cast<float>(cell), static_cast<float>(cell)};
                SDL_RenderCopyF(sdl, tile_tex, nullptr, &dst);
            } else if (k < cells + gem_count) {
                const float at = (cell - gem_px) / 2.0f;
                const SDL_FRect dst{x + at, y + at, static_cast<float>(gem_px), static_cast<float>(gem_px)};
                SDL_RenderCopyF(sdl, gem_tex, nullptr, &dst);
            } else {
                const SDL_FRect dst{x - burst_w / 2.0f, y - burst_h / 2.0f, static_cast<float>(burst_w),
                                    static_cast<float>(burst_h)};
                SDL_RenderCopyExF(sdl, burst[static_cast<std::size_t>(k % 40)], nullptr, &dst, k * 37 % 360, nullptr,
                                  SDL_FLIP_NONE);
            }
        }
        plat::Display_Flip();
    };
    auto frames = [&](SDL_Texture* tile_tex, SDL_Texture* gem_tex) {
        std::vector<double> ms;
        for (int i = 0; i < kFrames; ++i) {
            double t0 = CpuMs();
            plain_frame(like.sprites[static_cast<std::size_t>(i)], like.gems[static_cast<std::size_t>(i)], tile_tex, gem_tex);
            ms.push_back(CpuMs() - t0);
        }
        return Summarise(ms);
    };
    const Figures p = frames(tile, gem);
    SDL_Texture* tile_s = PlainTexture(sdl, TileImgs.tile1, 0, cell, cell);
    SDL_Texture* gem_s = PlainTexture(sdl, GemTilesets.GemTileset[0].tiles[0].image, 0, gem_px, gem_px);
    SDL_SetTextureBlendMode(tile_s, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(gem_s, SDL_BLENDMODE_BLEND);
    const Figures q = frames(tile_s, gem_s);
    for (SDL_Texture* t : burst) SDL_DestroyTexture(t);
    for (SDL_Texture* t : {tile, gem, tile_s, gem_s}) SDL_DestroyTexture(t);
    const std::string at = prefix;
    state.counters[at + "plain_median_ms"] = p.median;
    state.counters[at + "plain_p99_ms"] = p.p99;
    state.counters[at + "prescaled_median_ms"] = q.median;
    state.counters[at + "prescaled_p99_ms"] = q.p99;
    state.counters[at + "plain_present_median_ms"] = PresentMedian();
}

void PlayFrame(benchmark::State& state) {
    Start();
    if (kWindowedFirst) Reopen(true, false);
    for (auto _ : state) {
        // Full screen, as the game starts here.
        const OurRun full = PlayOurFrames();
        const Figures a = Summarise(full.ms);
        state.counters["median_ms"] = a.median;
        state.counters["p99_ms"] = a.p99;
        if (kOursOnly) continue;
        state.counters["present_median_ms"] = PresentMedian();
        state.counters["effects_max"] = full.live_max;
        state.counters["effects_avg"] = static_cast<double>(std::accumulate(full.effects_at.begin(), full.effects_at.end(), 0)) /
                                        static_cast<double>(full.effects_at.size());
        state.counters["sprites_avg"] = static_cast<double>(std::accumulate(full.sprites.begin(), full.sprites.end(), 0)) /
                                        static_cast<double>(full.sprites.size());
        // The game's windowed mode: on a desktop presenting is the display's business.
        Reopen(true, false);
        const Figures w = Summarise(PlayOurFrames().ms);
        state.counters["win_median_ms"] = w.median;
        state.counters["win_p99_ms"] = w.p99;
        state.counters["win_present_median_ms"] = PresentMedian();
        // Plain SDL in both, from the same run.
        Reopen(false, true);
        PlainFrames(state, full, "");
        Reopen(true, true);
        PlainFrames(state, full, "win_");
        Reopen(false, false);
    }
}
BENCHMARK(PlayFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
