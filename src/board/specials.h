// What the special pieces do: launchers and their rockets, lasers, bombs and
// the hammers' blast, the bottom-line pieces leaving the board, freezing, and
// the collectibles' appearance, expiry and collection. Every function works on
// one Board and takes the frame time it needs, so tests drive it frame by frame.
#pragma once
#include "board/board.h"

// --- Launchers and rockets ----------------------------------------------------

// Fires the launcher in a cell: two rockets fly off along its row (its column
// while RocketVertical is 1) and the launcher goes.
void Piece_CreateRocket(Board& b, int cx, int cy);
void Rocket_UpdateHorizontal(Board& b, Piece* rocket, float frameSec);
void Rocket_UpdateVertical(Board& b, Piece* rocket, float frameSec);
// One frame of a rocket's flight along the axis it was launched on.
void Rocket_Step(Board& b, Piece* rocket, float frameSec);

// --- Laser, bomb and blast --------------------------------------------------------

void Board_FireLaser(Board& b, int x, int y);
// The eight neighbours of an exploding bomb, in their fixed order.
void Board_BombAround(Board& b, int x, int y);
void Board_BombCell(Board& b, int x, int y);
// The 3 x 3 blast of the hammers, clipped to the board.
struct BlastRect {
    int left = 0, top = 0, width = 0, height = 0;
};
BlastRect Board_BlastRect(const Board& b, int x, int y);
void Board_BlastAround(Board& b, int x, int y);
// Blows up the pieces of a rectangle (cut to the board) without the usual
// removal: no score, no colour resource, no special effect. The Bomb spell
// leaves tile layers (stripLayers 0); the hammers' blast strips them (1).
void Bomb_Explode(Board& b, int left, int top, int width, int height, int stripLayers);
// A cell a bomb acts on: a piece at rest that is not a bottom-line piece, or an overlay without a piece.
bool Board_BombAccepts(const Board& b, int x, int y);

// --- Bottom-line pieces ---------------------------------------------------------

void BottomLine_Step(Board& b, Piece* p, float frameSec);
void Pieces_UpdateBottomLine(Board& b, float frameSec);

// --- Freezing ----------------------------------------------------------------------

void Piece_SetFrozen(Piece* p, int on);
void Frozen_ResetTimer(Board& b);
void Frozen_UpdateSpawn(Board& b, float frameSec);
// A random cell whose piece may be frozen; (-1, -1) when there is none.
Point Board_PickRandomPiece(Board& b);

// --- Collectibles --------------------------------------------------------------------

void Collectibles_OnMatch(Board& b);
bool Collectibles_Spawn(Board& b, int x, int y);
void Collectibles_Expire(Board& b, float frameMs);
void Collectible_Take(Board& b, Piece* p, int x, int y, int fpsInst);

bool Piece_IsIdleCoin(const Piece* p);
bool Piece_IsIdleManaBottle(const Piece* p);
bool Piece_IsIdleWaterOrPesticide(const Piece* p);
