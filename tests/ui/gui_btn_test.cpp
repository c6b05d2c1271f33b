// Button state bits, callbacks, edges, check boxes, sliders, images and tooltips.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/frame_timer.h"
#include "core/mouse_state.h"
#include "ui/gui_btn.h"
#include "ui/gui_tooltip.h"
#include "core/player_volumes.h"
#include "core/sound.h"
#include "platform/audio.h"
#include "support/sound_fixtures.h"
#include "support/sound_game_fixture.h"
#include "ui_fakes.h"

using ui_fakes::MouseAt;

namespace {

// Counts which callbacks ran. The totals keep growing within a test unless it assigns {} again, so
// tables list running sums.
struct Calls {
    int down = 0, up = 0, move = 0, frame = 0, tooltip = 0;
} g_calls;

void OnDown(GUIBtn*) { ++g_calls.down; }
void OnUp(GUIBtn*) { ++g_calls.up; }
void OnMove(GUIBtn*) { ++g_calls.move; }
void OnFrame(GUIBtn*) { ++g_calls.frame; }
void OnTooltip(GUIBtn*) { ++g_calls.tooltip; }
// The clicks heard so far: each takes a channel of the pool, and the offline
// mixer never runs, so none ends during a test.
int ClicksPlayed() {
    int n = 0;
    for (plat::Channel ch : SoundPool) n += plat::Channel_Playing(ch) ? 1 : 0;
    return n;
}
// Toggling is left to the handler: the button itself does not change its checked bit on a press.
void ToggleCheck(GUIBtn* b) { b->states ^= kBtnChecked; }

class BtnTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui_fakes::ResetUi();
        g_calls = {};
        // Audio has to be open before the click is loaded. ClicksPlayed counts channels in use, so
        // it needs a real sound.
        plat::Audio_OpenOffline();
        SND_ResetAll();
        const int rate = plat::kMixRate;
        testing_support::RegisterSound("click.wav", testing_support::MakeWav16(
                                                        testing_support::Sine(1000.0f, 0.5f, 0.3, rate), rate, 1));
        SndClick = SND_Load(".\\sounds\\click.wav", 0);
        PlayerCrt = 0;
        FxVolume[0] = 0.8f;
        btn = GUIBtn::Create(7, 100, 100);
        btn->SetInfo_Hit(0, 0, 50, 20);  // x 100..150, y (100..120]
        btn->SetInfo_Callback(OnDown, OnUp, OnMove, OnFrame);
    }
    void TearDown() override {
        // Sounds are dropped while the audio they belong to is still open.
        SND_ResetAll();
        plat::Audio_Close();
    }
    GUIBtnRef btn;
};

TEST_F(BtnTest, NewButtonIsEmpty) {
    GUIBtnRef b = GUIBtn::Create(3, 10, 20);
    EXPECT_EQ(b->id, 3);
    EXPECT_EQ(b->x, 10);
    EXPECT_EQ(b->states, 0);
    EXPECT_EQ(b->flags, 0);
    EXPECT_EQ(b->alpha, 1.0f);
    EXPECT_TRUE(b->caption.empty());
    EXPECT_EQ(b->On_MouseLeftDown, Null);
    EXPECT_EQ(b->On_Tooltip, Null);
}

// Left, right and bottom edges belong to the button and the top edge does not: y = 100 misses and
// 101 hits, while 120 hits and 121 misses. Across, 100 and 150 hit, and 99 and 151 miss.
TEST_F(BtnTest, HitRectangleExcludesTopEdgeOnly) {
    struct Case {
        int x, y, under;
    } cases[] = {
        {100, 101, 1}, {150, 120, 1}, {125, 100, 0}, {99, 110, 0}, {151, 110, 0}, {125, 121, 0},
    };
    for (const Case& c : cases) {
        MouseAt(c.x, c.y);
        EXPECT_EQ(btn->IsUnderMouse(), c.under) << c.x << "," << c.y;
    }
}

