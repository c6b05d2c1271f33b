// Message boxes and buttons drawn for real on the dummy display and read
// back: frame and buttons where the layout puts them, hover images, the
// dimming of disabled buttons.
#include <gtest/gtest.h>

#include "meta/castle_boxes.h"
#include "play/level_boxes.h"
#include "support/test_display.h"

#include <cstdlib>
#include <string>

#include "core/frame_timer.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/system.h"
#include "ui/dlg_images.h"
#include "ui/gui_dlg.h"
#include "ui/msgbox.h"
#include "ui_fakes.h"

namespace {

// The channels are plain ints so that two colours can be compared within a tolerance; alpha is
// dropped.
struct Rgb {
    int r, g, b;
};

// The colours lie much further apart than the tolerance of ExpectNear, so one matching pixel tells
// which image was drawn there.
constexpr std::uint32_t kFrame = 0xffc8b48c, kDefault = 0xff2850a0, kHovered = 0xff3c78c8, kPressed = 0xff142850;

plat::ImageRef Solid(int w, int h, std::uint32_t argb) {
    plat::PixelBuffer p = plat::PixelBuffer::Make(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.WritePixel(x, y, argb);
    return plat::Image_FromPixels(p, 0);
}

// Takes the channels from an ARGB word by shifting: 0xff2850a0 gives 40, 80, 160.
Rgb RgbOf(std::uint32_t c) {
    return {static_cast<int>((c >> 16) & 255), static_cast<int>((c >> 8) & 255), static_cast<int>(c & 255)};
}

class BoxCapture : public ::testing::Test {
protected:
    // One display serves the whole suite, so pixels and draw state outlive a test unless SetUp
    // resets them.
    static void SetUpTestSuite() { ASSERT_TRUE(testing_support::OpenTestDisplay()); }
    static void TearDownTestSuite() { testing_support::CloseTestDisplay(); }

    // Puts flat-coloured images in place of the real art, then clears the screen to black, the
    // background the tests count on. The button sets are numbered from 1, hence the inclusive
    // loop; each holds the resting, hovered and pressed image in that order.
    void SetUp() override {
        ui_fakes::ResetUi();
        for (int n = 1; n <= kDlgBtnSets; ++n)
            DlgBtnImgs[n] = {Solid(100, 30, kDefault), Solid(100, 30, kHovered), Solid(100, 30, kPressed)};
        DlgFrame1Btn = Solid(326, 270, kFrame);
        DlgFrame2Btn = Solid(426, 300, kFrame);
        DlgFrame2BtnBig = Solid(396, 330, kFrame);
        WinGameBg = Solid(800, 600, 0xff102030);
        plat::ResetDrawState();
        plat::SetClsColor(0, 0, 0);
        plat::Cls();
        grab_ = plat::Image_Create(800, 600, 1, plat::kImgDynamic);
    }

    // Copies the whole back buffer anew at each call, so it sees whatever has been drawn so far.
    // The point must lie within the 800 by 600 of `grab_`.
    Rgb At(int x, int y) {
        plat::GrabBackBuffer(grab_.get(), 0, 0);
        const std::uint32_t c = grab_->Lock()->ReadPixel(x, y);
        grab_->Unlock();
        return RgbOf(c);
    }
    // Three steps of slack per channel leave room for rounding in the renderer.
    static void ExpectNear(Rgb got, Rgb want, const char* what) {
        EXPECT_NEAR(got.r, want.r, 3) << what;
        EXPECT_NEAR(got.g, want.g, 3) << what;
        EXPECT_NEAR(got.b, want.b, 3) << what;
    }
    // Writes the screen where ORV_UI_CAPTURE_DIR points, for looking at by eye.
    static void Keep(const std::string& name) {
        if (const char* dir = std::getenv("ORV_UI_CAPTURE_DIR")) plat::Display_CapturePng(std::string(dir) + "/" + name + ".png");
    }

    plat::ImageRef grab_;
};

TEST_F(BoxCapture, TwoButtonBoxShowsFrameAndButtonsInPlace) {
    MsgBox_Exit_Open();
    const GUIBtnRef no = MsgBoxBtns[1];
    // The pointer must be over No before Dlg_UI runs, since the hover has to be settled by the
    // time Dlg_Draw picks the images.
    ui_fakes::MouseAt(static_cast<int>(no->x) + 10, static_cast<int>(no->y) + 10);
    Dlg_UI();
    Dlg_Draw();
    Keep("exit_box");
    ExpectNear(At(187 + 2, 118 + 2), RgbOf(kFrame), "frame corner");
    ExpectNear(At(187 - 2, 118 - 2), {0, 0, 0}, "outside the frame");
    ExpectNear(At(187 + 56 + 3, 118 + 221 + 3), RgbOf(kDefault), "Yes at rest");
    ExpectNear(At(187 + 220 + 3, 118 + 221 + 3), RgbOf(kHovered), "No under the pointer");
}

TEST_F(BoxCapture, DisabledButtonIsDimmedUnlessAskedNotTo) {
    GUIBtnRef b = GUIBtn::Create(1, 50, 50);
    b->SetInfo_Img2(Solid(40, 40, 0xffc8c8c8), kBtnHasDefault, 1, 0);
    b->states = kBtnDisabled;
    b->Draw();
    // 200 * 0.7 = 140 in each channel, as the background is black.
    ExpectNear(At(60, 60), {140, 140, 140}, "70 % over black");
    b->flags |= kBtnNoDim;
    b->Draw();
    ExpectNear(At(60, 60), {200, 200, 200}, "not dimmed");
    // A hidden button leaves the screen as it was, so without this clear the 200s of the draw
    // before would still be read.
    plat::Cls();
    b->states |= kBtnHidden;
    b->Draw();
    ExpectNear(At(60, 60), {0, 0, 0}, "hidden");
}

TEST_F(BoxCapture, EveryBoxDrawsOnTheRealRenderer) {
    void (*openers[])() = {
        MsgBox_UserInvalidName_Open, MsgBox_UserLastDelete_Open, MsgBox_UserDeleted_Open,
        MsgBox_ConfirmUserDelete_Open, MsgBox_ResumeMatch_Open, MsgBox_ConfirmNewGame_Open, MsgBox_GameType_Open,
        MsgBox_Exit_Open, MsgBox_ShopInfo_Open, MsgBox_LoseLife_Open, MsgBox_LoseGame0_Open, MsgBox_LoseGame_Open,
        MsgBox_CastlesCompleted_Open, MsgBox_CastleCompleted_Open, MsgBox_LevelStart_Open,
        MsgBox_CastlesCompleted2_Open, MsgBox_WallConfirm_Open, MsgBox_HSConfirm_Open,
    };
    int i = 0;
    for (void (*open)() : openers) {
        plat::Cls();
        open();
        // Stops the test at the first box that fails to open, as the lines below read its position
        // and its first button.
        ASSERT_EQ(Dlg_AnyOpen(), 1) << i;
        Dlg_Draw();
        // The number follows the order of `openers`, giving box_0 to box_17.
        Keep("box_" + std::to_string(i++));
        ExpectNear(At(MsgBoxX + 3, MsgBoxY + 3), RgbOf(kFrame), "frame");
        const GUIBtn& first = *MsgBoxBtns.front();
        ExpectNear(At(static_cast<int>(first.x) + 3, static_cast<int>(first.y) + 3), RgbOf(kDefault), "button");
    }
    plat::Cls();
    MsgBox_CastlesCompletedPic_Open();
    Dlg_Draw();
    // This point lies right of and below where the framed boxes are drawn, so only a picture
    // covering the screen can colour it.
    ExpectNear(At(700, 500), {0x10, 0x20, 0x30}, "the all-castles picture fills the screen");
}

}  // namespace
