// Saving, choosing, loading and continuing the match, and its life cycle.
#include "meta/saved_game.h"

#include <stdexcept>
#include <type_traits>

#include "core/app_data_folder.h"
#include "core/config.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/player_name.h"
#include "meta/highscores.h"
#include "meta/saved_game_hooks.h"
#include "platform/files.h"
#include "platform/notice.h"
#include "play/game_counters.h"

SavedGameHookTable SavedGameHooks;
int MatchFileChoice = 0;
SavedGameRecords SavedGame = [] {
    SavedGameRecords r;
    for (int i = 0; i < kSpellSlots; ++i) {
        r.spells[i].spell = i / 3;
        r.spells[i].level = i % 3;
    }
    return r;
}();

namespace {

constexpr int kCastleFirstDefault = 4;

std::string g_match_folder;

int CurrentPlayer() { return PlayerCrt >= 0 && PlayerCrt < kPlayerSlots ? PlayerCrt : 0; }

// Fills SavedGame from the subsystems that own the live records.
void GatherRecords() {
    for (int i = 0; i < 7; ++i) SavedGame.color_res_pots[i] = ColorResPots[i];
    for (int i = 0; i < 7; ++i) SavedGame.color_res_gained[i] = ColorResGained[i];
    const std::size_t parts = CastleElemCount > 0 ? static_cast<std::size_t>(CastleElemCount) : 0;
    SavedGame.elems.resize(parts);
    if (SavedGameHooks.CastleElemsToSave) SavedGameHooks.CastleElemsToSave(SavedGame.elems);
    SavedGame.elems.resize(parts);
    if (SavedGameHooks.SpellsToSave) SavedGameHooks.SpellsToSave(SavedGame.spells);
    if (SavedGameHooks.PlantsToSave) SavedGameHooks.PlantsToSave(SavedGame.plants);
    if (SavedGameHooks.CastlesToSave) SavedGameHooks.CastlesToSave(SavedGame.castles);
}

void ShowNotices(const SavedGameDecodeReport& report) {
    for (const std::string& text : report.notices) plat::Notice_Show("Match_Load", text);
}

// Copies main to backup; a missing main leaves no backup.
void RotateBackup(const char* kind) {
    const std::string main = Match_Path(0, kind);
    const std::string backup = Match_Path(1, kind);
    if (plat::File_Exists(main)) {
        // Saves replace the main file whole, never in place, so the backup can
        // simply keep the old file under a second name.
        if (!plat::File_LinkOrCopy(main, backup)) Log("Match_Save: could not keep backup " + backup);
    } else {
        plat::File_Delete(backup);
    }
}

void ResetColorResources() {
    if (SavedGameHooks.ColorResResetAll) {
        SavedGameHooks.ColorResResetAll();
        return;
    }
    for (std::int32_t& v : ColorResPots) v = 0;
    for (std::int32_t& v : ColorResGained) v = 0;
    Brc = 0;
}

void ResetStartOfLevelCopies() {
    ScoreStartOfLevel = MoneyStartOfLevel = ManaStartOfLevel = WaterStartOfLevel = PesticideStartOfLevel = 0;
}

}  // namespace

void Match_SetPaths() { g_match_folder = AppDataFolder; }

std::string Match_PathFor(int player, int backup, const char* kind) {
    if (g_match_folder.empty()) g_match_folder = AppDataFolder;
    // The slot number is the only part that varies; it goes through the same
    // filter a name would, so nothing but a plain file name can come out.
    const std::string who = PlayerName_ForFileName(std::to_string(player));
    return plat::Path_Join(g_match_folder, std::string(backup ? "match2_" : "match_") + who + "." + kind);
}

std::string Match_Path(int backup, const char* kind) { return Match_PathFor(CurrentPlayer(), backup, kind); }

int Match_Exists() { return plat::OpenStream(Match_Path(0, "mtc"), plat::FileMode::ReadWrite) ? 1 : 0; }

void Match_DeleteFiles(int player) {
    if (player < 0 || player >= kPlayerSlots) return;
    for (int backup = 0; backup < 2; ++backup) {
        plat::File_Delete(Match_PathFor(player, backup, "mtc"));
        plat::File_Delete(Match_PathFor(player, backup, "lev"));
    }
}

