// Creators of the pooled effects of level play and of the map-effect spawns.
// x, y are screen pixels; a "cell" position is the top-left of a cell.
#pragma once
#include "fx/fx_pool.h"

struct Piece;

// Removal, tiles, overlays and chains. The cell mark, shard burst and cell
// sparks take a cell's top-left corner and add the half cell; the shards and
// chain links start at the point given (a cell's centre).
void Gfx_CellMark(int x, int y);
void Gfx_BurstAtCell(int x, int y, float density, float spread);
void Gfx_SparksAtCell(int x, int y, float density);
void Gfx_SubSpark(int x, int y);
void Gfx_PieceShatter(int x, int y);
void Gfx_PieceShard(int x, int y, int angle, float speed, float gravity);
void Gfx_PieceFlash(int x, int y, int angle, float speed, float deceleration);
void Gfx_TileBreak(int x, int y);
void Gfx_TileShard(int x, int y, int angle, float speed, float gravity);
void Gfx_OverlayBreak(int x, int y);
void Gfx_OverlayShard(int x, int y, int angle, float speed, float gravity);
void Gfx_ChainLinksBreak(int x, int y);
void Gfx_ChainLink(int x, int y, int angle, float speed, float deceleration);

// Combos, explosions, hints, collectibles and shines.
void Gfx_ComboFlash(int x, int y, float density);  // a cell's top-left corner
void Gfx_GemExplode(int x, int y, int kind, int delay);  // at the point given
void Gfx_PieceShine(Piece* piece);
void Gfx_HintMarker(int x, int y, int vertical);
void Gfx_ThrownSprite(float x, float y, const plat::ImageRef& image, int frames, int layer);
void Gfx_SparkToPanel(int x, int y);
void Gfx_ShineRays(int x, int y);
void Gfx_KindPuffBurst(int x, int y, int kind);
void Gfx_BottomPiecePuff(int x, int y, int delay);
void Gfx_SparkRing(int x, int y);
void Gfx_SparkSpiral(int x, int y, int kind);

// Built-in behaviours, referenced by the type table.
namespace fxtype {
void MoveCellMark(Gfx_Obj& o);
void MoveFallScreen(Gfx_Obj& o);
void MoveFallBoard(Gfx_Obj& o);
void DrawShardBurst(Gfx_Obj& o);
void DrawCellSpark(Gfx_Obj& o);
void DrawSubSpark(Gfx_Obj& o);
void MovePieceShard(Gfx_Obj& o);
void DrawPieceShard(Gfx_Obj& o);
void MovePieceFlash(Gfx_Obj& o);
void DrawPieceFlash(Gfx_Obj& o);
void DrawOverlayShard(Gfx_Obj& o);
void MoveChainLink(Gfx_Obj& o);
void DrawChainLink(Gfx_Obj& o);
void DrawComboFlash(Gfx_Obj& o);
void DrawGemExplode(Gfx_Obj& o);
void DrawPieceShine(Gfx_Obj& o);
void DrawHintMarker(Gfx_Obj& o);
void MoveThrownSprite(Gfx_Obj& o);
void DrawThrownSprite(Gfx_Obj& o);
void MoveSparkToPanel(Gfx_Obj& o);
void DrawSparkToPanel(Gfx_Obj& o);
void DrawRingSpark(Gfx_Obj& o);
void MoveKindPuff(Gfx_Obj& o);
void DrawKindPuff(Gfx_Obj& o);
void DrawTintedTrail(Gfx_Obj& o);
// Types the map effects spawn.
void MoveGlow(Gfx_Obj& o);
void DrawGlow(Gfx_Obj& o);
void MoveDirSpark(Gfx_Obj& o);
void DrawDirSpark(Gfx_Obj& o);
void DrawFadingSpark(Gfx_Obj& o);
void DrawTimeStopRing(Gfx_Obj& o);
void MoveCaptionSpark(Gfx_Obj& o);
void DrawCaptionSpark(Gfx_Obj& o);
}  // namespace fxtype
