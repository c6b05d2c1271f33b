// What a level tells the layers above play: the saved game, the high scores,
// the castles and the garden. Start-up (game/) sets each slot from the
// subsystem that answers it; a slot still unset waits for that subsystem and
// is skipped (or answers the neutral value).
#pragma once

struct LevelOutcome {
    // The saved game.
    bool (*Match_FileExists)() = nullptr;
    void (*Match_NewGame)() = nullptr;
    bool (*Match_Save)(int level, int with_board) = nullptr;  // false when the file could not be written

    // The high scores.
    int (*HS_PlaceFor)(int score) = nullptr;  // row 0..7, -1 none
    void (*HS_Insert)(int row, int player, int score, int first_level, int ended_level, int seconds) = nullptr;
    void (*HSDlg_Open)(int row, int from) = nullptr;

    // The castles, the garden and what grows in it.
    void (*MsgBox_AllCompleted)() = nullptr;
    void (*Castle_ShowCurrent)() = nullptr;
    void (*Castle_SparklePart)(int ms) = nullptr;
    void (*GameFrameHook)() = nullptr;  // CastleElem.UpdateAllCurrentCastle
    void (*ColorRes_ResetLevel)() = nullptr;
    void (*ColorRes_UndoLevelGains)() = nullptr;
    void (*ColorRes_LevelUp)() = nullptr;
    void (*Plants_UpdateOnLevelWinAll)() = nullptr;
    void (*Garden_SetEntryMode)(int mode) = nullptr;  // GardenEntryMode
    void (*Gamble_ApplyPending)() = nullptr;

    // The tutorial.
    void (*Tut_Reset)() = nullptr;
    void (*Tut_OnFrame)() = nullptr;
    bool (*Tut_StepShown)() = nullptr;  // TutCrt != -1
};

extern LevelOutcome LevelReport;
