#include "board_effects_wiring.h"

#include <vector>

#include "board/board.h"
#include "board/board_asks.h"
#include "board/tileset.h"
#include "core/game_state.h"
#include "fx/fx_action_effects.h"
#include "fx/fx_bezier.h"
#include "fx/fx_board_link.h"
#include "fx/fx_effects.h"

namespace {

void ShowBoardEffect(BoardEffect e, float x, float y, float strength, int colour) {
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    switch (e) {
        case BoardEffect::GemExplosion: Gfx_GemExplode(ix, iy, colour, 0); break;
        case BoardEffect::ChainBreak: Gfx_ChainLinksBreak(ix, iy); break;
        case BoardEffect::OverlayBreak: Gfx_OverlayBreak(ix, iy); break;
        case BoardEffect::TileBreak: Gfx_TileBreak(ix, iy); break;
        case BoardEffect::Shatter: Gfx_PieceShatter(ix, iy); break;
        case BoardEffect::Spark: Gfx_SparksAtCell(ix, iy, 1.0f); break;
        case BoardEffect::BombBurst: Gfx_BurstAtCell(ix, iy, strength, static_cast<float>(colour)); break;
        case BoardEffect::CellMark: Gfx_CellMark(ix, iy); break;
        case BoardEffect::ComboFlash: Gfx_ComboFlash(ix, iy, strength); break;
        case BoardEffect::SquareHighlight: Gfx_SquareHighlight(ix, iy, static_cast<int>(strength)); break;
    }
}

// Pieces lie in board pixels; the effects draw on screen, less the scroll
// of the board that last shared its geometry.
int PieceScreenX(const Piece* p) { return p->x - static_cast<int>(GfxBoard.table_scroll_x); }
int PieceScreenY(const Piece* p) { return p->y - static_cast<int>(GfxBoard.table_scroll_y); }
float PieceFade(const Piece* p) { return p->Fade; }
int PieceKey(const Piece* p) { return p->alive ? p->id : 0; }

// The tile sets live for the whole run; the effect gets a reference that owns nothing.
plat::ImageRef GemTileStrip(int colour, int* frames) {
    const Tile& t = Tileset_GetTile(GemTilesets, colour);
    if (frames) *frames = t.img_count;
    if (t.image == nullptr) return nullptr;
    return plat::ImageRef(plat::ImageRef(), t.image);
}

int CurrentGameState() { return GameState; }

// A match's pieces fly off together, away from where the match lies.
void SetupFlightGroup(const Board& b) {
    std::vector<Point> at;
    at.reserve(b.MatchList.size());
    for (const Point& m : b.MatchList) {
        const Piece* p = b.Cell(m.x, m.y).piece_id;
        at.push_back(p ? Point{p->x, p->y} : Point{Board_CellLeft(b, m.x), Board_CellTop(b, m.y)});
    }
    Bezier_SetupGroup(at.data(), static_cast<int>(at.size()), b.TableViewW, b.TableViewH);
}

void StartFlight(Piece* p) {
    BezierFlight f;
    Piece_StartBezier(f, p->x, p->y);
    p->bz_pt0 = *f.bz_pt0;
    p->bz_pt1 = *f.bz_pt1;
    p->bz_pt2 = *f.bz_pt2;
    p->bz_pt3 = f.bz_pt3;  // shared: a later removal turns this flight towards its own exit
    p->bz_t = f.bz_t;
    p->moving_on_bezier = f.moving_on_bezier;
}

void WireReaders() {
    GfxBoard.piece_x = PieceScreenX;
    GfxBoard.piece_y = PieceScreenY;
    GfxBoard.piece_fade = PieceFade;
    GfxBoard.piece_key = PieceKey;
    GfxBoard.gem_tile_strip = GemTileStrip;
    GfxBoard.game_state = CurrentGameState;
    // The time-stop values stay 0 until a spell keeps them (no spell runs yet).
}

}  // namespace

void BoardEffects_ShareGeometry(const Board& b) {
    GfxBoard.cell_half_dx = static_cast<float>(b.CellHalfDX);
    GfxBoard.cell_half_dy = static_cast<float>(b.CellHalfDY);
    GfxBoard.piece_scale_x = b.PieceScaleX;
    GfxBoard.piece_scale_y = b.PieceScaleY;
    GfxBoard.table_scroll_x = static_cast<float>(b.TableScrollX);
    GfxBoard.table_scroll_y = static_cast<float>(b.TableScrollY);
    GfxBoard.table_view_w = b.TableViewW;
    GfxBoard.table_view_h = b.TableViewH;
}

void BoardEffects_Connect(Board& b) {
    b.asks.effect = ShowBoardEffect;
    b.asks.geometryChanged = [&b] { BoardEffects_ShareGeometry(b); };
    b.asks.bezierSetupGroup = [&b] { SetupFlightGroup(b); };
    b.asks.pieceStartBezier = StartFlight;
    WireReaders();
    BoardEffects_ShareGeometry(b);
}

void BoardEffects_Wire() { BoardEffects_Connect(GameBoard); }
