// The level designer. Each level is built from a board shape, a layer
// pattern and a difficulty value; the pieces at the start are drawn so that
// nothing matches yet and at least one swap does.
#include "board/level_design.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "board/board.h"
#include "board/board_ops.h"
#include "board/cont_tiles.h"
#include "board/level.h"
#include "platform/random.h"

namespace {

using Mask = std::vector<std::vector<int>>;  // [y][x], 1 = void

// Difficulty 0..1 over the 150 levels: rising through each city and over the
// whole game, easier right after a new city begins and on every fifth level.
double Difficulty(int level) {
    const int city = (level - 1) * 7 / kLevelCount;
    const int cityStart = (city * kLevelCount + 6) / 7 + 1;
    const double inCity = std::min(1.0, (level - cityStart) / 21.0);
    double d = 0.1 * city + 0.35 * inCity + 0.1;
    if (level % 5 == 0) d -= 0.15;
    if (level - cityStart < 2) d -= 0.1;
    return std::clamp(d, 0.0, 1.0);
}

// Board shapes; `v` is the variant knob of the shape.
enum Shape { kFull, kCutCorners, kDiamond, kCross, kRing, kHourglass, kHoles, kHShape, kStairs, kLShape, kTwinIslands, kZigzag, kShapeCount };

Mask MakeShape(int shape, int W, int H, int v) {
    Mask m(static_cast<std::size_t>(H), std::vector<int>(static_cast<std::size_t>(W), 0));
    const double cx = (W - 1) / 2.0, cy = (H - 1) / 2.0;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const int mx = std::min(x, W - 1 - x), my = std::min(y, H - 1 - y);  // distance to the nearest edge
            bool hole = false;
            switch (shape) {
                case kCutCorners: hole = mx + my < 1 + v % 3; break;
                case kDiamond: hole = std::abs(x - cx) / (W / 2.0) + std::abs(y - cy) / (H / 2.0) > 1.25; break;
                case kCross: hole = mx < W / 4 - (v % 2) && my < H / 4 - (v % 2); break;
                case kRing: hole = std::abs(x - cx) < W / 6.0 && std::abs(y - cy) < H / 6.0; break;
                case kHourglass: hole = std::abs(x - cx) > 2.0 + std::abs(y - cy) * (W / static_cast<double>(H)) * 0.9; break;
                case kHoles: hole = mx % 4 == 2 && my % 4 == 2; break;
                case kHShape: hole = std::abs(x - cx) < 1.6 && my < H / 3; break;
                case kStairs: hole = x + (H - 1 - y) < (W + H) / 4 - 1 + v % 2; break;
                case kLShape: hole = x > W / 2 + 1 && y < H / 2 - 1; break;
                case kTwinIslands: hole = std::abs(x - cx) < 1.6 && (y < H / 3 || y > H - 1 - H / 3); break;
                case kZigzag: hole = (x < W / 3 && y < H / 4) || (x > W - 1 - W / 3 && y > H - 1 - H / 4); break;
                default: break;
            }
            m[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = hole ? 1 : 0;
        }
    }
    return m;
}

bool IsVoid(const Mask& m, int x, int y) {
    if (y < 0 || y >= static_cast<int>(m.size()) || x < 0 || x >= static_cast<int>(m[0].size())) return true;
    return m[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] != 0;
}

// A cell no line of three can pass through could never be matched: it goes.
void DropUnmatchableCells(Mask& m) {
    const int H = static_cast<int>(m.size()), W = static_cast<int>(m[0].size());
    for (bool changed = true; changed;) {
        changed = false;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                if (IsVoid(m, x, y)) continue;
                bool line = false;
                for (int s = -2; s <= 0 && !line; ++s) {
                    line = line || (!IsVoid(m, x + s, y) && !IsVoid(m, x + s + 1, y) && !IsVoid(m, x + s + 2, y));
                    line = line || (!IsVoid(m, x, y + s) && !IsVoid(m, x, y + s + 1) && !IsVoid(m, x, y + s + 2));
                }
                if (!line) {
                    m[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = 1;
                    changed = true;
                }
            }
    }
}

