/*
 * Checks the saved match at two levels. The format tests encode sample records and a header into
 * bytes, inspect or damage those bytes, and decode them again without touching the disk. The
 * fixture tests drive the live game instead: they set global counters, flowers, castles and the
 * board, call the save, wipe or change that state, then load and compare. Choosing between the
 * main file and its backup comes before loading, because the load follows the global choice. Since
 * the game state is global, each fixture has to put back or clear what it changed before the next
 * test runs.
 */
#include <cstring>
#include <set>

#include "board/level.h"
#include "board/level_design.h"
#include "board/level_file.h"
#include "board_picture.h"
#include "core/game_state.h"
#include "core/player_name.h"
#include "fx/fx_gobj.h"
#include "meta/castle.h"
#include "meta/castle_boxes.h"
#include "meta/saved_game_live.h"
#include "meta/saved_game_records.h"
#include "platform/store.h"
#include "play/game_counters.h"
#include "support/player_files_fixture.h"
#include "ui/gui_dlg.h"

namespace {

// Starts from a copy of the global SavedGame, then derives values from the index, so a field read
// from the wrong place shows a telling number: pots hold 10 to 16, gained 20 to 26. The values
// must stay within what the decoder accepts, as the round-trip test expects no notices.
SavedGameRecords SampleRecords(int parts, int plants) {
    SavedGameRecords r = SavedGame;
    for (int i = 0; i < 7; ++i) r.color_res_pots[i] = 10 + i, r.color_res_gained[i] = 20 + i;
    r.elems.clear();
    // Even parts are unbuilt with id -1, odd ones are built with their own index as id: three
    // parts give {0,-1}, {1,1}, {0,-1}.
    for (int i = 0; i < parts; ++i) r.elems.push_back({i % 2, i % 2 ? i : -1});
    for (int s = 0; s < kSpellSlots; ++s) {
        // Three neighbouring slots share one spell and differ in level, so slot 5 is spell 1 at
        // level 2. The slot position thus fixes both numbers, which the out-of-range test relies
        // on.
        r.spells[s].spell = s / 3;
        r.spells[s].level = s % 3;
        r.spells[s].level_crt = s % 3 == 0 ? 1 : 0;
        r.spells[s].data[4] = s * 7;
        r.spells[s].d[11] = -s;
        r.spells[s].rdata[3] = 0.5f * s;
    }
    r.plants.clear();
    for (int p = 0; p < plants; ++p) {
        PlantSave ps;
        ps.z = 10 + p, ps.ptype = p % 16, ps.castle_id = 4, ps.x = 100 + p, ps.y = 200;
        ps.size = 0.75f, ps.life_state = 2, ps.is_visible = 1, ps.water = 3.5f, ps.X_symmetry = p % 2;
        ps.img_crt_set = -1;
        r.plants.push_back(ps);
    }
    for (int c = 0; c < 7; ++c) {
        r.castles[c].save.elem_built_id = c;
        r.castles[c].save.enjoyment_onexit = 1.5f * c;
        r.castles[c].save.completed_anim_state = c == 4 ? 2 : -1;
        r.castles[c].available[c] = 1;
    }
    return r;
}

// Time_Left needs more than 32 bits and Time_Bought is negative, so a truncated or wrongly
// extended 64-bit field would be noticed. PlantsCount is left alone because the encoder takes it
// from the records.
Match_File SampleHeader() {
    Match_File h;
    h.Lives = 4, h.Score = 123456, h.LevelFirst = 1, h.LevelCrt = 37, h.PlayedTime = 999999;
    h.LevelCrt_IsRunning = 1, h.Relaxed_Mode = 1, h.Hammer_Points = 120, h.CastleCrt = 4, h.CastleLevelCrt = 3;
    h.CastleElemCount = 3, h.Mana = 50, h.Money = 777, h.ManaLevel = 1, h.ColorResLevel = 2;
    h.ScoreStartOfLevel = 120000, h.Time_Left = 123456789012LL, h.Time_Bought = -5, h.ColorResSum = 300;
    h.SpellsRuning = 1, h.WinStates = 1, h.GambleResultAcc = 2, h.Water = 5, h.Pesticide = 6, h.Brc = 7;
    h.IshtarPlantGiven = 1, h.ishtarVeryfirsttimetriggered = 1;
    return h;
}

// Compares the encoded bytes under the same blank header, so floats must match bit for bit and a
// field the encoder does not write cannot make a difference.
bool SameRecords(const SavedGameRecords& a, const SavedGameRecords& b) {
    return SavedGame_Encode(Match_File{}, a) == SavedGame_Encode(Match_File{}, b);
}

// Copies with memcpy, so the offset needs no alignment and no pointer cast is involved. There is
// no bounds check: four bytes must exist from the offset on.
std::int32_t I32At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    std::int32_t v;
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
}
// Overwrites four bytes in place and cannot grow the vector, so the offset must already lie inside
// it.
void PutI32(std::vector<std::uint8_t>& bytes, std::size_t at, std::int32_t v) { std::memcpy(bytes.data() + at, &v, 4); }

