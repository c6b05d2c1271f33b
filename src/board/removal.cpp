// Taking a found match off the board with all its consequences, and the
// single-cell removal steps that specials, hammers and spells use too.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "board/board_ops.h"
#include "board/board_sound.h"
#include "board/specials.h"
#include "core/log.h"
#include "platform/random.h"

namespace {

// Shared-sound records this board counts, and how they are played once per match.
enum : int { kRecChain = 2, kRecBurst = 4, kRecLauncher = 6, kRecBacteria = 8, kRecBomb = 12, kRecLaser = 18 };

// Volume and rate with which one counted record is played when the match is done.
struct RecordPlay {
    int record;
    float volume;
    float rate;  // < 0: the record's own rate
};
// Board_RemoveMatches walks this table in order and skips records whose count is still zero.
constexpr RecordPlay kRecordPlays[] = {
    {6, 0.3f, 1.0f}, {18, 0.5f, 1.0f}, {2, 0.5f, 1.0f}, {8, 0.5f, 1.0f},
    {19, 0.25f, 0.25f},  // played as effect 11
    {4, 1.0f, -1.0f}, {27, 1.0f, -1.0f},
};

// Follows the piece's own position, which can differ from its cell while it moves. With x 240,
// scroll 40 and a half cell of 24 the result is 224.
float PieceCentreX(const Board& b, const Piece* p) { return static_cast<float>(p->x - b.TableScrollX + b.CellHalfDX); }
float PieceCentreY(const Board& b, const Piece* p) { return static_cast<float>(p->y - b.TableScrollY + b.CellHalfDY); }
// Works from the grid alone, so it can be used once the cell has lost its piece.
float CellCentreX(const Board& b, int x) { return static_cast<float>(Board_CellLeft(b, x) - b.TableScrollX + b.CellHalfDX); }
float CellCentreY(const Board& b, int y) { return static_cast<float>(Board_CellTop(b, y) - b.TableScrollY + b.CellHalfDY); }
// Screen corner of a cell or piece: the cell effects (marks, sparks, bursts) add the half cell themselves.
float CellCornerX(const Board& b, int x) { return static_cast<float>(Board_CellLeft(b, x) - b.TableScrollX); }
float CellCornerY(const Board& b, int y) { return static_cast<float>(Board_CellTop(b, y) - b.TableScrollY); }
float CornerX(const Board& b, const Piece* p) { return static_cast<float>(p->x - b.TableScrollX); }
float CornerY(const Board& b, const Piece* p) { return static_cast<float>(p->y - b.TableScrollY); }
float PointerX(const Board& b) { return static_cast<float>(b.PointerBoardPos.x - b.TableScrollX); }
float PointerY(const Board& b) { return static_cast<float>(b.PointerBoardPos.y - b.TableScrollY); }

// Only notes the event; the sound comes later, from Board_RemoveMatches. The last position wins,
// so three chains broken in one match give one sound, at the third.
void CountRecord(Board& b, int record, float x, float y) {
    SharedSoundRecord& r = b.SoundRecords[static_cast<std::size_t>(record)];
    r.count += 1;
    r.x = x;
    r.y = y;
}

// The hook is optional: without it the removal runs the same, just with nothing shown.
void Effect(Board& b, BoardEffect e, float x, float y, float strength = 0, int colour = 0) {
    if (b.asks.effect) b.asks.effect(e, x, y, strength, colour);
}

void Sound(BoardSound s, float x, float y, float volume, float rate, int delayMs = 0) {
    BoardSoundCall call;
    call.sound = s;
    call.x = x;
    call.y = y;
    call.volume = volume;
    call.rate = rate;
    call.delayMs = delayMs;
    Board_PlaySound(call);
}

// The removal ding, rising in pitch through the match.
void QueueDing(Board& b, const Piece* p) {
    // Limits how far ahead dings are queued. At 83 per piece, the delay 48 * 83 = 3984 still
    // sounds and 49 * 83 = 4067 is dropped.
    if (b.RemovalSoundDelay < 4000)
        Sound(BoardSound::Ding, PieceCentreX(b, p), PieceCentreY(b, p), 0.5f, b.RemovalPitch, b.RemovalSoundDelay);
}

// Runs after the ding is queued, so the value computed here serves the next ding. For kind 3 the
// first call gives (30 + 21 - 1) / 100 = 0.50, the second 0.49, and from the 21st on it stays at
// the floor of 0.30.
void AdvancePitch(Board& b, int kind) {
    b.RemovalPitch = static_cast<float>(std::max(30 + 7 * kind - (b.RemovalCount + 1), 30)) / 100.0f;
    b.RemovalCount += 1;
}

}  // namespace