// One frame of input per row: where the pointer is and which edges arrive,
// and the state bits and callbacks that result.
TEST_F(BtnTest, StateBitTransitions) {
    // down, ups and clicks are totals since the start of the table. hit_left and up_left are the
    // edges still set after Update: 0 means the button took the edge, 1 that it left it for
    // others.
    struct Step {
        const char* what;
        int x, y, hit, up, moved;
        int states;  // expected hovered/pressed/clicked bits after Update
        int down, ups, clicks;
        int hit_left, up_left;
    } steps[] = {
        {"enter", 110, 110, 0, 0, 1, kBtnHovered, 0, 0, 1, 0, 0},
        {"press", 110, 110, 1, 0, 0, kBtnHovered | kBtnPressed, 1, 0, 2, 0, 0},
        {"hold", 111, 110, 0, 0, 1, kBtnHovered | kBtnPressed, 1, 0, 2, 0, 0},
        {"release", 111, 110, 0, 1, 0, kBtnHovered | kBtnClicked, 1, 1, 2, 0, 0},
        {"stay", 111, 110, 0, 0, 0, kBtnHovered | kBtnClicked, 1, 1, 2, 0, 0},
        {"leave", 10, 10, 0, 0, 1, 0, 1, 1, 2, 0, 0},
        {"release elsewhere", 10, 10, 0, 1, 0, 0, 1, 1, 2, 0, 1},
        {"release over unpressed", 110, 110, 0, 1, 1, kBtnHovered, 1, 1, 3, 0, 1},
    };
    // The rows depend on each other, because the button keeps its state from one to the next. A
    // click sounds on entering as well as on pressing, so the total is 1, then 2, then 3 on coming
    // back. The clicked bit outlives the release and goes when the pointer leaves.
    for (const Step& s : steps) {
        MouseAt(s.x, s.y);
        // The edges are written by hand each row, since Update clears only those it takes.
        MouseHit1 = s.hit;
        MouseUp1 = s.up;
        MouseMoved = s.moved;
        btn->Update();
        // The mask keeps the hovered, pressed and clicked bits and ignores the rest of the state.
        EXPECT_EQ(btn->states & 0x07, s.states) << s.what;
        EXPECT_EQ(g_calls.down, s.down) << s.what;
        EXPECT_EQ(g_calls.up, s.ups) << s.what;
        EXPECT_EQ(ClicksPlayed(), s.clicks) << s.what;
        EXPECT_EQ(MouseHit1, s.hit_left) << s.what;
        EXPECT_EQ(MouseUp1, s.up_left) << s.what;
    }
    // One call per row: the frame callback also runs while the pointer is elsewhere.
    EXPECT_EQ(g_calls.frame, 8);
    EXPECT_EQ(g_calls.move, 3);  // enter, hold, release-over-unpressed: moved while hovered
}

// Leaving the button ends the press, so the later release belongs to nobody here: no up callback
// runs and the edge stays set for another control.
TEST_F(BtnTest, PressMoveOffReleaseGivesNoClickAndKeepsTheRelease) {
    MouseAt(110, 110);
    MouseHit1 = 1;
    btn->Update();
    MouseAt(300, 300);
    btn->Update();
    EXPECT_EQ(btn->states & kBtnPressed, 0);
    MouseUp1 = 1;
    btn->Update();
    EXPECT_EQ(g_calls.up, 0);
    EXPECT_EQ(MouseUp1, 1);
}

TEST_F(BtnTest, DisabledOrHiddenButtonsIgnoreInputUnlessAskedTo) {
    for (int bit : {int(kBtnDisabled), int(kBtnHidden)}) {
        g_calls = {};
        // Hovered is set beforehand to show that Update clears it even though the pointer is over
        // the button.
        btn->states = bit | kBtnHovered;
        btn->flags = 0;
        MouseAt(110, 110);
        MouseHit1 = 1;
        btn->Update();
        EXPECT_EQ(btn->states & kBtnHovered, 0);
        EXPECT_EQ(MouseHit1, 1) << "edge left for others";
        // None of these counts can be negative, so a sum of 0 means each of them is 0.
        EXPECT_EQ(g_calls.down + g_calls.frame + ClicksPlayed(), 0);

        // The press left over from the first half is used again. With the flag a hidden button
        // takes it and the edge drops to 0, while a disabled one still leaves it at 1.
        btn->flags = kBtnInputAlways;
        btn->Update();
        EXPECT_EQ(MouseHit1, bit == kBtnHidden ? 0 : 1) << "a disabled button is never hovered";
    }
}

