// The tutorial's step records, its dispatcher and raisers, and how a step ends.
#include "meta/tutorial.h"

#include <vector>

#include "core/config.h"
#include "core/config_bin.h"
#include "core/game_state.h"
#include "meta/tutorial_box.h"
#include "play/game_counters.h"

std::array<Tutorial*, kTutStepSlots> TutSteps{};
int TutStepCount = 0;
int TutCrt = -1;
int TutSuspended = 0;
int TutClickAllowed = 1, TutHammerAllowed = 1, TutPlayAllowed = 1;
int TutChainCountdown = 0;

namespace {

constexpr int kBlockTutStates = 19;
constexpr int kDoneBit = 1, kOffBit = 2;

// Per event, the steps that handle it, in index order: an event no step
// handles costs one empty loop, whatever the board's size.
std::array<std::vector<int>, kTutEventCount> g_by_event;
// Starts true so that the first dispatch builds the lists; SetCallback and Tut_Add set it again.
bool g_by_event_stale = true;

// Walking the slots upwards keeps each list in ascending step order, which is the order
// Tut_Dispatch calls them in.
void RebuildEventLists() {
    for (auto& list : g_by_event) list.clear();
    for (int i = 0; i < kTutStepSlots; ++i) {
        const Tutorial* t = TutSteps[static_cast<std::size_t>(i)];
        if (!t) continue;
        for (int e = 0; e < kTutEventCount; ++e)
            if (t->Action[static_cast<std::size_t>(e)]) g_by_event[static_cast<std::size_t>(e)].push_back(i);
    }
    g_by_event_stale = false;
}

// An out-of-range player falls back to slot 0, so Tut_State never indexes TutStates with a bad
// player.
int PlayerSlot() { return PlayerCrt >= 0 && PlayerCrt < kPlayerSlots ? PlayerCrt : 0; }

// The step on show stops being current: what it disabled comes back.
void ReleaseCurrent() {
    // Finds the step through TutCrt, so callers must run this before they set TutCrt to -1.
    if (TutCrt < 0 || TutCrt >= kTutStepSlots) return;
    Tutorial* t = TutSteps[static_cast<std::size_t>(TutCrt)];
    if (t && t->release) t->release(*t);
}

// Asked again for each step during a dispatch: once one handler makes its step current, the steps
// after it are turned away in the same pass.
bool Eligible(int i) {
    if (Tut_State(i) & (kDoneBit | kOffBit)) return false;
    const Tutorial* t = TutSteps[static_cast<std::size_t>(i)];
    if (!t) return false;
    if (t->game_mode != GameState) return false;
    if (TutCrt != -1 && TutCrt != i) return false;
    // Both bounds are inclusive and -1 lifts one: 3 and 5 admit levels 3, 4 and 5, while 3 and -1
    // admit 3 and up.
    if (t->level_min != -1 && LevelCrt < t->level_min) return false;
    if (t->level_max != -1 && LevelCrt > t->level_max) return false;
    return true;
}

// A TutThunk is a plain function pointer and isn't told the event, so the number is baked in as a
// template argument. The handler's answer is dropped.
template <int Event>
void CallHandler(Tutorial& t, int a, int b) {
    if (TutHandler fn = t.Action[Event]) fn(t, a, b);
}

// The handler's return value is not used here: a step refuses the press by changing
// TutClickAllowed itself, and from then on the remaining steps are skipped.
void CallTableClick(Tutorial& t, int a, int b) {
    if (TutClickAllowed != 1) return;
    if (TutHandler fn = t.Action[kTutOnTableClick]) fn(t, a, b);
}

void CallHammerTable(Tutorial& t, int a, int b) {
    if (TutHammerAllowed != 1) return;
    if (TutHandler fn = t.Action[kTutOnHammerTable]) fn(t, a, b);
}

// Here the return value is the answer. It is and-ed in, so one 0 holds the level back whatever
// later steps return, and those steps are still called.
void CallGardenBtnPlay(Tutorial& t, int a, int b) {
    if (TutHandler fn = t.Action[kTutOnGardenBtnPlay]) TutPlayAllowed &= fn(t, a, b);
}

template <int Event>
int Raise(int a = 0, int b = 0) {
    return Tut_Dispatch(Event, CallHandler<Event>, a, b);
}

}  // namespace

