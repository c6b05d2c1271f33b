// Keyboard and mouse polling: the scancode table, hits and held keys, the
// typed-character queue, mouse clicks and flushes, fed by scripted events.
#include <gtest/gtest.h>

#include "platform/display.h"
#include "platform/input.h"
#include "platform/letterbox.h"

namespace {

using namespace plat;

struct ScancodeCase {
    int scancode;  // USB usage code, as SDL numbers keys
    int vk;
    const char* key;
};

// Letters and digits map to their ASCII codes, letters in upper case. Left and right modifiers get
// codes of their own, while Enter and Keypad enter share 13, so the mapping can't be reversed.
// Scancodes without a key, 0 and 1000 here, must give 0.
const ScancodeCase kScancodeCases[] = {
    {4, 'A', "A"},           {29, 'Z', "Z"},        {8, 'E', "E"},          {30, '1', "1"},
    {38, '9', "9"},          {39, '0', "0"},        {40, 13, "Enter"},      {41, 27, "Esc"},
    {42, 8, "Backspace"},    {43, 9, "Tab"},        {44, 32, "Space"},      {58, 112, "F1"},
    {69, 123, "F12"},        {79, 39, "Right"},     {80, 37, "Left"},       {81, 40, "Down"},
    {82, 38, "Up"},          {73, 45, "Insert"},    {76, 46, "Delete"},     {74, 36, "Home"},
    {77, 35, "End"},         {75, 33, "Page up"},   {78, 34, "Page down"},  {72, 19, "Pause"},
    {225, 160, "Left shift"}, {229, 161, "Right shift"}, {224, 162, "Left ctrl"}, {228, 163, "Right ctrl"},
    {226, 164, "Left alt"},  {230, 165, "Right alt"}, {98, 96, "Keypad 0"}, {89, 97, "Keypad 1"},
    {97, 105, "Keypad 9"},   {88, 13, "Keypad enter"}, {87, 107, "Keypad +"}, {86, 109, "Keypad -"},
    {85, 106, "Keypad *"},   {84, 111, "Keypad /"}, {99, 110, "Keypad ."},  {45, 189, "-"},
    {46, 187, "="},          {47, 219, "["},        {48, 221, "]"},         {49, 220, "\\"},
    {51, 186, ";"},          {52, 222, "'"},        {53, 192, "`"},         {54, 188, ","},
    {55, 190, "."},          {56, 191, "/"},        {0, 0, "unknown"},      {1000, 0, "out of range"},
};

TEST(VirtualKeyTable, MapsEveryKeyTheGameNames) {
    for (const auto& c : kScancodeCases) EXPECT_EQ(VirtualKeyFromScancode(c.scancode), c.vk) << c.key;
}

// The input state is global and outlives each test, so every test on this fixture starts by
// emptying it.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This doesn't clear what KeyHeldOnKeyboard reports, so a test that depends on that must
        // send the key's release itself.
        FlushKeys();
        FlushMouse();
        // Reading the wheel sets it back to zero; the value itself isn't needed.
        MouseWheel();
    }
};

TEST_F(InputTest, HitsCountPressesAndReadingClearsThem) {
    Input_KeyEvent(vk::kSpace, true);
    Input_KeyEvent(vk::kSpace, false);
    Input_KeyEvent(vk::kSpace, true);
    EXPECT_TRUE(KeyDown(vk::kSpace));
    // Down, up, down makes two presses. The read returns the count and zeroes it, but leaves the
    // held state alone.
    EXPECT_EQ(KeyHit(vk::kSpace), 2);
    EXPECT_EQ(KeyHit(vk::kSpace), 0);
    Input_KeyEvent(vk::kSpace, false);
    EXPECT_FALSE(KeyDown(vk::kSpace));
}

TEST_F(InputTest, AHeldKeyPressedAgainIsARepeatNotAHit) {
    Input_KeyEvent('E', true);
    // No release came in between, so the key is already down and this event adds no hit.
    Input_KeyEvent('E', true);
    EXPECT_EQ(KeyHit('E'), 1);
}

