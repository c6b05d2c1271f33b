// Blended fills: the renderer's cut to whole pixels, then each channel
// d * (255 - a) / 255 + c * a / 255, rounded down as SDL rounds, eight
// pixels at a time where AVX2 is there, four where SSE2 is.
#include "platform/fill_blended.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/blend_loops.h"
#include "platform/draw_direct.h"
#include "platform/owned_screen.h"

namespace plat::detail {
namespace {

inline unsigned Mul255(unsigned a, unsigned b) { return a * b / 255; }

inline std::uint32_t BlendPixel(std::uint32_t d, const FillWeights& w) {
    const unsigned b = Mul255(w.keep, d & 255) + w.b;
    const unsigned g = Mul255(w.keep, (d >> 8) & 255) + w.g;
    const unsigned r = Mul255(w.keep, (d >> 16) & 255) + w.r;
    const unsigned a = Mul255(w.keep, d >> 24) + w.a;
    return (a << 24) | (r << 16) | (g << 8) | b;
}

}  // namespace

void Fill_BlendedRow(std::uint32_t* row, int n, SDL_Color colour) {
    const FillWeights w(colour);
    int i = 0;
#if defined(__SSE2__)
    if (n >= 8 && BlendPath_Available(BlendPath::Avx2)) i = Fill_BlendedEightsAvx2(row, n, w);
    const __m128i zero = _mm_setzero_si128();
    const __m128i keep = _mm_set1_epi16(static_cast<short>(w.keep));
    const __m128i add = _mm_set_epi16(static_cast<short>(w.a), static_cast<short>(w.r), static_cast<short>(w.g),
                                      static_cast<short>(w.b), static_cast<short>(w.a), static_cast<short>(w.r),
                                      static_cast<short>(w.g), static_cast<short>(w.b));
    // x / 255 rounded down, exact for every x up to 255 * 255.
    const __m128i by255 = _mm_set1_epi16(static_cast<short>(0x8081));
    auto half = [&](__m128i d16) {
        return _mm_add_epi16(_mm_srli_epi16(_mm_mulhi_epu16(_mm_mullo_epi16(d16, keep), by255), 7), add);
    };
    for (; i + 4 <= n; i += 4) {
        auto* p = reinterpret_cast<__m128i*>(row + i);
        const __m128i d = _mm_loadu_si128(p);
        _mm_storeu_si128(p, _mm_packus_epi16(half(_mm_unpacklo_epi8(d, zero)), half(_mm_unpackhi_epi8(d, zero))));
    }
#endif
    for (; i < n; ++i) row[i] = BlendPixel(row[i], w);
}

bool Fill_BlendedRect(float x, float y, float w, float h, SDL_Color colour, const SDL_Rect& clip) {
    if (!OwnedScreen_Active()) return false;
    if (!(std::fabs(x) < 1e6f && std::fabs(y) < 1e6f && std::fabs(w) < 1e6f && std::fabs(h) < 1e6f)) return false;
    // The renderer cuts toward zero and fills at least one pixel each way.
    const int dx = static_cast<int>(x), dy = static_cast<int>(y);
    const int dw = std::max(static_cast<int>(w), 1), dh = std::max(static_cast<int>(h), 1);
    const SDL_Rect c = Draw_ClipToScreen(clip);
    const int x0 = std::max(dx, c.x), y0 = std::max(dy, c.y);
    const int x1 = std::min(dx + dw, c.x + c.w), y1 = std::min(dy + dh, c.y + c.h);
    if (x1 <= x0 || y1 <= y0) return true;
    const ScreenPixels screen = OwnedScreen_Pixels();
    for (int yy = y0; yy < y1; ++yy) Fill_BlendedRow(screen.pixels + yy * screen.stride + x0, x1 - x0, colour);
    return true;
}

}  // namespace plat::detail
