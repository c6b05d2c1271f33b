// The walk of a turned frame on the screen: its quad's two triangles set up
// the way the software renderer sets up its textured triangles, followed down
// their rows, and each row's texels gathered with the frame's clear margins
// cut off. Platform files only; no SDL.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/texel_walk.h"

namespace plat {
struct FrameData;
}

namespace plat::detail {

struct Pt {
    int x, y;
};

// One of the quad's two triangles, set up the way the software renderer sets
// up its textured triangles: corners cut to whole pixels in fixed point of
// one bit, edge functions sampled at pixel centres with the top-left rule,
// texels picked by exact integer division of the barycentric sums, and the
// largest texel coordinate pulled in by one.
struct Triangle {
    bool ok = false;
    std::int64_t area = 0;
    int bias0 = 0, bias1 = 0, bias2 = 0;
    std::int64_t w0 = 0, w1 = 0, w2 = 0;  // at the area's first pixel
    std::int64_t w0_dx = 0, w1_dx = 0, w2_dx = 0, w0_dy = 0, w1_dy = 0, w2_dy = 0;
    std::int64_t s2s0_x = 0, s2s1_x = 0, s2s0_y = 0, s2s1_y = 0, s2_x_area = 0, s2_y_area = 0;
    // The texel sums' growth a pixel along a row, and its quotient steps;
    // their growth a row down.
    std::int64_t u_dn = 0, v_dn = 0;
    std::int64_t u_dy = 0, v_dy = 0;
    Stepper u_steps, v_steps;
    LaneSteps u_lanes, v_lanes;
    // The texel corners' box (after the pull-in): every pixel inside the
    // triangle takes its texel from it, its sums being the corners' weighted
    // by shares of the area that are never below zero.
    int s_x0 = 0, s_x1 = 0, s_y0 = 0, s_y1 = 0;

    bool TexelsInside(int fw, int fh) const { return s_x0 >= 0 && s_x1 < fw && s_y0 >= 0 && s_y1 < fh; }

    // Not turned, only scaled or mirrored: the texel column hangs on the
    // screen column alone and the texel row on the screen row alone.
    bool Straight() const { return v_dn == 0 && u_dy == 0; }

    // The texel sums at the first pixel of row j of the area.
    std::int64_t USum(int j) const { return (w0 + j * w0_dy) * s2s0_x + (w1 + j * w1_dy) * s2s1_x + s2_x_area; }
    std::int64_t VSum(int j) const { return (w0 + j * w0_dy) * s2s0_y + (w1 + j * w1_dy) * s2s1_y + s2_y_area; }
};

// The box of texels inside a frame's clear margins: [u0, u1) x [v0, v1).
struct TexelBox {
    int u0 = 0, u1 = 0, v0 = 0, v1 = 0;

    static TexelBox InsideMargins(const std::vector<std::int32_t>& reach, int frame_w) {
        TexelBox b{frame_w, 0, 0, 0};
        bool any = false;
        for (std::size_t y = 0; y * 2 < reach.size(); ++y) {
            if (reach[y * 2] >= reach[y * 2 + 1]) continue;
            if (!any) b.v0 = static_cast<int>(y);
            any = true;
            b.v1 = static_cast<int>(y) + 1;
            b.u0 = std::min(b.u0, reach[y * 2]);
            b.u1 = std::max(b.u1, reach[y * 2 + 1]);
        }
        return any ? b : TexelBox{};
    }
};

// One triangle followed down its rows: the three edge quotients that bound
// each row's run and the texel sums at the run's start, each row's from the
// last one's by their remainders rather than by dividing again. A texel box
// to cut the runs to adds four edges of the same kind: a texel coordinate
// is its sum's quotient by the area, and each side of the box a bound on
// that sum, linear along the row and down the rows like the edges.
struct TriangleRows {
    struct Edge {
        std::int64_t base = 0, dy = 0, dw = 0;  // base: the edge function plus its bias at the row's first pixel
        Stepper at;                             // base / |dw|, floored (dw != 0)

        Edge() = default;
        Edge(std::int64_t b, std::int64_t down, std::int64_t along) : base(b), dy(down), dw(along) {
            if (dw != 0) at = Stepper(base, dy, 0, dw > 0 ? dw : -dw);
        }
        void Down() {
            base += dy;
            if (dw != 0) at.Step();
        }
        // Cuts [ia, ib) to the pixels i where base + i * dw >= 0.
        void Cut(int& ia, int& ib) const {
            if (dw == 0) {
                if (base < 0) ib = ia;
            } else if (dw > 0) {
                const std::int64_t first = -at.q;  // smallest i with base + i * dw >= 0
                if (first > ia) ia = static_cast<int>(std::min<std::int64_t>(first, ib));
            } else {
                const std::int64_t last = at.q;  // largest i with base + i * dw >= 0
                if (last + 1 < ib) ib = static_cast<int>(std::max<std::int64_t>(last + 1, ia));
            }
        }
    };
    const Triangle* t = nullptr;
    Edge edge[3];
    Edge margin[4];  // u >= u0, u < u1, v >= v0, v < v1
    bool has_margins = false;
    Stepper u, v;  // texel sums at (row, col), stepping a row down
    int col = 0;
    bool started = false;