namespace {

// The header fields that mirror one counter each, in file order: saving and
// loading both walk this one list. The level, the castle's own level and the
// castle-part count are handled beside it.
template <typename Header, typename Fn>
void ForEachCounterField(Header& h, Fn f) {
    f(h.Lives, Lives), f(h.Score, Score), f(h.LevelFirst, LevelFirst), f(h.PlayedTime, PlayedTime);
    f(h.LevelCrt_IsRunning, LevelCrtIsRunning), f(h.Relaxed_Mode, RelaxedMode), f(h.Hammer_Points, HammerPoints);
    f(h.CastleCrt, CastleCrt), f(h.Mana, Mana), f(h.Money, Money), f(h.ManaLevel, ManaLevel);
    f(h.ColorResLevel, ColorResLevel), f(h.ScoreStartOfLevel, ScoreStartOfLevel);
    f(h.Time_Left, TimeLeft), f(h.Time_Bought, TimeBought);
    f(h.ColorResSum, ColorResSum), f(h.SpellsRuning, SpellsRuning), f(h.SpellsSticked, SpellsSticked);
    f(h.SpellsAllowGame, SpellsAllowGame), f(h.InBuildMenu, InBuildMenu);
    f(h.ManaStartOfLevel, ManaStartOfLevel), f(h.MoneyStartOfLevel, MoneyStartOfLevel);
    f(h.WinStates, WinStates), f(h.LevelWinPhase, LevelWinPhase), f(h.AlarmTriggered, AlarmTriggered);
    f(h.GambleResultAcc, GambleResultAcc), f(h.Water, WaterCharges), f(h.Pesticide, PesticideCharges);
    f(h.Brc, Brc), f(h.WaterStartOfLevel, WaterStartOfLevel), f(h.PesticideStartOfLevel, PesticideStartOfLevel);
    f(h.IshtarPlantGiven, IshtarPlantGiven), f(h.IshtarFirstBonus, IshtarFirstBonus);
    f(h.IshtarFirstTimeTriggered, IshtarFirstTimeTriggered);
    f(h.ishtarVeryfirsttimetriggered, ishtarVeryfirsttimetriggered);
}

}  // namespace

Match_File Match_HeaderFromCounters(int level) {
    Match_File h;
    ForEachCounterField(h, [](auto& field, const auto& counter) { field = counter; });
    h.LevelCrt = level;
    h.CastleLevelCrt = CastleCrt == -1 ? 0 : (SavedGameHooks.CurrentCastleLevel ? SavedGameHooks.CurrentCastleLevel() : 0);
    h.CastleElemCount = CastleElemCount;
    return h;
}

void Match_HeaderToCounters(const Match_File& h) {
    ForEachCounterField(h, [](const auto& field, auto& counter) {
        counter = static_cast<std::remove_reference_t<decltype(counter)>>(field);
    });
    LevelCrt = h.LevelCrt < 1 ? 1 : h.LevelCrt;
}

void Match_Save(int level, int with_board) {
    LevelCrtIsRunning = with_board ? 1 : 0;
    InBuildMenu = GameState == kStateGarden ? 1 : 0;

    RotateBackup("mtc");
    RotateBackup("lev");

    // The board goes first: the match file is what says a board belongs to it.
    if (LevelCrtIsRunning) {
        plat::MemoryBuffer board;
        const std::string path = Match_Path(0, "lev");
        bool ok = SavedGameHooks.SaveBoard && SavedGameHooks.SaveBoard(board) && !board.Failed() &&
                  plat::File_WriteAtomic(path, board.Data().data(), board.Data().size());
        if (!ok) {
            // Without its board the level would resume on a stale one; start it afresh instead.
            Log("Match_Save: board not saved, the level will restart: " + path);
            LevelCrtIsRunning = 0;
        }
    }

    if (SavedGameHooks.PlantsReleaseFromMouse) SavedGameHooks.PlantsReleaseFromMouse();
    GatherRecords();
    const Match_File header = Match_HeaderFromCounters(level);
    const std::vector<std::uint8_t> bytes = SavedGame_Encode(header, SavedGame);
    const std::string path = Match_Path(0, "mtc");
    if (!plat::File_WriteAtomic(path, bytes.data(), bytes.size()))
        throw std::runtime_error("cant create match file " + path);

    CFGBIN_SaveAll();
}

void Match_ChooseFile() {
    Match_File main_h, backup_h;
    bool have_main = false, have_backup = false;
    if (auto bytes = plat::File_ReadAll(Match_Path(0, "mtc"))) have_main = SavedGame_PeekHeader(*bytes, main_h);
    if (auto bytes = plat::File_ReadAll(Match_Path(1, "mtc"))) have_backup = SavedGame_PeekHeader(*bytes, backup_h);
    if (!have_main && !have_backup) MatchFileChoice = 0;
    else if (!have_main) MatchFileChoice = 2;
    else if (!have_backup) MatchFileChoice = 1;
    else if (main_h.WinStates != backup_h.WinStates) MatchFileChoice = main_h.WinStates > backup_h.WinStates ? 1 : 2;
    else MatchFileChoice = main_h.LevelCrt < backup_h.LevelCrt ? 2 : 1;
}

