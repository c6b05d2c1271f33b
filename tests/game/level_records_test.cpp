// The level flow's records as config.bin keeps them: each player's own rows,
// taken when the player changes, written back to the file when they change.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "core/config_bin.h"
#include "play/level_flow.h"
#include "play/level_records.h"
#include "support/player_files_fixture.h"

namespace {

class LevelRecordsKept : public PlayerFiles {
protected:
    void SetUp() override {
        PlayerFiles::SetUp();
        CFGBIN_Defaults();
        ASSERT_TRUE(CFGBIN_SaveAll());
        LevelRecords_Reload();
    }
    void TearDown() override {
        PlayerFiles::TearDown();
        LevelRecords_Reload();
    }

    std::int32_t OnDisk(int block, std::size_t entry) const {
        const std::vector<std::uint8_t> bytes = Read("config.bin");
        std::int32_t v = 0;
        const std::size_t at = CfgBinOffset[block] + entry * 4;
        if (at + 4 <= bytes.size()) std::memcpy(&v, bytes.data() + at, 4);
        return v;
    }
};

struct PlayerCase {
    int player;
    int fails_before;  // LevelFails[player][5] as config.bin held it
};

TEST_F(LevelRecordsKept, EachPlayerWorksOnHisOwnRows) {
    const PlayerCase cases[] = {{3, 4}, {7, 1}, {0, 2}};
    for (const PlayerCase& c : cases) LevelFails[c.player][5] = c.fails_before;
    for (const PlayerCase& c : cases) {
        SCOPED_TRACE(c.player);
        PlayerCrt = c.player;
        PlayerLevelRecords& rec = Flow_Records();
        EXPECT_EQ(rec.LevelFails[5], c.fails_before);
        rec.LevelFails[5] += 1;
        rec.LevelStatus[9] = 1;
        rec.PlayerLastLevel = 9;
        Flow_RecordsChanged();
        EXPECT_EQ(LevelFails[c.player][5], c.fails_before + 1);
        EXPECT_EQ(LevelStatus[c.player][9], 1);
        EXPECT_EQ(PlayerLastLevel[c.player], 9);
        EXPECT_EQ(OnDisk(14, static_cast<std::size_t>(c.player * kLevelSlots + 5)), c.fails_before + 1);
        EXPECT_EQ(OnDisk(5, static_cast<std::size_t>(c.player * kLevelSlots + 9)), 1);
        EXPECT_EQ(OnDisk(3, static_cast<std::size_t>(c.player)), 9);
    }
    // The others were left as they were.
    EXPECT_EQ(LevelFails[1][5], 0);
    EXPECT_EQ(LevelStatus[1][9], 0);
    EXPECT_EQ(LevelStatus[1][1], -1);
}

TEST_F(LevelRecordsKept, TheTotalTimeIsOnePerLevelAndStopsAtItsLimit) {
    PlayerCrt = 2;
    Flow_Records().LevelTotalTime[4] = 1500;
    Flow_RecordsChanged();
    PlayerCrt = 6;
    EXPECT_EQ(Flow_Records().LevelTotalTime[4], 1500);  // every player's time together
    Flow_Records().LevelTotalTime[4] = std::int64_t{1} << 40;
    Flow_RecordsChanged();
    EXPECT_EQ(LevelTotalTime[4], std::numeric_limits<std::int32_t>::max());
}

TEST_F(LevelRecordsKept, AChosenPlayerStartsFromWhatTheFileHolds) {
    PlayerCrt = 4;
    Flow_Records().LevelStarts[2] = 3;
    Flow_RecordsChanged();
    // Another run of the game reads the file into the blocks; the flow sees it once the player is chosen again.
    std::memset(LevelStarts, 0, sizeof LevelStarts);
    ASSERT_TRUE(CFGBIN_LoadAll());
    LevelRecords_LoadForPlayer(4);
    EXPECT_EQ(Flow_Records().LevelStarts[2], 3);
}

}  // namespace
