/*
 * Checks the high score table, both in memory and as highscores.dat: default and reset tables,
 * ranking, insertion, name records and failed saves. HS_FindRank gives the row a score earns,
 * HS_Insert shifts scores and names down from there, and HS_Save and HS_Load carry the table to
 * disk and back. The file is 240 bytes: eight 20-byte score rows, then eight 10-byte names from
 * offset 160. HsSlots and HsNames are parallel globals, so a row and its name must move together.
 */
#include <cstring>

#include "core/texts.h"
#include "play/game_counters.h"
#include "support/player_files_fixture.h"

namespace {

using HighScores = PlayerFiles;

// Fills rows from the top without sorting, so callers pass scores in falling order. The names
// row0, row1 and so on show later where each row went.
void SetScores(std::initializer_list<int> scores) {
    int i = 0;
    for (int s : scores) {
        HsSlots[i].score = s;
        HsNames[i] = "row" + std::to_string(i);
        ++i;
    }
}

TEST_F(HighScores, FirstStartWritesDefaultTable) {
    for (int i = 0; i < kHsRows; ++i) HsDefaultNames[i] = "Name" + std::to_string(i);
    HS_LoadOrCreate();
    auto bytes = Read("highscores.dat");
    ASSERT_EQ(bytes.size(), 240u);
    for (int i = 0; i < kHsRows; ++i) {
        // Centres fall from 170000 in row 0 to 30000 in row 7. With at most 5000 either way,
        // neighbours such as 165000 and 155000 cannot meet, so the order stays strict.
        int centre = (8 - i) * 20000 + 10000;
        EXPECT_GE(HsSlots[i].score, centre - 5000);
        EXPECT_LE(HsSlots[i].score, centre + 5000);
        if (i > 0) {
            EXPECT_LT(HsSlots[i].score, HsSlots[i - 1].score);
        }
        EXPECT_EQ(HsSlots[i].played_time, 4096);
        EXPECT_EQ(HsNames[i], "Name" + std::to_string(i));
    }
    // The length 6 is given so that the NUL after Name0 is compared too.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()) + 160, 6), std::string("Name0\0", 6));
}

TEST_F(HighScores, ResetRowsSurviveARestart) {
    HS_ResetTable(1);
    EXPECT_EQ(Read("highscores.dat").size(), 240u);
    // Spoils the table in memory, so the zeros and dashes checked below can only have come from
    // the file.
    for (int i = 0; i < kHsRows; ++i) HsSlots[i].score = 5, HsNames[i] = "x";
    HS_LoadOrCreate();
    for (int i = 0; i < kHsRows; ++i) {
        EXPECT_EQ(HsSlots[i].score, 0);
        EXPECT_EQ(HsNames[i], "--------");
    }
    // A score has to beat a row, not equal it, so 0 finds no place even in an empty table while 1
    // takes the top.
    EXPECT_EQ(HS_FindRank(0), -1);
    EXPECT_EQ(HS_FindRank(1), 0);
}

TEST_F(HighScores, WrongSizedFilesAreErasedAndRewritten) {
    for (std::size_t size : {0u, 1u, 239u, 241u, 480u}) {
        Write("highscores.dat", std::vector<std::uint8_t>(size, 0x41));
        HS_LoadOrCreate();
        EXPECT_EQ(Read("highscores.dat").size(), 240u) << size;
        EXPECT_TRUE(Logged("highscores format updated, old data erased")) << size;
        EXPECT_GT(HsSlots[7].score, 0) << size;
    }
}

TEST_F(HighScores, RanksAndInsertion) {
    SetScores({800, 700, 600, 500, 400, 300, 200, 100});
    struct Case {
        int score, rank;
    };
    // A tie ranks below the row it equals: 600 gets 3, under the 600 in row 2. By the same rule
    // 100 would land in row 8, off the table, and gets -1.
    const Case cases[] = {{900, 0}, {800, 1}, {601, 2}, {600, 3}, {101, 7}, {100, -1}, {0, -1}};
    for (const Case& c : cases) EXPECT_EQ(HS_FindRank(c.score), c.rank) << c.score;

    PlayerNames[2] = "Ann";
    HS_Slot row;
    row.user_id = 2;
    row.score = 600;
    HS_Insert(HS_FindRank(600), row);
    const int expected[] = {800, 700, 600, 600, 500, 400, 300, 200};
    for (int i = 0; i < kHsRows; ++i) EXPECT_EQ(HsSlots[i].score, expected[i]);
    EXPECT_EQ(HsNames[3], "Ann      ");
    EXPECT_EQ(HsNames[4], "row3");  // names move with their rows
    EXPECT_EQ(HsNames[7], "row6");  // the old last row is gone

    // Ranks outside 0 to 7 change nothing, so the -1 from HS_FindRank can be passed straight on.
    HS_Insert(8, row);
    HS_Insert(-1, row);
    EXPECT_EQ(HsSlots[7].score, 200);
}

TEST_F(HighScores, NameRecordsArePaddedAndCut) {
    SetScores({0, 0, 0, 0, 0, 0, 0, 0});
    PlayerNames[0] = "Bob";
    PlayerNames[1] = "Maximilian the Great";
    // Carriage return and line feed are dropped, not replaced by spaces: the record becomes Line
    // and five spaces.
    PlayerNames[2] = std::string("Li\r\nne", 6);
    HS_Slot a, b, c;
    a.user_id = 0, a.score = 30;
    b.user_id = 1, b.score = 20;
    c.user_id = 2, c.score = 10;
    HS_Insert(0, a);
    HS_Insert(1, b);
    HS_Insert(2, c);
    HsSlots[3].user_id = 99;  // a bad id in a file gives an empty name, not a crash
    HS_Insert(3, HsSlots[3]);
    HS_Save();
    auto bytes = Read("highscores.dat");
    ASSERT_EQ(bytes.size(), 240u);
    // A record is nine characters, padded with spaces or cut, and a closing NUL.
    EXPECT_EQ(std::memcmp(bytes.data() + 160, "Bob      \0", 10), 0);
    EXPECT_EQ(std::memcmp(bytes.data() + 170, "Maximilia\0", 10), 0);
    EXPECT_EQ(std::memcmp(bytes.data() + 180, "Line     \0", 10), 0);
    ASSERT_TRUE(HS_Load());
    EXPECT_EQ(HsNames[0], "Bob      ");
    EXPECT_EQ(HsNames[1], "Maximilia");
    EXPECT_EQ(HsNames[3], "         ");
}

TEST_F(HighScores, RoundTripAndNamesWithoutTerminator) {
    SetScores({9, 8, 7, 6, 5, 4, 3, 2});
    HsSlots[1].start_level = 3, HsSlots[1].end_level = 44, HsSlots[1].played_time = 1234, HsSlots[1].user_id = 6;
    std::vector<std::uint8_t> bytes = HS_ToBytes();
    // Offset 50 is name record 5. With no NUL in it, reading must stop after ten bytes and not run
    // on into record 6.
    std::memcpy(bytes.data() + 160 + 50, "ABCDEFGHIJ", 10);  // all ten bytes, no NUL
    bytes[160 + 60] = 0x07;                                   // a control byte from a hand-made file
    ASSERT_TRUE(HS_FromBytes(bytes));
    EXPECT_EQ(HsSlots[1].end_level, 44);
    EXPECT_EQ(HsSlots[1].played_time, 1234);
    EXPECT_EQ(HsSlots[1].user_id, 6);
    EXPECT_EQ(HsNames[5], "ABCDEFGHIJ");
    // Record 6 held row6; the control byte replaced its r and is dropped on reading.
    EXPECT_EQ(HsNames[6], "ow6");
    EXPECT_FALSE(HS_FromBytes(std::vector<std::uint8_t>(239)));
}

TEST_F(HighScores, AddUsesTheCurrentPlayerAndSaves) {
    SetScores({50, 40, 30, 20, 10, 5, 4, 3});
    PlayerCrt = 4;
    PlayerNames[4] = "Zed";
    // Below 40 and above 30, so the rank is 2.
    Score = 35;
    HS_Add(HS_FindRank(Score));
    EXPECT_EQ(HsSlots[2].score, 35);
    EXPECT_EQ(HsSlots[2].user_id, 4);
    EXPECT_EQ(HsSlots[2].start_level, 0);
    // Reads the table back from disk, so the padded name has been through the file.
    HS_Load();
    EXPECT_EQ(HsNames[2], "Zed      ");
}

TEST_F(HighScores, SavingWhereNothingCanBeWrittenIsARuntimeError) {
    // The folder does not exist, so the file cannot be created. HS_Save throws, while
    // HS_LoadOrCreate logs the failure and returns.
    HsPath = PathOf("no/such/folder/highscores.dat");
    EXPECT_THROW(HS_Save(), std::runtime_error);
    HS_LoadOrCreate();  // start-up carries on with the table in memory
    EXPECT_TRUE(Logged("Cant create Highscores File!"));
}

}  // namespace
