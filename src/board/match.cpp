// Finding matches: runs of three or more pieces of one colour from a start
// cell, flooded into the whole connected group. Multicolour pieces are
// wildcards only in searches that come from the player's swap.
//
// A run that turns out too short is rolled back: its cells lose the scan
// marks and colours it gave them, so a later run through them still counts
// them. Being scanned and being in the match are kept apart.
#include <array>
#include <cstdint>

#include "board/board_ops.h"

namespace {

Board::Scratch& ScratchAt(Board& b, int x, int y) {
    Board::Scratch& s = b.scratch[static_cast<std::size_t>(x + y * kBoardMax)];
    if (s.stamp != b.searchGen) {
        s.stamp = b.searchGen;
        s.scanBits = 0;
        s.inMatch = false;
        s.colour = -1;
    }
    return s;
}

bool NeverJoinsRuns(int kind) {
    return kind == kKindLauncher || kind == kKindBottomLine || kind == kKindManaBottle || kind == kKindCoin1 ||
           kind == kKindCoin2;
}

void UndoRun(Board& b, std::vector<Board::ScanUndo>& undo) {
    for (auto it = undo.rbegin(); it != undo.rend(); ++it) {
        Board::Scratch& s = b.scratch[static_cast<std::size_t>(it->cell)];
        s.scanBits = it->bits;
        s.colour = it->colour;
    }
    undo.clear();
}

void AppendToMatch(Board& b, const std::vector<Point>& cells) {
    for (const Point& p : cells) {
        Board::Scratch& s = ScratchAt(b, p.x, p.y);
        if (s.inMatch) continue;
        s.inMatch = true;
        b.MatchList.push_back(p);
    }
    b.MatchCount = static_cast<int>(b.MatchList.size());
}

// Same kind next to the start in some direction: without it no run can form
// (searches outside the player's swap have no wildcards).
bool HasSameKindNeighbour(const Board& b, int x, int y, int kind) {
    static const int d[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& o : d) {
        int nx = x + o[0], ny = y + o[1];
        if (!Board_IsInside(b, nx, ny)) continue;
        const Piece* q = b.Cell(nx, ny).piece_id;
        if (q != nullptr && q->color == kind) return true;
    }
    return false;
}

}  // namespace

void Board_InitMatch(Board& b) {
    b.MatchMinLen = 3;
    b.MatchList.clear();
    b.MatchCount = 0;
}

bool Board_CellMatchable(Board& b, int x, int y, int allowWild, int checkShields) {
    b.MatchCount = 0;
    if (!Board_IsInside(b, x, y)) return false;
    const Table_cell& c = b.Cell(x, y);
    const Piece* p = c.piece_id;
    if (c.void_ != 0 || c.proxy != 0 || p == nullptr) return false;
    if (p->falling != 0 || p->swap_state != 0 || p->frozen != 0) return false;
    if (checkShields == 1 && p->shields_count > 0) return false;
    if (p->color == kKindLauncher) return false;
    if (p->color == kKindMulticolor && allowWild != 1) return false;
    return true;
}

void Board_ResetMatch(Board& b) {
    if (++b.searchGen == 0) {
        for (auto& s : b.scratch) s.stamp = 0;
        b.searchGen = 1;
    }
    b.MatchList.clear();
    b.MatchCount = 0;
    b.MatchHasBacteria = 0;
    b.MatchHasTar = -1;
    b.MatchHasLaser = 0;
}

int Board_ScanRunStep(Board& b, int x, int y, int dir, int side) {
    if (!Board_IsInside(b, x, y)) return -1;
    const Table_cell& c = b.Cell(x, y);
    if (c.void_ != 0 || c.proxy > 0) return -1;
    Board::Scratch& s = ScratchAt(b, x, y);
    const std::uint8_t bit = dir == 1 ? 1 : 2;
    if (s.scanBits & bit) return -1;
    const Piece* p = c.piece_id;
    if (p == nullptr || p->falling != 0 || p->swap_state != 0 || p->frozen != 0 || NeverJoinsRuns(p->color)) return -1;

    int& colour = side == 1 ? b.RunColourA : b.RunColourB;
    const bool wild = b.MatchFromSwap == 1;
    if (colour == kKindMulticolor && wild) {
        colour = p->color;
    } else if (!(p->color == kKindMulticolor && wild) && p->color != colour) {
        return -1;
    }
    const int oldColour = s.colour;
    if (s.colour == -1 || (s.colour == kKindMulticolor && wild)) {
        s.colour = colour;
    } else if (s.colour != colour) {
        return -1;
    }
    auto& undo = side == 1 ? b.undoA : b.undoB;
    undo.push_back({x + y * kBoardMax, s.scanBits, oldColour});
    (side == 1 ? b.RunCellsA : b.RunCellsB).push_back(Point{x, y});
    s.scanBits |= bit;
    return 1;
}

