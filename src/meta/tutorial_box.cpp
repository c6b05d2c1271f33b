// The tutorial's hint and OK boxes, their place beside what they point at,
// the bobbing arrow and the search for a piece near the board's centre.
#include "meta/tutorial_box.h"

#include <cmath>

#include "board/board.h"
#include "core/font_table.h"
#include "core/frame_timer.h"
#include "core/img_load.h"
#include "core/screen.h"
#include "core/text_layout.h"
#include "core/texts.h"
#include "fx/fx_images.h"
#include "fx/fx_rules.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/input.h"
#include "ui/dlg_images.h"

int TutBoxX = -1, TutBoxY = -1, TutBoxFont = 45;
GUIBtnRef TutOkButton;
GUIDlgRef TutBoxDlg;
int TutArrowOn = 0, TutArrowFlipped = 0, TutArrowPhase = 0, TutArrowBob = 0;
float TutArrowX = 0, TutArrowY = 0;
float TutArrowTargetX = 0, TutArrowTargetY = 0;

namespace {

// The text's room: its last line clear of the hint frame's border and of
// the OK button, whatever the line's descent.
constexpr int kHintTextW = 200, kHintTextH = 118;
constexpr int kOkTextW = 280, kOkTextH = 124;
constexpr int kBaseFont = 45;

plat::ImageRef g_arrow;
// The pointer is kept together with the piece's id, so an object that has since become another
// piece is not followed. Both alive and id are read through the pointer, so the memory must stay
// readable.
Piece* g_target = nullptr;
int g_target_id = 0;
TutBox g_box_kind = TutBox::A;

// The font is fitted only when the text or the box changes.
const std::string* g_fitted_text = nullptr;
// -2 matches no step and not even the -1 of none, so it forces a new fit.
int g_fitted_step = -2;
int g_fitted_w = 0;

// A missing image measures 0, which lets the placing code run without its images.
int FrameW(const plat::ImageRef& img) { return img ? img->Width() : 0; }
int FrameH(const plat::ImageRef& img) { return img ? img->Height() : 0; }

bool TargetAlive() { return g_target && g_target->alive && g_target->id == g_target_id; }

// Texts are compared by address, which works because Tut_Text returns references into fixed
// tables. The height isn't compared: the two boxes differ in width, 200 against 280, and that
// tells them apart.
void FitFor(int w, int h) {
    if (TutCrt < 0) return;
    const std::string& text = Tut_Text(TutCrt);
    if (g_fitted_step == TutCrt && g_fitted_text == &text && g_fitted_w == w) return;
    TutBoxFont = FitFont(text, kBaseFont, w, h);
    g_fitted_step = TutCrt;
    g_fitted_text = &text;
    g_fitted_w = w;
}

// Where a box stands, its centred axes resolved: a step that shows its box
// again every frame (34) sets them back to -1 between update and draw.
void Centre(const plat::ImageRef& frame, int& x, int& y) {
    x = TutBoxX == -1 ? ScreenCX - FrameW(frame) / 2 : TutBoxX;
    y = TutBoxY == -1 ? ScreenCY - FrameH(frame) / 2 : TutBoxY;
}

void DrawText(int x, int y, int width) {
    if (TutCrt < 0) return;
    plat::SetColor(69, 54, 39);
    plat::SetFont(Font_Get(TutBoxFont));
    DrawTextWrapped(Tut_Text(TutCrt), x, y, width, 0, 1);
    // Back to white, so that whatever is drawn next is not tinted with the text's brown.
    plat::SetColor(255, 255, 255);
}

}  // namespace

// Returns a reference that outlives the call, hence the static empty string for steps outside the
// table. Several steps borrow another step's text.
const std::string& Tut_Text(int step) {
    static const std::string none;
    if (step < 0 || step >= kTutTextsSize) return none;
    if (step == 36 || step == 37) return TutTexts[35];
    if (step >= 39 && step <= 42) return TutTexts[38];
    if (step == 43 || step == 44) return TutTexts[33];  // the won level's pieces, as on level 3
    // The first move says which way the swap goes: the arrow only points
    // from the side, so alone it reads as "to the right" for every move.
    if (step == 1 && TutSteps[1]) {
        // data1 counts the directions from 1: 3 reads entry 2, while the 0 left by a reset gives
        // -1 and falls through to the step's general text.
        const int way = TutSteps[1]->data1 - 1;
        if (way >= 0 && way < kTutFirstMoveTextsSize) return TutFirstMoveTexts[way];
    }
    return TutTexts[step];
}

void Tut_InitBoxes() {
    g_arrow = Img_Load(".\\images\\gui\\tutorial\\tut_arrow.png", -1, 0, 0);
    // The handle in the middle makes the flip by 180 degrees turn the arrow in place, and is why
    // Tut_ArrowShow adds half the image size.
    if (g_arrow) g_arrow->MidHandle();
    TutOkButton = GUIBtn::Dlg_1Btn_Create(9, Tut_CloseDlgBtn, 28);
}

// --- The box on the stack --------------------------------------------------

