// What the level flow and the play screens call in the subsystems built
// beside the board: the saved match and its counters, settings, sound and
// music, message boxes and dialogs, hammers, spells, the side panel, the
// level-start reveal, the gamble box, the tutorial, colour resources, plants,
// castles and high scores. Each entry carries the name of what it stands for;
// wiring a subsystem in is one assignment. An unset entry does nothing (or
// answers the neutral value), except the match counters, which fall back to
// the level flow's own in-memory counters until the saved match is wired.
#pragma once
#include <cstdint>

struct PlayerLevelRecords;

struct LevelFlowLinks {
    // Saved match and counters.
    int (*Score)() = nullptr;
    void (*Score_Add)(int points) = nullptr;
    int (*Lives)() = nullptr;
    void (*Lives_Set)(int lives) = nullptr;
    void (*Mana_Add)(int amount) = nullptr;
    void (*ManaLevel_Next)() = nullptr;  // mana level + 1, wrapping from 3 to 0
    void (*Money_Add)(int amount) = nullptr;
    int (*WinStates)() = nullptr;
    void (*WinStates_Set)(int bits) = nullptr;
    bool (*Match_FileExists)() = nullptr;
    void (*Match_NewGame)() = nullptr;
    bool (*Match_Save)(int level, int with_board) = nullptr;  // false when the file could not be written
    void (*Match_TakeLevelStartCopies)() = nullptr;            // score, money, mana, water, pesticide
    void (*Match_RestoreLevelStartCopies)() = nullptr;
    void (*PlayedTime_Update)() = nullptr;                     // played-time counter of the match
    int (*LevelFirst)() = nullptr;                             // first level of the match
    int (*PlayedSeconds)() = nullptr;

    // Settings (config.bin): the current player's level records.
    PlayerLevelRecords* (*PlayerRecords)() = nullptr;
    void (*PlayerRecords_Changed)() = nullptr;  // the flow changed them: keep them
    int (*PlayerCrt)() = nullptr;

    // Sound and music.
    void (*SND_Play)(int effect, float volume, float rate) = nullptr;  // volume is a factor of FxVolume
    void (*SND_ClearLists)() = nullptr;
    void (*Music_Next)() = nullptr;
    void (*Music_ChangePending)(int pending) = nullptr;  // MusicChangePending
    void (*Music_CrossFadeRandom)() = nullptr;
    void (*Music_LoadNextDebug)() = nullptr;
    void (*Ambient_Start)() = nullptr;
    void (*Ambient_Choose)(int layer) = nullptr;

    // Message boxes and dialogs.
    void (*MsgBox_Alarm)() = nullptr;
    void (*MsgBox_GameLost)() = nullptr;
    void (*MsgBox_LoseGame)() = nullptr;
    void (*MsgBox_LifeLost)() = nullptr;
    void (*MsgBox_AllCompleted)() = nullptr;
    void (*WinLevel_Open)() = nullptr;
    void (*HSDlg_Open)(int row, int from) = nullptr;
    int (*HS_PlaceFor)(int score) = nullptr;  // row 0..7, -1 none
    void (*HS_Insert)(int row, int player, int score, int first_level, int ended_level, int seconds) = nullptr;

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
    void (*GameFrameHook)() = nullptr;  // CastleElem.UpdateAllCurrentCastle

    // Garden, castles, shop, tutorial.
    void (*Gamble_ApplyPending)() = nullptr;
    void (*ColorRes_ResetLevel)() = nullptr;
    void (*ColorRes_UndoLevelGains)() = nullptr;
    void (*ColorRes_LevelUp)() = nullptr;
    void (*Plants_UpdateOnLevelWinAll)() = nullptr;
    void (*Castle_ShowCurrent)() = nullptr;
    void (*Castle_SparklePart)(int ms) = nullptr;
    void (*Garden_SetEntryMode)(int mode) = nullptr;  // GardenEntryMode
    void (*Tut_Reset)() = nullptr;
    void (*Tut_OnFrame)() = nullptr;
    bool (*Tut_StepShown)() = nullptr;  // TutCrt != -1

    // Effects of the level end that the effect catalogue does not hold yet.
    void (*Gfx_TilesFlyAway)() = nullptr;
    void (*Gfx_EndGameGlows)() = nullptr;
    void (*Gfx_EndGameSparks)(int x, int y) = nullptr;

    void (*Particles_SetDrift)(float drift) = nullptr;

    // Text table.
    const char* (*Text_Pause)() = nullptr;
    // The platform's modal notice (file problems).
    void (*Notice)(const char* title, const char* text) = nullptr;
};

extern LevelFlowLinks LevelLinks;

// The counters the level flow uses until the saved match is wired in.
struct FallbackGameCounters {
    int score = 0;
    int lives = 3;
    int win_states = 0;
};
extern FallbackGameCounters LevelFallbackCounters;

// Calls through the links with their neutral answers.
int Flow_Score();
void Flow_ScoreAdd(int points);
int Flow_Lives();
void Flow_LivesSet(int lives);
int Flow_WinStates();
void Flow_WinStatesSet(int bits);
PlayerLevelRecords& Flow_Records();
// Hands changed records to their keeper.
void Flow_RecordsChanged();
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
