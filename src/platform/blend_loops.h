// Our own blend loops over 0xAARRGGBB pixels, for the hot draws into the
// screen the platform owns. They give SDL's surface blits' pixels exactly,
// so a frame looks the same whichever of the two drew it. No SDL here.
#pragma once
#include <cstddef>
#include <cstdint>

namespace plat::detail {

enum class BlendOp {
    Copy,       // the source replaces the screen (alpha too)
    Blend,      // alpha blend
    BlendGeneral,  // alpha blend rounded as SDL's general loop even untinted, as its triangles blend
    Add,        // additive: colour times alpha added, saturating; the screen's alpha is kept
    AddOpaque,  // additive from an opaque source with its tint already in (no colour or alpha of its own)
};

// The draw's colour and alpha modulation.
struct Tint {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool Plain() const { return (r & g & b & a) == 255; }
};

// `w` x `h` pixels from src onto dst (never overlapping); strides in pixels.
// SDL rounds an untinted blend one way (its SIMD loop) and a tinted one
// another (its general loop): both are copied here.
void BlendRows(BlendOp op, Tint tint, const std::uint32_t* src, std::ptrdiff_t src_stride, std::uint32_t* dst,
               std::ptrdiff_t dst_stride, int w, int h);

inline void BlendSpan(BlendOp op, Tint tint, const std::uint32_t* src, std::uint32_t* dst, int n) {
    BlendRows(op, tint, src, 0, dst, 0, n, 1);
}

// Rows that each blend a run of their own: row y blends its pixels from
// max(lo, runs[2y]) up to min(hi, runs[2y + 1]) onto the same columns of
// dst. The same pixels as BlendRows row by row; the loops are set up once.
void BlendRuns(BlendOp op, Tint tint, const std::uint32_t* src, std::ptrdiff_t src_stride, std::uint32_t* dst,
               std::ptrdiff_t dst_stride, const int* runs, int lo, int hi, int rows);

// The plain C loops, whatever the target: the reference the SIMD loops are
// tested against.
void BlendRowsPortable(BlendOp op, Tint tint, const std::uint32_t* src, std::ptrdiff_t src_stride, std::uint32_t* dst,
                       std::ptrdiff_t dst_stride, int w, int h);

// Each set of loops by name (BlendRows takes the widest the machine has),
// so tests can hold every one of them to the plain loops.
enum class BlendPath { Portable, Sse2, Avx2 };
bool BlendPath_Available(BlendPath path);
void BlendRowsOn(BlendPath path, BlendOp op, Tint tint, const std::uint32_t* src, std::ptrdiff_t src_stride,
                 std::uint32_t* dst, std::ptrdiff_t dst_stride, int w, int h);

// Eight pixels at a time; AVX2 machines only, rows of at least eight.
void BlendRowsAvx2(BlendOp op, Tint t, const std::uint32_t* s, std::ptrdiff_t s_stride, std::uint32_t* d,
                   std::ptrdiff_t d_stride, int n, int rows);
// BlendRuns on AVX2 machines; runs under eight pixels go through BlendRows.
void BlendRunsAvx2(BlendOp op, Tint t, const std::uint32_t* s, std::ptrdiff_t s_stride, std::uint32_t* d,
                   std::ptrdiff_t d_stride, const int* runs, int lo, int hi, int rows);

}  // namespace plat::detail
