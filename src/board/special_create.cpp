// Creators of the special kinds: each builds the piece with its image and
// animation values and puts it into the cell it was made for.
#include "board/board_ops.h"
#include "board/board_sound.h"
#include "board/piece_images.h"
#include "board/pieces.h"

namespace {

// The new piece takes the cell under (px, py) when that lies on the board.
void TakeCellAt(Board& b, Piece* p, int px, int py) {
    int cx = 0, cy = 0;
    if (!Board_CellAt(b, px, py, cx, cy)) return;
    Piece* old = b.Cell(cx, cy).piece_id;
    if (old != nullptr && old != p) Board_DetachPiece(b, old);
    Board_SetCellPiece(b, cx, cy, p);
}

Piece* MakeAnimated(Board& b, int px, int py, int kind, plat::Image* img, int w, int h, int period, int frames) {
    Piece* p = Piece_Create(b, px, py, kind, img, 0, w, h);
    p->anim_period = period;
    p->img_count = frames;
    TakeCellAt(b, p, px, py);
    return p;
}

// A piece that takes a cell from its previous piece and animates all the time
// (bottom-line pieces and collectibles).
void ReplaceWithAlwaysAnimated(Board& b, int cx, int cy, Piece* p) {
    Table_cell& c = b.Cell(cx, cy);
    if (c.piece_id != nullptr) {
        p->coin_old_pc = c.piece_id->id;
        Board_DetachPiece(b, c.piece_id);
    }
    Board_SetCellPiece(b, cx, cy, p);
    p->anim_period = 20;
    p->anim_timer = 0;
    p->img_count = 32;
    p->animated_always = 1;
}

}  // namespace

Piece* Piece_CreateMulticolor(Board& b, int px, int py) {
    return MakeAnimated(b, px, py, kKindMulticolor, PieceImgs.multicolor, 48, 48, 20, 32);
}

Piece* Piece_CreateLauncher(Board& b, int px, int py) {
    return MakeAnimated(b, px, py, kKindLauncher, PieceImgs.launcher, 48, 48, 20, 20);
}

Piece* Piece_CreateTar(Board& b, int px, int py) {
    return MakeAnimated(b, px, py, kKindTar, PieceImgs.tar, 64, 64, 30, 64);
}

Piece* Piece_CreateSpecialImage(Board& b, int px, int py, int kind, plat::Image* image) {
    return MakeAnimated(b, px, py, kind, image, PieceImgs.golden_w, PieceImgs.golden_h, 0, 1);
}

Piece* Piece_CreateBacteria(Board& b, int px, int py, int flag) {
    Piece* p = MakeAnimated(b, px, py, flag == 1 ? kKindBacteria1 : kKindBacteria2, nullptr, 48, 48, 0, 1);
    p->bacteria_state = 0;
    p->bacteria_timer = 1000;
    return p;
}

Piece* Piece_CreateBottomLine(Board& b, int cx, int cy) {
    Piece* p = Piece_Create(b, Board_CellLeft(b, cx), Board_CellTop(b, cy), kKindBottomLine, PieceImgs.bottom_line, 0, 48, 48);
    Table_cell& c = b.Cell(cx, cy);
    // A piece on its way into the cell would land on the new one: it goes too.
    if (c.busy != nullptr && c.busy != &b.CellReservedMarker) Board_DetachPiece(b, c.busy);
    c.busy = nullptr;
    ReplaceWithAlwaysAnimated(b, cx, cy, p);
    p->Fade = 1.0f;
    if (b.asks.tutBottomLineAppear) b.asks.tutBottomLineAppear(cx, cy);
    if (b.asks.specialEffect) {
        SpecialEffectCall shine;
        shine.effect = SpecialEffect::PieceShine;
        shine.piece = p;
        b.asks.specialEffect(shine);
    }
    return p;
}

Piece* Piece_CreateCollectible(Board& b, int cx, int cy, int kind) {
    plat::Image* img = nullptr;
    BoardSound appear = BoardSound::ManaAppear;
    switch (kind) {
        case kKindCoin1: img = PieceImgs.coin1; appear = BoardSound::CoinAppear1; break;
        case kKindCoin2: img = PieceImgs.coin2; appear = BoardSound::CoinAppear2; break;
        case kKindManaBottle: img = PieceImgs.mana_bottle; break;
        case kKindPesticide: img = PieceImgs.pesticide; break;
        default: img = PieceImgs.water; break;
    }
    if (b.LevelLoading != 1) {
        BoardSoundCall call;
        call.sound = appear;
        call.x = static_cast<float>(b.PointerBoardPos.x - b.TableScrollX);
        call.y = static_cast<float>(b.PointerBoardPos.y - b.TableScrollY);
        Board_PlaySound(call);
    }
    Piece* p = Piece_Create(b, Board_CellLeft(b, cx), Board_CellTop(b, cy), kind, img, 0, 48, 48);
    ReplaceWithAlwaysAnimated(b, cx, cy, p);
    p->coin_timer = 10000;
    if (kind == kKindManaBottle) {
        if (b.asks.tutManaAppear) b.asks.tutManaAppear(cx, cy);
    } else if (b.asks.tutCoinAppear) {
        b.asks.tutCoinAppear(cx, cy);
    }
    return p;
}
