// The intro's screen (state 8): the skip button, the skip keys, the debug
// chord, pausing, and the way out to the main menu.
#pragma once
#include "ui/gui_btn.h"

extern GUIBtnRef IntroSkipBtn;

// The two keys held together during the intro that switch the debug mode on.
constexpr int kIntroDebugChordKeyA = 'C';
constexpr int kIntroDebugChordKeyB = 'I';

// Once at start-up, after the buttons and fonts exist: the button, the
// pictures and both files, and the state's handlers.
void Intro_Start();
void Intro_OnEnter();
void Intro_Frame();
void Intro_Tick();
void Intro_Skip(GUIBtn* btn);
