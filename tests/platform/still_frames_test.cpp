// A still screen is presented once and then left alone until something in
// it changes; any change, down to one pixel, is presented; and what the
// window shows is the frame the calls draw.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/display.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "support/test_display.h"

namespace {

using namespace plat;

class StillFrames : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(testing_support::OpenTestDisplay()); }
    static void TearDownTestSuite() { testing_support::CloseTestDisplay(); }

    void SetUp() override {
        Display_SkipStillFrames(true);
        PixelBuffer p = PixelBuffer::Make(800, 600, PixelFormat::BGRA32);
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) p.WritePixel(x, y, 0xFF000000u | (x & 255) << 16 | (y & 255) << 8 | 90);
        background_ = Image_FromPixels(p, 0);
        PixelBuffer s = PixelBuffer::Make(16, 16, PixelFormat::BGRA32);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) s.WritePixel(x, y, 0x80FFC040u);
        sprite_ = Image_FromPixels(s, 0);
        // A different frame first, so every case starts from a presented frame.
        ResetDrawState();
        SetClsColor(1, 2, 3);
        Cls();
        Display_Flip();
    }
    void TearDown() override { Display_SkipStillFrames(true); }

    // One frame of the screen: background, a sprite, a line of text.
    void Frame(float sprite_x = 100, const std::string& text = "Score 120") {
        ResetDrawState();
        DrawImage(background_, 0, 0);
        SetBlend(kBlendAlpha);
        DrawImage(sprite_, sprite_x, 200);
        SetFont(Font_Default());
        SetColor(255, 255, 255);
        DrawText(text, 400, 300, true, true);
    }

    // Presents made by `frames` passes of `draw`.
    std::int64_t PresentsOver(int frames, const std::function<void(int)>& draw) {
        const std::int64_t before = Display_Presents();
        for (int i = 0; i < frames; ++i) {
            draw(i);
            Display_Flip();
        }
        return Display_Presents() - before;
    }

    ImageRef background_, sprite_;
};

TEST_F(StillFrames, AStillScreenIsPresentedOnceAndTheWindowKeepsIt) {
    EXPECT_EQ(PresentsOver(1, [&](int) { Frame(); }), 1);
    const PixelBuffer shown = Display_ReadWindow();
    EXPECT_EQ(PresentsOver(30, [&](int) { Frame(); }), 0);
    EXPECT_EQ(Display_ReadWindow().data, shown.data);
}

TEST_F(StillFrames, EveryKindOfChangeIsPresentedOnceThenRestsAgain) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a moving sprite", [&] { Frame(101); }},
        {"a text change", [&] { Frame(100, "Score 125"); }},
        {"a tint (a hover)", [&] {
             Frame();
             SetColor(255, 230, 180);
             DrawImage(sprite_, 300, 300);
         }},
        {"one pixel", [&] {
             Frame();
             SetColor(255, 0, 0);
             Plot(799, 599);
         }},
        {"a state change alone", [&] {
             ResetDrawState();
             DrawImage(background_, 0, 0);
             SetBlend(kBlendLight);
             DrawImage(sprite_, 100, 200);
         }},
    };
    for (const Case& c : cases) {
        Frame();
        Display_Flip();
        EXPECT_EQ(PresentsOver(3, [&](int) { c.change(); }), 1) << c.what;
        EXPECT_EQ(PresentsOver(1, [&](int) { Frame(); }), 1) << c.what << ", and back";
    }
}

TEST_F(StillFrames, APictureWhosePixelsChangeIsPresentedAgain) {
    Frame();
    Display_Flip();
    PixelBuffer* px = sprite_->Lock();
    px->WritePixel(3, 3, 0xFF00FF00u);
    sprite_->Unlock();
    EXPECT_EQ(PresentsOver(2, [&](int) { Frame(); }), 1);
}

TEST_F(StillFrames, AnExposedOrReopenedWindowIsPresentedAgain) {
    Frame();
    Display_Flip();
    Window_Simulate(WindowEvent::Exposed);
    EXPECT_EQ(PresentsOver(2, [&](int) { Frame(); }), 1);
    Window_Simulate(WindowEvent::Restored);
    EXPECT_EQ(PresentsOver(2, [&](int) { Frame(); }), 1);
    ASSERT_TRUE(Display_Open(Display_Mode()));
    EXPECT_EQ(PresentsOver(2, [&](int) { Frame(); }), 1);
}

TEST_F(StillFrames, AFrameThatDrawsOverTheLastOneIsAlwaysPresented) {
    // No background: what it shows hangs on what the screen held.
    EXPECT_EQ(PresentsOver(4, [&](int) {
                  ResetDrawState();
                  SetBlend(kBlendLight);
                  DrawImage(sprite_, 10, 10);
              }),
              4);
}

TEST_F(StillFrames, AScreenReadMidFrameStillGivesTheFrameDrawnSoFar) {
    Frame();
    Display_Flip();
    Frame();
    ImageRef grab = Image_Create(16, 16, 1, kImgDynamic);
    GrabBackBuffer(grab.get(), 100, 200);
    const PixelBuffer* got = grab->Lock();
    // The half-transparent sprite over the background, not the bare background.
    const std::uint32_t bg = 100u << 16 | 200u << 8 | 90u;
    EXPECT_NE(got->ReadPixel(0, 0) & 0xFFFFFFu, bg);
    grab->Unlock();
    EXPECT_EQ(PresentsOver(1, [](int) {}), 0) << "the same frame as the one shown";
}

TEST_F(StillFrames, SwitchedOffEveryFrameIsPresented) {
    Display_SkipStillFrames(false);
    EXPECT_EQ(PresentsOver(5, [&](int) { Frame(); }), 5);
}

TEST_F(StillFrames, SkippedFramesLookLikePresentedOnes) {
    // The same run of frames with and without skipping shows the same window.
    auto run = [&](bool skip) {
        Display_SkipStillFrames(skip);
        for (int i = 0; i < 6; ++i) {
            Frame(i < 3 ? 100.0f : 140.0f);
            Display_Flip();
        }
        return Display_ReadWindow().data;
    };
    const auto with = run(true);
    const auto without = run(false);
    EXPECT_EQ(with, without);
}

}  // namespace
