// Rotated whole frames drawn by walking the screen pixels they cover back to
// their texels: far cheaper on the software renderer than its triangles,
// which build and blend a temporary surface per triangle.
#include "platform/draw_rotated.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "platform/blend_loops.h"
#include "platform/draw_direct.h"
#include "platform/owned_screen.h"
#include "platform/texel_walk.h"

namespace plat::detail {
namespace {

// Larger turned frames (rare) take the renderer's path.
constexpr int kMaxScratchSide = 1024;

struct Scratch {
    SDL_Texture* texture = nullptr;
    std::uint32_t gen = 0;
    int w = 0, h = 0;
} g_scratch;

SDL_Texture* ScratchFor(SDL_Renderer* r, int w, int h) {
    const std::uint32_t gen = RendererGeneration();
    if (g_scratch.gen != gen) g_scratch = Scratch{};  // died with its renderer
    if (g_scratch.texture && g_scratch.w >= w && g_scratch.h >= h) return g_scratch.texture;
    if (g_scratch.texture) SDL_DestroyTexture(g_scratch.texture);
    const int side_w = std::max({w, g_scratch.w, 128}), side_h = std::max({h, g_scratch.h, 128});
    g_scratch.texture = SDL_CreateTexture(r, kTextureFormat, SDL_TEXTUREACCESS_STREAMING, side_w, side_h);
    g_scratch.gen = gen;
    g_scratch.w = g_scratch.texture ? side_w : 0;
    g_scratch.h = g_scratch.texture ? side_h : 0;
    return g_scratch.texture;
}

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
    // The texel sums' growth a pixel along a row, and its quotient steps.
    std::int64_t u_dn = 0, v_dn = 0;
    Stepper u_steps, v_steps;

    // Not turned, only scaled or mirrored: the texel column hangs on the
    // screen column alone and the texel row on the screen row alone.
    bool Straight() const { return v_dn == 0 && w0_dy * s2s0_x + w1_dy * s2s1_x == 0; }
};

struct Pt {
    int x, y;
};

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
    t.u_steps = Stepper(0, t.u_dn, 0, area);
    t.v_steps = Stepper(0, t.v_dn, 0, area);
    t.ok = true;
    return t;
}

// One triangle followed down its rows: the three edge quotients that bound
// each row's run and the texel sums at the run's start, each row's from the
// last one's by their remainders rather than by dividing again.
struct TriangleRows {
    struct Edge {
        std::int64_t base = 0, dy = 0, dw = 0;  // base: the edge function plus its bias at the row's first pixel
        Stepper at;                             // base / |dw|, floored (dw != 0)
    };
    const Triangle* t = nullptr;
    Edge edge[3];
    Stepper u, v;  // texel sums at (row, col), stepping a row down
    int col = 0;
    bool started = false;

    void Start(const Triangle& tri, int j, int first_col) {
        t = &tri;
        const std::int64_t w[3] = {tri.w0 + j * tri.w0_dy, tri.w1 + j * tri.w1_dy, tri.w2 + j * tri.w2_dy};
        const std::int64_t dx[3] = {tri.w0_dx, tri.w1_dx, tri.w2_dx}, dy[3] = {tri.w0_dy, tri.w1_dy, tri.w2_dy};
        const int bias[3] = {tri.bias0, tri.bias1, tri.bias2};
        for (int e = 0; e < 3; ++e) {
            Edge& g = edge[e];
            g.base = w[e] + bias[e];
            g.dy = dy[e];
            g.dw = dx[e];
            if (g.dw != 0) g.at = Stepper(g.base, g.dy, 0, g.dw > 0 ? g.dw : -g.dw);
        }
        col = first_col;
        u = Stepper(w[0] * tri.s2s0_x + w[1] * tri.s2s1_x + tri.s2_x_area + tri.u_dn * col,
                    tri.w0_dy * tri.s2s0_x + tri.w1_dy * tri.s2s1_x, 0, tri.area);
        v = Stepper(w[0] * tri.s2s0_y + w[1] * tri.s2s1_y + tri.s2_y_area + tri.v_dn * col,
                    tri.w0_dy * tri.s2s0_y + tri.w1_dy * tri.s2s1_y, 0, tri.area);
        started = true;
    }

    void Down() {
        for (Edge& g : edge) {
            g.base += g.dy;
            if (g.dw != 0) g.at.Step();
        }
        u.Step();
        v.Step();
    }