void Tut_OpenBox(TutBox kind) {
    // A step may ask for its box every frame; one of the same kind that is already open is left
    // alone.
    if (Tut_BoxOpen() && g_box_kind == kind) return;
    Tut_CloseOwnBox();
    g_box_kind = kind;
    g_fitted_step = -2;
    switch (kind) {
        case TutBox::A: TutBoxDlg = Dlg_Open(TutOk_Update, TutOk_Click, TutOk_Draw, 1, 1, 1); break;
        case TutBox::B: TutBoxDlg = Dlg_Open(TutOk_Update, TutOk_Click, TutOk_Draw, 1, 0, 0); break;
        case TutBox::C: TutBoxDlg = Dlg_Open(TutHint_Update, TutHint_Click, TutHint_Draw, 0, 1, 1); break;
        case TutBox::D: TutBoxDlg = Dlg_Open(TutHint_Update, TutHint_Click, TutHint_Draw, 0, 0, 0); break;
    }
}

bool Tut_BoxOpen() { return TutBoxDlg && !TutBoxDlg->closed; }
// Tut_CloseOwnBox drops the reference as it closes, so a box that is held yet closed was closed by
// something else.
bool Tut_BoxWasRemoved() { return TutBoxDlg && TutBoxDlg->closed; }

void Tut_CloseOwnBox() {
    if (Tut_BoxOpen()) Dlg_Close(TutBoxDlg);
    TutBoxDlg.reset();
}

// --- Placing ---------------------------------------------------------------

void Tut_PlaceTextBox(int x, int y, int show_arrow, int flip_arrow, int) {
    if (show_arrow == 1) {
        // The arrow stands left of the target unless that would leave the screen: x = 50 gives
        // -16, so it goes right and is flipped. With x = 200 and cells 40 wide it starts at 200 -
        // 66 - 20 = 114.
        const int half = GameBoard.CellDX / 2;
        if (x - 66 < 0 || flip_arrow == 1) Tut_ArrowShow(x + half, y - 25, 1);
        else Tut_ArrowShow(x - 66 - half, y - 25, 0);
    } else {
        TutArrowOn = 0;
    }
    // The box's centre goes to the opposite side of the screen from the target: on a width of 800
    // with its centre at 400, x = 100 puts it at 500 and x = 600 at 300.
    const int cx = static_cast<int>(x < ScreenCX ? 0.625 * ScreenW : 0.375 * ScreenW);
    const int cy = static_cast<int>(y < ScreenCY ? 0.625 * ScreenH : 0.375 * ScreenH);
    TutBoxX = cx - FrameW(DlgFrameNoBtn) / 2;
    TutBoxY = cy - FrameH(DlgFrameNoBtn) / 2;
}

void Tut_BoxCentred() {
    TutBoxX = TutBoxY = -1;
}

// --- The arrow -------------------------------------------------------------

void Tut_ArrowShow(int x, int y, int flipped) {
    TutArrowOn = 1;
    TutArrowFlipped = flipped;
    // x and y are the top left corner, while the stored position is the centre.
    TutArrowX = static_cast<float>(x + FrameW(g_arrow) / 2);
    TutArrowY = static_cast<float>(y + FrameH(g_arrow) / 2);
    TutArrowBob = TutArrowPhase = 0;
    // Showing drops the old target, so Tut_ArrowAttach has to come after this call, not before.
    g_target = nullptr;
}

void Tut_ArrowAttach(Piece* piece) {
    g_target = piece;
    g_target_id = piece ? piece->id : 0;
    if (piece) {
        // Records where the piece is taken to be; the arrow later moves by differences from here.
        // If xr still lags at 90 when x is 100, the first draw shifts the arrow by -10.
        TutArrowTargetX = static_cast<float>(piece->x);
        TutArrowTargetY = static_cast<float>(piece->y);
    }
}

Piece* Tut_ArrowTarget() { return TargetAlive() ? g_target : nullptr; }

void Tut_ArrowDraw() {
    if (TutArrowOn == 0) return;
    if (TargetAlive()) {
        // Moves by the piece's change, not to its position, so the offset chosen at placing
        // survives: a target going from 200 to 240 takes the arrow from 114 to 154.
        if (g_target->xr != TutArrowTargetX) {
            TutArrowX += g_target->xr - TutArrowTargetX;
            TutArrowTargetX = g_target->xr;
        }
        if (g_target->yr != TutArrowTargetY) {
            TutArrowY += g_target->yr - TutArrowTargetY;
            TutArrowTargetY = g_target->yr;
        }
    }
    // Half a degree per unit of FrameMs: a frame of 16 adds 8 degrees.
    TutArrowPhase = static_cast<int>(TutArrowPhase + 0.5 * FrameMs);
    const int old_bob = TutArrowBob;
    // Swings between -5 and 5 and is added only when drawing, so it never builds up in TutArrowX.
    TutArrowBob = static_cast<int>(5.0 * std::sin(TutArrowPhase * 3.14159265358979 / 180.0));
    // Each change of sign, in either direction, throws five particles. Zero counts as positive, so
    // 0 to -1 fires but 1 to 0 does not.
    if ((TutArrowBob >= 0 && old_bob < 0) || (old_bob >= 0 && TutArrowBob < 0)) {
        for (int k = 0; k < 5; ++k)
            Gfx_CreateParticle(49, FxImgHaloCanCursor, nullptr, static_cast<int>(TutArrowX),
                               static_cast<int>(TutArrowY), 0.6f, 0.75f, 150 * k, 0, 45.0f * k, 0,
                               10.0f + 40 * k, 100, 0.5f, 20 - 10 * k, 25, 255, 150, -1);
    }
    if (!g_arrow) return;
    plat::SetColor(255, 255, 255);
    plat::SetAlpha(1);
    plat::SetBlend(plat::kBlendAlpha);
    plat::SetRotation(TutArrowFlipped ? 180.0f : 0.0f);
    plat::DrawImage(g_arrow, TutArrowX + TutArrowBob, TutArrowY);
    plat::SetRotation(0);
}