// Covers twelve combinations of part and plant counts, including none of either, because both
// lists sit in the middle of the file and push what follows them. With 3 parts and 5 plants the
// variable share is 24 + 600 bytes.
TEST(MatchRecordsFormat, SizesAndRoundTripsAtSeveralCounts) {
    for (int parts : {0, 1, 3, 40}) {
        for (int plants : {0, 2, 5}) {
            SavedGameRecords in = SampleRecords(parts, plants);
            Match_File h = SampleHeader();
            std::vector<std::uint8_t> bytes = SavedGame_Encode(h, in);
            ASSERT_EQ(bytes.size(), kMatchFixedSize + 8u * parts + 120u * plants);
            EXPECT_EQ(I32At(bytes, 0), 172);
            EXPECT_EQ(I32At(bytes, 132), plants);
            EXPECT_EQ(I32At(bytes, 68), 0);                     // padding
            EXPECT_EQ(I32At(bytes, 172), 10);                   // ColorResPots[0]
            // 2792 is 172 header bytes, 28 of pots and 24 spell slots of 108 bytes. The parts come
            // before the spells, so every part moves this field by 8.
            EXPECT_EQ(I32At(bytes, 2792 + 8 * parts), 20);      // ColorResGained[0]

            SavedGameRecords out = SavedGame;
            Match_File back{};
            SavedGameDecodeReport report;
            // The part count is passed in rather than taken from the file, so the caller must know
            // how many castle parts the file was written with.
            ASSERT_TRUE(SavedGame_Decode(bytes, parts, back, out, report));
            EXPECT_TRUE(report.notices.empty());
            EXPECT_TRUE(SameRecords(in, out)) << parts << " parts, " << plants << " plants";
            // Encoding what was decoded must give the same bytes, which covers the header as well
            // as the records.
            EXPECT_EQ(SavedGame_Encode(back, out), bytes);
        }
    }
}

// Pins fields to absolute offsets. A round trip alone would still pass if writer and reader both
// moved a field, yet existing save files would then be misread.
TEST(MatchRecordsFormat, FieldOffsets) {
    SavedGameRecords r = SampleRecords(2, 1);
    Match_File h = SampleHeader();
    std::vector<std::uint8_t> bytes = SavedGame_Encode(h, r);
    EXPECT_EQ(I32At(bytes, 16), 37);
    EXPECT_EQ(I32At(bytes, 40), 3);
    std::int64_t left;
    std::memcpy(&left, bytes.data() + 72, 8);
    EXPECT_EQ(left, 123456789012LL);
    std::int64_t bought;
    std::memcpy(&bought, bytes.data() + 80, 8);
    EXPECT_EQ(bought, -5);  // sign-extended
    EXPECT_EQ(I32At(bytes, 168), 1);
    EXPECT_EQ(I32At(bytes, 200 + 8 + 4), 1);                // part 1 built_id
    EXPECT_EQ(I32At(bytes, 216 + 108 * 5 + 40), 35);        // spell 5 data5
    // Plants begin after the 28 bytes of gained resources, at 2820, plus 8 for each of the two
    // parts here.
    const std::size_t plant = 2820 + 16;
    EXPECT_EQ(I32At(bytes, plant + 8), 4);                  // castle_id
    EXPECT_EQ(I32At(bytes, plant + 96), 1);                 // is_visible
    // The castles follow the single 120-byte plant, 288 bytes each, so castle 4 starts four
    // records further on.
    const std::size_t castle4 = plant + 120 + 288 * 4;
    EXPECT_EQ(I32At(bytes, castle4 + 28), 2);               // completed_anim_state
    EXPECT_EQ(I32At(bytes, castle4 + 32 + 4 * 4), 1);       // plant slot 4 available
}

// The stored size, not the current header length, must decide where the records begin. Were 172
// bytes taken as header here, the last flag would read pot 2 (12) and the first pot would come out
// as 13 instead of 10.
TEST(MatchRecordsFormat, SmallerHeaderKeepsTheRestAtZero) {
    SavedGameRecords r = SampleRecords(0, 0);
    std::vector<std::uint8_t> full = SavedGame_Encode(SampleHeader(), r);
    // An older 160-byte header: the fields from offset 160 on are absent.
    std::vector<std::uint8_t> older(full.begin(), full.begin() + 160);
    // Joins the shortened header directly to the records, leaving no gap where the 12 dropped
    // bytes were.
    older.insert(older.end(), full.begin() + 172, full.end());
    PutI32(older, 0, 160);
    Match_File h{};
    h.size = 0;
    SavedGameRecords out = SavedGame;
    SavedGameDecodeReport report;
    ASSERT_TRUE(SavedGame_Decode(older, 0, h, out, report));
    ASSERT_FALSE(report.notices.empty());
    EXPECT_EQ(report.notices[0], "Match_Load(): size read smaller! Older version?");
    EXPECT_EQ(h.IshtarFirstBonus, 0);
    EXPECT_EQ(h.ishtarVeryfirsttimetriggered, 0);
    EXPECT_EQ(h.Score, 123456);
    EXPECT_EQ(out.color_res_pots[0], 10);  // read from offset 160
}

