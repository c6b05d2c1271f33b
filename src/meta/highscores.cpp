// The high-score table in memory and in highscores.dat.
#include "meta/highscores.h"

#include <cstring>
#include <stdexcept>

#include "core/app_data_folder.h"
#include "core/config.h"
#include "core/log.h"
#include "core/player_name.h"
#include "core/texts.h"
#include "core/user_files.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/stream.h"
#include "play/game_counters.h"

// Keeps the high-score rows and their names in two parallel arrays and mirrors them to a
// fixed-size file. HS_LoadOrCreate fills the table from the file or from defaults; later, a score
// goes through HS_FindRank for its place and HS_Add to insert and save it. Rows and names share an
// index, so whatever moves one must move the other. Saving can throw, and HS_LoadOrCreate catches
// that for a new table.
HS_Slot HsSlots[kHsRows];
std::string HsNames[kHsRows];
std::string HsPath;

namespace {

constexpr std::size_t kNameChars = kHsNameRecord - 1;

void EnsurePath() {
    if (HsPath.empty()) HsPath = AppData_Path("highscores.dat");
}

}  // namespace

std::vector<std::uint8_t> HS_ToBytes() {
    plat::MemoryBuffer out;
    for (const HS_Slot& s : HsSlots) {
        out.WriteI32(s.user_id);
        out.WriteI32(s.score);
        out.WriteI32(s.start_level);
        out.WriteI32(s.end_level);
        out.WriteI32(s.played_time);
    }
    for (const std::string& name : HsNames) {
        char record[kHsNameRecord] = {};
        // Copies at most 9 characters into a zeroed 10-byte record, so a terminating zero always
        // remains.
        std::memcpy(record, name.data(), name.size() < kNameChars ? name.size() : kNameChars);
        out.WriteBytes(record, sizeof record);
    }
    return out.Data();
}

bool HS_FromBytes(const std::vector<std::uint8_t>& bytes) {
    // Checked before anything is read, so a wrong size leaves the table untouched. Eight rows of
    // 20 bytes and eight names of 10 make the 240.
    if (bytes.size() != kHsFileSize) return false;
    plat::MemoryReader in(plat::Bytes{bytes.data(), bytes.size()});
    for (HS_Slot& s : HsSlots) {
        s.user_id = in.ReadI32();
        s.score = in.ReadI32();
        s.start_level = in.ReadI32();
        s.end_level = in.ReadI32();
        s.played_time = in.ReadI32();
    }
    for (std::string& name : HsNames) {
        char record[kHsNameRecord];
        in.ReadBytes(record, sizeof record);
        std::size_t len = 0;
        while (len < sizeof record && record[len] != 0) ++len;
        // A hand-made file may hold control bytes; they never reach the screen.
        name = PlayerName_ForConfig(std::string(record, len));
    }
    return true;
}

void HS_LoadOrCreate() {
    EnsurePath();
    for (HS_Slot& s : HsSlots) s = HS_Slot{};
    if (auto bytes = UserFile_Read(HsPath, "HS_LoadOrCreate")) {
        if (bytes->size() == kHsFileSize) {
            HS_FromBytes(*bytes);
            return;
        }
        Log("highscores format updated, old data erased");
        // Erased from the table, not from the disk: the old file is kept aside.
        if (!UserFile_SetAside(HsPath, "HS_LoadOrCreate")) UserFile_Protect(HsPath, "HS_LoadOrCreate");
    } else if (UserFile_Exists(HsPath)) {
        // There but unreadable: play on a default table and never write over it.
        HS_ResetTable(0);
        return;
    }
    try {
        HS_ResetTable(0);
        HS_Save();
    } catch (const std::runtime_error&) {
        // The table stays usable in memory; there is just nowhere to keep it.
        Log("Cant create Highscores File!");
    }
}

bool HS_Load() {
    EnsurePath();
    // Unlike HS_LoadOrCreate, a failure here keeps the current table and creates no file.
    auto bytes = plat::File_ReadAll(HsPath);
    if (!bytes) {
        Log("Error loading highscores: cant open file!");
        return false;
    }
    return HS_FromBytes(*bytes);
}

void HS_Save() {
    EnsurePath();
    // A file that may not be written is skipped silently, without the exception a failed write
    // raises.
    if (!UserFile_MayWrite(HsPath)) return;
    const std::vector<std::uint8_t> bytes = HS_ToBytes();
    if (!plat::File_WriteAtomic(HsPath, bytes.data(), bytes.size()))
        throw std::runtime_error("Error saving highscores: cant open/create file!");
}

int HS_FindRank(int score) {
    // The comparison is strict, so a tie ranks below the older score: 700 against 900, 700, 500
    // gets rank 2. A score that beats no row gets -1, which HS_Insert ignores.
    for (int i = 0; i < kHsRows; ++i)
        if (HsSlots[i].score < score) return i;
    return -1;
}

void HS_Insert(int rank, const HS_Slot& row) {
    if (rank < 0 || rank >= kHsRows) return;
    // Runs from the bottom up so a row is copied down before it is overwritten; the last row drops
    // out.
    for (int i = kHsRows - 1; i > rank; --i) {
        HsSlots[i] = HsSlots[i - 1];
        HsNames[i] = HsNames[i - 1];
    }
    HsSlots[rank] = row;
    std::string name;
    if (row.user_id >= 0 && row.user_id < kPlayerSlots) name = PlayerName_ForConfig(PlayerNames[row.user_id]);
    // Pads short names with spaces to 9 characters; an id outside the player slots gives 9 spaces.
    if (name.size() < kNameChars) name.append(kNameChars - name.size(), ' ');
    HsNames[rank] = name;
}

void HS_Add(int rank) {
    HS_Slot row;
    row.user_id = PlayerCrt;
    row.score = Score;
    HS_Insert(rank, row);
    HS_Save();
}

void HS_ResetTable(int mode) {
    for (int i = 0; i < kHsRows; ++i) {
        HS_Slot& s = HsSlots[i];
        s.user_id = 0;
        s.start_level = 0;
        s.end_level = 0;
        s.played_time = 4096;
        if (mode == 0) {
            // Row 0 lands around 170000 and row 7 around 30000. The steps of 20000 exceed the
            // widest random spread of 10000, so the rows stay best first.
            s.score = (8 - i) * 20000 + 10000 + plat::GameRandom().Int(-5000, 5000);
            HsNames[i] = HsDefaultNames[i];
        } else {
            s.score = 0;
            HsNames[i] = "--------";
        }
    }
    HS_Save();
}