// --- Hint box --------------------------------------------------------------

void TutHint_Update() {
    // Writes the centred place back, so -1 is resolved once and the box then stays put until it is
    // placed anew.
    if (TutBoxX == -1) TutBoxX = ScreenCX - FrameW(DlgFrameNoBtn) / 2;
    if (TutBoxY == -1) TutBoxY = ScreenCY - FrameH(DlgFrameNoBtn) / 2;
    FitFor(kHintTextW, kHintTextH);
}

// The hint has no button to press, so this pass only keeps its place and font current.
void TutHint_Click() { TutHint_Update(); }

void TutHint_Draw() {
    plat::SetAlpha(1);
    plat::SetBlend(plat::kBlendAlpha);
    plat::SetColor(255, 255, 255);
    int x = 0, y = 0;
    Centre(DlgFrameNoBtn, x, y);
    if (DlgFrameNoBtn) plat::DrawImage(DlgFrameNoBtn, static_cast<float>(x), static_cast<float>(y));
    DrawText(x + 30, y + 12, kHintTextW);
    Tut_ArrowDraw();
}

// --- OK box ----------------------------------------------------------------

void TutOk_Update() {
    if (TutBoxX == -1) TutBoxX = ScreenCX - FrameW(DlgFrame1Btn) / 2;
    if (TutBoxY == -1) TutBoxY = ScreenCY - FrameH(DlgFrame1Btn) / 2;
    FitFor(kOkTextW, kOkTextH);
    // The button is set from the box's corner at each update, so it follows wherever the box is
    // placed.
    if (TutOkButton) TutOkButton->SetPos(TutBoxX + 84, TutBoxY + 216);
}

void TutOk_Click() {
    // Places the button first, so that it is tested where the box stands now.
    TutOk_Update();
    if (plat::KeyHit(plat::vk::kReturn) > 0) {
        // Enter is the OK button: a step with its own OK (the shop's last, which
        // starts the level over a shop its box has closed) acts the same way.
        if (TutOkButton && TutOkButton->On_MouseLeftUp) TutOkButton->On_MouseLeftUp(TutOkButton.get());
        else Tut_CloseDlg();
        // Enter has been handled; going on would let the button act a second time in the same
        // pass.
        return;
    }
    // The local reference keeps the button alive through its own Update, even if the handler it
    // runs replaces TutOkButton.
    if (GUIBtnRef keep = TutOkButton) keep->Update();
}

void TutOk_Draw() {
    plat::SetAlpha(1);
    plat::SetBlend(plat::kBlendAlpha);
    plat::SetColor(255, 255, 255);
    int x = 0, y = 0;
    Centre(DlgFrame1Btn, x, y);
    if (DlgFrame1Btn) plat::DrawImage(DlgFrame1Btn, static_cast<float>(x), static_cast<float>(y));
    DrawText(x + 20, y + 85, kOkTextW);
    if (TutOkButton) TutOkButton->Draw();
    Tut_ArrowDraw();
}

// --- Search ----------------------------------------------------------------

bool Tut_FindPieceNearCentre(const Board& b, int& x, int& y) {
    // Checks along the sides of squares that grow around the middle. On an 8 x 8 board the first
    // has its corner at (4, 4) and side 1, the next (3, 3) and side 3.
    int cx = b.TableDX / 2, cy = b.TableDY / 2, s = 1;
    // The inside test must come first: the squares can reach past the right and bottom edges,
    // where Cell may not be asked.
    auto has_piece = [&b](int px, int py) { return Board_IsInside(b, px, py) && b.Cell(px, py).piece_id != nullptr; };
    while (cx >= 0 && cy >= 0) {
        for (int k = 0; k < s; ++k) {
            const int cells[4][2] = {{cx + k, cy}, {cx + k, cy + s}, {cx, cy + k}, {cx + s, cy + k}};
            for (const auto& c : cells) {
                if (has_piece(c[0], c[1])) {
                    x = c[0];
                    y = c[1];
                    return true;
                }
            }
        }
        --cx;
        --cy;
        s += 2;
    }
    // x and y are left untouched when nothing was found.
    return false;
}
