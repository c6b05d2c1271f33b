// The board's rules: matching and removal, swapping, gravity, refill and the
// move finder. Every function works on one Board and takes the frame time it
// needs as an argument, so tests drive the board frame by frame.
#pragma once
#include "board/board.h"

// --- Cells and the one way a piece leaves the board -------------------------

// Puts a piece into a cell (null empties it).
void Board_SetCellPiece(Board& b, int x, int y, Piece* p);
// Takes a piece off the board for good: every cell that holds or reserves it
// lets go, a swap it is part of is cancelled (the partner snaps back into its
// cell) and it leaves the list; its memory is reused after the frame.
void Board_DetachPiece(Board& b, Piece* p);
// The same without freeing: the piece stays in the list but nothing on the
// board refers to it (bacteria flying off).
void Board_ReleasePiece(Board& b, Piece* p);
// Ends the frame: frees the pieces removed during it.
void Board_EndFrame(Board& b);

// --- Matching ----------------------------------------------------------------

void Board_InitMatch(Board& b);
bool Board_CellMatchable(Board& b, int x, int y, int allowWild, int checkShields);
void Board_ResetMatch(Board& b);
int Board_ScanRunStep(Board& b, int x, int y, int dir, int side);
void Board_ScanRun(Board& b, int x, int y, int dir);
void Board_FindMatchAt(Board& b, int x, int y, int fromSwap, int checkShields);
// The cascade check: while nothing falls, every cell's match is removed.
void Board_ResolveMatches(Board& b);
bool Board_AnyPieceFalling(const Board& b);

// --- Removal -----------------------------------------------------------------

// What a removal needs to know about the match it belongs to. Removals
// outside a match (a click, a rocket, a hammer) use the default.
struct RemovalContext {
    int fromSwap = 0;
    int hasTar = -1;   // 1 when the match holds tar
    int hasLaser = 0;
    int count = 0;     // cells in the match
};
RemovalContext Board_MatchContext(const Board& b);

void Board_RemoveMatches(Board& b);
void Board_RemoveMatchedPiece(Board& b, int x, int y, const RemovalContext& ctx = {});
void Board_RemovePieceAt(Board& b, int x, int y, const RemovalContext& ctx = {});
void Board_DestroyPiece(Board& b, Piece* p, int x, int y);
void Board_BreakOverlay(Board& b, int x, int y);
void Board_RemoveTileLayer(Board& b, int x, int y);
// Time credit of the current match, added to TimeCredit (up to the time spent).
void TimeBonus_ForMatch(Board& b);
std::int64_t TimeBonus_ValueForCount(int count, int hasBacteria);
// Thaws the piece in a cell by one step.
void Piece_ThawAt(Board& b, int x, int y);

// --- Swap ----------------------------------------------------------------------

struct PointerInput {
    int x = -1, y = -1;  // screen pixels
    int hit1 = 0;        // left press this frame
    int up1 = 0;         // left release this frame
    int moved = 0;
};
void Swap_Update(Board& b, PointerInput& in);
void Swap_Select(Board& b);
bool Swap_TryStart(Board& b);
void Swap_AnimStep(Board& b, Piece* p, float frameMs);
Piece* Board_PlaceMulticolor(Board& b, int x, int y);
Piece* Board_PlaceLauncher(Board& b, int x, int y);

// --- Gravity and refill ----------------------------------------------------------

void Pieces_ClearUnderProxy(Board& b);
// Sets a piece's under_proxy and remembers it for the next clear.
void Piece_MarkUnderProxy(Board& b, Piece* p);
void Pieces_Update(Board& b, float frameMs, float frameSec);
void Piece_FallStep(Board& b, Piece* p, float frameSec);
void Piece_TryFall(Board& b, Piece* p);
int Piece_CanMove(Board& b, Piece* p);
int Board_CellBelowFree(Board& b, Piece* p);
void Piece_TrySlide(Board& b, Piece* p);
int Board_SlideTargetFree(Board& b, int x, int y);
void Piece_Stop(Piece* p, bool straight);
void Piece_BezierStep(Board& b, Piece* p);
void Board_UpdateCells(Board& b, float frameMs);

// --- Moves -----------------------------------------------------------------------

// A piece the player could move: a gem at rest, not swapping, unchained, not
// frozen, in a non-void cell without an overlay.
bool Board_PieceMovable(const Board& b, int x, int y);
// Whether moving the piece at (x, y) to the neighbour (x2, y2) makes a run of
// `minLen` (the trial swaps of hints and the no-move check; no wildcards).
bool Board_TrySwapMakesMatch(Board& b, int x, int y, int x2, int y2, int minLen);
bool Board_HasMove(Board& b);

// --- One board frame without the other subsystems --------------------------------

// Cell timers, hover, selection, motion, cascade check and the end of the
// frame, in the play frame's order. Tools and tests use it; the play screen
// runs the same steps with the others in between.
void Board_Frame(Board& b, float frameMs, float frameSec, PointerInput in);
