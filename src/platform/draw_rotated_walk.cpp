// The walk of a turned frame: triangle set-up and the rows it is gathered by.
#include "platform/draw_rotated_walk.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/image_data.h"
#include "platform/triangle_runs.h"

namespace plat::detail {
namespace {

std::int64_t Cross(Pt a, Pt b, std::int64_t cx, std::int64_t cy) {
    return static_cast<std::int64_t>(b.x - a.x) * (cy - a.y) - static_cast<std::int64_t>(b.y - a.y) * (cx - a.x);
}

bool TopLeft(Pt a, Pt b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

Triangle SetUp(Pt d0, Pt d1, Pt d2, Pt s0, Pt s1, Pt s2, int first_x, int first_y) {
    Triangle t;
    std::int64_t area = Cross(d0, d1, d2.x, d2.y);
    if (area == 0) return t;
    const int maxx = std::max({s0.x, s1.x, s2.x}), minx = std::min({s0.x, s1.x, s2.x});
    const int maxy = std::max({s0.y, s1.y, s2.y}), miny = std::min({s0.y, s1.y, s2.y});
    for (Pt* s : {&s0, &s1, &s2}) {
        if (maxx > minx && s->x == maxx) --s->x;
        if (maxy > miny && s->y == maxy) --s->y;
    }
    const bool clockwise = area > 0;
    area = area < 0 ? -area : area;
    const int sign = clockwise ? 1 : -1;
    t.w0_dx = sign * static_cast<std::int64_t>(d1.y - d2.y) * 2;
    t.w1_dx = sign * static_cast<std::int64_t>(d2.y - d0.y) * 2;
    t.w2_dx = sign * static_cast<std::int64_t>(d0.y - d1.y) * 2;
    t.w0_dy = sign * static_cast<std::int64_t>(d2.x - d1.x) * 2;
    t.w1_dy = sign * static_cast<std::int64_t>(d0.x - d2.x) * 2;
    t.w2_dy = sign * static_cast<std::int64_t>(d1.x - d0.x) * 2;
    const std::int64_t px = first_x * 2 + 1, py = first_y * 2 + 1;
    t.w0 = sign * Cross(d1, d2, px, py);
    t.w1 = sign * Cross(d2, d0, px, py);
    t.w2 = sign * Cross(d0, d1, px, py);
    t.bias0 = TopLeft(d1, d2, clockwise) ? 0 : -1;
    t.bias1 = TopLeft(d2, d0, clockwise) ? 0 : -1;
    t.bias2 = TopLeft(d0, d1, clockwise) ? 0 : -1;
    t.s2s0_x = s0.x - s2.x;
    t.s2s1_x = s1.x - s2.x;
    t.s2s0_y = s0.y - s2.y;
    t.s2s1_y = s1.y - s2.y;
    t.s2_x_area = s2.x * area;
    t.s2_y_area = s2.y * area;
    t.area = area;
    t.u_dn = t.w0_dx * t.s2s0_x + t.w1_dx * t.s2s1_x;
    t.v_dn = t.w0_dx * t.s2s0_y + t.w1_dx * t.s2s1_y;
    t.u_dy = t.w0_dy * t.s2s0_x + t.w1_dy * t.s2s1_x;
    t.v_dy = t.w0_dy * t.s2s0_y + t.w1_dy * t.s2s1_y;
    t.u_steps = Stepper(0, t.u_dn, 0, area);
    t.v_steps = Stepper(0, t.v_dn, 0, area);
    t.u_lanes = LaneSteps::Along(t.u_steps);
    t.v_lanes = LaneSteps::Along(t.v_steps);
    t.s_x0 = std::min({s0.x, s1.x, s2.x}), t.s_x1 = std::max({s0.x, s1.x, s2.x});
    t.s_y0 = std::min({s0.y, s1.y, s2.y}), t.s_y1 = std::max({s0.y, s1.y, s2.y});
    t.ok = true;
    return t;
}

// A row of scratch texels at least `width` wide, for rows gathered before
// they are added.
std::uint32_t* ScratchRow(int width) {
    static std::vector<std::uint32_t> row;
    row.resize(std::max(row.size(), static_cast<std::size_t>(width)));
    return row.data();
}

// The rows (real, pixel rows of the box) between which triangle t can take
// a texel from the box b: its sides bound two texel sums that are linear in
// the pixel, so the pixels inside all four lie in a parallelogram, and its
// corners give its top and bottom. False when the sums do not fix a pixel.
bool BoxRows(const Triangle& t, const TexelBox& b, double& top, double& bottom) {
    const auto u_dy = static_cast<double>(t.u_dy), v_dy = static_cast<double>(t.v_dy);
    const auto u_dn = static_cast<double>(t.u_dn), v_dn = static_cast<double>(t.v_dn);
    const double det = u_dn * v_dy - u_dy * v_dn;
    if (det == 0) return false;
    const auto u_at = static_cast<double>(t.USum(0)), v_at = static_cast<double>(t.VSum(0));
    const auto area = static_cast<double>(t.area);
    const double us[2] = {b.u0 * area - u_at, b.u1 * area - 1 - u_at};
    const double vs[2] = {b.v0 * area - v_at, b.v1 * area - 1 - v_at};
    top = 1e300, bottom = -1e300;
    for (const double cu : us)
        for (const double cv : vs) {
            const double j = (u_dn * cv - v_dn * cu) / det;
            top = std::min(top, j), bottom = std::max(bottom, j);
        }
    return true;
}

}  // namespace

// Each texel row's reach past its clear margins (FrameData::row_reach).
const std::vector<std::int32_t>& RowReach(FrameData& f) {
    if (!f.row_reach_stale) return f.row_reach;
    const PixelBuffer& px = f.pixels;
    f.row_reach.assign(static_cast<std::size_t>(px.height) * 2, 0);
    for (int y = 0; y < px.height; ++y) {
        std::uint32_t row_px;
        int a = 0, b = px.width;
        auto alpha = [&](int x) {
            std::memcpy(&row_px, px.data.data() + static_cast<std::size_t>(y) * px.pitch + static_cast<std::size_t>(x) * 4, 4);
            return row_px >> 24;
        };
        while (a < b && alpha(a) == 0) ++a;
        while (b > a && alpha(b - 1) == 0) --b;
        f.row_reach[static_cast<std::size_t>(y) * 2] = a;
        f.row_reach[static_cast<std::size_t>(y) * 2 + 1] = b;
    }
    f.row_reach_stale = false;
    return f.row_reach;
}

RowMaker::RowMaker(FrameData& frame, TexelWalk& walk, StraightColumns (&columns)[2], int lo, int hi, int j0)
    : walk_(walk), lo_(lo), hi_(hi), j_(j0) {
    // A frame being written (locked) may not match the margins found last.
    margins_ = frame.locked ? TexelBox{0, walk.fw, 0, walk.fh} : TexelBox::InsideMargins(RowReach(frame), walk.fw);
    // Cutting steps four more edges a row: worth it for wide margins only.
    cut_to_margins_ = std::int64_t{margins_.u1 - margins_.u0} * (margins_.v1 - margins_.v0) * 4 <=
                      std::int64_t{walk.fw} * walk.fh * 3;
    // Mirrored or scaled but not turned (a garden's mirrored flowers): every
    // row takes the same texel columns, found once.
    if ((!walk.tri[0].ok || walk.tri[0].Straight()) && (!walk.tri[1].ok || walk.tri[1].Straight())) {
        CatchUp();
        for (int k = 0; k < 2; ++k)
            if (walk.tri[k].ok) columns[k].Find(walk.rows[k], lo, hi, walk.fw);
        if (!frame.locked && (!walk.tri[0].ok || !walk.tri[1].ok || columns[0].SameAs(columns[1]))) {
            straight_.columns = &columns[walk.tri[0].ok ? 0 : 1];
            straight_.reach = &RowReach(frame);
        }
    }
}

void RowMaker::Restart(int j) {
    j_ = j;
    walk_behind_ = true;
}

void RowMaker::CatchUp() {
    if (!walk_behind_) return;
    walk_.StartRows(j_, lo_, Cut());
    walk_behind_ = false;
}

void RowMaker::RowsThatShow(int& j0, int& j1) const {
    if (margins_.u0 >= margins_.u1 || margins_.v0 >= margins_.v1) {
        j1 = j0;  // every texel clear
        return;
    }
    double top = 1e300, bottom = -1e300;
    for (int k = 0; k < 2; ++k) {
        double a, b;
        if (!walk_.tri[k].ok) continue;
        if (!BoxRows(walk_.tri[k], margins_, a, b)) return;
        top = std::min(top, a), bottom = std::max(bottom, b);
    }
    if (top > bottom) return;
    // A row of slack each way: the corners are found in doubles.
    const double first = std::floor(top) - 1, last = std::ceil(bottom) + 1;
    if (first > j0) j0 = first < j1 ? static_cast<int>(first) : j1;
    if (last + 1 < j1) j1 = last + 1 > j0 ? static_cast<int>(last + 1) : j0;
}

void RowMaker::Next(std::uint32_t* row, int& a, int& b) {
    CatchUp();
    Gather(row, a, b);
    walk_.NextRow();
    ++j_;
}

void RowMaker::NextRows(std::uint32_t* texels, std::size_t stride, int* runs, int count) {
    for (int j = 0; j < count; ++j, texels += stride) {
        int a, b;
        Next(texels, a, b);
        runs[2 * j] = a, runs[2 * j + 1] = std::max(a, b);
    }
}

void RowMaker::AddRows(std::uint32_t* out, std::ptrdiff_t stride, int count, BlendOp op, Tint tint) {
    if (!straight_.columns && AddRowsFromRuns(out, stride, count, op, tint)) return;
    CatchUp();
    for (int j = 0; j < count; ++j, out += stride) {
        const Runs r = RowRuns();
        // Rows not turned, and runs that share pixels, are gathered first.
        if (straight_.columns || r.Overlap()) {
            std::uint32_t* row = ScratchRow(hi_);
            int a, b;
            Fill(r, row, a, b);
            if (a < b) BlendSpan(op, tint, row + a, out + a, b - a);
        } else if (!r.Empty()) {
            AddRuns(r, out, op, tint);
        }
        walk_.NextRow();
        ++j_;
    }
}

bool RowMaker::AddRowsFromRuns(std::uint32_t* out, std::ptrdiff_t stride, int count, BlendOp op, Tint tint) {
    static std::vector<RowRun> found[2];
    bool any_triangle = false;
    for (int k = 0; k < 2; ++k) {
        if (!walk_.tri[k].ok) continue;
        found[k].resize(std::max(found[k].size(), static_cast<std::size_t>(count)));
        if (!TriangleRuns(walk_.tri[k], walk_.box[k], walk_.x0, walk_.y0, j_, count, lo_, hi_, Cut(), found[k].data()))
            return false;
        any_triangle = true;
    }
    if (!any_triangle) return false;
    const auto has = [&](int k, int j) { return walk_.tri[k].ok && found[k][j].a < found[k][j].b; };
    // Runs that share pixels (a quad folded by its corners' rounding) go
    // one over the other as the walk gathers them: the walk draws those.
    for (int j = 0; j < count; ++j)
        if (has(0, j) && has(1, j) && std::max(found[0][j].a, found[1][j].a) < std::min(found[0][j].b, found[1][j].b))
            return false;
    // The runs of a row share no pixel, so each triangle goes on whole.
    for (int k = 0; k < 2; ++k) {
        if (!walk_.tri[k].ok) continue;
        if (walk_.tri[k].TexelsInside(walk_.fw, walk_.fh) &&
            AddTriangleRuns(walk_.tri[k], walk_.Source(), found[k].data(), count, op, tint, out, stride))
            continue;
        std::uint32_t* row = out;
        for (int j = 0; j < count; ++j, row += stride) {
            const RowRun& run = found[k][j];
            if (!has(k, j) || run.cut_a >= run.cut_b) continue;
            Stepper u, v;
            walk_.AlongAt(k, run.uq, run.ur, run.vq, run.vr, u, v);
            AddRun(k, u, v, run.cut_a, run.cut_b, row, op, tint);
        }
    }
    j_ += count;
    walk_behind_ = true;
    return true;
}

RowMaker::Runs RowMaker::RowRuns() const {
    Runs r;
    r.lo = hi_, r.hi = lo_;
    for (int k = 0; k < 2; ++k) {
        r.any[k] = walk_.Run(k, j_, lo_, hi_, r.a[k], r.b[k]);
        if (r.any[k]) r.lo = std::min(r.lo, r.a[k]), r.hi = std::max(r.hi, r.b[k]);
    }
    return r;
}

// Pixels whose texel lies in the frame's clear margins blend nothing: each
// run is cut to the box inside them, unless the runs share pixels (the
// second then goes over the first as it is).
void RowMaker::CutToMargins(Runs& r) {
    if (!cut_to_margins_ || r.Overlap()) return;
    r.lo = hi_, r.hi = lo_;
    for (int k = 0; k < 2; ++k) {
        if (!r.any[k]) continue;
        walk_.CutToBox(k, r.a[k], r.b[k]);
        r.any[k] = r.a[k] < r.b[k];
        if (r.any[k]) r.lo = std::min(r.lo, r.a[k]), r.hi = std::max(r.hi, r.b[k]);
    }
}

void RowMaker::Gather(std::uint32_t* row, int& used_lo, int& used_hi) { Fill(RowRuns(), row, used_lo, used_hi); }

void RowMaker::Fill(Runs r, std::uint32_t* row, int& used_lo, int& used_hi) {
    used_lo = r.lo, used_hi = r.hi;
    if (r.Empty()) return;
    if (straight_.columns && straight_.Texels(walk_, r.any, r.a, r.b, used_lo, used_hi, row)) return;
    CutToMargins(r);
    used_lo = r.lo, used_hi = r.hi;
    if (r.Empty()) return;
    std::fill(row + used_lo, row + used_hi, 0u);
    for (int k = 0; k < 2; ++k)
        if (r.any[k]) walk_.Texels(k, r.a[k], r.b[k], row);
}

// A turned row's runs apart from each other, added one by one.
void RowMaker::AddRuns(Runs r, std::uint32_t* out, BlendOp op, Tint tint) {
    CutToMargins(r);
    for (int k = 0; k < 2; ++k) {
        if (!r.any[k]) continue;
        Stepper u, v;
        walk_.rows[k].AlongFrom(r.a[k], u, v);
        AddRun(k, u, v, r.a[k], r.b[k], out, op, tint);
    }
}

// A run whose texels may leave the frame, or whose sums could leave 32
// bits, is gathered first.
void RowMaker::AddRun(int k, const Stepper& u, const Stepper& v, int a, int b, std::uint32_t* out, BlendOp op,
                      Tint tint) {
    if (walk_.CanAddAsWalked(k, a, b) && walk_.AddTexelsFrom(k, u, v, a, b, op, tint, out)) return;
    std::uint32_t* run = ScratchRow(hi_);
    std::fill(run + a, run + b, 0u);
    WalkTexels(walk_.Source(), u, v, a, b, run);
    BlendSpan(op, tint, run + a, out + a, b - a);
}

// The quad's two triangles (corners 0 1 2 and 0 2 3) over the screen from
// (first_x, first_y), and the box of corners each one draws inside.
void QuadTriangles(const Pt (&corner)[4], const Pt (&tex)[4], int first_x, int first_y, Triangle (&tri)[2],
                   int (&box)[2][4]) {
    auto fixed = [](Pt p) { return Pt{p.x * 2, p.y * 2}; };
    tri[0] = SetUp(fixed(corner[0]), fixed(corner[1]), fixed(corner[2]), tex[0], tex[1], tex[2], first_x, first_y);
    tri[1] = SetUp(fixed(corner[0]), fixed(corner[2]), fixed(corner[3]), tex[0], tex[2], tex[3], first_x, first_y);
    const int ids[2][3] = {{0, 1, 2}, {0, 2, 3}};
    for (int k = 0; k < 2; ++k) {
        box[k][0] = box[k][2] = corner[ids[k][0]].x;
        box[k][1] = box[k][3] = corner[ids[k][0]].y;
        for (int v : ids[k]) {
            box[k][0] = std::min(box[k][0], corner[v].x), box[k][2] = std::max(box[k][2], corner[v].x);
            box[k][1] = std::min(box[k][1], corner[v].y), box[k][3] = std::max(box[k][3], corner[v].y);
        }
    }
}

}  // namespace plat::detail
