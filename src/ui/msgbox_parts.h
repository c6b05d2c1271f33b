// Building blocks the message boxes share: positions, standard buttons,
// frame and text drawing, key tests.
#pragma once
#include <string>

#include "platform/font.h"
#include "platform/image.h"
#include "ui/gui_btn.h"

enum MsgBoxLayout : int { kBoxOneButton, kBoxTwoButtons, kBoxBigButtons, kBoxFullScreen };

// Empties the buttons and places the box.
void Box_Begin(MsgBoxLayout layout);
void Box_OkButton(BtnFn ok);
void Box_YesNoButtons(BtnFn yes, BtnFn no);
int Box_FrameWidth(const plat::ImageRef& frame);

// Frame at the box position, then the text colour for the texts.
void Box_DrawFrame(const plat::ImageRef& frame);
// Back to white, then the buttons.
void Box_DrawEnd();

// Where a box's body text goes, relative to the box's corner: a block w
// wide and at most h high starting at y (or, for a text the box places by
// its centre line, a block of that height centred on y), the font entry it
// starts from, and whether each line is centred or flush left. The block
// never reaches the buttons of the box's layout.
constexpr int kBoxToButtons = 1 << 16;  // a body that may run down to the buttons
struct BoxBody {
    int x, y, w, h;
    int font;
    bool centred = true;
    bool around_y = false;
};
// The font the body's text fits in: its own font, or the next smaller ones
// of its family until the wrapped text is no higher than the block.
plat::FontRef Box_FitBody(const std::string& text, const BoxBody& body);
// Draws the text wrapped inside the body's block with that font.
void Box_DrawBody(const std::string& text, const BoxBody& body, const plat::FontRef& font);
void Box_DrawTitle(const std::string& text, const plat::FontRef& font, int x, int y);
// The font fitted from entry `from` so the text wrapped to w is at most h high.
plat::FontRef Box_FitFont(const std::string& text, int from, int w, int h);

// Any key that typed a character.
bool Box_CharTyped();
bool Box_KeyHit(int vk);
