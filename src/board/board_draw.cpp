// Drawing the cells of the board and every piece on it.
#include <algorithm>
#include <cmath>

#include "board/board_draw.h"
#include "board/piece_images.h"
#include "platform/draw.h"

namespace {

float Clamp01(float a) { return std::clamp(a, 0.0f, 1.0f); }

// The reveal's alpha replaces the given one instead of multiplying it: with a fade of 0.5 and a
// reveal of 0.8 the result is 0.8. A negative answer leaves the given alpha in force.
float RevealOr(const BoardDrawParams& prm, int x, int y, float alpha) {
    if (!prm.revealActive || !prm.revealAlpha) return alpha;
    const float a = prm.revealAlpha(x, y);
    return a < 0 ? alpha : a;
}

float CentreX(const Board& b, const Piece* p) { return static_cast<float>(p->x - b.TableScrollX + b.CellHalfDX); }
float CentreY(const Board& b, const Piece* p) { return static_cast<float>(p->y - b.TableScrollY + b.CellHalfDY); }

// Sets rotation and scale and leaves them set; blend and alpha are whatever the caller chose
// before. `scale` multiplies the board's piece scale, so pictures follow the cell size.
void DrawCentred(const Board& b, const Piece* p, plat::Image* img, int frame, float scale, float rotation) {
    if (img == nullptr) return;
    plat::SetRotation(rotation);
    plat::SetScale(b.PieceScaleX * scale, b.PieceScaleY * scale);
    plat::DrawImage(img, CentreX(b, p), CentreY(b, p), frame);
}

}  // namespace

// Takes board pixels of a cell's corner and an absolute scale, without the board's piece scale.
// Rotation and scale are put back afterwards, but the blend mode stays at alpha, and the current
// alpha and colour apply.
void Piece_DrawImage(const Board& b, int x, int y, plat::Image* image, int frame, float rotation, float scaleX, float scaleY) {
    if (image == nullptr) return;
    plat::SetRotation(rotation);
    plat::SetScale(scaleX, scaleY);
    plat::SetBlend(plat::kBlendAlpha);
    plat::DrawImage(image, static_cast<float>(x - b.TableScrollX + b.CellHalfDX), static_cast<float>(y - b.TableScrollY + b.CellHalfDY), frame);
    plat::SetRotation(0);
    plat::SetScale(1, 1);
}

// Each pass walks the whole list, so a chain or overlay of one piece is not covered by the picture
// of a neighbour that comes later in the list. Animation is stepped first, so a second call in one
// frame would advance it twice.
void Pieces_Draw(Board& b, const BoardDrawParams& prm) {
    Pieces_Animate(b, prm);
    const float fade = Clamp01(prm.boardFade);
    plat::SetColor(255, 255, 255);

    // Pass 1: halos and pieces.
    b.Pieces.ForEachLive([&](const Piece* p) {
        if (p->moving_on_bezier == 1 || p->under_proxy || p->color == kKindRocket) return;
        float alpha = fade;
        // The reveal only governs pieces at rest; a falling or triggered piece shows at the plain
        // board fade.
        if (p->falling == 0 && p->triggered == 0) alpha = RevealOr(prm, p->x, p->y, alpha);
        // The upper bound keeps special kinds out, and the lower one keeps `color - 1` a valid
        // start into the halo table.
        if (p->color < kKindMulticolor && p->color >= kKindGemFirst && !prm.slowPc) {
            // `halo_size` is a phase in degrees: the sine swings the scale between 0.9 * 0.70 =
            // 0.63 and 0.9 * 0.80 = 0.72.
            const float pulse = 0.9f * (0.75f + 0.05f * std::sin(p->halo_size * 3.14159265f / 180.0f));
            plat::SetBlend(plat::kBlendLight);
            plat::SetAlpha(Clamp01(fade * 0.5f));
            DrawCentred(b, p, PieceImgs.halo[static_cast<std::size_t>(p->color - 1)], 0, pulse, 0);
        }
        plat::SetBlend(plat::kBlendAlpha);
        // A piece's own fade, when above 0, overrides both the board fade and the reveal. Zero
        // means it has none, which is why a departing bottom-line piece is held at 0.01.
        plat::SetAlpha(Clamp01(p->Fade > 0 ? p->Fade : alpha));
        const float scale = p->color == kKindTar ? 0.8f : 0.9f;
        DrawCentred(b, p, p->image, static_cast<int>(p->image_id), scale, static_cast<float>(p->Rotation));
    });
    // Rockets fly over everything on the board.
    b.Pieces.ForEachLive([&](const Piece* p) {
        if (p->color != kKindRocket) return;
        plat::SetBlend(plat::kBlendAlpha);
        plat::SetAlpha(fade);
        DrawCentred(b, p, p->image, static_cast<int>(p->image_id), 0.9f, static_cast<float>(p->Rotation));
    });

    // Pass 2: chains, bombs, golden and frozen overlays.
    plat::SetBlend(plat::kBlendAlpha);
    b.Pieces.ForEachLive([&](const Piece* p) {
        if (p->moving_on_bezier == 1 || p->under_proxy) return;
        plat::SetAlpha(fade);
        // One shield draws the first chain, two or more the second, each with its own angle but
        // sharing the frame `shield_img`.
        if (p->shields_count == 1) DrawCentred(b, p, PieceImgs.chain1, static_cast<int>(p->shield_img), 0.9f, p->shield1_angle);
        if (p->shields_count >= 2) DrawCentred(b, p, PieceImgs.chain2, static_cast<int>(p->shield_img), 0.9f, p->shield2_angle);
        if (p->bomb && PieceImgs.bomb) {
            // The bomb badge sits right of and below the centre, by 7 pixels at scale 1 and 4.5 at
            // scale 0.5.
            const float offset = 2 + 5 * b.PieceScaleX;
            plat::SetRotation(0);
            plat::SetScale(b.PieceScaleX * 0.63f, b.PieceScaleY * 0.63f);
            plat::DrawImage(PieceImgs.bomb, CentreX(b, p) + offset, CentreY(b, p) + offset, p->bomb_img_id);
        }
        if (p->golden) {
            plat::SetAlpha(Clamp01(fade * 0.35f));
            DrawCentred(b, p, PieceImgs.golden2, 0, 0.72f, 0);
            // The frozen overlay below draws with the current alpha, so the golden tint's lower
            // one must not carry over.
            plat::SetAlpha(fade);
        }
        if (p->frozen) DrawCentred(b, p, PieceImgs.frozen, 0, 0.9f, 0);
    });

    // Pass 3: pieces flying off along their paths.
    b.Pieces.ForEachLive([&](const Piece* p) {
        if (p->moving_on_bezier != 1 || p->image == nullptr) return;
        // The path parameter doubles as the fade-out: at full board fade, `bz_t` of 0.4 gives 0.6.
        plat::SetAlpha(Clamp01(fade - p->bz_t));
        plat::SetRotation(0);
        // The stretched draw is given a corner and a final size, so the scale is applied here and
        // half the size is taken off the cell's centre.
        const float w = p->image_dx * b.PieceScaleX, h = p->image_dy * b.PieceScaleY;
        plat::DrawImageStretched(p->image, p->x - b.TableScrollX + b.CellDX / 2.0f - w / 2,
                                 p->y - b.TableScrollY + b.CellDY / 2.0f - h / 2, w, h, static_cast<int>(p->image_id));
    });
    plat::SetRotation(0);
    plat::SetAlpha(fade);
    plat::SetScale(1, 1);
}

