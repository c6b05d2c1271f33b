// Working out which frame pieces the board's edge and its holes need.
#include "play/border.h"

namespace {

// Solid cells stamp corner templates into the frame and void cells around them, and the codes left
// in each corner decide its picture. Border_ComputeHoles does a whole board: it clears the void
// cells, has BorderFrame::Compute build the ring, then stamps from the solid cells into their void
// neighbours. Full sides come last in both, since they compare finished corners.
// BorderSlot_Template later turns a corner's codes into a picture index through a hash table built
// on first use.
constexpr BorderSlot Codes(int n, int e, int s, int w) {
    BorderSlot c;
    c.N = n;
    c.E = e;
    c.S = s;
    c.W = w;
    return c;
}

// Template index by hash (0..29); the codes a slot can collect never hash higher.
std::array<int, 30> MakeHashTable() {
    std::array<int, 30> t{};
    // Hashes no template owns must read -1; the zeroes from t{} would name template 0.
    t.fill(-1);
    // The twelve hashes all differ, so none overwrites another: template 0, (1, 1, -1, -1), lands
    // at 4 + 14 + 0 + 0 = 18.
    for (int i = 0; i < kBorderTemplates; ++i) t[static_cast<std::size_t>(BorderSlot_Hash(BorderTemplates[static_cast<std::size_t>(i)].codes))] = i;
    return t;
}

void Mark(BorderSlot& slot, int templ) { BorderSlot_SetOnTable(slot, templ); }

}  // namespace

// A template's position here is its number, used as a literal in the marks below and as its
// picture's index, so the order is fixed. Diagonal neighbours mark 0 to 3 and side neighbours 4 to
// 7; 8 to 11 arise only where two side marks meet.
const std::array<BorderTemplate, kBorderTemplates> BorderTemplates = {{
    {"c1_sw", Codes(1, 1, -1, -1)},  {"c1_se", Codes(1, -1, -1, 1)},  {"c1_nw", Codes(-1, 1, 1, -1)},
    {"c1_ne", Codes(-1, -1, 1, 1)},  {"c2_nes", Codes(1, 0, 1, -1)},  {"c2_nws", Codes(1, -1, 1, 0)},
    {"c2_esw", Codes(-1, 1, 0, 1)},  {"c2_enw", Codes(0, 1, -1, 1)},  {"c3_sw", Codes(1, 1, 0, 0)},
    {"c3_nw", Codes(0, 1, 1, 0)},    {"c3_ne", Codes(0, 0, 1, 1)},    {"c3_se", Codes(1, 0, 0, 1)},
}};

BorderFrame GameBorderFrame;

// Codes of -1 to 1 are shifted to 0 to 2 before weighting. All -1 gives 0; all 1 would give 30,
// one past the table, hence the range check in BorderSlot_Template.
int BorderSlot_ComputeHash(int n, int e, int s, int w) { return 2 * (n + 1) + 7 * (e + 1) + (s + 1) + 5 * (w + 1); }

int BorderSlot_Template(const BorderSlot& s) {
    static const std::array<int, 30> table = MakeHashTable();
    const int h = BorderSlot_Hash(s);
    return h >= 0 && h < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(h)] : -1;
}

// AND makes the order and repetition of marks irrelevant. Marks 6 and 5 give (-1, 1, 0, 1) & (1,
// -1, 1, 0) = (1, 1, 0, 0), template 8, while 6 and 3 stay 6: a side neighbour overrides the
// diagonal one beside it.
void BorderSlot_SetOnTable(BorderSlot& slot, int templ) {
    const BorderSlot& t = BorderTemplates[static_cast<std::size_t>(templ)].codes;
    slot.N &= t.N;
    slot.E &= t.E;
    slot.S &= t.S;
    slot.W &= t.W;
}

bool BorderSlot_CheckEquals(const BorderSlot& a, const BorderSlot& b) {
    return a.N == b.N && a.E == b.E && a.S == b.S && a.W == b.W;
}

int BorderSlot_ComputeCellFullSides(const BorderSlot& nw, const BorderSlot& ne, const BorderSlot& sw,
                                    const BorderSlot& se, int sides) {
    auto is = [](const BorderSlot& s, int templ) {
        return BorderSlot_CheckEquals(s, BorderTemplates[static_cast<std::size_t>(templ)].codes);
    };
    // Two corners still at plain 6 mean no solid cell lies to the west or east, so the southern
    // line can run the whole cell. The full bit joins the plain one, and BorderSlot_DrawCell picks
    // between them.
    if ((sides & BORDER_DRAW_S_SIDE) && is(sw, 6) && is(se, 6)) sides |= kBorderFullS;
    if ((sides & BORDER_DRAW_N_SIDE) && is(nw, 7) && is(ne, 7)) sides |= kBorderFullN;
    if ((sides & BORDER_DRAW_W_SIDE) && is(nw, 5) && is(sw, 5)) sides |= kBorderFullW;
    if ((sides & BORDER_DRAW_E_SIDE) && is(ne, 4) && is(se, 4)) sides |= kBorderFullE;
    return sides;
}

