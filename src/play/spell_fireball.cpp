// Fireball: four arms of fire run out from a cell, destroying what they meet
// until a void cell, a bottom-line piece, the board's edge or their length.
#include <algorithm>
#include <cmath>

#include "play/spell_effects.h"

using namespace spells;

namespace {

// One direction of fire: the step per cell and the bit set in the slot's data3 once that arm has
// stopped.
struct Arm {
    int bit;
    int dx, dy;
    float angle;  // direction of its flames
};
// In the order the running arms advance: left, up, right, down.
constexpr Arm kArms[4] = {{1, -1, 0, 180}, {2, 0, -1, 90}, {4, 1, 0, 0}, {8, 0, 1, 270}};
// The sum of the four arm bits, 1 + 2 + 4 + 8.
constexpr int kAllArms = 15;

// The arm length includes the centre, which is not counted in the result: 4 gives at most 3 cells.
// With -1 the arm is bounded only by the cell test, which fails at the board's edge.
int ArmCells(const Board& b, int cx, int cy, int dx, int dy, int armLength) {
    int n = 0;
    for (int x = cx + dx, y = cy + dy; Fireball_ValidateCell(b, x, y); x += dx, y += dy) {
        if (armLength != -1 && n + 1 >= armLength) break;
        ++n;
    }
    return n;
}

// Matches by bit because FireballArms lists its fields in another order than kArms.
int ArmLength(const FireballArms& a, const Arm& arm) {
    switch (arm.bit) {
        case 1: return a.left;
        case 2: return a.up;
        case 4: return a.right;
        default: return a.down;
    }
}

void StartFlames(SpellBook& book, int cx, int cy, const FireballArms& arms) {
    const Board& b = *book.board;
    for (const Arm& arm : kArms) {
        const int cells = ArmLength(arms, arm);
        // An arm blocked right beside the centre gets no flames.
        if (cells == 0) continue;
        for (int i = 0; i < 5; ++i) {
            SpellFxCall c;
            c.fx = SpellFx::FireballFlame;
            c.x = CellCentreX(b, cx);
            c.y = CellCentreY(b, cy);
            c.index = i;
            c.image = i % 2;
            // The five flames of an arm start staggered, at 0, 50, 100, 150 and 200.
            c.delay = 50 * i;
            c.angle = arm.angle;
            // Length in pixels, by cell width for horizontal arms and cell height for vertical
            // ones, as cells need not be square.
            c.length = static_cast<float>(cells * (arm.dx != 0 ? b.CellDX : b.CellDY));
            c.r = 110, c.g = 230, c.bl = 255;
            Spell_Fx(book, c);
        }
    }
}

}  // namespace

FireballArms Fireball_Arms(const Board& b, int cx, int cy, int armLength) {
    // The initialisers follow the field order right, left, down, up; swapping two would compile
    // and mirror the preview and flames.
    return {ArmCells(b, cx, cy, 1, 0, armLength), ArmCells(b, cx, cy, -1, 0, armLength),
            ArmCells(b, cx, cy, 0, 1, armLength), ArmCells(b, cx, cy, 0, -1, armLength)};
}

void Fireball_Setup(SpellBook& book, int slot) {
    static const int kArm[3] = {4, 6, -1}, kCost[3] = {40, 55, 70};
    Fill(book, slot, LevelValue(slot, kCost), LevelValue(slot, kArm), 0, Fireball_OnInterfClick,
         Fireball_OnMouseSticked, Fireball_OnTableClick, Fireball_Action);
}

int Fireball_OnInterfClick(SpellBook& book, int slot) {
    Spell_Stick(book, slot);
    return 1;
}

