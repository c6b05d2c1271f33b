// The saved match's board: the running level written in the level format
// beside the match file, read back when the match continues, and the shipped
// level loaded when the match was saved between levels.
#include "board/board.h"
#include "board/level.h"
#include "board/level_file.h"
#include "core/log.h"
#include "meta/saved_game_live.h"
#include "platform/files.h"
#include "play/level_flow.h"

bool SavedBoard_Write(plat::Stream& out) {
    const std::vector<std::uint8_t> bytes = LevelFile_Write(LevelFile_FromBoard(GameBoard));
    return out.Write(bytes.data(), bytes.size()) == bytes.size();
}

// The path is the player's own file: it is read as it is, not lower-cased
// like the names of the shipped levels.
bool SavedBoard_Read(const std::string& path) {
    auto bytes = plat::File_ReadAll(path);
    if (!bytes) return false;
    std::string error;
    if (Level_LoadFromBytes(GameBoard, plat::Bytes{bytes->data(), bytes->size()}, path, &error)) return true;
    Log("Match_Continue: saved board unreadable: " + error);
    return false;
}

void SavedBoard_LoadShipped(int level) {
    GameBoard.LevelCrt = level;
    Level_LoadCurrent();
}
