// Saving, choosing, loading and continuing the match, and its life cycle.
#include "meta/saved_game.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <type_traits>

#include "core/app_data_folder.h"
#include "core/config.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/player_name.h"
#include "core/user_files.h"
#include "meta/castle.h"
#include "meta/castle_boxes.h"
#include "meta/color_res.h"
#include "meta/gamble.h"
#include "meta/garden.h"
#include "meta/highscore_screen.h"
#include "meta/highscores.h"
#include "meta/plant.h"
#include "meta/saved_game_live.h"
#include "meta/tutorial.h"
#include "meta/wallpaper_screen.h"
#include "platform/files.h"
#include "platform/notice.h"
#include "play/game_counters.h"
#include "play/spells.h"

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

std::string g_match_folder;
// The board fingerprint of the header last loaded (0: none kept).
std::int32_t g_loaded_board_stamp = 0;
// The saved board was read back: the next load of the records resumes the spells on it.
bool g_board_resumed = false;

int CurrentPlayer() { return PlayerCrt >= 0 && PlayerCrt < kPlayerSlots ? PlayerCrt : 0; }

// Fills SavedGame from the subsystems that own the live records.
void GatherRecords() {
    for (int i = 0; i < 7; ++i) SavedGame.color_res_pots[i] = ColorResPots[i];
    for (int i = 0; i < 7; ++i) SavedGame.color_res_gained[i] = ColorResGained[i];
    const std::size_t parts = CastleElemCount > 0 ? static_cast<std::size_t>(CastleElemCount) : 0;
    SavedGame.elems.resize(parts);
    SavedParts_Gather(SavedGame.elems);
    SavedSpells_Gather(SavedGame.spells);
    Plants_ToSave(SavedGame.plants);
    SavedCastles_Gather(SavedGame.castles);
}

// A damaged save is reported once per run, however often it is read.
void ShowOnce(const std::string& text) {
    static std::set<std::string> shown;
    if (shown.insert(text).second) plat::Notice_Show("Match_Load", text);
}

void ShowNotices(const SavedGameDecodeReport& report) {
    for (const std::string& text : report.notices) ShowOnce(text);
}

// Copies main to backup. A missing main leaves no backup, but the old backup
// goes only once the new main is safely written (see Match_Save).
bool RotateBackup(const char* kind) {
    const std::string main = Match_Path(0, kind);
    const std::string backup = Match_Path(1, kind);
    if (!UserFile_Exists(main)) return true;
    // Saves replace the main file whole, never in place, so the backup can
    // simply keep the old file under a second name.
    if (!plat::File_LinkOrCopy(main, backup)) Log("Match_Save: could not keep backup " + backup);
    return false;
}

// One generation of the save, as far as its header can be trusted.
struct SaveGeneration {
    bool readable = false;
    bool sound = false;  // whole header, values in range, board file its own
    Match_File header;
};

SaveGeneration ReadGeneration(int backup) {
    SaveGeneration g;
    auto bytes = UserFile_Read(Match_Path(backup, "mtc"), "Match_ChooseFile");
    if (!bytes || !SavedGame_PeekHeader(*bytes, g.header)) return g;
    g.readable = true;
    const std::int32_t stored = g.header.size;
    if (stored < 4 || bytes->size() < static_cast<std::size_t>(std::min(stored, kMatchHeaderSize))) return g;
    Match_File checked = g.header;
    SavedGameDecodeReport report;
    SavedGameHeader_Check(checked, report);
    if (!report.notices.empty()) return g;
    if (g.header.LevelCrt_IsRunning == 1 && g.header.board_stamp != 0) {
        // A save cut short between its two files leaves a header beside another save's board.
        auto board = plat::File_ReadAll(Match_Path(backup, "lev"));
        if (!board || SavedGame_BoardStamp(*board) != g.header.board_stamp) return g;
    }
    g.sound = true;
    return g;
}

int ChooseBetween(const SaveGeneration& main, const SaveGeneration& backup) {
    if (main.header.WinStates != backup.header.WinStates) return main.header.WinStates > backup.header.WinStates ? 1 : 2;
    return main.header.LevelCrt < backup.header.LevelCrt ? 2 : 1;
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

// A main file that cannot be read or written still holds a match: it must
// never read as "no saved match", which would lead to a new game over it.
int Match_Exists() { return UserFile_Exists(Match_Path(0, "mtc")) ? 1 : 0; }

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
    h.CastleLevelCrt = CastleCrt == -1 ? 0 : SavedCastle_Level();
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
    // Made in the garden or in the shop over it: the match goes on from the garden.
    InBuildMenu = GameState == kStateGarden || GameState == kStateShop ? 1 : 0;

    const std::string path = Match_Path(0, "mtc");
    // Nowhere to keep it: said once at start-up.
    if (!UserFiles_FolderWritable()) return;
    // A main file this run could not read goes aside whole, never under the
    // new save. (A folder in its place stays: the save then fails and says so.)
    for (const char* kind : {"mtc", "lev"}) {
        const std::string in_the_way = Match_Path(0, kind);
        if (plat::File_Probe(in_the_way) == plat::FileState::Unreadable && !plat::Dir_Exists(in_the_way) &&
            !UserFile_SetAside(in_the_way, "Match_Save")) {
            ShowOnce("Match_Save(): cannot replace " + in_the_way + ", the game is not saved");
            return;
        }
    }

    const bool no_main_match = RotateBackup("mtc");
    const bool no_main_board = RotateBackup("lev");

    // The board goes first, and the header keeps its fingerprint: a save cut
    // short between the two files is then seen as such and the backup used.
    std::int32_t board_stamp = 0;
    if (LevelCrtIsRunning) {
        plat::MemoryBuffer board;
        const std::string board_path = Match_Path(0, "lev");
        bool ok = SavedBoard_Write(board) && !board.Failed() &&
                  plat::File_WriteAtomic(board_path, board.Data().data(), board.Data().size());
        if (ok) {
            board_stamp = SavedGame_BoardStamp(board.Data());
        } else {
            // Without its board the level would resume on a stale one; start it afresh instead.
            Log("Match_Save: board not saved, the level will restart: " + board_path);
            LevelCrtIsRunning = 0;
        }
    }

    Plant::ReleaseFromMouseAll();
    GatherRecords();
    Match_File header = Match_HeaderFromCounters(level);
    header.board_stamp = board_stamp;
    const std::vector<std::uint8_t> bytes = SavedGame_Encode(header, SavedGame);
    if (!plat::File_WriteAtomic(path, bytes.data(), bytes.size()))
        throw std::runtime_error("cant create match file " + path);

    // A missing main leaves no backup behind it; dropping the old backup
    // only now means a crash above never costs the one save there was.
    if (no_main_match) plat::File_Delete(Match_Path(1, "mtc"));
    if (no_main_board) plat::File_Delete(Match_Path(1, "lev"));

    CFGBIN_SaveAll();
}

