// Scene effect objects: short-lived effects that live in the depth-sorted
// display lists, so they pass in front of and behind castle parts and plants:
// waterfall droplets, small waves on pools, and leaves, petals and flakes that
// fall, land on the garden ground and fade.
#pragma once
#include <memory>
#include <vector>

#include "fx/fx_gobj.h"
#include "platform/image.h"

class GfxObj;
using GfxObjFn = void (*)(GfxObj&);
using SceneObjRef = std::shared_ptr<GfxObj>;

class GfxObj : public GObj {
public:
    int id = 0;  // 0 droplet, 1..15 falling kinds, 11 waves
    float x = 0, y = 0;
    GfxObjFn DrawFn = nullptr, MoveFn = nullptr;
    float alpha = 1;
    float alpha_state = -1;  // -1 no fading, 0 fading in, 1 fading out
    float alpha_in_accel = 0, alpha_in_target = 0;
    float alpha_out_accel = 0, alpha_out_target = 0;
    float size = 1, size_accel = 0, size_target = 1;
    float spd_x = 0, spd_y = 0;
    float accel_x = 0, accel_y = 0;
    float angle = 0;
    float img_id = 0;
    int img_no = 0;
    float img_anim_period = 0;
    plat::ImageRef img;
    int state = 0;
    int timer = 0;

    void Draw() override;
    void Move();
    void Destroy();

    static void InitAll();
    static void MoveAll();
    static GfxObj* Create(int id, float x, float y, int z, GfxObjFn draw, GfxObjFn move);
};

extern std::vector<SceneObjRef> GfxObjList;

// The falling pictures by kind (1..15), the droplet and the three waves.
extern plat::ImageRef GfxObjFallingImg[16];
extern plat::ImageRef GfxObjDropletImg;
extern plat::ImageRef GfxObjWaveImg[3];

// The garden ground the falling objects land on: the current castle's plants
// map (32-bit pixels, grey in the first byte); none means no ground anywhere.
extern const plat::PixelBuffer* (*GfxObjPlantsMap)();

void GfxObj_DestroyAll();
void GfxObj_WaterPartsLine(float x, float y, int z, float angle, float length, float step);
GfxObj* GfxObj_CreateWaterPart(float x, float y, int z, float direction);
GfxObj* GfxObj_CreateWaterWave(float x, float y, int z, float angle, float speed);
GfxObj* GfxObj_CreateFallingLeaf();

// Depth from the plants map: grey 255 is z_front, 129 z_back; `grey` receives
// the pixel read (x and y are clamped onto the map first).
float Plant_ComputeZ(const plat::PixelBuffer& map, int x, int y, float z_front, float z_back, int* grey = nullptr);
// Scale by depth between size_min (at z_back) and size_max (at z_front), kept within both.
float Plant_ComputeSizeFromZ(float z, float z_front, float z_back, float size_min, float size_max);
