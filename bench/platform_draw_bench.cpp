// Drawing and pacing figures for the platform layer: 1000 alpha-blended
// 64 x 64 sprites per frame into the 800 x 600 screen through our layer and
// through plain SDL calls in the same run, and the 60 Hz flip's period,
// jitter and CPU use. Run by hand (SDL_VIDEODRIVER=dummy for the software
// renderer).
#include <benchmark/benchmark.h>
#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/system.h"

namespace {

// Times one scene of sprites drawn through the plat calls and through direct SDL calls, then
// measures how evenly the paced flip keeps 60 Hz. Placements and SpritePixels feed both sides the
// same positions, angles and pixels, so the times differ by drawing path and not by content.
// StartPlatform has to succeed before a benchmark draws. Flip pacing is process-wide state: the
// sprite runs through plat turn it off so that waiting isn't timed, and the pacing run turns it on
// and then off again.
constexpr int kSprites = 1000;
constexpr int kSpriteSize = 64;

struct Placement {
    float x, y, angle;
};

// Built on the first call and shared from then on, so every benchmark walks the same list in the
// same order.
const std::vector<Placement>& Placements() {
    static const std::vector<Placement> list = [] {
        std::vector<Placement> v;
        std::uint32_t seed = 12345;
        // The low bits of a power-of-two generator like this repeat after short cycles, so the low
        // eight are dropped before the remainder is taken. The unsigned multiplication wraps by
        // definition, and the fixed seed gives the same sequence on each run.
        auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8; };
        // Braced initialisers run left to right, which fixes the draw order as x, y, angle. With x
        // from 0 to 735 and y from 0 to 535, an unrotated sprite lies wholly on the 800 x 600
        // screen.
        for (int i = 0; i < kSprites; ++i)
            v.push_back({static_cast<float>(next() % (800 - kSpriteSize)), static_cast<float>(next() % (600 - kSpriteSize)),
                         static_cast<float>(next() % 360)});
        return v;
    }();
    return list;
}

// A soft disc: every pixel needs real blending.
plat::PixelBuffer SpritePixels() {
    plat::PixelBuffer p = plat::PixelBuffer::Make(kSpriteSize, kSpriteSize);
    for (int y = 0; y < kSpriteSize; ++y)
        for (int x = 0; x < kSpriteSize; ++x) {
            // 31.5 is the midpoint of pixels 0 to 63, so the disc is symmetric.
            const float d = std::hypot(x - 31.5f, y - 31.5f) / 32.0f;
            // Pixel (31, 31) has d of about 0.022 and gets alpha 249. A corner has d of about
            // 1.39, and the clamp makes it 0; a negative float must not reach the unsigned
            // conversion, whose result would be undefined.
            const auto a = static_cast<std::uint32_t>(std::max(0.0f, 1.0f - d) * 255);
            p.WritePixel(x, y, a << 24 | 0xFF8040u);
        }
    return p;
}

// The static runs the start-up once per process, and a failure is remembered too, not retried. The
// final 0 in setenv keeps a driver already chosen in the environment.
bool StartPlatform() {
    static bool ok = [] {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (!plat::Platform_Init()) return false;
        plat::DisplayMode mode;
        mode.title = "Orvelanda bench";
        return plat::Display_Open(mode);
    }();
    return ok;
}

void OurSprites(benchmark::State& state, bool rotated) {
    if (!StartPlatform()) return state.SkipWithError("no display");
    plat::Display_SetPacing(false);
    plat::ImageRef sprite = plat::Image_FromPixels(SpritePixels(), plat::kImgFiltered);
    // With the handle in the middle, drawing at p + 32 covers the same square as the raw side's
    // dst: a placement at (100, 50) is centred on (132, 82) and spans x from 100 to 164.
    sprite->MidHandle();
    for (auto _ : state) {
        plat::Cls();
        plat::SetBlend(plat::kBlendAlpha);
        for (const auto& p : Placements()) {
            plat::SetRotation(rotated ? p.angle : 0);
            plat::DrawImage(sprite, p.x + 32, p.y + 32);
        }
        plat::Display_Flip();
    }
    plat::ResetDrawState();
    state.SetLabel(plat::Display_RendererName());
}

// The same frame written straight against SDL: its own window, renderer and
// ARGB8888 target, the same sprite, quads built by hand for the rotated case.
enum class RawRotation { None, Geometry, CopyEx };