// Layer patterns: a priority per cell; the highest get layers first.
double LayerPriority(int pattern, int x, int y, int W, int H) {
    const double cx = (W - 1) / 2.0, cy = (H - 1) / 2.0;
    const double dx = std::abs(x - cx) / std::max(1.0, cx), dy = std::abs(y - cy) / std::max(1.0, cy);
    switch (pattern % 6) {
        case 0: return 2.0 - (dx + dy);                              // centre first
        case 1: return std::max(dx, dy);                              // frame first
        case 2: return (y % 2 == 0 ? 1.0 : 0.0) + 0.5 * (1 - dy);     // stripes
        case 3: return 1.0 - dy + ((x + y) % 2) * 0.4;                // middle rows, checkered
        case 4: return static_cast<double>(y) / H + 0.3 * (1 - dx);   // bottom first
        default: return std::abs(dx - dy) < 0.25 ? 2.0 - dx : 1.0 - dx;  // diagonals
    }
}

struct Design {
    int level;
    double d;
    plat::Random rng;
};

int Between(plat::Random& r, int lo, int hi) { return r.Int(lo, hi); }

// Kind for a cell so that no run of three forms with the cells already drawn.
int DrawKind(plat::Random& r, const LevelFile& f, const std::vector<int>& bag, int x, int y) {
    auto kindAt = [&](int xx, int yy) {
        if (xx < 0 || yy < 0) return -1;
        const LevelDataCell& c = f.At(xx, yy);
        return c.void_ ? -1 : c.color;
    };
    for (int tries = 0; tries < 64; ++tries) {
        int k = bag[static_cast<std::size_t>(r.Int(0, static_cast<int>(bag.size()) - 1))];
        bool run = (kindAt(x - 1, y) == k && kindAt(x - 2, y) == k) || (kindAt(x, y - 1) == k && kindAt(x, y - 2) == k);
        if (!run) return k;
    }
    for (int k = 1; k <= 7; ++k)
        if (!((kindAt(x - 1, y) == k && kindAt(x - 2, y) == k) || (kindAt(x, y - 1) == k && kindAt(x, y - 2) == k))) return k;
    return 1;
}

// Mirror partner of a cell for symmetric placements.
void PlaceSymmetric(LevelFile& f, int x, int y, bool symmetric, auto&& place) {
    place(f.At(x, y));
    const int mx = f.header.table_dx - 1 - x;
    if (symmetric && mx != x) place(f.At(mx, y));
}

bool ColumnClearBelow(const LevelFile& f, int x, int y) {
    for (int yy = y; yy < f.header.table_dy; ++yy) {
        const LevelDataCell& c = f.At(x, yy);
        if (c.void_) return yy > y;  // leaves above a void cell
        if (c.proxy || c.locks) return false;
    }
    return true;
}

// How many cells the column's unbroken stretch through (x, y) holds. A cell
// in a stretch shorter than a run can only be matched across and is refilled
// only by pieces sliding in, so a tile layer there could stay for good.
int ColumnStretch(const LevelFile& f, int x, int y) {
    int top = y, bottom = y;
    while (top > 0 && !f.At(x, top - 1).void_) --top;
    while (bottom + 1 < f.header.table_dy && !f.At(x, bottom + 1).void_) ++bottom;
    return bottom - top + 1;
}

// The same along the row. A cell in a row stretch shorter than a run can only
// be matched by a run down its own column, which comes rarely enough that
// its last tile can outlast the clock.
int RowStretch(const LevelFile& f, int x, int y) {
    int left = x, right = x;
    while (left > 0 && !f.At(left - 1, y).void_) --left;
    while (right + 1 < f.header.table_dx && !f.At(right + 1, y).void_) ++right;
    return right - left + 1;
}

bool TileLayerFits(const LevelFile& f, int x, int y) { return ColumnStretch(f, x, y) >= 3 && RowStretch(f, x, y) >= 3; }

// Rows a bottom-line piece from (x, y) falls before it leaves the board.
int BottomLineDrop(const LevelFile& f, int x, int y) {
    int yy = y;
    while (yy + 1 < f.header.table_dy && !f.At(x, yy + 1).void_) ++yy;
    return yy - y;
}