// A header longer than the known one must be stepped over by its stored size. Stopping at 172
// would take the 0xAB filler for the first pot and shift the spells, plants and castles by eight
// bytes.
TEST(MatchRecordsFormat, BiggerHeaderIsSkippedWhole) {
    SavedGameRecords r = SampleRecords(0, 1);
    std::vector<std::uint8_t> full = SavedGame_Encode(SampleHeader(), r);
    std::vector<std::uint8_t> newer(full.begin(), full.begin() + 172);
    newer.resize(180, 0xAB);  // eight bytes of a newer header
    newer.insert(newer.end(), full.begin() + 172, full.end());
    PutI32(newer, 0, 180);
    Match_File h{};
    SavedGameRecords out = SavedGame;
    SavedGameDecodeReport report;
    ASSERT_TRUE(SavedGame_Decode(newer, 0, h, out, report));
    EXPECT_EQ(report.notices.at(0), "Match_Load(): size read bigger! Newer version?");
    EXPECT_EQ(out.color_res_pots[0], 10);
    EXPECT_EQ(out.plants.size(), 1u);
}

// Puts one bad number at a time into a good file. The decode still succeeds, but it must leave a
// notice, and both header and records must come out within their limits.
TEST(MatchRecordsFormat, OutOfRangeValuesNeverReachTheGame) {
    SavedGameRecords r = SampleRecords(3, 2);
    std::vector<std::uint8_t> good = SavedGame_Encode(SampleHeader(), r);
    struct Case {
        const char* what;
        std::size_t offset;
        std::int32_t value;
    };
    // The three parts take 24 bytes, so plants start at 2844. The two plants end 240 bytes later,
    // which is where the first castle begins.
    const std::size_t plant0 = 2820 + 24;
    const Case cases[] = {
        {"level", 16, 5000},          {"castle", 36, 9},        {"mana level", 56, 3},
        {"mana", 48, 400},            {"spells running", 92, 1000000},
        {"part built", 200, 7},       {"spell slot", 224, 6},   {"spell level owned", 224 + 8, 9},
        {"plant kind", plant0 + 4, 16}, {"plant castle", plant0 + 8, -1}, {"plant depth", plant0, 128},
        {"castle state", plant0 + 240 + 28, 9},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bad = good;
        PutI32(bad, c.offset, c.value);
        SavedGameRecords out = SampleRecords(3, 0);
        out.spells[2].data[0] = 4242;  // "as it was" marker
        Match_File h{};
        SavedGameDecodeReport report;
        ASSERT_TRUE(SavedGame_Decode(bad, 3, h, out, report)) << c.what;
        EXPECT_FALSE(report.notices.empty()) << c.what;
        EXPECT_GE(h.LevelCrt, 1);
        EXPECT_LE(h.LevelCrt, 210);
        EXPECT_GE(h.CastleCrt, -1);
        EXPECT_LE(h.CastleCrt, 6);
        EXPECT_GE(h.ManaLevel, 0);
        EXPECT_LE(h.ManaLevel, 2);
        EXPECT_LE(h.SpellsRuning, 24);
        for (const PlantSave& p : out.plants) EXPECT_TRUE(PlantSave_IsValid(p)) << c.what;
        // The slot index is part of the check: a 6 is a spell number the samples do use, but slot
        // 0 has to hold spell 0.
        for (std::size_t i = 0; i < out.spells.size(); ++i) EXPECT_TRUE(SpellSaveRecord_IsValid(out.spells[i], int(i)));
    }
}

