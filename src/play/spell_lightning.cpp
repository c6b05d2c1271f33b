// Chain Lightning: strikes leap from piece to piece of one colour, preferring
// cells with more tile layers, then the nearest.
#include <algorithm>
#include <cmath>

#include "board/board_ops.h"
#include "platform/random.h"
#include "play/spell_effects.h"

using namespace spells;

// Runs a chain of strikes as a small state machine kept in the slot's data. An interface click
// sticks the spell to the pointer, hovering previews the cell, and a table click stores the start
// cell, colour and strike count before the spell starts. The action then repeats one round per
// interval: strike the stored cell, search for the next, draw the bolt between them and store the
// new cell. data1 and data2 hold the current cell, data3 the wait, data4 the strikes left and
// data5 the colour.
void ChainLightning_Setup(SpellBook& book, int slot) {
    static const int kCount[3] = {6, 10, 15}, kCost[3] = {15, 20, 35};
    Fill(book, slot, LevelValue(slot, kCost), LevelValue(slot, kCount), 0, ChainLightning_OnInterfClick,
         ChainLightning_OnMouseSticked, ChainLightning_OnTableClick, ChainLightning_Action);
}

int ChainLightning_OnInterfClick(SpellBook& book, int slot) {
    Spell_Stick(book, slot);
    return 1;
}

int ChainLightning_OnMouseSticked(SpellBook& book, int slot) {
    if (!book.pointer.onBoard) return 0;
    SpellData& d = Data(book, slot);
    d.data1 = book.pointer.cellX;
    d.data2 = book.pointer.cellY;
    if (SpellTest_ChainLightning(*book.board, d.data1, d.data2)) {
        PreviewOp op;
        op.kind = PreviewOp::Fill;
        op.rect = CellRect_Pixels(*book.board, {d.data1, d.data2, 1, 1});
        op.alpha = 0.5f;
        book.preview.ops.push_back(op);
    }
    return 1;
}

int ChainLightning_OnTableClick(SpellBook& book, int slot) {
    if (!book.pointer.onBoard) return 0;
    const Board& b = *book.board;
    SpellData& d = Data(book, slot);
    d.data1 = book.pointer.cellX;
    d.data2 = book.pointer.cellY;
    if (!SpellTest_ChainLightning(b, d.data1, d.data2)) return 0;
    // With no wait left, the first action call strikes at once.
    d.data3 = 0;
    d.data4 = Type(book, slot).data1;
    // The colour is kept because the first strike removes the piece it is read from, while later
    // searches still have to match it.
    d.data5 = b.Cell(d.data1, d.data2).piece_id->color;
    Spell_Release(book, slot);
    Spell_Start(book, slot);
    Spell_Pay(book, slot);
    return 1;
}

bool ChainLightning_Strike(Board& b, int x, int y) {
    if (!SpellTest_LightningStrike(b, x, y)) return false;
    Table_cell& c = b.Cell(x, y);
    // Taken before the removal, because the loop below still needs the pointer to find cells
    // marked busy by this piece. It is only compared there.
    Piece* struck = c.piece_id;
    Board_RemoveMatchedPiece(b, x, y, RemovalContext{});
    while (c.background > 0) Board_RemoveTileLayer(b, x, y);
    c.busy_delay = 120;
    for (int i = 0; i < b.TableDX; ++i)
        for (int j = 0; j < b.TableDY; ++j)
            if (b.Cell(i, j).busy == struck) b.Cell(i, j).busy = nullptr;
    return true;
}

// More layers win at any distance; on equal layers the smaller squared distance wins, and a full
// tie keeps the cell found first. From (3,3), two layers at (8,3) beat one layer at (4,3),
// although the squared distances are 25 and 1. When nothing fits, nx and ny stay untouched.
bool ChainLightning_FindNext(const Board& b, int x, int y, int colour, int& nx, int& ny) {
    bool found = false;
    int bestLayers = 0, bestD2 = 1128;
    for (int cx = 0; cx < b.TableDX; ++cx)
        for (int cy = 0; cy < b.TableDY; ++cy) {
            const Table_cell& c = b.Cell(cx, cy);
            if (c.void_ != 0 || c.proxy > 0) continue;
            if (!SpellTest_LightningStrike(b, cx, cy) || c.piece_id->color != colour) continue;
            const int d2 = (cx - x) * (cx - x) + (cy - y) * (cy - y);
            if (c.background > bestLayers || (c.background == bestLayers && d2 < bestD2)) {
                found = true;
                bestLayers = c.background;
                bestD2 = d2;
                nx = cx;
                ny = cy;
            }
        }
    return found;
}

int ChainLightning_Action(SpellBook& book, int slot) {
    Board& b = *book.board;
    SpellData& d = Data(book, slot);
    // The board waits through the whole chain, so the piece found for the
    // next strike cannot fall away before it is struck.
    book.SpellsAllowGame = 0;
    // The cast drops the fraction and overshoot is not carried over: with 16 ms frames, 75 runs
    // 59, 43, 27, 11, -5, so a strike comes on every fifth call.
    d.data3 = static_cast<int>(static_cast<float>(d.data3) - book.frameMs);
    if (d.data3 >= 1) return 0;
    d.data3 = 75;
    // A failed strike uses up none of the count, yet the chain still moves on from that cell.
    if (ChainLightning_Strike(b, d.data1, d.data2)) {
        d.data4 -= 1;
        if (d.data4 <= 0) {
            Spell_End(book, slot);
            return 1;
        }
    }
    int nx = 0, ny = 0;
    if (!ChainLightning_FindNext(b, d.data1, d.data2, d.data5, nx, ny)) {
        Spell_End(book, slot);
        return 1;
    }
    Spell_PlaySound(book, SpellSound::Lightning, b.rng->Real(2.0f, 3.0f));
    const float x0 = CellCentreX(b, d.data1), y0 = CellCentreY(b, d.data2);
    const float x1 = CellCentreX(b, nx), y1 = CellCentreY(b, ny);
    const float dist = std::hypot(x1 - x0, y1 - y0);
    SpellFxCall bolt;
    bolt.fx = SpellFx::LightningBolt;
    bolt.x = x0;
    bolt.y = y0;
    bolt.angle = std::atan2(y1 - y0, x1 - x0) * 180.0f / 3.14159265358979f;
    // atan2 gives negative angles for half the directions; -90 becomes 270.
    if (bolt.angle < 0) bolt.angle += 360.0f;
    // A distance of 190 gives scale 1; the limits are reached at 10 and 490.
    bolt.scale = std::clamp((dist + 10.0f) / 200.0f, 0.1f, 2.5f);
    Spell_Fx(book, bolt);
    SpellFxCall halo;
    halo.fx = SpellFx::LightningHalo;
    halo.x = x0;
    halo.y = y0;
    halo.zoom = 0.5f;
    Spell_Fx(book, halo);
    d.data1 = nx;
    d.data2 = ny;
    return 0;
}
