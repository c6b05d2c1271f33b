// Where the saved match meets the board, the meta-game, the screens and the
// sound: each subsystem registers its functions here at start-up. A hook
// left null is skipped, so the match file works on its own (its records
// then round-trip through SavedGame unchanged).
#pragma once
#include <array>
#include <string>
#include <vector>

#include "meta/saved_game_records.h"
#include "platform/stream.h"

struct SavedGameHookTable {
    // Board (level file writer and reader, spell table, score multiplier).
    bool (*SaveBoard)(plat::Stream& out) = nullptr;           // the running level, in the level file format
    bool (*LoadBoard)(const std::string& path) = nullptr;     // a saved board file
    void (*LoadEmbeddedLevel)(int level) = nullptr;           // the shipped level of that number
    void (*SpellsToSave)(std::array<SpellSaveRecord, kSpellSlots>& slots) = nullptr;
    void (*SpellsFromSave)(const std::array<SpellSaveRecord, kSpellSlots>& slots) = nullptr;
    void (*SpellsResetLevels)() = nullptr;

    // Meta-game (castle parts, plants, castles, colour resources, tutorial, goddess).
    void (*CastleElemsToSave)(std::vector<CastleElemSave>& parts) = nullptr;  // CastleElemCount records
    void (*CastleElemsFromSave)(const std::vector<CastleElemSave>& parts) = nullptr;
    void (*PlantsReleaseFromMouse)() = nullptr;
    void (*PlantsToSave)(std::vector<PlantSave>& plants) = nullptr;
    // Destroys every plant, creates one per record, shows or hides it, stamps
    // the collision map and clears the selection.
    void (*PlantsFromSave)(const std::vector<PlantSave>& plants) = nullptr;
    void (*PlantsDestroyAll)() = nullptr;
    void (*CastlesToSave)(std::array<CastleBlock, 7>& castles) = nullptr;
    void (*CastlesFromSave)(const std::array<CastleBlock, 7>& castles) = nullptr;
    void (*SetCurrentCastle)(int castle_id) = nullptr;        // -1: none
    int (*CurrentCastleLevel)() = nullptr;                    // crt_level of the current castle
    void (*SetCurrentCastleLevel)(int level) = nullptr;
    void (*MakeFirstCastleCurrent)() = nullptr;               // new game
    void (*ColorResResetAll)() = nullptr;
    void (*TutClearFlags)(int mask) = nullptr;
    void (*WaterFxOn)() = nullptr;
    void (*SetGardenEntryMode)(int mode) = nullptr;

    // Screens.
    void (*OpenHighScoreScreen)(int row, int return_mode) = nullptr;
    void (*OpenWallpaperScreen)() = nullptr;                  // on the wallpaper last shown
};

extern SavedGameHookTable SavedGameHooks;
