// The screen pixels a recorded call can change, worked out from the call
// alone as its carrying out places it, with a margin for the cuts to whole
// pixels and the renderer's rounding.
#include "platform/draw_call_box.h"

#include <algorithm>
#include <cmath>

namespace plat::detail {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kMargin = 2;
constexpr float kFar = 1e6f;  // past this a place is not cut to pixels the usual way

struct Extent {
    float x0 = kFar, y0 = kFar, x1 = -kFar, y1 = -kFar;
    bool wild = false;  // a corner not a finite place on or near the screen

    void Add(float x, float y) {
        if (!(std::fabs(x) < kFar && std::fabs(y) < kFar)) {
            wild = true;
            return;
        }
        x0 = std::min(x0, x), y0 = std::min(y0, y);
        x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    // Corner (lx, ly) of a shape in its own pixels, placed at (x, y) by scale and rotation.
    void AddPlaced(float lx, float ly, float x, float y, float sx, float sy, float c, float s) {
        const float px = lx * sx, py = ly * sy;
        Add(x + px * c - py * s, y + px * s + py * c);
    }
};

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return SDL_Rect{0, 0, 0, 0};
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

SDL_Rect Draw_CallBox(const DrawCommand& c, const Vertex* vertices) {
    const SDL_Rect screen{0, 0, kLogicalW, kLogicalH};
    const DrawState& st = c.state;
    const float ox = st.origin_x, oy = st.origin_y;
    const float rad = st.rotation * kPi / 180.0f;
    const float cs = st.rotation == 0 ? 1.0f : std::cos(rad), sn = st.rotation == 0 ? 0.0f : std::sin(rad);
    const float* f = c.f;
    Extent e;
    switch (c.kind) {
        case DrawKind::Region: {
            const float sw = static_cast<float>(c.i[2]), sh = static_cast<float>(c.i[3]);
            const float x = f[0] + ox, y = f[1] + oy, hx = f[2], hy = f[3];
            e.AddPlaced(-hx, -hy, x, y, st.scale_x, st.scale_y, cs, sn);
            e.AddPlaced(sw - hx, -hy, x, y, st.scale_x, st.scale_y, cs, sn);
            e.AddPlaced(sw - hx, sh - hy, x, y, st.scale_x, st.scale_y, cs, sn);
            e.AddPlaced(-hx, sh - hy, x, y, st.scale_x, st.scale_y, cs, sn);
            break;
        }
        case DrawKind::Rect: {
            const float x = f[0] + ox, y = f[1] + oy, w = f[2] * st.scale_x, h = f[3] * st.scale_y;
            e.AddPlaced(0, 0, x, y, 1, 1, cs, sn);
            e.AddPlaced(w, 0, x, y, 1, 1, cs, sn);
            e.AddPlaced(w, h, x, y, 1, 1, cs, sn);
            e.AddPlaced(0, h, x, y, 1, 1, cs, sn);
            break;
        }
        case DrawKind::Stretched:
            e.Add(f[0] + ox, f[1] + oy);
            e.Add(f[0] + ox + f[2], f[1] + oy + f[3]);
            break;
        case DrawKind::Oval:
            e.Add(f[0] + ox, f[1] + oy);
            e.Add(f[0] + ox + std::fabs(f[2] * st.scale_x), f[1] + oy + std::fabs(f[3] * st.scale_y));
            break;
        case DrawKind::Line:
            e.Add(f[0] + ox, f[1] + oy);
            e.Add(f[2] + ox, f[3] + oy);
            break;
        case DrawKind::Plot: e.Add(f[0] + ox, f[1] + oy); break;
        case DrawKind::Triangles:
            for (std::uint32_t k = 0; k < c.vertex_count; ++k) {
                const Vertex& v = vertices[c.vertex_at + k];
                e.Add(v.x + ox, v.y + oy);
            }
            break;
        case DrawKind::Cls: return screen;  // the whole target, whatever the clip
    }
    if (e.wild) return Intersect(screen, st.viewport);
    if (e.x1 < e.x0) return SDL_Rect{0, 0, 0, 0};
    const int x0 = static_cast<int>(std::floor(e.x0)) - kMargin, y0 = static_cast<int>(std::floor(e.y0)) - kMargin;
    const int x1 = static_cast<int>(std::ceil(e.x1)) + kMargin, y1 = static_cast<int>(std::ceil(e.y1)) + kMargin;
    return Intersect(Intersect(SDL_Rect{x0, y0, x1 - x0, y1 - y0}, screen), st.viewport);
}

}  // namespace plat::detail
