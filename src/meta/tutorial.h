// The tutorial: sixty numbered steps that watch the events of the play screen,
// the garden and the shop, show a box once and remember per player that it was shown.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "ui/gui_btn.h"
#include "ui/gui_dlg.h"

constexpr int kTutStepSlots = 60;

// The events, numbered as SetCallback takes them.
enum TutEvent : int {
    kTutOnLevelEntry = 0,
    kTutOnChainRemoved,
    kTutOnTileRemoved,
    kTutOnCoinAppear,
    kTutOnBottomLineAppear,
    kTutOnManaAppear,
    kTutOnHammerAvailable,
    kTutOnHammerPoints,
    kTutOnHammerPressed,
    kTutOnMulticolorAppear,  // never raised
    kTutOnLauncherAppear,    // never raised
    kTutOnFrame,
    kTutOnTableClick,
    kTutOnTableDraw,
    kTutOnHammerTable,
    kTutOnLevelIntro,
    kTutOnBtnUpdate,
    kTutOnManaAdd,
    kTutOnColorResAdd,
    kTutOnGardenBuildEntry,
    kTutOnPlantDie,  // never raised
    kTutOnGardenBtnPlay,
    kTutOnGardenPlantEntry,
    kTutOnPlanted,
    kTutEventCount
};

class Plant;
struct Tutorial;
using TutHandler = int (*)(Tutorial& step, int a, int b);
// What a step undoes whenever it stops being current (buttons it disabled).
using TutRelease = void (*)(Tutorial& step);

struct Tutorial {
    int id = 0;
    int level_min = 0;
    int level_max = 0;
    int data1 = 0;
    int data2 = 0;
    const Plant* p = nullptr;  // the plant the step points at; let go when the plant leaves
    int game_mode = 0;
    std::array<TutHandler, kTutEventCount> Action{};
    TutRelease release = nullptr;

    // Stores the handler of one event; other numbers are ignored.
    virtual void SetCallback(int event, TutHandler fn);
    virtual ~Tutorial() = default;
};

extern std::array<Tutorial*, kTutStepSlots> TutSteps;  // null where never registered
extern int TutStepCount;
extern int TutCrt;        // the step on show, -1 none
extern int TutSuspended;  // 1: nothing is dispatched
extern int TutClickAllowed, TutHammerAllowed, TutPlayAllowed;
extern int TutChainCountdown;

// The box on show and its place (-1 centres on that axis).
extern int TutBoxX, TutBoxY, TutBoxFont;
extern GUIBtnRef TutOkButton;
extern GUIDlgRef TutBoxDlg;  // the tutorial's own box on the stack, null when none

// The arrow.
extern int TutArrowOn, TutArrowFlipped, TutArrowPhase, TutArrowBob;
extern float TutArrowX, TutArrowY;
extern float TutArrowTargetX, TutArrowTargetY;

// Start-up: the arrow, the OK button and the registration table.
void Tut_Init();
// The framework without images or buttons (what Tut_Init does after loading them).
void Tut_RegisterAll();
Tutorial* Tut_Add(int index, int level_min, int level_max, int game_mode, int event1, TutHandler handler1,
                  int event2 = -1, TutHandler handler2 = nullptr, int event3 = -1, TutHandler handler3 = nullptr);
// Forgets the step on show (without its done bit) and clears every step's counters.
void Tut_Reset();
// Forgets the step on show alone: what it disabled comes back, its box goes.
void Tut_Forget();
// Clears `mask` in the current player's sixty states and saves them.
void Tut_ClearFlags(int mask);
// Offers an event to every eligible step that handles it, in index order:
// the thunk calls the step's handler (and collects what it answers).
using TutThunk = void (*)(Tutorial& step, int a, int b);
int Tut_Dispatch(int event, TutThunk thunk, int a, int b);
// Ends the step on show: its done bit, the pause and the arrow go. With
// close_dialog 1 the tutorial's own box closes.
void Tut_Close(int close_dialog);
void Tut_CloseDlg();
void Tut_CloseDlgBtn(GUIBtn*);

// Per player and step: bit 0 done, bit 1 off.
std::int32_t& Tut_State(int step);
bool Tut_IsDone(int step);
void Tut_SetDone(int step);  // without closing anything; saved at once
void Tut_SaveStates();
bool Tut_StepShown();
// A plant leaves the garden: a step pointing at it lets go.
void Tut_ForgetPlant(const Plant* plant);

// The raisers.
void Tut_OnLevelEntry();
void Tut_OnChainRemoved();
void Tut_OnTileRemoved(int x, int y);
void Tut_OnCoinAppear(int x, int y);
void Tut_OnBottomLineAppear(int x, int y);
void Tut_OnManaAppear(int x, int y);
void Tut_OnHammerAvailable(int hammer);
void Tut_OnHammerPoints(int points);
void Tut_OnHammerPressed();
void Tut_OnFrame();
int Tut_OnTableClick(int x, int y);  // 1 lets the press through
void Tut_OnTableDraw(int column, int row);
int Tut_OnHammerTable(int x, int y);  // 1 lets the hammer strike
void Tut_OnLevelIntro();
void Tut_OnBtnUpdate(int button);
void Tut_OnManaAdd(int amount, int full);
void Tut_OnColorResAdd(int colour, int amount);
void Tut_OnGardenBuildEntry();
void Tut_OnPlantDie();
int Tut_OnGardenBtnPlay();  // 1 lets the level start
void Tut_OnGardenPlantEntry();
void Tut_OnPlanted();

// Steps 10 and 10's kin hold the hammer to one cell while they are shown.
bool Tut_HammerTableStep();
void Tut_SetSuspended(int on);
