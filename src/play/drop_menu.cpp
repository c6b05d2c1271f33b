// The shared drop-down panel's motion.
#include "play/drop_menu.h"

// Moves one shared offset between hidden and fully shown: a start places it at the hidden end,
// each update shifts it by speed times frame time, and reaching an end snaps it there and stops
// it. An arrival is reported by a single update, so the caller must act on it in that frame.
int DropMenuState = kDropStill;
double DropMenuY = 0;
int DropMenuYMin = 0;
float DropMenuSpeed = 1000.0f;

void DropMenu_Start(int hidden_y, float speed) {
    DropMenuYMin = hidden_y;
    DropMenuY = hidden_y;
    DropMenuSpeed = speed;
    DropMenuState = kDropIn;
}

void DropMenu_Reset() {
    DropMenuState = kDropStill;
    DropMenuY = 0;
}

void DropMenu_RiseOut() { DropMenuState = kDropOut; }

DropStep DropMenu_Update(double frame_sec) {
    const double step = static_cast<double>(DropMenuSpeed) * frame_sec;
    if (DropMenuState == kDropIn) {
        DropMenuY += step;
        if (DropMenuY < 0) return DropStep::Moved;
        DropMenuY = 0;
        DropMenuState = kDropStill;
        return DropStep::ArrivedIn;
    }
    if (DropMenuState == kDropOut) {
        DropMenuY -= step;
        if (DropMenuY > DropMenuYMin) return DropStep::Moved;
        DropMenuY = DropMenuYMin;
        DropMenuState = kDropStill;
        return DropStep::ArrivedOut;
    }
    return DropStep::Still;
}

int DropMenu_DrawY() { return static_cast<int>(DropMenuY); }
