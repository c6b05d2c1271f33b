// The generated dialog pictures in the real game on the dummy display: the
// exit box opened over the intro, with the pointer on its No button, read
// back from the screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/display.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "support/harness.h"
#include "ui/gui_dlg.h"
#include "ui/msgbox.h"

namespace {

struct Px {
    int r, g, b;
    int Sum() const { return r + g + b; }
};

Px At(plat::Image* grab, int x, int y) {
    const std::uint32_t c = grab->Lock()->ReadPixel(x, y);
    grab->Unlock();
    return {static_cast<int>((c >> 16) & 255), static_cast<int>((c >> 8) & 255), static_cast<int>(c & 255)};
}

TEST(DialogArt, ExitBoxShowsCarvedFrameAndGlazedButtons) {
    testing_support::GameHarness h;
    ASSERT_TRUE(h.Start());
    h.RunFrames(3);
    MsgBox_Exit_Open();
    ASSERT_EQ(MsgBoxBtns.size(), 2u);
    const GUIBtnRef yes = MsgBoxBtns[0], no = MsgBoxBtns[1];
    h.MoveMouse(static_cast<int>(no->x) + 30, static_cast<int>(no->y) + 20);
    h.RunFrames(2);
    ASSERT_TRUE(no->states & kBtnHovered);
    plat::Cls();
    Dlg_Draw();
    if (const char* dir = std::getenv("ORV_UI_CAPTURE_DIR")) h.Capture(std::string(dir) + "/exit_box_real.png");
    plat::ImageRef grab = plat::Image_Create(800, 600, 1, plat::kImgDynamic);
    plat::GrabBackBuffer(grab.get(), 0, 0);

    const Px band = At(grab.get(), MsgBoxX + 6, MsgBoxY + 150);
    EXPECT_GT(band.b, band.r + 30) << "lapis band at the frame's edge";
    const Px face = At(grab.get(), MsgBoxX + 213, MsgBoxY + 60);
    EXPECT_GT(face.r, face.b + 30) << "sandstone face";
    EXPECT_GT(face.Sum(), 450) << "the face is light, as box texts are dark";
    // Same spot on both buttons: the hovered one glows brighter than the one at rest.
    const Px rest = At(grab.get(), static_cast<int>(yes->x) + 75, static_cast<int>(yes->y) + 9);
    const Px lit = At(grab.get(), static_cast<int>(no->x) + 75, static_cast<int>(no->y) + 9);
    EXPECT_GT(rest.b, rest.r) << "message-box buttons are lapis";
    EXPECT_GT(lit.Sum(), rest.Sum() + 30);
}

TEST(DialogArt, GameTypeBoxStacksItsBigButtonsOnTheFace) {
    testing_support::GameHarness h;
    ASSERT_TRUE(h.Start());
    h.RunFrames(2);
    MsgBox_GameType_Open();
    ASSERT_EQ(MsgBoxBtns.size(), 2u);
    plat::Cls();
    Dlg_Draw();
    if (const char* dir = std::getenv("ORV_UI_CAPTURE_DIR")) h.Capture(std::string(dir) + "/game_type_real.png");
    plat::ImageRef grab = plat::Image_Create(800, 600, 1, plat::kImgDynamic);
    plat::GrabBackBuffer(grab.get(), 0, 0);
    for (const GUIBtnRef& b : MsgBoxBtns) {
        const Px glaze = At(grab.get(), static_cast<int>(b->x) + 110, static_cast<int>(b->y) + 10);
        EXPECT_GT(glaze.b, glaze.r) << "big buttons are lapis";
        // Below each button the sandstone face shows again (the buttons do not run off the frame).
        const Px below = At(grab.get(), static_cast<int>(b->x) + 110, static_cast<int>(b->hit_y_bottom) + 3);
        EXPECT_GT(below.r, below.b) << "face under the button";
    }
}

}  // namespace
