// The spell tables, the levels the player owns and the casting flow shared by
// all eight spells.
#include "play/spells.h"

#include "board/board.h"
#include "core/log.h"
#include "play/game_counters.h"
#include "play/spell_effects.h"

// Keeps 24 slots, one for each pair of spell and level, split into a fixed definition
// (SpellTypeTable) and a run-time record (SpellDataTable) under the same index. A panel press
// finds the slot of the owned level and calls its OnInterfClick. From then on a waiting slot is
// served by Spells_MouseSticked and Spells_OnTableClick, and a running one by
// Spells_UpdateRunning, which calls its Action. These functions return early on SpellsRuning and
// SpellsSticked, so a change to a slot's flags has to be followed by a recount, as the Spell_
// state functions do.
SpellBook GameSpells;
int ManaCaps[3] = {80, 110, 160};

int ManaCap_For(int manaLevel) { return ManaCaps[manaLevel < 0 ? 0 : manaLevel > 2 ? 2 : manaLevel]; }

namespace {

// The cast turns a negative id into a huge unsigned number, so one comparison rejects both ends:
// -1 and 8 fail, 0 to 7 pass.
bool InRange(int spell) { return static_cast<unsigned>(spell) < static_cast<unsigned>(kSpellCount); }

using SetupFn = void (*)(SpellBook&, int);
// Indexed by spell id, so the order must stay that of SpellId.
constexpr SetupFn kSetups[kSpellCount] = {Shuffle_Setup, ChainLightning_Setup, ChromaFrenzy_Setup, TimeStop_Setup,
                                          Bomb_Setup,    Fireball_Setup,       PathClear_Setup,    ChainDestroy_Setup};

}  // namespace

void Spells_Init(SpellBook& book) {
    // Tables that are already built are left alone, so a second call doesn't wipe owned levels or
    // running spells.
    if (book.SpellTypeTable[0].created || book.SpellDataTable[0].created) return;
    book.SpellTypeTable = {};
    book.SpellDataTable = {};
    ManaCaps[0] = 80;
    ManaCaps[1] = 110;
    ManaCaps[2] = 160;
    for (int s = 0; s < kSpellCount; ++s)
        for (int l = 0; l < kSpellLevels; ++l) SpellType_Create(book, s, l, kSetups[s]);
}

// Slots are grouped by spell: spell 4 at level 2 gives 4 * 3 + 2 = 14. An entry that already
// exists keeps its other fields, while its setup runs again and its run-time flags are cleared.
SpellType& SpellType_Create(SpellBook& book, int spell, int level, void (*setup)(SpellBook&, int slot)) {
    const int slot = spell * kSpellLevels + level;
    SpellType& t = book.SpellTypeTable[static_cast<std::size_t>(slot)];
    if (!t.created) t = SpellType{};
    t.created = true;
    t.spell = spell;
    t.level = level;
    setup(book, slot);
    SpellData& d = book.SpellDataTable[static_cast<std::size_t>(slot)];
    if (!d.created) d = SpellData{};
    d.created = true;
    d.spell = spell;
    d.level = level;
    // Zero in the level-0 slot means the spell is owned at its lowest level; Spells_ResetLevels is
    // what marks spells as not owned.
    d.level_crt = 0;
    d.enabled = 0;
    d.runing = 0;
    d.mouse_sticked = 0;
    return t;
}

// Builds the tables on first use. The result -1 stands both for an invalid id and for a spell that
// isn't owned.
int Spell_GetLevel(SpellBook& book, int spell) {
    if (!InRange(spell)) return -1;
    if (!book.SpellTypeTable[0].created || !book.SpellDataTable[0].created) Spells_Init(book);
    return book.SpellDataTable[static_cast<std::size_t>(spell * kSpellLevels)].level_crt;
}

int Spell_SetLevel(SpellBook& book, int spell, int level) {
    if (!InRange(spell)) return -1;
    book.SpellDataTable[static_cast<std::size_t>(spell * kSpellLevels)].level_crt = level;
    return 0;
}

// Reads the owned level from the spell's level-0 slot and returns the slot of that level: spell 5
// owned at level 1 is read from slot 15 and gives 16. A level outside 0 to 2 gives -1, without a
// log line.
int Spell_GetIndex(SpellBook& book, int spell) {
    if (!InRange(spell)) {
        Log("Spell_GetIndex: invalid spell=" + std::to_string(spell));
        return -1;
    }
    const int level = book.SpellDataTable[static_cast<std::size_t>(spell * kSpellLevels)].level_crt;
    if (level < 0 || level >= kSpellLevels) return -1;
    return spell * kSpellLevels + level;
}

void Spells_ResetLevels(SpellBook& book) {
    for (int s = 0; s < kSpellCount; ++s) {
        SpellData& d = book.SpellDataTable[static_cast<std::size_t>(s * kSpellLevels)];
        d.level_crt = -1;
        d.enabled = 0;
    }
}

// Every slot is cleared, not only the enabled ones: a running spell whose
// button went dark after paying would otherwise live on into the next level.
void Spells_StopAll(SpellBook& book) {
    for (SpellData& d : book.SpellDataTable) {
        d.enabled = 0;
        d.runing = 0;
        d.mouse_sticked = 0;
    }
    // The loop above writes the flags directly, so the counters are zeroed here to match.
    book.SpellsRuning = 0;
    book.SpellsSticked = 0;
    book.SpellsAllowGame = 1;
    book.TimeStopActive = 0;
    book.TimeStopLeft = 0;
    book.TimeStopTotal = 0;
    book.ShuffleDelay = 0;
    book.preview.Clear();
}