// Update picks the owner and GUITooltip::Draw then calls that owner's callback, so the callback
// count moves only in the second step.
TEST_F(BtnTest, DisabledButtonOwnsTooltipOnlyWithItsFlag) {
    btn->states = kBtnDisabled;
    btn->SetInfo_Tooltip(OnTooltip);
    MouseAt(110, 110);
    btn->Update();
    EXPECT_EQ(TooltipOwner, nullptr);
    btn->flags |= kBtnTooltipDisabled;
    btn->Update();
    EXPECT_EQ(TooltipOwner, btn);
    GUITooltip::Draw();
    EXPECT_EQ(g_calls.tooltip, 1);
}

// Neither the entry nor the press is heard, yet the press still reaches its callback.
TEST_F(BtnTest, SilentButtonPlaysNoClick) {
    btn->flags |= kBtnSilent;
    MouseAt(110, 110);
    MouseHit1 = 1;
    btn->Update();
    EXPECT_EQ(ClicksPlayed(), 0);
    EXPECT_EQ(g_calls.down, 1);
}

// The first Update clears MouseHit1 when it takes the press, so the second button finds no edge.
// The order of the Update calls therefore decides which of two overlapping buttons wins.
TEST_F(BtnTest, OfTwoOverlappingButtonsOnlyTheFirstUpdatedTakesThePress) {
    GUIBtnRef other = GUIBtn::Create(8, 100, 100);
    other->SetInfo_Hit(0, 0, 50, 20);
    other->SetInfo_Callback(OnDown, Null, Null, Null);
    MouseAt(110, 110);
    MouseHit1 = 1;
    btn->Update();
    other->Update();
    EXPECT_EQ(g_calls.down, 1);
    EXPECT_EQ(other->states & kBtnPressed, 0);
}

TEST_F(BtnTest, CheckBoxTogglesInItsHandler) {
    btn->SetInfo_Callback(ToggleCheck, Null, Null, Null);
    MouseAt(110, 110);
    // Each round is a full press and release with the toggle on the press, so three rounds give
    // checked, clear and checked again.
    for (int expected : {int(kBtnChecked), 0, int(kBtnChecked)}) {
        MouseHit1 = 1;
        btn->Update();
        MouseUp1 = 1;
        btn->Update();
        EXPECT_EQ(btn->states & kBtnChecked, expected);
    }
}

TEST_F(BtnTest, SliderFollowsPointerMovementWithinItsBounds) {
    btn->SetInfo_Caption("knob", nullptr, 1, 2, 3, kBtnCaptionCentred, 25, 10);
    // The knob's left edge may run from 60 to 200 and starts at 100, with the pointer 10 to the
    // right of it when it is pressed.
    btn->Slider_Setup(60, 200);
    MouseAt(110, 110);
    MouseHit1 = 1;
    btn->Update();
    // Each move adds MouseDX to the knob and then clamps it. 120 + 90 stops at 200, and the next
    // +20 changes nothing. The following -100 starts from 200 and gives 100, although the pointer
    // is at 140: travel past a bound is not saved up, so the knob does not jump back under the
    // pointer.
    struct Move {
        int dx;
        double x;
        bool still_pressed;
    } moves[] = {
        {20, 120, true}, {90, 200, true}, {20, 200, true}, {-100, 100, true}, {-30, 70, true}, {-15, 60, true},
        {-40, 60, false},  // clamped at 60 while the pointer went on to 55: off the knob, the press ends
    };
    int px = 110;
    for (const Move& m : moves) {
        px += m.dx;
        MouseAt(px, 110);
        // The slider works from the movement and not from the position, so MouseDX has to be set
        // along with the pointer.
        MouseDX = m.dx;
        MouseMoved = 1;
        btn->Update();
        EXPECT_EQ(btn->x, m.x) << m.dx;
        // The hit rectangle and the caption travel with the knob. If the rectangle stayed behind,
        // the pointer would soon be outside it and the press would end.
        EXPECT_EQ(btn->hit_x_left, m.x);
        EXPECT_EQ(btn->caption_x, m.x + 25);
        EXPECT_EQ((btn->states & kBtnPressed) != 0, m.still_pressed) << m.dx;
    }
    EXPECT_TRUE(btn->states2 & kBtnDragging) << "the drag bit follows the press one update later";
    MouseUp1 = 1;
    MouseDX = 0;
    btn->Update();
    btn->Update();
    EXPECT_FALSE(btn->states2 & kBtnDragging);
}

