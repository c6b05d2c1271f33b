// The cell destruction Fireball and Path Clear share: overlays go at once,
// chains and pieces through the board's removal, then every tile layer.
#include "board/board_ops.h"
#include "play/spell_effects.h"

int Spell_DestroyCell(SpellBook& book, int x, int y) {
    Board& b = *book.board;
    if (!Board_IsInside(b, x, y)) return -1;
    Table_cell& c = b.Cell(x, y);
    if (c.void_ != 0) return -1;
    Piece* piece = c.piece_id;
    if (piece != nullptr && piece->falling != 0) return 1;
    if (piece != nullptr && piece->color == kKindBottomLine) return -1;
    if (c.proxy > 0) {
        c.proxy = 0;
        return 1;
    }
    while (Piece* p = c.piece_id) {
        const int chains = p->shields_count;
        Board_RemoveMatchedPiece(b, x, y, RemovalContext{});
        c.busy_delay = 120;
        SpellFxCall burst;
        burst.fx = SpellFx::CellBurst;
        burst.x = static_cast<float>(p->x - b.TableScrollX);
        burst.y = static_cast<float>(p->y - b.TableScrollY);
        burst.alpha = 0.3f;  // density
        burst.length = 100;  // spread
        Spell_Fx(book, burst);
        if (c.piece_id == p && p->shields_count == chains) break;  // the removal left it in place
    }
    while (c.background > 0) Board_RemoveTileLayer(b, x, y);
    if (piece != nullptr)
        for (Table_cell& other : b.cells)
            if (other.busy == piece) other.busy = nullptr;
    return 1;
}
