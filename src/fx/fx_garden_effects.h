// Creators of the garden's and the rewards' effects: nourish sparks, price
// pop-ups, plant puffs, pests and drops, the watering and pesticide cans with
// their sprays, and the enjoyment preview.
#pragma once
#include "fx/fx_pool.h"

void Gfx_NourishSparkRing(int x, int y, int layer);
Gfx_Obj* Gfx_NourishSpark(int x, int y, int angle, int layer);
int NourishSpark_Move(Gfx_Obj& o);
int NourishSpark_Draw(Gfx_Obj& o);

// icon 0 water, 1 pests, 2 money.
Gfx_Obj* Gfx_ValuePopup(int x, int y, int value, int icon);
int ValuePopup_Move(Gfx_Obj& o);
int ValuePopup_Draw(Gfx_Obj& o);
extern plat::ImageRef GfxValuePopupIcons[3];

void Gfx_PlantPuff(int x, int y, int kind, int layer, float a, float b, int delay, float lift);
void Gfx_PlantPest(int x, int y, int layer, float a, float zoom, int delay);
void Gfx_PlantWaterDrop(int x, int y, int layer, float a, float b);
void Gfx_WateringCan(int x, int y, int layer, int frames);
void Gfx_PesticideCan(int x, int y, int layer, int frames);
void Gfx_WaterSpray(int x, int y, float gravity, int mode);
void Gfx_PesticideSpray(int x, int y, int mode);
void Gfx_JoyPreview(int x, int y, float width);

namespace fxtype {
void MovePlantPuff(Gfx_Obj& o);
void DrawPlantPuff(Gfx_Obj& o);
void MovePlantPest(Gfx_Obj& o);
void DrawPlantPest(Gfx_Obj& o);
void MovePlantDrop(Gfx_Obj& o);
void DrawPlantDrop(Gfx_Obj& o);
void DrawCan(Gfx_Obj& o);
void MoveSprayDrop(Gfx_Obj& o);
void DrawSprayDrop(Gfx_Obj& o);
void DrawSprayTrail(Gfx_Obj& o);
void DrawJoyPreview(Gfx_Obj& o);
}  // namespace fxtype