void Board_ScanRun(Board& b, int x, int y, int dir) {
    b.RunCellsA.clear();
    b.RunCellsB.clear();
    b.undoA.clear();
    b.undoB.clear();
    b.RunColourA = b.RunColourB = ScratchAt(b, x, y).colour;
    const int dx = dir == 1 ? 0 : 1, dy = dir == 1 ? 1 : 0;
    for (int cx = x + dx, cy = y + dy; Board_ScanRunStep(b, cx, cy, dir, 1) == 1; cx += dx, cy += dy) {
    }
    for (int cx = x - dx, cy = y - dy; Board_ScanRunStep(b, cx, cy, dir, 2) == 1; cx -= dx, cy -= dy) {
    }
    const std::size_t need = static_cast<std::size_t>(b.MatchMinLen - 1);
    bool keepA, keepB;
    if (b.RunColourA == b.RunColourB || b.RunColourA == kKindMulticolor || b.RunColourB == kKindMulticolor) {
        keepA = keepB = b.RunCellsA.size() + b.RunCellsB.size() >= need;
    } else {
        // A wildcard start between two colours: each side is a run of its own.
        keepA = b.RunCellsA.size() >= need;
        keepB = b.RunCellsB.size() >= need;
    }
    if (!keepA) {
        UndoRun(b, b.undoA);
        b.RunCellsA.clear();
    }
    if (keepB) {
        b.RunCellsA.insert(b.RunCellsA.end(), b.RunCellsB.begin(), b.RunCellsB.end());
    } else {
        UndoRun(b, b.undoB);
    }
    b.RunCellsB.clear();
    b.RunCountA = static_cast<int>(b.RunCellsA.size());
    b.RunCountB = 0;
}

void Board_FindMatchAt(Board& b, int x, int y, int fromSwap, int checkShields) {
    if (!Board_CellMatchable(b, x, y, fromSwap, checkShields)) return;
    b.MatchFromSwap = fromSwap;
    b.MatchColour = b.Cell(x, y).piece_id->color;
    Board_ResetMatch(b);
    b.MatchList.push_back(Point{x, y});
    b.MatchCount = 1;
    Board::Scratch& start = ScratchAt(b, x, y);
    start.scanBits = 3;
    start.colour = b.MatchColour;
    start.inMatch = true;
    if (fromSwap != 1 && !HasSameKindNeighbour(b, x, y, b.MatchColour)) return;

    const int need = b.MatchMinLen - 1;
    for (int dir = 1; dir <= 2; ++dir) {
        Board_ScanRun(b, x, y, dir);
        if (b.RunCountA >= need) AppendToMatch(b, b.RunCellsA);
    }
    if (b.MatchCount < b.MatchMinLen) return;

    for (bool added = true; added;) {
        added = false;
        const std::size_t entries = b.MatchList.size();
        for (std::size_t i = 0; i < entries; ++i) {
            const Point e = b.MatchList[i];
            const std::uint8_t bitsAtRead = ScratchAt(b, e.x, e.y).scanBits;
            const std::size_t before = b.MatchList.size();
            if (!(bitsAtRead & 1)) {
                Board_ScanRun(b, e.x, e.y, 1);
                if (b.RunCountA >= need) AppendToMatch(b, b.RunCellsA);
            }
            if (!(bitsAtRead & 2)) {
                Board_ScanRun(b, e.x, e.y, 2);
                if (b.RunCountA >= need) AppendToMatch(b, b.RunCellsA);
            }
            if (b.MatchList.size() != before) added = true;
        }
    }

    for (const Point& m : b.MatchList) {
        const Piece* p = b.Cell(m.x, m.y).piece_id;
        if (p == nullptr) continue;
        if (p->laser) b.MatchHasLaser = 1;
        if (p->color == kKindTar) b.MatchHasTar = 1;
        else if (p->color == kKindBacteria1) b.MatchHasBacteria = 1;
    }
}

bool Board_AnyPieceFalling(const Board& b) {
    for (std::size_t i = 0; i < b.Pieces.Size(); ++i) {
        const Piece* p = b.Pieces.At(i);
        if (p->alive && p->falling != 0) return true;
    }
    return false;
}

void Board_ResolveMatches(Board& b) {
    if (Board_AnyPieceFalling(b)) return;
    // Empty cells, and most cells of a settled board, which have no neighbour
    // of their kind: a search from them ends at once with only its start cell. The kinds are
    // read once into a compact grid to find those cells; after a removal the
    // grid is stale and each cell is checked on the board itself.
    constexpr int kW = kBoardMax + 2;
    static thread_local std::array<std::int8_t, kW * kW> kinds;
    const int W = b.TableDX, H = b.TableDY;
    // The frame around the level reads as empty; the level's rows are read row by row.
    for (int x = 0; x < W + 2; ++x) {
        kinds[static_cast<std::size_t>(x)] = -1;
        kinds[static_cast<std::size_t>((H + 1) * kW + x)] = -1;
    }
    for (int y = 0; y < H; ++y) {
        std::int8_t* row = &kinds[static_cast<std::size_t>((y + 1) * kW)];
        row[0] = -1;
        row[W + 1] = -1;
        const Table_cell* cells = &b.Cell(0, y);
        for (int x = 0; x < W; ++x) {
            const Piece* p = cells[x].piece_id;
            row[x + 1] = p ? static_cast<std::int8_t>(p->color) : static_cast<std::int8_t>(-1);
        }
    }
    bool gridValid = true;
    bool lastSkipped = false;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            bool lonely;
            if (gridValid) {
                const std::size_t i = static_cast<std::size_t>((y + 1) * kW + x + 1);
                const int k = kinds[i];
                lonely = k < 0 || (kinds[i - 1] != k && kinds[i + 1] != k && kinds[i - kW] != k && kinds[i + kW] != k);
            } else {
                const Piece* p = b.Cell(x, y).piece_id;
                lonely = p == nullptr || !HasSameKindNeighbour(b, x, y, p->color);
            }
            lastSkipped = lonely;
            if (lonely) continue;
            Board_FindMatchAt(b, x, y, 0, 0);
            if (b.MatchCount >= b.MatchMinLen) gridValid = false;
            Board_RemoveMatches(b);
        }
    }
    // What the last cell's search would have left.
    if (lastSkipped && W > 0 && H > 0) b.MatchCount = Board_CellMatchable(b, W - 1, H - 1, 0, 0) ? 1 : 0;
}