    // Cuts [ia, ib) to the pixels inside all three edges (the row's run).
    void Inside(int& ia, int& ib) const {
        for (const Edge& g : edge) {
            if (g.dw == 0) {
                if (g.base < 0) ib = ia;
            } else if (g.dw > 0) {
                const std::int64_t first = -g.at.q;  // smallest i with base + i * dw >= 0
                if (first > ia) ia = static_cast<int>(std::min<std::int64_t>(first, ib));
            } else {
                const std::int64_t last = g.at.q;  // largest i with base + i * dw >= 0
                if (last + 1 < ib) ib = static_cast<int>(std::max<std::int64_t>(last + 1, ia));
            }
        }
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

// Left and right edge of the convex quad over the rows [ya, yb].
void SpanOver(const float q[4][2], float ya, float yb, float& lo, float& hi) {
    lo = 1e9f;
    hi = -1e9f;
    for (int k = 0; k < 4; ++k) {
        const float* a = q[k];
        const float* b = q[(k + 1) % 4];
        if (a[1] >= ya && a[1] <= yb) lo = std::min(lo, a[0]), hi = std::max(hi, a[0]);
        for (const float y : {ya, yb}) {
            if ((a[1] - y) * (b[1] - y) < 0) {
                const float x = a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]);
                lo = std::min(lo, x), hi = std::max(hi, x);
            }
        }
    }
}

// A scratch pixel that blends or adds nothing.
inline bool Blank(std::uint32_t p, bool additive) { return additive ? p == 0xFF000000u : (p >> 24) == 0; }

