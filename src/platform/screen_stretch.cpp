// Two passes a row: the two source rows mixed into one, then each output
// pixel mixed from its two neighbours in that row; SSE2, and AVX2 where the
// machine has it (which picks eight outputs' pairs out of one load where
// they fit). p + (q - p) * w / 128 keeps every product inside 16-bit lanes.
#include "platform/screen_stretch.h"

#include <algorithm>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace plat::detail {
namespace {

constexpr int kBlock = 8;  // pixels compared at a time when a row's changes are sought

struct Tap {
    int at;      // first of the two source pixels (the second is at + 1)
    int weight;  // of the second, 0..128
};

// Centre-aligned source positions; the last source pixel is reached as the
// second of a pair, so nothing past the edge is read.
std::vector<Tap> Taps(int src, int dst) {
    std::vector<Tap> taps(static_cast<std::size_t>(dst));
    const std::int64_t step = (static_cast<std::int64_t>(src) << 16) / dst;
    for (int j = 0; j < dst; ++j) {
        std::int64_t p = j * step + step / 2 - 32768;
        if (p < 0) p = 0;
        Tap t{static_cast<int>(p >> 16), static_cast<int>((p >> 9) & 127)};
        if (t.at >= src - 1) t = Tap{src - 2, 128};
        taps[static_cast<std::size_t>(j)] = t;
    }
    return taps;
}

inline std::uint32_t Mix(std::uint32_t p, std::uint32_t q, int w) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const int a = static_cast<int>((p >> shift) & 255), b = static_cast<int>((q >> shift) & 255);
        out |= static_cast<std::uint32_t>(a + (((b - a) * w) >> 7)) << shift;
    }
    return out;
}

// Eight output pixels whose pairs all lie within the eight source pixels
// from `base`: one load, and each pair's two pixels picked out of it. The
// weights are laid out as the 16-bit halves of the picks unpack: outputs
// 0, 1, 4, 5 in `low`, 2, 3, 6, 7 in `high`, each one's weight four times.
struct PickGroup {
    int base = -1;  // -1: the pairs do not fit, or the load would pass the row's end
    std::int32_t first[8] = {};
    std::int16_t low[16] = {}, high[16] = {};
};

struct Plan {
    int sw = 0, sh = 0, dw = 0, dh = 0;
    std::vector<Tap> cols, rows;
    // For each source column c in [0, sw + 1], the first output pixel whose
    // pair begins at c - 1 or later.
    std::vector<int> outputs_from;
    std::vector<std::int16_t> pair_weights;  // per two output pixels: each one's weight four times
    std::vector<PickGroup> groups;           // per eight output pixels from the first
    std::vector<std::uint32_t> mixed;        // one source-wide row
};

std::vector<int> OutputsFrom(const std::vector<Tap>& cols, int src) {
    const int dst = static_cast<int>(cols.size());
    std::vector<int> from(static_cast<std::size_t>(src) + 2, dst);
    for (int c = src + 1, j = dst; c >= 0; --c) {
        while (j > 0 && cols[static_cast<std::size_t>(j) - 1].at >= c - 1) --j;
        from[static_cast<std::size_t>(c)] = j;
    }
    return from;
}

std::vector<PickGroup> PickGroups(const std::vector<Tap>& cols, int src) {
    static constexpr int kLow[4] = {0, 1, 4, 5}, kHigh[4] = {2, 3, 6, 7};
    std::vector<PickGroup> groups(cols.size() / 8);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        PickGroup& group = groups[g];
        const Tap* taps = cols.data() + g * 8;
        if (taps[7].at + 1 - taps[0].at >= 8 || taps[0].at + 8 > src) continue;
        group.base = taps[0].at;
        for (int k = 0; k < 8; ++k) group.first[k] = taps[k].at - group.base;
        for (int slot = 0; slot < 16; ++slot) {
            group.low[slot] = static_cast<std::int16_t>(taps[kLow[slot / 4]].weight);
            group.high[slot] = static_cast<std::int16_t>(taps[kHigh[slot / 4]].weight);
        }
    }
    return groups;
}