// The plant count comes from the file and cannot be believed before it is compared with the bytes
// present. An impossible count gives no plants and a stored count of zero, while the decode itself
// still succeeds.
TEST(MatchRecordsFormat, HugeOrNegativePlantCountsAndCutFiles) {
    SavedGameRecords r = SampleRecords(0, 2);
    std::vector<std::uint8_t> good = SavedGame_Encode(SampleHeader(), r);
    // 1 << 30 plants of 120 bytes would wrap to exactly 0 in a 32-bit product, so a size test done
    // in 32 bits would let that count through.
    for (std::int32_t count : {-1, 1 << 30, 0x7FFFFFFF}) {
        std::vector<std::uint8_t> bad = good;
        PutI32(bad, 132, count);
        SavedGameRecords out = SavedGame;
        Match_File h{};
        SavedGameDecodeReport report;
        ASSERT_TRUE(SavedGame_Decode(bad, 0, h, out, report));
        EXPECT_TRUE(out.plants.empty());
        EXPECT_EQ(h.PlantsCount, 0);
    }
    // Cut in the middle of the second plant: the first survives, the cut one is dropped.
    std::vector<std::uint8_t> cut(good.begin(), good.begin() + 2820 + 120 + 60);
    SavedGameRecords out = SavedGame;
    // The castles lie after the plants, beyond the cut, so this value can survive only if the
    // decoder leaves fields without bytes untouched.
    for (auto& c : out.castles) c.save.ishtar_cnt_happy = 77;
    Match_File h{};
    SavedGameDecodeReport report;
    ASSERT_TRUE(SavedGame_Decode(cut, 0, h, out, report));
    EXPECT_EQ(out.plants.size(), 1u);
    EXPECT_EQ(out.castles[6].save.ishtar_cnt_happy, 77);  // missing bytes leave the fields as they were
    // Three bytes cannot even hold the 4-byte size at the start, and this is refused outright
    // instead of being decoded in part.
    EXPECT_FALSE(SavedGame_Decode({1, 2, 3}, 0, h, out, report));
}

// ---- The files on disk -------------------------------------------------

// Two small running boards, told apart by their pieces.
const std::vector<std::string> kBoardA = {"1234", "2341", "3412"};
const std::vector<std::string> kBoardB = {"5671", "6715", "7156"};

// Gives each test a fresh player folder, default settings, sample records and no castle parts.
// GameBoard is global and outlives the fixture, so its generator pointer is borrowed in SetUp and
// must be restored in TearDown.
class MatchFiles : public PlayerFiles {
protected:
    void SetUp() override {
        PlayerFiles::SetUp();
        CFGBIN_Defaults();
        GameState = kStatePlay;
        CastleElemCount = 0;
        SavedGame = SampleRecords(0, 0);
        rng_before_ = GameBoard.rng;
        GameBoard.rng = &random_;
    }
    void TearDown() override {
        GameBoard.rng = rng_before_;  // ours goes with the test
        PlayerFiles::TearDown();
    }
    static void PutBoard(const std::vector<std::string>& rows) { boardtest::Fill(GameBoard, rows); }
    // The board file a save with the running board writes now.
    static std::vector<std::uint8_t> BoardBytes() { return LevelFile_Write(LevelFile_FromBoard(GameBoard)); }

    // Must live as long as GameBoard points to it; the fixed seed makes the boards repeatable.
    plat::Random random_{12345};
    plat::Random* rng_before_ = nullptr;
};

// Saves a populated game, clears the live values, and loads. Each value checked afterwards was
// reset or replaced in between, so it can only have come from the file.
TEST_F(MatchFiles, SaveAndLoadRoundTripTheCounters) {
    Match_HeaderToCounters(SampleHeader());
    CastleElemCount = 3;
    SavedGame = SampleRecords(3, 2);
    for (PlantSave& p : SavedGame.plants) p.is_visible = 0;
    for (int i = 0; i < 7; ++i) ColorResPots[i] = SavedGame.color_res_pots[i];
    for (int i = 0; i < 7; ++i) ColorResGained[i] = SavedGame.color_res_gained[i];
    // The flowers and the spells owned are the live game's: the save takes them from there.
    Plants_FromSave(SavedGame.plants);
    ASSERT_EQ(Plants.size(), 2u);
    GameSpells.SpellDataTable[3].level_crt = 1;
    Match_Save(37, 0);
    const SavedGameRecords saved = SavedGame;
    EXPECT_EQ(saved.plants.size(), 2u);
    EXPECT_EQ(saved.spells[3].level_crt, 1);
    for (std::int32_t& v : ColorResPots) v = 0;
    for (std::int32_t& v : ColorResGained) v = 0;
    Plant::DestroyAll();
    GameSpells.SpellDataTable[3].level_crt = 0;
    auto bytes = Read("match_0.mtc");
    // 4836 fixed bytes plus two 120-byte plants make 5076; the three parts add 8 bytes each.
    EXPECT_EQ(bytes.size(), 5076u + 8 * 3);
    EXPECT_EQ(Read("config.bin").size(), kCfgBinSize);  // config.bin goes with every save

    Match_HeaderToCounters(Match_File{});
    // Keeps three parts, since the count is needed to decode, but no plants, so the two flowers
    // must come from the file.
    SavedGame = SampleRecords(3, 0);
    Match_ChooseFile();
    EXPECT_EQ(MatchFileChoice, 1);
    Match_Load();
    EXPECT_EQ(Score, 123456);
    EXPECT_EQ(Lives, 4);
    EXPECT_EQ(LevelCrt, 37);
    EXPECT_EQ(TimeLeft, 123456789012LL);
    EXPECT_EQ(TimeBought, -5);
    // The sample header says 1, but the save was made with flag 0, and the flag decides what is
    // stored.
    EXPECT_EQ(LevelCrtIsRunning, 0);
    EXPECT_EQ(InBuildMenu, 0);
    EXPECT_EQ(ColorResPots[6], 16);
    EXPECT_EQ(ColorResGained[6], 26);
    EXPECT_TRUE(SameRecords(SavedGame, saved));
    EXPECT_EQ(Plants.size(), 2u);
    EXPECT_EQ(GameSpells.SpellDataTable[3].level_crt, 1);
    EXPECT_TRUE(plat::Notice_History().empty());
}