void MarkSpawnCells(LevelFile& f) {
    const int W = f.header.table_dx, H = f.header.table_dy;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            LevelDataCell& c = f.At(x, y);
            if (c.void_) continue;
            const bool fedFromAbove = y > 0 && !f.At(x, y - 1).void_ && f.At(x, y - 1).proxy == 0 && f.At(x, y - 1).locks == 0;
            c.autospawn = fedFromAbove ? 0 : 1;
        }
}

// Tar comes from level 10, after the first levels have shown everything
// else, then on every third level. Never together with bottom-line pieces:
// one swapped over a tar could never get down.
bool HasTar(int level) { return level >= 10 && level % 3 == 1; }

// Whether a piece resting in (x, y - 1) or beside it could slide down into
// column x at row y: only where nothing above feeds the cell, under a hole,
// an overlay or a chained piece before any spawn cell. Overlays and chains
// only ever go, so the layout at the start allows the most slides.
bool SlideInto(const LevelFile& f, int x, int y) {
    if (x < 0 || x >= f.header.table_dx || f.At(x, y).void_) return false;
    for (int yy = y - 1; yy >= 0; --yy) {
        const LevelDataCell& c = f.At(x, yy);
        if (c.void_ || c.proxy || c.locks) return true;
        if (c.autospawn) return false;
    }
    return false;
}

// Every cell a tar piece starting in (x, y) may come to: straight down its
// column and down any slide the board allows. A flag a cell.
std::vector<char> TarReach(const LevelFile& f, int x, int y) {
    const int W = f.header.table_dx, H = f.header.table_dy;
    std::vector<char> reach(static_cast<std::size_t>(W * H), 0);
    std::vector<int> todo{x + y * W};
    reach[static_cast<std::size_t>(x + y * W)] = 1;
    while (!todo.empty()) {
        const int at = todo.back(), cx = at % W, cy = at / W;
        todo.pop_back();
        if (cy + 1 >= H) continue;
        auto add = [&](int nx) {
            const std::size_t i = static_cast<std::size_t>(nx + (cy + 1) * W);
            if (reach[i]) return;
            reach[i] = 1;
            todo.push_back(nx + (cy + 1) * W);
        };
        if (!f.At(cx, cy + 1).void_) add(cx);
        for (int nx : {cx - 1, cx + 1})
            if (SlideInto(f, nx, cy + 1)) add(nx);
    }
    return reach;
}

// The tar's ground: the cells all tar pieces of the board may reach.
std::vector<char> TarGround(const LevelFile& f) {
    const int W = f.header.table_dx, H = f.header.table_dy;
    std::vector<char> ground(static_cast<std::size_t>(W * H), 0);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (!f.At(x, y).void_ && f.At(x, y).color == kKindTar) {
                const std::vector<char> reach = TarReach(f, x, y);
                for (std::size_t i = 0; i < ground.size(); ++i) ground[i] |= reach[i];
            }
    return ground;
}

// A tile layer that no run could reach once tar rests in the tar's ground:
// the layer checks of TileLayerFits with that ground taken as holes.
bool LayersFitBesideTar(const LevelFile& f, const std::vector<char>& ground) {
    LevelFile holed = f;
    for (std::size_t i = 0; i < ground.size(); ++i)
        if (ground[i]) holed.cells[i].void_ = 1;
    for (int y = 0; y < f.header.table_dy; ++y)
        for (int x = 0; x < f.header.table_dx; ++x)
            if (!holed.At(x, y).void_ && holed.At(x, y).background > 0 && !TileLayerFits(holed, x, y)) return false;
    return true;
}