void Tutorial::SetCallback(int event, TutHandler fn) {
    if (event < 0 || event >= kTutEventCount) return;
    Action[static_cast<std::size_t>(event)] = fn;
    g_by_event_stale = true;
}

// Registering an index again reuses its object: pointers to the step stay valid, and handlers of
// events not named in this call are kept.
Tutorial* Tut_Add(int index, int level_min, int level_max, int game_mode, int event1, TutHandler handler1,
                  int event2, TutHandler handler2, int event3, TutHandler handler3) {
    if (index < 0 || index >= kTutStepSlots) return nullptr;
    Tutorial*& slot = TutSteps[static_cast<std::size_t>(index)];
    if (!slot) slot = new Tutorial();  // the steps live as long as the program
    slot->id = index;
    slot->level_min = level_min;
    slot->level_max = level_max;
    slot->game_mode = game_mode;
    if (event1 != -1) slot->SetCallback(event1, handler1);
    if (event2 != -1) slot->SetCallback(event2, handler2);
    if (event3 != -1) slot->SetCallback(event3, handler3);
    ++TutStepCount;
    g_by_event_stale = true;
    return slot;
}

// One row of sixty per player: player 1, step 5 is entry 65. The step is not checked here, so
// callers must pass 0..59.
std::int32_t& Tut_State(int step) { return TutStates[PlayerSlot() * kTutStepSlots + step]; }
bool Tut_IsDone(int step) { return (Tut_State(step) & kDoneBit) != 0; }
void Tut_SaveStates() { CFGBIN_WriteBlock(kBlockTutStates); }
void Tut_SetDone(int step) {
    Tut_State(step) |= kDoneBit;
    Tut_SaveStates();
}
bool Tut_StepShown() { return TutCrt != -1; }
// Only compares addresses and never reads the plant.
void Tut_ForgetPlant(const Plant* plant) {
    for (Tutorial* t : TutSteps)
        if (t && t->p == plant) t->p = nullptr;
}
bool Tut_HammerTableStep() { return TutCrt == 10; }
void Tut_SetSuspended(int on) { TutSuspended = on; }

// The release comes first, while TutCrt still names the step. No done bit is set, so the step may
// show again.
void Tut_Forget() {
    ReleaseCurrent();
    Tut_CloseOwnBox();
    TutCrt = -1;
    TutArrowOn = 0;
    Tut_ArrowAttach(nullptr);
}

void Tut_Reset() {
    Tut_Forget();
    TutSuspended = 0;
    for (Tutorial* t : TutSteps) {
        if (!t) continue;
        t->data1 = t->data2 = 0;
        t->p = nullptr;
    }
}

// Mask 1 lets finished steps show again; mask 3 also brings back those switched off.
void Tut_ClearFlags(int mask) {
    for (int i = 0; i < kTutStepSlots; ++i) Tut_State(i) &= ~mask;
    Tut_SaveStates();
}

// The result is 0 in every case; answers travel through the globals the thunks write. The event
// indexes the lists unchecked and must be below kTutEventCount.
int Tut_Dispatch(int event, TutThunk thunk, int a, int b) {
    if (TutSuspended == 1) return 0;
    // A box of ours that another dialog swept away: the step is forgotten
    // rather than left current, unseen, swallowing the player's presses.
    if (TutCrt != -1 && Tut_BoxWasRemoved()) Tut_Forget();
    // With a dialog over the paused play screen no new step may start, but a step already on show
    // still receives its events.
    if (Dlg_AnyOpen() && TutCrt == -1 && GamePaused == 1 && GameState == kStatePlay) return 0;
    // Rebuilt before the walk. A handler that registers a callback during the loop just marks the
    // lists stale, so it does not alter the list being walked.
    if (g_by_event_stale) RebuildEventLists();
    const std::vector<int>& steps = g_by_event[static_cast<std::size_t>(event)];
    for (int i : steps) {
        if (!Eligible(i)) continue;
        thunk(*TutSteps[static_cast<std::size_t>(i)], a, b);
    }
    return 0;
}

