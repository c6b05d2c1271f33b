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
void Box_DrawWrapped(const std::string& text, const plat::FontRef& font, int x, int y, int width, bool centred);
void Box_DrawTitle(const std::string& text, const plat::FontRef& font, int x, int y);
// The font fitted from entry `from` so the text wrapped to w is at most h high.
plat::FontRef Box_FitFont(const std::string& text, int from, int w, int h);

// Any key that typed a character.
bool Box_CharTyped();
bool Box_KeyHit(int vk);