Plan& PlanFor(const PixelRows& src, const PixelRows& dst) {
    static Plan plan;
    if (plan.sw != src.w || plan.sh != src.h || plan.dw != dst.w || plan.dh != dst.h) {
        plan.sw = src.w, plan.sh = src.h, plan.dw = dst.w, plan.dh = dst.h;
        plan.cols = Taps(src.w, dst.w);
        plan.rows = Taps(src.h, dst.h);
        plan.outputs_from = OutputsFrom(plan.cols, src.w);
        plan.pair_weights.assign(static_cast<std::size_t>(dst.w + 1) / 2 * 8, 0);
        for (int j = 0; j < dst.w; ++j)
            for (int k = 0; k < 4; ++k)
                plan.pair_weights[static_cast<std::size_t>(j / 2 * 8 + j % 2 * 4 + k)] =
                    static_cast<std::int16_t>(plan.cols[static_cast<std::size_t>(j)].weight);
        plan.groups = PickGroups(plan.cols, src.w);
        plan.mixed.assign(static_cast<std::size_t>(src.w), 0);
    }
    return plan;
}

void MixRowsPortable(const std::uint32_t* a, const std::uint32_t* b, int w, std::uint32_t* out, int n) {
    for (int i = 0; i < n; ++i) out[i] = Mix(a[i], b[i], w);
}

void MixAlongPortable(const std::uint32_t* row, const std::vector<Tap>& cols, std::uint32_t* out, int from, int n) {
    for (int j = from; j < n; ++j) {
        const Tap& t = cols[static_cast<std::size_t>(j)];
        out[j] = Mix(row[t.at], row[t.at + 1], t.weight);
    }
}

#if defined(__SSE2__)

inline __m128i Lerp(__m128i p, __m128i q, __m128i w) {
    return _mm_add_epi16(p, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(q, p), w), 7));
}

void MixRows(const std::uint32_t* a, const std::uint32_t* b, int w, std::uint32_t* out, int n) {
    const __m128i zero = _mm_setzero_si128(), weight = _mm_set1_epi16(static_cast<short>(w));
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        const __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        const __m128i lo = Lerp(_mm_unpacklo_epi8(p, zero), _mm_unpacklo_epi8(q, zero), weight);
        const __m128i hi = Lerp(_mm_unpackhi_epi8(p, zero), _mm_unpackhi_epi8(q, zero), weight);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
    }
    MixRowsPortable(a + i, b + i, w, out + i, n - i);
}

void MixAlong(const std::uint32_t* row, const Plan& plan, std::uint32_t* out, int from, int n) {
    const __m128i zero = _mm_setzero_si128();
    const std::vector<Tap>& cols = plan.cols;
    int j = from;
    for (; j + 2 <= n; j += 2) {
        const __m128i a = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + cols[static_cast<std::size_t>(j)].at));
        const __m128i b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + cols[static_cast<std::size_t>(j) + 1].at));
        const __m128i pairs = _mm_unpacklo_epi32(a, b);  // first of each, then second of each
        const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(plan.pair_weights.data() + j * 4));
        const __m128i mixed = Lerp(_mm_unpacklo_epi8(pairs, zero), _mm_unpackhi_epi8(pairs, zero), w);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + j), _mm_packus_epi16(mixed, mixed));
    }
    MixAlongPortable(row, cols, out, j, n);
}

// The same steps eight (rows) and four (along) pixels at a time, within
// 128-bit halves as the SSE2 steps work, so the pixels are the same.
#define ORV_AVX2 __attribute__((target("avx2")))

ORV_AVX2 inline __m256i Lerp8(__m256i p, __m256i q, __m256i w) {
    return _mm256_add_epi16(p, _mm256_srai_epi16(_mm256_mullo_epi16(_mm256_sub_epi16(q, p), w), 7));
}

ORV_AVX2 void MixRowsAvx2(const std::uint32_t* a, const std::uint32_t* b, int w, std::uint32_t* out, int n) {
    const __m256i zero = _mm256_setzero_si256(), weight = _mm256_set1_epi16(static_cast<short>(w));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + i));
        const __m256i q = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i));
        const __m256i lo = Lerp8(_mm256_unpacklo_epi8(p, zero), _mm256_unpacklo_epi8(q, zero), weight);
        const __m256i hi = Lerp8(_mm256_unpackhi_epi8(p, zero), _mm256_unpackhi_epi8(q, zero), weight);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_packus_epi16(lo, hi));
    }
    MixRows(a + i, b + i, w, out + i, n - i);
}

