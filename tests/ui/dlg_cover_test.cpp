// A dialog whose drawing fills the whole screen hides what lies under it:
// the stack learns which dialogs do from what they drew, and the frames
// under them come out as if everything had been drawn.
#include <gtest/gtest.h>

#include <string>

#include "platform/display.h"
#include "platform/draw.h"
#include "support/test_display.h"
#include "ui/gui_dlg.h"
#include "ui_fakes.h"

namespace {

// Made once for the whole suite and released before the display closes. They are globals because a
// dialog's draw function takes no arguments.
plat::ImageRef g_full, g_small;
float g_under_x = 0;  // where the dialog under the full-screen one draws

// Sets colour, alpha and blend itself, so the picture goes down opaque whatever state the scene or
// an earlier dialog left behind.
void Full_Draw() {
    plat::SetColor(255, 255, 255);
    plat::SetAlpha(1);
    plat::SetBlend(plat::kBlendAlpha);
    plat::DrawImage(g_full, 0, 0);
}
void Small_Draw() { plat::DrawImage(g_small, 300, 200); }
void Under_Draw() { plat::DrawImage(g_small, g_under_x, 20); }

// The pattern varies from pixel to pixel, so a sprite drawn at the wrong place changes the
// window's bytes and the comparisons below notice it.
plat::ImageRef Filled(int w, int h, std::uint32_t argb) {
    plat::PixelBuffer p = plat::PixelBuffer::Make(w, h, plat::PixelFormat::BGRA32);
    // % binds tighter than ^, so only the low six bits, part of blue, change and alpha stays as
    // given. At x + y = 70 the value is 6, and 0xFF304060 becomes 0xFF304066.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.WritePixel(x, y, argb ^ static_cast<std::uint32_t>(x + y) % 64);
    return plat::Image_FromPixels(p, 0);
}

class DlgCover : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testing_support::OpenTestDisplay());
        g_full = Filled(800, 600, 0xFF304060u);
        g_small = Filled(40, 30, 0x80E0C020u);
    }
    static void TearDownTestSuite() {
        g_full.reset();
        g_small.reset();
        testing_support::CloseTestDisplay();
    }
    void SetUp() override {
        ui_fakes::ResetUi();
        // Coverage is learned only while still frames are skipped, so each test starts with
        // skipping on.
        plat::Display_SkipStillFrames(true);
    }
    void TearDown() override {
        Dlg_CloseAll();
        // Some tests switch skipping off for a reference frame; this puts it back for whatever
        // runs next.
        plat::Display_SkipStillFrames(true);
    }

    // A frame as the main loop draws it: the screen's own scene, hidden
    // under a dialog that filled the screen, then the dialogs.
    static void Frame(float scene_x) {
        // Read once, before anything is drawn: the answer comes from earlier frames, and the same
        // value decides both the begin and the end of the hidden part, so the two stay paired.
        const bool hidden = Dlg_CoversScreen();
        if (hidden) plat::Display_BeginHidden();
        plat::ResetDrawState();
        plat::SetClsColor(10, 20, 30);
        plat::Cls();
        plat::DrawImage(g_small, scene_x, 400);
        // The hidden part has to end before the dialogs draw, or the covering dialog itself would
        // count as hidden.
        if (hidden) plat::Display_EndHidden();
        Dlg_Draw();
        plat::Display_Flip();
    }
};

TEST_F(DlgCover, OnlyADialogThatDrewOverTheWholeScreenCoversIt) {
    struct Case {
        const char* what;
        void (*open)();
        bool covers;
    };
    // The arguments after the draw function are modal, close the others first, and hide what lies
    // below. The second dialog of a pair passes 0 for closing, or it would remove the first.
    const Case cases[] = {
        {"a full-screen dialog", [] { Dlg_Open(Null, Null, Full_Draw, 1, 1, 0); }, true},
        {"a box", [] { Dlg_Open(Null, Null, Small_Draw, 1, 1, 0); }, false},
        {"a box over a full-screen dialog",
         [] {
             Dlg_Open(Null, Null, Full_Draw, 1, 1, 0);
             Dlg_Open(Null, Null, Small_Draw, 1, 0, 0);
         },
         true},
        {"a full-screen dialog under a box that hides it",
         [] {
             // The last argument of the box keeps the full-screen dialog from being drawn at all,
             // so nothing fills the screen in that frame and the scene has to show.
             Dlg_Open(Null, Null, Full_Draw, 1, 1, 0);
             Dlg_Open(Null, Null, Small_Draw, 1, 0, 1);
         },
         false},
    };
    for (const Case& c : cases) {
        c.open();
        EXPECT_FALSE(Dlg_CoversScreen()) << c.what << ": not before it is drawn";
        // One drawn frame is enough to learn from. Closing then has to drop the result at once,
        // without another frame.
        Frame(100);
        EXPECT_EQ(Dlg_CoversScreen(), c.covers) << c.what;
        Dlg_CloseAll();
        EXPECT_FALSE(Dlg_CoversScreen()) << c.what << ": closed";
    }
}

