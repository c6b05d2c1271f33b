// The full-screen present's stretch on its own, 800 x 600 into 1024 x 768:
// a whole pass, the changes of a busy board found (a box of 560 x 520 where
// every other block of eight pixels changed, and a few lone changes beside
// it), and only the outputs reading them mixed again.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/random.h"
#include "platform/screen_stretch.h"

namespace {

using plat::detail::PixelRows;
using plat::detail::RowChanges;

constexpr int kSrcW = 800, kSrcH = 600, kDstW = 1024, kDstH = 768;

struct Screens {
    std::vector<std::uint32_t> was, now, out;
    Screens() : was(kSrcW * kSrcH), now(kSrcW * kSrcH), out(kDstW * kDstH) {
        plat::Random r(3);
        for (auto& p : was) p = static_cast<std::uint32_t>(r.Int(0, 0xFFFF)) << 16 | static_cast<std::uint32_t>(r.Int(0, 0xFFFF));
        now = was;
        for (int y = 40; y < 560; ++y) {
            for (int x = 150; x < 710; ++x)
                if ((x / 8 + y / 16) % 2 == 0) now[static_cast<std::size_t>(y * kSrcW + x)] ^= 0x00102030u;
            if (y % 50 == 0) now[static_cast<std::size_t>(y * kSrcW + 20)] ^= 1u;
        }
    }
    PixelRows Source() { return PixelRows{now.data(), kSrcW, kSrcW, kSrcH}; }
    PixelRows Target() { return PixelRows{out.data(), kDstW, kDstW, kDstH}; }
};

void WholeStretch(benchmark::State& state) {
    Screens s;
    for (auto _ : state) {
        plat::detail::StretchLinear(s.Source(), s.Target());
        benchmark::DoNotOptimize(s.out.data());
    }
}
BENCHMARK(WholeStretch)->Unit(benchmark::kMicrosecond);

void FindChanges(benchmark::State& state) {
    Screens s;
    std::vector<RowChanges> rows(kSrcH);
    for (auto _ : state) {
        for (int y = 0; y < kSrcH; ++y)
            rows[static_cast<std::size_t>(y)] =
                plat::detail::FindRowChanges(s.now.data() + y * kSrcW, s.was.data() + y * kSrcW, kSrcW);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(FindChanges)->Unit(benchmark::kMicrosecond);

void ChangedStretch(benchmark::State& state) {
    Screens s;
    std::vector<RowChanges> rows(kSrcH);
    for (int y = 0; y < kSrcH; ++y)
        rows[static_cast<std::size_t>(y)] = plat::detail::FindRowChanges(s.now.data() + y * kSrcW, s.was.data() + y * kSrcW, kSrcW);
    plat::detail::StretchLinear(s.Source(), s.Target());
    for (auto _ : state) {
        plat::detail::StretchLinearChanged(s.Source(), s.Target(), rows.data());
        benchmark::DoNotOptimize(s.out.data());
    }
}
BENCHMARK(ChangedStretch)->Unit(benchmark::kMicrosecond);

}  // namespace