// A snapshot, because a special set off during removal may search again and overwrite the board's
// match fields while the loop still needs the old ones.
RemovalContext Board_MatchContext(const Board& b) {
    RemovalContext ctx;
    ctx.fromSwap = b.MatchFromSwap;
    ctx.hasTar = b.MatchHasTar;
    ctx.hasLaser = b.MatchHasLaser;
    ctx.count = b.MatchCount;
    return ctx;
}

// Result is in the units of TimeLeft. Fewer than 7 pieces earn nothing; 7 give 32 * 1000 / 16 =
// 2000, 14 give 5500, 15 give 120 * 1000 / 16 = 7500 and 22 give 44000. A match with bacteria
// earns nothing at any length.
std::int64_t TimeBonus_ValueForCount(int n, int hasBacteria) {
    if (hasBacteria == 1) return 0;
    int v = 0;
    if (n >= 22) v = 32 * n;
    else if (n >= 18) v = 16 * n;
    else if (n >= 15) v = 8 * n;
    else {
        static const int kSmall[] = {32, 36, 48, 56, 64, 72, 80, 88};  // 7..14
        // Here n is at most 14, so the index stays within 0 to 7.
        if (n >= 7) v = kSmall[n - 7];
    }
    return static_cast<std::int64_t>(v) * 1000 / 16;
}

void TimeBonus_ForMatch(Board& b) {
    std::int64_t bonus = TimeBonus_ValueForCount(b.MatchCount, b.MatchHasBacteria);
    if (bonus == 0) return;
    // Credit is capped at the room left on the clock. With a total of 120000, 117000 left and no
    // credit yet, a match of 10 is worth 3500 but adds 3000.
    b.TimeCredit = std::min(b.TimeCredit + bonus, b.level.TimeTotal - b.TimeLeft);
}

// Expects the match search to have filled the board's match fields. Per-match counters are reset
// first, then the cells are removed, then the counted sounds are played, so the counts belong to
// this match alone.
void Board_RemoveMatches(Board& b) {
    TimeBonus_ForMatch(b);
    if (b.MatchCount < b.MatchMinLen) return;
    if (b.asks.tutChainRemoved) b.asks.tutChainRemoved();
    const RemovalContext ctx = Board_MatchContext(b);
    if (ctx.hasTar == 1) {
        // A tar match earns no multiplied score and does not reach the hammer hook; it gives a
        // flat 500, and just when it did not come from a swap.
        if (ctx.fromSwap == 0 && b.asks.scoreAdd) b.asks.scoreAdd(500);
    } else {
        if (b.asks.scoreAddMultiplied) b.asks.scoreAddMultiplied(ctx.count * 10);
        if (b.asks.hammerOnMatch) b.asks.hammerOnMatch(ctx.count);
    }
    // Hints come sooner after failures: 8000 with none, 6000 after two, 4000 from four on.
    b.HintTimer = 8000 - std::min(1000 * b.LevelFailCount, 4000);
    b.RemovalSoundDelay = 0;
    b.RemovalCount = 0;
    // Called ahead of the loop, since bacteria removed in it are handed to pieceStartBezier.
    if (b.asks.bezierSetupGroup) b.asks.bezierSetupGroup();
    for (auto& r : b.SoundRecords) r.count = 0;

    // The removals below may run searches of their own (specials); walk a copy.
    const std::vector<Point> cells = b.MatchList;
    static const int kNeighbours[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const Point& m : cells) {
        Board_RemoveMatchedPiece(b, m.x, m.y, ctx);
        // Neighbours are hit once per matched cell beside them, so an overlay of 2 that touches
        // two matched cells is gone after one match. This happens even if the matched piece just
        // lost a chain and stayed.
        for (const auto& d : kNeighbours) {
            int nx = m.x + d[0], ny = m.y + d[1];
            if (!Board_IsInside(b, nx, ny)) continue;
            if (b.Cell(nx, ny).proxy > 0) Board_BreakOverlay(b, nx, ny);
            Piece_ThawAt(b, nx, ny);
        }
    }
    Collectibles_OnMatch(b);

    for (const RecordPlay& play : kRecordPlays) {
        const SharedSoundRecord& r = b.SoundRecords[static_cast<std::size_t>(play.record)];
        if (r.count == 0) continue;
        BoardSoundCall call;
        call.sound = BoardSound::SharedRecord;
        call.record = play.record;
        call.x = r.x;
        call.y = r.y;
        call.volume = play.volume;
        // A negative rate in the table selects the rate stored in the record.
        call.rate = play.rate < 0 ? r.rate : play.rate;
        Board_PlaySound(call);
    }
}

