// The recorder: this frame's calls (with how many are already carried out),
// the calls of the frame on the window, and whether this frame covers the
// screen. Calls are compared byte for byte, which is exact and, for the few
// thousand calls of a busy frame, cheap.
#include "platform/frame_record.h"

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

    void Clear() {
        cmds.clear();
        vertices.clear();
        covers = false;
    }
    bool SameAs(const Frame& o) const {
        return cmds.size() == o.cmds.size() && vertices.size() == o.vertices.size() && SameBytes(cmds, o.cmds) &&
               SameBytes(vertices, o.vertices);
    }
    // An empty list may have no storage at all, which memcmp must not see.
    template <typename T>
    static bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
        return a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
    }
};

Frame g_now, g_shown;
std::size_t g_done = 0;        // calls of g_now already carried out
bool g_shown_valid = false;    // g_shown is what the window shows, and it covered the screen
bool g_replaying = false;

void CarryOut() {
    if (g_replaying || g_done >= g_now.cmds.size()) return;
    g_replaying = true;
    Draw_Replay(g_now.cmds.data() + g_done, g_now.cmds.size() - g_done, g_now.vertices.data());
    g_replaying = false;
    g_done = g_now.cmds.size();
}

}  // namespace

DrawCommand::DrawCommand() { std::memset(static_cast<void*>(this), 0, sizeof *this); }

bool Record_Active() { return Display_SkipsStillFrames() && !g_replaying && Renderer() && !DrawsDiscarded(); }

void Record_Push(DrawCommand& c, bool covers, const Vertex* vertices, int count) {
    // Drawn, even when the frame turns out unchanged and is never carried out.
    if (c.img) Image_MarkUsed(c.img->Data());
    if (count > 0) {
        c.vertex_at = static_cast<std::uint32_t>(g_now.vertices.size());
        c.vertex_count = static_cast<std::uint32_t>(count);
        g_now.vertices.insert(g_now.vertices.end(), vertices, vertices + count);
    }
    g_now.cmds.push_back(c);
    if (covers) g_now.covers = true;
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
