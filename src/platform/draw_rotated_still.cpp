// Kept rows of turned frames that stay put: a few entries, the least recently
// drawn taken for a new place, each holding the walked texels of its box and
// each row's run, exactly what DrawStraight's walk gives and then blends.
#include "platform/draw_rotated_still.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/draw_direct.h"
#include "platform/owned_screen.h"

namespace plat::detail {
namespace {

// More than the turned frames a screen keeps still at once (the main menu's
// plants and suns: about sixteen).
constexpr int kStillWalks = 24;
// A draw seen once may never come again (an explosion turns every frame):
// only a place seen before, or one next to it, is kept. A frame creeping
// on moves its corners by a unit or two at a time.
constexpr int kSeenKeys = 32;
constexpr int kNear = 2;
// Larger frames (the menu's grown suns) turn on too fast to gain much for
// what their rows would hold.
constexpr std::int64_t kMaxStillArea = 256 * 256;
// All entries' rows together, in pixels (2 MB): the menu's plants take
// about 1.7 MB. The screen tour's peak has less than 4 MB to spare.
constexpr std::size_t kMaxKeptPixels = 1 << 19;
// Frames without a draw before an entry gives its memory back: a draw that
// keeps its place is drawn every frame, and a screen left behind should not
// hold its rows.
constexpr std::uint32_t kIdleFrames = 2;

struct StillKey {
    TurnedFrameKey turned;
    int cut[4] = {};  // the columns [lo, hi) and rows [j0, j1) of the box that show
    bool operator==(const StillKey& o) const {
        return turned == o.turned && std::equal(std::begin(cut), std::end(cut), std::begin(o.cut));
    }
};

struct StillWalk {
    StillKey key;
    bool live = false;
    std::uint64_t used = 0;        // draw count when last drawn, for the least recent
    std::uint32_t used_frame = 0;  // frame count when last drawn
    int w = 0;
    std::vector<std::uint32_t> texels;  // w a row, the rows j0 .. j1 of the box
    std::vector<int> runs;              // each row's [a, b) written (a == b: none)
};

StillWalk g_walks[kStillWalks];
StillKey g_seen[kSeenKeys];
int g_seen_next = 0;
std::uint64_t g_draws = 0;
std::uint32_t g_frames = 0;
bool g_any = false;

// The same picture, its corners and cut at most kNear from these.
bool Near(const StillKey& a, const StillKey& b) {
    StillKey moved = b;
    for (int k = 0; k < 8; ++k) {
        if (std::abs(a.turned.corners[k] - b.turned.corners[k]) > kNear) return false;
        moved.turned.corners[k] = a.turned.corners[k];
    }
    for (int k = 0; k < 4; ++k) {
        if (std::abs(a.cut[k] - b.cut[k]) > kNear) return false;
        moved.cut[k] = a.cut[k];
    }
    return moved == a;
}

bool SeenNear(const StillKey& key) {
    bool seen = false;
    for (const StillKey& k : g_seen) seen = seen || Near(key, k);
    g_seen[g_seen_next] = key;
    g_seen_next = (g_seen_next + 1) % kSeenKeys;
    return seen;
}

StillWalk* Find(const StillKey& key) {
    for (StillWalk& e : g_walks)
        if (e.live && e.key == key) return &e;
    return nullptr;
}

// The entry for a new place: the one kept for this draw at its last place
// next to this one (it has moved on, and its rows are about the size; the
// same picture drawn elsewhere keeps its own), else a free one, else the
// least recently drawn.
StillWalk& EntryFor(const StillKey& key) {
    StillWalk* same = nullptr;
    StillWalk* free = nullptr;
    StillWalk* oldest = &g_walks[0];
    for (StillWalk& c : g_walks) {
        if (!c.live) {
            if (!free) free = &c;
            continue;
        }
        if (Near(key, c.key) && (!same || c.used < same->used)) same = &c;
        if (c.used < oldest->used) oldest = &c;
    }
    if (same) return *same;
    return free ? *free : *oldest;
}

std::size_t KeptPixels() {
    std::size_t n = 0;
    for (const StillWalk& e : g_walks) n += e.texels.capacity();
    return n;
}

// The rows j0 .. j1 walked as DrawStraight walks them, into the entry.
void Walk(StillWalk& e, FrameData& frame, TexelWalk& walk, int w, int lo, int hi, int j0, int j1) {
    e.w = w;
    const std::size_t rows = static_cast<std::size_t>(j1 - j0), area = rows * static_cast<std::size_t>(w);
    // An entry taken from a larger frame does not keep that frame's memory.
    if (e.texels.capacity() > 2 * area) e.texels = {};
    e.texels.resize(area);  // each row written where its run says before it is read
    e.runs.resize(rows * 2);
    StraightColumns columns[2];
    RowMaker maker(frame, walk, columns, lo, hi, j0);
    maker.NextRows(e.texels.data(), static_cast<std::size_t>(w), e.runs.data(), static_cast<int>(rows));
}

}  // namespace

bool DrawStill(const RotatedDraw& d, FrameData& frame, TexelWalk& walk, const Pt (&corner)[4], int w, int h,
               const WalkBlend& blend) {
    const auto [lo, hi, j0, j1] = CutToClip(d, walk, w, h);
    if (frame.locked || !d.img || std::int64_t{w} * h > kMaxStillArea || hi <= lo || j1 <= j0) return false;
    StillKey key;
    key.turned = TurnedFrameKey::Of(d, blend, corner);
    key.cut[0] = lo, key.cut[1] = hi, key.cut[2] = j0, key.cut[3] = j1;
    StillWalk* e = Find(key);
    if (!e) {
        if (!SeenNear(key)) return false;
        e = &EntryFor(key);
        const std::size_t area = static_cast<std::size_t>(w) * static_cast<std::size_t>(j1 - j0);
        if (KeptPixels() - e->texels.capacity() + area > kMaxKeptPixels) return false;
        e->key = key;
        e->live = g_any = true;
        Walk(*e, frame, walk, w, lo, hi, j0, j1);
    }
    e->used = ++g_draws;
    e->used_frame = g_frames;
    const ScreenPixels screen = OwnedScreen_Pixels();
    std::uint32_t* out = screen.pixels + static_cast<std::ptrdiff_t>(walk.y0 + j0) * screen.stride + walk.x0;
    BlendRuns(blend.op, blend.tint, e->texels.data(), e->w, out, screen.stride, e->runs.data(), lo, hi, j1 - j0);
    return true;
}

void StillTurns_FrameDone() {
    ++g_frames;
    if (!g_any) return;
    g_any = false;
    for (StillWalk& e : g_walks) {
        if (e.live && g_frames - e.used_frame > kIdleFrames) e = StillWalk{};
        g_any = g_any || e.live;
    }
}

}  // namespace plat::detail
