// Dialog stack: walk order, modal and hiding rules, and handlers that close or
// open dialogs while the stack is being walked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/mouse_state.h"
#include "platform/input.h"
#include "ui/gui_dlg.h"
#include "ui/menu_slide.h"
#include "ui_fakes.h"

namespace {

// Setup, input and draw functions append here, so one comparison checks both which calls ran and
// in what order.
std::vector<std::string> g_trace;

// What a dialog's input function does besides tracing, chosen per test.
void (*g_action_a)() = nullptr;
void (*g_action_b)() = nullptr;
void (*g_action_c)() = nullptr;

// What the input functions saw.
struct Seen {
    int x, y, hit1, up1, moved, hit2, esc;
};
Seen g_seen_a, g_seen_b, g_seen_c;

Seen Look() {
    return {MouseX, MouseY, MouseHit1, MouseUp1, MouseMoved, MouseHit2, plat::KeyDown(plat::vk::kEscape) ? 1 : 0};
}

void A_UI() {
    // Traced and recorded before the action runs, so the trace shows the caller first and then
    // whatever its action opened, and the snapshot shows the input as it arrived.
    g_trace.push_back("ui A");
    g_seen_a = Look();
    if (g_action_a) g_action_a();
}
void B_UI() {
    g_trace.push_back("ui B");
    g_seen_b = Look();
    if (g_action_b) g_action_b();
}
void C_UI() {
    g_trace.push_back("ui C");
    g_seen_c = Look();
    if (g_action_c) g_action_c();
}
void A_Draw() { g_trace.push_back("draw A"); }
void B_Draw() { g_trace.push_back("draw B"); }
void C_Draw() { g_trace.push_back("draw C"); }
void C_Setup() { g_trace.push_back("setup C"); }

// The tests keep their own references, so a closed dialog can still be alive. The walk has to skip
// it because it left the stack, not because it is gone.
GUIDlgRef g_a, g_b, g_c;

class DlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui_fakes::ResetUi();
        g_trace.clear();
        g_action_a = g_action_b = g_action_c = nullptr;
        g_seen_a = g_seen_b = g_seen_c = {};
        g_a = g_b = g_c = nullptr;
    }
    void TearDown() override { g_a = g_b = g_c = nullptr; }

    // One frame as the main loop runs it.
    static void Frame() {
        // Input comes before drawing, so what a handler opens or closes already shows in the same
        // frame.
        Dlg_UI();
        Dlg_Draw();
    }
    // Fresh edges for a frame: pointer at 50,60, a left press and release, movement, a right press.
    static void Input() {
        ui_fakes::MouseAt(50, 60);
        MouseHit1 = MouseUp1 = MouseMoved = MouseHit2 = 1;
    }
};

// Closing with null means the top dialog, and with no dialog open it must do nothing. A null
// function is not taken as a match for an empty stack either.
TEST_F(DlgTest, EmptyStackDoesNothingAndReportsNone) {
    Dlg_UI();
    Dlg_Draw();
    Dlg_Close(nullptr);
    Dlg_CloseAll();
    EXPECT_EQ(Dlg_AnyOpen(), 0);
    EXPECT_EQ(Dlg_Top(), nullptr);
    EXPECT_EQ(Dlg_TopIsModal(), 0);
    EXPECT_EQ(Dlg_IsTop(A_UI), 0);
    EXPECT_EQ(Dlg_IsTop(nullptr), 0);
}

TEST_F(DlgTest, InputFromTheTopDownDrawingFromTheBottomUp) {
    g_a = Dlg_Open(Null, A_UI, A_Draw, 0, 0, 0);
    g_b = Dlg_Open(Null, B_UI, B_Draw, 0, 0, 0);
    g_c = Dlg_Open(C_Setup, C_UI, C_Draw, 0, 0, 0);
    EXPECT_EQ(Dlg_Top(), g_c);
    EXPECT_EQ(Dlg_IsTop(C_UI), 1);
    EXPECT_EQ(Dlg_IsTop(A_UI), 0);
    Frame();
    // The setup function runs inside Dlg_Open, before the frame, and so comes first in the trace.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"setup C", "ui C", "ui B", "ui A", "draw A", "draw B", "draw C"}));
}

