// The effect pool: every short-lived effect is a Gfx_Obj in one of 2801
// slots. Creators take a slot and leave; each effect frees its own slot.
#pragma once
#include <memory>
#include <vector>

#include "core/point.h"
#include "platform/image.h"

struct Piece;
struct Gfx_Obj;

using GfxObjRef = std::shared_ptr<Gfx_Obj>;
using GfxCallback = int (*)(Gfx_Obj&);

struct Gfx_Obj {
    int Part_number = 0;
    int name = 0;
    plat::ImageRef image;
    float img_id = 0;
    int x = 0, y = 0;
    PointRef bz_pt0, bz_pt1, bz_pt2, bz_pt3;
    float bz_t = 0;
    float xr = 0, yr = 0, zr = 0;
    float move_speed = 0, move_accel = 0, move_angle = 0;
    float rotate_speed = 0, rotate_accel = 0, rotate_angle = 0;
    float zoom_x = 0, zoom_y = 0;
    float alpha = 0;
    float Fadeout = 0;
    float width = 0;
    int delay_start = 0;
    int z_order = 0;
    float step_x = 0, step_y = 0, step_z = 0;
    int state = 0;
    int img_count = 0;
    int anim_timer = 0;
    int anim_period = 0;
    float spd_x = 0, spd_y = 0;
    float scale = 0;
    float Red = 0, Green = 0, Blue = 0;
    Piece* Mother_pc = nullptr;
    int mother_key = 0;  // the followed piece's key when the effect began
    GfxCallback move_fn = nullptr;
    GfxCallback draw_fn = nullptr;
    int data1 = 0, data2 = 0;
};

constexpr int kGfxPoolSize = 2801;

enum GfxAllocMode : int {
    kGfxAllocFree = 0,   // free slots only
    kGfxAllocSteal = 1,  // the next slot, live or not
    kGfxAllocEven = 2,   // steal on even slots, free only on odd ones
};

enum GfxLayer : int {
    kGfxLayerBack = -10,
    kGfxLayerMid = -5,
    kGfxLayerFront = -1,
};

// Slots are filled only by Gfx_Alloc (the layer walks count on it); anyone may empty one.
extern std::vector<GfxObjRef> GfxPool;
extern int GfxPoolCursor;
extern int FxOff;
extern int GfxLayerTimer;
extern int GfxLayersDrawn[100];
extern int GfxLayersDrawnCount;

// Makes a fresh pool of empty slots (Gfx_Init does this once at start-up).
void Gfx_CreatePool();
void Gfx_ClearAll();
Gfx_Obj* Gfx_Alloc(int mode);
void Gfx_Free(int index);
// Frees the effect's slot only while the slot still holds this effect, so an
// effect that ends twice, or after its slot was taken again, harms nobody.
void Gfx_End(Gfx_Obj& obj);
Gfx_Obj* Gfx_Create(int type, int x, int y);
Gfx_Obj* Gfx_CreateBezier(int type, int x, int y, int delay, int layer);

void Gfx_MoveAll();
void Gfx_Draw(Gfx_Obj& obj);
void Gfx_DrawLayer(int z);
void Gfx_DrawLayerBack();
void Gfx_DrawLayerMid();
void Gfx_DrawLayerFront();

// Live effects, for tests and the debug overlay.
int Gfx_LiveCount();
