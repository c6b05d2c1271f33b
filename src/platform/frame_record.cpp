// The recorder: this frame's calls (with how many are already carried out),
// the calls of the frame on the window, and whether this frame covers the
// screen. Calls are compared byte for byte, which is exact and, for the few
// thousand calls of a busy frame, cheap.
#include "platform/frame_record.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/changed_parts.h"
#include "platform/display.h"
#include "platform/image_data.h"
#include "platform/owned_screen.h"

namespace plat::detail {
namespace {

struct Frame {
    std::vector<DrawCommand> cmds;
    std::vector<Vertex> vertices;
    bool covers = false;
    // The last call that covers the screen: nothing before it shows.
    std::size_t cover_at = 0;

    void Clear() {
        cmds.clear();
        vertices.clear();
        covers = false;
        cover_at = 0;
    }
    std::size_t Shown() const { return cmds.size() - cover_at; }
    bool SameAs(const Frame& o) const {
        if (Shown() != o.Shown()) return false;
        for (std::size_t k = 0; k < Shown(); ++k)
            if (!SameCall(cmds[cover_at + k], vertices.data(), o.cmds[o.cover_at + k], o.vertices.data())) return false;
        return true;
    }
};

Frame g_now, g_shown;
std::size_t g_done = 0;        // calls of g_now already carried out
bool g_shown_valid = false;    // g_shown is what the window shows, and it covered the screen
bool g_replaying = false;

// How many calls a and b begin with alike.
std::size_t CallsAlike(const DrawCommand* a, const Vertex* va, std::size_t na, const DrawCommand* b, const Vertex* vb,
                       std::size_t nb) {
    const std::size_t n = std::min(na, nb);
    std::size_t k = 0;
    while (k < n && SameCall(a[k], va, b[k], vb)) ++k;
    return k;
}

// Our own screen as the first calls of a frame left it, from the call that
// covers the screen on. Those calls draw the same pixels whatever came
// before them, so a frame that begins with the very same calls begins from
// this copy instead of drawing them again: the scene behind a board, and
// what frames it, while the pieces move.
struct KeptStart {
    std::vector<DrawCommand> cmds;
    std::vector<Vertex> vertices;  // those the calls point into
    std::vector<std::uint32_t> pixels;  // the logical screen's, row after row
    bool valid = false;
};
KeptStart g_kept;
bool g_keep_starts = true;
constexpr std::size_t kMinKeptCalls = 2;
constexpr std::size_t kStartWorthKeeping = 32;
bool g_redraw_parts = true;

// Where the frames carried out since the last present may have changed the
// screen: anywhere, or only inside the parts they were redrawn in.
struct SincePresent {
    bool anywhere = true;
    std::vector<SDL_Rect> parts;
} g_since;
std::int64_t g_not_redrawn = 0;

// Calls the game said lie under a later call that covers the screen, and
// whether one did. Such a frame cannot be drawn whole from its calls, so
// when no later call covers them, or the screen is read before one does, the
// frame is not presented and the next one is drawn without hiding anything.
struct Hiding {
    int depth = 0;
    bool hid = false;          // this frame hid a call
    std::size_t upto = 0;      // calls recorded when it last did
    bool read_early = false;   // the screen was read before they were covered
    bool refused = false;      // this frame hides nothing: the last one missed
    std::int64_t covers = 0;
    std::int64_t misses = 0;
    std::int64_t calls = 0;  // hidden so far

