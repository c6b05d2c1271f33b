// What each spell does to the board: the set-up of its table entry and its
// callbacks, and the cell destruction Fireball and Path Clear share.
#pragma once
#include "play/spell_cells.h"
#include "play/spells.h"

void Shuffle_Setup(SpellBook& book, int slot);
void ChainLightning_Setup(SpellBook& book, int slot);
void ChromaFrenzy_Setup(SpellBook& book, int slot);
void TimeStop_Setup(SpellBook& book, int slot);
void Bomb_Setup(SpellBook& book, int slot);
void Fireball_Setup(SpellBook& book, int slot);
void PathClear_Setup(SpellBook& book, int slot);
void ChainDestroy_Setup(SpellBook& book, int slot);

int Shuffle_OnInterfClick(SpellBook& book, int slot);
int Shuffle_OnMouseSticked(SpellBook& book, int slot);
int Shuffle_OnTableClick(SpellBook& book, int slot);
int Shuffle_Action(SpellBook& book, int slot);
// The send-off: the accepted pieces of the area are dealt out again.
void Shuffle_SendOff(SpellBook& book, const CellRect& area);

int ChainLightning_OnInterfClick(SpellBook& book, int slot);
int ChainLightning_OnMouseSticked(SpellBook& book, int slot);
int ChainLightning_OnTableClick(SpellBook& book, int slot);
int ChainLightning_Action(SpellBook& book, int slot);
bool ChainLightning_Strike(Board& b, int x, int y);
// The next piece of a colour from (x, y): more tile layers first, then nearer; false when none.
bool ChainLightning_FindNext(const Board& b, int x, int y, int colour, int& nx, int& ny);

int ChromaFrenzy_Cast(SpellBook& book, int slot);

int TimeStop_OnInterfClick(SpellBook& book, int slot);
int TimeStop_Action(SpellBook& book, int slot);

int Bomb_OnInterfClick(SpellBook& book, int slot);
int Bomb_OnMouseSticked(SpellBook& book, int slot);
int Bomb_OnTableClick(SpellBook& book, int slot);

int Fireball_OnInterfClick(SpellBook& book, int slot);
int Fireball_OnMouseSticked(SpellBook& book, int slot);
int Fireball_OnTableClick(SpellBook& book, int slot);
int Fireball_Action(SpellBook& book, int slot);
// Cells each arm covers from a centre (right, left, down, up), the centre not counted.
struct FireballArms {
    int right = 0, left = 0, down = 0, up = 0;
};
FireballArms Fireball_Arms(const Board& b, int cx, int cy, int armLength);

int PathClear_OnInterfClick(SpellBook& book, int slot);
int PathClear_OnMouseSticked(SpellBook& book, int slot);
int PathClear_OnTableClick(SpellBook& book, int slot);
int PathClear_Action(SpellBook& book, int slot);

int ChainDestroy_OnInterfClick(SpellBook& book, int slot);
int ChainDestroy_OnMouseSticked(SpellBook& book, int slot);
int ChainDestroy_OnTableClick(SpellBook& book, int slot);
void ChainDestroy_Cast(SpellBook& book, int slot, const CellRect& area);

// Destroys what a cell holds: 1 done or passed over, -1 the cell stops a Fireball arm.
int Spell_DestroyCell(SpellBook& book, int x, int y);

// Shared by the spells' callbacks.
namespace spells {
inline SpellType& Type(SpellBook& book, int slot) { return book.SpellTypeTable[static_cast<std::size_t>(slot)]; }
inline SpellData& Data(SpellBook& book, int slot) { return book.SpellDataTable[static_cast<std::size_t>(slot)]; }
void Fill(SpellBook& book, int slot, int mana, int data1, int data2, SpellFn click, SpellFn sticked, SpellFn table,
          SpellFn action);
// The level's parameters by slot level.
int LevelValue(int slot, const int (&values)[3]);
inline CellRect AreaOf(const SpellData& d) { return {d.data1, d.data2, d.data3, d.data4}; }
void StoreArea(SpellData& d, const CellRect& r);
// The slot's area square under the pointer, stored in its data; false off the board.
bool AimArea(SpellBook& book, int slot, CellRect& area);
float CellCentreX(const Board& b, int x);
float CellCentreY(const Board& b, int y);
// The area square preview of Shuffle, Bomb and Chain Destroy.
void AreaPreview(SpellBook& book, const CellRect& area, SpellCellTest test, float borderFps, bool highlightFirst,
                 float alphaFactor, const std::array<HighlightImage, 4>& layers, float d, float f, bool zeroWhenNone);
void BorderOp(SpellBook& book, const PreviewRect& r, float alpha);
void AdvanceBorder(SpellBook& book, float fps);
}  // namespace spells
