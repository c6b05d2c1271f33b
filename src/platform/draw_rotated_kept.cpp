// Kept walks of turned frames: what a draw walked, kept for the next draws
// that would walk the same texels.
#include "platform/draw_rotated_kept.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/draw_direct.h"
#include "platform/owned_screen.h"

namespace plat::detail {
namespace {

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
    // Added again and again with one tint (a border's sparks), the texels
    // are kept tinted for adding as well, from the second draw with it.
    Tint last_tint;
    bool tinted = false;
    std::vector<std::uint32_t> added;

    bool SameTint(Tint t) const { return t.r == last_tint.r && t.g == last_tint.g && t.b == last_tint.b && t.a == last_tint.a; }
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

// A turned frame seen through windows: kept for the few frames a screen
// shows that way at once (a preview's four layers), while they are drawn.
constexpr int kWindowWalks = 4;
constexpr int kSeenKeys = 8;
constexpr std::int64_t kMaxWindowArea = std::int64_t{kLogicalW} * kLogicalH;
constexpr std::uint64_t kIdleMs = 2000;
constexpr int kNotWalked = -1;

using WindowKey = TurnedFrameKey;

struct WindowWalk {
    WindowKey key;
    bool live = false;
    std::uint64_t last_ms = 0;
    std::uint64_t last_use = 0;  // the draws' order: frames come closer than a millisecond apart
    Triangle tri[2];
    int box[2][4] = {};
    TexelWalk walk{};
    int w = 0, h = 0;
    std::unique_ptr<std::uint32_t[]> texels;  // w x h: a row holds its texels once walked
    std::size_t capacity = 0;
    std::vector<int> runs;                    // each row's [a, b) written, or kNotWalked
    StraightColumns columns[2];
    std::optional<RowMaker> rows;

    void Release() {
        live = false;
        rows.reset();
        texels.reset();
        capacity = 0;
        runs = {};
        for (StraightColumns& c : columns) c.column = {};
    }
};

WindowWalk g_windows[kWindowWalks];
WindowKey g_seen[kSeenKeys];
int g_seen_next = 0;
bool g_any_live = false;

bool SeenBefore(const WindowKey& key) {
    for (const WindowKey& k : g_seen)
        if (k == key) return true;
    g_seen[g_seen_next] = key;
    g_seen_next = (g_seen_next + 1) % kSeenKeys;
    return false;
}

WindowWalk& Take(const WindowKey& key, FrameData& frame, const TexelWalk& walk, int w, int h, int j0) {
    WindowWalk* e = &g_windows[0];
    for (WindowWalk& c : g_windows) {
        if (!c.live) {
            e = &c;
            break;
        }
        if (c.last_use < e->last_use) e = &c;
    }
    e->rows.reset();
    e->key = key;
    e->live = g_any_live = true;
    for (int k = 0; k < 2; ++k) {
        e->tri[k] = walk.tri[k];
        std::copy(walk.box[k], walk.box[k] + 4, e->box[k]);
    }
    e->walk = walk;
    e->walk.tri = e->tri;
    e->walk.box = e->box;
    e->w = w, e->h = h;
    const std::size_t area = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    if (e->capacity < area) e->texels.reset(new std::uint32_t[area]), e->capacity = area;  // rows are written before read
    e->runs.assign(static_cast<std::size_t>(h) * 2, kNotWalked);
    e->rows.emplace(frame, e->walk, e->columns, 0, w, j0);
    return *e;
}

}  // namespace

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
    KeptWalk& kept = found->second;
    const SDL_Rect c = Draw_ClipToScreen(d.clip);
    const int lo = c.x - min_x, hi = c.x + c.w - min_x;
    const int j0 = std::max(0, c.y - min_y), j1 = std::min(h, c.y + c.h - min_y);
    const ScreenPixels screen = OwnedScreen_Pixels();
    BlendOp op = d.blend == SDL_BLENDMODE_ADD ? BlendOp::Add : BlendOp::BlendGeneral;
    const Tint tint{d.colour.r, d.colour.g, d.colour.b, d.colour.a};
    const std::uint32_t* texels = kept.texels.data();
    if (op == BlendOp::Add) {
        if (!kept.SameTint(tint)) {
            kept.last_tint = tint;
            kept.tinted = false;
        } else {
            if (!kept.tinted) {
                kept.added.assign(kept.texels.size(), 0u);
                BlendRows(BlendOp::Add, tint, kept.texels.data(), w, kept.added.data(), w, w, h);
                kept.tinted = true;
            }
            texels = kept.added.data();
            op = BlendOp::AddOpaque;
        }
    }
    if (j1 <= j0) return true;
    std::uint32_t* out = screen.pixels + static_cast<std::ptrdiff_t>(min_y + j0) * screen.stride + min_x;
    BlendRuns(op, tint, texels + static_cast<std::size_t>(j0) * kept.w, kept.w, out, screen.stride,
              &kept.runs[static_cast<std::size_t>(j0) * 2], lo, hi, j1 - j0);
    return true;
}

