// What the steps share: making a step current with its box, points on the
// board and the side panel, and the handlers the registration table names.
#pragma once
#include "meta/tutorial.h"
#include "meta/tutorial_box.h"

struct Piece;
class GUIBtn;

namespace tut {

// The step becomes the one on show (before anything it raises itself).
inline void Become(const Tutorial& t) { TutCrt = t.id; }
inline bool IsCurrent(const Tutorial& t) { return TutCrt == t.id; }
inline bool NoneCurrent() { return TutCrt == -1; }

struct Pt {
    int x = 0, y = 0;
};
Pt CellCentre(int cx, int cy);
Pt CellCorner(int cx, int cy);
Pt PieceCentre(const Piece& p);
// The piece's left edge at its centre's height (where the arrow's tip goes).
// A point on a button by fractions of its default image's size.
Pt ButtonPoint(const GUIBtn& b, float fw, float fh);
Piece* PieceAt(int cx, int cy);  // null off the board or on an empty cell

void Pause();
// Box for a point with the arrow, then opened; the arrow follows `follow` when given.
void ShowAt(TutBox kind, Pt at, Piece* follow = nullptr, int flip = 0);
void ShowCentred(TutBox kind);
// Placed for a point without the arrow.
void ShowPlacedNoArrow(TutBox kind, Pt at);

bool OwnsAnySpell();
bool OwnsFireball();

}  // namespace tut

// Registration of the play steps and of the garden and shop steps.
void Tut_RegisterPlaySteps();
void Tut_RegisterGardenSteps();
// Step 0's intro dialog.
void TutIntro_Init();
void TutIntro_Open();
int Tut00_OnLevelIntro(Tutorial& step, int a, int b);
