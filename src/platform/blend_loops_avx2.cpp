// The SSE2 blend loops eight pixels at a time, for machines with AVX2 (the
// caller checks at run time). Every step works within 128-bit halves the
// way the SSE2 steps do, so the pixels come out the same.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/blend_loops.h"

#include "platform/avx2_begin.h"
#if defined(ORV_AVX2_CODE)
#include "platform/blend_eight_avx2.h"

namespace plat::detail {
namespace {

using avx2::Avx;
using avx2::Eight;
using avx2::Idle;
using avx2::Kind;
using avx2::Load;
using avx2::Store;

// As the SSE2 loops: a ragged end is the last eight pixels over the screen
// as it was before the span.
template <Kind kind>
void Octets(const Avx& k, const std::uint32_t* s, std::uint32_t* d, int n) {
    const __m256i last = Load(d + n - 8);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i a = Load(s + i);
        if (!Idle<kind>(k, a)) Store(d + i, Eight<kind>(k, a, Load(d + i)));
    }
    // Idle texels at the end leave what the loop above wrote, which for
    // them is the screen as it was.
    if (i < n) {
        const __m256i a = Load(s + n - 8);
        if (!Idle<kind>(k, a)) Store(d + n - 8, Eight<kind>(k, a, last));
    }
}

void PlainBlendOctets(const Avx& k, const std::uint32_t* s, std::uint32_t* d, int n) {
    const __m256i last = Load(d + n - 8);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i a = Load(s + i);
        const __m256i alpha = _mm256_and_si256(a, k.alpha_bytes);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi8(alpha, k.alpha_bytes)) == -1) {
            Store(d + i, a);  // all opaque
        } else if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, k.zero)) != -1) {
            Store(d + i, k.PlainBlend8(a, Load(d + i)));
        }  // else all see-through
    }
    if (i < n) Store(d + n - 8, k.PlainBlend8(Load(s + n - 8), last));
}

// Calls `rows` with the span loop for the operation and tint: span(s, d, n)
// blends n >= 8 pixels.
template <class Rows>
void WithSpan(BlendOp op, Tint t, const Avx& k, Rows rows) {
    switch (op) {
        case BlendOp::Copy:
            if (t.Plain())
                rows([](const std::uint32_t* a, std::uint32_t* b, int n) { std::memcpy(b, a, static_cast<std::size_t>(n) * 4); });
            else rows([&](const std::uint32_t* a, std::uint32_t* b, int n) { Octets<Kind::Copy>(k, a, b, n); });
            break;
        case BlendOp::Blend:
            if (t.Plain()) rows([&](const std::uint32_t* a, std::uint32_t* b, int n) { PlainBlendOctets(k, a, b, n); });
            else rows([&](const std::uint32_t* a, std::uint32_t* b, int n) { Octets<Kind::Blend>(k, a, b, n); });
            break;
        case BlendOp::BlendGeneral:
            rows([&](const std::uint32_t* a, std::uint32_t* b, int n) { Octets<Kind::Blend>(k, a, b, n); });
            break;
        case BlendOp::Add: rows([&](const std::uint32_t* a, std::uint32_t* b, int n) { Octets<Kind::Add>(k, a, b, n); }); break;
        case BlendOp::AddOpaque:
            rows([&](const std::uint32_t* a, std::uint32_t* b, int n) { Octets<Kind::AddOpaque>(k, a, b, n); });
            break;
    }
}

}  // namespace

void BlendRowsAvx2(BlendOp op, Tint t, const std::uint32_t* s, std::ptrdiff_t ss, std::uint32_t* d, std::ptrdiff_t ds,
                   int n, int rows) {
    const Avx k(t);
    WithSpan(op, t, k, [&](auto span) {
        for (int y = 0; y < rows; ++y, s += ss, d += ds) span(s, d, n);
    });
}

void BlendRunsAvx2(BlendOp op, Tint t, const std::uint32_t* s, std::ptrdiff_t ss, std::uint32_t* d, std::ptrdiff_t ds,
                   const int* runs, int lo, int hi, int rows) {
    const Avx k(t);
    WithSpan(op, t, k, [&](auto span) {
        for (int y = 0; y < rows; ++y, s += ss, d += ds) {
            const int a = runs[2 * y] > lo ? runs[2 * y] : lo, b = runs[2 * y + 1] < hi ? runs[2 * y + 1] : hi;
            if (b - a >= 8) span(s + a, d + a, b - a);
            else if (a < b) BlendRows(op, t, s + a, 0, d + a, 0, b - a, 1);
        }
    });
}

}  // namespace plat::detail

#endif
#include "platform/avx2_end.h"
