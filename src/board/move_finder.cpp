// Whether a swap can make a match: the trial swap of hints and of the
// no-move check, and a fast whole-board finder that gives the same answer.
// Frozen pieces can neither move nor take part, so a board whose only
// "moves" involve them has none.
#include <array>
#include <cstdint>

#include "board/board_ops.h"

bool Board_PieceMovable(const Board& b, int x, int y) {
    if (!Board_IsInside(b, x, y)) return false;
    const Table_cell& c = b.Cell(x, y);
    const Piece* p = c.piece_id;
    if (c.void_ != 0 || c.proxy != 0 || p == nullptr) return false;
    return p->falling == 0 && p->swap_state == 0 && p->color > 0 && p->color < kKindMulticolor &&
           p->shields_count == 0 && p->frozen == 0;
}

bool Board_TrySwapMakesMatch(Board& b, int x, int y, int x2, int y2, int minLen) {
    if (!Board_PieceMovable(b, x, y) || !Board_PieceMovable(b, x2, y2)) return false;
    Table_cell& a = b.Cell(x, y);
    Table_cell& c = b.Cell(x2, y2);
    std::swap(a.piece_id, c.piece_id);
    Board_FindMatchAt(b, x, y, 0, 1);
    bool found = b.MatchCount >= minLen;
    if (!found) {
        Board_FindMatchAt(b, x2, y2, 0, 1);
        found = b.MatchCount >= minLen;
    }
    std::swap(a.piece_id, c.piece_id);
    return found;
}

namespace {

// One bit a cell (bit x for column x) for each gem colour, rows offset by two
// so the rows above the top and below the bottom read as empty.
constexpr int kRowPad = 2;
using ColourRows = std::array<std::array<std::uint64_t, kBoardMax + 2 * kRowPad>, kKindGemLast + 1>;

// Cells with two of their side neighbours in a line of the same colour:
// left pair, right pair, or one on each side.
inline std::uint64_t PairAround(std::uint64_t r) {
    return ((r << 1) & (r << 2)) | ((r >> 1) & (r >> 2)) | ((r << 1) & (r >> 1));
}

// The finder for runs of three, a row of cells at a time: for each colour, the
// swaps where a cell taking that colour gets two more in a line.
bool HasMoveOfThree(const ColourRows& rows, const std::array<std::uint64_t, kBoardMax>& movable, int H) {
    for (int y = 0; y < H; ++y) {
        const std::uint64_t across = movable[static_cast<std::size_t>(y)] & (movable[static_cast<std::size_t>(y)] >> 1);
        const std::uint64_t down = y + 1 < H ? movable[static_cast<std::size_t>(y)] & movable[static_cast<std::size_t>(y + 1)] : 0;
        if ((across | down) == 0) continue;
        for (int col = kKindGemFirst; col <= kKindGemLast; ++col) {
            const auto& m = rows[static_cast<std::size_t>(col)];
            const std::size_t r = static_cast<std::size_t>(y + kRowPad);
            const std::uint64_t up2 = m[r - 2], up1 = m[r - 1], row = m[r], dn1 = m[r + 1], dn2 = m[r + 2],
                                dn3 = r + 3 < m.size() ? m[r + 3] : 0;
            if ((row | dn1) == 0) continue;
            // Swaps with the right neighbour: (x, y) and (x + 1, y).
            const std::uint64_t vert = (up1 & up2) | (dn1 & dn2) | (up1 & dn1);
            const std::uint64_t leftTakes = (row >> 1) & ~row & (((row << 1) & (row << 2)) | vert);
            const std::uint64_t rightTakes = row & ~(row >> 1) & (((row >> 2) & (row >> 3)) | (vert >> 1));
            const std::uint64_t same = row & (row >> 1) & ((row << 1) | (row >> 2) | vert | (vert >> 1));
            if (across & (leftTakes | rightTakes | same)) return true;
            // Swaps with the neighbour below: (x, y) and (x, y + 1).
            const std::uint64_t topTakes = dn1 & ~row & ((up1 & up2) | PairAround(row));
            const std::uint64_t bottomTakes = row & ~dn1 & ((dn2 & dn3) | PairAround(dn1));
            const std::uint64_t sameDown = row & dn1 & (up1 | dn2 | PairAround(row) | PairAround(dn1));
            if (down & (topTakes | bottomTakes | sameDown)) return true;
        }
    }
    return false;
}

}  // namespace

bool Board_HasMove(Board& b) {
    // Kinds that join runs (0 = nothing joins) and movable flags, with a border of empty cells.
    constexpr int kPad = 2, kW = kBoardMax + 2 * kPad;
    std::array<std::int8_t, kW * kW> kind;
    std::array<std::uint8_t, kW * kW> movable;
    kind.fill(0);
    movable.fill(0);
    ColourRows colourRows{};
    std::array<std::uint64_t, kBoardMax> movableRows{};
    const int W = b.TableDX, H = b.TableDY;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int i = (y + kPad) * kW + x + kPad;
            const Table_cell& c = b.Cell(x, y);
            const Piece* p = c.piece_id;
            // Only gems matter: every run a swap can make is of the moved gem's colour.
            if (p == nullptr || c.void_ != 0 || c.proxy != 0 || p->color < kKindGemFirst || p->color > kKindGemLast) continue;
            if (p->falling != 0 || p->swap_state != 0 || p->frozen != 0) continue;
            kind[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(p->color);
            movable[static_cast<std::size_t>(i)] = p->shields_count == 0 ? 1 : 0;
            colourRows[static_cast<std::size_t>(p->color)][static_cast<std::size_t>(y + kPad)] |= std::uint64_t{1} << x;
            if (p->shields_count == 0) movableRows[static_cast<std::size_t>(y)] |= std::uint64_t{1} << x;
        }
    const int minLen = b.MatchMinLen;
    if (minLen == 3) return HasMoveOfThree(colourRows, movableRows, H);
    const std::int8_t* kinds = kind.data();
    auto k = [kinds](int j) { return static_cast<int>(kinds[j]); };
    // Cells of colour c from j onward in steps of `step`.
    auto count = [&](int j, int step, int c) {
        int n = 0;
        while (k(j) == c) {
            ++n;
            j += step;
        }
        return n;
    };
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int a = (y + kPad) * kW + x + kPad;
            if (!movable[static_cast<std::size_t>(a)]) continue;
            for (const int along : {1, kW}) {
                const int c = a + along;
                if (!movable[static_cast<std::size_t>(c)]) continue;
                const int ka = k(a), kc = k(c);
                const int across = along == 1 ? kW : 1;
                if (ka == kc) {
                    // Swapping equal colours changes nothing: a run must be there already.
                    const int line = 1 + count(a - along, -along, ka) + 1 + count(c + along, along, ka);
                    if (line >= minLen) return true;
                    if (1 + count(a - across, -across, ka) + count(a + across, across, ka) >= minLen) return true;
                    if (1 + count(c - across, -across, ka) + count(c + across, across, ka) >= minLen) return true;
                    continue;
                }
                // a takes kc: its run goes back along the swap and across it; c takes ka forward.
                if (1 + count(a - along, -along, kc) >= minLen) return true;
                if (1 + count(a - across, -across, kc) + count(a + across, across, kc) >= minLen) return true;
                if (1 + count(c + along, along, ka) >= minLen) return true;
                if (1 + count(c - across, -across, ka) + count(c + across, across, ka) >= minLen) return true;
            }
        }
    return false;
}