TEST_F(DlgTest, OpenFlushesThePressThatOpenedIt) {
    // A key, a character and a button press are all waiting when the dialog opens. Any one left
    // over would act on the new dialog at once.
    plat::Input_KeyEvent(plat::vk::kReturn, true);
    plat::Input_CharEvent(13);
    plat::Input_MouseButtonEvent(1, true);
    Dlg_Open(Null, A_UI, Null, 1, 1, 1);
    EXPECT_EQ(plat::KeyHit(plat::vk::kReturn), 0);
    EXPECT_EQ(plat::GetChar(), 0);
    EXPECT_EQ(plat::MouseHitCount(1), 0);
}

// B is on top and modal. Its input function runs first with the real input; then the edges and
// keys are cleared and the pointer is set to -1, -1, where A's controls cannot be hovered. After
// the walk the pointer comes back but the edges stay cleared.
TEST_F(DlgTest, ModalDialogMasksInputBelowAndRestoresThePointer) {
    g_a = Dlg_Open(Null, A_UI, A_Draw, 0, 0, 0);
    g_b = Dlg_Open(Null, B_UI, B_Draw, 1, 0, 0);
    Input();
    plat::Input_KeyEvent(plat::vk::kEscape, true);
    plat::Input_MouseButtonEvent(2, true);
    Dlg_UI();
    // The modal one sees everything, the one below nothing but the right button.
    EXPECT_EQ(g_seen_b.x, 50);
    EXPECT_EQ(g_seen_b.hit1, 1);
    EXPECT_EQ(g_seen_b.esc, 1);
    EXPECT_EQ(g_seen_a.x, -1);
    EXPECT_EQ(g_seen_a.y, -1);
    EXPECT_EQ(g_seen_a.hit1 + g_seen_a.up1 + g_seen_a.moved + g_seen_a.esc, 0);
    EXPECT_EQ(g_seen_a.hit2, 1);
    // The screen's frame function after the walk: real pointer, no edges, no keys.
    EXPECT_EQ(MouseX, 50);
    EXPECT_EQ(MouseY, 60);
    EXPECT_EQ(MouseHit1 + MouseUp1 + MouseMoved, 0);
    // The right button's edge for this frame is left alone, while the platform's queue of pending
    // clicks is emptied.
    EXPECT_EQ(MouseHit2, 1);
    EXPECT_EQ(plat::MouseHitCount(2), 0) << "pending clicks were read and dropped";
}

TEST_F(DlgTest, ModalSwallowCanLeaveTheKeyboard) {
    g_a = Dlg_Open(Null, A_UI, Null, 0, 0, 0);
    g_b = Dlg_Open(Null, B_UI, Null, 1, 0, 0);
    // The flag belongs to the dialog: this one still masks the mouse but lets keys through to what
    // lies below.
    g_b->ModalFlushesKb = 0;
    plat::Input_KeyEvent(plat::vk::kEscape, true);
    Dlg_UI();
    EXPECT_EQ(g_seen_a.esc, 1);
}

// Swallowing starts after the modal dialog's own input function, so a non-modal dialog above it
// takes nothing away from it.
TEST_F(DlgTest, NonModalOnTopOfModalBothGetFullInput) {
    g_a = Dlg_Open(Null, A_UI, Null, 1, 0, 0);
    g_b = Dlg_Open(Null, B_UI, Null, 0, 0, 0);
    Input();
    Dlg_UI();
    EXPECT_EQ(g_seen_b.hit1, 1);
    EXPECT_EQ(g_seen_a.hit1, 1);
    EXPECT_EQ(g_seen_a.x, 50);
    EXPECT_EQ(MouseHit1, 0) << "swallowed after the modal one";
}

