// The three hammers: matches charge them with points (50, 120 and 260 make
// the first, second and third available); the icon on the side panel arms
// the current one, which follows the pointer until it strikes a cell or is
// put back with the right button. Big matches also set the score multiplier.
// Nothing of it runs on level 1.
#pragma once
#include <array>
#include <vector>

#include "platform/image.h"
#include "play/game_counters.h"

struct Board;
struct Piece;
namespace plat { class Random; }

struct Hammer {
    plat::ImageRef img;       // the colour strip
    plat::ImageRef img_gray;  // greyed
    int img_dx = 0, img_dy = 0, img_no = 0;
    int x = 0, y = 0;         // icon's top-left on screen
    int points_enable = 0;
    int (*On_LeftUp)() = nullptr;
    int (*ValidateCell)(int x, int y) = nullptr;
};

enum HammerStateValue : int { kHammerCharging = 0, kHammerReady = 1, kHammerArmed = 2 };

extern std::array<Hammer, 3> Hammers;
extern int HammerCrt;
extern int HammerState;
// HammerPoints is one of the match counters (saved with the match).
extern int HammersLocked;
extern float HammerIconFrame;    // the ready icon's animation
extern float HammerCursorFrame;  // the armed hammer's on the pointer

// What the hammers tell, and ask, the tutorial above them.
struct HammerLinksT {
    void (*Tut_OnHammerPoints)(int points) = nullptr;
    void (*Action_OnHammerAvailable)(int hammer) = nullptr;  // 1..3
    void (*Action_OnHammerPressed)() = nullptr;
    bool (*Tut_OnHammerTable)(int x, int y) = nullptr;       // false: the tutorial refuses the strike
    bool (*Tut_HammerTableStep)() = nullptr;                 // the step on show is about striking
};
extern HammerLinksT HammerLinks;

// --- Charging --------------------------------------------------------------

struct HammerMatchReward {
    int points = 0;
    int multiplier = 0;  // 0: the multiplier stays
    float volume = 0;    // of "4gem.ogg", a factor of the effects volume; 0 none
    float rate = 1;
    float sparkScale = 0;
    int sparkCount = 0;
};
// What a removed match of n pieces gives at that frame rate.
HammerMatchReward Hammer_MatchReward(int n, int fps);
// Bit i set for each threshold of hammer i crossed going from `before` to `after`.
int Hammer_CrossedThresholds(int before, int after);

void Hammers_Init();
void Hammer_Reset(int levelCrt);
// A removed match without tar, after its points were added.
void Hammer_OnMatch(int matchCount);
// Points from elsewhere (the gamble box, the debug key): bursts as for a match.
void Hammer_AddPoints(int points);
void Hammer_UpdateAvailability();
void Hammer_SetState(int state);
void Hammer_SetIndex(int index);
bool Hammer_SpellWaits();

// --- Striking ----------------------------------------------------------------

// The hammer icon's press handler.
void Panel_Btn_Hammer();
// Once a frame from the board update: a strike, or a cancel.
void Hammer_HandleClick();

// The third hammer's pieces, smashed one at a time. Entries keep the piece's
// id and cell, so a piece that left the board before its turn is passed over.
struct HammerQueueEntry {
    Piece* piece = nullptr;
    int id = 0;
    int x = 0, y = 0;
};
struct HammerQueue {
    static constexpr int kCapacity = 500;
    std::vector<HammerQueueEntry> entries;
    float timer = 0;  // seconds
    void Clear() {
        entries.clear();
        timer = 0;
    }
    void Push(Piece* p, int x, int y);
};
extern HammerQueue Hammer3Queue;

enum class HammerStrike : int { Refused, Struck };
// Whether hammer `index` may strike the cell.
bool Hammer_ValidateCell(const Board& b, int index, int x, int y);
// Strikes the cell with hammer `index` (already validated); the effects of the
// blow itself are the caller's.
void Hammer_StrikeCell(Board& b, int index, int x, int y, HammerQueue& queue);
// One step of the queue; false when it holds nothing.
bool Hammer3_ProcessQueue(Board& b, HammerQueue& queue, float frameSec);

// --- Drawing ------------------------------------------------------------------

void Hammer_Draw();
void Hammer_DrawCursor();
