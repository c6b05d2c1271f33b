// Points on the board and the panel, and how a step opens its box.
#include "board/board.h"
#include "core/game_state.h"
#include "meta/ishtar.h"
#include "meta/tutorial_steps.h"
#include "platform/draw.h"
#include "play/spells.h"
#include "ui/gui_btn.h"

namespace tut {

// The board's origin less its scroll gives the screen position of cell (0, 0). With TableX0 100,
// TableScrollX 20 and CellDX 40, column 3 has its centre at 100 - 20 + 120 + 20 = 220. Nothing
// checks the cell against the board's size.
Pt CellCentre(int cx, int cy) {
    const Board& b = GameBoard;
    return {b.TableX0 - b.TableScrollX + cx * b.CellDX + b.CellDX / 2, b.TableY0 - b.TableScrollY + cy * b.CellDY + b.CellDY / 2};
}

Pt CellCorner(int cx, int cy) {
    const Board& b = GameBoard;
    return {b.TableX0 - b.TableScrollX + cx * b.CellDX, b.TableY0 - b.TableScrollY + cy * b.CellDY};
}

// A piece's x and y already include the board's origin, so only the scroll comes off. The point
// follows the piece between cells, which CellCentre cannot do.
Pt PieceCentre(const Piece& p) {
    const Board& b = GameBoard;
    return {p.x - b.TableScrollX + b.CellDX / 2, p.y - b.TableScrollY + b.CellDY / 2};
}

// A button without a default image counts as 0 by 0, so any fractions then give its top left
// corner.
Pt ButtonPoint(const GUIBtn& btn, float fw, float fh) {
    const plat::ImageRef& img = btn.img_default.img;
    const float w = img ? static_cast<float>(img->Width()) : 0, h = img ? static_cast<float>(img->Height()) : 0;
    return {static_cast<int>(btn.x + w * fw), static_cast<int>(btn.y + h * fh)};
}

Piece* PieceAt(int cx, int cy) {
    Board& b = GameBoard;
    return Board_IsInside(b, cx, cy) ? b.Cell(cx, cy).piece_id : nullptr;
}

void Pause() { GamePaused = 1; }

void ShowAt(TutBox kind, Pt at, Piece* follow, int flip) {
    Tut_PlaceTextBox(at.x, at.y, 1, flip);
    Tut_OpenBox(kind);
    if (follow) Tut_ArrowAttach(follow);
}

void ShowCentred(TutBox kind) {
    Tut_BoxCentred();
    Tut_OpenBox(kind);
}

void ShowPlacedNoArrow(TutBox kind, Pt at) {
    Tut_PlaceTextBox(at.x, at.y, 0, 0);
    Tut_OpenBox(kind);
}

// Stops at the first of the eight spell numbers that has an index; -1 means the spell is not
// owned.
bool OwnsAnySpell() {
    for (int s = 0; s < 8; ++s)
        if (Spell_GetIndex(GameSpells, s) != -1) return true;
    return false;
}

bool OwnsFireball() { return Spell_GetIndex(GameSpells, 5) != -1; }

}  // namespace tut

void Tut_DrawCellVeil(int x, int y, int w, int h) {
    plat::SetBlend(plat::kBlendAlpha);
    // Only the alpha is put back afterwards; the blend mode and the white colour stay set for
    // whatever draws next.
    plat::SetAlpha(0.2f);
    plat::SetColor(255, 255, 255);
    plat::DrawRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
    plat::SetAlpha(1);
}

void Tut_RegisterAll() {
    // Starting from zero lets a second start register the steps afresh instead of adding them to
    // the earlier ones.
    TutStepCount = 0;
    Tut_RegisterPlaySteps();
    Tut_RegisterGardenSteps();
}

void Tut_Init() {
    Tut_InitBoxes();
    Ishtar_LoadImages();
    TutIntro_Init();
    Tut_RegisterAll();
    // The game starts with no step on show, whatever an earlier start in this
    // process left: a step left current would hold back every other step.
    TutCrt = -1;
    // The rest of the running state goes with the current step: the suspension, the box's dialog
    // and the arrow, whose target must not outlive the board it came from.
    TutSuspended = 0;
    TutBoxDlg.reset();
    TutArrowOn = 0;
    Tut_ArrowAttach(nullptr);
}