// The two source pixels of outputs j and j + 1: first of each, then second of each.
ORV_AVX2 inline __m128i Pairs(const std::uint32_t* row, const Tap* cols, int j) {
    const __m128i a = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + cols[j].at));
    const __m128i b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + cols[j + 1].at));
    return _mm_unpacklo_epi32(a, b);
}

ORV_AVX2 void MixAlongFours(const std::uint32_t* row, const Plan& plan, std::uint32_t* out, int from, int n) {
    const __m256i zero = _mm256_setzero_si256();
    const Tap* cols = plan.cols.data();
    int j = from;
    for (; j + 4 <= n; j += 4) {
        const __m256i both =
            _mm256_inserti128_si256(_mm256_castsi128_si256(Pairs(row, cols, j)), Pairs(row, cols, j + 2), 1);
        const __m256i w = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(plan.pair_weights.data() + j * 4));
        const __m256i mixed = Lerp8(_mm256_unpacklo_epi8(both, zero), _mm256_unpackhi_epi8(both, zero), w);
        // Each half holds its two pixels in its low 64 bits.
        const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(mixed, mixed), _MM_SHUFFLE(3, 1, 2, 0));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + j), _mm256_castsi256_si128(packed));
    }
    MixAlongPortable(row, plan.cols, out, j, n);
}

// Whole groups of eight take their pixels by permutes; the rest, and a group
// whose pairs do not fit, go four at a time.
ORV_AVX2 void MixAlongAvx2(const std::uint32_t* row, const Plan& plan, std::uint32_t* out, int from, int n) {
    const __m256i zero = _mm256_setzero_si256(), one = _mm256_set1_epi32(1);
    int j = std::min(n, (from + 7) / 8 * 8);
    MixAlongFours(row, plan, out, from, j);
    for (; j + 8 <= n; j += 8) {
        const PickGroup& g = plan.groups[static_cast<std::size_t>(j / 8)];
        if (g.base < 0) {
            MixAlongFours(row, plan, out, j, j + 8);
            continue;
        }
        const __m256i source = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + g.base));
        const __m256i at = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(g.first));
        const __m256i p = _mm256_permutevar8x32_epi32(source, at);
        const __m256i q = _mm256_permutevar8x32_epi32(source, _mm256_add_epi32(at, one));
        const __m256i low = Lerp8(_mm256_unpacklo_epi8(p, zero), _mm256_unpacklo_epi8(q, zero),
                                  _mm256_loadu_si256(reinterpret_cast<const __m256i*>(g.low)));
        const __m256i high = Lerp8(_mm256_unpackhi_epi8(p, zero), _mm256_unpackhi_epi8(q, zero),
                                   _mm256_loadu_si256(reinterpret_cast<const __m256i*>(g.high)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + j), _mm256_packus_epi16(low, high));
    }
    MixAlongFours(row, plan, out, j, n);
}

ORV_AVX2 int MarkWholeBlocksAvx2(const std::uint32_t* now, const std::uint32_t* was, int whole, std::uint64_t* bits) {
    for (int b = 0; b < whole; ++b) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(now + b * kBlock));
        const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(was + b * kBlock));
        const std::uint64_t differs = _mm256_movemask_epi8(_mm256_cmpeq_epi32(x, y)) != -1;
        bits[b / 64] |= differs << (b % 64);
    }
    return whole;
}

bool HaveAvx2() {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}

#else

bool HaveAvx2() { return false; }
int MarkWholeBlocksAvx2(const std::uint32_t*, const std::uint32_t*, int, std::uint64_t*) { return 0; }
void MixRowsAvx2(const std::uint32_t* a, const std::uint32_t* b, int w, std::uint32_t* out, int n) {
    MixRowsPortable(a, b, w, out, n);
}
void MixAlongAvx2(const std::uint32_t* row, const Plan& plan, std::uint32_t* out, int from, int n) {
    MixAlongPortable(row, plan.cols, out, from, n);
}

void MixRows(const std::uint32_t* a, const std::uint32_t* b, int w, std::uint32_t* out, int n) {
    MixRowsPortable(a, b, w, out, n);
}
void MixAlong(const std::uint32_t* row, const Plan& plan, std::uint32_t* out, int from, int n) {
    MixAlongPortable(row, plan.cols, out, from, n);
}