int Fireball_OnMouseSticked(SpellBook& book, int slot) {
    if (!book.pointer.onBoard) return 0;
    const Board& b = *book.board;
    SpellData& d = Data(book, slot);
    d.data1 = book.pointer.cellX;
    d.data2 = book.pointer.cellY;
    d.data3 = 0;
    d.rdata1 = d.rdata2 = d.rdata3 = 0;
    if (!Fireball_ValidateCell(b, d.data1, d.data2)) {
        BorderOp(book, CellRect_Pixels(b, {d.data1, d.data2, 1, 1}), 1.0f);
        AdvanceBorder(book, 10);
    }
    const FireballArms a = Fireball_Arms(b, d.data1, d.data2, Type(book, slot).data1);
    // The extra 1 is the centre: at column 5 with 3 cells left and 2 right, the row starts at 2
    // and is 6 wide, up to column 7.
    const CellRect row{d.data1 - a.left, d.data2, a.left + a.right + 1, 1};
    const CellRect column{d.data1, d.data2 - a.up, 1, a.up + a.down + 1};
    auto fill = [&](int x, int y) {
        PreviewOp op;
        op.kind = PreviewOp::Fill;
        op.rect = CellRect_Pixels(b, {x, y, 1, 1});
        op.alpha = 0.25f;
        book.preview.ops.push_back(op);
    };
    for (int x = row.left; x < row.left + row.width; ++x) fill(x, d.data2);
    // The centre was filled with the row; filling it again would double its tint.
    for (int y = column.top; y < column.top + column.height; ++y)
        if (y != d.data2) fill(d.data1, y);
    BorderOp(book, CellRect_Pixels(b, row), 1.0f);
    BorderOp(book, CellRect_Pixels(b, column), 1.0f);
    AdvanceBorder(book, 10);
    return 1;
}

int Fireball_OnTableClick(SpellBook& book, int slot) {
    if (!book.pointer.onBoard) return 0;
    const Board& b = *book.board;
    const int cx = book.pointer.cellX, cy = book.pointer.cellY;
    if (!Fireball_ValidateCell(b, cx, cy)) return 0;
    SpellData& d = Data(book, slot);
    d.data1 = cx;
    d.data2 = cy;
    d.data3 = 0;
    d.rdata1 = d.rdata2 = d.rdata3 = 0;
    // These are the arms' next distances from the centre. They start at 0, so the centre cell
    // itself is visited too, and leftovers from an earlier cast would make arms skip cells.
    d.d.fill(0);
    Spell_Release(book, slot);
    Spell_Start(book, slot);
    Spell_Pay(book, slot);
    Spell_PlaySound(book, SpellSound::Fireball);
    // The arms are measured before any cell is destroyed, so the flame lengths show the board as
    // it was at the click.
    StartFlames(book, cx, cy, Fireball_Arms(b, cx, cy, Type(book, slot).data1));
    return 1;
}

int Fireball_Action(SpellBook& book, int slot) {
    const Board& b = *book.board;
    SpellData& d = Data(book, slot);
    const int armLength = Type(book, slot).data1;
    // rdata3 is the speed and rdata1 the distance in pixels, with speed raised first: two frames
    // of 0.1 s give speeds 45 and 90 and distances 4.5 and 13.5.
    d.rdata3 += 450.0f * book.frameSec;
    d.rdata2 = d.rdata1;
    d.rdata1 += d.rdata3 * book.frameSec;
    for (int i = 0; i < 4; ++i) {
        const Arm& arm = kArms[i];
        if ((d.data3 & arm.bit) != 0) continue;
        const float cell = static_cast<float>(arm.dx != 0 ? b.CellDX : b.CellDY);
        // Whole cells the front has reached: 100 pixels over 48-pixel cells is 2.
        const int front = static_cast<int>(std::floor(d.rdata1 / cell));
        // A long frame may carry the front over several cells: each is visited
        // outward, so nothing is skipped and nothing beyond a stop is reached.
        int& next = d.d[static_cast<std::size_t>(i)];
        for (; next <= front && (d.data3 & arm.bit) == 0; ++next) {
            const int x = d.data1 + arm.dx * next, y = d.data2 + arm.dy * next;
            if (!Board_IsInside(b, x, y)) {
                d.data3 |= arm.bit;
                break;
            }
            // The cell is destroyed before the length is checked, so the last one burns too:
            // length 4 stops after distance 3, in step with ArmCells.
            if (Spell_DestroyCell(book, x, y) == -1 || (armLength != -1 && next >= armLength - 1)) d.data3 |= arm.bit;
        }
    }
    // Arms stop one by one; with only left and right done data3 is 5 and the action runs on,
    // clearing SpellsAllowGame again in each such frame.
    if (d.data3 != kAllArms) {
        book.SpellsAllowGame = 0;
        return 0;
    }
    Spell_End(book, slot);
    return 1;
}
