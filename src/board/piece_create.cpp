// Creating gems and random gems, and the dispatch by kind.
#include "board/board_ops.h"
#include "board/piece_images.h"
#include "board/pieces.h"
#include "board/tileset.h"
#include "platform/random.h"

// PieceList::Clear frees the chunks, so a Piece pointer still held by a cell or anywhere else is
// invalid afterwards. Maximum speed falls back to the start speed, while NextPieceId is left
// alone, so ids keep counting across clears.
void Pieces_Clear(Board& b) {
    b.Pieces.Clear();
    b.UnderProxyMarked.clear();
    b.PieceMaxSpeed = b.PieceStartSpeed;
}

void Pieces_Remove(Board& b, Piece* p) { b.Pieces.Remove(p); }

// Builds the piece without touching any cell; placing it is up to the caller. The speeds and
// gravity are copied from the board now, so later changes to the board's values do not reach
// pieces that already exist. With img_count at 1, CanBeAnimated stays false until a creator sets
// more frames.
Piece* Piece_Create(Board& b, int x, int y, int color, plat::Image* image, int frame, int frameW, int frameH) {
    Piece* p = b.Pieces.Create();
    p->id = b.NextPieceId++;
    p->x = x;
    p->y = y;
    p->xr = static_cast<float>(x);
    p->yr = static_cast<float>(y);
    p->color = color;
    p->image = image;
    p->image_id = static_cast<float>(frame);
    p->image_dx = frameW;
    p->image_dy = frameH;
    p->anim_period = 0;
    p->img_count = 1;
    p->anim_timer = 0;
    p->Rotation = 0;
    // Takes one random draw per piece, so adding or moving a creation shifts the random sequence
    // that follows.
    p->halo_size = static_cast<float>(b.rng->Int(1, 30));
    p->speed = b.PieceStartSpeed;
    p->speed_max = b.PieceMaxSpeed;
    p->accel_grav = b.PieceGravity;
    p->frozen_timer = 3;
    // Cell 0 is a real cell, so -1 stands for no tile.
    p->launched_crt_tile_x = -1;
    p->launched_crt_tile_y = -1;
    return p;
}

Piece* Piece_CreateGem(Board& b, int x, int y, int colour) {
    const Tile& tile = Tileset_GetTile(GemTilesets, colour);
    Piece* p = Piece_Create(b, x, y, colour, tile.image, 0, tile.img_dx, tile.img_dy);
    p->anim_period = tile.anim_period;
    // A tile without a frame count still gets one frame.
    p->img_count = tile.img_count > 0 ? tile.img_count : 1;
    return p;
}

Piece* Piece_CreateRandomGem(Board& b, int x, int y) {
    int kind = Piece_RandomColor(b);
    Piece* p = Piece_CreateByKind(b, x, y, kind);
    const LevelParams& lv = b.level;
    // The draw stands before the kind test, so a multicolor piece uses up a random number too and
    // the later draws keep their places.
    if (b.rng->Int(0, 100) < lv.ShieldPercent && kind != kKindMulticolor) {
        p->shields_count = 1;
        // Both bits set: the chained piece has one straight fall and one slide left.
        p->antigrav_first_hit = 3;
    }
    // These three draws are independent, so one piece can carry several flags; on removal bomb is
    // tested first, then laser, then golden.
    if (b.rng->Int(0, 100) < lv.GoldenPercent) p->golden = 1;
    if (b.rng->Int(0, 100) < lv.BombPercent) p->bomb = 1;
    if (b.rng->Int(0, 100) < lv.LaserPercent) p->laser = 1;
    return p;
}

Piece* Piece_CreateByKind(Board& b, int px, int py, int kind) {
    switch (kind) {
        case kKindBacteria1: return Piece_CreateBacteria(b, px, py, 1);
        case kKindBacteria2: return Piece_CreateBacteria(b, px, py, 0);
        case kKindMulticolor: return Piece_CreateMulticolor(b, px, py);
        case kKindTar: return Piece_CreateTar(b, px, py);
        case kKindLauncher: return Piece_CreateLauncher(b, px, py);
        case kKindGolden1: return Piece_CreateSpecialImage(b, px, py, kind, PieceImgs.golden1);
        case kKindGolden2: return Piece_CreateSpecialImage(b, px, py, kind, PieceImgs.golden2);
        default: break;
    }
    // These creators work in cell coordinates, so the pixel position is turned into a cell first
    // and the piece starts at that cell's corner, not at (px, py).
    if (kind == kKindBottomLine || (kind >= kKindManaBottle && kind <= kKindWater)) {
        int cx = 0, cy = 0;
        if (Board_CellAt(b, px, py, cx, cy))
            return kind == kKindBottomLine ? Piece_CreateBottomLine(b, cx, cy) : Piece_CreateCollectible(b, cx, cy, kind);
        // Off the board there is no cell to own it: an ordinary piece of that kind.
        return Piece_Create(b, px, py, kind, nullptr, 0, 48, 48);
    }
    return Piece_CreateGem(b, px, py, kind);
}