#endif

// The output pixels of one row to mix again, as ranges [lo, hi) of output
// columns, left to right and apart.
struct OutputRanges {
    ColumnSpan ranges[2 * RowChanges::kMaxSpans];
    int count = 0;
};

// The outputs that read a changed pixel of either source row an output row
// mixes (a weight of 0 or 128 reads one row only).
OutputRanges OutputsToMix(const Plan& plan, const Tap& t, const RowChanges* changed) {
    OutputRanges out;
    for (int r = t.weight == 128 ? 1 : 0; r <= (t.weight == 0 ? 0 : 1); ++r) {
        const RowChanges& row = changed[t.at + r];
        for (int i = 0; i < row.count; ++i) {
            // An output reads the pixels `at` and `at + 1`: those reading [lo, hi) have lo - 1 <= at < hi.
            const ColumnSpan o{plan.outputs_from[static_cast<std::size_t>(row.spans[i].lo)],
                               plan.outputs_from[static_cast<std::size_t>(row.spans[i].hi) + 1]};
            // Widened to whole groups of eight outputs, which mix fastest: an
            // output mixed again from unchanged pixels comes out as it was.
            if (o.lo < o.hi) out.ranges[out.count++] = ColumnSpan{o.lo / 8 * 8, std::min(plan.dw, (o.hi + 7) / 8 * 8)};
        }
    }
    // At most eight: sorted in place, left to right.
    for (int i = 1; i < out.count; ++i)
        for (int k = i; k > 0 && out.ranges[k].lo < out.ranges[k - 1].lo; --k)
            std::swap(out.ranges[k], out.ranges[k - 1]);
    int kept = 0;
    for (int i = 0; i < out.count; ++i) {
        if (kept > 0 && out.ranges[i].lo <= out.ranges[kept - 1].hi)
            out.ranges[kept - 1].hi = std::max(out.ranges[kept - 1].hi, out.ranges[i].hi);
        else
            out.ranges[kept++] = out.ranges[i];
    }
    out.count = kept;
    return out;
}

// Output pixels [j0, j1) of output row y, mixed as in a whole pass.
template <typename Rows, typename Along>
void StretchRun(const PixelRows& src, const PixelRows& dst, Plan& plan, int y, int j0, int j1, Rows mix_rows,
                Along mix_along) {
    const Tap& t = plan.rows[static_cast<std::size_t>(y)];
    // The mixed row is scratch: mixing whole eights around the pixels read
    // keeps a short span off the slow tail of the row mix.
    const int c0 = plan.cols[static_cast<std::size_t>(j0)].at / 8 * 8;
    const int c1 = std::min(src.w, (plan.cols[static_cast<std::size_t>(j1 - 1)].at + 2 + 7) / 8 * 8);
    const std::uint32_t* a = src.pixels + t.at * src.stride;
    const std::uint32_t* row = a;
    if (t.weight == 128) {
        row = a + src.stride;
    } else if (t.weight != 0) {
        mix_rows(a + c0, a + src.stride + c0, t.weight, plan.mixed.data() + c0, c1 - c0);
        row = plan.mixed.data();
    }
    mix_along(row, plan, dst.pixels + y * dst.stride, j0, j1);
}

// Every output row, or with `changed` only the output pixels that read a
// source pixel in a changed span; each is mixed exactly as in a whole pass.
template <typename Rows, typename Along>
void Stretch(const PixelRows& src, const PixelRows& dst, Rows mix_rows, Along mix_along,
             const RowChanges* changed = nullptr, ColumnSpan* written = nullptr) {
    if (src.w < 2 || src.h < 2 || dst.w <= 0 || dst.h <= 0) return;
    Plan& plan = PlanFor(src, dst);
    for (int y = 0; y < dst.h; ++y) {
        if (!changed) {
            StretchRun(src, dst, plan, y, 0, dst.w, mix_rows, mix_along);
            continue;
        }
        const OutputRanges runs = OutputsToMix(plan, plan.rows[static_cast<std::size_t>(y)], changed);
        ColumnSpan wrote{};
        for (int i = 0; i < runs.count; ++i) {
            StretchRun(src, dst, plan, y, runs.ranges[i].lo, runs.ranges[i].hi, mix_rows, mix_along);
            if (i == 0) wrote.lo = runs.ranges[i].lo;
            wrote.hi = runs.ranges[i].hi;
        }
        if (written) written[y] = wrote;
    }
}

