// What the level flow and the play screens call beside them and below: the
// player's level records, the level's message boxes, the board-side steps of
// the play frame and play's own features (hammers, spells, side panel,
// reveal, multiplier, border). Each entry carries the name of what it stands for and
// is set at start-up by game/; an entry still unset waits for its feature and
// does nothing (or answers the neutral value). What the level tells the layers
// above is in play/level_outcome.h. The counters of the running game are
// play's own (play/game_counters.h) and are used directly.
#pragma once
#include <cstdint>

#include "play/level_outcome.h"

struct PlayerLevelRecords;

struct LevelFlowLinks {
    // Settings (config.bin): the current player's level records.
    PlayerLevelRecords* (*PlayerRecords)() = nullptr;
    void (*PlayerRecords_Changed)() = nullptr;  // the flow changed them: keep them

    // Message boxes and dialogs.
    void (*MsgBox_Alarm)() = nullptr;
    void (*MsgBox_GameLost)() = nullptr;
    void (*MsgBox_LoseGame)() = nullptr;
    void (*MsgBox_LifeLost)() = nullptr;
    void (*WinLevel_Open)() = nullptr;

    // Board-side subsystems of the play frame.
    void (*Hammers_Reset)() = nullptr;
    void (*Hammers_ClearQueue)() = nullptr;
    bool (*Hammers_QueueAdvance)() = nullptr;  // true while the smash queue holds pieces
    void (*Hammers_UpdateClicks)() = nullptr;
    void (*Hammers_SetPoints)(int points) = nullptr;
    void (*Hammers_AddPoints)(int points) = nullptr;
    void (*Hammers_DrawCursor)() = nullptr;
    bool (*Spells_AnyRunning)() = nullptr;
    bool (*Spells_UpdateRunning)() = nullptr;  // true when a running spell holds the board
    void (*Spells_StopAll)() = nullptr;
    void (*Spells_DebugRaise)() = nullptr;
    void (*Spells_DrawPreview)() = nullptr;
    bool (*TimeStop_Active)() = nullptr;       // TimeStopActive while a spell runs
    void (*Panel_Reset)() = nullptr;
    void (*Panel_DrawBackground)() = nullptr;
    void (*Panel_Draw)() = nullptr;
    void (*Panel_Btn_Menu)() = nullptr;
    void (*ScoreMult_Reset)() = nullptr;
    void (*ScoreMult_Update)() = nullptr;
    void (*Reveal_Reset)() = nullptr;
    void (*Reveal_Update)() = nullptr;
    void (*Hint_NoMoveCheck)() = nullptr;
    void (*Hint_Update)(int x, int y, int min_len) = nullptr;
    bool (*Hint_AutoMove)() = nullptr;  // finds a move and puts its cells in hover and selection
    void (*BottomLine_Update)() = nullptr;
    void (*Collectibles_Expire)() = nullptr;
    void (*Frozen_Spawn)() = nullptr;
    void (*Frozen_ResetTimer)() = nullptr;
    void (*Border_Draw)() = nullptr;
    void (*Border_ComputeHoles)() = nullptr;
};

extern LevelFlowLinks LevelLinks;

// Calls through the links with their neutral answers.
PlayerLevelRecords& Flow_Records();
// Hands changed records to their keeper.
void Flow_RecordsChanged();
// One of the sound table's effects; volume is a factor of the player's effect volume.
void Flow_Sound(int effect, float volume, float rate = 1.0f);
// Saves the match; a failure is logged and shown, never fatal.
void Flow_MatchSave(int level, int with_board);

template <typename Fn, typename... Args>
inline void Flow_Call(Fn fn, Args... args) {
    if (fn) fn(args...);
}
template <typename Fn, typename... Args>
inline bool Flow_Ask(Fn fn, Args... args) {
    return fn ? fn(args...) : false;
}