// B hides A but not C, which lies above it. A is only marked invisible and stays on the stack, so
// closing B brings it back on the next walk with the mark cleared.
TEST_F(DlgTest, HidingDialogStopsInputAndDrawingBelowUntilClosed) {
    g_a = Dlg_Open(Null, A_UI, A_Draw, 0, 0, 0);
    g_b = Dlg_Open(Null, B_UI, B_Draw, 0, 0, 1);
    g_c = Dlg_Open(Null, C_UI, C_Draw, 0, 0, 0);
    Frame();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"ui C", "ui B", "draw B", "draw C"}));
    EXPECT_EQ(g_a->invisible, 1);
    Dlg_Close(g_b);
    g_trace.clear();
    Frame();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"ui C", "ui A", "draw A", "draw C"}));
    EXPECT_EQ(g_a->invisible, 0);
}

TEST_F(DlgTest, ADialogWithoutDrawFunctionNeitherHidesNorIsHidden) {
    g_a = Dlg_Open(Null, Null, A_Draw, 0, 0, 0);
    // B asks to hide what lies below but draws nothing itself. Honouring that would leave an empty
    // screen, so A is still drawn.
    g_b = Dlg_Open(Null, B_UI, Null, 0, 0, 1);
    Dlg_Draw();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"draw A"}));
}

void CloseTop() { Dlg_Close(nullptr); }

// B is off the stack before A's turn comes, yet its modal effect must last to the end of the walk.
// Otherwise the click that closed B would also press something in A.
TEST_F(DlgTest, ModalDialogClosingItselfStillSwallowsThisFrame) {
    g_a = Dlg_Open(Null, A_UI, A_Draw, 0, 0, 0);
    g_b = Dlg_Open(Null, B_UI, B_Draw, 1, 0, 0);
    g_action_b = CloseTop;
    Input();
    Frame();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"ui B", "ui A", "draw A"}));
    EXPECT_EQ(g_seen_a.hit1, 0);
    EXPECT_EQ(g_seen_a.x, -1);
    // Next frame the screen below has its input back.
    Input();
    g_trace.clear();
    Frame();
    EXPECT_EQ(g_seen_a.hit1, 1);
}

// For input B still counts as hiding, so A is not called. Drawing starts afresh from the stack as
// it is now, without B, and shows A.
TEST_F(DlgTest, HidingDialogClosingItselfStillEndsTheWalk) {
    g_a = Dlg_Open(Null, A_UI, A_Draw, 0, 0, 0);
    g_b = Dlg_Open(Null, B_UI, B_Draw, 0, 0, 1);
    g_action_b = CloseTop;
    Frame();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"ui B", "draw A"}));
}

void OpenC() { g_c = Dlg_Open(C_Setup, C_UI, C_Draw, 0, 0, 0); }

// C lands on top, above the point the walk has reached, so it waits for the next frame. The click
// that opened it cannot act inside it.
TEST_F(DlgTest, DialogOpenedDuringTheWalkIsDrawnNowAndTakesInputNextFrame) {
    g_a = Dlg_Open(Null, A_UI, A_Draw, 0, 0, 0);
    g_b = Dlg_Open(Null, B_UI, B_Draw, 0, 0, 0);
    g_action_a = OpenC;
    Frame();
    EXPECT_EQ(g_trace,
              (std::vector<std::string>{"ui B", "ui A", "setup C", "draw A", "draw B", "draw C"}));
    g_action_a = nullptr;
    g_trace.clear();
    Frame();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"ui C", "ui B", "ui A", "draw A", "draw B", "draw C"}));
}

void CloseAAndB() {
    Dlg_Close(g_b);
    Dlg_Close(g_a);
}

