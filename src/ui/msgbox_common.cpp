// Shared message-box state and the pieces every box is made of.
#include <algorithm>
#include <cstdint>

#include "core/font_table.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "ui/msgbox.h"
#include "ui/msgbox_parts.h"
#include "ui/ui_text.h"

std::vector<GUIBtnRef> MsgBoxBtns;
int MsgBoxX = 0, MsgBoxY = 0;
plat::FontRef MsgBoxTextFont;

namespace {
// Bumped whenever the list is emptied, so an update pass can tell that a
// handler replaced the box it belongs to.
unsigned g_buttons_generation = 0;

constexpr int kTextR = 69, kTextG = 54, kTextB = 39;

struct LayoutPos {
    int x, y;
    int button_top;  // below the box's corner; texts end a little above it
};
constexpr LayoutPos kLayoutPos[] = {{237, 190, 216}, {187, 118, 221}, {202, 136, 202}, {0, 0, 600}};
constexpr int kAboveButtons = 4;
int g_button_top = 600;

// The block a body may fill, from the box's corner: its top and height.
void BodyBlock(const BoxBody& body, int& top, int& height) {
    const int room = g_button_top - kAboveButtons;
    if (body.around_y) {
        const int half = std::max(0, std::min(body.h / 2, room - body.y));
        top = body.y - half;
        height = 2 * half;
    } else {
        top = body.y;
        height = std::max(0, std::min(body.h, room - body.y));
    }
}
}  // namespace

void MsgBox_ClearButtons() {
    MsgBoxBtns.clear();
    ++g_buttons_generation;
}

void MsgBox_AddButton(const GUIBtnRef& button) {
    if (button) MsgBoxBtns.push_back(button);
}

void MsgBox_UpdateButtons() {
    const unsigned generation = g_buttons_generation;
    const std::vector<GUIBtnRef> buttons = MsgBoxBtns;
    for (const GUIBtnRef& b : buttons) {
        b->Update();
        // A handler opened another box: the rest belong to the closed one.
        if (generation != g_buttons_generation) break;
    }
}

void MsgBox_DrawButtons() {
    const std::vector<GUIBtnRef> buttons = MsgBoxBtns;
    for (const GUIBtnRef& b : buttons) b->Draw();
}

void Box_Begin(MsgBoxLayout layout) {
    MsgBox_ClearButtons();
    MsgBoxX = kLayoutPos[layout].x;
    MsgBoxY = kLayoutPos[layout].y;
    g_button_top = kLayoutPos[layout].button_top;
}

void Box_OkButton(BtnFn ok) { MsgBox_AddButton(GUIBtn::Dlg_1Btn_Create(kMbBtnOk, ok, 28)); }

void Box_YesNoButtons(BtnFn yes, BtnFn no) {
    MsgBox_AddButton(GUIBtn::Dlg_2Btn_Create(kMbBtnYes, 0, yes, 26));
    MsgBox_AddButton(GUIBtn::Dlg_2Btn_Create(kMbBtnNo, 1, no, 26));
}

int Box_FrameWidth(const plat::ImageRef& frame) { return frame ? frame->Width() : 0; }

void Box_DrawFrame(const plat::ImageRef& frame) {
    plat::SetColor(255, 255, 255);
    if (frame) plat::DrawImage(frame, static_cast<float>(MsgBoxX), static_cast<float>(MsgBoxY), 0);
    plat::SetColor(kTextR, kTextG, kTextB);
}

void Box_DrawEnd() {
    plat::SetColor(255, 255, 255);
    MsgBox_DrawButtons();
}

void Box_DrawTitle(const std::string& text, const plat::FontRef& font, int x, int y) {
    if (font) plat::SetFont(font);
    DrawTextCentered(text, x, y);
}

plat::FontRef Box_FitFont(const std::string& text, int from, int w, int h) {
    return Font_Get(FitFont(text, from, std::max(w, 1), h));
}

plat::FontRef Box_FitBody(const std::string& text, const BoxBody& body) {
    int top = 0, height = 0;
    BodyBlock(body, top, height);
    return Box_FitFont(text, body.font, body.w, height);
}

void Box_DrawBody(const std::string& text, const BoxBody& body, const plat::FontRef& font) {
    int top = 0, height = 0;
    BodyBlock(body, top, height);
    if (font) plat::SetFont(font);
    if (body.around_y) {
        DrawTextWrapped(text, 0, 0, std::max(body.w, 1), 1, 0);
        top = body.y - WrapHeight / 2;
    }
    DrawTextWrapped(text, MsgBoxX + body.x, MsgBoxY + top, std::max(body.w, 1), 0, body.centred ? 1 : 0);
}

bool Box_CharTyped() { return plat::GetChar() != 0; }

bool Box_KeyHit(int vk) { return plat::KeyHit(vk) > 0; }
