// The present's stretch: the SIMD passes give what the plain ones give at
// any size, the same size is a copy, the corners and flat areas stay, and
// stretching again only what changed gives what a whole pass gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/random.h"
#include "platform/screen_stretch.h"

namespace {

using plat::detail::PixelRows;

struct Picture {
    std::vector<std::uint32_t> px;
    int w, h, stride;
    Picture(int w_, int h_, int pad) : px(static_cast<std::size_t>((w_ + pad) * h_)), w(w_), h(h_), stride(w_ + pad) {}
    PixelRows Rows() { return PixelRows{px.data(), stride, w, h}; }
    std::uint32_t At(int x, int y) const { return px[static_cast<std::size_t>(y * stride + x)]; }
};

Picture Noise(int w, int h) {
    Picture p(w, h, 3);
    plat::Random r(w * 7 + h);
    for (auto& v : p.px) v = static_cast<std::uint32_t>(r.Int(0, 0xFFFF)) << 16 | static_cast<std::uint32_t>(r.Int(0, 0xFFFF));
    return p;
}

TEST(ScreenStretch, SimdMatchesPlainAtAnySize) {
    struct Size {
        int sw, sh, dw, dh;
    };
    const Size sizes[] = {{800, 600, 1024, 768}, {800, 600, 1440, 1080}, {800, 600, 640, 480},
                          {7, 5, 13, 11},        {2, 2, 3, 3},           {9, 4, 9, 17}};
    for (const Size& s : sizes) {
        SCOPED_TRACE(std::to_string(s.sw) + "x" + std::to_string(s.sh) + " to " + std::to_string(s.dw) + "x" +
                     std::to_string(s.dh));
        Picture src = Noise(s.sw, s.sh);
        Picture fast(s.dw, s.dh, 1), sse2(s.dw, s.dh, 1), plain(s.dw, s.dh, 1);
        plat::detail::StretchLinear(src.Rows(), fast.Rows());
        plat::detail::StretchLinearSse2(src.Rows(), sse2.Rows());
        plat::detail::StretchLinearPortable(src.Rows(), plain.Rows());
        EXPECT_EQ(fast.px, plain.px) << (plat::detail::StretchLinear_HasAvx2() ? "avx2" : "sse2");
        EXPECT_EQ(sse2.px, plain.px) << "sse2";
        if (s.dw >= s.sw && s.dh >= s.sh) {
            // Grown, the corners are the source's corners.
            EXPECT_EQ(fast.At(0, 0), src.At(0, 0));
            EXPECT_EQ(fast.At(s.dw - 1, s.dh - 1), src.At(s.sw - 1, s.sh - 1));
        }
    }
}

TEST(ScreenStretch, SameSizeCopiesAndFlatStaysFlat) {
    Picture src = Noise(31, 17);
    Picture same(31, 17, 0);
    plat::detail::StretchLinear(src.Rows(), same.Rows());
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 31; ++x) ASSERT_EQ(same.At(x, y), src.At(x, y)) << x << "," << y;
    Picture flat(40, 30, 0);
    for (auto& v : flat.px) v = 0xFF3C82C8u;
    Picture big(97, 71, 2);
    plat::detail::StretchLinear(flat.Rows(), big.Rows());
    for (int y = 0; y < 71; ++y)
        for (int x = 0; x < 97; ++x) ASSERT_EQ(big.At(x, y), 0xFF3C82C8u) << x << "," << y;
}