    void Start(const Triangle& tri, int j, int first_col, const TexelBox* box) {
        t = &tri;
        const std::int64_t w[3] = {tri.w0 + j * tri.w0_dy, tri.w1 + j * tri.w1_dy, tri.w2 + j * tri.w2_dy};
        const std::int64_t dx[3] = {tri.w0_dx, tri.w1_dx, tri.w2_dx}, dy[3] = {tri.w0_dy, tri.w1_dy, tri.w2_dy};
        const int bias[3] = {tri.bias0, tri.bias1, tri.bias2};
        for (int e = 0; e < 3; ++e) edge[e] = Edge(w[e] + bias[e], dy[e], dx[e]);
        const std::int64_t u0 = tri.USum(j), v0 = tri.VSum(j), u_dy = tri.u_dy, v_dy = tri.v_dy;
        col = first_col;
        u = Stepper(u0 + tri.u_dn * col, u_dy, 0, tri.area);
        v = Stepper(v0 + tri.v_dn * col, v_dy, 0, tri.area);
        has_margins = box != nullptr;
        if (has_margins) {
            // lo <= sum / area < hi: sum - lo area >= 0 and hi area - 1 - sum >= 0.
            const std::int64_t a = tri.area;
            margin[0] = Edge(u0 - box->u0 * a, u_dy, tri.u_dn);
            margin[1] = Edge(box->u1 * a - 1 - u0, -u_dy, -tri.u_dn);
            margin[2] = Edge(v0 - box->v0 * a, v_dy, tri.v_dn);
            margin[3] = Edge(box->v1 * a - 1 - v0, -v_dy, -tri.v_dn);
        }
        started = true;
    }

    void Down() {
        for (Edge& g : edge) g.Down();
        if (has_margins)
            for (Edge& g : margin) g.Down();
        u.Step();
        v.Step();
    }

    // Cuts [ia, ib) to the pixels inside all three edges (the row's run).
    void Inside(int& ia, int& ib) const {
        for (const Edge& g : edge) g.Cut(ia, ib);
    }

    // Cuts the row's run [ia, ib) to the pixels whose texel lies in the box
    // the rows were started with.
    void InsideBox(int& ia, int& ib) const {
        for (const Edge& g : margin) g.Cut(ia, ib);
    }

    // The texel steppers at column `ia` of this row, stepping along it.
    void AlongFrom(int ia, Stepper& su, Stepper& sv) {
        Shift(u, ia - col, t->u_steps);
        Shift(v, ia - col, t->v_steps);
        col = ia;
        su = t->u_steps;
        sv = t->v_steps;
        su.q = u.q, su.r = u.r;
        sv.q = v.q, sv.r = v.r;
    }

    // Moves a sum `n` pixels along the row (`along` holds a pixel's step).
    static void Shift(Stepper& s, int n, const Stepper& along) {
        if (n == 0) return;
        s.q += n * along.dq;
        s.r += n * along.dr;
        if (s.r >= 0 && s.r < s.area) return;
        if (n > -8 && n < 8) {
            while (s.r >= s.area) s.r -= s.area, ++s.q;
            while (s.r < 0) s.r += s.area, --s.q;
            return;
        }
        const std::int64_t carry = FloorDiv(s.r, s.area);
        s.q += carry;
        s.r -= carry * s.area;
    }
};

// The two triangles over the turned frame's box, row by row: rows are
// visited in order from the one StartRows names, NextRow after each.
struct TexelWalk {
    const Triangle* tri;       // two
    const int (*box)[4];       // each triangle's box on the screen
    int x0, y0;                // the box's top-left on the screen
    const std::uint8_t* texels;
    std::size_t texel_pitch;
    int fw, fh;
    TriangleRows rows[2];

    // `cut`, when given, is the texel box each run may be cut to.
    void StartRows(int j, int col, const TexelBox* cut = nullptr) {
        for (int k = 0; k < 2; ++k)
            if (tri[k].ok) rows[k].Start(tri[k], j, col, cut);
    }
    void NextRow() {
        for (TriangleRows& r : rows)
            if (r.started) r.Down();
    }