// Works without a current step too: the states are still saved, the pause lifted and the arrow
// removed.
void Tut_Close(int close_dialog) {
    if (close_dialog == 1) Tut_CloseOwnBox();
    if (TutCrt >= 0 && TutCrt < kTutStepSlots) {
        ReleaseCurrent();
        if (Tutorial* t = TutSteps[static_cast<std::size_t>(TutCrt)]) t->p = nullptr;
        // Set before the save below, so that the finished step is written out with it.
        Tut_State(TutCrt) |= kDoneBit;
    }
    Tut_SaveStates();
    if (GamePaused == 1) GamePaused = 0;
    TutCrt = -1;
    TutArrowOn = 0;
    Tut_ArrowAttach(nullptr);
}

void Tut_CloseDlg() { Tut_Close(1); }
void Tut_CloseDlgBtn(GUIBtn*) { Tut_CloseDlg(); }

void Tut_OnLevelEntry() { Raise<kTutOnLevelEntry>(); }
void Tut_OnChainRemoved() { Raise<kTutOnChainRemoved>(); }
void Tut_OnTileRemoved(int x, int y) { Raise<kTutOnTileRemoved>(x, y); }
void Tut_OnCoinAppear(int x, int y) { Raise<kTutOnCoinAppear>(x, y); }
void Tut_OnBottomLineAppear(int x, int y) { Raise<kTutOnBottomLineAppear>(x, y); }
void Tut_OnManaAppear(int x, int y) { Raise<kTutOnManaAppear>(x, y); }
void Tut_OnHammerAvailable(int hammer) { Raise<kTutOnHammerAvailable>(hammer, 0); }
void Tut_OnHammerPoints(int points) { Raise<kTutOnHammerPoints>(points, 0); }
void Tut_OnHammerPressed() { Raise<kTutOnHammerPressed>(); }
void Tut_OnFrame() { Raise<kTutOnFrame>(); }
void Tut_OnTableDraw(int column, int row) { Raise<kTutOnTableDraw>(column, row); }
void Tut_OnLevelIntro() { Raise<kTutOnLevelIntro>(); }
void Tut_OnBtnUpdate(int button) { Raise<kTutOnBtnUpdate>(button, 0); }
void Tut_OnManaAdd(int amount, int full) { Raise<kTutOnManaAdd>(amount, full); }
void Tut_OnColorResAdd(int colour, int amount) { Raise<kTutOnColorResAdd>(colour, amount); }
void Tut_OnGardenBuildEntry() { Raise<kTutOnGardenBuildEntry>(); }
void Tut_OnPlantDie() { Raise<kTutOnPlantDie>(); }
void Tut_OnGardenPlantEntry() { Raise<kTutOnGardenPlantEntry>(); }
void Tut_OnPlanted() { Raise<kTutOnPlanted>(); }

int Tut_OnTableClick(int x, int y) {
    // Reset for every press, so an earlier refusal does not linger. When dispatch is suspended or
    // no step handles the event, the press goes through.
    TutClickAllowed = 1;
    Tut_Dispatch(kTutOnTableClick, CallTableClick, x, y);
    return TutClickAllowed;
}

int Tut_OnHammerTable(int x, int y) {
    TutHammerAllowed = 1;
    Tut_Dispatch(kTutOnHammerTable, CallHammerTable, x, y);
    return TutHammerAllowed;
}

int Tut_OnGardenBtnPlay() {
    TutPlayAllowed = 1;
    Tut_Dispatch(kTutOnGardenBtnPlay, CallGardenBtnPlay, 0, 0);
    return TutPlayAllowed;
}