// Tar pieces in the lower two thirds, a column each. A tar piece is matched
// only by other tar, so the ground it may come to rest on is left bare:
// the cells with the fewest layers to take away are chosen first, and none
// that would leave a layer beside it out of every run's reach.
std::vector<int> PlaceTar(LevelFile& f, int level, std::uint32_t attempt, double d) {
    const int W = f.header.table_dx, H = f.header.table_dy;
    plat::Random r(static_cast<std::int32_t>(level * 4099 + 17 + attempt * 13));
    std::vector<std::pair<double, int>> candidates;
    for (int y = H / 3; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const LevelDataCell& c = f.At(x, y);
            if (c.void_ || c.proxy || c.locks || c.bottom_line || ColumnStretch(f, x, y) < 5) continue;
            const std::vector<char> reach = TarReach(f, x, y);
            int layers = 0;
            for (std::size_t i = 0; i < reach.size(); ++i) layers += reach[i] ? f.cells[i].background : 0;
            candidates.push_back({layers + r.Real(0.9f), x + y * W});
        }
    std::stable_sort(candidates.begin(), candidates.end());
    int want = 3 + static_cast<int>(std::lround(d * 3));
    std::vector<char> ground(static_cast<std::size_t>(W * H), 0), columnTaken(static_cast<std::size_t>(W), 0);
    std::vector<int> tar;
    for (const auto& [cost, at] : candidates) {
        if (want == 0) break;
        const int x = at % W, y = at / W;
        if (columnTaken[static_cast<std::size_t>(x)] || ground[static_cast<std::size_t>(at)]) continue;
        std::vector<char> wider = TarReach(f, x, y);
        for (std::size_t i = 0; i < wider.size(); ++i) wider[i] |= ground[i];
        LevelFile bare = f;
        for (std::size_t i = 0; i < wider.size(); ++i)
            if (wider[i]) bare.cells[i].background = bare.cells[i].bg_initial = 0;
        if (!LayersFitBesideTar(bare, wider)) continue;
        f = std::move(bare);
        ground = std::move(wider);
        columnTaken[static_cast<std::size_t>(x)] = 1;
        tar.push_back(at);
        --want;
    }
    return tar;
}

bool StartsWithAMove(const LevelFile& f, bool& matchAtStart) {
    static thread_local std::unique_ptr<Board> board;
    if (!board) board = std::make_unique<Board>();
    plat::Random r(1);
    Board& b = *board;
    b.rng = &r;
    b.asks = BoardAsks{};
    b.fixedGeometry = {48, 0, 0};
    Level_Apply(b, f);
    matchAtStart = false;
    for (int y = 0; y < b.TableDY; ++y)
        for (int x = 0; x < b.TableDX; ++x) {
            Board_FindMatchAt(b, x, y, 0, 0);
            if (b.MatchCount >= b.MatchMinLen) matchAtStart = true;
        }
    return Board_HasMove(b);
}