// A row's blocks of eight pixels (the last one cut at the row's end) as
// bits, 64 a word: where they differ, and where two unchanged ones begin.
// Every block is compared in one tight pass; the spans are then found a
// word at a time.
struct BlockBits {
    int count = 0;
    std::vector<std::uint64_t> changed, gaps;

    void Mark(const std::uint32_t* now, const std::uint32_t* was, int w) {
        count = (w + kBlock - 1) / kBlock;
        const std::size_t words = static_cast<std::size_t>(count + 63) / 64;
        changed.assign(words, 0);
        int b = HaveAvx2() ? MarkWholeBlocksAvx2(now, was, w / kBlock, changed.data()) : 0;
        for (; b < count; ++b) {
            const int x = b * kBlock, n = std::min(kBlock, w - x);
            if (std::memcmp(now + x, was + x, static_cast<std::size_t>(n) * 4) != 0)
                changed[static_cast<std::size_t>(b) / 64] |= std::uint64_t{1} << (b % 64);
        }
        // Past the row's end every block counts as unchanged.
        gaps.resize(words);
        for (std::size_t i = 0; i < words; ++i) {
            const std::uint64_t same = ~changed[i], next = i + 1 < words ? ~changed[i + 1] : ~std::uint64_t{0};
            gaps[i] = same & ((same >> 1) | (next << 63));
        }
    }

    // The first block from `from` on whose bit is set in `bits`; count if none.
    int Next(const std::vector<std::uint64_t>& bits, int from) const {
        if (from >= count) return count;
        std::size_t i = static_cast<std::size_t>(from) / 64;
        std::uint64_t word = bits[i] & (~std::uint64_t{0} << (from % 64));
        while (word == 0) {
            if (++i == bits.size()) return count;
            word = bits[i];
        }
        return std::min(count, static_cast<int>(i * 64) + __builtin_ctzll(word));
    }
};

}  // namespace

RowChanges FindRowChanges(const std::uint32_t* now, const std::uint32_t* was, int w) {
    // Two unchanged blocks one after the other part two spans, since a
    // shorter run costs less to mix again than a span's set-up.
    static BlockBits blocks;  // the game's thread alone presents
    blocks.Mark(now, was, w);
    RowChanges found;
    for (int b = blocks.Next(blocks.changed, 0); b < blocks.count;) {
        const int last = blocks.Next(blocks.gaps, b) - 1;  // the last changed block before a gap
        int lo = b * kBlock, hi = std::min(w, (last + 1) * kBlock);
        while (now[lo] == was[lo]) ++lo;
        while (now[hi - 1] == was[hi - 1]) --hi;
        if (found.count == RowChanges::kMaxSpans) {
            found.spans[found.count - 1].hi = hi;
        } else {
            found.spans[found.count++] = ColumnSpan{lo, hi};
        }
        b = blocks.Next(blocks.changed, last + 1);
    }
    return found;
}

void StretchLinear(const PixelRows& src, const PixelRows& dst) {
    if (HaveAvx2()) Stretch(src, dst, MixRowsAvx2, MixAlongAvx2);
    else Stretch(src, dst, MixRows, MixAlong);
}

void StretchLinearChanged(const PixelRows& src, const PixelRows& dst, const RowChanges* changed, ColumnSpan* written) {
    if (HaveAvx2()) Stretch(src, dst, MixRowsAvx2, MixAlongAvx2, changed, written);
    else Stretch(src, dst, MixRows, MixAlong, changed, written);
}

void StretchLinearSse2(const PixelRows& src, const PixelRows& dst) { Stretch(src, dst, MixRows, MixAlong); }
bool StretchLinear_HasAvx2() { return HaveAvx2(); }

void StretchLinearPortable(const PixelRows& src, const PixelRows& dst) {
    Stretch(src, dst, MixRowsPortable, [](const std::uint32_t* row, const Plan& plan, std::uint32_t* out, int from, int n) {
        MixAlongPortable(row, plan.cols, out, from, n);
    });
}

}  // namespace plat::detail