TEST(ScreenStretch, StretchingOnlyWhatChangedGivesTheWholeStretchAndSaysWhere) {
    struct Box {
        int x, y, w, h;  // negative x, y from the far edge; negative w, h the whole width or height
    };
    struct Change {
        const char* what;
        std::vector<Box> boxes;
    };
    // Edges, single pixels and single rows, where a span's reach is easiest to
    // get wrong; and rows changed in several places, which keep several spans.
    const Change changes[] = {
        {"one pixel", {{400, 300, 1, 1}}},
        {"the top-left pixel", {{0, 0, 1, 1}}},
        {"the bottom-right pixel", {{-1, -1, 1, 1}}},
        {"one whole row", {{0, 77, -1, 1}}},
        {"one whole column", {{0, 0, 1, -1}}},
        {"an odd box", {{123, 45, 37, 19}}},
        {"the right edge", {{-9, 200, 9, 50}}},
        {"two pixels apart", {{601, 409, 2, 1}}},
        {"a frame's two sides", {{200, 100, 3, 300}, {597, 100, 3, 300}}},
        {"both edges of a row", {{0, 50, 2, 4}, {-2, 50, 2, 4}}},
        {"closer than a gap", {{300, 20, 2, 2}, {310, 20, 2, 2}}},
        {"more places than spans", {{10, 30, 1, 3}, {110, 30, 1, 3}, {210, 30, 1, 3}, {310, 30, 1, 3},
                                    {410, 30, 1, 3}, {510, 31, 1, 1}}},
    };
    struct Size {
        int sw, sh, dw, dh;
    };
    const Size sizes[] = {{800, 600, 1024, 768}, {800, 600, 1600, 1200}, {800, 600, 1366, 700}, {13, 9, 31, 20}};
    for (const Size& s : sizes) {
        Picture src = Noise(s.sw, s.sh);
        Picture kept(s.dw, s.dh, 2);
        plat::detail::StretchLinear(src.Rows(), kept.Rows());
        plat::Random r(5);
        for (const Change& c : changes) {
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(s.dw) + "x" + std::to_string(s.dh));
            const Picture before = src;
            for (const Box& b : c.boxes) {
                const int w = b.w < 0 ? s.sw : std::min(b.w, s.sw), h = b.h < 0 ? s.sh : std::min(b.h, s.sh);
                const int x0 = std::clamp(b.x < 0 ? s.sw + b.x : b.x, 0, s.sw - w);
                const int y0 = std::clamp(b.y < 0 ? s.sh + b.y : b.y, 0, s.sh - h);
                for (int y = y0; y < y0 + h; ++y)
                    for (int x = x0; x < x0 + w; ++x)
                        src.px[static_cast<std::size_t>(y * src.stride + x)] ^= static_cast<std::uint32_t>(r.Int(1, 0xFFFFFF));
            }
            std::vector<plat::detail::RowChanges> rows(static_cast<std::size_t>(s.sh));
            for (int y = 0; y < s.sh; ++y)
                rows[static_cast<std::size_t>(y)] = plat::detail::FindRowChanges(
                    src.px.data() + y * src.stride, before.px.data() + y * before.stride, s.sw);
            const Picture shown = kept;
            std::vector<plat::detail::ColumnSpan> written(static_cast<std::size_t>(s.dh), {-1, -1});
            plat::detail::StretchLinearChanged(src.Rows(), kept.Rows(), rows.data(), written.data());
            Picture whole(s.dw, s.dh, 2);
            plat::detail::StretchLinear(src.Rows(), whole.Rows());
            EXPECT_EQ(kept.px, whole.px);
            // The window is told only of the written spans: every output
            // pixel that changed must lie in its row's.
            int outside = 0;
            for (int y = 0; y < s.dh; ++y) {
                const plat::detail::ColumnSpan w = written[static_cast<std::size_t>(y)];
                for (int x = 0; x < s.dw; ++x) {
                    const std::size_t at = static_cast<std::size_t>(y * kept.stride + x);
                    if (kept.px[at] != shown.px[at] && (x < w.lo || x >= w.hi)) ++outside;
                }
            }
            EXPECT_EQ(outside, 0);
        }
    }
}

// The spans a row's changes are kept as: apart where the unchanged run
// between them is long, one where it is short, never more than the room;
// the same across the 64-block words the search reads, and at a row's end
// that cuts its last block short.
TEST(ScreenStretch, ARowsChangesBecomeAFewSpans) {
    struct Case {
        const char* what;
        int width;
        std::vector<int> changed;  // columns
        std::vector<plat::detail::ColumnSpan> spans;
    };
    const Case cases[] = {
        {"nothing", 200, {}, {}},
        {"one pixel", 200, {40}, {{40, 41}}},
        {"the first and the last", 200, {0, 199}, {{0, 1}, {199, 200}}},
        {"a short gap stays inside", 200, {10, 20}, {{10, 21}}},
        {"a long gap splits", 200, {10, 40}, {{10, 11}, {40, 41}}},
        {"the fifth reaches from the fourth", 200, {0, 40, 80, 120, 160, 199}, {{0, 1}, {40, 41}, {80, 81}, {120, 200}}},
        {"a row shorter than a block", 7, {6}, {{6, 7}}},
        {"neighbours across a word", 1030, {511, 512}, {{511, 513}}},
        {"one block apart across a word", 1030, {504, 520}, {{504, 521}}},
        {"a long gap across a word", 1030, {500, 530}, {{500, 501}, {530, 531}}},
        {"a gap that begins a word's last block", 1030, {500, 520}, {{500, 501}, {520, 521}}},
        {"the last pixel of a cut block", 1030, {1029}, {{1029, 1030}}},
        {"one block before a cut block", 1030, {1015, 1029}, {{1015, 1030}}},
        {"a gap that reaches the end", 1030, {1000}, {{1000, 1001}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto w = static_cast<std::size_t>(c.width);
        std::vector<std::uint32_t> was(w, 7), now(w, 7);
        for (int x : c.changed) now[static_cast<std::size_t>(x)] = 8;
        const plat::detail::RowChanges found = plat::detail::FindRowChanges(now.data(), was.data(), c.width);
        ASSERT_EQ(found.count, static_cast<int>(c.spans.size()));
        for (int i = 0; i < found.count; ++i) {
            EXPECT_EQ(found.spans[i].lo, c.spans[static_cast<std::size_t>(i)].lo) << i;
            EXPECT_EQ(found.spans[i].hi, c.spans[static_cast<std::size_t>(i)].hi) << i;
        }
    }
    // A row changed throughout is one span.
    std::vector<std::uint32_t> was(1030, 7), now(1030, 8);
    const plat::detail::RowChanges whole = plat::detail::FindRowChanges(now.data(), was.data(), 1030);
    ASSERT_EQ(whole.count, 1);
    EXPECT_EQ(whole.spans[0].lo, 0);
    EXPECT_EQ(whole.spans[0].hi, 1030);
}

}  // namespace
