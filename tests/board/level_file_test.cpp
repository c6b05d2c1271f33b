// Level files: round trips, records of other sizes, and refusal of damaged files.
#include <gtest/gtest.h>

#include <cstring>

#include "board/board_ops.h"
#include "board/level.h"
#include "board/level_design.h"
#include "board/pieces.h"
#include "platform/files.h"
#include "platform/notice.h"
#include "platform/random.h"
#include "platform/store.h"
#include "support/test_paths.h"

namespace {

// Checks the level file format and the way between files and a board. Most tests start from this 4
// by 3 level, turn it into bytes with LevelFile_Write, and then read, load, save or spoil those
// bytes. A file is a 64-byte header, 128 bytes of spawn weights and one 64-byte record per cell;
// tests that patch bytes rely on these offsets. Reading takes a random generator because colours
// absent from short records are drawn. The store and the notice history are shared by the whole
// process, so tests clear them before use.
LevelFile SmallLevel() {
    LevelFile f;
    f.header.table_dx = 4;
    f.header.table_dy = 3;
    f.header.time = 300000;
    f.header.ShieldPercent = 10;
    f.header.GoldenPercent = 20;
    f.header.Coin1Proc = 3;
    f.header.WaterProc = 4;
    for (int k = 1; k <= 5; ++k) f.weights[static_cast<std::size_t>(k)] = 10 + k;
    f.weights[8] = 12;  // multicolour, adjusted by failures
    f.cells.resize(12);
    for (int i = 0; i < 12; ++i) {
        LevelDataCell& c = f.cells[static_cast<std::size_t>(i)];
        // Cells take colours 1 to 5 in turn and backgrounds 0 to 2, so neighbouring records differ
        // and a shifted read shows up.
        c.color = 1 + i % 5;
        c.background = c.bg_initial = i % 3;
        c.ContTile = -1;
    }
    f.At(0, 0).autospawn = 1;
    f.At(1, 1).locks = 2;
    f.At(2, 1).proxy = 1;
    f.At(3, 2).bottom_line = 1;
    f.At(2, 2).golden = 1;
    f.At(1, 2).bomb = 1;
    LevelDataCell& v = f.At(3, 0);
    // Drops the colour and background set by the loop, because a void cell that also holds a piece
    // is refused on load.
    v = LevelDataCell{};
    v.void_ = 1;
    return f;
}

struct Loaded {
    std::unique_ptr<Board> board = std::make_unique<Board>();
    plat::Random random{7};
    Loaded() {
        // The board keeps a pointer to the random member, so a Loaded must stay where it was
        // built; a moved one would still point into the old object.
        board->rng = &random;
        // Cells of 48 px with the origin at 0, so a piece in cell (1, 1) stands at pixel (48, 48).
        board->fixedGeometry = {48, 0, 0};
    }
};

bool SameCells(const LevelFile& a, const LevelFile& b) {
    // The sizes are compared first, as memcmp would otherwise read past the shorter vector. The
    // bytes are compared whole, so a field added to the record is covered without a change here.
    return a.cells.size() == b.cells.size() &&
           std::memcmp(a.cells.data(), b.cells.data(), a.cells.size() * sizeof(LevelDataCell)) == 0;
}

TEST(LevelFile, WriteThenReadGivesTheSameFields) {
    LevelFile f = SmallLevel();
    std::vector<std::uint8_t> bytes = LevelFile_Write(f);
    EXPECT_EQ(bytes.size(), 64u + 128u + 12u * 64u);
    plat::Random r(1);
    LevelFile back;
    LevelReadResult res = LevelFile_Read({bytes.data(), bytes.size()}, "t", r, back);
    ASSERT_TRUE(res.ok) << res.error;
    EXPECT_TRUE(res.warnings.empty());
    EXPECT_EQ(std::memcmp(&back.header, &f.header, sizeof f.header), 0);
    EXPECT_EQ(back.weights, f.weights);
    EXPECT_TRUE(SameCells(back, f));
}

TEST(LevelFile, LoadSaveLoadRestoresTheSameLevel) {
    // A failed level adjusts weights and chances at load; the save must keep
    // the file's values, or every resume would compound the adjustment.
    LevelFile f = SmallLevel();
    std::vector<std::uint8_t> bytes = LevelFile_Write(f);
    Loaded a;
    // Three failures make the load raise the multicolour weight above the 12 in the file, which
    // gives the save something it must not copy.
    a.board->LevelFailCount = 3;
    ASSERT_TRUE(Level_LoadFromBytes(*a.board, {bytes.data(), bytes.size()}, "a"));
    EXPECT_GT(a.board->level.PieceKindWeights[8], 12);
    a.board->level.GoldenPercent = 1;  // as the level start lowers it after failures
    LevelFile saved = LevelFile_FromBoard(*a.board);
    // The saved level must come from the values as read, not from the adjusted ones the board
    // plays with.
    EXPECT_EQ(saved.weights, f.weights);
    EXPECT_EQ(saved.header.GoldenPercent, 20);
    EXPECT_EQ(saved.header.ShieldPercent, 10);
    EXPECT_EQ(saved.At(2, 2).golden, 1);
    EXPECT_EQ(saved.At(1, 1).locks, 2);
    EXPECT_EQ(saved.At(1, 2).bomb, 1);
    EXPECT_EQ(saved.header.time, 300000);
    EXPECT_TRUE(SameCells(saved, f));
}

TEST(LevelFile, LoadPutsPiecesIntoCells) {
    LevelFile f = SmallLevel();
    f.At(0, 1).color = 0;
    std::vector<std::uint8_t> bytes = LevelFile_Write(f);
    Loaded a;
    ASSERT_TRUE(Level_LoadFromBytes(*a.board, {bytes.data(), bytes.size()}, "a"));
    Board& b = *a.board;
    EXPECT_EQ(b.TableDX, 4);
    EXPECT_EQ(b.TableDY, 3);
    // The file's time is multiplied by 1000 on load: 300000 becomes 300000000.
    EXPECT_EQ(b.level.TimeTotal, 300000000);
    EXPECT_EQ(b.TimeLeft, b.level.TimeTotal);
    EXPECT_EQ(b.Cell(0, 1).piece_id, nullptr);  // colour 0 leaves the cell empty
    ASSERT_NE(b.Cell(1, 1).piece_id, nullptr);
    EXPECT_EQ(b.Cell(1, 1).piece_id->shields_count, 2);
    EXPECT_EQ(b.Cell(1, 1).piece_id->x, 48);
    EXPECT_EQ(b.Cell(1, 1).piece_id->y, 48);
    EXPECT_EQ(b.Cell(3, 0).void_, 1);
    EXPECT_EQ(b.Cell(2, 1).proxy, 1);
    EXPECT_EQ(b.Cell(0, 1).autospawn, 0);
    // Twelve cells less the void one and the one with colour 0 leave ten pieces.
    EXPECT_EQ(b.Pieces.LiveCount(), 10u);
}

// Rebuilds a file as if its header and cell records had other lengths. Longer records are padded
// with filler bytes the reader has to step over; shorter ones are cut off, so their last fields
// are absent. The weights between them keep their 128 bytes.
std::vector<std::uint8_t> WithRecordSizes(const LevelFile& f, int headerBytes, int cellBytes) {
    std::vector<std::uint8_t> full = LevelFile_Write(f);
    std::vector<std::uint8_t> out;
    auto put32 = [&](std::int32_t v) {
        // Writes the low byte first. The cast to unsigned comes before the shift so that a
        // negative value has well-defined bits.
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
    };
    put32(headerBytes);
    for (int i = 4; i < headerBytes; ++i) out.push_back(i < 64 ? full[static_cast<std::size_t>(i)] : 0xAB);
    // cell_bytesize sits at offset 16 of the header.
    if (headerBytes >= 20) std::memcpy(&out[16], &cellBytes, 4);
    // Bytes 64 to 191 are the weight table; the cell records start at 192.
    out.insert(out.end(), full.begin() + 64, full.begin() + 192);
    for (std::size_t c = 0; c < f.cells.size(); ++c)
        for (int i = 0; i < cellBytes; ++i) out.push_back(i < 64 ? full[192 + c * 64 + static_cast<std::size_t>(i)] : 0xCD);
    return out;
}

TEST(LevelFile, LongerRecordsAreReadWithAWarning) {
    LevelFile f = SmallLevel();
    // Adds 16 bytes to the header and 8 to each cell. If the reader advanced by its own 64 bytes
    // instead of the stated size, every later field would be shifted.
    auto bytes = WithRecordSizes(f, 80, 72);
    plat::Random r(1);
    LevelFile back;
    LevelReadResult res = LevelFile_Read({bytes.data(), bytes.size()}, "t", r, back);
    ASSERT_TRUE(res.ok) << res.error;
    ASSERT_EQ(res.warnings.size(), 2u);
    EXPECT_EQ(res.warnings[0], kLevelWarnMoreHeader);
    EXPECT_EQ(res.warnings[1], kLevelWarnMoreCell);
    EXPECT_TRUE(SameCells(back, f));
    EXPECT_EQ(back.weights, f.weights);
}

TEST(LevelFile, ShorterCellRecordsTakeDefaultsAndAColourPerCell) {
    LevelFile f;
    f.header.table_dx = 8;
    f.header.table_dy = 8;
    f.header.time = 1000;
    f.weights[1] = 10;
    f.cells.assign(64, LevelDataCell{});
    // Records of two fields (void, background): the colour is not in the file.
    auto bytes = WithRecordSizes(f, 64, 8);
    plat::Random r(99);
    LevelFile back;
    LevelReadResult res = LevelFile_Read({bytes.data(), bytes.size()}, "t", r, back);
    ASSERT_TRUE(res.ok) << res.error;
    ASSERT_EQ(res.warnings.size(), 1u);
    EXPECT_EQ(res.warnings[0], kLevelWarnFewerCell);
    int ones = 0, twos = 0;
    for (const auto& c : back.cells) {
        // An 8-byte record ends before bg_initial, so the field takes its default of 1.
        EXPECT_EQ(c.bg_initial, 1);
        ones += c.color == 1;
        twos += c.color == 2;
    }
    // The missing colour is drawn for each cell as 1 or 2. Both must occur: a single draw shared
    // by all cells would leave one of the counts at 0.
    EXPECT_EQ(ones + twos, 64);
    EXPECT_GT(ones, 0);
    EXPECT_GT(twos, 0);
}

TEST(LevelFile, ShorterHeaderStartsFromDefaults) {
    LevelFile f = SmallLevel();
    f.header.table_dx = 17;
    f.header.table_dy = 13;
    // The cell count has to match the new size, 17 * 13 = 221 records, or the length check would
    // refuse the file.
    f.cells.assign(17 * 13, LevelDataCell{});
    for (auto& c : f.cells) c.color = 1;
    // Header of three fields: bytesize, table_dx, table_dy; the time and the rest are defaults.
    auto bytes = WithRecordSizes(f, 12, 64);
    plat::Random r(1);
    LevelFile back;
    LevelReadResult res = LevelFile_Read({bytes.data(), bytes.size()}, "t", r, back);
    ASSERT_TRUE(res.ok) << res.error;
    EXPECT_EQ(res.warnings.at(0), kLevelWarnFewerHeader);
    EXPECT_EQ(back.header.time, 60000);
    // Also a default, since a 12-byte header ends before the cell size at offset 16.
    EXPECT_EQ(back.header.cell_bytesize, 64);
    EXPECT_EQ(back.header.Coin1Proc, 0);
}

// One way to damage a level. spoil is a plain function pointer, so the lambdas in the table cannot
// capture anything.
struct BadField {
    const char* name;
    const char* mentions;  // the error must name the field
    void (*spoil)(LevelFile&);
};

// Each entry breaks one rule of an otherwise valid SmallLevel. The size entries step just outside
// 1 to 48. "no gem weight" clears kinds 1 to 7 but leaves kind 8 at 12, which shows that the
// multicolour weight alone is not enough. "void cell with a piece" uses (3, 0) because that is the
// level's hole.
const BadField kBadFields[] = {
    {"width 0", "table_dx", [](LevelFile& f) { f.header.table_dx = 0; }},
    {"width 49", "table_dx", [](LevelFile& f) { f.header.table_dx = 49; }},
    {"height negative", "table_dy", [](LevelFile& f) { f.header.table_dy = -3; }},
    {"time 0", "time", [](LevelFile& f) { f.header.time = 0; }},
    {"time overflowing", "time", [](LevelFile& f) { f.header.time = -2147483647; }},
    {"freeze period negative", "FrozenGenPeriod", [](LevelFile& f) { f.header.FrozenGenPeriod = -1; }},
    {"no gem weight", "spawn weight", [](LevelFile& f) { for (int k = 1; k <= 7; ++k) f.weights[static_cast<std::size_t>(k)] = 0; }},
    {"background 3", "background", [](LevelFile& f) { f.At(1, 0).background = 3; }},
    {"bg_initial negative", "bg_initial", [](LevelFile& f) { f.At(1, 0).bg_initial = -1; }},
    {"colour past the kinds", "color", [](LevelFile& f) { f.At(1, 0).color = 23; }},
    {"rocket in a cell", "color", [](LevelFile& f) { f.At(1, 0).color = 17; }},
    {"three chains", "locks", [](LevelFile& f) { f.At(1, 0).locks = 3; }},
    {"deep overlay", "proxy", [](LevelFile& f) { f.At(1, 0).proxy = 1000; }},
    {"frozen negative", "frozen", [](LevelFile& f) { f.At(1, 0).frozen = -1; }},
    {"flag 2", "autospawn", [](LevelFile& f) { f.At(1, 0).autospawn = 2; }},
    {"void flag 7", "void", [](LevelFile& f) { f.At(1, 0).void_ = 7; }},
    {"void cell with a piece", "void cell", [](LevelFile& f) { f.At(3, 0).color = 2; }},
};

TEST(LevelFile, DamagedFieldsAreRefusedByName) {
    for (const BadField& bad : kBadFields) {
        LevelFile f = SmallLevel();
        bad.spoil(f);
        std::vector<std::uint8_t> bytes = LevelFile_Write(f);
        // A changed size needs the cells to match, or the length check answers first.
        if (f.header.table_dx >= 1 && f.header.table_dy >= 1 && f.header.table_dx <= 48 && f.header.table_dy <= 48)
            bytes.resize(64 + 128 + static_cast<std::size_t>(f.header.table_dx * f.header.table_dy) * 64, 0);
        Loaded a;
        std::string error;
        EXPECT_FALSE(Level_LoadFromBytes(*a.board, {bytes.data(), bytes.size()}, "bad.lev", &error)) << bad.name;
        EXPECT_NE(error.find(bad.mentions), std::string::npos) << bad.name << ": " << error;
        // The message must name the file as well as the field, so that a report is enough to find
        // the damage.
        EXPECT_NE(error.find("bad.lev"), std::string::npos) << bad.name;
    }
}

TEST(LevelFile, TruncatedOrInconsistentSizesAreRefused) {
    LevelFile f = SmallLevel();
    const std::vector<std::uint8_t> good = LevelFile_Write(f);
    plat::Random r(1);
    // The lengths end the file in different places: nothing at all, inside the first integer,
    // inside the header, one byte before the weights end at 192, and one byte before the last cell
    // ends.
    for (std::size_t len : {std::size_t{0}, std::size_t{3}, std::size_t{40}, std::size_t{191}, good.size() - 1}) {
        LevelFile out;
        EXPECT_FALSE(LevelFile_Read({good.data(), len}, "t", r, out).ok) << len;
    }
    // Overwrites one header integer in a fresh copy and reads the result, so the cases do not
    // affect each other.
    auto spoilInt = [&](std::size_t at, std::int32_t v) {
        auto bytes = good;
        std::memcpy(&bytes[at], &v, 4);
        LevelFile out;
        return LevelFile_Read({bytes.data(), bytes.size()}, "t", r, out);
    };
    EXPECT_FALSE(spoilInt(0, 0).ok);                  // bytesize 0
    EXPECT_FALSE(spoilInt(0, 100000).ok);             // bytesize past the file
    EXPECT_FALSE(spoilInt(16, 0).ok);                 // cell_bytesize 0
    // Times 12 cells this size no longer fits in 32 bits; the length check must refuse it rather
    // than wrap round to a small number.
    EXPECT_FALSE(spoilInt(16, 2147483647).ok);        // cell_bytesize huge
    // Twelve records of 128 bytes need 1536 bytes, but only 768 follow the weights.
    EXPECT_FALSE(spoilInt(16, 128).ok);               // records longer than the file holds
    EXPECT_NE(spoilInt(16, 128).error.find("need"), std::string::npos);
}

TEST(LevelFile, ARefusedFileLeavesTheBoardAsItWas) {
    LevelFile f = SmallLevel();
    auto good = LevelFile_Write(f);
    Loaded a;
    ASSERT_TRUE(Level_LoadFromBytes(*a.board, {good.data(), good.size()}, "a"));
    const std::size_t pieces = a.board->Pieces.LiveCount();
    auto bad = good;
    // Changes the low byte of table_dx; the other three are 0, so the width reads as 60, past the
    // limit of 48. The load has to find this before it touches the board.
    bad[4] = 60;  // table_dx 60
    EXPECT_FALSE(Level_LoadFromBytes(*a.board, {bad.data(), bad.size()}, "b"));
    EXPECT_EQ(a.board->TableDX, 4);
    EXPECT_EQ(a.board->Pieces.LiveCount(), pieces);
}

TEST(LevelFile, SaveWritesAtomicallyAndAFailedSaveIsReported) {
    LevelFile f = SmallLevel();
    auto bytes = LevelFile_Write(f);
    Loaded a;
    ASSERT_TRUE(Level_LoadFromBytes(*a.board, {bytes.data(), bytes.size()}, "a"));
    std::string dir = testing_support::FreshTempDir("levelsave");
    std::string path = plat::Path_Join(dir, "dbg_level.lev");
    ASSERT_TRUE(Level_Save(*a.board, path));
    auto written = plat::File_ReadAll(path);
    ASSERT_TRUE(written);
    // The saved file must equal the loaded one in full, header and weights included.
    EXPECT_EQ(*written, bytes);

    // Notices from earlier tests would otherwise be counted with the single one expected below.
    plat::Notice_ClearHistory();
    // The folders do not exist, so the file cannot be created: the save returns false and leaves
    // one notice.
    EXPECT_FALSE(Level_Save(*a.board, plat::Path_Join(dir, "no/such/folder/x.lev")));
    const std::vector<std::string>& notices = plat::Notice_History();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("cant create level file"), std::string::npos);
}

