// Pieces the spells share: filling a table entry, cell centres and the area
// square's preview.
#include <algorithm>
#include <cmath>

#include "board/board.h"
#include "play/spell_effects.h"

namespace spells {

void Fill(SpellBook& book, int slot, int mana, int data1, int data2, SpellFn click, SpellFn sticked, SpellFn table,
          SpellFn action) {
    SpellType& t = Type(book, slot);
    t.OnInterfClick = click;
    t.OnMouseSticked = sticked;
    t.OnTableClick = table;
    t.Action = action;
    t.level_max = kSpellLevels;
    t.mana = mana;
    t.data1 = data1;
    t.data2 = data2;
}

// The remainder picks the level within a spell's run of slots: with three levels, slot 7 reads
// values[1]. kSpellLevels must not exceed the three entries.
int LevelValue(int slot, const int (&values)[3]) { return values[slot % kSpellLevels]; }

// The order left, top, width, height must match AreaOf, which rebuilds the rectangle from these
// fields.
void StoreArea(SpellData& d, const CellRect& r) {
    d.data1 = r.left;
    d.data2 = r.top;
    d.data3 = r.width;
    d.data4 = r.height;
}

// On false neither the caller's area nor the stored one is changed, so callers must return before
// using it.
bool AimArea(SpellBook& book, int slot, CellRect& area) {
    if (!book.pointer.onBoard) return false;
    area = SpellArea_Square(*book.board, Type(book, slot).data1, book.pointer.cellX, book.pointer.cellY);
    StoreArea(Data(book, slot), area);
    return true;
}

float CellCentreX(const Board& b, int x) { return static_cast<float>(Board_CellLeft(b, x) - b.TableScrollX + b.CellHalfDX); }
float CellCentreY(const Board& b, int y) { return static_cast<float>(Board_CellTop(b, y) - b.TableScrollY + b.CellHalfDY); }

void BorderOp(SpellBook& book, const PreviewRect& r, float alpha) {
    PreviewOp op;
    op.kind = PreviewOp::Border;
    op.rect = r;
    op.frame = static_cast<int>(book.BorderFrame);
    op.alpha = alpha;
    book.preview.ops.push_back(op);
}

void AdvanceBorder(SpellBook& book, float fps) {
    // Wrapping at 32 keeps the frame that BorderOp truncates within 0 to 31 while the fraction
    // carries over: 31.9 plus 0.2 becomes about 0.1.
    book.BorderFrame = std::fmod(book.BorderFrame + fps * book.frameSec, 32.0f);
}

void AreaPreview(SpellBook& book, const CellRect& area, SpellCellTest test, float borderFps, bool highlightFirst,
                 float alphaFactor, const std::array<HighlightImage, 4>& layers, float d, float f, bool zeroWhenNone) {
    const Board& b = *book.board;
    const PreviewRect px = CellRect_Pixels(b, area);
    PreviewOp hl;
    hl.kind = PreviewOp::Highlight;
    hl.rect = px;
    hl.cx = px.x + px.w / 2;
    hl.cy = px.y + px.h / 2;
    hl.alpha = alphaFactor;
    hl.layers = layers;
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x)
            if (test(b, x, y)) hl.cells.push_back(CellRect_Pixels(b, {x, y, 1, 1}));
    // The scale is a whole number from 1 to 3: a square 240 pixels wide with d = 180 and f = 2
    // gives 2.67, cut to 2.
    hl.baseScale = std::trunc(std::clamp(px.w / d * f, 1.0f, 3.0f));
    // Must follow the clamp, which would lift the zero back to 1.
    if (zeroWhenNone && hl.cells.empty()) hl.baseScale = 0;
    // The flag decides whether the highlight is queued before or after the border; either way it
    // is queued once.
    if (highlightFirst) book.preview.ops.push_back(hl);
    BorderOp(book, px, 1.0f);
    AdvanceBorder(book, borderFps);
    if (!highlightFirst) book.preview.ops.push_back(hl);
}

}  // namespace spells