    // The run [ia, ib) triangle k covers in row j, within [lo, hi).
    bool Run(int k, int j, int lo, int hi, int& ia, int& ib) const {
        const int sy = y0 + j;
        if (!tri[k].ok || sy < box[k][1] || sy >= box[k][3]) return false;
        ia = std::max(lo, box[k][0] - x0);
        ib = std::min(hi, box[k][2] - x0);
        rows[k].Inside(ia, ib);
        return ia < ib;
    }

    // Cuts triangle k's run [ia, ib) of the current row to the pixels whose
    // texel lies in the box the rows were started with.
    void CutToBox(int k, int& ia, int& ib) const { rows[k].InsideBox(ia, ib); }

    TexelSource Source() const {
        return {reinterpret_cast<const std::uint32_t*>(texels), static_cast<std::ptrdiff_t>(texel_pitch / 4), fw, fh};
    }

    // The texels of triangle k's run into row[ia, ib) of the current row,
    // the second triangle over the first as the renderer writes them.
    void Texels(int k, int ia, int ib, std::uint32_t* row) {
        Stepper u, v;
        rows[k].AlongFrom(ia, u, v);
        WalkTexels(Source(), u, v, ia, ib, row);
    }

    // Whether triangle k's run [ia, ib) can be added as it is walked.
    bool CanAddAsWalked(int k, int ia, int ib) const { return ib > ia && tri[k].TexelsInside(fw, fh); }

    // Triangle k's run added straight onto out[ia, ib) by `op` (Add or
    // AddOpaque) from its steppers at ia; false (nothing drawn) when it
    // cannot be.
    bool AddTexelsFrom(int k, const Stepper& u, const Stepper& v, int ia, int ib, BlendOp op, Tint tint,
                       std::uint32_t* out) const {
        return AddTexelsAvx2(Source(), u, v, tri[k].u_lanes, tri[k].v_lanes, ia, ib, op, tint, out);
    }

    // Triangle k's texel steppers along a row from the sums' quotients and
    // remainders at a pixel.
    void AlongAt(int k, std::int64_t uq, std::int64_t ur, std::int64_t vq, std::int64_t vr, Stepper& u, Stepper& v) const {
        u = tri[k].u_steps, v = tri[k].v_steps;
        u.q = uq, u.r = ur;
        v.q = vq, v.r = vr;
    }
};

// The texel columns of a frame that is not turned, found once for all its
// rows: column[i] is the texel the walk reaches at pixel i of any row, for i
// in [first, end); outside that the walk leaves the frame.
struct StraightColumns {
    std::vector<std::int32_t> column;
    int first = 0, end = 0;

    void Find(TriangleRows& rows, int lo, int hi, int frame_w) {
        Stepper u, v;
        rows.AlongFrom(lo, u, v);
        column.resize(static_cast<std::size_t>(hi));
        first = hi, end = lo;
        for (int i = lo; i < hi; ++i, u.Step()) {
            if (u.q < 0 || u.q >= frame_w) continue;
            column[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(u.q);
            first = std::min(first, i), end = i + 1;  // the texel moves one way along a row
        }
    }

    bool SameAs(const StraightColumns& o) const {
        return first == o.first && end == o.end &&
               std::equal(column.begin() + first, column.begin() + end, o.column.begin() + first);
    }

    // The pixels of [a, b) whose texel column lies in [texel_a, texel_b).
    void Reach(int texel_a, int texel_b, int& a, int& b) const {
        a = std::max(a, first);
        b = std::min(b, end);
        if (a >= b) return;
        const auto* c = column.data();
        if (c[a] <= c[b - 1]) {  // left to right
            a = static_cast<int>(std::partition_point(c + a, c + b, [&](std::int32_t t) { return t < texel_a; }) - c);
            b = static_cast<int>(std::partition_point(c + a, c + b, [&](std::int32_t t) { return t < texel_b; }) - c);
        } else {  // mirrored
            a = static_cast<int>(std::partition_point(c + a, c + b, [&](std::int32_t t) { return t >= texel_b; }) - c);
            b = static_cast<int>(std::partition_point(c + a, c + b, [&](std::int32_t t) { return t >= texel_a; }) - c);
        }
    }
};

// Each texel row's reach past its clear margins (FrameData::row_reach).
const std::vector<std::int32_t>& RowReach(FrameData& f);

// A frame that is not turned, where both triangles pick the same texels:
// one column table for the rows, and each texel row's clear margins
// skipped (a clear texel blends or adds nothing).
struct StraightRows {
    const StraightColumns* columns = nullptr;
    const std::vector<std::int32_t>* reach = nullptr;

