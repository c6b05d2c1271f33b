// Drawing the board's frame: the twelve corner pictures and eight sides,
// scaled once to the level's cell size, round the board and every hole.
#include "play/border_draw.h"

#include <algorithm>

#include "board/board.h"
#include "core/img_load.h"
#include "platform/draw.h"

// Source pictures are loaded once, scaled copies are kept for the current cell size, and those
// copies are drawn around the board and in its void cells. Load must come before ScaleFor, which
// GameBorder_ComputeHoles calls after working out the corners. Drawing then only reads the stored
// corners and side bits: GameBorder_Draw covers the ring, Border_DrawVoidCell a single hole cell,
// and both end in BorderSlot_DrawCell.
BorderImages GameBorderImages;

namespace {

// Sizes are cut to whole pixels but kept at one or more: 15 pixels at 0.5 become 7. A missing
// source, or one whose pixels can't be locked, gives null.
plat::ImageRef ScaledCopy(const plat::ImageRef& src, float scaleX, float scaleY) {
    if (!src) return nullptr;
    const int w = std::max(1, static_cast<int>(static_cast<float>(src->Width()) * scaleX));
    const int h = std::max(1, static_cast<int>(static_cast<float>(src->Height()) * scaleY));
    const plat::PixelBuffer* px = src->Lock(0);
    plat::ImageRef out;
    if (px) out = plat::Image_FromPixels(px->Converted(plat::PixelFormat::BGRA32).Scaled(w, h), -1);
    src->Unlock(0);
    return out;
}

void DrawSlot(const BorderImages& im, const BorderSlot& s, float x, float y) {
    const int t = BorderSlot_Template(s);
    if (t >= 0) plat::DrawImage(im.corners[static_cast<std::size_t>(t)], x, y);
}

}  // namespace

void BorderImages::Load() {
    const std::string dir = ".\\images\\tiles\\border_";
    // Pictures are stored in template order, so the number from BorderSlot_Template picks the
    // corner directly.
    for (int i = 0; i < kBorderTemplates; ++i)
        sourceCorners[static_cast<std::size_t>(i)] = Img_Load(dir + BorderTemplates[static_cast<std::size_t>(i)].name + ".png", -1, 0, 0);
    static const char* kSides[4] = {"n", "e", "s", "w"};
    for (int i = 0; i < 4; ++i) {
        // Plain sides take 0 to 3 in the order n, e, s, w, and full ones 4 to 7; ScaleFor and
        // BorderSlot_DrawCell both count on this.
        sourceSides[static_cast<std::size_t>(i)] = Img_Load(dir + "side_" + kSides[i] + ".png", -1, 0, 0);
        sourceSides[static_cast<std::size_t>(4 + i)] = Img_Load(dir + "side_" + kSides[i] + "_full.png", -1, 0, 0);
    }
    // The first corner's size stands for all twelve when sides are measured and placed.
    frameW = sourceCorners[0] ? sourceCorners[0]->Width() : 0;
    frameH = sourceCorners[0] ? sourceCorners[0]->Height() : 0;
    // Forgetting the scaled size makes the next ScaleFor rebuild its copies from the new sources.
    scaledCell = 0;
}

void BorderImages::ScaleFor(int cellW, int cellH, float scaleX, float scaleY) {
    // Only the cell size is compared, so the scales must change together with it.
    if (cellW == scaledCell && cellH == scaledCellH) return;
    scaledCell = cellW;
    scaledCellH = cellH;
    w = static_cast<int>(static_cast<float>(frameW) * scaleX);
    h = static_cast<int>(static_cast<float>(frameH) * scaleY);
    for (std::size_t i = 0; i < corners.size(); ++i) corners[i] = ScaledCopy(sourceCorners[i], scaleX, scaleY);
    // Sides run the rest of the cell between two corners, or all of it when full.
    for (std::size_t i = 0; i < 8; ++i) {
        const plat::ImageRef& src = sourceSides[i];
        if (!src) continue;
        const bool horizontal = i % 2 == 0;  // n, s
        const bool full = i >= 4;
        // A plain side leaves room for a corner at each end: a cell 48 wide with corners of 12
        // leaves 48 - 24 = 24. If the corners leave no room, ScaledCopy still makes the side one
        // pixel long.
        const float along = full ? static_cast<float>(horizontal ? cellW : cellH) : static_cast<float>(horizontal ? cellW - 2 * w : cellH - 2 * h);
        const float sx = horizontal ? along / static_cast<float>(src->Width()) : scaleX;
        const float sy = horizontal ? scaleY : along / static_cast<float>(src->Height());
        sides[i] = ScaledCopy(src, sx, sy);
    }
}

