// Bomb (a square of pieces blown away, tile layers kept) and Chain Destroy
// (one chain off every chained piece of a square or of the whole board).
#include "board/specials.h"
#include "play/spell_effects.h"

using namespace spells;

void Bomb_Setup(SpellBook& book, int slot) {
    // The side lands in data1, which AimArea reads as the side of its square: the middle level
    // pays 55 mana for 5 x 5 cells.
    static const int kSide[3] = {3, 5, 7}, kCost[3] = {30, 55, 90};
    Fill(book, slot, LevelValue(slot, kCost), LevelValue(slot, kSide), 0, Bomb_OnInterfClick, Bomb_OnMouseSticked,
         Bomb_OnTableClick, nullptr);
}

int Bomb_OnInterfClick(SpellBook& book, int slot) {
    Spell_Stick(book, slot);
    return 1;
}

int Bomb_OnMouseSticked(SpellBook& book, int slot) {
    CellRect area;
    // Off the board nothing is queued for drawing and the slot's stored area stays as it was.
    if (!AimArea(book, slot, area)) return 0;
    AreaPreview(book, area, SpellTest_Bomb, 20, false, 0.5f,
                {HighlightImage::Whirl3, HighlightImage::Whirl3, HighlightImage::Whirl3, HighlightImage::Whirl3}, 180, 2,
                false);
    return 1;
}

int Bomb_OnTableClick(SpellBook& book, int slot) {
    CellRect area;
    if (!AimArea(book, slot, area)) return 0;
    // The test comes before release and payment, so a click on a square with nothing to blow up
    // costs no mana and returns 0.
    if (!Board_AnyCellInRect(*book.board, SpellTest_Bomb, area)) return 0;
    Spell_Release(book, slot);
    Spell_PlaySound(book, SpellSound::Bomb);
    Spell_Pay(book, slot);
    // The area is already cut to the board, so a 5 x 5 bomb aimed at cell (0, 0) covers only 3 x 3
    // cells.
    Bomb_Explode(*book.board, area.left, area.top, area.width, area.height, 0);
    return 1;
}

void ChainDestroy_Setup(SpellBook& book, int slot) {
    // A side of -1 stands for the whole board; that level needs no aiming and is cast straight
    // from the interface click.
    static const int kSide[3] = {3, 5, -1}, kCost[3] = {15, 20, 55};
    Fill(book, slot, LevelValue(slot, kCost), LevelValue(slot, kSide), 0, ChainDestroy_OnInterfClick,
         ChainDestroy_OnMouseSticked, ChainDestroy_OnTableClick, nullptr);
}

int ChainDestroy_OnInterfClick(SpellBook& book, int slot) {
    if (Type(book, slot).data1 != -1) {
        Spell_Stick(book, slot);
        return 1;
    }
    const CellRect whole{0, 0, book.board->TableDX, book.board->TableDY};
    // This path skips AimArea, which otherwise stores the area, so the slot's data is filled here.
    StoreArea(Data(book, slot), whole);
    ChainDestroy_Cast(book, slot, whole);
    return 1;
}

int ChainDestroy_OnMouseSticked(SpellBook& book, int slot) {
    CellRect area;
    if (!AimArea(book, slot, area)) return 0;
    AreaPreview(book, area, SpellTest_ChainDestroy, 10, false, 1.0f,
                {HighlightImage::Whirl3, HighlightImage::Shine1, HighlightImage::Shine1, HighlightImage::Shine1}, 256,
                1.5f, true);
    return 1;
}

int ChainDestroy_OnTableClick(SpellBook& book, int slot) {
    CellRect area;
    if (!AimArea(book, slot, area)) return 0;
    if (!Board_AnyCellInRect(*book.board, SpellTest_ChainDestroy, area)) return 0;
    Spell_Release(book, slot);
    ChainDestroy_Cast(book, slot, area);
    return 1;
}

// Both the aimed and the whole-board cast end here, so sound and payment happen once, in this
// function, and its callers must not pay themselves.
void ChainDestroy_Cast(SpellBook& book, int slot, const CellRect& area) {
    Board& b = *book.board;
    Spell_PlaySound(book, SpellSound::ChainDestroy);
    Spell_Pay(book, slot);
    const CellRect r = CellRect_Clip(b, area);
    for (int x = r.left; x < r.left + r.width; ++x)
        for (int y = r.top; y < r.top + r.height; ++y) {
            if (!SpellTest_ChainDestroy(b, x, y)) continue;
            // The test has just proved a piece with at least one chain, so the pointer is valid
            // and the count cannot go below 0; a piece with three chains keeps two.
            b.Cell(x, y).piece_id->shields_count -= 1;
            SpellFxCall c;
            c.fx = SpellFx::ChainLinks;
            c.x = CellCentreX(b, x);
            c.y = CellCentreY(b, y);
            Spell_Fx(book, c);
        }
}
