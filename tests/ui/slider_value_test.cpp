// Slider values and the settings writes of a dragged slider.
#include <gtest/gtest.h>

#include "core/mouse_state.h"
#include "ui/slider_value.h"
#include "ui_fakes.h"

namespace {

TEST(SliderValue, MapsTheKnobAcrossItsTrack) {
    GUIBtnRef knob = GUIBtn::Create(1, 0, 200);
    knob->SetInfo_Hit(0, 0, 20, 20);
    knob->Slider_Setup(40, 240);
    struct Case {
        float v;
        double x;
    } cases[] = {{0.0f, 40}, {0.5f, 140}, {1.0f, 240}, {0.8f, 200}, {0.333f, 106}};
    for (const Case& c : cases) {
        Slider_SetValue(*knob, c.v);
        EXPECT_EQ(knob->x, c.x) << c.v;
        EXPECT_EQ(knob->y, 200);
        EXPECT_EQ(knob->hit_x_left, c.x);
        EXPECT_NEAR(Slider_Value(*knob), (c.x - 40) / 200.0, 1e-6);
    }
}

TEST(SliderValue, TrackWithoutWidthReadsZero) {
    GUIBtnRef knob = GUIBtn::Create(1, 50, 0);
    knob->Slider_Setup(50, 50);
    EXPECT_EQ(Slider_Value(*knob), 0.0f);
}

// An options-style slider: the move handler writes through the gate, the
// release handler always writes.
int g_writes = 0;
float g_volume = 0;
SliderWriteGate g_gate;
void Write(float v) {
    g_volume = v;
    ++g_writes;
}
void KnobMove(GUIBtn* b) {
    const float v = Slider_Value(*b);
    if (g_gate.ShouldWrite(v)) Write(v);
}
void KnobUp(GUIBtn* b) {
    Write(Slider_Value(*b));
    g_gate.Written(g_volume);
}

TEST(SliderValue, DraggingWritesOnlyWhenTheValueChangesAndAtRelease) {
    ui_fakes::ResetUi();
    g_writes = 0;
    g_gate.Forget();
    GUIBtnRef knob = GUIBtn::Create(5, 100, 100);
    knob->SetInfo_Hit(0, 0, 20, 20);
    knob->Slider_Setup(100, 200);
    knob->SetInfo_Callback(Null, KnobUp, KnobMove, Null);

    int px = 110;
    ui_fakes::MouseAt(px, 110);
    MouseHit1 = 1;
    knob->Update();
    struct Move {
        int dx, dy;
        int writes;  // after this frame
    } moves[] = {
        {10, 0, 1}, {0, 3, 1},   // moving up and down over the knob changes nothing
        {0, -3, 1}, {20, 0, 2}, {200, 0, 3},  // clamped at the end of the track
        {5, 0, 3},               // already at the end: same value
        {0, 1, 3},
    };
    int py = 110;
    for (const Move& m : moves) {
        px += m.dx;
        py += m.dy;
        if (px > 215) px = 215;  // the pointer stays over the knob at the end of the track
        ui_fakes::MouseAt(px, py);
        MouseDX = m.dx;
        MouseDY = m.dy;
        MouseMoved = 1;
        knob->Update();
        EXPECT_EQ(g_writes, m.writes) << m.dx << "," << m.dy;
    }
    EXPECT_EQ(knob->x, 200);
    ui_fakes::MouseAt(px, py);
    MouseUp1 = 1;
    knob->Update();
    EXPECT_EQ(g_writes, 4) << "the release writes once more";
    EXPECT_FLOAT_EQ(g_volume, 1.0f);
}

}  // namespace
