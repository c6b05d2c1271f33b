// Loading the shared dialog images: every file present, or the first missing
// one ending the load with its name.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/files.h"
#include "platform/image.h"
#include "support/test_paths.h"
#include "ui/dlg_images.h"
#include "ui/msgbox.h"
#include "ui/ui_text.h"
#include "ui_fakes.h"

namespace {

// Counted in a global because a lambda that captures cannot become the plain function pointer
// BoxActions holds.
int g_gamble_inits = 0;

// Registers the embedded pictures only. The win screen's background is read from the localisation
// folder on disk, so each test decides for itself whether it exists.
void ProvideAllEmbedded() {
    // Sets count from 1 to kDlgBtnSets inclusive, three pictures each, such as btn1_default.png.
    for (int n = 1; n <= kDlgBtnSets; ++n)
        for (const char* state : {"_default.png", "_hovered.png", "_pressed.png"})
            ui_fakes::ProvideImage(".\\images\\gui\\dlgs\\btn" + std::to_string(n) + state, 150, 40);
    ui_fakes::ProvideImage(".\\images\\gui\\dlgs\\dlg_1btn.png", 326, 270);
    ui_fakes::ProvideImage(".\\images\\gui\\dlgs\\dlg_2btn.png", 426, 364);
    ui_fakes::ProvideImage(".\\images\\gui\\dlgs\\dlg_2btnbig.png", 396, 328);
    ui_fakes::ProvideImage(".\\images\\gui\\dlgs\\dlg_nobtn.png", 326, 200);
    ui_fakes::ProvideImage(".\\images\\gui\\dlgs\\username_edit.png", 220, 32);
}

TEST(DlgImages, LoadsEverySetAndFrame) {
    ui_fakes::ResetUi();
    g_gamble_inits = 0;
    BoxActions.gamble_init = +[]() { ++g_gamble_inits; };
    ProvideAllEmbedded();
    const std::string dir = testing_support::FreshTempDir("dlg_images");
    // The path is plain concatenation of ResourcesDir, LocalDir and the file name, so both folders
    // need their closing slash.
    ResourcesDir = dir + "/";
    LocalDir = "default/";
    ASSERT_TRUE(plat::Dir_Create(dir + "/default"));
    // PNG bytes under a .jpg name: the load still succeeds with the right width, so the content
    // and not the extension decides the decoder.
    const auto png = plat::EncodePng(plat::PixelBuffer::Make(800, 600));
    ASSERT_TRUE(plat::File_WriteAtomic(dir + "/default/wingame_bg.jpg", png.data(), png.size()));
    // A button left from before, so that the empty list checked below shows the load clearing it.
    MsgBox_AddButton(GUIBtn::Create(1, 0, 0));

    Dlgs_LoadImages();
    for (int n = 1; n <= kDlgBtnSets; ++n) {
        ASSERT_NE(DlgBtnImgs[n].img_default, nullptr) << n;
        ASSERT_NE(DlgBtnImgs[n].img_hovered, nullptr) << n;
        ASSERT_NE(DlgBtnImgs[n].img_pressed, nullptr) << n;
    }
    EXPECT_EQ(DlgFrame2Btn->Width(), 426);
    EXPECT_EQ(WinGameBg->Width(), 800);
    EXPECT_NE(UsernameEditImg, nullptr);
    EXPECT_TRUE(MsgBoxBtns.empty());
    EXPECT_EQ(g_gamble_inits, 1);
}

TEST(DlgImages, MissingPictureOfTheLocalisationFolderEndsTheLoad) {
    ui_fakes::ResetUi();
    ProvideAllEmbedded();
    // The fresh folder holds no default/wingame_bg.jpg, while the embedded pictures are all there,
    // so the load can only stop at that one.
    ResourcesDir = testing_support::FreshTempDir("dlg_images_missing") + "/";
    LocalDir = "default/";
    try {
        Dlgs_LoadImages();
        // Reached only if the load returns normally, which would otherwise pass unnoticed. The try
        // block is used because the message is checked too.
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Img_Load: failed loading " + ResourcesDir + "default/wingame_bg.jpg");
    }
}

}  // namespace
