// The type table: which built-in update and draw each effect type runs.
#include "fx/fx_types.h"

#include "fx/fx_action_effects.h"
#include "fx/fx_effects.h"
#include "fx/fx_garden_effects.h"
#include "fx/fx_intro_effects.h"

namespace {

using namespace fxtype;

// Maps an effect's type number to the pair of functions that move and draw it. The rows are copied
// during static start-up into an array indexed by type, so a lookup is one range check and one
// index. A type without a row, or a number outside the array, yields two null pointers, so a
// caller must test each pointer before calling through it.
struct TypeRow {
    int type;
    GfxTypeBehaviour behaviour;
};

// Row order has no meaning, since the type number picks the slot. A null first entry means the
// type has no built-in update.
const TypeRow kTypeRows[] = {
    {4, {MoveCellMark, nullptr}},  // holds a slot, never drawn
    {5, {MoveFallScreen, DrawShardBurst}},
    {9, {MoveFallScreen, DrawCellSpark}},
    {10, {MoveFallScreen, DrawSubSpark}},
    {11, {MoveFirework, DrawFirework}},
    {14, {MoveFlyingTile, DrawFlyingTile}},
    {15, {MoveGlow, DrawGlow}},
    {16, {MovePieceShard, DrawPieceShard}},
    {17, {MovePieceFlash, DrawPieceFlash}},
    {18, {MoveDirSpark, DrawDirSpark}},
    {19, {MoveHammerSpark, DrawHammerSpark}},
    {20, {MoveChainLink, DrawChainLink}},
    {22, {nullptr, DrawComboFlash}},
    {23, {MoveFallBoard, DrawRingSpark}},
    {24, {MoveThrownSprite, DrawThrownSprite}},
    {25, {MoveSparkToPanel, DrawSparkToPanel}},
    {26, {MoveSprayDrop, DrawSprayDrop}},
    {27, {nullptr, DrawSprayTrail}},
    {31, {MoveChromaSpark, DrawChromaSpark}},
    {32, {MoveFallBoard, DrawHaloBurst}},
    {35, {nullptr, DrawGemExplode}},
    {37, {nullptr, DrawPieceShine}},
    {38, {MoveCastleSpark, DrawCastleSpark}},
    {40, {MoveColourSpark, DrawColourSpark}},
    {41, {MoveCastleSpark, DrawCastleTrail}},
    {42, {nullptr, DrawLightning}},
    {43, {nullptr, DrawFadingSpark}},
    {44, {nullptr, DrawTimeStopRing}},
    {45, {nullptr, DrawTintedTrail}},
    {46, {MoveFallScreen, DrawShard}},
    {47, {nullptr, DrawBombHalo}},
    {48, {MoveFallScreen, DrawOverlayShard}},
    {49, {nullptr, DrawRingParticle}},
    {50, {nullptr, DrawHintMarker}},
    {51, {MoveCaptionSpark, DrawCaptionSpark}},
    {52, {MoveKindPuff, DrawKindPuff}},
    {55, {MovePlantPuff, DrawPlantPuff}},
    {56, {MovePlantPest, DrawPlantPest}},
    {57, {MovePlantDrop, DrawPlantDrop}},
    {58, {nullptr, DrawCan}},
    {59, {nullptr, DrawCan}},
    {60, {nullptr, DrawJoyPreview}},
    {61, {MovePieceShard, DrawPieceShard}},
    {62, {MoveDust, DrawDust}},
    {63, {MoveIntroParticle, DrawIntroParticle}},
};

struct TypeTable {
    GfxTypeBehaviour by_type[kGfxTypeCount];
    TypeTable() {
        // The row's type is used as an index unchecked, so it must lie in 0..63; of two rows with
        // one type, the later wins.
        for (const TypeRow& row : kTypeRows) by_type[row.type] = row.behaviour;
    }
};

const TypeTable table;
// Returned by reference, so it has to live as long as the table does.
const GfxTypeBehaviour none;

}  // namespace

const GfxTypeBehaviour& Gfx_TypeBehaviour(int type) {
    if (type < 0 || type >= kGfxTypeCount) return none;
    return table.by_type[type];
}
