// The board: a fixed 48 x 48 grid of cells of which a level uses its own
// width and height, the pieces lying in it, its geometry on screen and the
// level-wide values the board rules read. One Board value holds all of it, so
// tests and tools can run a board of their own; the game uses GameBoard.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "board/board_asks.h"
#include "board/hint_state.h"
#include "board/piece.h"

namespace plat { class Random; }

constexpr int kBoardMax = 48;
constexpr int kBoardCells = kBoardMax * kBoardMax;

// One corner point of the board's frame: which frame lines leave it
// northwards, eastwards, southwards and westwards (-1 not yet set, 1 a line,
// 0 none). The four codes pick one of the corner pictures.
struct BorderSlot {
    int N = -1, E = -1, S = -1, W = -1;
    void Reset() { N = E = S = W = -1; }
};

struct Table_cell {
    // Hot fields first: the per-frame passes read only these.
    Piece* piece_id = nullptr;
    Piece* busy = nullptr;
    int void_ = 0;  // `void`
    int proxy = 0;
    int autospawn = 0;
    int autospawn_timer = 100;
    int busy_delay = 0;
    int background = 1;
    int bg_initial = 1;
    int bottom_line = 0;
    int ContTile = -1;
    int img_id = 0;
    int DelayEffect = 0;
    float alpha = 0;
    int Cycle_Cnt = 0;
    int delay_timer = 0, anim_timer = 0;
    int img = 0;
    BorderSlot border_ne, border_nw, border_se, border_sw;
    int border_sides = 0;
};

// Level-wide values set by the level file and read by the board rules.
struct LevelParams {
    int ShieldPercent = 0, LaserPercent = 0, GoldenPercent = 0, BombPercent = 0, FrozenPercent = 0;
    int Coin1Proc = 0, Coin2Proc = 0, ManaBottleGenPeriod = 0, FrozenGenPeriod = 0;
    int PesticideProc = 0, WaterProc = 0;
    std::array<int, 32> PieceKindWeights{};
    // As the file gave them, before the spawn bag adjusted them (what a save writes).
    std::array<int, 32> FileWeights{};
    int FileShieldPercent = 0, FileGoldenPercent = 0;
    std::int64_t TimeTotal = 0;  // microseconds
};

struct SpawnBag {
    std::array<int, 500> entries{};
    int SpawnBagCount = 0;
    int SpawnBagKinds = 0;
    int LastRandomColour = 0;
};

// One shared-sound record: how many removals asked for it this match and where.
struct SharedSoundRecord {
    int count = 0;
    float x = 0, y = 0;
    float rate = 1.0f;
};

struct Board {
    Board();
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    std::array<Table_cell, kBoardCells> cells;
    int TableDX = 9, TableDY = 9;

    Table_cell& Cell(int x, int y) { return cells[static_cast<std::size_t>(x + y * kBoardMax)]; }
    const Table_cell& Cell(int x, int y) const { return cells[static_cast<std::size_t>(x + y * kBoardMax)]; }

    // Geometry.
    int CellDX = 48, CellDY = 48, CellHalfDX = 24, CellHalfDY = 24;
    int TableX0 = 0, TableY0 = 0;
    int TablePixW = 0, TablePixH = 0, TableViewW = 0, TableViewH = 0;
    int TableScrollX = 0, TableScrollY = 0;
    float PieceScaleX = 1.0f, PieceScaleY = 1.0f;
    Point HoveredCell;
    int HoverValid = 0;
    Point PointerBoardPos;

    // When cell > 0 a level load lays the board out with these instead of the screen's play area.
    struct FixedGeometry {
        int cell = 0, x0 = 0, y0 = 0;
    } fixedGeometry;