void Match_Load() {
    const std::string path = Match_Path(MatchFileChoice == 2 ? 1 : 0, "mtc");
    auto bytes = plat::File_ReadAll(path);
    if (!bytes) throw std::runtime_error("Match_Load(): cant open match file!");

    // What is not in the file stays as the program holds it now.
    GatherRecords();
    Match_File header{};
    header.size = 0;
    SavedGameDecodeReport report;
    if (!SavedGame_Decode(*bytes, CastleElemCount, header, SavedGame, report)) {
        // Too short to hold even its own size: nothing in it can be trusted.
        if (report.notices.empty()) report.notices.push_back("Match_Load(): size read smaller! Older version?");
        ShowNotices(report);
        return;
    }
    ShowNotices(report);

    Match_HeaderToCounters(header);
    if (SavedGameHooks.SetCurrentCastle) SavedGameHooks.SetCurrentCastle(CastleCrt);
    if (CastleCrt != -1 && SavedGameHooks.SetCurrentCastleLevel) SavedGameHooks.SetCurrentCastleLevel(header.CastleLevelCrt);

    for (int i = 0; i < 7; ++i) ColorResPots[i] = SavedGame.color_res_pots[i];
    if (SavedGameHooks.CastleElemsFromSave) SavedGameHooks.CastleElemsFromSave(SavedGame.elems);
    if (SavedGameHooks.SpellsFromSave) SavedGameHooks.SpellsFromSave(SavedGame.spells);
    for (int i = 0; i < 7; ++i) ColorResGained[i] = SavedGame.color_res_gained[i];
    if (SavedGameHooks.PlantsFromSave) SavedGameHooks.PlantsFromSave(SavedGame.plants);
    if (SavedGameHooks.CastlesFromSave) SavedGameHooks.CastlesFromSave(SavedGame.castles);
}

void Match_Continue() {
    Match_ChooseFile();
    Match_Load();
    if (SavedGameHooks.WaterFxOn) SavedGameHooks.WaterFxOn();
    if (LevelCrtIsRunning == 1) {
        const std::string board = Match_Path(MatchFileChoice == 2 ? 1 : 0, "lev");
        if (SavedGameHooks.LoadBoard && SavedGameHooks.LoadBoard(board)) {
            // The board loader sets counters of its own; the match file's win.
            Match_Load();
            return;
        }
        Log("Match_Continue: board file missing or damaged, the level starts afresh: " + board);
    }
    if (SavedGameHooks.LoadEmbeddedLevel) SavedGameHooks.LoadEmbeddedLevel(LevelCrt);
    if (InBuildMenu == 1) {
        if (SavedGameHooks.SetGardenEntryMode) SavedGameHooks.SetGardenEntryMode(4);
        SetGameState(kStateGarden);
    }
}

void Match_NewGame() {
    Score = 0;
    Lives = 3;
    LevelFirst = LevelCrt;
    PlayedTime = 0;
    Mana = 0;
    ManaLevel = 0;
    Money = 0;
    ColorResLevel = 0;
    InBuildMenu = 0;
    ResetStartOfLevelCopies();
    WinStates = 0;
    WaterCharges = 0;
    PesticideCharges = 0;
    ResetColorResources();
    if (SavedGameHooks.SpellsResetLevels) {
        SavedGameHooks.SpellsResetLevels();
    } else {
        for (int spell = 0; spell < kSpellSlots / 3; ++spell) {
            SavedGame.spells[spell * 3].level_crt = -1;
            SavedGame.spells[spell * 3].enabled = 0;
        }
    }
    if (SavedGameHooks.PlantsDestroyAll) SavedGameHooks.PlantsDestroyAll();
    SavedGame.plants.clear();
    if (SavedGameHooks.MakeFirstCastleCurrent) SavedGameHooks.MakeFirstCastleCurrent();
    else CastleCrt = kCastleFirstDefault;
    if (SavedGameHooks.TutClearFlags) {
        SavedGameHooks.TutClearFlags(1);
    } else {
        const int p = CurrentPlayer();
        for (int step = 0; step < kTutSteps; ++step) TutStates[p * kTutSteps + step] &= ~1;
        CFGBIN_WriteBlock(19);
    }
    Match_DeleteFiles(CurrentPlayer());
}

void Match_Restart() {
    Score = 0;
    Lives = 3;
    LevelFirst = LevelCrt;
    PlayedTime = 0;
    Mana = 0;
    Money = 0;
    ResetColorResources();
    ResetStartOfLevelCopies();
    WaterCharges = 0;
    PesticideCharges = 0;
    Match_Save(LevelCrt, 0);
}

void Match_OnCastlesCompleted() {
    Log("Match_OnCastlesCompleted: called");
    WinStates |= 2;
    if (SavedGameHooks.OpenCastlesCompletedBox) SavedGameHooks.OpenCastlesCompletedBox();
}

void Match_OnAllCompleted() {
    Log("Match_OnAllCompleted: called");
    const int rank = HS_FindRank(Score);
    if (rank < 0) {
        Match_End();
        return;
    }
    HS_Add(rank);
    if (SavedGameHooks.OpenHighScoreScreen) SavedGameHooks.OpenHighScoreScreen(rank, 2);
    Match_Restart();
}

void Match_End() {
    Match_DeleteFiles(CurrentPlayer());
    SetGameState(kStateMainMenu);
    if (SavedGameHooks.OpenWallpaperScreen) SavedGameHooks.OpenWallpaperScreen();
}