// Draws into an 800 x 600 target texture and then copies that to the window, so the cost of the
// extra full-screen copy is in each frame's time.
void RawSprites(benchmark::State& state, RawRotation how) {
    const bool rotated = how != RawRotation::None;
    if (!StartPlatform()) return state.SkipWithError("no display");
    SDL_Window* window = SDL_CreateWindow("raw", 0, 0, 800, 600, SDL_WINDOW_HIDDEN);
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    SDL_Texture* target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 800, 600);
    // The finished frame replaces the window's contents on the last copy instead of being blended
    // over them.
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
    const plat::PixelBuffer px = SpritePixels();
    SDL_Texture* tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSpriteSize, kSpriteSize);
    SDL_UpdateTexture(tex, nullptr, px.data.data(), px.pitch);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    // Two triangles sharing the diagonal from corner 0 to corner 2 make up the quad.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    for (auto _ : state) {
        SDL_SetRenderTarget(r, target);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (const auto& p : Placements()) {
            const SDL_FRect dst{p.x, p.y, kSpriteSize, kSpriteSize};
            if (!rotated) {
                SDL_RenderCopyF(r, tex, nullptr, &dst);
                continue;
            }
            if (how == RawRotation::CopyEx) {
                // A null centre turns the sprite about the middle of dst, the same pivot as cx, cy
                // below. The angle is in degrees here, while cos and sin need radians.
                SDL_RenderCopyExF(r, tex, nullptr, &dst, p.angle, nullptr, SDL_FLIP_NONE);
                continue;
            }
            const float c = std::cos(p.angle * 3.14159265f / 180), s = std::sin(p.angle * 3.14159265f / 180);
            const float cx = p.x + 32, cy = p.y + 32;
            const float corners[4][2] = {{-32, -32}, {32, -32}, {32, 32}, {-32, 32}};
            const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            SDL_Vertex v[4];
            // With y pointing down, positive angles turn clockwise, as in SDL's rotated copy. At
            // 90 degrees c is 0 and s is 1, so corner (-32, -32) lands at (cx + 32, cy - 32): top
            // left becomes top right.
            for (int i = 0; i < 4; ++i)
                v[i] = SDL_Vertex{{cx + corners[i][0] * c - corners[i][1] * s, cy + corners[i][0] * s + corners[i][1] * c},
                                  {255, 255, 255, 255},
                                  {uv[i][0], uv[i][1]}};
            SDL_RenderGeometry(r, tex, v, 4, indices, 6);
        }
        // Drawing must go back to the window before the target can serve as the source of a copy.
        SDL_SetRenderTarget(r, nullptr);
        SDL_RenderCopy(r, target, nullptr, nullptr);
        SDL_RenderPresent(r);
    }
    // Textures go before their renderer, because destroying a renderer also frees its textures and
    // would leave these pointers dangling.
    SDL_DestroyTexture(tex);
    SDL_DestroyTexture(target);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
}

void BM_Sprites_Ours(benchmark::State& s) { OurSprites(s, false); }
void BM_Sprites_RawSdl(benchmark::State& s) { RawSprites(s, RawRotation::None); }
void BM_RotatedSprites_Ours(benchmark::State& s) { OurSprites(s, true); }
void BM_RotatedSprites_RawSdl(benchmark::State& s) { RawSprites(s, RawRotation::Geometry); }
// SDL's own rotated copy, for comparison with the quads.
void BM_RotatedSprites_RawSdlCopyEx(benchmark::State& s) { RawSprites(s, RawRotation::CopyEx); }
// Interleaved so drift in the machine's load hits both sides alike.
BENCHMARK(BM_Sprites_Ours)->Unit(benchmark::kMillisecond)->MinTime(2)->Repetitions(3);
BENCHMARK(BM_Sprites_RawSdl)->Unit(benchmark::kMillisecond)->MinTime(2)->Repetitions(3);
BENCHMARK(BM_RotatedSprites_Ours)->Unit(benchmark::kMillisecond)->MinTime(2)->Repetitions(3);
BENCHMARK(BM_RotatedSprites_RawSdl)->Unit(benchmark::kMillisecond)->MinTime(2)->Repetitions(3);
BENCHMARK(BM_RotatedSprites_RawSdlCopyEx)->Unit(benchmark::kMillisecond)->MinTime(2)->Repetitions(3);

// User plus system time of the whole process, all threads included, so the percentage worked out
// from it can pass 100.
double CpuSeconds() {
    rusage u;
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// 600 paced flips of an idle game loop (events, clear, flip): the period's
// mean and spread, and the share of one core the loop uses.
void BM_Pacing60Hz(benchmark::State& state) {
    if (!StartPlatform()) return state.SkipWithError("no display");
    constexpr int kFrames = 600;
    double mean_ms = 0, sd_ms = 0, cpu = 0, worst_ms = 0, p50_ms = 0, p99_ms = 0;
    for (auto _ : state) {
        plat::Display_SetPacing(true);
        plat::Display_Flip();  // starts the running deadline
        std::vector<double> periods;
        const double cpu0 = CpuSeconds();
        const std::int64_t wall0 = plat::Clock_Micros();
        std::int64_t last = wall0;
        for (int i = 0; i < kFrames; ++i) {
            plat::Display_PumpEvents();
            plat::Cls();
            plat::Display_Flip();
            const std::int64_t now = plat::Clock_Micros();
            // Each period runs from one flip's return to the next, with no gaps, so the periods
            // add up to the wall time used for the CPU share.
            periods.push_back((now - last) / 1000.0);
            last = now;
        }
        const double wall = (last - wall0) / 1e6;
        cpu = (CpuSeconds() - cpu0) / wall * 100;
        double sum = 0;
        for (double p : periods) sum += p;
        mean_ms = sum / kFrames;
        double var = 0;
        for (double p : periods) {
            var += (p - mean_ms) * (p - mean_ms);
            // The worst deviation is taken from the run's own mean, unlike the median and 99th
            // percentile below, which are taken from the ideal 16.667 ms. A steady but slow loop
            // shows up only in those two.
            worst_ms = std::max(worst_ms, std::fabs(p - mean_ms));
        }
        sd_ms = std::sqrt(var / kFrames);
        std::vector<double> dev;
        for (double p : periods) dev.push_back(std::fabs(p - 1000.0 / 60));
        std::sort(dev.begin(), dev.end());
        p50_ms = dev[dev.size() / 2];
        // For 600 sorted values this is index 594, and the median above is index 300.
        p99_ms = dev[dev.size() * 99 / 100];
        plat::Display_SetPacing(false);
    }
    state.counters["mean_ms"] = mean_ms;
    state.counters["stddev_ms"] = sd_ms;
    state.counters["worst_dev_ms"] = worst_ms;
    state.counters["median_dev_ms"] = p50_ms;
    state.counters["p99_dev_ms"] = p99_ms;
    state.counters["cpu_pct_of_core"] = cpu;
}
// One iteration already holds 600 frames, about ten seconds at 60 Hz.
BENCHMARK(BM_Pacing60Hz)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
