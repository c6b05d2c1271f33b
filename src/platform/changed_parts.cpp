// The parts: the boxes of the calls that differ, found by walking the two
// frames' calls side by side (an effect that starts or ends shifts the calls
// after it), joined where they touch or lie close, each part drawn by the
// calls whose boxes reach it.
#include "platform/changed_parts.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/draw_call_box.h"
#include "platform/owned_screen.h"

namespace plat::detail {
namespace {

// Past this share of the screen the frame is drawn whole. Below it the parts
// cost less, even when they cover half the screen or more (the main menu's
// swaying palms and turning rays).
constexpr std::int64_t kMostArea = std::int64_t{kLogicalW} * kLogicalH * 9 / 10;
constexpr std::size_t kMostParts = 8;
constexpr int kJoinGap = 16;  // parts this close are drawn as one
// How far ahead two frames' calls are looked for where they meet again.
constexpr std::size_t kMeetAhead = 8;
// After a call that needs the renderer, frames are drawn whole for a while:
// the same screen would stop the redraw again at the same call.
constexpr int kFramesWholeAfterRefusal = 60;

std::int64_t g_in_parts = 0, g_refused = 0;
int g_whole_frames_left = 0;

std::int64_t Area(const SDL_Rect& r) { return std::int64_t{r.w} * r.h; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

bool Near(const SDL_Rect& a, const SDL_Rect& b) {
    const SDL_Rect grown{a.x - kJoinGap, a.y - kJoinGap, a.w + 2 * kJoinGap, a.h + 2 * kJoinGap};
    return SDL_HasIntersection(&grown, &b) == SDL_TRUE;
}

class Parts {
public:
    void Clear() { parts_.clear(); }
    const std::vector<SDL_Rect>& List() const { return parts_; }

    void Add(SDL_Rect b) {
        if (b.w <= 0 || b.h <= 0) return;
        for (std::size_t k = 0; k < parts_.size();) {
            if (!Near(parts_[k], b)) {
                ++k;
                continue;
            }
            b = Union(b, parts_[k]);
            parts_[k] = parts_.back();
            parts_.pop_back();
            k = 0;  // the larger part may now reach one passed by
        }
        parts_.push_back(b);
        if (parts_.size() > kMostParts) JoinCheapestPair();
    }

    std::int64_t TotalArea() const {
        std::int64_t a = 0;
        for (const SDL_Rect& r : parts_) a += Area(r);
        return a;
    }

private:
    // The two parts whose joining adds the least area become one.
    void JoinCheapestPair() {
        std::size_t best_i = 0, best_j = 1;
        std::int64_t best = -1;
        for (std::size_t i = 0; i < parts_.size(); ++i)
            for (std::size_t j = i + 1; j < parts_.size(); ++j) {
                const std::int64_t grows = Area(Union(parts_[i], parts_[j])) - Area(parts_[i]) - Area(parts_[j]);
                if (best < 0 || grows < best) best = grows, best_i = i, best_j = j;
            }
        const SDL_Rect joined = Union(parts_[best_i], parts_[best_j]);
        parts_[best_j] = parts_.back();
        parts_.pop_back();
        parts_[best_i] = joined;
    }

    std::vector<SDL_Rect> parts_;
};

bool Same(const CallList& a, std::size_t i, const CallList& b, std::size_t j) {
    return SameCall(a.cmds[i], a.vertices, b.cmds[j], b.vertices);
}

SDL_Rect BoxOf(const CallList& l, std::size_t k) { return Draw_CallBox(l.cmds[k], l.vertices); }

// The boxes of a frame's calls, each found when first asked for.
class Boxes {
public:
    void Start(const CallList& calls) {
        calls_ = &calls;
        boxes_.assign(calls.n, kNotFound);
    }
    const SDL_Rect& At(std::size_t k) {
        if (boxes_[k].w == kNotFound.w) boxes_[k] = BoxOf(*calls_, k);
        return boxes_[k];
    }
    const SDL_Rect* All() {
        for (std::size_t k = 0; k < boxes_.size(); ++k) At(k);
        return boxes_.data();
    }

private:
    static constexpr SDL_Rect kNotFound{0, 0, -1, 0};
    const CallList* calls_ = nullptr;
    std::vector<SDL_Rect> boxes_;
};

// The parts where the two frames' calls differ; false as soon as they reach
// too much of the screen. The calls are walked side by side; where they part,
// a few calls ahead in either frame may meet again (an effect began or ended
// there), and the calls stepped over are what changed. Any matching that
// keeps the order is exact: a pixel outside the changed calls' boxes is
// drawn by the same calls in the same order in both frames.
bool FindParts(const CallList& now, Boxes& now_boxes, const CallList& was, Parts& parts) {
    const std::size_t both = std::min(now.n, was.n);
    std::size_t head = 0, tail = 0;
    while (head < both && Same(now, head, was, head)) ++head;
    while (tail < both - head && Same(now, now.n - 1 - tail, was, was.n - 1 - tail)) ++tail;
    const std::size_t now_end = now.n - tail, was_end = was.n - tail;
    const auto add = [&](const SDL_Rect& box) {
        parts.Add(box);
        return parts.TotalArea() <= kMostArea;
    };
    std::size_t i = head, j = head;
    while (i < now_end && j < was_end) {
        if (Same(now, i, was, j)) {
            ++i, ++j;
            continue;
        }
        std::size_t only_now = 1, only_was = 1;  // by default a call changed in place
        for (std::size_t ahead = 1; ahead <= kMeetAhead; ++ahead) {
            if (i + ahead < now_end && Same(now, i + ahead, was, j)) {
                only_now = ahead, only_was = 0;
                break;
            }
            if (j + ahead < was_end && Same(now, i, was, j + ahead)) {
                only_now = 0, only_was = ahead;
                break;
            }
        }
        for (; only_now > 0; --only_now, ++i)
            if (!add(now_boxes.At(i))) return false;
        for (; only_was > 0; --only_was, ++j)
            if (!add(BoxOf(was, j))) return false;
    }
    for (; i < now_end; ++i)
        if (!add(now_boxes.At(i))) return false;
    for (; j < was_end; ++j)
        if (!add(BoxOf(was, j))) return false;
    return true;
}

// The part of the screen as `start` holds it.
void CopyPart(const StartCopy& start, const SDL_Rect& part) {
    const ScreenPixels screen = OwnedScreen_Pixels();
    for (int y = part.y; y < part.y + part.h; ++y)
        std::memcpy(screen.pixels + y * screen.stride + part.x, start.pixels + y * kLogicalW + part.x,
                    static_cast<std::size_t>(part.w) * 4);
}

}  // namespace

bool Redraw_ChangedParts(const CallList& now, const CallList& was, const StartCopy& start,
                         std::vector<SDL_Rect>& drawn) {
    if (g_whole_frames_left > 0) {
        --g_whole_frames_left;
        return false;
    }
    // A different first call changes every pixel.
    if (now.n == 0 || was.n == 0 || !Same(now, 0, was, 0)) return false;
    static Boxes boxes;
    boxes.Start(now);
    static Parts parts;
    parts.Clear();
    if (!FindParts(now, boxes, was, parts)) return false;
    const SDL_Rect* all = boxes.All();
    const std::size_t first = start.pixels && start.calls <= now.n ? start.calls : 0;
    for (const SDL_Rect& part : parts.List()) {
        if (first > 0) CopyPart(start, part);
        if (!Draw_ReplayInside(now.cmds + first, all + first, now.n - first, now.vertices, part)) {
            ++g_refused;
            g_whole_frames_left = kFramesWholeAfterRefusal;
            return false;
        }
    }
    drawn.insert(drawn.end(), parts.List().begin(), parts.List().end());
    ++g_in_parts;
    return true;
}

void Redraw_Restart() { g_whole_frames_left = 0; }

std::int64_t Redraw_FramesInParts() { return g_in_parts; }
std::int64_t Redraw_PartsRefused() { return g_refused; }

}  // namespace plat::detail
