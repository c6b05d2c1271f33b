// Level files onto the board and back.
#include <algorithm>
#include <cctype>
#include <cstdio>

#include "board/board_ops.h"
#include "board/level.h"
#include "board/pieces.h"
#include "core/log.h"
#include "platform/files.h"
#include "platform/notice.h"
#include "platform/random.h"
#include "platform/stream.h"

// Expects the table size and TimeTotal to be set already, as Level_Apply does, since the geometry
// and TimeLeft come from them. The geometry must be settled before pieces are created, because
// their start positions come from Board_CellLeft and Board_CellTop.
void Level_Init(Board& b) {
    // A fixed cell size above 0 overrides fitting and centring the board in the play area.
    if (b.fixedGeometry.cell > 0) {
        Board_SetGeometry(b, b.fixedGeometry.cell, b.fixedGeometry.x0, b.fixedGeometry.y0);
    } else {
        Board_ComputeCellSize(b, AreaW(), AreaH());
        Board_Center(b, kAreaLeft, kAreaTop, AreaW(), AreaH());
    }
    b.TimeCredit = 0;
    b.TimeLeft = b.level.TimeTotal;
    Board_Reset(b);
    Pieces_Clear(b);
    b.LevelWinPhase = 0;
    b.MatchCount = 0;
    if (b.asks.levelInit) b.asks.levelInit();
}

// Trusts its input: the loops index cells by the header's table size with no check here, so pass
// only a file that LevelFile_Read accepted or LevelFile_FromBoard built. The header goes in before
// Level_Init, which clears the board for the new size, and the cells are filled last.
void Level_Apply(Board& b, const LevelFile& file) {
    const LevelHeader& h = file.header;
    b.TableDX = h.table_dx;
    b.TableDY = h.table_dy;
    LevelParams& lv = b.level;
    // The file holds milliseconds and the board 1000 times finer units, so 60000 becomes 60000000.
    // Widening before the multiplication matters: above 2147483 ms the product no longer fits 32
    // bits.
    lv.TimeTotal = static_cast<std::int64_t>(h.time) * 1000;
    // The File copies keep what the file said. LevelFile_FromBoard saves those, so later changes
    // to the live shield, golden or weight values don't reach a saved level.
    lv.ShieldPercent = lv.FileShieldPercent = h.ShieldPercent;
    lv.LaserPercent = h.LaserPercent;
    lv.GoldenPercent = lv.FileGoldenPercent = h.GoldenPercent;
    lv.BombPercent = h.BombPercent;
    lv.FrozenPercent = h.FrozenPercent;
    lv.Coin1Proc = h.Coin1Proc;
    lv.Coin2Proc = h.Coin2Proc;
    lv.ManaBottleGenPeriod = h.ManaBottleGenPeriod;
    lv.FrozenGenPeriod = h.FrozenGenPeriod;
    lv.PesticideProc = h.PesticideProc;
    lv.WaterProc = h.WaterProc;
    lv.PieceKindWeights = file.weights;
    lv.FileWeights = file.weights;
    PieceBag_Build(b);
    Level_Init(b);

    // Stays 1 while cells and pieces are placed, and is back to 0 before EndFrame and the
    // computeFrameHoles callback run.
    b.LevelLoading = 1;
    for (int y = 0; y < b.TableDY; ++y) {
        for (int x = 0; x < b.TableDX; ++x) {
            const LevelDataCell& rec = file.At(x, y);
            Table_cell& c = b.Cell(x, y);
            c.void_ = rec.void_;
            c.background = rec.background;
            c.bg_initial = rec.bg_initial;
            c.ContTile = rec.ContTile;
            c.autospawn = rec.autospawn;
            c.proxy = rec.proxy;
            c.bottom_line = rec.bottom_line;
            c.img = b.rng->Int(1, 39);
            // Needs the background set just above. Both image picks are random and not stored in
            // the file, so two loads of one level can look different.
            c.img_id = Board_RandomTileVariant(b, c.background);
            if (c.piece_id != nullptr) Board_DetachPiece(b, c.piece_id);
            // Colour 0 means an empty cell; locks, bomb, laser, frozen and golden in such a record
            // are ignored.
            if (rec.color != 0) {
                Piece* p = Piece_CreateByKind(b, Board_CellLeft(b, x), Board_CellTop(b, y), rec.color);
                p->shields_count = rec.locks;
                p->bomb = rec.bomb;
                p->laser = rec.laser;
                p->frozen = rec.frozen;
                p->golden = rec.golden;
                Board_SetCellPiece(b, x, y, p);
            }
        }
    }
    b.LevelLoading = 0;
    b.Pieces.EndFrame();
    if (b.asks.computeFrameHoles) b.asks.computeFrameHoles();
}

