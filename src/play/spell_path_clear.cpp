// Path Clear: the player traces a path of cells with the pointer; once it is
// complete and a moment has passed, its cells are destroyed one by one.
#include <algorithm>

#include "play/spell_effects.h"

using namespace spells;

namespace {

// Lets the pointer draw a list of cells and then destroys them in the order drawn. The table click
// stores the first cell, starts the spell and pays; from then on the action moves data2 through
// tracing, pause and destroying. The other fields change meaning with the phase: data1 is -1
// before the path begins, then its length, then the index of the next cell to destroy. data3 is
// first the last column handled and later a timer, and data5 keeps the length during destruction.
constexpr int kMaxPath = 11;
enum Phase : int { kTracing = 0, kPause = 1, kDestroying = 2 };

// Column in the low 16 bits, row above: (3,2) becomes 131075, which splits back into 3 and 2. Both
// must be non-negative. Zero is the valid cell (0,0), so only the stored length tells where a path
// ends.
int Pack(int x, int y) { return x + y * 65536; }
int CellX(int packed) { return packed % 65536; }
int CellY(int packed) { return packed / 65536; }

int PathTarget(const SpellBook& book, int slot) {
    return std::min(book.SpellTypeTable[static_cast<std::size_t>(slot)].data1, kMaxPath);
}

void PathCellOp(SpellBook& book, int x, int y) {
    const PreviewRect r = CellRect_Pixels(*book.board, {x, y, 1, 1});
    PreviewOp fill;
    fill.kind = PreviewOp::Fill;
    fill.rect = r;
    fill.alpha = 0.5f;
    fill.additive = true;
    book.preview.ops.push_back(fill);
    // Each path cell gets its own highlight, centred on itself, and it follows the fill because
    // steps are drawn in list order.
    PreviewOp hl;
    hl.kind = PreviewOp::Highlight;
    hl.rect = r;
    hl.cells = {r};
    hl.cx = r.x + r.w / 2;
    hl.cy = r.y + r.h / 2;
    hl.alpha = 1.0f;
    hl.layers = {HighlightImage::Whirl2, HighlightImage::Whirl3, HighlightImage::Whirl2, HighlightImage::Whirl2};
    hl.baseScale = 0;
    book.preview.ops.push_back(hl);
}

void Trace(SpellBook& book, int slot) {
    SpellData& d = Data(book, slot);
    if (!book.pointer.onBoard) return;
    const int x = book.pointer.cellX, y = book.pointer.cellY;
    if (!SpellTest_PathClear(*book.board, x, y) || (x == d.data3 && y == d.data4)) return;
    d.data3 = x;
    d.data4 = y;
    const int packed = Pack(x, y);
    const auto begin = d.d.begin(), end = d.d.begin() + d.data1;
    const auto at = std::find(begin, end, packed);
    // Returning to a cell already on the path shortens it, so no cell is listed twice. With A, B,
    // C, D traced, going back to B finds index 1 and leaves length 2: A, B.
    if (at != end) {
        d.data1 = static_cast<int>(at - begin) + 1;  // cut back to end at it
        return;
    }
    if (d.data1 >= kMaxPath) return;
    d.d[static_cast<std::size_t>(d.data1)] = packed;
    d.data1 += 1;
    if (d.data1 >= PathTarget(book, slot)) {
        d.data2 = kPause;
        // From here data3 is the pause timer and no longer a column.
        d.data3 = 300;
    }
}

}  // namespace

void PathClear_Setup(SpellBook& book, int slot) {
    static const int kCells[3] = {5, 7, 11}, kCost[3] = {15, 20, 30};
    Fill(book, slot, LevelValue(slot, kCost), LevelValue(slot, kCells), 0, PathClear_OnInterfClick,
         PathClear_OnMouseSticked, PathClear_OnTableClick, PathClear_Action);
}

int PathClear_OnInterfClick(SpellBook& book, int slot) {
    Spell_Stick(book, slot);
    // Marks the spell as stuck with no path yet; the hover preview and the table click both test
    // for a negative value.
    Data(book, slot).data1 = -1;
    return 1;
}

int PathClear_OnMouseSticked(SpellBook& book, int slot) {
    const SpellData& d = Data(book, slot);
    if (d.data1 < 0) {
        if (book.pointer.onBoard && SpellTest_PathClear(*book.board, book.pointer.cellX, book.pointer.cellY))
            PathCellOp(book, book.pointer.cellX, book.pointer.cellY);
        return 1;
    }
    for (int i = 0; i < std::min(d.data1, kMaxPath); ++i) PathCellOp(book, CellX(d.d[static_cast<std::size_t>(i)]), CellY(d.d[static_cast<std::size_t>(i)]));
    return 1;
}

int PathClear_OnTableClick(SpellBook& book, int slot) {
    SpellData& d = Data(book, slot);
    // Once the path has begun, further presses only trace it.
    if (d.runing == 1 || d.data1 >= 0 || !book.pointer.onBoard) return 0;
    const int x = book.pointer.cellX, y = book.pointer.cellY;
    if (!SpellTest_PathClear(*book.board, x, y)) return 0;
    Spell_Start(book, slot);
    Spell_Pay(book, slot);
    d.d.fill(0);
    d.d[0] = Pack(x, y);
    d.data1 = 1;
    d.data2 = kTracing;
    d.data3 = x;
    d.data4 = y;
    return 1;
}

int PathClear_Action(SpellBook& book, int slot) {
    SpellData& d = Data(book, slot);
    switch (d.data2) {
        case kTracing:
            Trace(book, slot);
            return 0;
        case kPause:
            d.data3 = static_cast<int>(static_cast<float>(d.data3) - book.frameMs);
            if (d.data3 >= 0) return 0;
            d.data2 = kDestroying;
            if (d.mouse_sticked == 1) Spell_Release(book, slot);
            // The length must move to data5 before data1 is reset to serve as the index.
            d.data5 = d.data1;
            d.data1 = 0;
            d.data3 = 0;
            return 0;
        default:
            // The board is held only while cells are destroyed; tracing and the pause do not touch
            // this flag.
            book.SpellsAllowGame = 0;
            d.data3 = static_cast<int>(static_cast<float>(d.data3) - book.frameMs);
            if (d.data3 < 0) {
                const int cell = d.d[static_cast<std::size_t>(std::clamp(d.data1, 0, kMaxPath - 1))];
                Spell_DestroyCell(book, CellX(cell), CellY(cell));
                d.data3 = 100;
                d.data1 += 1;
            }
            // Checked in the same call that destroys a cell, so the spell ends right after the
            // last one, without another wait.
            if (d.data1 < std::min(d.data5, kMaxPath)) return 0;
            Spell_End(book, slot);
            return 1;
    }
}
