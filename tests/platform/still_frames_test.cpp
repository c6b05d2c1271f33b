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

// Sprites that move by less than the pixels they are cut to: the same
// frame, and, drawn in full every frame, the very same pixels.
TEST_F(StillFrames, ASpriteMovingWithinItsPixelsIsTheSameFrame) {
    struct Case {
        const char* what;
        int blend;
        float scale, degrees;
        float x, y;     // where it starts
        float dx, dy;   // a move that keeps its pixels
        float dscale, ddegrees;
        float jump_x;   // a move that does not
    };
    const Case cases[] = {
        {"unscaled", kBlendAlpha, 1, 0, 100.25f, 200.5f, 0.5f, 0.25f, 0, 0, 1},
        {"unscaled, solid", kBlendSolid, 1, 0, 300.1f, 50.2f, 0.7f, 0.7f, 0, 0, 1},
        {"additive, pulsing", kBlendLight, 0.85f, 0, 400, 300, 0, 0, 0.0004f, 0, 1},
        {"scaled, half off the screen", kBlendAlpha, 1.7f, 0, -4.6f, 100.3f, 0.3f, 0.3f, 0.0005f, 0, 3},
        {"masked", kBlendMask, 1, 0, 50.3f, 60.6f, 0.3f, 0.2f, 0, 0, 1},
        {"turned", kBlendAlpha, 1, 30, 500.2f, 400.2f, 0.1f, 0.1f, 0, 0.0005f, 4},
        {"turned and additive, magnified", kBlendLight, 2.5f, 200, 600.5f, 100.5f, 0.01f, 0.01f, 0, 0.00005f, 4},
        {"mirrored", kBlendAlpha, -1, 0, 250.4f, 450.4f, 0.2f, 0.2f, 0, 0, 3},
    };
    for (const Case& c : cases) {
        auto draw = [&](float x, float y, float scale, float degrees) {
            ResetDrawState();
            DrawImage(background_, 0, 0);
            SetBlend(c.blend);
            SetAlpha(0.8f);
            SetColor(255, 200, 160);
            SetScale(scale, scale);
            SetRotation(degrees);
            DrawImage(sprite_, x, y);
        };
        const float x1 = c.x + c.dx, y1 = c.y + c.dy, s1 = c.scale + c.dscale, r1 = c.degrees + c.ddegrees;
        // Drawn in full a few times each (kept copies made), then read.
        auto full = [&](float x, float y, float scale, float degrees) {
            Display_SkipStillFrames(false);
            for (int i = 0; i < 6; ++i) {
                draw(x, y, scale, degrees);
                Display_Flip();
            }
            return Display_ReadWindow().data;
        };
        EXPECT_EQ(full(c.x, c.y, c.scale, c.degrees), full(x1, y1, s1, r1)) << c.what;
        Display_SkipStillFrames(true);
        EXPECT_EQ(PresentsOver(6, [&](int) { draw(c.x, c.y, c.scale, c.degrees); }), 1) << c.what;
        EXPECT_EQ(PresentsOver(3, [&](int) { draw(x1, y1, s1, r1); }), 0) << c.what;
        EXPECT_EQ(PresentsOver(3, [&](int) { draw(c.x + c.jump_x, c.y, c.scale, c.degrees); }), 1) << c.what;
    }
}

TEST_F(StillFrames, WhatACoveringPictureHidesDoesNotCount) {
    auto frame = [&](float under_x, float over_x) {
        ResetDrawState();
        SetBlend(kBlendAlpha);
        DrawImage(sprite_, under_x, 10);
        DrawImage(background_, 0, 0);  // opaque, over the whole screen
        DrawImage(sprite_, over_x, 300);
    };
    EXPECT_EQ(PresentsOver(1, [&](int) { frame(10, 100); }), 1);
    EXPECT_EQ(PresentsOver(5, [&](int i) { frame(10.0f + 20 * i, 100); }), 0) << "moving under it";
    EXPECT_EQ(PresentsOver(2, [&](int) { frame(10, 130); }), 1) << "moving over it";
    const PixelBuffer skipped = Display_ReadWindow();
    Display_SkipStillFrames(false);
    EXPECT_EQ(PresentsOver(1, [&](int) { frame(10, 130); }), 1);
    EXPECT_EQ(Display_ReadWindow().data, skipped.data);
}