TEST_F(InputTest, GenericModifierIsHeldWhileEitherSideIs) {
    struct Case {
        int generic, left, right;
    };
    for (const Case c : {Case{vk::kShift, vk::kLShift, vk::kRShift}, Case{vk::kControl, vk::kLControl, vk::kRControl},
                         Case{vk::kMenu, vk::kLMenu, vk::kRMenu}}) {
        Input_KeyEvent(c.right, true);
        EXPECT_TRUE(KeyDown(c.generic));
        EXPECT_TRUE(KeyDown(c.right));
        EXPECT_FALSE(KeyDown(c.left));
        Input_KeyEvent(c.left, true);
        // Right goes up while left is still down. The generic code has to follow both sides, or
        // this release would clear it too early.
        Input_KeyEvent(c.right, false);
        EXPECT_TRUE(KeyDown(c.generic)) << "left still held";
        Input_KeyEvent(c.left, false);
        EXPECT_FALSE(KeyDown(c.generic));
        // One press on each side makes 1 + 1 = 2 generic hits. Reading them leaves the counts of
        // the two sides untouched, as the next two lines show.
        EXPECT_EQ(KeyHit(c.generic), 2);
        EXPECT_EQ(KeyHit(c.left), 1);
        EXPECT_EQ(KeyHit(c.right), 1);
    }
}

TEST_F(InputTest, TypedCharactersQueueInOrderAndEndWithZero) {
    Input_CharEvent('a');
    Input_CharEvent(0xE9);  // e acute
    Input_KeyEvent(vk::kBack, true);  // editing keys type their control code
    Input_KeyEvent(vk::kReturn, true);
    Input_CharEvent(300);  // beyond Latin-1: dropped
    EXPECT_EQ(GetChar(), 'a');
    EXPECT_EQ(GetChar(), 0xE9);
    EXPECT_EQ(GetChar(), 8);
    EXPECT_EQ(GetChar(), 13);
    // Zero means the queue is empty. It also proves that 300 was dropped, since that character
    // would have been fifth.
    EXPECT_EQ(GetChar(), 0);
}

TEST_F(InputTest, FlushKeysDropsHeldHitsAndCharacters) {
    Input_KeyEvent(vk::kEscape, true);
    Input_CharEvent('x');
    // The flush comes while Escape is still down. KeyDown forgets the key, but the separate state
    // behind KeyHeldOnKeyboard keeps it until the release event arrives.
    FlushKeys();
    EXPECT_FALSE(KeyDown(vk::kEscape));
    EXPECT_EQ(KeyHit(vk::kEscape), 0);
    EXPECT_EQ(GetChar(), 0);
    // The key is still under the finger until it goes up.
    EXPECT_TRUE(KeyHeldOnKeyboard(vk::kEscape));
    Input_KeyEvent(vk::kEscape, false);
    EXPECT_FALSE(KeyHeldOnKeyboard(vk::kEscape));
}

TEST_F(InputTest, MouseClicksAreCountedPerButtonAndClearedOnRead) {
    Input_MouseMoveEvent(400, 300);
    Input_MouseButtonEvent(1, true);
    Input_MouseButtonEvent(1, false);
    Input_MouseButtonEvent(1, true);
    Input_MouseButtonEvent(2, true);
    EXPECT_EQ(MouseXPos(), 400);
    EXPECT_EQ(MouseYPos(), 300);
    EXPECT_TRUE(MouseHeld(1));
    EXPECT_TRUE(MouseHeld(2));
    EXPECT_FALSE(MouseHeld(3));
    // Button 1 went down, up and down again, which makes two clicks. Reading them clears that
    // button alone, so button 2 still has its one click afterwards.
    EXPECT_EQ(MouseHitCount(1), 2);
    EXPECT_EQ(MouseHitCount(1), 0);
    EXPECT_EQ(MouseHitCount(2), 1);
    EXPECT_EQ(MouseHitCount(3), 0);
    // A button number out of range counts as never clicked.
    EXPECT_EQ(MouseHitCount(9), 0);
}

TEST_F(InputTest, WheelStepsAddUpUntilRead) {
    Input_WheelEvent(2);
    Input_WheelEvent(-1);
    // Steps carry a sign and are summed, so 2 and -1 leave 1.
    EXPECT_EQ(MouseWheel(), 1);
    EXPECT_EQ(MouseWheel(), 0);
}

TEST_F(InputTest, FlushMouseDropsButtonsButKeepsThePosition) {
    Input_MouseMoveEvent(10, 20);
    Input_MouseButtonEvent(3, true);
    Input_WheelEvent(4);
    FlushMouse();
    EXPECT_FALSE(MouseHeld(3));
    EXPECT_EQ(MouseHitCount(3), 0);
    EXPECT_EQ(MouseWheel(), 0);
    EXPECT_EQ(MouseXPos(), 10);
    EXPECT_EQ(MouseYPos(), 20);
}