// Parses into a local file first, so a refused level leaves the board's cells and settings as they
// were, though the read may have drawn from the board's rng. Warnings are logged and shown even
// when the read then fails.
bool Level_LoadFromBytes(Board& b, plat::Bytes bytes, const std::string& name, std::string* error) {
    LevelFile file;
    LevelReadResult r = LevelFile_Read(bytes, name, *b.rng, file);
    for (const std::string& w : r.warnings) {
        Log("Level_Load: " + name + ": " + w);
        plat::Notice_Show("Level file", w);
    }
    if (!r.ok) {
        Log("Level_Load: " + r.error);
        if (error) *error = r.error;
        return false;
    }
    Level_Apply(b, file);
    return true;
}

namespace {
std::string Lower(std::string s) {
    // Taking unsigned char keeps bytes above 127 from reaching tolower as negative values, which
    // is undefined.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return s;
}
}  // namespace

// The file is opened under the lower-cased path, while messages keep the caller's spelling.
bool Level_Load(Board& b, const std::string& path, std::string* error) {
    std::string lower = Lower(path);
    auto stream = plat::OpenStream(lower, plat::FileMode::Read);
    if (!stream) {
        std::string why = "cant open file level file " + path;
        Log("Level_Load: " + why);
        if (error) *error = why;
        return false;
    }
    // A negative size is clamped to 0, as the cast would turn it into a huge allocation. An empty
    // file skips the read and is left for LevelFile_Read to judge.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::max<std::int64_t>(stream->Size(), 0)));
    if (!bytes.empty() && !stream->ReadBytes(bytes.data(), bytes.size())) {
        std::string why = "cant read level file " + path;
        Log("Level_Load: " + why);
        if (error) *error = why;
        return false;
    }
    return Level_LoadFromBytes(b, plat::Bytes{bytes.data(), bytes.size()}, path, error);
}

// The reverse of Level_Apply, field by field.
LevelFile LevelFile_FromBoard(const Board& b) {
    LevelFile f;
    LevelHeader& h = f.header;
    const LevelParams& lv = b.level;
    h.bytesize = 64;
    h.table_dx = b.TableDX;
    h.table_dy = b.TableDY;
    // Saves the level's full time, not what is left; the division drops any part below a
    // millisecond.
    h.time = static_cast<std::int32_t>(lv.TimeTotal / 1000);
    h.cell_bytesize = 64;
    h.ShieldPercent = lv.FileShieldPercent;
    h.LaserPercent = lv.LaserPercent;
    h.GoldenPercent = lv.FileGoldenPercent;
    h.BombPercent = lv.BombPercent;
    h.FrozenPercent = lv.FrozenPercent;
    h.Coin1Proc = lv.Coin1Proc;
    h.Coin2Proc = lv.Coin2Proc;
    h.ManaBottleGenPeriod = lv.ManaBottleGenPeriod;
    h.FrozenGenPeriod = lv.FrozenGenPeriod;
    h.PesticideProc = lv.PesticideProc;
    h.WaterProc = lv.WaterProc;
    f.weights = lv.FileWeights;
    // table_dx must be in the header by now, because At uses it as the row stride.
    f.cells.resize(static_cast<std::size_t>(b.TableDX * b.TableDY));
    for (int y = 0; y < b.TableDY; ++y) {
        for (int x = 0; x < b.TableDX; ++x) {
            const Table_cell& c = b.Cell(x, y);
            LevelDataCell& rec = f.At(x, y);
            rec = LevelDataCell{};
            rec.void_ = c.void_;
            rec.background = c.background;
            rec.bg_initial = c.bg_initial;
            rec.ContTile = c.ContTile;
            rec.autospawn = c.autospawn;
            rec.proxy = c.proxy;
            rec.bottom_line = c.bottom_line;
            const Piece* p = c.piece_id;
            // Rockets fly over the board and are never part of a cell's record.
            if (p != nullptr && p->color != kKindRocket) {
                rec.color = p->color;
                rec.locks = p->shields_count;
                rec.bomb = p->bomb;
                rec.laser = p->laser;
                rec.frozen = p->frozen;
                rec.golden = p->golden;
            }
        }
    }
    return f;
}

// The board is only read; a failed write is logged, shown to the player and returned as false.
bool Level_Save(Board& b, const std::string& path) {
    std::vector<std::uint8_t> bytes = LevelFile_Write(LevelFile_FromBoard(b));
    if (!plat::File_WriteAtomic(path, bytes.data(), bytes.size())) {
        std::string why = "cant create level file" + path;
        Log("Level_Save: " + why);
        plat::Notice_Show("Level file", why);
        return false;
    }
    return true;
}

std::string Level_FileName(int level) {
    // Level 7 gives "007" and 1000 keeps all four digits; 16 bytes hold any 32-bit int.
    char num[16];
    std::snprintf(num, sizeof num, "%03d", level);
    return std::string(".\\levels\\qar_level_") + num + ".lev";
}

bool Level_LoadByNumber(Board& b, std::string* error) {
    return Level_Load(b, "incbin::" + Level_FileName(b.LevelCrt), error);
}
