// The intro's pictures, their keyframe tracks and the named timers, with the
// readers of the timeline file and the caption file.
#pragma once
#include <string>
#include <string_view>

#include "platform/image.h"

struct Anim_Picture {
    plat::ImageRef img;  // null: the picture is a caption
    int x = 0, y = 0;
    int Dx = 0, Dy = 0;
    int Blend = 0;  // 0 alpha blending, otherwise additive
    int Red = 0, Green = 0, Blue = 0;
    int Width = 0, Height = 0;
    int Viewport = 0;  // 1: sets the drawing viewport instead of drawing
    int Angle = 0;
    int Rot = 0;
    int nature = 0;
    int Z_order = 0;  // 0..20, lower drawn first
    float Alpha = 0;
    float Zoom = 0;
    int Image_Id = 0;
    int Alpha_Datas_Id = 0, Zoom_Datas_Id = 0, X_Datas_Id = 0, Y_Datas_Id = 0, Rot_Datas_Id = 0;
    int No_Offset = 0;  // above 0: the camera shake leaves it still
    int Current_Timer = 0;
    std::string Str;
};

struct Alpha_Data {
    int Main_Timer = 0;
    int Time_AlphaStartIn = 0, Time_AlphaDuration = 0, Time_AlphaFadeIn = 0, Time_AlphaFadeOut = 0;
    float AlphaStart = 0, AlphaStandin = 0, AlphaEnd = 0;
    int Alpha_Transition = 0;
};

struct Zoom_Data {
    int Main_Timer = 0;
    int Time_ZoomStartIn = 0, Time_ZoomDuration = 0, Time_ZoomFadeIn = 0, Time_ZoomFadeout = 0;
    float ZoomStart = 0, ZoomStandin = 0, ZoomEnd = 0;
    int Zoom_Transition = 0;
};

struct Move_Data {  // X_Data and Y_Data
    int Main_Timer = 0;
    int Time_StartIn = 0, Time_Duration = 0;
    float Dist = 0;
    int Transition = 0;
};
using X_Data = Move_Data;
using Y_Data = Move_Data;

struct Rot_Data {
    int Main_Timer = 0;
    int Time_StartIn = 0, Time_Duration = 0;
    float Angle = 0;
    int X_axis = 0, Y_axis = 0;  // pivot in image pixels; both -1 keep the image's handle
    int Transition = 0;
};

constexpr int kIntroPictures = 30;
constexpr int kIntroTrackEntries = 50;
constexpr int kIntroTimers = 100;

extern Anim_Picture IntroPictures[kIntroPictures];
extern Alpha_Data IntroAlphaData[kIntroTrackEntries];
extern Zoom_Data IntroZoomData[kIntroTrackEntries];
extern X_Data IntroXData[kIntroTrackEntries];
extern Y_Data IntroYData[kIntroTrackEntries];
extern Rot_Data IntroRotData[kIntroTrackEntries];
extern int IntroTimers[kIntroTimers];

// Fresh pictures (no tracks, white) and fresh tables (rotations keep the handle).
void Intro_ResetTables();

// The value after the first `key` in `text`, up to the next CR LF; empty when
// the key is absent. A value with no line end after it is empty and noticed.
std::string Datas_GetValue(std::string_view text, std::string_view key);
// Fills IntroTimers and the five tables from a timeline's text.
void Intro_ParseDatas(std::string text);
// Reads the embedded timeline; a missing one ends the program.
void Read_DatasFile(const std::string& path);

// Fills captions (and picture images named with "*") from the caption file's text.
// `resources` is the folder image paths must stay inside.
void Intro_ParseStrings(std::string_view text, const std::string& resources);
void Read_intro_strings(const std::string& path, const std::string& resources);
