// The type table: which built-in update and draw each effect type runs.
#include "fx/fx_types.h"

#include "fx/fx_effects.h"

namespace {

using namespace fxtype;

struct TypeRow {
    int type;
    GfxTypeBehaviour behaviour;
};

const TypeRow kTypeRows[] = {
    {4, {MoveCellMark, nullptr}},  // holds a slot, never drawn
    {5, {MoveFallScreen, DrawShardBurst}},
    {9, {MoveFallScreen, DrawCellSpark}},
    {10, {MoveFallScreen, DrawSubSpark}},
    {15, {MoveGlow, DrawGlow}},
    {16, {MovePieceShard, DrawPieceShard}},
    {17, {MovePieceFlash, DrawPieceFlash}},
    {18, {MoveDirSpark, DrawDirSpark}},
    {20, {MoveChainLink, DrawChainLink}},
    {22, {nullptr, DrawComboFlash}},
    {23, {MoveFallBoard, DrawRingSpark}},
    {24, {MoveThrownSprite, DrawThrownSprite}},
    {25, {MoveSparkToPanel, DrawSparkToPanel}},
    {35, {nullptr, DrawGemExplode}},
    {37, {nullptr, DrawPieceShine}},
    {43, {nullptr, DrawFadingSpark}},
    {44, {nullptr, DrawTimeStopRing}},
    {45, {nullptr, DrawTintedTrail}},
    {48, {MoveFallScreen, DrawOverlayShard}},
    {50, {nullptr, DrawHintMarker}},
    {51, {MoveCaptionSpark, DrawCaptionSpark}},
    {52, {MoveKindPuff, DrawKindPuff}},
    {61, {MovePieceShard, DrawPieceShard}},
};

struct TypeTable {
    GfxTypeBehaviour by_type[kGfxTypeCount];
    TypeTable() {
        for (const TypeRow& row : kTypeRows) by_type[row.type] = row.behaviour;
    }
};

const TypeTable table;
const GfxTypeBehaviour none;

}  // namespace

const GfxTypeBehaviour& Gfx_TypeBehaviour(int type) {
    if (type < 0 || type >= kGfxTypeCount) return none;
    return table.by_type[type];
}
