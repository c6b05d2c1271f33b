// Loading the shared dialog images.
#include "ui/dlg_images.h"

#include <string>

#include "ui/msgbox.h"
#include "ui/ui_assets.h"
#include "ui/box_actions.h"
#include "ui/ui_text.h"

// Fills the image globals shared by the dialogs, then empties the message-box buttons and runs the
// gamble_init hook. That hook has to be wired before Dlgs_LoadImages is called, otherwise
// BOX_ACTION only logs it and goes on.
DlgBtnImageSet DlgBtnImgs[kDlgBtnSets + 1];
plat::ImageRef DlgFrame1Btn, DlgFrame2Btn, DlgFrame2BtnBig, DlgFrameNoBtn;
plat::ImageRef WinGameBg;
plat::ImageRef UsernameEditImg;

void Dlgs_LoadImages() {
    for (int n = 1; n <= kDlgBtnSets; ++n) {
        // The set number is part of the file name: set 3 loads btn3_default.png, btn3_hovered.png
        // and btn3_pressed.png.
        std::string base = ".\\images\\gui\\dlgs\\btn" + std::to_string(n);
        DlgBtnImgs[n].img_default = UiImg_Load(base + "_default.png");
        DlgBtnImgs[n].img_hovered = UiImg_Load(base + "_hovered.png");
        DlgBtnImgs[n].img_pressed = UiImg_Load(base + "_pressed.png");
    }
    DlgFrame1Btn = UiImg_Load(".\\images\\gui\\dlgs\\dlg_1btn.png");
    DlgFrame2Btn = UiImg_Load(".\\images\\gui\\dlgs\\dlg_2btn.png");
    DlgFrame2BtnBig = UiImg_Load(".\\images\\gui\\dlgs\\dlg_2btnbig.png");
    DlgFrameNoBtn = UiImg_Load(".\\images\\gui\\dlgs\\dlg_nobtn.png");
    WinGameBg = UiImg_LoadResource(LocalDir + "wingame_bg.jpg");
    UsernameEditImg = UiImg_Load(".\\images\\gui\\dlgs\\username_edit.png");
    MsgBox_ClearButtons();
    BOX_ACTION(gamble_init);
}