// The test still holds references to A and B, so both objects are alive when the walk reaches
// their places. It has to check that they are still on the stack.
TEST_F(DlgTest, ClosingDialogsBelowDuringTheWalkSkipsThem) {
    g_a = Dlg_Open(Null, A_UI, A_Draw, 0, 0, 0);
    g_b = Dlg_Open(Null, B_UI, B_Draw, 0, 0, 0);
    g_c = Dlg_Open(Null, C_UI, C_Draw, 0, 0, 0);
    g_action_c = CloseAAndB;
    Frame();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"ui C", "draw C"}));
    EXPECT_EQ(DlgList.size(), 1u);
}

void CloseSelfAndOpenC() {
    Dlg_Close(nullptr);
    OpenC();
}

// C takes the place B had. A walk that trusted positions alone could call C in this frame or miss
// A; the trace shows A called exactly once and C not before the next frame.
TEST_F(DlgTest, HandlerReplacingItsDialogNeitherSkipsNorRepeatsTheOthers) {
    g_a = Dlg_Open(Null, A_UI, A_Draw, 0, 0, 0);
    g_b = Dlg_Open(Null, B_UI, B_Draw, 0, 0, 0);
    g_action_b = CloseSelfAndOpenC;
    Frame();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"ui B", "setup C", "ui A", "draw A", "draw C"}));
}

// Modal, closing the others and hiding, all at once, called from the handler of a dialog that this
// very call removes.
void OpenCClosingAll() { g_c = Dlg_Open(C_Setup, C_UI, C_Draw, 1, 1, 1); }

TEST_F(DlgTest, CloseAllOpenFromAHandlerEndsTheOldDialogsAtOnce) {
    g_a = Dlg_Open(Null, A_UI, A_Draw, 0, 0, 0);
    g_b = Dlg_Open(Null, B_UI, B_Draw, 0, 0, 0);
    g_action_b = OpenCClosingAll;
    Frame();
    // A was still to come in this walk but was closed by the open, so it gets neither input nor
    // drawing.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"ui B", "setup C", "draw C"}));
    EXPECT_EQ(DlgList.size(), 1u);
    EXPECT_EQ(Dlg_TopIsModal(), 1);
    g_action_b = nullptr;
    g_trace.clear();
    Frame();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"ui C", "draw C"}));
}

// The running dialog is closed along with the rest, so the walk has to end cleanly on an empty
// stack.
void CloseAllFromHandler() { Dlg_CloseAll(); }

TEST_F(DlgTest, CloseAllFromAHandlerEmptiesTheStack) {
    g_a = Dlg_Open(Null, A_UI, A_Draw, 0, 0, 0);
    g_b = Dlg_Open(Null, B_UI, B_Draw, 0, 0, 0);
    g_action_b = CloseAllFromHandler;
    Frame();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"ui B"}));
    EXPECT_EQ(Dlg_AnyOpen(), 0);
}

// A slide started from an input function runs one nested walk; no dialog gets
// a second input call in the same frame.
int g_slides_started = 0;
void StartSlide() {
    ++g_slides_started;
    MenuSlide_Start(-200, 400, 200, 1, Null, Null);
}

// B's handler starts a slide, which walks the stack again while B is still running. The action
// stays set during that walk, so calling B again would start another slide, and that one another,
// without end. A is called once in all, whether the inner or the outer walk gets to it.
TEST_F(DlgTest, NestedWalkFromASlideStartDoesNotReenterTheRunningDialog) {
    g_slides_started = 0;
    g_a = Dlg_Open(Null, A_UI, A_Draw, 0, 0, 0);
    g_b = Dlg_Open(Null, B_UI, B_Draw, 0, 0, 0);
    g_action_b = StartSlide;
    Dlg_UI();
    EXPECT_EQ(g_slides_started, 1);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"ui B", "ui A"}));
    g_trace.clear();
    g_action_b = nullptr;
    // The marks that keep dialogs from a second call must not outlast the frame, or this walk
    // would leave some out.
    Dlg_UI();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"ui B", "ui A"})) << "the next frame walks everything again";
}

}  // namespace
