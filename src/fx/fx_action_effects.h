// Creators of the effects that reward or accompany an action: level-end
// fireworks, flying tiles and glows, hammer sparks, the level-won dialog's
// and the goddess's sparks, the spells' effects, rocket and hammer rings,
// and the sparks of a completed castle.
#pragma once
#include <functional>
#include <vector>

#include "core/point.h"
#include "fx/fx_pool.h"

struct Piece;

// Level end.
void Gfx_EndLevelSparks();  // one perspective firework burst (type 11)
void Gfx_EndLevelGlows();   // a few soft glows that fade in, hold a second and fade out (type 15)

// The board as the flying tiles see it at level end.
struct FxTileField {
    int table_x0 = 0, table_y0 = 0;  // screen position of cell (0, 0)
    int cell_dx = 48, cell_dy = 48;
    int table_dx = 0, table_dy = 0;  // the level's width and height in cells
    std::function<bool(int x, int y)> is_void;
    plat::ImageRef tile_empty;
};
void Gfx_BoardTilesFlyAway(const FxTileField& field);  // type 14

// Sparks from each matched cell to the first hammer's gauge (type 19).
struct FxHammerSparkSource {
    std::vector<Point> cell_centres;  // screen centres of the matched cells
    int match_colour = 0;             // the match's gem colour 1..7
    Point hammer;                     // the first hammer's position
};
void Gfx_HammerPointSparks(float scale, int count, const FxHammerSparkSource& src);
const int* Gfx_HammerSparkTint(int match_colour);  // r, g, b

// Directed sparks and puffs (type 18).
Gfx_Obj* Gfx_CreateDirSpark(int x, int y, float angle, float speed, float acceleration, int kind, float alpha,
                            float fade, float zoom, int layer, int mode);
void Gfx_UnlockSparks(int x, int y, int layer);
void Gfx_PuffRing(int x, int y, int layer, int red, int green, int blue);

// Spells.
void Gfx_ChromaSpark(int x, int y, Piece* piece);                 // type 31
void Gfx_LightningBolt(float size, float angle, int x, int y);    // type 42
void Gfx_BombShard(int x, int y, int step, float zoom, float speed, float fade);  // type 46
void Gfx_SquareHighlight(int x, int y, int n);                   // type 46
// A halo that swells and fades (type 32).
Gfx_Obj* Gfx_HaloBurst(const plat::ImageRef& image, int x, int y, float alpha, float zoom, float rotate_speed,
                       float rotate_accel, int layer);

// Castles: `part_depths` holds the depth of every castle part that is
// neither auxiliary nor built by default (type 38 and its trails, 41).
void Gfx_CastleElemSparks(int duration, const std::vector<int>& part_depths);
void Gfx_ColourSparkBurst(int x, int y, float density, int layer);  // type 40

namespace fxtype {
void MoveFirework(Gfx_Obj& o);
void DrawFirework(Gfx_Obj& o);
void MoveFlyingTile(Gfx_Obj& o);
void DrawFlyingTile(Gfx_Obj& o);
void MoveHammerSpark(Gfx_Obj& o);
void DrawHammerSpark(Gfx_Obj& o);
void MoveChromaSpark(Gfx_Obj& o);
void DrawChromaSpark(Gfx_Obj& o);
void DrawHaloBurst(Gfx_Obj& o);
void MoveCastleSpark(Gfx_Obj& o);
void DrawCastleSpark(Gfx_Obj& o);
void DrawCastleTrail(Gfx_Obj& o);
void MoveColourSpark(Gfx_Obj& o);
void DrawColourSpark(Gfx_Obj& o);
void DrawLightning(Gfx_Obj& o);
void DrawShard(Gfx_Obj& o);
void DrawBombHalo(Gfx_Obj& o);
void DrawRingParticle(Gfx_Obj& o);
}  // namespace fxtype