LevelFile Build(int level, std::uint32_t attempt) {
    Design ds{level, Difficulty(level), plat::Random(static_cast<std::int32_t>(level * 7919 + 104729 + attempt * 31))};
    plat::Random& r = ds.rng;
    const double d = ds.d;
    LevelFile f;
    LevelHeader& h = f.header;

    // Size grows with difficulty; the first levels are small and square.
    int W = 9 + static_cast<int>(std::lround(d * 8)) + Between(r, -1, 1);
    int Hh = 9 + static_cast<int>(std::lround(d * 7)) + Between(r, -1, 1);
    if (level <= 3) W = Hh = 9;
    W = std::clamp(W, 9, 17);
    Hh = std::clamp(Hh, 9, 16);
    h.table_dx = W;
    h.table_dy = Hh;

    // Shapes: plain boards at first, then the whole catalogue in a fixed rotation.
    int shape = level <= 2 ? kFull : (level <= 8 ? (level % 2 ? kCutCorners : kFull) : (level * 5 + static_cast<int>(attempt)) % kShapeCount);
    Mask mask = MakeShape(shape, W, Hh, level);
    DropUnmatchableCells(mask);
    const bool symmetric = shape != kStairs && shape != kLShape && shape != kZigzag;

    // Weights: early levels lean on four colours, later ones spread evenly.
    for (int k = 1; k <= 7; ++k) {
        const double early = k <= 4 ? 25 : 10;
        const double late = 14 + r.Int(0, 4);
        f.weights[static_cast<std::size_t>(k)] = std::clamp(static_cast<int>(std::lround(early + (late - early) * std::min(1.0, d * 1.4))), 10, 25);
    }
    std::vector<int> bag;
    for (int k = 1; k <= 7; ++k)
        for (int i = 0; i < f.weights[static_cast<std::size_t>(k)]; ++i) bag.push_back(k);

    f.cells.assign(static_cast<std::size_t>(W * Hh), LevelDataCell{});
    int cellsInPlay = 0;
    for (int y = 0; y < Hh; ++y)
        for (int x = 0; x < W; ++x) {
            LevelDataCell& c = f.At(x, y);
            c.ContTile = -1;
            c.background = c.bg_initial = 0;
            if (IsVoid(mask, x, y)) {
                c.void_ = 1;
                continue;
            }
            ++cellsInPlay;
        }

    // Tile layers: coverage and depth grow with difficulty.
    const int pattern = level * 3 + static_cast<int>(attempt);
    const double coverage = level == 1 ? 0.3 : std::clamp(0.35 + 0.65 * d, 0.35, 1.0);
    double deep = std::clamp((d - 0.2) * 0.9, 0.0, 0.7);
    if (level == 7) deep = std::max(deep, 0.15);
    std::vector<std::pair<double, int>> order;
    for (int y = 0; y < Hh; ++y)
        for (int x = 0; x < W; ++x)
            if (!f.At(x, y).void_) order.push_back({LayerPriority(pattern, x, y, W, Hh) + r.Real(0.05f), x + y * W});
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    const int tiled = std::max(1, static_cast<int>(order.size() * coverage));
    const int twoLayers = static_cast<int>(tiled * deep);
    for (int i = 0; i < tiled; ++i) {
        const int at = order[static_cast<std::size_t>(i)].second;
        if (!TileLayerFits(f, at % W, at / W)) continue;
        LevelDataCell& c = f.cells[static_cast<std::size_t>(at)];
        c.background = c.bg_initial = i < twoLayers ? 2 : 1;
    }

    // Overlays from level 4, chains from level 5 (two chains from level 6).
    auto placeSome = [&](int count, auto&& ok, auto&& place) {
        for (int tries = 0; tries < 400 && count > 0; ++tries) {
            int x = r.Int(0, W - 1), y = r.Int(1, Hh - 1);
            if (!ok(x, y)) continue;
            PlaceSymmetric(f, x, y, symmetric, place);
            count -= symmetric && W - 1 - x != x ? 2 : 1;
        }
    };
    auto plain = [&](int x, int y) {
        const LevelDataCell& c = f.At(x, y);
        return !c.void_ && !c.proxy && !c.locks && !f.At(W - 1 - x, y).void_;
    };
    if (level >= 4) {
        const int overlays = level == 4 ? 4 : static_cast<int>(cellsInPlay * (0.02 + 0.08 * d)) * ((level % 3) != 0);
        placeSome(std::max(overlays, level == 4 ? 4 : 0), plain, [&](LevelDataCell& c) { c.proxy = 1 + (level > 60 && r.Int(0, 3) == 0); });
    }
    if (level >= 5) {
        const int chains = level <= 6 ? 4 : static_cast<int>(cellsInPlay * (0.015 + 0.06 * d)) * ((level % 4) != 1);
        const int twoFrom = 6;
        int placedTwo = 0;
        placeSome(chains, plain, [&](LevelDataCell& c) {
            c.locks = level >= twoFrom && (level == 6 ? placedTwo++ < 2 : r.Int(0, 2) == 0) ? 2 : 1;
        });
    }
    if (level == 7) {
        bool have = false;
        for (const auto& c : f.cells) have = have || (!c.void_ && c.background == 2 && c.proxy == 0);
        if (!have)
            for (auto& c : f.cells)
                if (!c.void_ && c.proxy == 0) {
                    c.background = c.bg_initial = 2;
                    break;
                }
    }

    MarkSpawnCells(f);

    // Bottom-line cells on levels 3-5 and then on every third level, away
    // from the two outer columns on each side while there is room: a piece
    // there is hard to bring down, since few runs reach it. Columns with a
    // long fall come last: the rows under such a piece can settle into a
    // pattern that no swap changes, and then it never gets down.
    if ((level >= 3 && level <= 5) || (level > 5 && level % 3 == 0)) {
        int want = 1 + static_cast<int>(d * 3);
        const int shortDrop = std::max(4, Hh / 2);
        const int stride = W % 5 == 0 ? 7 : 5;  // steps through every column
        for (int pass = 0; pass < 4 && want > 0; ++pass) {
            const bool outerPass = pass % 2 == 1, anyDrop = pass >= 2;
            for (int x0 = 0; x0 < W && want > 0; ++x0) {
                const int x = (x0 * stride + level) % W;
                if ((x < 2 || x >= W - 2) != outerPass) continue;
                for (int y = 0; y < Hh; ++y) {
                    LevelDataCell& c = f.At(x, y);
                    if (c.void_) continue;
                    if (c.autospawn && !c.bottom_line && ColumnClearBelow(f, x, y) &&
                        (anyDrop || BottomLineDrop(f, x, y) <= shortDrop)) {
                        c.bottom_line = 1;
                        --want;
                    }
                    break;
                }
            }
        }
    }

    // Collectible chances.
    h.Coin1Proc = level >= 2 ? Between(r, 2, 5) : 0;
    h.Coin2Proc = level >= 2 ? Between(r, 0, 3) : 0;
    h.PesticideProc = (level >= 2 && level <= 3) ? Between(r, 2, 5) : (level > 8 ? Between(r, 0, 4) : 0);
    h.WaterProc = (level >= 2 && level <= 3) ? Between(r, 2, 5) : (level > 8 ? Between(r, 0, 4) : 0);
    h.ManaBottleGenPeriod = (level >= 6 && level <= 8) ? Between(r, 3, 5) : (level > 8 ? Between(r, 1, 5) : 0);

    // The clock: time for each layer to clear, tighter as the game goes on.
    // Boards with more layers than the longest clock allows lose their
    // lowest-priority layers until they fit.
    const double perLayer = 6.5 - 2.0 * d;
    auto seconds = [&] {
        int layers = 0, extras = 0, drops = 0;
        for (int i = 0; i < static_cast<int>(f.cells.size()); ++i) {
            const LevelDataCell& c = f.cells[static_cast<std::size_t>(i)];
            layers += c.background;
            extras += c.proxy + c.locks + c.bottom_line;
            if (c.bottom_line) drops += BottomLineDrop(f, i % W, i / W);
        }
        // A bottom-line piece comes down a row at a time, as the runs under it go.
        return 120 + layers * perLayer + extras * 4.0 + drops * 3.0;
    };
    // Second layers go first, from the lowest priority up, then single ones.
    // A board that needs the longest clock is trimmed to a little less than
    // it, so the last minute of the hardest levels is not already spent.
    const double longest = 900, trimmedTo = 840;
    const bool trim = seconds() > longest;
    for (int pass = 2; pass >= 1; --pass)
        for (int i = static_cast<int>(order.size()) - 1; trim && seconds() > trimmedTo && i >= 0; --i) {
            LevelDataCell& c = f.cells[static_cast<std::size_t>(order[static_cast<std::size_t>(i)].second)];
            if (c.background != pass || (level == 7 && pass == 2)) continue;
            c.background = c.bg_initial = pass - 1;
        }
    // Tar takes the layers off the ground it may sink to after the trim, so
    // the trim sees the board as the other levels of its city do.
    const std::vector<int> tar = HasTar(level) ? PlaceTar(f, level, attempt, d) : std::vector<int>{};
    const int time = trim ? static_cast<int>(longest) * 1000 : static_cast<int>(std::lround(seconds() / 10.0)) * 10000;
    h.time = std::clamp(time, 300000, 900000);

    // Pieces at the start: no match yet.
    for (int y = 0; y < Hh; ++y)
        for (int x = 0; x < W; ++x) {
            LevelDataCell& c = f.At(x, y);
            if (!c.void_) c.color = DrawKind(r, f, bag, x, y);
        }
    for (int at : tar) f.cells[static_cast<std::size_t>(at)].color = kKindTar;
    // The edging pieces of the holes, as the refresh step would store them.
    ContTiles_ComputeFile(f, r);
    return f;
}

}  // namespace

