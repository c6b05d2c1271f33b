// Shuffle: the pieces of an area (or the whole board) are dealt out again and
// glide to their new cells.
#include <cmath>

#include "board/board_ops.h"
#include "core/log.h"
#include "platform/random.h"
#include "play/spell_effects.h"

using namespace spells;

namespace {

// Deals the pieces of an area to new cells and moves their pictures there. A sized spell is stuck
// to the pointer and started by a table click, while the full-board one starts straight from the
// interface; both then share one delay, one deal and one glide. ShuffleDelay in the book steers
// the action: positive means waiting, zero means deal now, and -1000 means the deal is done and
// only the glide is left.
constexpr float kGlideSpeed = 120.0f;  // pixels per second
constexpr float kPi = 3.14159265358979f;

// The 18 rings stand 20 degrees apart, a full turn from a random start, and each begins 40 later
// than the one before, the last at 680.
void StartRings(SpellBook& book, const CellRect& area) {
    Board& b = *book.board;
    const PreviewRect px = CellRect_Pixels(b, area);
    const int start = b.rng->Int(1, 360);
    for (int i = 0; i < 18; ++i) {
        SpellFxCall c;
        c.fx = SpellFx::ShuffleRing;
        c.x = px.x + px.w / 2;
        c.y = px.y + px.h / 2;
        c.index = i;
        c.delay = 40 * i;
        // Fades by 0.05 per ring from 0.8 and stays at 0.4 from index 8 on.
        c.alpha = std::max(0.8f - 0.05f * static_cast<float>(i), 0.4f);
        // The casts keep the fraction: a width of 5 over 40 gives 0.125 and so a zoom of 3, where
        // integer division would give 0.
        c.zoom = static_cast<float>(area.width) / static_cast<float>(b.CellDX) * 24.0f + 0.05f * static_cast<float>(i);
        c.angle = static_cast<float>(start + 20 * i);
        c.spin = static_cast<float>(b.rng->Int(-150, 150));
        if (i == 0) {
            c.r = 180, c.g = 200, c.bl = 10;
        } else {
            c.r = b.rng->Int(1, 255), c.g = b.rng->Int(1, 255), c.bl = b.rng->Int(1, 255);
        }
        Spell_Fx(book, c);
    }
}

void BeginDelay(SpellBook& book, int slot) {
    Spell_Start(book, slot);
    book.ShuffleDelay = 500;
}

// The gliding pieces move on; true while any of them still moves.
bool Glide(SpellBook& book) {
    Board& b = *book.board;
    bool moving = false;
    const float step = kGlideSpeed * book.frameSec;
    b.Pieces.ForEachLive([&](Piece* p) {
        // Zero means arrived. The clamp below makes the distance land exactly on zero, which this
        // comparison relies on. A piece still counts as moving in the frame it lands, so the spell
        // ends one call later.
        if (p->shuffle_dist_to_move == 0) return;
        moving = true;
        p->shuffle_dist_to_move = std::max(p->shuffle_dist_to_move - step, 0.0f);
        const float tx = static_cast<float>(Board_CellLeft(b, p->shuffle_x_cell));
        const float ty = static_cast<float>(Board_CellTop(b, p->shuffle_y_cell));
        const float a = p->shuffle_angle * kPi / 180.0f;
        // The place is worked out backwards from the target, so rounding does not build up over
        // frames: with target 100, angle 0 and 30 left, the piece stands at 70.
        p->xr = tx - std::cos(a) * p->shuffle_dist_to_move;
        p->yr = ty - std::sin(a) * p->shuffle_dist_to_move;
        p->x = static_cast<int>(std::lround(p->xr));
        p->y = static_cast<int>(std::lround(p->yr));
        if (p->shuffle_dist_to_move == 0) {
            p->x = static_cast<int>(tx);
            p->y = static_cast<int>(ty);
            p->xr = tx;
            p->yr = ty;
        }
        SpellFxCall c;
        c.fx = SpellFx::ShuffleSparkle;
        c.x = static_cast<float>(p->x - b.TableScrollX + b.CellHalfDX);
        c.y = static_cast<float>(p->y - b.TableScrollY + b.CellHalfDY);
        c.alpha = b.rng->Real(0.1f, 0.3f);
        Spell_Fx(book, c);
    });
    return moving;
}

}  // namespace

void Shuffle_Setup(SpellBook& book, int slot) {
    static const int kSide[3] = {5, 7, -1}, kCost[3] = {10, 20, 30};
    Fill(book, slot, LevelValue(slot, kCost), LevelValue(slot, kSide), 0, Shuffle_OnInterfClick, Shuffle_OnMouseSticked,
         Shuffle_OnTableClick, Shuffle_Action);
}

