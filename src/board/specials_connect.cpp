// Points a board's special-action hooks at the special pieces' code.
#include "board/specials.h"
#include "core/frame_timer.h"

void Specials_Connect(Board& b) {
    BoardEvents& ev = b.events;
    Board* board = &b;
    ev.fireLauncher = [board](int x, int y) { Piece_CreateRocket(*board, x, y); };
    ev.fireLaser = [board](int x, int y) { Board_FireLaser(*board, x, y); };
    ev.bombAround = [board](int x, int y) { Board_BombAround(*board, x, y); };
    ev.collectiblesOnMatch = [board] { Collectibles_OnMatch(*board); };
    ev.collectibleTake = [board](Piece* p, int x, int y) { Collectible_Take(*board, p, x, y, FpsInst); };
    ev.rocketStep = [board](Piece* p, float frameSec) {
        if (p->launched_vertical == 1) Rocket_UpdateVertical(*board, p, frameSec);
        else Rocket_UpdateHorizontal(*board, p, frameSec);
    };
    // The fall pass only hands over pieces at rest in their cell, which need no frame time.
    ev.bottomLineStep = [board](Piece* p) { BottomLine_Step(*board, p, 0.0f); };
}
