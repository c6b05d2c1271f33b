// Small helpers the special pieces use to reach the outward hooks: effects,
// sounds at the pointer, and screen positions of board pixels.
#pragma once
#include "board/board.h"
#include "board/board_sound.h"

namespace specials {

inline float ScreenX(const Board& b, int px) { return static_cast<float>(px - b.TableScrollX); }
inline float ScreenY(const Board& b, int py) { return static_cast<float>(py - b.TableScrollY); }

inline void Emit(Board& b, const SpecialEffectCall& call) {
    if (b.asks.specialEffect) b.asks.specialEffect(call);
}

inline void Burst(Board& b, int px, int py, float density, float spread) {
    SpecialEffectCall c;
    c.effect = SpecialEffect::ShardBurst;
    c.x = ScreenX(b, px);
    c.y = ScreenY(b, py);
    c.density = density;
    c.spread = spread;
    Emit(b, c);
}

inline void SoundAtPointer(Board& b, BoardSound s, float volume, float rate) {
    BoardSoundCall call;
    call.sound = s;
    call.x = ScreenX(b, b.PointerBoardPos.x);
    call.y = ScreenY(b, b.PointerBoardPos.y);
    call.volume = volume;
    call.rate = rate;
    Board_PlaySound(call);
}

// The cell a piece lies in, from its position.
inline bool CellOfPiece(const Board& b, const Piece* p, int& cx, int& cy) { return Board_CellAt(b, p->x, p->y, cx, cy); }

}  // namespace specials