// Bands of rows, each blended over the part of the width that shows, so a
// turned frame costs about its visible area rather than its bounding box.
constexpr int kBands = 6;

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

    void StartRows(int j, int col) {
        for (int k = 0; k < 2; ++k)
            if (tri[k].ok) rows[k].Start(tri[k], j, col);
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
    // texel lies in the box [u0, u1) x [v0, v1): the texel sums grow by a
    // fixed step along the row, so each bound is one exact division.
    void CutToTexels(int k, int u0, int u1, int v0, int v1, int& ia, int& ib) {
        Stepper u, v;
        rows[k].AlongFrom(ia, u, v);
        const int from = ia;
        Between(u, tri[k].u_dn, u0, u1, from, ia, ib);
        Between(v, tri[k].v_dn, v0, v1, from, ia, ib);
    }

    // Narrows [ia, ib) to the pixels i where lo <= the quotient < hi, the
    // stepper `s` standing at pixel `from` and its sum growing by dn a pixel.
    static void Between(const Stepper& s, std::int64_t dn, std::int64_t lo, std::int64_t hi, int from, int& ia, int& ib) {
        if (ia >= ib) return;
        const std::int64_t n = s.q * s.area + s.r;               // the sum at `from`
        const std::int64_t at_lo = lo * s.area - n, at_hi = hi * s.area - 1 - n;  // n + t dn in [lo area, hi area - 1]
        std::int64_t first, last;                              // t, pixels past `from`
        if (dn == 0) {
            if (at_lo > 0 || at_hi < 0) ib = ia;
            return;
        }
        if (dn > 0) {
            first = -FloorDiv(-at_lo, dn);
            last = FloorDiv(at_hi, dn);
        } else {
            first = -FloorDiv(at_hi, -dn);
            last = FloorDiv(-at_lo, -dn);
        }
        ia = static_cast<int>(std::clamp<std::int64_t>(from + first, ia, ib));
        ib = static_cast<int>(std::clamp<std::int64_t>(from + last + 1, ia, ib));
    }

    // The texels of triangle k's run into row[ia, ib) of the current row,
    // the second triangle over the first as the renderer writes them.
    void Texels(int k, int ia, int ib, std::uint32_t* row) {
        Stepper u, v;
        rows[k].AlongFrom(ia, u, v);
        const TexelSource frame{reinterpret_cast<const std::uint32_t*>(texels),
                                static_cast<std::ptrdiff_t>(texel_pitch / 4), fw, fh};
        WalkTexels(frame, u, v, ia, ib, row);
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

// Our own screen: each row's texels gathered, then blended straight in by
// the blend loops with the draw's tint (a see-through texel, or a black one
// when adding, changes nothing), inside the clip.
void DrawStraight(const RotatedDraw& d, FrameData& frame, TexelWalk& walk, int w, int h) {
    const SDL_Rect c = Draw_ClipToScreen(d.clip);
    const int lo = std::max(0, c.x - walk.x0), hi = std::min(w, c.x + c.w - walk.x0);
    const int j0 = std::max(0, c.y - walk.y0), j1 = std::min(h, c.y + c.h - walk.y0);
    if (hi <= lo || j1 <= j0) return;
    static std::vector<std::uint32_t> row;
    row.resize(static_cast<std::size_t>(w));
    const ScreenPixels screen = OwnedScreen_Pixels();
    // The renderer's triangles blend by its general loop, tinted or not.
    const BlendOp op = d.blend == SDL_BLENDMODE_ADD ? BlendOp::Add : BlendOp::BlendGeneral;
    const Tint tint{d.colour.r, d.colour.g, d.colour.b, d.colour.a};
    walk.StartRows(j0, lo);
    // Mirrored or scaled but not turned (a garden's mirrored flowers): every
    // row takes the same texel columns, found once.
    static StraightColumns columns[2];
    StraightRows straight;
    if ((!walk.tri[0].ok || walk.tri[0].Straight()) && (!walk.tri[1].ok || walk.tri[1].Straight())) {
        for (int k = 0; k < 2; ++k)
            if (walk.tri[k].ok) columns[k].Find(walk.rows[k], lo, hi, walk.fw);
        if (!frame.locked && (!walk.tri[0].ok || !walk.tri[1].ok || columns[0].SameAs(columns[1]))) {
            straight.columns = &columns[walk.tri[0].ok ? 0 : 1];
            straight.reach = &RowReach(frame);
        }
    }
    // A frame being written (locked) may not match the margins found last.
    const TexelBox margins =
        frame.locked ? TexelBox{0, walk.fw, 0, walk.fh} : TexelBox::InsideMargins(RowReach(frame), walk.fw);
    // Cutting costs a few divisions a row: worth it for wide margins only.
    const bool cut_to_margins = std::int64_t{margins.u1 - margins.u0} * (margins.v1 - margins.v0) * 4 <=
                                std::int64_t{walk.fw} * walk.fh * 3;
    for (int j = j0; j < j1; ++j, walk.NextRow()) {
        int ia[2], ib[2], used_lo = hi, used_hi = lo;
        bool any[2];
        for (int k = 0; k < 2; ++k) {
            any[k] = walk.Run(k, j, lo, hi, ia[k], ib[k]);
            if (any[k]) used_lo = std::min(used_lo, ia[k]), used_hi = std::max(used_hi, ib[k]);
        }
        if (used_hi <= used_lo) continue;
        if (!straight.columns || !straight.Texels(walk, any, ia, ib, used_lo, used_hi, row.data())) {
            // Pixels whose texel lies in the frame's clear margins blend
            // nothing: each run is cut to the box inside them, unless the
            // runs share pixels (the second then goes over the first as it is).
            if (cut_to_margins && !(any[0] && any[1] && std::max(ia[0], ia[1]) < std::min(ib[0], ib[1]))) {
                used_lo = hi, used_hi = lo;
                for (int k = 0; k < 2; ++k) {
                    if (!any[k]) continue;
                    walk.CutToTexels(k, margins.u0, margins.u1, margins.v0, margins.v1, ia[k], ib[k]);
                    any[k] = ia[k] < ib[k];
                    if (any[k]) used_lo = std::min(used_lo, ia[k]), used_hi = std::max(used_hi, ib[k]);
                }
                if (used_hi <= used_lo) continue;
            }
            std::fill(row.begin() + used_lo, row.begin() + used_hi, 0u);
            for (int k = 0; k < 2; ++k)
                if (any[k]) walk.Texels(k, ia[k], ib[k], row.data());
        }
        if (used_hi <= used_lo) continue;
        std::uint32_t* out = screen.pixels + static_cast<std::ptrdiff_t>(walk.y0 + j) * screen.stride + walk.x0;
        BlendSpan(op, tint, row.data() + used_lo, out + used_lo, used_hi - used_lo);
    }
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

// Small frames turned by a quarter again and again (a border's crawling
// sparks, one turn to a side) keep the texels the walk picked for them. The
// walk hangs only on the corners' places relative to each other, so the same
// frame at the same turn and scale anywhere on the screen picks the same
// texels; kept, a draw is only its blend.
constexpr int kMaxKeptArea = 2048;
constexpr std::size_t kMaxKeptWalks = 256;

struct KeptKey {
    const ImageData* data = nullptr;
    std::uint64_t version = 0;
    int frame = 0;
    int corners[8] = {};  // from the box's top-left corner
    bool operator==(const KeptKey& o) const {
        return data == o.data && version == o.version && frame == o.frame &&
               std::equal(std::begin(corners), std::end(corners), std::begin(o.corners));
    }
};

struct KeptKeyHash {
    std::size_t operator()(const KeptKey& k) const {
        std::uint64_t h = reinterpret_cast<std::uintptr_t>(k.data) ^ (k.version * 0x9E3779B97F4A7C15ull) ^
                          static_cast<std::uint64_t>(k.frame);
        for (const int c : k.corners) h = (h ^ static_cast<std::uint32_t>(c)) * 0x100000001B3ull;
        return static_cast<std::size_t>(h);
    }
};

struct KeptWalk {
    int w = 0, h = 0;
    std::vector<std::uint32_t> texels;  // w x h, clear where the frame does not reach
    std::vector<int> runs;              // each row's [first, end) of texels the walk wrote
};

std::unordered_map<KeptKey, KeptWalk, KeptKeyHash> g_kept;

// The whole frame walked over its own box (origin at the box's corner), row by row as DrawStraight walks it.
void WalkWhole(TexelWalk& walk, KeptWalk& out) {
    out.texels.assign(static_cast<std::size_t>(out.w) * out.h, 0u);
    out.runs.assign(static_cast<std::size_t>(out.h) * 2, 0);
    walk.StartRows(0, 0);
    for (int j = 0; j < out.h; ++j, walk.NextRow()) {
        int ia[2], ib[2], used_lo = out.w, used_hi = 0;
        bool any[2];
        for (int k = 0; k < 2; ++k) {
            any[k] = walk.Run(k, j, 0, out.w, ia[k], ib[k]);
            if (any[k]) used_lo = std::min(used_lo, ia[k]), used_hi = std::max(used_hi, ib[k]);
        }
        if (used_hi <= used_lo) continue;
        std::uint32_t* row = out.texels.data() + static_cast<std::size_t>(j) * out.w;
        for (int k = 0; k < 2; ++k)
            if (any[k]) walk.Texels(k, ia[k], ib[k], row);
        out.runs[static_cast<std::size_t>(j) * 2] = used_lo;
        out.runs[static_cast<std::size_t>(j) * 2 + 1] = used_hi;
    }
}

// A quarter-turned small frame on our own screen from its kept walk; false
// when the draw is not one of those.
bool DrawKept(const RotatedDraw& d, const ImageData& data, const PixelBuffer& px, const Pt (&corner)[4], const Pt (&tex)[4],
              int min_x, int min_y, int max_x, int max_y) {
    const int w = max_x - min_x, h = max_y - min_y;
    if (std::fmod(d.degrees, 90.0f) != 0.0f || w * h > kMaxKeptArea || w <= 0 || h <= 0) return false;
    KeptKey key{&data, data.version, d.frame, {}};
    Pt rel[4];
    for (int k = 0; k < 4; ++k) {
        rel[k] = Pt{corner[k].x - min_x, corner[k].y - min_y};
        key.corners[2 * k] = rel[k].x;
        key.corners[2 * k + 1] = rel[k].y;
    }
    auto found = g_kept.find(key);
    if (found == g_kept.end()) {
        if (g_kept.size() >= kMaxKeptWalks) g_kept.clear();
        Triangle tri[2];
        int box[2][4];
        QuadTriangles(rel, tex, 0, 0, tri, box);
        TexelWalk walk{tri, box, 0, 0, px.data.data(), static_cast<std::size_t>(px.pitch), px.width, px.height, {}};
        KeptWalk kept;
        kept.w = w, kept.h = h;
        WalkWhole(walk, kept);
        found = g_kept.emplace(key, std::move(kept)).first;
    }
    const KeptWalk& kept = found->second;
    const SDL_Rect c = Draw_ClipToScreen(d.clip);
    const int lo = c.x - min_x, hi = c.x + c.w - min_x;
    const int j0 = std::max(0, c.y - min_y), j1 = std::min(h, c.y + c.h - min_y);
    const ScreenPixels screen = OwnedScreen_Pixels();
    const BlendOp op = d.blend == SDL_BLENDMODE_ADD ? BlendOp::Add : BlendOp::BlendGeneral;
    const Tint tint{d.colour.r, d.colour.g, d.colour.b, d.colour.a};
    for (int j = j0; j < j1; ++j) {
        const int a = std::max(lo, kept.runs[static_cast<std::size_t>(j) * 2]);
        const int b = std::min(hi, kept.runs[static_cast<std::size_t>(j) * 2 + 1]);
        if (b <= a) continue;
        std::uint32_t* out = screen.pixels + static_cast<std::ptrdiff_t>(min_y + j) * screen.stride + min_x;
        BlendSpan(op, tint, kept.texels.data() + static_cast<std::size_t>(j) * kept.w + a, out + a, b - a);
    }
    return true;
}

// SDL's renderer (OpenGL): the texels into a scratch texture, blended in
// bands by the renderer.
bool DrawThroughScratch(SDL_Renderer* r, const RotatedDraw& d, const TexelWalk& frame_walk, const float q[4][2], int w,
                        int h) {
    SDL_Texture* scratch = ScratchFor(r, w, h);
    if (!scratch) return false;
    const SDL_Rect area{0, 0, w, h};
    void* out = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(scratch, &area, &out, &pitch) != 0) return false;
    // Additive texels get their tint baked in: the renderer's additive loop
    // is twice as fast on opaque pixels with no colour of their own. The
    // frame is tinted once, not once for every pixel it covers.
    const bool additive = d.blend == SDL_BLENDMODE_ADD;
    TexelWalk walk = frame_walk;
    if (additive) {
        static std::vector<std::uint32_t> tinted;
        const int fw = walk.fw, fh = walk.fh;
        tinted.resize(static_cast<std::size_t>(fw) * fh);
        const std::uint32_t tint = (std::uint32_t{d.colour.a} << 24) | (std::uint32_t{d.colour.r} << 16) |
                                   (std::uint32_t{d.colour.g} << 8) | d.colour.b;
        for (int y = 0; y < fh; ++y)
            for (int x = 0; x < fw; ++x) {
                std::uint32_t t;
                std::memcpy(&t, walk.texels + static_cast<std::size_t>(y) * walk.texel_pitch + static_cast<std::size_t>(x) * 4, 4);
                tinted[static_cast<std::size_t>(y) * fw + x] = AdditiveTexel(t, tint);
            }
        walk.texels = reinterpret_cast<const std::uint8_t*>(tinted.data());
        walk.texel_pitch = static_cast<std::size_t>(fw) * 4;
    }
    const int x0 = walk.x0, y0 = walk.y0;
    SDL_Rect bands[kBands];
    int band_count = 0;
    const int band_h = (h + kBands - 1) / kBands;
    walk.StartRows(0, 0);
    for (int b0 = 0; b0 < h; b0 += band_h) {
        const int b1 = std::min(h, b0 + band_h);
        float lo, hi;
        SpanOver(q, y0 + b0 + 0.5f, y0 + b1 - 0.5f, lo, hi);
        // A pixel or two of slack: the span is only for skipping empty columns.
        const int i0 = std::max(0, static_cast<int>(std::floor(lo)) - 1 - x0);
        const int i1 = std::min(w, static_cast<int>(std::ceil(hi)) + 1 - x0);
        if (i1 <= i0) {
            for (int j = b0; j < b1; ++j) walk.NextRow();
            continue;
        }
        int used_lo = i1, used_hi = i0;  // columns that change the screen
        for (int j = b0; j < b1; ++j, walk.NextRow()) {
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out) +
                                                         static_cast<std::ptrdiff_t>(j) * pitch);
            std::fill(row + i0, row + i1, additive ? 0xFF000000u : 0u);  // adds or blends nothing
            for (int k = 0; k < 2; ++k) {
                int ia, ib;
                if (walk.Run(k, j, i0, i1, ia, ib)) walk.Texels(k, ia, ib, row);
            }
            // Clear texels leave the screen as it was: the band's blend can skip them.
            for (int i = i0; i < used_lo; ++i)
                if (!Blank(row[i], additive)) {
                    used_lo = i;
                    break;
                }
            for (int i = i1 - 1; i >= std::max(used_lo, used_hi); --i)
                if (!Blank(row[i], additive)) {
                    used_hi = i + 1;
                    break;
                }
        }
        if (used_hi > used_lo) bands[band_count++] = SDL_Rect{used_lo, b0, used_hi - used_lo, b1 - b0};
    }
    SDL_UnlockTexture(scratch);
    SDL_SetTextureBlendMode(scratch, d.blend);
    SDL_SetTextureColorMod(scratch, additive ? 255 : d.colour.r, additive ? 255 : d.colour.g, additive ? 255 : d.colour.b);
    SDL_SetTextureAlphaMod(scratch, additive ? 255 : d.colour.a);
    for (int k = 0; k < band_count; ++k) {
        const SDL_Rect dst{x0 + bands[k].x, y0 + bands[k].y, bands[k].w, bands[k].h};
        SDL_RenderCopy(r, scratch, &bands[k], &dst);
    }
    return true;
}

}  // namespace