    // Pieces.
    PieceList Pieces;
    int NextPieceId = 1;
    // Pieces whose under_proxy was set since the last clear, so the clear at
    // the start of a frame need not visit every piece.
    std::vector<Piece*> UnderProxyMarked;
    float PieceStartSpeed = 1000.0f, PieceMaxSpeed = 1000.0f, PieceGravity = 1500.0f;
    int TwinkleTimer = 0;
    Piece CellReservedMarker;  // only ever a `busy` value

    // Level values.
    LevelParams level;
    SpawnBag bag;
    int LevelCrt = 1;
    int LevelFailCount = 0;
    int LevelWinPhase = 0;
    int LevelLoading = 0;
    std::int64_t TimeLeft = 0, TimeCredit = 0;
    int HintTimer = 0;
    HintSearch hint;  // the latest hint search (hints.cpp)
    int RevealActive = 0;  // no swaps while the level-start reveal runs

    // Special pieces.
    int RocketVertical = 0;        // direction of new rockets: 1 while a rocket fires a launcher it hits
    float FrozenSpawnTimer = 0;    // seconds to the next random freeze

    // Selection (swap).
    Point SelectedCell;
    int SelectionActive = 0;
    int DragActive = 0;

    // Match state.
    int MatchMinLen = 3;
    std::vector<Point> MatchList;
    int MatchCount = 0;
    int MatchColour = 0;
    int MatchFromSwap = 0;
    int MatchHasTar = -1;
    int MatchHasBacteria = 0;
    int MatchHasLaser = 0;
    int RemovalSoundDelay = 0;
    int RemovalCount = 0;
    float RemovalPitch = 1.0f;
    std::array<SharedSoundRecord, 28> SoundRecords{};

    // Match scratch, valid for a cell only while its stamp equals the search
    // generation, so starting a search clears nothing.
    struct Scratch {
        std::uint32_t stamp = 0;
        std::uint8_t scanBits = 0;   // 1 scanned vertically, 2 horizontally
        bool inMatch = false;
        int colour = -1;             // colour the cell was matched as
    };
    std::vector<Scratch> scratch;  // kBoardCells, indexed like cells
    std::uint32_t searchGen = 0;
    std::vector<Point> RunCellsA, RunCellsB;
    int RunCountA = 0, RunCountB = 0;
    int RunColourA = 0, RunColourB = 0;
    struct ScanUndo {
        int cell;
        std::uint8_t bits;
        int colour;
    };
    std::vector<ScanUndo> undoA, undoB;

    plat::Random* rng = nullptr;
    BoardAsks asks;
};

// The game's one board (drawn from plat::GameRandom()).
extern Board GameBoard;

// Play area on the 800 x 600 screen.
constexpr int kAreaLeft = 20;
constexpr int kAreaTop = 43;
int AreaW();
int AreaH();

extern const int TileVariantCounts[3];

// Start-up: the board's cells reset and its match buffers ready.
void Board_Create(Board& b);
inline bool Board_IsInside(const Board& b, int x, int y) { return x >= 0 && x < b.TableDX && y >= 0 && y < b.TableDY; }
void Board_Reset(Board& b);
// Cell size from the level size and the play area (with the clamps for small boards).
void Board_ComputeCellSize(Board& b, int areaW, int areaH);
void Board_Center(Board& b, int areaLeft, int areaTop, int areaW, int areaH);
// Fixed geometry for tests and tools: square cells of `cell` pixels with cell (0, 0) at (x0, y0).
void Board_SetGeometry(Board& b, int cell, int x0, int y0);
// (Board_Center and Board_SetGeometry end with asks.geometryChanged.)
void Board_UpdateHover(Board& b, int mouseX, int mouseY);
// Cell under a board-pixel position; false outside the level.
bool Board_CellAt(const Board& b, int px, int py, int& cx, int& cy);
int Board_CellLeft(const Board& b, int x);
int Board_CellTop(const Board& b, int y);
// A random tile image variant for a layer count.
int Board_RandomTileVariant(Board& b, int layers);
// Non-void cells with a tile layer left.
int Board_CountTilesLeft(const Board& b);
