// The intro's player: the clock, the timeline events, track evaluation, the
// camera shake and the layered drawing of the pictures and their effects.
#pragma once
#include <string>

#include "fx/intro_timeline.h"

struct IntroShakeState {
    float shake_x = 0, shake_y = 0;
    float shake_angle = 0;
    float shake_amp = 0, swing_amp = 0, swing_max = 0;
    int swing_dir = 0;
    float swing_phase = 0, wobble_phase = 0;
    int reroll_timer = 0, wobble_timer = 0, swing_speed = 0, speed_max = 0;
};

extern int IntroClock;
extern float IntroSpeed;
extern IntroShakeState IntroShake;
extern int IntroEnded;  // 1 once Intro_End has run

// What the player asks of the game around it.
struct IntroHooks {
    void (*voice_over)() = nullptr;      // the voice-over starts (timer 27)
    void (*end)() = nullptr;             // the intro is over: voice stopped and freed, main menu
    void (*draw_caption)(const std::string& text, int x, int y) = nullptr;
};
extern IntroHooks Intro;

// Builds the pictures, resets the tables and reads both files.
void Intro_Setup(const std::string& datas_path, const std::string& strings_path, const std::string& resources);
// The pictures of our intro, with their images (the loader is given).
void Intro_SetupPictures(plat::ImageRef (*load)(const char* name));
void Intro_Update();
void Intro_EvaluateTracks(Anim_Picture& p);
void Intro_ShakeStep();
void Intro_DrawPicture(float zoom, float alpha, int x, int y, int rotation, plat::Image* image,
                       const std::string& caption, int red, int green, int blue, int blend);
// Ends the intro once; later calls do nothing.
void Intro_End();
// The built-in English captions, used where the caption file says nothing.
const char* Intro_BuiltInCaption(int caption);
