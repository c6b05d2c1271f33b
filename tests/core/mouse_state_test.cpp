#include <gtest/gtest.h>

#include "core/mouse_state.h"
#include "platform/clock.h"
#include "platform/input.h"

namespace {

class MouseStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Clock_UseVirtual(true);
        plat::FlushMouse();
        Input_Reset();
        plat::Input_MouseMoveEvent(100, 100);
        Input_Update();
    }
    void TearDown() override { plat::Clock_UseVirtual(false); }

    void Pass(int ms = 16) {
        plat::Clock_Advance(ms * 1000);
        Input_Update();
    }
    // A left click whose release is seen `gap_ms` after the previous pass.
    void LeftClick(int gap_ms = 32) {
        Pass(gap_ms - 16);
        plat::Input_MouseButtonEvent(1, true);
        Pass(0);
        plat::Input_MouseButtonEvent(1, false);
        Pass(16);
    }
};

TEST_F(MouseStateTest, PressAndReleaseEdgesLastOneFrame) {
    plat::Input_MouseButtonEvent(1, true);
    Pass();
    EXPECT_EQ(MouseDown1, 1);
    EXPECT_EQ(MouseHit1, 1);
    EXPECT_EQ(MouseUp1, 0);
    Pass();
    EXPECT_EQ(MouseHit1, 0);
    plat::Input_MouseButtonEvent(1, false);
    Pass();
    EXPECT_EQ(MouseUp1, 1);
    EXPECT_EQ(MouseDown1, 0);
    Pass();
    EXPECT_EQ(MouseUp1, 0);
}

// A tap whose press and release come between two passes is a click all the
// same: its press edge in one frame and its release edge in the next.
TEST_F(MouseStateTest, ATapWithinOneFrameStillGivesBothEdges) {
    plat::Input_MouseButtonEvent(1, true);
    plat::Input_MouseButtonEvent(1, false);
    Pass();
    EXPECT_EQ(MouseHit1, 1);
    EXPECT_EQ(MouseDown1, 1);
    Pass();
    EXPECT_EQ(MouseUp1, 1);
    EXPECT_EQ(MouseDown1, 0);
    Pass();
    EXPECT_EQ(MouseUp1, 0);
    EXPECT_EQ(MouseHit1, 0);
    // Two taps in one frame: both presses count, and the button reads up after.
    plat::MouseHitCount(1);
    plat::Input_MouseButtonEvent(1, true);
    plat::Input_MouseButtonEvent(1, false);
    plat::Input_MouseButtonEvent(1, true);
    plat::Input_MouseButtonEvent(1, false);
    EXPECT_EQ(plat::MouseHitCount(1), 2);
    Pass();
    EXPECT_EQ(MouseHit1, 1);
    Pass();
    EXPECT_EQ(MouseUp1, 1);
    // A script's second down with no up between is no new press: the up
    // after it releases the button already seen held, at once.
    plat::Input_MouseButtonEvent(1, true);
    Pass();
    plat::Input_MouseButtonEvent(1, true);
    plat::Input_MouseButtonEvent(1, false);
    Pass();
    EXPECT_EQ(MouseUp1, 1);
}

TEST_F(MouseStateTest, MovementAndDelta) {
    plat::Input_MouseMoveEvent(110, 95);
    Pass();
    EXPECT_EQ(MouseMoved, 1);
    EXPECT_EQ(MouseDX, 10);
    EXPECT_EQ(MouseDY, -5);
    Pass();
    EXPECT_EQ(MouseMoved, 0);
}

TEST_F(MouseStateTest, DoubleClickNeedsTwoReleasesUnder300ms) {
    struct Case {
        int gap_ms;
        int expected;
    };
    const Case cases[] = {{299, 1}, {300, 0}, {1000, 0}};
    for (const Case& c : cases) {
        SetUp();
        LeftClick();
        LeftClick(c.gap_ms);
        EXPECT_EQ(MouseDoubleClick, c.expected) << c.gap_ms;
    }
}

TEST_F(MouseStateTest, DoubleClickFlagHoldsUntilTheNextLeftRelease) {
    LeftClick();
    LeftClick();
    ASSERT_EQ(MouseDoubleClick, 1);
    for (int i = 0; i < 10; ++i) Pass();
    EXPECT_EQ(MouseDoubleClick, 1);
    plat::Input_MouseButtonEvent(2, true);  // right and middle releases leave it alone
    Pass();
    plat::Input_MouseButtonEvent(2, false);
    Pass();
    EXPECT_EQ(MouseDoubleClick, 1);
    LeftClick(1000);  // third release, long after the second
    EXPECT_EQ(MouseDoubleClick, 0);
}

TEST_F(MouseStateTest, ReleasesFarApartInPlaceAreNotADoubleClick) {
    LeftClick();
    plat::Input_MouseMoveEvent(300, 300);
    LeftClick();
    EXPECT_EQ(MouseDoubleClick, 0);
}

TEST_F(MouseStateTest, ResetClearsButtonsButKeepsPosition) {
    plat::Input_MouseButtonEvent(1, true);
    Pass();
    Input_Reset();
    EXPECT_EQ(MouseDown1, 0);
    EXPECT_EQ(MouseHit1, 0);
    EXPECT_EQ(MouseX, 100);
}

}  // namespace
