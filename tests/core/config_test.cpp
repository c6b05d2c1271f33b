/*
 * Checks the two files that hold the player's settings: config.txt, made of KEY=value lines, and
 * config.bin, an image of fixed blocks at fixed offsets. The tests change the global settings,
 * write or build a file image, and then read the bytes or apply them back to the globals. Those
 * globals outlive a test, so most tests on config.bin begin with CFGBIN_Defaults. Damaged, short
 * and hand-edited input is covered as well as the normal round trip.
 */
#include <cstring>

#include "core/config.h"
#include "core/game_state.h"
#include "core/value_text.h"
#include "support/player_files_fixture.h"

namespace {

using Config = PlayerFiles;

TEST_F(Config, LoadInAFreshUserFolder) {
    // The variable is set only around the load and cleared right after, so that later tests do not
    // inherit this folder.
    setenv("ORV_USER_DIR", dir.c_str(), 1);
    CFG_Load();
    unsetenv("ORV_USER_DIR");
    EXPECT_EQ(AppDataFolder, dir);
    EXPECT_EQ(FirstRun, 1);
    EXPECT_EQ(ReadText("config.txt"), CFG_DefaultText());
    // The last block starts at 63008 and holds 4 bytes, which makes 63012.
    EXPECT_EQ(Read("config.bin").size(), 63012u);
    for (int p = 0; p < kPlayerSlots; ++p) {
        EXPECT_FLOAT_EQ(FxVolume[p], 0.8f);
        EXPECT_FLOAT_EQ(MusicVolume[p], 0.8f);
        EXPECT_FLOAT_EQ(AmbientVolume[p], 0.5f);
        EXPECT_EQ(GambleFirst[p], 1);
        EXPECT_EQ(LevelStatus[p][1], -1);
        EXPECT_EQ(CfgBinReserved10[p], 5);
        EXPECT_EQ(PlayerNames[p], "New Player");
    }
    EXPECT_EQ(LoadingTotal, 410);
    EXPECT_EQ(PlayerCrt, 0);
    EXPECT_EQ(LevelsCount, 150);
    EXPECT_FLOAT_EQ(BgLight, 1.0f);

    // The second start finds both files.
    setenv("ORV_USER_DIR", dir.c_str(), 1);
    CFG_Load();
    unsetenv("ORV_USER_DIR");
    EXPECT_EQ(FirstRun, 0);
}

TEST_F(Config, DefaultTextIsByteExact) {
    const std::string& t = CFG_DefaultText();
    EXPECT_EQ(t.size(), 363u);
    EXPECT_EQ(t.substr(0, 20), "PLAYER0=New Player\r\n");
    EXPECT_EQ(t.substr(t.size() - 21), "\r\nBG_LIGHT=1.00000000");
    // The first line feed directly follows the first carriage return, so lines end in CR LF; the
    // last line has no line end.
    EXPECT_EQ(t.find('\n'), t.find('\r') + 1);
    EXPECT_NE(t.back(), '\n');
    // Floats are written with nine significant digits, enough to read the same float back. That is
    // why 0.8f shows its rounding as 0.800000012 and 1.0f has one decimal fewer than 0.5f.
    EXPECT_EQ(FloatText(0.8f), "0.800000012");
    EXPECT_EQ(FloatText(0.5f), "0.500000000");
    EXPECT_EQ(FloatText(1.0f), "1.00000000");
}

// Each block begins where the one before it ends: block 2 covers 80 to 8519 and block 3 starts at
// 8520. The sizes are whole 4-byte values, such as 10 * 211 * 4 = 8440 for a value per player and
// level. Moving a block would make existing files read wrongly.
TEST_F(Config, BlockTableMatchesTheFileLayout) {
    struct Row {
        int block;
        std::size_t offset, size;
    };
    const Row rows[] = {
        {0, 0, 40},         {1, 40, 40},        {2, 80, 8440},      {3, 8520, 40},      {4, 8560, 8440},
        {5, 17000, 8440},   {6, 25440, 8440},   {7, 33880, 8440},   {8, 42320, 8440},   {9, 50760, 844},
        {10, 51604, 40},    {11, 51644, 40},    {12, 51684, 40},    {13, 51724, 40},    {14, 51764, 8440},
        {15, 60204, 40},    {16, 60244, 4},     {17, 60248, 40},    {18, 60288, 280},   {19, 60568, 2400},
        {20, 62968, 40},    {21, 63008, 4},
    };
    CFGBIN_InitTable();
    for (const Row& r : rows) {
        EXPECT_EQ(CfgBinOffset[r.block], r.offset) << "block " << r.block;
        EXPECT_EQ(CfgBinSizeOf[r.block], r.size) << "block " << r.block;
    }
    EXPECT_EQ(CfgBinOffset[21] + CfgBinSizeOf[21], kCfgBinSize);
    // One past the last block has size 0, and CFGBIN_WriteBlock refuses the same number.
    EXPECT_EQ(CfgBinSizeOf[22], 0u);
}

// Tables are stored row by row, so LevelStatus[3][17] is value 3 * 211 + 17 = 650 of its block and
// lies at 17000 + 2600 = 19600. LevelBestTime[9][210] is the last value of its block, at 42316,
// just before the next block at 42320.
TEST_F(Config, BlocksLandAtTheirOffsetsAndComeBack) {
    CFGBIN_Defaults();
    LevelStatus[3][17] = 1;
    LevelBestTime[9][210] = 123456;
    LevelTotalTime[5] = 77;
    MusicVolume[2] = 0.25f;
    TutStates[4 * 60 + 59] = 3;
    CastleCompleted[6 * 7 + 2] = 1;
    LoadingTotal = 999;
    std::vector<std::uint8_t> image = CFGBIN_Image();
    ASSERT_EQ(image.size(), kCfgBinSize);
    // Copies the four bytes out instead of casting the pointer, which stays valid whatever the
    // alignment of the offset.
    auto i32 = [&](std::size_t at) {
        std::int32_t v;
        std::memcpy(&v, image.data() + at, 4);
        return v;
    };
    EXPECT_EQ(i32(17000 + (3 * 211 + 17) * 4), 1);
    EXPECT_EQ(i32(33880 + (9 * 211 + 210) * 4), 123456);
    EXPECT_EQ(i32(50760 + 5 * 4), 77);
    EXPECT_EQ(i32(60568 + (4 * 60 + 59) * 4), 3);
    EXPECT_EQ(i32(60288 + (6 * 7 + 2) * 4), 1);
    EXPECT_EQ(i32(63008), 999);
    EXPECT_EQ(i32(51604), 5);
    EXPECT_EQ(i32(60204), 5);  // block 15 repeats block 10
    float music;
    std::memcpy(&music, image.data() + 51684 + 8, 4);
    EXPECT_FLOAT_EQ(music, 0.25f);

    // Puts the defaults back first, so the values checked below can only have come from the image.
    CFGBIN_Defaults();
    CFGBIN_ApplyImage(image);
    EXPECT_EQ(LevelStatus[3][17], 1);
    EXPECT_EQ(LevelBestTime[9][210], 123456);
    EXPECT_FLOAT_EQ(MusicVolume[2], 0.25f);
    EXPECT_EQ(LoadingTotal, 999);
}

// The image holds 5 at 51604 and 7 at 60204. The later copy is the one that counts, so changing
// only the first in a file would have no effect.
TEST_F(Config, SecondCopyOfBlockTenWins) {
    CFGBIN_Defaults();
    std::vector<std::uint8_t> image = CFGBIN_Image();
    std::int32_t seven = 7;
    std::memcpy(image.data() + 60204, &seven, 4);
    CFGBIN_ApplyImage(image);
    EXPECT_EQ(CfgBinReserved10[0], 7);
}

TEST_F(Config, ShortLongAndDamagedConfigBin) {
    CFGBIN_Defaults();
    LevelStarts[0][5] = 4;
    std::vector<std::uint8_t> image = CFGBIN_Image();
    // A file that ends inside block 6: what it lacks keeps the program's values.
    std::vector<std::uint8_t> shorter(image.begin(), image.begin() + 25440 + 10);
    LevelStarts[0][5] = 99;
    // The default is 1, so a 0 that survives shows that missing data leaves memory alone instead
    // of bringing the defaults back.
    GambleFirst[3] = 0;
    CFGBIN_ApplyImage(shorter);
    EXPECT_EQ(LevelStarts[0][2], 0);
    EXPECT_EQ(LevelStarts[0][5], 99);
    EXPECT_EQ(GambleFirst[3], 0);

    // Extra bytes after the last block are ignored.
    std::vector<std::uint8_t> longer = image;
    longer.resize(70000, 0xEE);
    CFGBIN_ApplyImage(longer);
    EXPECT_EQ(LevelStarts[0][5], 4);

    // A loading total of 0 would divide by zero; NaN volumes would reach the mixer.
    std::vector<std::uint8_t> damaged = image;
    std::int32_t zero = 0;
    std::memcpy(damaged.data() + 63008, &zero, 4);
    std::uint32_t nan_bits = 0x7FC00000u;
    std::memcpy(damaged.data() + 51644, &nan_bits, 4);
    float loud = 7.0f;
    std::memcpy(damaged.data() + 51684, &loud, 4);
    // A number out of range is pulled to the nearest limit, 7.0 to 1.0. NaN has no nearest limit,
    // so it becomes the default 0.8, as the zero total becomes 410.
    CFGBIN_ApplyImage(damaged);
    EXPECT_EQ(LoadingTotal, 410);
    EXPECT_FLOAT_EQ(FxVolume[0], 0.8f);
    EXPECT_FLOAT_EQ(MusicVolume[0], 1.0f);
}

// The block holding MusicVolume covers bytes 51684 to 51723. Every byte outside it must match the
// earlier file, which also proves that the changed LevelStarts value did not slip in.
TEST_F(Config, SingleBlockWriteChangesOnlyThatBlock) {
    CFGBIN_Defaults();
    ASSERT_TRUE(CFGBIN_SaveAll());
    const std::vector<std::uint8_t> before = Read("config.bin");
    LevelStarts[1][1] = 42;     // in memory only, reaches the file with the next full save
    MusicVolume[0] = 0.3f;
    ASSERT_TRUE(CFGBIN_WriteBlock(12));
    const std::vector<std::uint8_t> after = Read("config.bin");
    ASSERT_EQ(after.size(), kCfgBinSize);
    for (std::size_t i = 0; i < after.size(); ++i) {
        bool in_block = i >= 51684 && i < 51724;
        if (!in_block) {
            ASSERT_EQ(after[i], before[i]) << "offset " << i;
        }
    }
    float music;
    std::memcpy(&music, after.data() + 51684, 4);
    EXPECT_FLOAT_EQ(music, 0.3f);
    // No temporary file may remain beside the finished one.
    EXPECT_FALSE(plat::File_Exists(PathOf("config.bin.tmp")));
}

// With no file to patch, a single-block write has to create all blocks, since a lone block could
// not stand at its offset. Numbers outside the table are refused.
TEST_F(Config, SingleBlockWriteWithoutAFileWritesAWholeOne) {
    CFGBIN_Defaults();
    ASSERT_TRUE(CFGBIN_WriteBlock(17));
    EXPECT_EQ(Read("config.bin").size(), kCfgBinSize);
    EXPECT_FALSE(CFGBIN_WriteBlock(22));
    EXPECT_FALSE(CFGBIN_WriteBlock(-1));
}

TEST_F(Config, ReadingValues) {
    struct Case {
        const char* text;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"A=1\r\nB=2\r\n", "B", "2"},
        {"A=1\r\nB=2", "B", "2"},            // last line without a line break still reads whole
        {"A=1\nB=2\nC=3", "B", "2"},         // LF-only lines
        {"A=1\nB=2\r\nC=3", "A", "1"},       // mixed line ends: one line only
        {"PLAYER0=FX_VOL=9\r\nFX_VOL=0.2\r\n", "FX_VOL", "0.2"},  // keys only at line start
        {"XA=1\r\n", "A", ""},
        {"A=\r\n", "A", ""},
        {"", "A", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(CFG_Read_ParamA(c.text, c.key), c.value) << c.text;
    // The value runs to the end of the text with no line break to close it, which is logged.
    CFG_Read_ParamA("A=1", "A");
    EXPECT_TRUE(Logged("CFG_Read_ParamA: failed to find end of param A"));
}

// A missing name and an empty one both give "Anonymous", unlike the "New Player" of a fresh file.
// A number that cannot be read or is out of range falls back to its default: "abc" gives a volume
// of 0.8 and player 12 gives 0.
TEST_F(Config, KeysFallBackWhenMissingOrEmpty) {
    CFG_ApplyText("PLAYER3=\r\nPLAYER0=Ann\r\nPLAYER_CRT=12\r\nLEVELS_COUNT=99\r\nFX_VOL=abc\r\nVERSION=\r\n");
    EXPECT_EQ(PlayerNames[0], "Ann");
    EXPECT_EQ(PlayerNames[3], "Anonymous");
    EXPECT_EQ(PlayerNames[9], "Anonymous");
    EXPECT_EQ(PlayerCrt, 0);  // outside 0..9
    EXPECT_EQ(SlowPC, 0);
    EXPECT_EQ(LevelsCount, 99);
    EXPECT_FLOAT_EQ(FxVolume[0], 0.8f);
    EXPECT_EQ(WindowedMode, 0);
    // Leading blanks and a plus sign are accepted and reading stops at the first non-digit, so "
    // +1x" is 1.
    CFG_ApplyText("PLAYER_CRT= -3\r\nWINDOWED_MODE=  +1x\r\nSLOW_PC=1");
    EXPECT_EQ(PlayerCrt, 0);
    EXPECT_EQ(WindowedMode, 1);
    EXPECT_EQ(SlowPC, 1);
    CFG_ApplyText("PLAYER_CRT=7\r\n");
    EXPECT_EQ(PlayerCrt, 7);
}

TEST_F(Config, WriteKeyReplacesOneValueOnly) {
    CFG_CreateDefault();
    ASSERT_TRUE(CFG_WriteKey("MUSIC_VOL", FloatText(0.25f)));
    std::string expected = CFG_DefaultText();
    // Skips the 10 characters of "MUSIC_VOL=" and replaces the 11 of "0.800000012". The new value
    // is just as long, so the size of the file stays the same.
    expected.replace(expected.find("MUSIC_VOL=") + 10, 11, "0.250000000");
    EXPECT_EQ(ReadText("config.txt"), expected);
    ASSERT_TRUE(CFG_WriteKey("BG_LIGHT", "2"));
    // BG_LIGHT=1.00000000 is the last line and 19 characters long, so its start is found by
    // counting back from the old size. The shorter value must leave no old digits behind it.
    EXPECT_EQ(ReadText("config.txt").substr(expected.size() - 19), "BG_LIGHT=2");
    EXPECT_EQ(CFG_ReadKey("MUSIC_VOL"), "0.250000000");
}

TEST_F(Config, WriteKeyOnHandEditedFiles) {
    // LF-only lines: the keys after the edited one survive.
    WriteText("config.txt", "PLAYER0=Ann\nPLAYER1=Bob\nSLOW_PC=0\n");
    // The edited line keeps its own LF ending; a search for CR LF alone would take the rest of the
    // file as the value.
    ASSERT_TRUE(CFG_WriteKey("PLAYER0", "Cleo"));
    EXPECT_EQ(ReadText("config.txt"), "PLAYER0=Cleo\nPLAYER1=Bob\nSLOW_PC=0\n");
    // An absent key is never added.
    ASSERT_TRUE(CFG_WriteKey("FX_VOL", "0.1"));
    EXPECT_EQ(ReadText("config.txt"), "PLAYER0=Cleo\nPLAYER1=Bob\nSLOW_PC=0\n");
}

TEST_F(Config, NamesCannotBreakTheLineFormat) {
    CFG_CreateDefault();
    // The length is given because the text contains a zero byte, which would otherwise end it
    // early. Dropping CR, LF and that byte leaves 16 of the 19 characters, so no second PLAYER_CRT
    // line can appear.
    ASSERT_TRUE(CFG_WriteKey("PLAYER2", std::string("Eve\r\nPLAYER_CRT=9\0x", 19)));
    std::string text = ReadText("config.txt");
    EXPECT_EQ(CFG_Read_ParamA(text, "PLAYER2"), "EvePLAYER_CRT=9x");
    EXPECT_EQ(CFG_Read_ParamA(text, "PLAYER_CRT"), "0");
    // "New Player" had 10 characters and the cleaned name has 16.
    EXPECT_EQ(text.size(), CFG_DefaultText().size() - 10 + 16);
    // A name that is fine today is stored byte for byte, "=" and Latin-1 included.
    const std::string odd = "A=b \xE9t\xE9";
    ASSERT_TRUE(CFG_WriteKey("PLAYER3", odd));
    EXPECT_EQ(CFG_Read_ParamA(ReadText("config.txt"), "PLAYER3"), odd);
}

// The first read still returns an empty value although the defaults it writes contain a name, so a
// caller must read again to get it.
TEST_F(Config, ReadKeyWithoutAFileWritesTheDefaults) {
    EXPECT_EQ(CFG_ReadKey("PLAYER0"), "");
    EXPECT_EQ(ReadText("config.txt"), CFG_DefaultText());
}

}  // namespace