TEST_F(DlgCover, NothingIsLearnedWhileEveryFrameIsDrawn) {
    plat::Display_SkipStillFrames(false);
    Dlg_Open(Null, Null, Full_Draw, 1, 1, 0);
    Frame(100);
    EXPECT_FALSE(Dlg_CoversScreen());
}

TEST_F(DlgCover, WhatMovesUnderItIsNotPresentedAndTheWindowIsTheWholeFrame) {
    const std::int64_t misses = plat::Display_HiddenMisses();
    Dlg_Open(Null, Null, Under_Draw, 1, 1, 0);
    Dlg_Open(Null, Null, Full_Draw, 1, 0, 0);
    Dlg_Open(Null, Null, Small_Draw, 1, 0, 0);
    // This frame teaches the stack that the middle dialog covers the screen. The counters are read
    // after it, so they measure only frames that begin with that known.
    Frame(100);
    const std::int64_t presents = plat::Display_Presents(), hidden = plat::Display_CallsHidden();
    for (int i = 1; i <= 5; ++i) {
        g_under_x = 10.0f * i;  // the dialog under it moves, and so does the scene
        Frame(100.0f + 10 * i);
    }
    // The small dialog on top stands still, so nothing visible changes and none of the five frames
    // is presented.
    EXPECT_EQ(plat::Display_Presents(), presents);
    EXPECT_EQ(plat::Display_CallsHidden(), hidden + 5 * 3) << "the scene's clear and sprite, the dialog's sprite";
    EXPECT_EQ(plat::Display_HiddenMisses(), misses);
    const plat::PixelBuffer shown = plat::Display_ReadWindow();
    // With skipping off, everything is really drawn. 150 is the scene's last position, 100 + 10 *
    // 5, and g_under_x is still 50, so this frame must match the one built with hidden calls byte
    // for byte.
    plat::Display_SkipStillFrames(false);
    Frame(150);
    EXPECT_EQ(plat::Display_ReadWindow().data, shown.data);
}

TEST_F(DlgCover, ClosingItShowsWhatLayUnderItAtOnce) {
    Dlg_Open(Null, Null, Under_Draw, 1, 1, 0);
    GUIDlgRef full = Dlg_Open(Null, Null, Full_Draw, 1, 0, 0);
    Frame(100);
    // The first frame learns the coverage and the second already runs with the scene hidden, so
    // the close below happens in the middle of hiding.
    Frame(100);
    Dlg_Close(full);
    const std::int64_t presents = plat::Display_Presents(), misses = plat::Display_HiddenMisses();
    const std::int64_t hidden = plat::Display_CallsHidden();
    // Both the scene and the remaining dialog move, so a window still showing old content would
    // differ from the full redraw further down.
    g_under_x = 70;
    Frame(120);
    EXPECT_EQ(plat::Display_Presents(), presents + 1);
    // An unchanged count shows that the first frame after the close hides nothing; waiting one
    // frame to unlearn the coverage would raise it.
    EXPECT_EQ(plat::Display_CallsHidden(), hidden);
    EXPECT_EQ(plat::Display_HiddenMisses(), misses);
    const plat::PixelBuffer shown = plat::Display_ReadWindow();
    plat::Display_SkipStillFrames(false);
    Frame(120);
    EXPECT_EQ(plat::Display_ReadWindow().data, shown.data);
}

}  // namespace