LevelFile LevelDesign_Make(int level) {
    LevelFile f;
    for (std::uint32_t attempt = 0; attempt < 64; ++attempt) {
        f = Build(level, attempt);
        std::string why;
        if (LevelDesign_Check(f, level, why)) return f;
    }
    return f;
}

bool LevelDesign_Check(const LevelFile& f, int level, std::string& why) {
    const LevelHeader& h = f.header;
    const std::string name = "level " + std::to_string(level);
    auto fail = [&](const std::string& what) {
        why = name + ": " + what;
        return false;
    };
    if (!LevelFile_Check(f, name, why)) return false;
    if (h.table_dx < 9 || h.table_dx > 17 || h.table_dy < 9 || h.table_dy > 16) return fail("size out of 9..17 x 9..16");
    if (h.time < 300000 || h.time > 900000) return fail("time out of 300000..900000");
    if (h.ShieldPercent || h.LaserPercent || h.GoldenPercent || h.BombPercent || h.FrozenPercent || h.FrozenGenPeriod)
        return fail("random specials must be 0");
    const int chances[] = {h.Coin1Proc, h.Coin2Proc, h.ManaBottleGenPeriod, h.PesticideProc, h.WaterProc};
    for (int c : chances)
        if (c < 0 || c > 5) return fail("collectible chance out of 0..5");
    for (int k = 0; k < 32; ++k) {
        const int w = f.weights[static_cast<std::size_t>(k)];
        if (k >= 1 && k <= 7 ? (w < 10 || w > 25) : w != 0) return fail("weight of kind " + std::to_string(k));
    }
    int tiles = 0, bottom = 0, proxies = 0, locks1 = 0, locks2 = 0, deepOpen = 0, tars = 0;
    for (int y = 0; y < h.table_dy; ++y)
        for (int x = 0; x < h.table_dx; ++x) {
            const LevelDataCell& c = f.At(x, y);
            if (c.void_) continue;
            tiles += c.background > 0;
            bottom += c.bottom_line;
            proxies += c.proxy > 0;
            locks1 += c.locks == 1;
            locks2 += c.locks == 2;
            deepOpen += c.background == 2 && c.proxy == 0;
            if ((c.color < 1 || c.color > 7) && c.color != kKindTar) return fail("every cell starts with a gem or tar");
            tars += c.color == kKindTar;
            const bool fed = c.autospawn || (y > 0 && !f.At(x, y - 1).void_ && !f.At(x, y - 1).proxy && !f.At(x, y - 1).locks);
            if (!fed) return fail("column " + std::to_string(x) + " is not fed at row " + std::to_string(y));
            if (c.bottom_line && !ColumnClearBelow(f, x, y)) return fail("bottom-line column blocked");
            if (c.background > 0 && !TileLayerFits(f, x, y)) return fail("a tile layer in a row or column too short for a run");
        }
    if (tiles == 0) return fail("no tile layers");
    if (level >= 2 && level <= 3 && std::max({h.Coin1Proc, h.WaterProc, h.PesticideProc}) < 2) return fail("coins, water or pesticide");
    if (level >= 3 && level <= 5 && bottom == 0) return fail("bottom-line cells");
    if (level == 4 && proxies == 0) return fail("overlays");
    if (level == 5 && locks1 == 0) return fail("single chains");
    if (level == 6 && locks2 == 0) return fail("double chains");
    if (level >= 6 && level <= 8 && h.ManaBottleGenPeriod < 2) return fail("mana bottles");
    if (level == 7 && deepOpen == 0) return fail("a two-layer cell without an overlay");
    if (HasTar(level) && tars == 0) return fail("tar");
    if (tars > 0) {
        if (bottom > 0) return fail("tar with bottom-line pieces");
        const std::vector<char> ground = TarGround(f);
        for (std::size_t i = 0; i < ground.size(); ++i)
            if (ground[i] && (f.cells[i].background > 0 || f.cells[i].bg_initial > 0)) return fail("a tile layer where tar may come to rest");
        if (!LayersFitBesideTar(f, ground)) return fail("a tile layer beside the tar out of every run's reach");
    }
    bool matchAtStart = false;
    if (!StartsWithAMove(f, matchAtStart)) return fail("no move at the start");
    if (matchAtStart) return fail("a match at the start");
    return true;
}