// Every header field goes out of the counters and back into them unchanged:
// each 4-byte word of the header gets its own value, the header is read into
// the counters and written out of them again.
TEST_F(MatchFiles, EveryHeaderFieldRoundTripsThroughTheCounters) {
    constexpr std::size_t kWords = kMatchHeaderSize / 4;
    // Words the counters do not carry: the size, the padding, the plant count
    // (the records' own), and the high half of Time_Bought (a 32-bit counter).
    const std::set<std::size_t> kNotCounters = {0, 17, 21, 33};
    std::vector<std::uint8_t> image(kMatchHeaderSize, 0);
    // Word w holds 1000 + w, so two swapped fields cannot cancel out: word 4, the level, carries
    // 1004. Excluded words stay zero on both sides of the final comparison.
    for (std::size_t w = 1; w < kWords; ++w)
        if (!kNotCounters.count(w)) PutI32(image, w * 4, static_cast<std::int32_t>(1000 + w));

    // The castle's own level is the current castle's: a real one, as loading sets it.
    PutI32(image, 9 * 4, 2);   // CastleCrt
    PutI32(image, 10 * 4, 3);  // CastleLevelCrt
    plat::Store_RegisterEmbedded();
    // The castles must exist before the header is applied, because the castle level is kept in the
    // current castle and not in a counter of its own.
    Castles_InitAll();
    SavedGameFieldReader in(image.data(), image.size());
    Match_File stored;
    // Reads the header on its own instead of through SavedGame_Decode, whose range checks would
    // not keep numbers such as 1014 for the mana level.
    SavedGameHeader_Read(in, stored, kMatchHeaderSize);

    // Blanks the counters first, so a field that the apply step forgets shows up as a difference
    // and not as a leftover.
    Match_HeaderToCounters(Match_File{});
    Match_HeaderApply(stored);
    CastleElemCount = stored.CastleElemCount;  // the part count the decoder is given, not a header copy
    const Match_File back = Match_HeaderFromCounters(LevelCrt);
    // Cleared before the checks, because a failing ASSERT returns from the test at once and would
    // leave these globals filled for the next one.
    Castles.clear();
    CastleElems.clear();
    CastleElemCount = 0;
    CastleCrt = 0;

    plat::MemoryBuffer a, b;
    SavedGameHeader_Write(a, stored);
    SavedGameHeader_Write(b, back);
    ASSERT_EQ(a.Data().size(), b.Data().size());
    for (std::size_t w = 1; w < kWords; ++w)
        EXPECT_EQ(I32At(b.Data(), w * 4), I32At(a.Data(), w * 4)) << "header word " << w;
}

// The backup lags exactly one save behind: after scores 100, 200 and 300 the main file holds 300
// and the backup 200. The first save has nothing to back up, and no temporary file may remain.
TEST_F(MatchFiles, BackupKeepsThePreviousSave) {
    Score = 100;
    Match_Save(5, 0);
    EXPECT_FALSE(plat::File_Exists(PathOf("match2_0.mtc")));
    const auto first = Read("match_0.mtc");
    Score = 200;
    Match_Save(6, 0);
    EXPECT_EQ(Read("match2_0.mtc"), first);
    Score = 300;
    Match_Save(7, 0);
    Match_File h;
    ASSERT_TRUE(SavedGame_PeekHeader(Read("match2_0.mtc"), h));
    EXPECT_EQ(h.Score, 200);
    ASSERT_TRUE(SavedGame_PeekHeader(Read("match_0.mtc"), h));
    EXPECT_EQ(h.Score, 300);
    EXPECT_FALSE(plat::File_Exists(PathOf("match_0.mtc.tmp")));
}

