// Chroma Frenzy: pieces turned multicolour at once, first on cells that still
// hold a tile layer.
#include <algorithm>

#include "board/piece_images.h"
#include "platform/random.h"
#include "play/spell_effects.h"

using namespace spells;

namespace {

// Does no bounds check of its own; Collect passes only cells within the board's size.
bool Convertible(const Board& b, int x, int y, bool needTile) {
    const Table_cell& c = b.Cell(x, y);
    if (c.void_ != 0 || c.proxy > 0 || c.piece_id == nullptr) return false;
    if (needTile && c.background <= 0) return false;
    const Piece* p = c.piece_id;
    return p->frozen == 0 && p->shields_count == 0 && p->color < 7;
}

void Collect(const Board& b, std::vector<int>& list, bool needTile) {
    list.clear();
    // Cells are packed with the fixed stride kBoardMax, not the board's width, so the number
    // indexes b.cells directly and splits back into x and y by % and /.
    for (int x = 0; x < b.TableDX; ++x)
        for (int y = 0; y < b.TableDY; ++y)
            if (Convertible(b, x, y, needTile)) list.push_back(x + y * kBoardMax);
}

void MakeMulticolor(SpellBook& book, int cell) {
    Board& b = *book.board;
    Piece* p = b.cells[static_cast<std::size_t>(cell)].piece_id;
    p->color = kKindMulticolor;
    p->image = PieceImgs.multicolor;
    p->image_id = 0;
    p->image_dx = 48;
    p->image_dy = 48;
    p->img_count = 32;
    p->anim_period = 20;
    SpellFxCall c;
    c.fx = SpellFx::ChromaSpark;
    c.x = CellCentreX(b, cell % kBoardMax);
    c.y = CellCentreY(b, cell / kBoardMax);
    c.piece = p;
    Spell_Fx(book, c);
}

}  // namespace

void ChromaFrenzy_Setup(SpellBook& book, int slot) {
    // data1 is the total number of conversions and data2 the part of it reserved for cells with a
    // tile layer: the first level makes 12, one of them on a tile.
    static const int kCount[3] = {12, 20, 30}, kOnTile[3] = {1, 1, 0}, kCost[3] = {15, 20, 30};
    Fill(book, slot, LevelValue(slot, kCost), LevelValue(slot, kCount), LevelValue(slot, kOnTile), ChromaFrenzy_Cast,
         nullptr, nullptr, nullptr);
}

int ChromaFrenzy_Cast(SpellBook& book, int slot) {
    Board& b = *book.board;
    Spell_PlaySound(book, SpellSound::ChromaFrenzy);
    Spell_Pay(book, slot);
    int n = Type(book, slot).data1, m = Type(book, slot).data2;
    // Both lists are gathered before any piece changes, so cells converted in the first loop may
    // still appear in listB.
    if (m != 0) Collect(b, book.listA, true);
    if (n > 0) Collect(b, book.listB, false);
    std::vector<int> first;
    // Tile conversions count toward the total, hence both counters drop: 12 with one on a tile
    // leaves 11 for the second loop.
    for (; m > 0; --m, --n) {
        if (book.listA.empty()) continue;
        const int cell = book.listA[static_cast<std::size_t>(b.rng->Int(0, static_cast<int>(book.listA.size()) - 1))];
        MakeMulticolor(book, cell);
        first.push_back(cell);
    }
    auto isFirst = [&](int cell) { return std::find(first.begin(), first.end(), cell) != first.end(); };
    const bool anyOther = std::any_of(book.listB.begin(), book.listB.end(), [&](int cell) { return !isFirst(cell); });
    // Without this exit the redraw loop below would never end when listB is empty of cells other
    // than those already converted.
    if (!anyOther) return 1;
    for (; n > 0; --n) {
        int cell = 0;
        do {
            // Only cells of the first loop are redrawn. A cell picked here stays in the list and
            // may come up again, so n is an upper limit on different pieces and may exceed the
            // list's size.
            cell = book.listB[static_cast<std::size_t>(b.rng->Int(0, static_cast<int>(book.listB.size()) - 1))];
        } while (isFirst(cell));
        MakeMulticolor(book, cell);
    }
    return 1;
}
