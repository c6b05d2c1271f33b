// Connects the level flow to the saved match and the high-score table, then
// the player's level records and the message boxes.
#include "level_links_wiring.h"

#include <stdexcept>

#include "core/log.h"
#include "meta/highscores.h"
#include "meta/saved_game.h"
#include "play/level_flow_links.h"
#include "play/level_records.h"

namespace {

// The board holds the level, clock and win phase the match file writes, so a
// save needs nothing copied first. A file that cannot be written is reported
// to the flow, which tells the player and plays on.
bool SaveMatch(int level, int with_board) {
    try {
        Match_Save(level, with_board);
    } catch (const std::runtime_error& e) {
        Log(e.what());
        return false;
    }
    return true;
}

void InsertHighScore(int row, int player, int score, int first_level, int ended_level, int seconds) {
    HS_Slot slot;
    slot.user_id = player;
    slot.score = score;
    slot.start_level = first_level;
    slot.end_level = ended_level;
    slot.played_time = seconds;
    HS_Insert(row, slot);
    HS_Save();
}

}  // namespace

void LevelLinks_Wire() {
    LevelReport.Match_FileExists = [] { return Match_Exists() != 0; };
    LevelReport.Match_NewGame = Match_NewGame;
    LevelReport.Match_Save = SaveMatch;
    LevelReport.HS_PlaceFor = HS_FindRank;
    LevelReport.HS_Insert = InsertHighScore;
    LevelRecords_Reload();  // start-up reads config.bin after the wiring
    LevelBoxes_Wire();
}
