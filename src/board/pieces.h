// Creating and removing pieces on a board, the spawn bag and random colours.
#pragma once
#include "board/board.h"

void Pieces_Clear(Board& b);
// Takes a piece out of the list only; Board_DetachPiece also clears every reference to it.
void Pieces_Remove(Board& b, Piece* p);

Piece* Piece_Create(Board& b, int x, int y, int color, plat::Image* image, int frame, int frameW, int frameH);
Piece* Piece_CreateGem(Board& b, int x, int y, int colour);
// A gem of a bag colour (or the bag's special kind), then the chain, golden,
// bomb and laser draws in that order.
Piece* Piece_CreateRandomGem(Board& b, int x, int y);
// Special kinds are put into the cell under (px, py); a gem is not.
Piece* Piece_CreateByKind(Board& b, int px, int py, int kind);

void PieceBag_Build(Board& b);
int Piece_RandomColor(Board& b);

// Creators of the special kinds: the new piece takes the cell under (px, py)
// (when it is on the board) and the cell's previous piece is detached.
Piece* Piece_CreateMulticolor(Board& b, int px, int py);
Piece* Piece_CreateLauncher(Board& b, int px, int py);
Piece* Piece_CreateTar(Board& b, int px, int py);
Piece* Piece_CreateSpecialImage(Board& b, int px, int py, int kind, plat::Image* image);
Piece* Piece_CreateBacteria(Board& b, int px, int py, int flag);
Piece* Piece_CreateBottomLine(Board& b, int cx, int cy);
Piece* Piece_CreateCollectible(Board& b, int cx, int cy, int kind);