TEST_F(MatchFiles, BoardFileOnlyWithTheFlag) {
    PutBoard(kBoardA);
    // Taken while board A is still on the game's board, as the bytes are produced from the live
    // board and could not be had once B replaces it.
    const std::vector<std::uint8_t> board_a = BoardBytes();
    Score = 1;
    GameState = kStatePlay;
    Match_Save(12, 1);
    EXPECT_EQ(Read("match_0.lev"), board_a);
    PutBoard(kBoardB);
    Score = 2;
    GameState = kStateGarden;
    Match_Save(12, 0);
    // Without the flag the old board stays and the file says no level is running.
    EXPECT_EQ(Read("match_0.lev"), board_a);
    // The unchanged board is backed up along with the match file, so the backup pair stays
    // complete even when a save writes no new board.
    EXPECT_EQ(Read("match2_0.lev"), board_a);
    Match_File h;
    ASSERT_TRUE(SavedGame_PeekHeader(Read("match_0.mtc"), h));
    EXPECT_EQ(h.LevelCrt_IsRunning, 0);
    EXPECT_EQ(h.InBuildMenu, 1);
    // The shop stands over the garden: a save made there goes on from the garden too.
    GameState = kStateShop;
    Match_Save(12, 0);
    ASSERT_TRUE(SavedGame_PeekHeader(Read("match_0.mtc"), h));
    EXPECT_EQ(h.InBuildMenu, 1);

    GameState = kStateMainMenu;
    // The last save stored no running level but did store the garden flag, so continuing sets up
    // level 12 from its design and goes to the garden.
    Match_Continue();
    // The saved board is left alone: the shipped level 12 is on the board.
    EXPECT_EQ(GameBoard.LevelCrt, 12);
    EXPECT_EQ(GameBoard.TableDX, LevelDesign_Make(12).header.table_dx);
    EXPECT_NE(BoardBytes(), board_a);
    EXPECT_EQ(GameState, kStateGarden);
}

// Going on takes two steps whose order matters: the board file first, then the match file's
// counters over it. With the steps the other way round, the clock set by the board loader would
// replace the time left.
TEST_F(MatchFiles, ContinuingARunningLevelLoadsItsBoardThenTheMatchAgain) {
    PutBoard(kBoardA);
    // Differs from the time left on purpose, so the final check can tell which of the two files
    // set the clock.
    GameBoard.level.TimeTotal = 90000000;
    TimeLeft = 33000000;  // the board file keeps the level's whole time, the match file what is left
    Score = 4321;
    Match_Save(9, 1);
    PutBoard(kBoardB);
    Score = 0;
    TimeLeft = 0;
    GameState = kStateMainMenu;
    Match_Continue();
    EXPECT_EQ(boardtest::Picture(GameBoard), kBoardA);
    // The board loader sets the clock of its own; the match file's counters win.
    EXPECT_EQ(TimeLeft, 33000000);
    EXPECT_EQ(Score, 4321);
    EXPECT_EQ(LevelCrt, 9);
}

// When the board file fails, the match file must not claim a running level, or continuing would
// look for a board that was not stored. The rest of the match is still saved.
TEST_F(MatchFiles, ABoardThatCannotBeSavedRestartsTheLevelInstead) {
    PutBoard(kBoardA);
    // A folder where the board file goes: the board cannot be written.
    ASSERT_TRUE(plat::Dir_Create(PathOf("match_0.lev")));
    Match_Save(9, 1);
    Match_File h;
    ASSERT_TRUE(SavedGame_PeekHeader(Read("match_0.mtc"), h));
    EXPECT_EQ(h.LevelCrt_IsRunning, 0);
    EXPECT_TRUE(plat::Dir_Exists(PathOf("match_0.lev")));
    // Going on from it starts the shipped level afresh.
    GameState = kStateMainMenu;
    Match_Continue();
    EXPECT_NE(boardtest::Picture(GameBoard), kBoardA);
    EXPECT_EQ(GameBoard.LevelCrt, 9);
}

// More wins decide first, then the higher level, and a full tie goes to the main file. So 3 wins
// at level 2 beat 1 win at level 40, while equal wins at 40 and 41 pick the 41. With neither file
// the choice is 0.
TEST_F(MatchFiles, ChoosingBetweenMainAndBackup) {
    struct Case {
        int main_wins, main_level, backup_wins, backup_level, choice;
    };
    const Case cases[] = {
        {1, 40, 1, 41, 2}, {3, 40, 1, 41, 1}, {1, 40, 3, 2, 2}, {1, 40, 1, 40, 1}, {0, 41, 0, 40, 1},
        {-1, 0, 1, 5, 2},  // no main file
        {1, 5, -1, 0, 1},  // no backup
        {-1, 0, -1, 0, 0},
    };
    for (const Case& c : cases) {
        plat::File_Delete(PathOf("match_0.mtc"));
        plat::File_Delete(PathOf("match2_0.mtc"));
        // Negative wins mean the file is not written, which is how the table expresses a missing
        // main file or backup.
        auto put = [&](const char* name, int wins, int level) {
            if (wins < 0) return;
            Match_File h;
            h.WinStates = wins;
            h.LevelCrt = level;
            Write(name, SavedGame_Encode(h, SavedGame));
        };
        put("match_0.mtc", c.main_wins, c.main_level);
        put("match2_0.mtc", c.backup_wins, c.backup_level);
        Match_ChooseFile();
        EXPECT_EQ(MatchFileChoice, c.choice) << c.main_wins << "/" << c.main_level << " vs " << c.backup_wins << "/"
                                             << c.backup_level;
    }
}