bool Draw_Rotated(const RotatedDraw& d) {
    SDL_Renderer* r = Renderer();
    if (!r || !d.img || (d.blend != SDL_BLENDMODE_BLEND && d.blend != SDL_BLENDMODE_ADD)) return false;
    // An untinted opaque blend through the renderer would take its fast
    // blend loop, which rounds differently from its triangles: there keep
    // the triangles' look. Our own loops round either way.
    const SDL_Color& k = d.colour;
    if (d.blend == SDL_BLENDMODE_BLEND && k.r == 255 && k.g == 255 && k.b == 255 && k.a == 255 && !OwnedScreen_Active())
        return false;
    ImageData& data = d.img->Data();
    if (d.frame < 0 || d.frame >= static_cast<int>(data.frames.size())) return true;
    Image_EnsurePixels(data);
    const PixelBuffer& px = data.frames[static_cast<std::size_t>(d.frame)].pixels;
    const int fw = px.width, fh = px.height;
    if (fw <= 0 || fh <= 0 || px.format != PixelFormat::BGRA32) return false;

    const float rad = d.degrees * 3.14159265358979f / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    // The corners as the quad path places them, cut to whole pixels the way
    // the renderer takes its vertices.
    const float local[4][2] = {{-d.hx, -d.hy}, {fw - d.hx, -d.hy}, {fw - d.hx, fh - d.hy}, {-d.hx, fh - d.hy}};
    const Pt tex[4] = {{0, 0}, {fw, 0}, {fw, fh}, {0, fh}};
    Pt corner[4];
    float q[4][2];
    int min_x = 1 << 30, min_y = 1 << 30, max_x = -(1 << 30), max_y = -(1 << 30);
    for (int k = 0; k < 4; ++k) {
        const float lx = local[k][0] * d.scale_x, ly = local[k][1] * d.scale_y;
        const float fx = d.x + lx * c - ly * s, fy = d.y + lx * s + ly * c;
        if (!(std::fabs(fx) < 1e6f && std::fabs(fy) < 1e6f)) return false;
        corner[k] = Pt{static_cast<int>(fx), static_cast<int>(fy)};
        q[k][0] = static_cast<float>(corner[k].x);
        q[k][1] = static_cast<float>(corner[k].y);
        min_x = std::min(min_x, corner[k].x), max_x = std::max(max_x, corner[k].x);
        min_y = std::min(min_y, corner[k].y), max_y = std::max(max_y, corner[k].y);
    }
    // Each triangle covers its corners' box, right and bottom edges left out.
    const int x0 = std::max(0, min_x), y0 = std::max(0, min_y);
    const int x1 = std::min(kLogicalW, max_x), y1 = std::min(kLogicalH, max_y);
    const int w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0) return true;  // off the screen, or no area
    if (w > kMaxScratchSide || h > kMaxScratchSide) return false;
    if (OwnedScreen_Active() && DrawKept(d, data, px, corner, tex, min_x, min_y, max_x, max_y)) return true;

    Triangle tri[2];
    int box[2][4];  // each triangle only draws inside its own box
    QuadTriangles(corner, tex, x0, y0, tri, box);
    if (!tri[0].ok && !tri[1].ok) return true;

    TexelWalk walk{tri, box, x0, y0, px.data.data(), static_cast<std::size_t>(px.pitch), fw, fh, {}};
    if (OwnedScreen_Active()) {
        DrawStraight(d, data.frames[static_cast<std::size_t>(d.frame)], walk, w, h);
        return true;
    }
    return DrawThroughScratch(r, d, walk, q, w, h);
}

}  // namespace plat::detail
