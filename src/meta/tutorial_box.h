// The tutorial's boxes (a hint without a button, a box with OK) and the
// bobbing arrow that points at what a step is about.
#pragma once
#include "meta/tutorial.h"

struct Board;
struct Piece;

// A: OK box alone on the stack; B: OK box over the open menu; C: hint box
// alone, the board keeps its input; D: hint box over the open menu.
enum class TutBox : int { A, B, C, D };

// Opens the box for the step on show; a box of that kind already open stays
// (steps that re-place it each frame keep one box, its button and its input).
void Tut_OpenBox(TutBox kind);
// Closes the tutorial's own box when it is still on the stack, and no other dialog.
void Tut_CloseOwnBox();
// The tutorial's box was on the stack and is gone, closed by someone else.
bool Tut_BoxWasRemoved();
bool Tut_BoxOpen();

// Box on the screen side away from (x, y), with the arrow pointing at it.
void Tut_PlaceTextBox(int x, int y, int show_arrow, int flip_arrow, int unused = 0);
void Tut_BoxCentred();

void Tut_ArrowShow(int x, int y, int flipped);
// Follows the piece while it lives (held by its id); a piece that goes leaves
// the arrow where it was last seen.
void Tut_ArrowAttach(Piece* piece);
Piece* Tut_ArrowTarget();
void Tut_ArrowDraw();

void TutHint_Update();
void TutHint_Click();
void TutHint_Draw();
void TutOk_Update();
void TutOk_Click();
void TutOk_Draw();

// A light veil over one cell (screen pixels).
void Tut_DrawCellVeil(int x, int y, int w, int h);

// The text a step shows (its slot of the text table).
const std::string& Tut_Text(int step);

// The piece nearest the board's centre, ring by ring; false when none.
bool Tut_FindPieceNearCentre(const Board& b, int& x, int& y);

// Loads the arrow and makes the OK button (start-up).
void Tut_InitBoxes();
