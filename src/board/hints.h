// Hints and the no-move repair: both look for a swap that makes a match by
// trying it in place. The hint marks the swap nearest the pointer once the
// player has made no match for a while; the no-move check replaces pieces one
// at a time on a board where no swap can make a match.
#pragma once
#include "board/board.h"

// Trial order of a piece's neighbours: left, right, up, down.
extern const int kHintNeighbours[4][2];

// Hint period: 8 s, one second less per failure of this level, at least 4 s.
int Hint_Period(const Board& b);

// Whether moving the piece at (x, y) to the neighbour (x2, y2) makes a run of
// `hint.HintMinLen` (no wildcards; chained pieces cannot start a run). 0 or 1.
int Hint_TrySwap(Board& b, int x, int y, int x2, int y2);
// Keeps the candidate when its first cell's corner is strictly nearer the pointer.
void Hint_KeepNearest(Board& b, int x, int y, int x2, int y2);
// Starts the marker on the edge the two cells share.
void Hint_Show(Board& b, int x, int y, int x2, int y2);
// Once per frame: counts the hint timer down by `frameMs`, and when it has run
// out searches the board from the pointer (screen pixels) and shows the best swap.
void Hint_Update(Board& b, int px, int py, int minLen, int frameMs);
// A hint search now; the found swap's first cell becomes the hovered cell and
// its second the selected one, ready for a press. False when there is none.
bool Hint_AutoMove(Board& b, int px, int py);

// Once per frame: every 32nd frame, when the board is at rest and no swap can
// make a match, replaces at most one gem by a new random one.
void Board_CheckNoMoves(Board& b, int frameCounter);