// The game's word that calls lie under a later one that covers the screen.
class HiddenCalls : public StillFrames {
protected:
    // A cleared screen, a sprite, text and a box said to be hidden, then
    // maybe the cover over them and a sprite over that; `read` grabs the
    // screen between the two.
    void HiddenFrame(float under_x, bool cover, bool read = false, bool hide = true) {
        ResetDrawState();
        SetClsColor(20, 30, 40);
        Cls();
        SetBlend(kBlendAlpha);
        if (hide) Display_BeginHidden();
        DrawImage(sprite_, under_x, 10);
        SetFont(Font_Default());
        DrawText("under the dialog", under_x, 40);
        DrawRect(under_x, 80, 30, 30);
        if (hide) Display_EndHidden();
        if (read) GrabBackBuffer(grab_.get(), 0, 0);
        if (cover) DrawImage(background_, 0, 0);
        DrawImage(sprite_, 300, 300);
    }
    // The window after one frame drawn with every call carried out.
    PixelBuffer Reference(const std::function<void()>& draw) {
        Display_SkipStillFrames(false);
        draw();
        Display_Flip();
        PixelBuffer shown = Display_ReadWindow();
        Display_SkipStillFrames(true);
        return shown;
    }

    ImageRef grab_ = Image_Create(800, 600, 1, kImgDynamic);
};

TEST_F(HiddenCalls, AreLeftOutAndTheFrameIsTheOneEveryCallDraws) {
    const std::int64_t misses = Display_HiddenMisses();
    EXPECT_EQ(PresentsOver(1, [&](int) { HiddenFrame(10, true); }), 1);
    EXPECT_EQ(PresentsOver(5, [&](int i) { HiddenFrame(10.0f + 20 * i, true); }), 0) << "moving under the cover";
    const PixelBuffer shown = Display_ReadWindow();
    EXPECT_EQ(shown.data, Reference([&] { HiddenFrame(90, true); }).data);
    EXPECT_EQ(Display_HiddenMisses(), misses);
}

TEST_F(HiddenCalls, ThatNothingCoversHoldTheFrameBackAndTheNextIsDrawnWhole) {
    struct Case {
        const char* what;
        bool cover, read;
    };
    const Case cases[] = {
        {"no cover after them", false, false},
        {"the screen read before the cover", true, true},
    };
    for (const Case& c : cases) {
        Frame();  // a frame on the window that differs from the case's
        Display_Flip();
        const PixelBuffer before = Display_ReadWindow();
        const std::int64_t misses = Display_HiddenMisses();
        EXPECT_EQ(PresentsOver(1, [&](int) { HiddenFrame(50, c.cover, c.read); }), 0) << c.what;
        EXPECT_EQ(Display_HiddenMisses(), misses + 1) << c.what;
        EXPECT_EQ(Display_ReadWindow().data, before.data) << c.what << ": the window keeps its frame";
        EXPECT_EQ(PresentsOver(1, [&](int) { HiddenFrame(50, c.cover, c.read); }), 1) << c.what;
        EXPECT_EQ(Display_HiddenMisses(), misses + 1) << c.what << ": nothing hidden in the next frame";
        EXPECT_EQ(Display_ReadWindow().data, Reference([&] { HiddenFrame(50, c.cover, c.read); }).data) << c.what;
    }
}

TEST_F(HiddenCalls, AreDrawnWhenFramesAreNotRecorded) {
    const PixelBuffer whole = Reference([&] { HiddenFrame(50, false, false, false); });
    const std::int64_t covers = Display_ScreenCovers();
    EXPECT_EQ(Reference([&] { HiddenFrame(50, false); }).data, whole.data);
    EXPECT_EQ(Display_ScreenCovers(), covers) << "covers are counted in recorded frames only";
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