void Match_ChooseFile() {
    const SaveGeneration main = ReadGeneration(0);
    const SaveGeneration backup = ReadGeneration(1);
    // Only generations whose header holds up take part; when neither does,
    // the readable ones are taken as the file rules say, with their notices.
    if (main.sound && backup.sound) MatchFileChoice = ChooseBetween(main, backup);
    else if (main.sound) MatchFileChoice = 1;
    else if (backup.sound) MatchFileChoice = 2;
    else if (main.readable && backup.readable) MatchFileChoice = ChooseBetween(main, backup);
    else if (main.readable) MatchFileChoice = 1;
    else if (backup.readable) MatchFileChoice = 2;
    else MatchFileChoice = 0;
    if (MatchFileChoice == 2 && UserFile_Exists(Match_Path(0, "mtc")) && !main.sound)
        ShowOnce("Match_Load(): the last save is damaged or incomplete, the save before it is used");
}

void Match_HeaderApply(const Match_File& header) {
    Match_HeaderToCounters(header);
    Castle_SetCurrent(CastleCrt);
    // Making the castle current resets the goddess: her saved flags are put back after it.
    IshtarPlantGiven = header.IshtarPlantGiven;
    IshtarFirstBonus = header.IshtarFirstBonus;
    IshtarFirstTimeTriggered = header.IshtarFirstTimeTriggered;
    ishtarVeryfirsttimetriggered = header.ishtarVeryfirsttimetriggered;
    if (CastleCrt != -1) SavedCastle_SetLevel(header.CastleLevelCrt);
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
    g_loaded_board_stamp = header.board_stamp;

    Match_HeaderApply(header);

    for (int i = 0; i < 7; ++i) ColorResPots[i] = SavedGame.color_res_pots[i];
    SavedParts_Restore(SavedGame.elems);
    SavedSpells_Restore(SavedGame.spells, g_board_resumed);
    g_board_resumed = false;
    for (int i = 0; i < 7; ++i) ColorResGained[i] = SavedGame.color_res_gained[i];
    Plants_FromSave(SavedGame.plants);
    SavedCastles_Restore(SavedGame.castles);
    // The pool is not saved: what is pending must not be won a second time.
    Gamble_PoolFromPending();
}

void Match_Continue() {
    Match_ChooseFile();
    Match_Load();
    WaterFxEnabled = 1;
    if (LevelCrtIsRunning == 1) {
        const std::string board = Match_Path(MatchFileChoice == 2 ? 1 : 0, "lev");
        auto board_bytes = plat::File_ReadAll(board);
        const bool paired = board_bytes && (g_loaded_board_stamp == 0 ||
                                            SavedGame_BoardStamp(*board_bytes) == g_loaded_board_stamp);
        if (paired && SavedBoard_Read(board)) {
            // The board loader sets counters of its own; the match file's win.
            // Loaded again on the board, the spells resume where they were.
            g_board_resumed = true;
            Match_Load();
            return;
        }
        Log("Match_Continue: board file missing or damaged, the level starts afresh: " + board);
    }
    SavedBoard_LoadShipped(LevelCrt);
    if (InBuildMenu == 1) {
        GardenEntryMode = 4;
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
    Gamble_ResetPool();  // an old match's pending prizes are not this one's
    ColorRes_ResetAll();
    Spells_ResetLevels(GameSpells);
    Plant::DestroyAll();
    SavedGame.plants.clear();
    Castle_SetCurrent(CastleFirst);
    Tut_ClearFlags(1);
    Match_DeleteFiles(CurrentPlayer());
}

void Match_Restart() {
    Score = 0;
    Lives = 3;
    LevelFirst = LevelCrt;
    PlayedTime = 0;
    Mana = 0;
    Money = 0;
    ColorRes_ResetAll();
    ResetStartOfLevelCopies();
    WaterCharges = 0;
    PesticideCharges = 0;
    Match_Save(LevelCrt, 0);
}

void Match_OnCastlesCompleted() {
    Log("Match_OnCastlesCompleted: called");
    WinStates |= 2;
    MsgBox_CastlesCompletedPic_Open();
}

void Match_OnAllCompleted() {
    Log("Match_OnAllCompleted: called");
    const int rank = HS_FindRank(Score);
    if (rank < 0) {
        Match_End();
        return;
    }
    HS_Add(rank);
    HSDlg_Open(rank, 2);
    Match_Restart();
}

void Match_End() {
    Match_DeleteFiles(CurrentPlayer());
    SetGameState(kStateMainMenu);
    Wall_Open(0, WallCrt);
}
