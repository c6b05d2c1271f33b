// A slider knob's position as a value 0..1 and back, and the gate that keeps a
// dragged slider from rewriting the settings files on every mouse move.
#pragma once
#include "ui/gui_btn.h"

// (x - slider_x_min) / (slider_x_max - slider_x_min); 0 for a slider with no track width.
float Slider_Value(const GUIBtn& knob);
// Moves the knob (keeping its y) to the integer position of value v.
void Slider_SetValue(GUIBtn& knob, float v);

// Remembers the value last written; a move handler writes only when the value
// changed since, the release handler always writes.
class SliderWriteGate {
public:
    bool ShouldWrite(float value);
    void Written(float value);
    void Forget() { have_ = false; }

private:
    float written_ = 0;
    bool have_ = false;
};