TEST_F(BtnTest, BackgroundAnimationRunsOnePass) {
    btn->SetInfo_Img2(ui_fakes::FakeImage(10, 10), kBtnHasBg, 3, 20);
    // Counting down from 20, the first update leaves 4 and keeps frame 0, and the second reaches
    // -12 and moves to frame 1. The timer then starts at 20 again instead of carrying the -12, or
    // the steps would not stay two updates apart.
    btn->img_bg.anim_timer = 20;
    btn->states |= kBtnBgAnim;
    FrameMs = 16.0f;
    MouseAt(0, 0);
    int frames_seen[12];
    for (int& f : frames_seen) {
        btn->Update();
        f = btn->img_bg.crt;
    }
    // 20 ms period at 16 ms a frame: the frame advances every second update.
    const int expected[12] = {0, 1, 1, 2, 2, 0, 0, 0, 0, 0, 0, 0};
    // The sixth update wraps from frame 2 to 0 and ends the pass. The six after it show that the
    // animation does not start over.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(frames_seen[i], expected[i]) << i;
    EXPECT_EQ(btn->states & kBtnBgAnim, 0);
}

// With every picture present, pressed wins over hovered and even over disabled, and hovered wins
// over checked. The checked picture shows only while the pointer is elsewhere.
TEST_F(BtnTest, StateImageChoice) {
    plat::ImageRef def = ui_fakes::FakeImage(1, 1), hov = ui_fakes::FakeImage(1, 1),
                   pre = ui_fakes::FakeImage(1, 1), chk = ui_fakes::FakeImage(1, 1),
                   dis = ui_fakes::FakeImage(1, 1);
    btn->SetInfo_Img2(def, kBtnHasDefault, 1, 0);
    btn->SetInfo_Img2(hov, kBtnHasHovered, 1, 0);
    btn->SetInfo_Img2(pre, kBtnHasPressed, 1, 0);
    btn->SetInfo_Img2(chk, kBtnHasChecked, 1, 0);
    btn->SetInfo_Img2(dis, kBtnHasDisabled, 1, 0);
    struct Case {
        int states;
        plat::Image* img;
    } cases[] = {
        {0, def.get()},
        {kBtnHovered, hov.get()},
        {kBtnHovered | kBtnPressed, pre.get()},
        {kBtnChecked, chk.get()},
        {kBtnChecked | kBtnHovered, hov.get()},
        {kBtnDisabled, dis.get()},
        {kBtnDisabled | kBtnPressed, pre.get()},
    };
    for (const Case& c : cases) {
        btn->states = c.states;
        int frame = -1;
        EXPECT_EQ(btn->StateImage(frame), c.img) << c.states;
    }
}

TEST_F(BtnTest, SetInfoImg2FillsOnlyTheLowestSlotButSetsEveryBit) {
    plat::ImageRef def = ui_fakes::FakeImage(1, 1);
    // Two bits with one picture: both flags are set but only the default slot is filled. A flag
    // therefore does not prove that its slot holds a picture, and StateImage has to look at the
    // slot too.
    btn->SetInfo_Img2(def, kBtnHasDefault | kBtnHasHovered, 1, 0);
    EXPECT_EQ(btn->flags & 0x3, 0x3);
    EXPECT_EQ(btn->img_default.img, def);
    EXPECT_EQ(btn->img_hovered.img, nullptr);
    btn->states = kBtnHovered;
    int frame;
    EXPECT_EQ(btn->StateImage(frame), def.get()) << "an empty slot falls through";
}