// A side of -1 means the whole board. There is nothing to aim, so that spell stores the full area
// and starts its delay here without ever being stuck.
int Shuffle_OnInterfClick(SpellBook& book, int slot) {
    if (Type(book, slot).data1 != -1) {
        Spell_Stick(book, slot);
        return 1;
    }
    StoreArea(Data(book, slot), {0, 0, book.board->TableDX, book.board->TableDY});
    BeginDelay(book, slot);
    Log("shuffle full");
    return 1;
}

int Shuffle_OnMouseSticked(SpellBook& book, int slot) {
    CellRect area;
    if (!AimArea(book, slot, area)) return 0;
    AreaPreview(book, area, SpellTest_Shuffle, 20, true, 1.0f,
                {HighlightImage::Whirl2, HighlightImage::Whirl2, HighlightImage::Whirl2, HighlightImage::Whirl2}, 256, 2,
                true);
    return 1;
}

int Shuffle_OnTableClick(SpellBook& book, int slot) {
    CellRect area;
    if (!AimArea(book, slot, area)) return 0;
    // An area without a single piece to shuffle refuses the click before anything is paid, and the
    // spell stays on the pointer.
    if (!Board_AnyCellInRect(*book.board, SpellTest_Shuffle, area)) return 0;
    Spell_PlaySound(book, SpellSound::Shuffle);
    Spell_Pay(book, slot);
    StartRings(book, area);
    Spell_Release(book, slot);
    BeginDelay(book, slot);
    return 1;
}

// Cells and pieces are gathered in full before the deal, because each assignment overwrites a
// piece_id that would otherwise be lost. The two lists run in step, and an area with no fitting
// cell deals nothing.
void Shuffle_SendOff(SpellBook& book, const CellRect& area) {
    Board& b = *book.board;
    const CellRect r = CellRect_Clip(b, area);
    std::vector<Point> cells;
    std::vector<Piece*> pieces;
    for (int x = r.left; x < r.left + r.width; ++x)
        for (int y = r.top; y < r.top + r.height; ++y)
            if (SpellTest_Shuffle(b, x, y)) {
                cells.push_back({x, y});
                pieces.push_back(b.Cell(x, y).piece_id);
            }
    // Holds the indices of cells not yet given away. Each draw removes one, so every cell gets
    // exactly one piece. A piece may draw its own cell; if it already stands in place, its
    // distance is 0 and it does not glide.
    std::vector<int> pool(pieces.size());
    for (std::size_t i = 0; i < pool.size(); ++i) pool[i] = static_cast<int>(i);
    // Each cell gets its newcomer now; the glide only moves the picture, so
    // no piece is ever in two cells at once.
    for (std::size_t j = 0; j < pieces.size(); ++j) {
        const int k = b.rng->Int(0, static_cast<int>(pool.size()) - 1);
        const Point to = cells[static_cast<std::size_t>(pool[static_cast<std::size_t>(k)])];
        pool.erase(pool.begin() + k);
        Piece* p = pieces[j];
        // Measured from where the picture is now, not from the old cell. An offset of 30 and 40
        // gives 50 pixels, about 0.42 seconds of gliding.
        const float dx = static_cast<float>(Board_CellLeft(b, to.x) - p->x);
        const float dy = static_cast<float>(Board_CellTop(b, to.y) - p->y);
        p->shuffle_dist_to_move = std::sqrt(dx * dx + dy * dy);
        p->shuffle_angle = std::atan2(dy, dx) * 180.0f / kPi;
        if (p->shuffle_angle < 0) p->shuffle_angle += 360.0f;
        p->shuffle_x_cell = to.x;
        p->shuffle_y_cell = to.y;
        b.Cell(to.x, to.y).piece_id = p;
    }
}

int Shuffle_Action(SpellBook& book, int slot) {
    if (book.ShuffleDelay > 0) {
        book.ShuffleDelay = static_cast<int>(static_cast<float>(book.ShuffleDelay) - book.frameMs);
        if (book.ShuffleDelay > 0) return 0;
        // A spent delay is set to exactly 0 so that the deal follows in this same call. With 16 ms
        // frames, 500 lasts 32 calls.
        book.ShuffleDelay = 0;
    }
    if (book.ShuffleDelay == 0) {
        // A negative value matches neither test above, so the deal happens once and later calls
        // only glide.
        book.ShuffleDelay = -1000;
        Spell_PlaySound(book, SpellSound::Shuffle);
        Spell_Pay(book, slot);
        Shuffle_SendOff(book, AreaOf(Data(book, slot)));
        book.SpellsAllowGame = 0;
        return 0;
    }
    if (Glide(book)) {
        // Must be set again in each gliding call; during the delay the board is not held.
        book.SpellsAllowGame = 0;
        return 0;
    }
    Spell_End(book, slot);
    return 1;
}
