// Slider value mapping.
#include "ui/slider_value.h"

// Converts a knob's pixel position to a 0..1 value and back, and filters out repeated writes of an
// unchanged value.
float Slider_Value(const GUIBtn& knob) {
    const int width = knob.slider_x_max - knob.slider_x_min;
    if (width == 0) return 0.0f;
    float v = static_cast<float>(knob.x - knob.slider_x_min) / static_cast<float>(width);
    if (v < 0) v = 0;
    if (v > 1) v = 1;
    return v;
}

void Slider_SetValue(GUIBtn& knob, float v) {
    // The cast drops the fraction: on a track from 100 to 300, 0.333 lands on 166 and reads back
    // as 0.33.
    const int nx = static_cast<int>(knob.slider_x_min + (knob.slider_x_max - knob.slider_x_min) * v);
    knob.SetPos(nx, knob.y);
}

bool SliderWriteGate::ShouldWrite(float value) {
    if (have_ && value == written_) return false;
    Written(value);
    return true;
}

void SliderWriteGate::Written(float value) {
    written_ = value;
    have_ = true;
}