BoxCut CutToClip(const RotatedDraw& d, const TexelWalk& walk, int w, int h) {
    const SDL_Rect c = Draw_ClipToScreen(d.clip);
    return BoxCut{std::max(0, c.x - walk.x0), std::min(w, c.x + c.w - walk.x0), std::max(0, c.y - walk.y0),
                  std::min(h, c.y + c.h - walk.y0)};
}

TurnedFrameKey TurnedFrameKey::Of(const RotatedDraw& d, const WalkBlend& blend, const Pt (&corner)[4]) {
    TurnedFrameKey key;
    key.data = d.img ? &d.img->Data() : nullptr;
    key.version = key.data ? key.data->version : 0;
    key.frame = d.frame;
    key.baked = blend.baked;
    if (blend.baked) key.tint[0] = blend.tint.r, key.tint[1] = blend.tint.g, key.tint[2] = blend.tint.b, key.tint[3] = blend.tint.a;
    for (int k = 0; k < 4; ++k) key.corners[2 * k] = corner[k].x, key.corners[2 * k + 1] = corner[k].y;
    return key;
}

bool TurnedFrameKey::operator==(const TurnedFrameKey& o) const {
    return data == o.data && version == o.version && frame == o.frame && baked == o.baked &&
           std::equal(std::begin(tint), std::end(tint), std::begin(o.tint)) &&
           std::equal(std::begin(corners), std::end(corners), std::begin(o.corners));
}

bool DrawThroughWindows(const RotatedDraw& d, FrameData& frame, const TexelWalk& walk, const Pt (&corner)[4], int w,
                        int h, const WalkBlend& blend) {
    const auto [lo, hi, j0, j1] = CutToClip(d, walk, w, h);
    if (frame.locked || std::int64_t{w} * h > kMaxWindowArea || hi <= lo || j1 <= j0) return false;
    if (lo == 0 && hi == w && j0 == 0 && j1 == h) return false;  // all of it shows: one walk as it is
    const WindowKey key = TurnedFrameKey::Of(d, blend, corner);
    WindowWalk* e = nullptr;
    for (WindowWalk& k : g_windows)
        if (k.live && k.key == key) e = &k;
    if (!e) {
        if (!SeenBefore(key)) return false;  // seen once: maybe the only window
        e = &Take(key, frame, walk, w, h, j0);
    }
    static std::uint64_t uses = 0;
    e->last_ms = SDL_GetTicks64();
    e->last_use = ++uses;
    // The texels the caller reads now: the same pixels, maybe another copy of them.
    e->walk.texels = walk.texels;
    e->walk.texel_pitch = walk.texel_pitch;
    std::uint32_t* texels = e->texels.get();
    for (int j = j0; j < j1; ++j) {
        int* run = &e->runs[static_cast<std::size_t>(j) * 2];
        if (run[0] != kNotWalked) continue;
        if (e->rows->Row() != j) e->rows->Restart(j);
        int a, b;
        e->rows->Next(texels + static_cast<std::ptrdiff_t>(j) * w, a, b);
        run[0] = a < b ? a : 0;
        run[1] = a < b ? b : 0;
    }
    const ScreenPixels screen = OwnedScreen_Pixels();
    std::uint32_t* out = screen.pixels + static_cast<std::ptrdiff_t>(walk.y0 + j0) * screen.stride + walk.x0;
    BlendRuns(blend.op, blend.tint, texels + static_cast<std::ptrdiff_t>(j0) * w, w, out, screen.stride,
              &e->runs[static_cast<std::size_t>(j0) * 2], lo, hi, j1 - j0);
    return true;
}

void KeptWalks_Age() {
    if (!g_any_live) return;
    static int calls = 0;
    if (++calls % 64 != 0) return;
    const std::uint64_t now = SDL_GetTicks64();
    g_any_live = false;
    for (WindowWalk& e : g_windows) {
        if (e.live && now - e.last_ms > kIdleMs) e.Release();
        g_any_live = g_any_live || e.live;
    }
}

}  // namespace plat::detail
