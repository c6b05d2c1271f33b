// The board as the flying tiles see it.
#include "play/level_end_effects.h"

#include "board/board.h"
#include "board/piece_images.h"
#include "fx/fx_action_effects.h"

void LevelEnd_TilesFlyAway(const Board& b) {
    FxTileField f;
    f.table_x0 = b.TableX0;
    f.table_y0 = b.TableY0;
    f.cell_dx = b.CellDX;
    f.cell_dy = b.CellDY;
    f.table_dx = b.TableDX;
    f.table_dy = b.TableDY;
    f.is_void = [&b](int x, int y) { return b.Cell(x, y).void_ != 0; };
    // The tile images live for the whole run; the effect's reference owns nothing.
    f.tile_empty = plat::ImageRef(plat::ImageRef(), TileImgs.tile_empty);
    Gfx_BoardTilesFlyAway(f);
}