TEST(WindowEvents, SimulatedEventsSetTheFlagsTheMainLoopReads) {
    // The window flags are global too, and this test has no fixture, so it first puts them into a
    // known state: focused, restored, shown and with no close request.
    Window_Simulate(WindowEvent::FocusGained);
    Window_Simulate(WindowEvent::Restored);
    Window_Simulate(WindowEvent::Shown);
    Window_ClearCloseRequest();
    EXPECT_FALSE(Window_Suspended());

    Window_Simulate(WindowEvent::FocusLost);
    // Losing the focus is enough to suspend, without the window being minimised. Either condition
    // alone does it, so both must be gone before the loop resumes.
    EXPECT_TRUE(Window_Suspended());
    EXPECT_FALSE(Window_Minimised());
    Window_Simulate(WindowEvent::FocusGained);
    EXPECT_FALSE(Window_Suspended());

    Window_Simulate(WindowEvent::Minimised);
    EXPECT_TRUE(Window_Suspended()) << "a minimised window is away even with the focus";
    EXPECT_TRUE(Window_Minimised());
    Window_Simulate(WindowEvent::Restored);
    EXPECT_FALSE(Window_Minimised());
    EXPECT_FALSE(Window_Suspended());

    Window_Simulate(WindowEvent::Maximised);
    EXPECT_TRUE(Window_Maximised());
    // Restored ends the maximised state as well as the minimised one.
    Window_Simulate(WindowEvent::Restored);
    EXPECT_FALSE(Window_Maximised());

    Window_Simulate(WindowEvent::Hidden);
    EXPECT_FALSE(Window_Visible());
    Window_Simulate(WindowEvent::Shown);
    EXPECT_TRUE(Window_Visible());

    Window_Simulate(WindowEvent::CloseRequest);
    // Asking doesn't clear the request, unlike the hit counters, so several readers can see it.
    EXPECT_TRUE(Window_CloseRequested());
    EXPECT_TRUE(Window_CloseRequested()) << "sticky until cleared";
    Window_ClearCloseRequest();
    EXPECT_FALSE(Window_CloseRequested());
}

}  // namespace

namespace {

struct LetterboxCase {
    int win_w, win_h;
    plat::ScreenRect box;
    int wx, wy, lx, ly;  // a window point and where it lands on the screen
};

// The 800 x 600 screen is scaled by the smaller ratio and centred. For 1920 x 1080 that is
// min(2.4, 1.8) = 1.8, so the box is 1440 wide and starts at (1920 - 1440) / 2 = 240. Mapped
// points round down: 1599 / 2 = 799.5 gives 799, and (100 - 240) / 1.8 = -77.8 gives -78. Points
// in a bar aren't clamped, so callers can get coordinates off the screen.
const LetterboxCase kLetterboxCases[] = {
    {800, 600, {0, 0, 800, 600}, 400, 300, 400, 300},
    {1600, 1200, {0, 0, 1600, 1200}, 1599, 1199, 799, 599},
    {1920, 1080, {240, 0, 1440, 1080}, 240, 0, 0, 0},       // bars left and right
    {1920, 1080, {240, 0, 1440, 1080}, 100, 540, -78, 300},   // in the bar
    {800, 1000, {0, 200, 800, 600}, 10, 210, 10, 10},        // bars top and bottom
};

TEST(Letterbox, ScreenFitsTheWindowAndTheMouseMapsBack) {
    for (const auto& c : kLetterboxCases) {
        SCOPED_TRACE(std::to_string(c.win_w) + "x" + std::to_string(c.win_h));
        const plat::ScreenRect r = plat::Letterbox(c.win_w, c.win_h);
        EXPECT_EQ(r.x, c.box.x);
        EXPECT_EQ(r.y, c.box.y);
        EXPECT_EQ(r.w, c.box.w);
        EXPECT_EQ(r.h, c.box.h);
        int lx = 0, ly = 0;
        // The mapping takes the window size, not the box, and writes its result through the last
        // two arguments.
        plat::WindowToLogical(c.wx, c.wy, c.win_w, c.win_h, lx, ly);
        EXPECT_EQ(lx, c.lx);
        EXPECT_EQ(ly, c.ly);
    }
}

}  // namespace
