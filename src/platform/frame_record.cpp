// The recorder: this frame's calls (with how many are already carried out),
// the calls of the frame on the window, and whether this frame covers the
// screen. Calls are compared byte for byte, which is exact and, for the few
// thousand calls of a busy frame, cheap.
#include "platform/frame_record.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/display.h"
#include "platform/image_data.h"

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

void CarryOut() {
    if (g_replaying || g_done >= g_now.cmds.size()) return;
    g_replaying = true;
    // What a later call covers is never seen: not drawn at all.
    const std::size_t from = std::max(g_done, g_now.cover_at);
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
        g_now.covers = true;
        g_now.cover_at = g_now.cmds.size();
    }
    g_now.cmds.push_back(c);
}

void Record_Flush() { CarryOut(); }

void Record_FlushIfDrawn(const Image* img) {
    if (!img || g_replaying) return;
    for (std::size_t k = g_done; k < g_now.cmds.size(); ++k) {
        if (g_now.cmds[k].img == img) {
            CarryOut();
            return;
        }
    }
}

bool Record_FinishFrame() {
    const bool same = g_shown_valid && g_now.covers && g_now.SameAs(g_shown);
    // A frame begun on the screen is finished there, so the screen always
    // holds the whole of the latest frame.
    if (!same || g_done > 0) CarryOut();
    if (!same) {
        std::swap(g_now, g_shown);
        g_shown_valid = g_shown.covers;
    }
    g_now.Clear();
    g_done = 0;
    return !same;
}

void Record_MustPresent() { g_shown_valid = false; }

void Record_Reset() {
    g_now.Clear();
    g_shown.Clear();
    g_done = 0;
    g_shown_valid = false;
}

}  // namespace plat::detail
