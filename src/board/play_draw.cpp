// The board's cells and pieces as the play and end-of-level screens draw
// them: tiles by layer count with the overlay and selection marks, then the
// pieces centred in their squares. A missing image draws nothing.
#include <algorithm>

#include "board/board.h"
#include "board/level_flow_links.h"
#include "board/piece_images.h"
#include "board/play_screen.h"
#include "platform/draw.h"

namespace {

float Clamp01(float a) { return std::clamp(a, 0.0f, 1.0f); }

// Draws a frame so that its centre lands on (cx, cy) at scale (sx, sy), whatever its handle.
void DrawCentred(plat::Image* img, int frame, float cx, float cy, float sx, float sy) {
    if (!img) return;
    plat::SetScale(sx, sy);
    float x = cx - (static_cast<float>(img->Width()) * 0.5f - img->HandleX()) * sx;
    float y = cy - (static_cast<float>(img->Height()) * 0.5f - img->HandleY()) * sy;
    plat::DrawImage(img, x, y, std::clamp(frame, 0, std::max(img->Frames() - 1, 0)));
}

void DrawTopLeft(plat::Image* img, int frame, float x, float y, float sx, float sy) {
    if (!img) return;
    plat::SetScale(sx, sy);
    plat::DrawImage(img, x + img->HandleX() * sx, y + img->HandleY() * sy,
                    std::clamp(frame, 0, std::max(img->Frames() - 1, 0)));
}

}  // namespace

void PlayDraw_Board(float alpha) {
    const Board& b = GameBoard;
    plat::SetRotation(0);
    plat::SetColor(255, 255, 255);
    plat::SetBlend(plat::kBlendAlpha);
    plat::SetAlpha(Clamp01(alpha));
    Flow_Call(LevelLinks.Border_Draw);
    const float sx = b.PieceScaleX, sy = b.PieceScaleY;
    for (int y = 0; y < b.TableDY; ++y) {
        for (int x = 0; x < b.TableDX; ++x) {
            const Table_cell& c = b.Cell(x, y);
            if (c.void_) continue;
            float px = static_cast<float>(b.TableX0 + x * b.CellDX - b.TableScrollX);
            float py = static_cast<float>(b.TableY0 + y * b.CellDY - b.TableScrollY);
            if (c.background <= 0) DrawTopLeft(TileImgs.tile_empty, 0, px, py, sx, sy);
            else if (c.background == 1) DrawTopLeft(TileImgs.tile1, c.img_id, px, py, sx, sy);
            else DrawTopLeft(TileImgs.tile2, c.img_id, px, py, sx, sy);
            if (c.proxy != 0) DrawTopLeft(TileImgs.tile_proxy, 0, px, py, sx, sy);
            if (b.SelectionActive && b.SelectedCell.x == x && b.SelectedCell.y == y) {
                plat::SetAlpha(1.0f);
                DrawTopLeft(TileImgs.tile_selected, 0, px, py, sx, sy);
                plat::SetAlpha(Clamp01(alpha));
            }
        }
    }
    plat::SetScale(1, 1);
    Flow_Call(LevelLinks.Spells_DrawPreview);
}

void PlayDraw_Pieces(float alpha) {
    const Board& b = GameBoard;
    const float a = Clamp01(alpha);
    plat::SetColor(255, 255, 255);
    plat::SetBlend(plat::kBlendAlpha);
    const float sx = b.PieceScaleX * 0.9f, sy = b.PieceScaleY * 0.9f;
    b.Pieces.ForEachLive([&](const Piece* p) {
        if (p->under_proxy) return;
        float cx = static_cast<float>(p->x - b.TableScrollX + b.CellHalfDX);
        float cy = static_cast<float>(p->y - b.TableScrollY + b.CellHalfDY);
        float pa = p->moving_on_bezier ? a - p->bz_t : (p->Fade > 0 ? p->Fade : a);
        plat::SetAlpha(Clamp01(pa));
        plat::SetRotation(static_cast<float>(p->Rotation));
        DrawCentred(p->image, static_cast<int>(p->image_id), cx, cy, sx, sy);
        plat::SetRotation(0);
        if (p->shields_count == 1) DrawCentred(PieceImgs.chain1, static_cast<int>(p->shield_img), cx, cy, sx, sy);
        if (p->shields_count >= 2) DrawCentred(PieceImgs.chain2, static_cast<int>(p->shield_img), cx, cy, sx, sy);
        if (p->bomb) DrawCentred(PieceImgs.bomb, p->bomb_img_id, cx + 2 + 5 * b.PieceScaleX, cy + 2 + 5 * b.PieceScaleY,
                                 sx * 0.7f, sy * 0.7f);
        if (p->golden) {
            plat::SetAlpha(a * 0.35f);
            DrawCentred(PieceImgs.golden2, 0, cx, cy, sx * 0.8f, sy * 0.8f);
        }
        if (p->frozen) {
            plat::SetAlpha(Clamp01(pa));
            DrawCentred(PieceImgs.frozen, 0, cx, cy, sx, sy);
        }
    });
    plat::SetAlpha(a);
    plat::SetScale(1, 1);
}
