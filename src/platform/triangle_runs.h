// A turned frame's triangle over many rows at once: each row's run and the
// texel sums at its start, found from the triangle's edge functions row by
// row instead of stepped along with the rows, four rows at a time with AVX2
// (triangle_runs_avx2.cpp). The same runs and sums TriangleRows steps to.
// Platform files only; no SDL.
#pragma once
#include <cstdint>

#include "platform/draw_rotated_walk.h"

namespace plat::detail {

// One row of a triangle: its run [a, b) (none when a >= b), the run cut to
// the texel box the rows were asked with [cut_a, cut_b) (the run itself when
// none was), and the texel sums' quotient and remainder by the area at the
// cut run's first pixel.
struct RowRun {
    int a, b;
    int cut_a, cut_b;
    std::int64_t uq, ur, vq, vr;
};

// The rows [j0, j0 + count) of the box (`x0`, `y0` its top-left on the
// screen) that triangle t covers inside its own box `tri_box` (screen x0,
// y0, x1, y1) and the columns [lo, hi): what TexelWalk::Run, then CutToBox
// with `cut` when given, then AlongFrom find row by row. False (nothing
// written) when the sums are too large to be found exactly this way, or the
// machine lacks AVX2.
bool TriangleRuns(const Triangle& t, const int (&tri_box)[4], int x0, int y0, int j0, int count, int lo, int hi,
                  const TexelBox* cut, RowRun* out);

// Triangle t's rows as TriangleRuns found them added onto the screen by
// `op` (Add or AddOpaque), each row's cut run from its sums as AddTexelsAvx2
// adds a run: the first row at `out`, each next `stride` pixels on. Every
// texel of the triangle must lie inside the frame. False (nothing drawn)
// where AddTexelsAvx2 would refuse a run.
bool AddTriangleRuns(const Triangle& t, const TexelSource& f, const RowRun* runs, int count, BlendOp op, Tint tint,
                     std::uint32_t* out, std::ptrdiff_t stride);

}  // namespace plat::detail