// A lone backup does not count as an existing match, though it can still be chosen and loaded.
TEST_F(MatchFiles, ExistsCountsOnlyTheMainFile) {
    EXPECT_EQ(Match_Exists(), 0);
    Write("match2_0.mtc", SavedGame_Encode(Match_File{}, SavedGame));
    EXPECT_EQ(Match_Exists(), 0);
    Match_ChooseFile();
    EXPECT_EQ(MatchFileChoice, 2);
    Match_Load();  // the backup serves when the main file is gone
    Write("match_0.mtc", SavedGame_Encode(Match_File{}, SavedGame));
    EXPECT_EQ(Match_Exists(), 1);
}

// Level 0 is quietly raised to 1, unlike a level such as 100000, which also ends as 1 but with a
// notice.
TEST_F(MatchFiles, StoredLevelZeroLoadsAsOne) {
    Match_File h;
    h.LevelCrt = 0;
    Write("match_0.mtc", SavedGame_Encode(h, SavedGame));
    MatchFileChoice = 1;
    Match_Load();
    EXPECT_EQ(LevelCrt, 1);
    EXPECT_TRUE(plat::Notice_History().empty());
}

// Three degrees of damage: two bytes are too short for the size field and leave the counters
// alone, one bad level is replaced while the rest loads, and a missing file throws.
TEST_F(MatchFiles, DamagedFilesShowANoticeAndLoadWhatIsSound) {
    Write("match_0.mtc", {7, 0});
    MatchFileChoice = 1;
    Score = 55;
    Match_Load();
    EXPECT_TRUE(Noticed("Match_Load(): size read smaller! Older version?"));
    EXPECT_EQ(Score, 55);

    std::vector<std::uint8_t> bytes = SavedGame_Encode(SampleHeader(), SampleRecords(0, 0));
    PutI32(bytes, 16, 100000);
    Write("match_0.mtc", bytes);
    // Forgets the notice of the first load, so the next check sees just what the second load
    // reports.
    plat::Notice_ClearHistory();
    Match_Load();
    EXPECT_EQ(LevelCrt, 1);
    EXPECT_TRUE(Noticed("LevelCrt out of range"));

    plat::File_Delete(PathOf("match_0.mtc"));
    EXPECT_THROW(Match_Load(), std::runtime_error);
}

// The castles and their parts, the current castle with its own level and the
// flowers come back into the live game; a flower held on the pointer is let go first.
class MatchFilesWithCastles : public MatchFiles {
protected:
    static void SetUpTestSuite() { plat::Store_RegisterEmbedded(); }
    void SetUp() override {
        MatchFiles::SetUp();
        // Has to follow the base SetUp, which sets the part count to zero; the other order would
        // lose the count made here.
        Castles_InitAll();
    }
    void TearDown() override {
        // The flowers, scene objects and castles are released before the base class removes the
        // environment they were made in.
        Plant::DestroyAll();
        GObj_RemoveAll();
        Castles.clear();
        CastleElems.clear();
        CastleElemCount = 0;
        CastleCrt = 0;
        SavedGame = SavedGameRecords{};
        MatchFiles::TearDown();
    }
};