void Spells_ForEach(SpellBook& book, const std::function<void(int slot)>& fn, int onlyEnabled) {
    for (int i = 0; i < kSpellSlotCount; ++i) {
        const SpellData& d = book.SpellDataTable[static_cast<std::size_t>(i)];
        if (!d.created) continue;
        if (onlyEnabled == 1 && d.enabled == 0) continue;
        fn(i);
    }
}

// Counts from scratch instead of adding or subtracting one, so starting a slot twice or ending an
// idle one can't make the counters drift.
void Spells_Recount(SpellBook& book) {
    int running = 0, waiting = 0;
    for (const SpellData& d : book.SpellDataTable) {
        running += d.runing != 0;
        waiting += d.mouse_sticked != 0;
    }
    book.SpellsRuning = running;
    book.SpellsSticked = waiting;
}

void Spell_Stick(SpellBook& book, int slot) {
    SpellData& d = book.SpellDataTable[static_cast<std::size_t>(slot)];
    d.mouse_sticked = 1;
    // A slot either waits or runs, so waiting for a target ends its run.
    d.runing = 0;
    Spells_Recount(book);
}

void Spell_Release(SpellBook& book, int slot) {
    book.SpellDataTable[static_cast<std::size_t>(slot)].mouse_sticked = 0;
    Spells_Recount(book);
}

void Spell_Start(SpellBook& book, int slot) {
    book.SpellDataTable[static_cast<std::size_t>(slot)].runing = 1;
    Spells_Recount(book);
}

void Spell_End(SpellBook& book, int slot) {
    book.SpellDataTable[static_cast<std::size_t>(slot)].runing = 0;
    Spells_Recount(book);
}

void Spell_Pay(SpellBook& book, int slot) {
    Mana_Add(-book.SpellTypeTable[static_cast<std::size_t>(slot)].mana);
}

bool Spells_UpdateRunning(SpellBook& book) {
    if (book.SpellsRuning == 0) return false;
    // Raised again before the slots run: an Action that wants to hold the board has to clear it in
    // every frame.
    book.SpellsAllowGame = 1;
    for (int i = 0; i < kSpellSlotCount; ++i) {
        SpellData& d = book.SpellDataTable[static_cast<std::size_t>(i)];
        if (d.runing != 1) continue;
        const SpellType& t = book.SpellTypeTable[static_cast<std::size_t>(i)];
        // A slot without an Action would never finish and would keep SpellsRuning above zero, so
        // it ends at once.
        if (t.Action != nullptr) t.Action(book, i);
        else Spell_End(book, i);
    }
    return book.SpellsAllowGame == 0;
}

void Spells_MouseSticked(SpellBook& book) {
    // Cleared before the early returns, so the last preview disappears once no spell waits.
    book.preview.Clear();
    if (book.SpellsSticked == 0) return;
    if (book.pointer.rightUp) {
        for (int i = 0; i < kSpellSlotCount; ++i)
            if (book.SpellDataTable[static_cast<std::size_t>(i)].mouse_sticked == 1) Spell_Release(book, i);
        return;
    }
    for (int i = 0; i < kSpellSlotCount; ++i) {
        const SpellData& d = book.SpellDataTable[static_cast<std::size_t>(i)];
        const SpellType& t = book.SpellTypeTable[static_cast<std::size_t>(i)];
        if (d.mouse_sticked == 1 && d.enabled == 1 && t.OnMouseSticked != nullptr) t.OnMouseSticked(book, i);
    }
}

int Spells_OnTableClick(SpellBook& book) {
    if (book.SpellsSticked == 0) return 1;
    for (int i = 0; i < kSpellSlotCount; ++i) {
        const SpellData& d = book.SpellDataTable[static_cast<std::size_t>(i)];
        const SpellType& t = book.SpellTypeTable[static_cast<std::size_t>(i)];
        if (d.mouse_sticked == 1 && d.enabled == 1 && t.OnTableClick != nullptr) t.OnTableClick(book, i);
    }
    // The click is kept from the board even if no waiting slot had a handler for it.
    return 0;
}

void Spells_CastFromPanel(SpellBook& book, int spell, bool hammersLocked) {
    // While one spell waits for its target, presses for others are ignored.
    if (book.SpellsSticked != 0 || hammersLocked) return;
    const int slot = Spell_GetIndex(book, spell);
    if (slot < 0) return;
    const SpellData& d = book.SpellDataTable[static_cast<std::size_t>(slot)];
    if (d.enabled != 1) return;
    // A second press would halt a running spell half way; only Time Stop restarts.
    if (d.runing == 1 && spell != kSpellTimeStop) return;
    const SpellType& t = book.SpellTypeTable[static_cast<std::size_t>(slot)];
    if (t.OnInterfClick != nullptr) t.OnInterfClick(book, slot);
}

bool Spells_AnyRunning(const SpellBook& book) { return book.SpellsRuning != 0; }
bool Spells_AnyWaiting(const SpellBook& book) { return book.SpellsSticked != 0; }
bool TimeStop_IsActive(const SpellBook& book) { return book.TimeStopActive != 0; }