void BorderFrame::Compute(const Board& b) {
    // Marks only narrow the codes, so leftovers from an earlier board would spoil the new ones.
    for (auto& t : top) t.Reset();
    for (auto& t : bottom) t.Reset();
    for (auto& t : left) t.Reset();
    for (auto& t : right) t.Reset();
    const int w = b.TableDX, h = b.TableDY;
    for (int x = 0; x < w; ++x) {
        if (!b.Cell(x, 0).void_) {
            BorderTable& t = top[static_cast<std::size_t>(x + 1)];
            Mark(t.sw, 6);
            Mark(t.se, 6);
            t.sides |= BORDER_DRAW_S_SIDE;
            // The ring cells diagonally above the solid cell, at x and x + 2, touch it with one
            // corner only, so they get a mark but no side bit.
            Mark(top[static_cast<std::size_t>(x)].se, 2);
            Mark(top[static_cast<std::size_t>(x + 2)].sw, 3);
        }
        if (!b.Cell(x, h - 1).void_) {
            BorderTable& t = bottom[static_cast<std::size_t>(x + 1)];
            Mark(t.nw, 7);
            Mark(t.ne, 7);
            t.sides |= BORDER_DRAW_N_SIDE;
            Mark(bottom[static_cast<std::size_t>(x)].ne, 0);
            Mark(bottom[static_cast<std::size_t>(x + 2)].nw, 1);
        }
    }
    for (int y = 0; y < h; ++y) {
        const auto row = static_cast<std::size_t>(y);
        if (!b.Cell(w - 1, y).void_) {
            Mark(right[row].nw, 5);
            Mark(right[row].sw, 5);
            right[row].sides |= BORDER_DRAW_W_SIDE;
            // Row 0 has no right[row - 1]; the ring cell diagonally above it is top[w + 1],
            // already marked in the loop over columns.
            if (y >= 1) Mark(right[row - 1].sw, 3);
            if (y < h - 1) Mark(right[row + 1].nw, 1);
        }
        if (!b.Cell(0, y).void_) {
            Mark(left[row].se, 4);
            Mark(left[row].ne, 4);
            left[row].sides |= BORDER_DRAW_E_SIDE;
            // The same guards as the right column: no row above the first, none below the last.
            if (y >= 1) Mark(left[row - 1].se, 2);
            if (y < h - 1) Mark(left[row + 1].ne, 0);
        }
    }
    auto full = [](BorderTable& t) { t.sides = BorderSlot_ComputeCellFullSides(t.nw, t.ne, t.sw, t.se, t.sides); };
    for (int i = 0; i <= w + 1; ++i) {
        full(top[static_cast<std::size_t>(i)]);
        full(bottom[static_cast<std::size_t>(i)]);
    }
    for (int y = 0; y < h; ++y) {
        full(left[static_cast<std::size_t>(y)]);
        full(right[static_cast<std::size_t>(y)]);
    }
}

void Border_ComputeHoles(Board& b, BorderFrame& frame) {
    const int w = b.TableDX, h = b.TableDY;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Table_cell& c = b.Cell(x, y);
            if (!c.void_) continue;
            c.border_ne.Reset();
            c.border_nw.Reset();
            c.border_se.Reset();
            c.border_sw.Reset();
            c.border_sides = 0;
        }
    frame.Compute(b);
    struct Contribution {
        int dx, dy;
        BorderSlot Table_cell::*a;
        BorderSlot Table_cell::*b;  // null: one corner only
        int templ, side;
    };
    // Offsets lead from a solid cell to the void one, with y growing downwards. A void cell above,
    // {0, -1}, meets the solid cell along its own south side, so both its southern corners take 6.
    static const Contribution kAround[8] = {
        {0, -1, &Table_cell::border_sw, &Table_cell::border_se, 6, BORDER_DRAW_S_SIDE},
        {1, -1, &Table_cell::border_sw, nullptr, 3, 0},
        {1, 0, &Table_cell::border_nw, &Table_cell::border_sw, 5, BORDER_DRAW_W_SIDE},
        {1, 1, &Table_cell::border_nw, nullptr, 1, 0},
        {0, 1, &Table_cell::border_ne, &Table_cell::border_nw, 7, BORDER_DRAW_N_SIDE},
        {-1, 1, &Table_cell::border_ne, nullptr, 0, 0},
        {-1, 0, &Table_cell::border_se, &Table_cell::border_ne, 4, BORDER_DRAW_E_SIDE},
        {-1, -1, &Table_cell::border_se, nullptr, 2, 0},
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (b.Cell(x, y).void_) continue;
            for (const Contribution& k : kAround) {
                const int nx = x + k.dx, ny = y + k.dy;
                // Neighbours beyond the board belong to the ring, which Compute has already
                // filled.
                if (!Board_IsInside(b, nx, ny)) continue;
                Table_cell& n = b.Cell(nx, ny);
                if (!n.void_) continue;
                Mark(n.*(k.a), k.templ);
                if (k.b) Mark(n.*(k.b), k.templ);
                n.border_sides |= k.side;
            }
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Table_cell& c = b.Cell(x, y);
            if (c.void_) c.border_sides = BorderSlot_ComputeCellFullSides(c.border_nw, c.border_ne, c.border_sw, c.border_se, c.border_sides);
        }
}
