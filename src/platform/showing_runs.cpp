// Showing runs: found in one pass over the frame's alpha, kept only when
// clear pixels are most of a large frame, so the runs pay for themselves.
#include "platform/showing_runs.h"

#include <algorithm>

namespace plat::detail {
namespace {

constexpr std::int64_t kMinArea = 128 * 128;
// Clear pixels at least this share of the frame (in sixteenths).
constexpr std::int64_t kMinClearSixteenths = 8;
// Clear gaps shorter than this are blended over rather than split at: a
// run's set-up costs about as much as that many pixels.
constexpr int kMinGap = 16;

}  // namespace

bool FrameShowingRuns(FrameData& f) {
    if (f.locked) return false;
    if (f.showing >= 0) return f.showing == 1;
    const PixelBuffer& px = f.pixels;
    f.showing = 0;
    f.showing_at.clear();
    f.showing_runs.clear();
    if (px.format != PixelFormat::BGRA32 || std::int64_t{px.width} * px.height < kMinArea) return false;
    std::vector<std::int32_t> at(static_cast<std::size_t>(px.height) + 1, 0), runs;
    std::int64_t clear = 0;
    for (int y = 0; y < px.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(px.data.data() + static_cast<std::size_t>(y) * px.pitch);
        int x = 0;
        while (x < px.width) {
            while (x < px.width && (row[x] >> 24) == 0) ++x, ++clear;
            if (x == px.width) break;
            const int a = x;
            int b = x;  // one past the last pixel that shows
            while (x < px.width) {
                if ((row[x] >> 24) != 0) {
                    b = ++x;
                    continue;
                }
                int gap = x;
                while (gap < px.width && (row[gap] >> 24) == 0) ++gap;
                if (gap == px.width || gap - x >= kMinGap) break;
                x = gap;  // a short gap: blended over
            }
            runs.push_back(a);
            runs.push_back(b);
        }
        at[static_cast<std::size_t>(y) + 1] = static_cast<std::int32_t>(runs.size());
    }
    if (clear * 16 < std::int64_t{px.width} * px.height * kMinClearSixteenths) return false;
    f.showing_at = std::move(at);
    f.showing_runs = std::move(runs);
    f.showing = 1;
    return true;
}

void BlendShowingRows(BlendOp op, Tint tint, const FrameData& f, int sx, int sy, std::uint32_t* dst,
                      std::ptrdiff_t dst_stride, int w, int h) {
    const PixelBuffer& px = f.pixels;
    for (int j = 0; j < h; ++j, dst += dst_stride) {
        const int y = sy + j;
        const auto* src = reinterpret_cast<const std::uint32_t*>(px.data.data() + static_cast<std::size_t>(y) * px.pitch);
        const std::int32_t* run = f.showing_runs.data() + f.showing_at[static_cast<std::size_t>(y)];
        const std::int32_t* end = f.showing_runs.data() + f.showing_at[static_cast<std::size_t>(y) + 1];
        for (; run < end; run += 2) {
            const int a = std::max<int>(run[0], sx), b = std::min<int>(run[1], sx + w);
            if (a < b) BlendRows(op, tint, src + a, 0, dst + (a - sx), 0, b - a, 1);
        }
    }
}

}  // namespace plat::detail