// Handles one matched cell in full: chain, special, scoring hook, tile and the piece itself. Cells
// outside the board, empty cells, falling pieces and pieces already triggered are ignored.
void Board_RemoveMatchedPiece(Board& b, int x, int y, const RemovalContext& ctx) {
    if (!Board_IsInside(b, x, y)) return;
    Table_cell& c = b.Cell(x, y);
    Piece* p = c.piece_id;
    if (p == nullptr || p->triggered != 0 || p->falling != 0) return;
    // A chain absorbs the hit: one layer goes and the piece stays, so a piece with one chain needs
    // a second match. The sound delay still advances, but the pitch does not.
    if (p->shields_count > 0) {
        p->shields_count -= 1;
        CountRecord(b, kRecChain, PieceCentreX(b, p), PieceCentreY(b, p));
        Effect(b, BoardEffect::ChainBreak, PieceCentreX(b, p), PieceCentreY(b, p));
        b.RemovalSoundDelay += 83;
        return;
    }
    // Set before the bomb or laser goes off, so a nested call that reaches this cell again returns
    // at the test above instead of removing the piece twice.
    p->triggered = 1;
    const int kind = p->color;
    // The first flag that fits wins: a piece with both bomb and golden explodes and adds no time.
    if (p->bomb) {
        Board_BombAround(b, x, y);
        Effect(b, BoardEffect::BombBurst, CornerX(b, p), CornerY(b, p), c.background > 0 ? 0.1f : 0.0f, 60);
        CountRecord(b, kRecBomb, PieceCentreX(b, p), PieceCentreY(b, p));
    } else if (p->laser) {
        Board_FireLaser(b, x, y);
        Effect(b, BoardEffect::CellMark, CellCornerX(b, x), CellCornerY(b, y));
        CountRecord(b, kRecLaser, PieceCentreX(b, p), PieceCentreY(b, p));
    } else if (p->golden) {
        // Goes straight onto the clock, not through TimeCredit, and stops at the level's total:
        // 55000 of 60000 becomes 60000.
        b.TimeLeft = std::min(b.TimeLeft + 10000, b.level.TimeTotal);
    } else if (kind == kKindBacteria1) {
        CountRecord(b, kRecBacteria, PieceCentreX(b, p), PieceCentreY(b, p));
    } else if (kind < kKindMulticolor && kind != kKindBacteria2) {
        QueueDing(b, p);
    }
    AdvancePitch(b, kind);
    const bool bomb = p->bomb != 0;
    // Needs the piece still in its cell, as an empty cell makes this call throw.
    Board_RemovePieceAt(b, x, y, ctx);
    // Gem kinds 1 to 7 map to resource indexes 0 to 6.
    if (Piece_IsGem(kind) && b.asks.colorResAdd) b.asks.colorResAdd(kind - 1, 1);
    // In an ordinary match the call above has already taken one layer, so a bomb clears a tile of
    // 2 completely, while a tile of 3 is left at 2.
    if (bomb && c.background == 1) Board_RemoveTileLayer(b, x, y);
    // Bacteria are released rather than detached because the hook still needs the piece for its
    // flight. Without the hook they are detached like the rest.
    if ((kind == kKindBacteria1 || kind == kKindBacteria2) && b.asks.pieceStartBezier) {
        Board_ReleasePiece(b, p);
        b.asks.pieceStartBezier(p);
    } else {
        Board_DetachPiece(b, p);
    }
    b.RemovalSoundDelay += 83;
}