    bool Covered() const { return g_now.covers && g_now.cover_at >= upto; }
    // Ready for the next frame: `missed` says whether this one missed.
    void FrameDone(bool missed) {
        hid = read_early = false;
        upto = 0;
        refused = missed;
    }
};
Hiding g_hiding;

void CopyScreen(const std::uint32_t* from, std::ptrdiff_t from_stride, std::uint32_t* to, std::ptrdiff_t to_stride) {
    for (int y = 0; y < kLogicalH; ++y, from += from_stride, to += to_stride)
        std::memcpy(to, from, sizeof(std::uint32_t) * kLogicalW);
}

// Where this frame's drawing starts, `cover` being the call that covers the
// screen and nothing after it carried out yet: past the kept start when the
// frame begins with it. Otherwise the calls it begins with alike with the
// frame on the window are drawn now and kept, for the frames after it.
std::size_t StartFromKept(std::size_t cover) {
    const ScreenPixels screen = OwnedScreen_Active() ? OwnedScreen_Pixels() : ScreenPixels{};
    if (!g_keep_starts || !screen.pixels) {
        g_kept.valid = false;
        return cover;
    }
    const DrawCommand* now = g_now.cmds.data() + cover;
    const std::size_t count = g_now.cmds.size() - cover;
    const std::size_t kept = g_kept.cmds.size();
    if (g_kept.valid &&
        CallsAlike(now, g_now.vertices.data(), count, g_kept.cmds.data(), g_kept.vertices.data(), kept) == kept) {
        CopyScreen(g_kept.pixels.data(), kLogicalW, screen.pixels, screen.stride);
        g_not_redrawn += static_cast<std::int64_t>(kept);
        return cover + kept;
    }
    g_kept.valid = false;
    if (!g_shown_valid) return cover;
    const std::size_t alike = CallsAlike(now, g_now.vertices.data(), count, g_shown.cmds.data() + g_shown.cover_at,
                                         g_shown.vertices.data(), g_shown.Shown());
    if (alike < kMinKeptCalls) return cover;  // the cover alone costs what copying it back would
    Draw_Replay(now, alike, g_now.vertices.data());
    g_kept.pixels.resize(static_cast<std::size_t>(kLogicalW) * kLogicalH);
    CopyScreen(screen.pixels, screen.stride, g_kept.pixels.data(), kLogicalW);
    g_kept.cmds.assign(now, now + alike);
    g_kept.vertices = g_now.vertices;
    g_kept.valid = true;
    return cover + alike;
}

// A finished frame none of which is drawn yet, over the screen that holds
// the frame on the window, redrawn only where the two differ.
// Each part starts from the kept start when the frame begins with it. A
// frame that begins with many calls alike with the last one (the scene and
// a board's cells) and has no kept start for them is drawn whole, which
// keeps one: every part would otherwise draw them again, frame after frame.
// A short start (the main menu's sky and clouds) changes too often to keep.
bool RedrawnInParts() {
    if (!g_redraw_parts || g_done != 0 || !g_shown_valid || !g_now.covers || !OwnedScreen_Active()) return false;
    const CallList now{g_now.cmds.data() + g_now.cover_at, g_now.Shown(), g_now.vertices.data()};
    const CallList was{g_shown.cmds.data() + g_shown.cover_at, g_shown.Shown(), g_shown.vertices.data()};
    StartCopy start;
    const std::size_t kept = g_kept.cmds.size();
    if (g_keep_starts && g_kept.valid &&
        CallsAlike(now.cmds, now.vertices, now.n, g_kept.cmds.data(), g_kept.vertices.data(), kept) == kept)
        start = StartCopy{kept, g_kept.pixels.data()};
    else if (g_keep_starts &&
             CallsAlike(now.cmds, now.vertices, now.n, was.cmds, was.vertices, was.n) >= kStartWorthKeeping)
        return false;
    return Redraw_ChangedParts(now, was, start, g_since.parts);
}

// `finishing`: the frame is complete, at its present.
void CarryOut(bool finishing = false) {
    if (g_replaying || g_done >= g_now.cmds.size()) return;
    g_replaying = true;
    if (finishing && RedrawnInParts()) {
        g_replaying = false;
        g_done = g_now.cmds.size();
        return;
    }
    g_since.anywhere = true;
    // What a later call covers is never seen: not drawn at all.
    std::size_t from = std::max(g_done, g_now.cover_at);
    if (g_now.covers && from == g_now.cover_at) from = StartFromKept(from);
    Draw_Replay(g_now.cmds.data() + from, g_now.cmds.size() - from, g_now.vertices.data());
    g_replaying = false;
    g_done = g_now.cmds.size();
}

}  // namespace

bool SameCall(const DrawCommand& a, const Vertex* va, const DrawCommand& b, const Vertex* vb) {
    if (a.keyed != b.keyed) return false;
    if (a.keyed) {
        return a.kind == b.kind && a.frame == b.frame && a.img == b.img && a.img_version == b.img_version &&
               std::memcmp(a.i, b.i, sizeof a.i) == 0 && std::memcmp(a.key, b.key, sizeof a.key) == 0 &&
               a.state.blend == b.state.blend && std::memcmp(&a.state.viewport, &b.state.viewport, sizeof(SDL_Rect)) == 0;
    }
    // Whole, but where each call's vertices lie in its frame's list does not matter.
    DrawCommand x = a, y = b;
    x.vertex_at = y.vertex_at = 0;
    if (std::memcmp(&x, &y, sizeof x) != 0) return false;
    return a.vertex_count == 0 ||
           std::memcmp(va + a.vertex_at, vb + b.vertex_at, a.vertex_count * sizeof(Vertex)) == 0;
}

bool Record_Active() { return Display_SkipsStillFrames() && !g_replaying && Renderer() && !DrawsDiscarded(); }

void Record_Push(DrawCommand& c, bool covers, const Vertex* vertices, int count) {
    // Drawn, even when the frame turns out unchanged and is never carried out.
    if (c.img) Image_MarkUsed(c.img->Data());
    if (count > 0) {
        c.vertex_at = static_cast<std::uint32_t>(g_now.vertices.size());
        c.vertex_count = static_cast<std::uint32_t>(count);
        g_now.vertices.insert(g_now.vertices.end(), vertices, vertices + count);
    }
    if (covers) {
        ++g_hiding.covers;
        g_now.covers = true;
        g_now.cover_at = g_now.cmds.size();
    }
    g_now.cmds.push_back(c);
}

void Record_Flush() { CarryOut(); }

void Record_FlushForRead() {
    if (g_hiding.hid && !g_hiding.Covered()) g_hiding.read_early = true;
    CarryOut();
}

bool Record_Draws(const Image* img) {
    if (!img) return false;
    for (std::size_t k = g_done; k < g_now.cmds.size(); ++k)
        if (g_now.cmds[k].img == img) return true;
    return false;
}

void Record_FlushIfDrawn(const Image* img) {
    if (!g_replaying && Record_Draws(img)) CarryOut();
}

bool Record_FinishFrame() {
    if (g_hiding.hid && (g_hiding.read_early || !g_hiding.Covered())) {
        // The window keeps the frame it shows; the next is drawn whole and presented.
        ++g_hiding.misses;
        g_hiding.FrameDone(true);
        g_shown_valid = false;
        g_now.Clear();
        g_done = 0;
        return false;
    }
    g_hiding.FrameDone(false);
    const bool same = g_shown_valid && g_now.covers && g_now.SameAs(g_shown);
    // A frame begun on the screen is finished there, so the screen always
    // holds the whole of the latest frame.
    if (!same || g_done > 0) CarryOut(true);
    if (!same) {
        std::swap(g_now, g_shown);
        g_shown_valid = g_shown.covers;
    }
    g_now.Clear();
    g_done = 0;
    return !same;
}

void Record_MustPresent() {
    g_since.anywhere = true;
    g_shown_valid = false;
    g_kept.valid = false;
}

void Record_Reset() {
    g_since.anywhere = true;
    g_hiding.FrameDone(false);
    g_now.Clear();
    g_shown.Clear();
    g_done = 0;
    g_shown_valid = false;
    g_kept = KeptStart{};
}

void Record_KeepStarts(bool on) {
    g_keep_starts = on;
    g_kept = KeptStart{};
}

std::int64_t Record_CallsNotRedrawn() { return g_not_redrawn; }

void Record_RedrawChangedParts(bool on) {
    g_redraw_parts = on;
    Redraw_Restart();
}

const std::vector<SDL_Rect>* Record_ChangedSincePresent() { return g_since.anywhere ? nullptr : &g_since.parts; }

void Record_Presented() {
    // Unrecorded draws go straight onto the screen, where nobody marks them.
    g_since.anywhere = !Record_Active();
    g_since.parts.clear();
}

void Record_BeginHidden() { ++g_hiding.depth; }
void Record_EndHidden() { g_hiding.depth = std::max(g_hiding.depth - 1, 0); }

bool Record_Hiding() { return g_hiding.depth > 0 && !g_hiding.refused; }

void Record_Hide(Image* img) {
    // Still in use: a picture under a dialog is not let go while it is up.
    if (img) Image_MarkUsed(img->Data());
    g_hiding.hid = true;
    g_hiding.upto = g_now.cmds.size();
    ++g_hiding.calls;
}

std::int64_t Record_ScreenCovers() { return g_hiding.covers; }
std::int64_t Record_HiddenMisses() { return g_hiding.misses; }
std::int64_t Record_CallsHidden() { return g_hiding.calls; }

}  // namespace plat::detail