TEST_F(BtnTest, SetInfoImgLoadsBySuffixAndTheTooltipPictureIsOptional) {
    ui_fakes::ProvideImage("incbin::.\\images\\gui\\b_default.png", 40, 20);
    ui_fakes::ProvideImage("incbin::.\\images\\gui\\b_hovered.png", 40, 20);
    // The suffix for each bit is added to the base path, so b becomes b_default.png. No tooltip
    // picture exists yet: its slot stays null, its flag is set all the same, and nothing is
    // thrown.
    btn->SetInfo_Img(".\\images\\gui\\b", kBtnHasDefault | kBtnHasHovered | kBtnHasTooltip, 1, 0, 0, 0);
    EXPECT_NE(btn->img_default.img, nullptr);
    EXPECT_NE(btn->img_hovered.img, nullptr);
    EXPECT_EQ(btn->img_tooltip, nullptr);
    EXPECT_TRUE(btn->flags & kBtnHasTooltip);

    ui_fakes::ProvideImage("incbin::.\\images\\gui\\b_tooltip.jpg", 100, 50);
    btn->SetInfo_Img(".\\images\\gui\\b", kBtnHasTooltip, 1, 0, 0, 0);
    EXPECT_NE(btn->img_tooltip, nullptr) << "the .jpg is tried after the .png";

    // Only the tooltip picture may be absent. A missing picture for the pressed state ends the
    // call with an error.
    EXPECT_THROW(btn->SetInfo_Img(".\\images\\gui\\missing", kBtnHasPressed, 1, 0, 0, 0), std::runtime_error);
}

// Setup makes a button ready for reuse but is not a full reset. Flags, the up callback and the
// default picture go, while the disabled picture, the tooltip callback, data1, the frame count and
// the hit rectangle remain. The disabled picture's flag is cleared even though the picture is
// kept.
TEST_F(BtnTest, SetupKeepsDisabledAndTooltipParts) {
    plat::ImageRef dis = ui_fakes::FakeImage(1, 1);
    btn->SetInfo_Img2(dis, kBtnHasDisabled, 1, 0);
    btn->SetInfo_Tooltip(OnTooltip);
    btn->SetInfo_Img2(ui_fakes::FakeImage(1, 1), kBtnHasDefault, 4, 50);
    btn->data1 = 9;
    btn->Setup();
    EXPECT_EQ(btn->img_disabled, dis);
    EXPECT_EQ(btn->On_Tooltip, OnTooltip);
    EXPECT_EQ(btn->img_default.img, nullptr);
    EXPECT_EQ(btn->img_default.count, 4);
    EXPECT_EQ(btn->data1, 9);
    EXPECT_EQ(btn->flags, 0);
    EXPECT_EQ(btn->On_MouseLeftUp, Null);
    EXPECT_EQ(btn->hit_x_right, 150);
}

// Each hovered button with a tooltip overwrites the owner, so the one updated last wins. That is
// the opposite of a press, which the first one takes.
TEST_F(BtnTest, TooltipOwnerIsTheLastHoveredButtonWithATooltip) {
    GUIBtnRef other = GUIBtn::Create(8, 100, 100);
    other->SetInfo_Hit(0, 0, 50, 20);
    btn->SetInfo_Tooltip(OnTooltip);
    other->SetInfo_Tooltip(OnTooltip);
    MouseAt(110, 110);
    btn->Update();
    other->Update();
    EXPECT_EQ(TooltipOwner, other);
    GUITooltip::Reset();
    MouseAt(500, 500);
    btn->Update();
    EXPECT_EQ(TooltipOwner, nullptr);
    GUITooltip::Draw();
    EXPECT_EQ(g_calls.tooltip, 0);
}

// A left-up handler that drops the only reference to its own button.
GUIBtnRef g_owned;
// Runs in the middle of Update, at the moment when the global holds the reference the test
// created.
void DropSelf(GUIBtn*) { g_owned.reset(); }

TEST_F(BtnTest, HandlerMayDropItsOwnButton) {
    g_owned = GUIBtn::Create(1, 0, 0);
    g_owned->SetInfo_Hit(0, 0, 10, 10);
    g_owned->SetInfo_Callback(Null, DropSelf, Null, OnFrame);
    g_owned->SetInfo_Tooltip(OnTooltip);
    // g_owned is null once the handler has run, so the second Update is called through a plain
    // pointer. Update itself has to keep the button alive until it returns.
    GUIBtn* raw = g_owned.get();
    MouseAt(5, 5);
    MouseHit1 = 1;
    raw->Update();
    MouseUp1 = 1;
    raw->Update();  // runs on to its end on a live object (checked under the sanitizers)
    EXPECT_EQ(g_owned, nullptr);
    // The second call comes after the handler dropped the button, which shows that Update went on
    // to its frame callback.
    EXPECT_EQ(g_calls.frame, 2);
    // The hovered button has a tooltip, so the tooltip's owner is cleared before the next test.
    GUITooltip::Reset();
}

}  // namespace
