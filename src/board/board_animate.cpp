// The animation state the board's pictures advance each drawn frame.
#include <algorithm>
#include <cmath>
#include <vector>

#include "board/board_draw.h"
#include "platform/random.h"

namespace {

// HoverValid is tested first, as HoveredCell may be left over from an earlier frame.
bool IsHovered(const Board& b, const Piece* p) {
    return b.HoverValid && b.Cell(b.HoveredCell.x, b.HoveredCell.y).piece_id == p;
}

// Advances a frame counter by `fps` frames a second; true when it wrapped.
bool Advance(float& frame, float fps, float sec, int count) {
    // Without this, a count of 0 would reach fmod as the divisor.
    if (count <= 0) return false;
    frame += fps * sec;
    if (frame >= static_cast<float>(count)) {
        // The overshoot is kept so the speed stays even: 32.5 of 32 frames becomes 0.5.
        frame = std::fmod(frame, static_cast<float>(count));
        return true;
    }
    return false;
}

}  // namespace

// Each time the one-second timer runs out, one resting piece at random is pushed off frame 0.
// Pieces_Animate then carries it on, because it advances a piece whose frame is not 0 until it
// wraps.
void Pieces_Twinkle(Board& b, float frameMs) {
    b.TwinkleTimer -= static_cast<int>(frameMs);
    if (b.TwinkleTimer >= 1) return;
    b.TwinkleTimer = 1000;
    // Kept between calls to reuse its memory, so it must be cleared first.
    static thread_local std::vector<Piece*> candidates;
    candidates.clear();
    b.Pieces.ForEachLive([&](Piece* p) {
        if (p->CanBeAnimated() && p->image_id == 0 && p->anim_period > 0) candidates.push_back(p);
    });
    // Also keeps the random range below from becoming 0 to -1.
    if (candidates.empty()) return;
    Piece* p = candidates[static_cast<std::size_t>(b.rng->Int(0, static_cast<int>(candidates.size()) - 1))];
    Advance(p->image_id, 1000.0f / static_cast<float>(p->anim_period), frameMs / 1000.0f, p->img_count);
}

void Pieces_Animate(Board& b, const BoardDrawParams& prm) {
    Pieces_Twinkle(b, prm.frameMs);
    const float sec = prm.frameSec, ms = prm.frameMs;
    b.Pieces.ForEachLive([&](Piece* p) {
        // Leaves the lambda, so only this piece is skipped.
        if (p->moving_on_bezier == 1 || p->under_proxy) return;
        if (p->CanBeAnimated() && p->anim_period > 0 && p->color != kKindLauncher && p->color != kKindRocket &&
            p->color != kKindTar) {
            const float fps = 1000.0f / static_cast<float>(p->anim_period);
            if (p->image_id != 0) {
                // A started animation runs to its end and then rests on frame 0, unless the
                // pointer is still on the piece.
                if (Advance(p->image_id, fps, sec, p->img_count) && !IsHovered(b, p)) p->image_id = 0;
            } else if (IsHovered(b, p) || p->animated_always == 1) {
                Advance(p->image_id, fps, sec, p->img_count);
            }
        }
        if (p->color < kKindMulticolor) {
            // At 30 a second the value comes round every 12 seconds.
            p->halo_size += 30.0f * sec;
            while (p->halo_size >= 360.0f) p->halo_size -= 360.0f;
        }
        if (p->color == kKindLauncher || p->color == kKindRocket) {
            // The timer runs at half speed, so a period of 40 holds each frame for about 80 ms.
            p->anim_timer -= static_cast<int>(ms * 0.5f);
            if (p->anim_timer <= 0) {
                p->image_id = p->image_id + 1 >= static_cast<float>(p->img_count) ? 0 : p->image_id + 1;
                p->anim_timer = p->anim_period;
            }
        }
        if (p->color == kKindTar) {
            p->Rotation = static_cast<int>(p->Rotation + 0.07f * ms) % 360;
            p->anim_timer -= static_cast<int>(ms);
            if (p->anim_timer <= 0) {
                p->image_id = p->image_id + 1 >= static_cast<float>(p->img_count) ? 0 : p->image_id + 1;
                p->anim_timer = p->anim_period;
            }
        }
        // 0 means no fade is running. A positive value moves by Fade_speed until it reaches 1 or
        // falls below 0, and then returns to 0.
        if (p->Fade > 0) {
            p->Fade += p->Fade_speed * sec;
            if (p->Fade >= 1.0f || p->Fade < 0) p->Fade = 0;
        }
        // The 32 frames take about 1.07 seconds with one shield and 1.6 with two.
        if (p->shields_count == 1) Advance(p->shield_img, 30.0f, sec, 32);
        if (p->shields_count == 2) Advance(p->shield_img, 20.0f, sec, 32);
        if (p->bomb) {
            p->bomb_anim_timer -= static_cast<int>(ms);
            if (p->bomb_anim_timer <= 0) {
                // Ten frames of about 70 ms each, looping.
                p->bomb_img_id = (p->bomb_img_id + 1) % 10;
                p->bomb_anim_timer = 70;
            }
        }
    });
}

// Works only in play state 1 with at most 10 tiles left, and grows stronger towards the end: 3 for
// 6 to 10 tiles, 5 for 3 to 5, and 8 below that.
void Board_AnimateCells(Board& b, const BoardDrawParams& prm) {
    if (prm.playState != 1 || prm.tilesLeft > 10) return;
    const float strength = prm.tilesLeft > 5 ? 3.0f : (prm.tilesLeft >= 3 ? 5.0f : 8.0f);
    for (int y = 0; y < b.TableDY; ++y)
        for (int x = 0; x < b.TableDX; ++x) {
            Table_cell& c = b.Cell(x, y);
            if (c.void_ || c.background <= 0) continue;
            c.DelayEffect -= static_cast<int>(prm.frameMs);
            if (c.DelayEffect >= 1) continue;
            // Each cell draws its own wait of 4 to 6 seconds, which spreads the highlights out. It
            // is drawn even with no effect hook set, so the random sequence does not depend on the
            // hook.
            c.DelayEffect = static_cast<int>(b.rng->Real(4000.0f, 6000.0f));
            if (b.asks.effect)
                b.asks.effect(BoardEffect::SquareHighlight,
                                static_cast<float>(Board_CellLeft(b, x) - b.TableScrollX + b.CellHalfDX),
                                static_cast<float>(Board_CellTop(b, y) - b.TableScrollY + b.CellHalfDY), strength, 0);
        }
}