    // The texels of the row's runs into row[a, b), cut to what shows; false
    // when this row needs the walk (its runs apart, or the triangles on
    // different texel rows).
    bool Texels(const TexelWalk& walk, const bool (&any)[2], const int (&ia)[2], const int (&ib)[2], int& a, int& b,
                std::uint32_t* row) const {
        std::int64_t v;
        if (any[0] && any[1]) {
            if (walk.rows[0].v.q != walk.rows[1].v.q || std::max(ia[0], ia[1]) > std::min(ib[0], ib[1])) return false;
            v = walk.rows[0].v.q;
            a = std::min(ia[0], ia[1]), b = std::max(ib[0], ib[1]);
        } else {
            const int k = any[0] ? 0 : 1;
            v = walk.rows[k].v.q;
            a = ia[k], b = ib[k];
        }
        if (v < 0 || v >= walk.fh) {
            b = a;
            return true;
        }
        const std::size_t r = static_cast<std::size_t>(v) * 2;
        columns->Reach((*reach)[r], (*reach)[r + 1], a, b);
        const auto* source = reinterpret_cast<const std::uint32_t*>(walk.texels + static_cast<std::size_t>(v) * walk.texel_pitch);
        const std::int32_t* column = columns->column.data();
        for (int i = a; i < b; ++i) row[i] = source[column[i]];
        return true;
    }
};

// The rows of a turned frame's box in order, from a first row on: each row's
// texels gathered into a row of the box's width, only the pixels whose texel
// can show. `columns` is storage for a frame that is not turned.
class RowMaker {
public:
    RowMaker(FrameData& frame, TexelWalk& walk, StraightColumns (&columns)[2], int lo, int hi, int j0);
    // The current row's texels into row[lo, hi): those written are [a, b)
    // (none when a >= b), the rest of the row is left as it was. Then on to
    // the next row.
    void Next(std::uint32_t* row, int& a, int& b);
    // The next `count` rows into texels (each `stride` pixels on from the
    // last), each row's written [a, b) into runs[2j], runs[2j + 1] (a == b
    // when none).
    void NextRows(std::uint32_t* texels, std::size_t stride, int* runs, int count);
    // The next `count` rows added onto the screen by `op` (Add or AddOpaque,
    // AVX2 machines only) as the blend loops add each row's texels: `out` is
    // the box's first row on the screen, each next row `stride` pixels on.
    void AddRows(std::uint32_t* out, std::ptrdiff_t stride, int count, BlendOp op, Tint tint);
    // On at row j instead, the rows between not walked.
    void Restart(int j);
    // Narrows the rows [j0, j1) to those where a pixel can take a texel
    // from the box inside the frame's clear margins: the rest draw nothing.
    void RowsThatShow(int& j0, int& j1) const;
    int Row() const { return j_; }

private:
    // The current row's runs [a[k], b[k]) for each triangle k that has one,
    // and the columns [lo, hi) they span.
    struct Runs {
        bool any[2];
        int a[2], b[2];
        int lo, hi;
        bool Empty() const { return hi <= lo; }
        bool Overlap() const { return any[0] && any[1] && std::max(a[0], a[1]) < std::min(b[0], b[1]); }
    };
    Runs RowRuns() const;
    void CutToMargins(Runs& r);
    void Gather(std::uint32_t* row, int& a, int& b);
    // The row's runs' texels into row, as Gather.
    void Fill(Runs r, std::uint32_t* row, int& a, int& b);
    void AddRuns(Runs r, std::uint32_t* out, BlendOp op, Tint tint);
    // Triangle k's run [a, b) of the current row added onto the row `out`,
    // from the texel steppers at a.
    void AddRun(int k, const Stepper& u, const Stepper& v, int a, int b, std::uint32_t* out, BlendOp op, Tint tint);
    // AddRows from each triangle's runs found for all the rows at once;
    // false (nothing drawn) when they cannot be.
    bool AddRowsFromRuns(std::uint32_t* out, std::ptrdiff_t stride, int count, BlendOp op, Tint tint);
    const TexelBox* Cut() const { return cut_to_margins_ ? &margins_ : nullptr; }
    // The walk's rows are started at the current row only when a row is
    // walked: rows found all at once need none of them.
    void CatchUp();

    TexelWalk& walk_;
    int lo_, hi_, j_;
    bool walk_behind_ = true;
    StraightRows straight_;
    TexelBox margins_;
    bool cut_to_margins_ = false;
};

// The quad's two triangles (corners 0 1 2 and 0 2 3) over the screen from
// (first_x, first_y), and the box of corners each one draws inside.
void QuadTriangles(const Pt (&corner)[4], const Pt (&tex)[4], int first_x, int first_y, Triangle (&tri)[2],
                   int (&box)[2][4]);

}  // namespace plat::detail
