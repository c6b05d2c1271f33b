// The logical screen stretched into a larger (or smaller) window: bilinear,
// centre-aligned, 7-bit weights, AVX2 or SSE2 with a plain fallback. A full-screen
// present pays it every frame, and SDL's own linear stretch takes about 1.7
// times as long. No SDL.
#pragma once
#include <cstddef>
#include <cstdint>

namespace plat::detail {

struct PixelRows {
    std::uint32_t* pixels;
    std::ptrdiff_t stride;  // in pixels
    int w, h;
};

// src and dst at least 2 x 2; dst must not overlap src.
void StretchLinear(const PixelRows& src, const PixelRows& dst);
// The source pixels [lo, hi) of one row that changed (none when lo >= hi).
struct ColumnSpan {
    int lo = 0, hi = 0;
};
// A row's changed pixels as a few spans, left to right and apart: a box's
// two sides, or an effect at each end of a row, are not one span across it.
struct RowChanges {
    static constexpr int kMaxSpans = 4;
    ColumnSpan spans[kMaxSpans];
    int count = 0;
};
// Where row `now` differs from row `was` (w pixels each), each span from
// its first changed pixel to its last. Unchanged runs shorter than 16 to 30
// pixels stay inside a span; past kMaxSpans the last span reaches to the
// last change.
RowChanges FindRowChanges(const std::uint32_t* now, const std::uint32_t* was, int w);
// StretchLinear into a dst that holds the stretch of the source as it was
// before the spans changed (one entry per source row): only the output
// pixels that read a changed pixel are mixed again, the same as a whole pass.
// `written`, when given (one entry per output row), gets the outputs
// [lo, hi) each row mixed again: what the window must be told of.
void StretchLinearChanged(const PixelRows& src, const PixelRows& dst, const RowChanges* changed,
                          ColumnSpan* written = nullptr);
void StretchLinearPortable(const PixelRows& src, const PixelRows& dst);
// The SSE2 passes alone (StretchLinear takes AVX2 where the machine has it),
// so tests can hold both to the plain passes.
void StretchLinearSse2(const PixelRows& src, const PixelRows& dst);
bool StretchLinear_HasAvx2();

}  // namespace plat::detail