// Draws cells only; the pieces need a separate Pieces_Draw call.
void Board_Draw(Board& b, const BoardDrawParams& prm) {
    Board_AnimateCells(b, prm);
    plat::SetRotation(0);
    plat::SetColor(255, 255, 255);
    plat::SetBlend(plat::kBlendAlpha);
    const float fade = Clamp01(prm.boardFade);
    if (prm.lowFpsMode == 1 || prm.lowFpsMode == 2) plat::ResetViewport();
    if (prm.drawBorder) prm.drawBorder();
    for (int y = 0; y < b.TableDY; ++y) {
        for (int x = 0; x < b.TableDX; ++x) {
            const Table_cell& c = b.Cell(x, y);
            const int sx = Board_CellLeft(b, x) - b.TableScrollX, sy = Board_CellTop(b, y) - b.TableScrollY;
            // A void cell gets neither tile, overlay nor tutorial hook.
            if (c.void_) {
                if (prm.drawVoidCell) prm.drawVoidCell(x, y);
                continue;
            }
            // Alpha and scale are set anew for each cell, because the selection mark and the
            // tutorial hook's reset below change them.
            plat::SetAlpha(Clamp01(RevealOr(prm, sx, sy, fade)));
            plat::SetScale(b.PieceScaleX, b.PieceScaleY);
            // Two or more layers share one picture; a cell without layers uses frame 0, whatever
            // its `img_id`.
            plat::Image* tile = c.background <= 0 ? TileImgs.tile_empty : (c.background == 1 ? TileImgs.tile1 : TileImgs.tile2);
            if (tile) plat::DrawImage(tile, static_cast<float>(sx), static_cast<float>(sy), c.background <= 0 ? 0 : c.img_id);
            if (c.proxy != 0 && TileImgs.tile_proxy) plat::DrawImage(TileImgs.tile_proxy, static_cast<float>(sx), static_cast<float>(sy));
            if (b.SelectionActive && b.SelectedCell.x == x && b.SelectedCell.y == y && TileImgs.tile_selected) {
                // The selection mark ignores both fade and reveal.
                plat::SetAlpha(1);
                plat::DrawImage(TileImgs.tile_selected, static_cast<float>(sx), static_cast<float>(sy));
            }
            plat::SetScale(1, 1);
            if (b.asks.tutTableDraw) b.asks.tutTableDraw(x, y);
        }
    }
    plat::ResetViewport();
    plat::SetScale(1, 1);
    if (prm.drawSpellPreview) prm.drawSpellPreview();
}