TEST(LevelFile, LevelNumbersNameTheEmbeddedFiles) {
    EXPECT_EQ(Level_FileName(7), ".\\levels\\qar_level_007.lev");
    EXPECT_EQ(Level_FileName(42), ".\\levels\\qar_level_042.lev");
    EXPECT_EQ(Level_FileName(150), ".\\levels\\qar_level_150.lev");

    plat::Store_Clear();
    // Static storage keeps the bytes valid for as long as the store may use the pointer it is
    // given.
    static std::vector<std::uint8_t> bytes = LevelFile_Write(SmallLevel());
    plat::Store_Register(".\\levels\\qar_level_042.lev", bytes.data(), bytes.size());
    Loaded a;
    a.board->LevelCrt = 42;
    EXPECT_TRUE(Level_LoadByNumber(*a.board));
    EXPECT_EQ(a.board->TableDX, 4);
    // No file is registered for 43, so the load must fail and name the file it looked for.
    a.board->LevelCrt = 43;
    std::string error;
    EXPECT_FALSE(Level_LoadByNumber(*a.board, &error));
    EXPECT_NE(error.find("qar_level_043"), std::string::npos);
    // Takes the entry out again, so that later tests do not find a level 42 they never registered.
    plat::Store_Clear();
}

}  // namespace
