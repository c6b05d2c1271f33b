// The dialog stack inside real passes of the main loop: a modal box takes the
// click, the screen's frame function underneath sees the pointer but no click,
// and the box is drawn over the screen.
#include <gtest/gtest.h>

#include "support/test_display.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/mouse_state.h"
#include "game/main_loop.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/system.h"
#include "ui/gui_dlg.h"
#include "ui/gui_tooltip.h"
#include "ui_fakes.h"

namespace {

// Callbacks append their name as they run, so the contents give the call order within a pass.
std::vector<std::string> g_loop_trace;
// The hit counters add MouseHit1 itself, not the number of calls, so a callback that runs without
// seeing a click adds 0.
int g_box_hits = 0, g_screen_hits = 0, g_screen_x = 0;
GUIBtnRef g_tip_btn;

void TipDraw(GUIBtn*) { g_loop_trace.push_back("tooltip"); }
// The button is updated from the box's input step, but its tooltip is drawn later in the pass,
// after the box.
void BoxUI() {
    g_loop_trace.push_back("box input");
    g_box_hits += MouseHit1;
    g_tip_btn->Update();
}
void BoxDraw() { g_loop_trace.push_back("box draw"); }
void ScreenFrame() {
    g_loop_trace.push_back("screen");
    g_screen_hits += MouseHit1;
    g_screen_x = MouseX;
}

class LoopStack : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(testing_support::OpenTestDisplay()); }
    static void TearDownTestSuite() { testing_support::CloseTestDisplay(); }
    void SetUp() override {
        ui_fakes::ResetUi();
        GameState_Register(kStateMainMenu, {ScreenFrame, Null, Null});
        GameState = kStateMainMenu;
        g_loop_trace.clear();
        g_box_hits = g_screen_hits = 0;
        g_tip_btn = GUIBtn::Create(1, 40, 40);
        g_tip_btn->SetInfo_Hit(0, 0, 100, 100);
        g_tip_btn->SetInfo_Tooltip(TipDraw);
    }
    // The state table outlives the test, so the entry pointing at ScreenFrame is blanked again.
    void TearDown() override {
        GameState_Register(kStateMainMenu, {});
        g_tip_btn = nullptr;
        ui_fakes::ResetUi();
    }
};

TEST_F(LoopStack, ModalBoxTakesTheClickAndIsDrawnOverTheScreen) {
    // The pointer at (50, 60) lies inside the button's 0 to 100 hit area, so this one pass
    // exercises both the click and the tooltip.
    Dlg_Open(Null, BoxUI, BoxDraw, 1, 1, 1);
    plat::Input_MouseMoveEvent(50, 60);
    plat::Input_MouseButtonEvent(1, true);
    MainLoop_Pass();
    EXPECT_EQ(g_loop_trace, (std::vector<std::string>{"box input", "screen", "box draw", "tooltip"}));
    EXPECT_EQ(g_box_hits, 1);
    EXPECT_EQ(g_screen_hits, 0);
    EXPECT_EQ(g_screen_x, 50) << "the screen still sees the pointer";

    plat::Input_MouseButtonEvent(1, false);
    // Now outside the hit area, so the update shows no tooltip and the trace has to end with the
    // box.
    plat::Input_MouseMoveEvent(500, 500);
    g_loop_trace.clear();
    MainLoop_Pass();
    EXPECT_EQ(g_loop_trace, (std::vector<std::string>{"box input", "screen", "box draw"})) << "tooltip reset each pass";

    // With the stack empty, the same kind of press raises g_screen_hits from 0 to 1.
    Dlg_CloseAll();
    plat::Input_MouseButtonEvent(1, true);
    MainLoop_Pass();
    EXPECT_EQ(g_screen_hits, 1) << "with the box gone the screen gets its clicks";
    // Leaves the button up, so the platform's input state does not carry a held button out of the
    // test.
    plat::Input_MouseButtonEvent(1, false);
}

}  // namespace