// Pictures are named from the solid cell's point of view, so a cell's southern side uses picture N
// and its western side E. The four slots share one type, and a call that swaps them would still
// compile.
void BorderSlot_DrawCell(const BorderImages& im, float x, float y, int cellW, int cellH, const BorderSlot& ne,
                         const BorderSlot& se, const BorderSlot& sw, const BorderSlot& nw, int bits) {
    const float cw = static_cast<float>(cellW), ch = static_cast<float>(cellH);
    const float w = static_cast<float>(im.w), h = static_cast<float>(im.h);
    enum { N = 0, E = 1, S = 2, W = 3 };
    auto side = [&](int which, bool full) -> plat::Image* { return im.sides[static_cast<std::size_t>(which + (full ? 4 : 0))].get(); };
    // The mask holds the sides still open to plain drawing, with the same values as the
    // BORDER_DRAW bits. A full side leaves only the opposite one: after full S, m is 4, so the
    // northern side and its two corners can still be drawn but nothing more along the south.
    int m = 15;
    if (bits & kBorderFullS) {
        plat::DrawImage(side(N, true), x, y + ch - h);
        m &= 4;
    }
    if (bits & kBorderFullN) {
        plat::DrawImage(side(S, true), x, y);
        m &= 1;
    }
    if (bits & kBorderFullW) {
        plat::DrawImage(side(E, true), x, y);
        m &= 8;
    }
    if (bits & kBorderFullE) {
        plat::DrawImage(side(W, true), x + cw - w, y);
        m &= 2;
    }
    if ((bits & BORDER_DRAW_N_SIDE) && (m & 4)) plat::DrawImage(side(S, false), x + w, y);
    if ((bits & BORDER_DRAW_E_SIDE) && (m & 8)) plat::DrawImage(side(W, false), x + cw - w, y + h);
    if ((bits & BORDER_DRAW_S_SIDE) && (m & 1)) plat::DrawImage(side(N, false), x + w, y + ch - h);
    if ((bits & BORDER_DRAW_W_SIDE) && (m & 2)) plat::DrawImage(side(E, false), x, y + h);
    // A corner is drawn while either of the two sides it joins is still open, so a full side is
    // not covered by corners at its ends.
    if (m & (2 | 4)) DrawSlot(im, nw, x, y);
    if (m & (4 | 8)) DrawSlot(im, ne, x + cw - w, y);
    if (m & (8 | 1)) DrawSlot(im, se, x + cw - w, y + ch - h);
    if (m & (1 | 2)) DrawSlot(im, sw, x, y + ch - h);
}

void BorderTable_DrawAll(const Board& b, const BorderFrame& frame, const BorderImages& im, float alpha) {
    plat::SetAlpha(alpha);
    // The pictures already have their final size, so they are drawn at scale 1.
    plat::SetScale(1, 1);
    plat::SetRotation(0);
    plat::SetBlend(plat::kBlendAlpha);
    const int cw = b.CellDX, ch = b.CellDY;
    const float left = static_cast<float>(b.TableX0 - b.TableScrollX), top = static_cast<float>(b.TableY0 - b.TableScrollY);
    auto draw = [&](const BorderTable& t, float x, float y) {
        if (t.sides == 0 && BorderSlot_Template(t.nw) < 0 && BorderSlot_Template(t.ne) < 0 &&
            BorderSlot_Template(t.sw) < 0 && BorderSlot_Template(t.se) < 0)
            return;
        BorderSlot_DrawCell(im, x, y, cw, ch, t.ne, t.se, t.sw, t.nw, t.sides);
    };
    // Only the ring's cells beside the board can carry anything.
    for (int i = 0; i <= b.TableDX + 1; ++i) {
        // Index 0 is the ring's outer corner, one cell left of the board, hence i - 1.
        const float x = left + static_cast<float>((i - 1) * cw);
        draw(frame.top[static_cast<std::size_t>(i)], x, top - static_cast<float>(ch));
        draw(frame.bottom[static_cast<std::size_t>(i)], x, top + static_cast<float>(b.TableDY * ch));
    }
    for (int i = 0; i < b.TableDY; ++i) {
        const float y = top + static_cast<float>(i * ch);
        draw(frame.left[static_cast<std::size_t>(i)], left - static_cast<float>(cw), y);
        draw(frame.right[static_cast<std::size_t>(i)], left + static_cast<float>(b.TableDX * cw), y);
    }
}

// Meant for void cells: Border_ComputeHoles leaves the corners and sides of solid ones untouched.
// No drawing state is set here, so the caller's alpha, scale and blend apply.
void Border_DrawVoidCell(const Board& b, const BorderImages& im, int x, int y) {
    const Table_cell& c = b.Cell(x, y);
    const float sx = static_cast<float>(Board_CellLeft(b, x) - b.TableScrollX);
    const float sy = static_cast<float>(Board_CellTop(b, y) - b.TableScrollY);
    BorderSlot_DrawCell(im, sx, sy, b.CellDX, b.CellDY, c.border_ne, c.border_se, c.border_sw, c.border_nw, c.border_sides);
}

// Needs calling again when cells turn void or solid or the cell size changes, since drawing uses
// only the stored results.
void GameBorder_ComputeHoles() {
    Board& b = GameBoard;
    Border_ComputeHoles(b, GameBorderFrame);
    GameBorderImages.ScaleFor(b.CellDX, b.CellDY, b.PieceScaleX, b.PieceScaleY);
}

// Passing the current alpha keeps a fade set by the caller through the SetAlpha in
// BorderTable_DrawAll.
void GameBorder_Draw() { BorderTable_DrawAll(GameBoard, GameBorderFrame, GameBorderImages, plat::GetAlpha()); }