TEST_F(MatchFilesWithCastles, TheMetaGameRecordsComeBackIntoTheLiveGame) {
    const int parts = CastleElemCount;
    ASSERT_GT(parts, 5);
    Castle_SetCurrent(2);
    SavedCastle_SetLevel(1);
    // Two parts of their own (not auxiliary ones, which stand by their requirements) built, a third not.
    std::vector<int> own;
    // Picks the first three parts that can be built directly. Building the first and third but not
    // the second shows that each part's state returns to its own place.
    for (int i = 0; i < parts && own.size() < 3; ++i)
        if (!CastleElems[i]->is_auxiliar) own.push_back(i);
    ASSERT_EQ(own.size(), 3u);
    CastleElems[own[0]]->Build(1, 0, 0);
    CastleElems[own[2]]->Build(1, 0, 0);
    // Remembered because the castles are rebuilt before loading, and the same id has to come back
    // from the file.
    const int built_id = CastleElems[own[2]]->built_id;
    std::vector<PlantSave> flowers(4);
    for (std::size_t i = 0; i < flowers.size(); ++i) {
        flowers[i].castle_id = 2, flowers[i].ptype = static_cast<std::int32_t>(i) + 8;
        flowers[i].life_state = 2, flowers[i].is_visible = 0, flowers[i].x = 100, flowers[i].y = 300;
    }
    Plants_FromSave(flowers);
    ASSERT_EQ(Plants.size(), 4u);
    // The fourth flower is marked as held, and the save lets it go: the file has room for three
    // flowers and the global held flag returns to 0.
    Plants[3]->states |= kPlantHeld;
    PlantHeld = 1;
    // The goddess has given her first bonus and a flower, and shown her first scenes.
    IshtarFirstBonus = 0;
    IshtarPlantGiven = 9;
    IshtarFirstTimeTriggered = ishtarVeryfirsttimetriggered = 1;
    Match_Save(3, 0);
    EXPECT_EQ(PlantHeld, 0);
    EXPECT_EQ(Read("match_0.mtc").size(), 4836u + 8 * parts + 120 * 3);

    // A new run: the castles as built at start-up, no flowers.
    Castles_InitAll();
    Plant::DestroyAll();
    MatchFileChoice = 1;
    Match_Load();
    EXPECT_EQ(CastleCrt, 2);
    EXPECT_EQ(SavedCastle_Level(), 1);
    EXPECT_EQ(CastleElems[own[0]]->built, 1);
    EXPECT_EQ(CastleElems[own[2]]->built, 1);
    EXPECT_EQ(CastleElems[own[2]]->built_id, built_id);
    EXPECT_EQ(CastleElems[own[1]]->built, 0);
    ASSERT_EQ(Plants.size(), 3u);
    EXPECT_EQ(Plants[1]->ptype, 9);
    // Making the castle current reset her; the file's flags win.
    EXPECT_EQ(IshtarFirstBonus, 0);
    EXPECT_EQ(IshtarPlantGiven, 9);
    EXPECT_EQ(IshtarFirstTimeTriggered, 1);
    EXPECT_EQ(ishtarVeryfirsttimetriggered, 1);
}

// A new game and a restart differ in what they keep. The new game deletes the player's match,
// backup and board files and resets the mana level; the restart clears the score, keeps the mana
// level and leaves a match file on disk.
TEST_F(MatchFiles, NewGameAndRestart) {
    PlayerCrt = 3;
    Score = 999;
    Match_Save(4, 0);
    // The second save is what creates the backup whose removal is checked later.
    Match_Save(4, 0);
    ASSERT_TRUE(plat::File_Exists(PathOf("match2_3.mtc")));
    WriteText("match_3.lev", "x");
    // Each player owns 60 consecutive entries, so player 3 starts at 180. The value 3 has both
    // bits set, and clearing the lower one leaves 2.
    TutStates[3 * 60 + 5] = 3;
    TutStates[2 * 60 + 5] = 3;
    LevelCrt = 8;
    ManaLevel = 2;
    Match_NewGame();
    EXPECT_EQ(Score, 0);
    EXPECT_EQ(Lives, 3);
    EXPECT_EQ(LevelFirst, 8);
    EXPECT_EQ(ManaLevel, 0);
    EXPECT_EQ(TutStates[3 * 60 + 5], 2);  // done bit gone, off bit kept
    EXPECT_EQ(TutStates[2 * 60 + 5], 3);  // other players untouched
    for (const char* f : {"match_3.mtc", "match2_3.mtc", "match_3.lev"}) EXPECT_FALSE(plat::File_Exists(PathOf(f))) << f;

    Score = 50;
    ManaLevel = 2;
    Match_Restart();
    EXPECT_EQ(Score, 0);
    EXPECT_EQ(ManaLevel, 2);
    EXPECT_TRUE(plat::File_Exists(PathOf("match_3.mtc")));
}

// Separators, dots, colons and control characters each turn into one underscore, so ../../ becomes
// six of them. Spaces and bytes above 127 are kept, and an empty name becomes a single underscore
// so the file name still has a player part.
TEST(PlayerFileNames, UnsafePartsAreNeutralised) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"3", "3"},
        {"Ann Lee", "Ann Lee"},
        {"../../etc/passwd", "______etc_passwd"},
        {"a\\b", "a_b"},
        {"..", "__"},
        {"C:x", "C_x"},
        {"", "_"},
        {"tab\there", "tab_here"},
        {"caf\xE9", "caf\xE9"},
    };
    for (const Case& c : cases) EXPECT_EQ(PlayerName_ForFileName(c.in), c.out) << c.in;
    // The folder must be set before Match_SetPaths, which the path checks below depend on; the
    // middle argument selects the main file with 0 and the backup with 1.
    AppDataFolder = "/data";
    Match_SetPaths();
    EXPECT_EQ(Match_PathFor(7, 0, "mtc"), "/data/match_7.mtc");
    EXPECT_EQ(Match_PathFor(7, 1, "lev"), "/data/match2_7.lev");
}

}  // namespace