// Empties and reserves the cell but leaves the piece alive; the caller has to detach or release
// it. Calling it on an empty cell is logged and throws.
void Board_RemovePieceAt(Board& b, int x, int y, const RemovalContext& ctx) {
    Table_cell& c = b.Cell(x, y);
    Piece* p = c.piece_id;
    if (p == nullptr) {
        std::string why = "cant remove piece at " + std::to_string(x) + "," + std::to_string(y);
        Log(why);
        throw std::runtime_error(why);
    }
    Effect(b, BoardEffect::GemExplosion, CellCentreX(b, x), CellCentreY(b, y), 0, p->color);
    c.piece_id = nullptr;
    // Bacteria leave the tile beneath them as it was.
    if (p->color != kKindBacteria1 && p->color != kKindBacteria2) {
        // Once the win phase has begun, a tar match no longer restores layers and falls through to
        // the normal case below.
        if (ctx.hasTar == 1 && ctx.fromSwap == 1 && b.LevelWinPhase == 0) {
            // A tar match made by the player puts the layers back.
            c.background = c.bg_initial;
            Sound(BoardSound::Boulder, PointerX(b), PointerY(b), 1.0f, 0.5f);
            Effect(b, BoardEffect::Spark, CellCornerX(b, x), CellCornerY(b, y));
        } else if (ctx.hasLaser != 1) {
            Board_RemoveTileLayer(b, x, y);
        }
    }
    if (ctx.fromSwap == 1) {
        c.busy_delay = 120;
        const int level = b.LevelCrt;
        // Longer matches hold the cell longer. On levels 4 and 5 a match of 4 or more waits 960;
        // from level 6 on, 4 waits 960 and 5 or more waits 1440. Below level 4 it stays 120.
        if (level >= 4 && (ctx.count == 4 || (ctx.count > 4 && level < 6))) c.busy_delay = 960;
        if (level >= 6 && ctx.count >= 5) c.busy_delay = 1440;
    } else {
        c.busy_delay = 30;
    }
    // The marker is no real piece; code that reads busy has to compare against it before treating
    // the pointer as one.
    c.busy = &b.CellReservedMarker;
}

// Removes a piece outright: all chain layers go at once, no bomb or laser is set off and the tile
// keeps its layers. A null or already dead piece is ignored, so a repeated call does nothing.
void Board_DestroyPiece(Board& b, Piece* p, int x, int y) {
    if (p == nullptr || !p->alive) return;
    if (p->shields_count > 0) {
        p->shields_count = 0;
        CountRecord(b, kRecChain, PieceCentreX(b, p), PieceCentreY(b, p));
        Effect(b, BoardEffect::ChainBreak, PieceCentreX(b, p), PieceCentreY(b, p));
    }
    QueueDing(b, p);
    AdvancePitch(b, p->color);
    // A shorter step than the 83 used for matched pieces, so these dings follow each other more
    // closely.
    b.RemovalSoundDelay += 32;
    Board_DetachPiece(b, p);
    // The piece is detached even when the coordinates lie off the board; just the cell's
    // reservation is skipped.
    if (Board_IsInside(b, x, y)) {
        Table_cell& c = b.Cell(x, y);
        c.piece_id = nullptr;
        c.busy_delay = 120;
        c.busy = &b.CellReservedMarker;
    }
}

// Takes one layer per call and does nothing when none is left. The effect appears at the cell, but
// the sound is placed at the pointer.
void Board_BreakOverlay(Board& b, int x, int y) {
    Table_cell& c = b.Cell(x, y);
    if (c.proxy <= 0) return;
    c.proxy -= 1;
    Effect(b, BoardEffect::OverlayBreak, CellCentreX(b, x), CellCentreY(b, y));
    Sound(BoardSound::WoodboxBreak, PointerX(b), PointerY(b), 1.0f, 1.0f);
}

// Pays 2 for a layer with another beneath it and 1 for the last, so clearing a tile of 2 brings 3
// in all. The tutorial hook runs before the count drops.
void Board_RemoveTileLayer(Board& b, int x, int y) {
    Table_cell& c = b.Cell(x, y);
    if (c.background <= 0) return;
    if (b.asks.tutTileRemoved) b.asks.tutTileRemoved(x, y);
    Sound(BoardSound::GlassBreak, CellCentreX(b, x), CellCentreY(b, y), 1.0f, b.rng->Real(0.8f, 1.1f));
    if (c.background >= 2) {
        Effect(b, BoardEffect::TileBreak, CellCentreX(b, x), CellCentreY(b, y));
        if (b.asks.moneyAdd) b.asks.moneyAdd(2);
    } else {
        Effect(b, BoardEffect::Shatter, CellCentreX(b, x), CellCentreY(b, y));
        if (b.asks.moneyAdd) b.asks.moneyAdd(1);
    }
    const int was = c.background;
    c.background -= 1;
    // Cycle_Cnt is set just when the last layer goes.
    if (was == 1) c.Cycle_Cnt = 1;
    // Chosen after the decrement, because the variant depends on the new layer count.
    c.img_id = Board_RandomTileVariant(b, c.background);
}

// Lowers the freeze by one per call, so a piece frozen at 2 needs two hits.
void Piece_ThawAt(Board& b, int x, int y) {
    Piece* p = b.Cell(x, y).piece_id;
    if (p == nullptr || p->frozen == 0) return;
    // The floor also brings a negative value back to 0.
    p->frozen = std::max(p->frozen - 1, 0);
    Effect(b, BoardEffect::ChainBreak, PieceCentreX(b, p), PieceCentreY(b, p));
}
