// Images shared by every dialog: the eight button sets, the message-box
// frames, the all-castles picture and the name field. Loaded once at start-up.
#pragma once
#include "platform/image.h"

struct DlgBtnImageSet {
    plat::ImageRef img_default, img_hovered, img_pressed;
};

constexpr int kDlgBtnSets = 8;
// Sets 1 to 8; slot 0 is unused so the set number is the index.
extern DlgBtnImageSet DlgBtnImgs[kDlgBtnSets + 1];
extern plat::ImageRef DlgFrame1Btn, DlgFrame2Btn, DlgFrame2BtnBig, DlgFrameNoBtn;
extern plat::ImageRef WinGameBg;
extern plat::ImageRef UsernameEditImg;

// Loads every image above (all required), empties MsgBoxBtns and runs the
// gamble box's loader.
void Dlgs_LoadImages();
