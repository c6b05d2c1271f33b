// Map effects: a small grey-scale picture swept a few columns or rows per
// tick, each chosen pixel spawning one pool effect through the callback of
// its brightness band. The shape of the map shows as sparks, puffs or rings.
#pragma once
#include <memory>
#include <vector>

#include "platform/image.h"

using MapFxCallback = void (*)();

struct MapEffect_obj {
    plat::ImageRef img;
    int Angle = 0;
    float AngleSpeed = 0;
    int direction = 1;  // 1 column sweep, 2 row runs
    float X = 0, Y = 0;
    float ScanX = 0;
    float ScanY = 0;
    int Steps = 0;
    float Scanlimit = 0;
    int SpeedScan = 0;
    float Scale = 1;
    float ScaleSpeed = 0;
    float Step_X = 0, Step_Y = 0;
    int Timer = 0;
    int DelayTimer = 0;
    int density = 1;
    int Layer1 = 0, Layer2 = 0, Layer3 = 0;
    MapFxCallback Create1_fn = nullptr, Create2_fn = nullptr, Create3_fn = nullptr;
    MapFxCallback Ending_fn = nullptr;
    bool finished = false;  // the sweep is done; the list drops it
};

using MapEffectRef = std::shared_ptr<MapEffect_obj>;

extern std::vector<MapEffectRef> MapEffectList;

// Written by the sweep just before each spawn callback.
extern int MapFxX, MapFxY;
extern float MapFxIntensity;
extern int MapFxRun;
extern const MapEffect_obj* MapFxCurrent;  // the effect being swept
extern int MapFxWidth, MapFxHeight;        // its map's size

void MapEffect_NoOp();
MapEffect_obj* MapEffect_Create(const plat::ImageRef& img, int layer1, int layer2, int layer3, MapFxCallback create1,
                                MapFxCallback create2, MapFxCallback create3, MapFxCallback ending, int direction,
                                float x, float y, int angle, float angle_speed, float scale, float scale_speed,
                                int density, int steps, int speed_scan, int delay_timer, float scanlimit, int timer);
void MapEffect_Update(MapEffect_obj& fx);
void MapEffect_UpdateAll();
void MapEffect_ClearAll();
// One tick's sweep over already locked pixels (the update locks them).
void MapEffect_Sweep(MapEffect_obj& fx, const plat::PixelBuffer& pixels);

void Gfx_WinTextEffect();
void Gfx_LoseTextEffect();

// Spawn callbacks of the game's map effects.
void WinText_SpawnSpark();
void WinText_SpawnTile();
void LoseText_SpawnSpark();
void BottomPiece_SpawnPuff();
void Hourglass_SpawnPuff();
void TimeStop_SpawnRing();
void Fireball_SpawnEmber();
void Fireball_SpawnSpark();
