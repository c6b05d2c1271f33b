// The eight spells: their fixed definitions by level, the run-time slots, the
// casting flow (immediate, waiting for a target, running over frames) and the
// counters through which a spell holds the rest of the play screen.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "play/spell_preview.h"

struct Board;
struct Piece;
struct SpellBook;

constexpr int kSpellCount = 8;
constexpr int kSpellLevels = 3;
constexpr int kSpellSlotCount = kSpellCount * kSpellLevels;

enum SpellId : int {
    kSpellShuffle = 0,
    kSpellChainLightning = 1,
    kSpellChromaFrenzy = 2,
    kSpellTimeStop = 3,
    kSpellBomb = 4,
    kSpellFireball = 5,
    kSpellPathClear = 6,
    kSpellChainDestroy = 7,
};

using SpellFn = int (*)(SpellBook& book, int slot);

// The fixed definition of one spell at one level.
struct SpellType {
    int spell = 0;
    int level = 0;
    SpellFn OnInterfClick = nullptr;
    SpellFn OnMouseSticked = nullptr;
    SpellFn OnTableClick = nullptr;
    SpellFn Action = nullptr;
    int level_max = 0;
    int mana = 0;
    int data1 = 0, data2 = 0, data3 = 0, data4 = 0;
    bool created = false;
};

// The run-time state of one slot; its 27 fields are what a saved match keeps.
struct SpellData {
    int spell = 0, level = 0;
    int level_crt = 0;  // in the level-0 slot of a spell: the level owned, -1 none
    int enabled = 0;
    int runing = 0;
    int mouse_sticked = 0;
    int data1 = 0, data2 = 0, data3 = 0, data4 = 0, data5 = 0;
    std::array<int, 12> d{};
    float rdata1 = 0, rdata2 = 0, rdata3 = 0, rdata4 = 0;
    bool created = false;
};

// Sounds the spells play (at the pointer's x, with the player's effect volume).
enum class SpellSound : int { Shuffle, Lightning, ChromaFrenzy, TimeStop, Bomb, Fireball, ChainDestroy };

// Effects the spells start; Spell_Fx turns each into its effect objects.
enum class SpellFx : int {
    ShuffleRing,     // one of the 18 ring particles (index, delay, alpha, zoom, angle, spin, colour)
    ShuffleSparkle,  // the sparkle a gliding piece leaves (alpha)
    ChromaSpark,     // a piece turned multicolour
    LightningBolt,   // from (x, y) at angle, length scale
    LightningHalo,   // at the struck cell
    HourglassMap,    // the Time Stop's hourglass map effect
    FireballFlame,   // one map effect of an arm (index 0..4, delay, angle, length in pixels, image 0/1)
    ChainLinks,      // chain links dropping from a piece
    CellBurst,       // a cell destroyed by Fireball or Path Clear
};

struct SpellFxCall {
    SpellFx fx = SpellFx::ChromaSpark;
    float x = 0, y = 0;  // screen pixels
    float angle = 0, scale = 0, alpha = 1, zoom = 0, spin = 0, length = 0;
    int index = 0, delay = 0, image = 0;
    int r = 255, g = 255, bl = 255;
    Piece* piece = nullptr;  // the piece the effect follows
};

// Where the pointer is this frame, as the play screen reads it.
struct SpellPointer {
    int x = -1, y = -1;          // screen pixels
    int cellX = -1, cellY = -1;  // the board cell under it
    bool onBoard = false;
    bool rightUp = false;        // right button released this frame
};

// Every spell value of one game: tables, counters and the spells' own state.
struct SpellBook {
    std::array<SpellType, kSpellSlotCount> SpellTypeTable{};
    std::array<SpellData, kSpellSlotCount> SpellDataTable{};
    int SpellsRuning = 0;
    int SpellsSticked = 0;
    int SpellsAllowGame = 1;

    int TimeStopActive = 0;
    float TimeStopTotal = 0, TimeStopLeft = 0;
    int ShuffleDelay = 0;
    float BorderFrame = 0;  // frame counter of the area borders, shared by all previews

    Board* board = nullptr;
    SpellPointer pointer;
    float frameMs = 16, frameSec = 0.016f;
    SpellPreview preview;  // what the waiting spells draw this frame

    // Chroma Frenzy's scratch lists.
    std::vector<int> listA, listB;
};

// The game's one spell book.
extern SpellBook GameSpells;
// Mana ceilings by mana level: 80, 110, 160.
extern int ManaCaps[3];
// The ceiling of a mana level, clamped to the three known levels.
int ManaCap_For(int manaLevel);

// --- Tables and levels -----------------------------------------------------------

void Spells_Init(SpellBook& book);
SpellType& SpellType_Create(SpellBook& book, int spell, int level, void (*setup)(SpellBook&, int slot));
int Spell_GetLevel(SpellBook& book, int spell);
int Spell_SetLevel(SpellBook& book, int spell, int level);
int Spell_GetIndex(SpellBook& book, int spell);
void Spells_ResetLevels(SpellBook& book);
void Spells_StopAll(SpellBook& book);
void Spells_ForEach(SpellBook& book, const std::function<void(int slot)>& fn, int onlyEnabled);

// --- Per frame ---------------------------------------------------------------------

// Runs the running slots; true when one of them holds the board this frame.
bool Spells_UpdateRunning(SpellBook& book);
// The waiting slots record their target and build their preview (right release cancels, unpaid).
void Spells_MouseSticked(SpellBook& book);
// A left press on the board: 1 when no spell waits (the board takes the click), else 0.
int Spells_OnTableClick(SpellBook& book);
// The side panel's press on a spell button.
void Spells_CastFromPanel(SpellBook& book, int spell, bool hammersLocked);

bool Spells_AnyRunning(const SpellBook& book);
bool Spells_AnyWaiting(const SpellBook& book);
bool TimeStop_IsActive(const SpellBook& book);

// --- Slot state changes (the counters always equal the slots) ------------------------

void Spell_Stick(SpellBook& book, int slot);
void Spell_Release(SpellBook& book, int slot);
void Spell_Start(SpellBook& book, int slot);
void Spell_End(SpellBook& book, int slot);
void Spells_Recount(SpellBook& book);
// Pays the cost of the slot's level from the match's mana.
void Spell_Pay(SpellBook& book, int slot);
// Plays the sound at the pointer's x, at the player's effect volume.
void Spell_PlaySound(SpellBook& book, SpellSound s, float rate = 1.0f);
// Starts the effect's objects.
void Spell_Fx(SpellBook& book, const SpellFxCall& call);

// A resumed match: every slot is checked against the board it resumes on; a
// record that cannot stand leaves its slot idle and says why. The counters and
// the Time Stop values are rebuilt from the slots.
std::vector<std::string> Spells_Restore(SpellBook& book, const std::array<SpellData, kSpellSlotCount>& saved);
