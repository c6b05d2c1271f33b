// Scene effect objects.
#include "fx/fx_scene_objects.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/frame_timer.h"
#include "core/screen.h"
#include "fx/fx_canvas.h"
#include "fx/fx_images.h"
#include "fx/fx_rules.h"

// Runs small scene effects whose behaviour comes from a pair of draw and move functions. Create
// puts an object both in GfxObjList, which owns it, and in the depth lists; Destroy and
// GfxObj_DestroyAll take it out of both. InitAll has to run before the creators, because they copy
// the picture references it fills in. MoveAll then advances the objects by the frame time, and
// falling ones also read the plants map to find where they land.
std::vector<SceneObjRef> GfxObjList;
plat::ImageRef GfxObjFallingImg[16];
plat::ImageRef GfxObjDropletImg;
plat::ImageRef GfxObjWaveImg[3];
const plat::PixelBuffer* (*GfxObjPlantsMap)() = nullptr;

namespace {

constexpr float kDeg = 0.01745329f;
constexpr int kLeafZFront = 29, kLeafZBack = 49;

// Half the drawn size in pixels: a 64-pixel frame at size 0.25 gives 8. The screen test relies on
// the middle handles set in InitAll.
void HalfSize(const GfxObj& o, float& hw, float& hh) {
    int w = 0, h = 0;
    Gfx_Canvas().FrameSize(o.img.get(), w, h);
    hw = 0.5f * static_cast<float>(w) * o.size;
    hh = 0.5f * static_cast<float>(h) * o.size;
}

bool OffScreenByHalf(const GfxObj& o) {
    float hw, hh;
    HalfSize(o, hw, hh);
    return o.x < -hw || o.x > ScreenW + hw || o.y < -hh || o.y > ScreenH + hh;
}

void DrawPicture(GfxObj& o, int blend, float rotation) {
    FxCanvas& c = Gfx_Canvas();
    c.SetAlpha(o.alpha);
    c.SetScale(o.size, o.size);
    // A negative blend leaves the canvas's current mode in force. Rotation, scale and alpha are
    // put back below, but a blend set here stays set.
    if (blend >= 0) c.SetBlend(blend);
    c.SetRotation(rotation);
    c.DrawImage(o.img.get(), o.x, o.y, static_cast<int>(o.img_id));
    c.SetRotation(0);
    c.SetScale(1, 1);
    c.SetAlpha(1);
}

// Droplets.
void DropletMove(GfxObj& o) {
    if (OffScreenByHalf(o)) {
        o.Destroy();
        return;
    }
    o.x += o.spd_x * FrameSec;
    o.y += o.spd_y * FrameSec;
    // The sideways speed slows to a stop and stays there; the vertical one turns round.
    const float sx = o.spd_x + o.accel_x * FrameSec;
    o.spd_x = o.spd_x != 0 && (sx > 0) == (o.spd_x > 0) ? sx : 0;
    o.spd_y += o.accel_y * FrameSec;
    // An alpha_state of -1 matches neither branch, so alpha then stays put. Fading out needs a
    // negative alpha_out_accel to reach its target.
    if (o.alpha_state == 0) {
        o.alpha += o.alpha_in_accel * FrameSec;
        if (o.alpha >= o.alpha_in_target) o.alpha_state = 1;
    } else if (o.alpha_state == 1) {
        o.alpha += o.alpha_out_accel * FrameSec;
        if (o.alpha <= o.alpha_out_target) {
            o.Destroy();
            return;
        }
    }
    if (o.size < o.size_target) o.size = std::min(o.size + o.size_accel * FrameSec, o.size_target);
}

void DropletDraw(GfxObj& o) { DrawPicture(o, -1, 0); }

// Waves.
void WaveMove(GfxObj& o) {
    o.x += o.spd_x * FrameSec;
    o.y += o.spd_y * FrameSec;
    if (o.state == 0) {
        o.timer -= static_cast<int>(FrameMs);
        // The loop catches up after a long frame: 250 ms off a timer of 100 leaves -150, which
        // gives two picture steps and 50 ms over. Frame 14, the last of 15, ends the animation and
        // starts the fade.
        while (o.timer <= 0 && o.state == 0) {
            o.timer += 100;
            o.img_id += 1;
            if (o.img_id >= 14) {
                o.img_id = 14;
                o.state = 1;
            }
        }
        return;
    }
    o.alpha -= 0.5f * FrameSec;
    if (o.alpha <= 0) o.Destroy();
}

void WaveDraw(GfxObj& o) { DrawPicture(o, 3, o.angle + 160); }

// Falling leaves, petals and flakes.
void FallingMove(GfxObj& o) {
    float hw, hh;
    HalfSize(o, hw, hh);
    // Landed: alpha follows the timer down from 5000 ms, so 2500 ms left draws at 0.5.
    if (o.state == 1) {
        o.timer -= static_cast<int>(FrameMs);
        o.alpha = static_cast<float>(o.timer) / 5000.0f;
        if (o.timer <= 0) o.Destroy();
        return;
    }
    // While falling, just the bottom edge is tested. Objects start at y = -50, where
    // OffScreenByHalf would already remove a petal, whose half height is at most 9.6.
    if (o.y >= ScreenH + hh) {
        o.Destroy();
        return;
    }
    o.accel_x = static_cast<float>(FxRandI(-100, 100));
    o.spd_x += o.accel_x * FrameSec;
    o.x += o.spd_x * FrameSec;
    o.y += o.spd_y * FrameSec;
    // img_anim_period is a rate in frames per second here. The img_no test keeps fmod from a zero
    // divisor, which would make img_id NaN.
    if (o.img_no > 0) o.img_id = std::fmod(o.img_id + o.img_anim_period * FrameSec, static_cast<float>(o.img_no));
    const plat::PixelBuffer* map = GfxObjPlantsMap ? GfxObjPlantsMap() : nullptr;
    if (!map || map->width <= 0 || map->height <= 0) return;
    int grey = 0;
    float ground = Plant_ComputeZ(*map, static_cast<int>(o.x), static_cast<int>(o.y), kLeafZFront, kLeafZBack, &grey);
    if (grey == 0) {
        // Black: the first lit pixel of the same (clamped) row gives the ground's depth.
        const int row = std::clamp(static_cast<int>(o.y), 0, map->height - 1);
        bool found = false;
        for (int x = 0; x < map->width && !found; ++x) {
            ground = Plant_ComputeZ(*map, x, row, kLeafZFront, kLeafZBack, &grey);
            found = grey != 0;
        }
        if (!found) return;  // no ground under this row yet
    }
    // Depths grow toward the back: ground at 39 lets an object of depth 35 fall on, while one of
    // depth 40 lands.
    if (ground > static_cast<float>(o.z)) return;  // the ground here lies behind it
    // Plant_ComputeZ clamps x onto the map, so an object that drifted past the side can still find
    // ground; it is removed instead of lying unseen for five seconds.
    if (OffScreenByHalf(o)) {
        o.Destroy();
        return;
    }
    o.spd_x = o.spd_y = 0;
    o.img_anim_period = 0;
    o.state = 1;
    o.timer = 5000;
}

void FallingDraw(GfxObj& o) { DrawPicture(o, 3, 0); }

}  // namespace

void GfxObj::Draw() {
    if (DrawFn) DrawFn(*this);
}

void GfxObj::Move() {
    if (MoveFn) MoveFn(*this);
}

// The depth lists come first because the erase may drop the last reference and free this object.
// Afterwards it must not be touched unless the caller holds a reference, as MoveAll's copy does.
void GfxObj::Destroy() {
    Remove_From_ZList();
    auto it = std::find_if(GfxObjList.begin(), GfxObjList.end(), [this](const SceneObjRef& r) { return r.get() == this; });
    if (it != GfxObjList.end()) GfxObjList.erase(it);
}

void GfxObj::InitAll() {
    // Leaves and the first flake share their pictures with the FxImg globals, so those must be
    // loaded before this runs. Slot 0 stays empty, since falling kinds start at 1.
    for (int k = 1; k <= 5; ++k) GfxObjFallingImg[k] = FxImgFallingLeaf[k - 1];
    for (int k = 6; k <= 10; ++k)
        GfxObjFallingImg[k] = FxImg_LoadAnim("effects\\falling_petal" + std::to_string(k - 6) + ".png", 64, 64, 32, 2);
    for (int k = 11; k <= 13; ++k) GfxObjFallingImg[k] = FxImgFallingFlake0;
    GfxObjFallingImg[14] = GfxObjFallingImg[15] = FxImg_LoadAnim("effects\\falling_flake3.png", 86, 37, 9, 2);
    GfxObjDropletImg = FxImg_Load("effects\\water_parts.png", 2);
    const int sizes[3][2] = {{28, 5}, {30, 6}, {31, 6}};
    for (int i = 0; i < 3; ++i)
        GfxObjWaveImg[i] =
            FxImg_LoadAnim("effects\\water_wave" + std::to_string(i + 1) + ".png", sizes[i][0], sizes[i][1], 15, 2);
    for (auto& img : GfxObjFallingImg)
        if (img) img->MidHandle();
    if (GfxObjDropletImg) GfxObjDropletImg->MidHandle();
    for (auto& img : GfxObjWaveImg)
        if (img) img->MidHandle();
}

void GfxObj::MoveAll() {
    // A copy: an object may destroy itself (or others) while the walk goes on.
    const std::vector<SceneObjRef> walk = GfxObjList;
    for (const SceneObjRef& o : walk) o->Move();
}

// The pointer returned is borrowed: GfxObjList owns the object until Destroy or GfxObj_DestroyAll.
// The depth is clamped to the list range before the insertion.
GfxObj* GfxObj::Create(int id, float x, float y, int z, GfxObjFn draw, GfxObjFn move) {
    auto o = std::make_shared<GfxObj>();
    GObj_Init(*o, kGObjGfxObj);
    o->obj_type2 = id * 1000;
    o->id = id;
    o->x = x;
    o->y = y;
    o->z = std::clamp(z, 0, kGObjDepths - 1);
    o->DrawFn = draw;
    o->MoveFn = move;
    GfxObjList.push_back(o);
    o->Insert_ZList_Last();
    return o.get();
}

void GfxObj_DestroyAll() {
    const std::vector<SceneObjRef> all = GfxObjList;
    for (const SceneObjRef& o : all) o->Remove_From_ZList();
    GfxObjList.clear();
}

void GfxObj_WaterPartsLine(float x, float y, int z, float angle, float length, float step) {
    if (step <= 0) return;  // a line of no spacing would never end
    // The step sets the number, not the places: length 100 and step 30 give three droplets at
    // random points. A length below the step gives none.
    const int n = static_cast<int>(length / step);
    for (int i = 0; i < n; ++i) {
        const float t = FxRandF(0, length);
        GfxObj_CreateWaterPart(x + std::cos(angle * kDeg) * t, y + std::sin(angle * kDeg) * t, z, -90);
    }
}

GfxObj* GfxObj_CreateWaterPart(float x, float y, int z, float direction) {
    GfxObj* o = GfxObj::Create(0, x, y, z, DropletDraw, DropletMove);
    // The spread scales with the angle: -90 becomes anything from -72 to -108, while 0 would stay
    // 0.
    const float d = direction * FxRandF(0.8f, 1.2f);
    const float speed = FxRandF(11, 15);
    o->spd_x = std::cos(d * kDeg) * speed;
    o->spd_y = std::sin(d * kDeg) * speed;
    // The pull of 4 works straight against a speed of 11 to 15, so a rising droplet turns back
    // after about 2.75 to 3.75 seconds.
    o->accel_x = -4 * std::cos(d * kDeg);
    o->accel_y = -4 * std::sin(d * kDeg);
    o->angle = d;
    o->alpha = 0.25f;
    o->alpha_state = 1;
    o->alpha_out_accel = -0.05f;
    o->alpha_out_target = 0.01f;
    o->size = FxRandF(0.25f, 0.45f);
    o->size_accel = FxRandF(1.5f, 2.0f);
    o->size_target = 1.5f;
    o->img = GfxObjDropletImg;
    return o;
}

GfxObj* GfxObj_CreateWaterWave(float x, float y, int z, float angle, float speed) {
    GfxObj* o = GfxObj::Create(11, x, y, z, WaveDraw, WaveMove);
    o->spd_x = std::cos(angle * kDeg) * speed;
    o->spd_y = std::sin(angle * kDeg) * speed;
    o->angle = angle;
    o->state = 0;
    o->timer = 100;
    o->alpha = 0.7f;
    o->size = FxRandF(0.5f, 0.75f);
    o->img = GfxObjWaveImg[FxRandI(0, 2)];
    o->img_no = 15;
    return o;
}

GfxObj* GfxObj_CreateFallingLeaf() {
    const int kind = FxRandI(1, 15);
    const int z = FxRandI(kLeafZFront, kLeafZBack);
    GfxObj* o = GfxObj::Create(kind, static_cast<float>(FxRandI(100, ScreenW - 100)), -50, z, FallingDraw, FallingMove);
    o->spd_y = static_cast<float>(FxRandI(25, 34));
    o->spd_x = static_cast<float>(FxRandI(-10, 10));
    struct KindLook {
        int frames;
        float rate_lo, rate_hi, size_min, size_max;
    };
    // The frame counts must match the strips in GfxObjFallingImg, because FallingMove wraps img_id
    // by them. Kinds 11 to 13 share one picture, but 11 has its own rate and size range.
    const KindLook look = kind <= 10   ? KindLook{32, 10, 20, 0.15f, 0.3f}
                          : kind == 11 ? KindLook{18, 8, 16, 0.5f, 1.1f}
                          : kind <= 13 ? KindLook{18, 10, 18, 0.5f, 1.2f}
                                       : KindLook{9, 6, 12, 0.45f, 0.75f};
    o->img_no = look.frames;
    o->img_anim_period = FxRandF(look.rate_lo, look.rate_hi);
    o->size = Plant_ComputeSizeFromZ(static_cast<float>(z), kLeafZFront, kLeafZBack, look.size_min, look.size_max);
    o->img_id = static_cast<float>(FxRandI(0, look.frames - 1));
    o->img = GfxObjFallingImg[kind];
    o->state = 0;
    return o;
}

float Plant_ComputeZ(const plat::PixelBuffer& map, int x, int y, float z_front, float z_back, int* grey) {
    x = std::clamp(x, 0, std::max(map.width - 1, 0));
    y = std::clamp(y, 0, std::max(map.height - 1, 0));
    const int bpp = map.format == plat::PixelFormat::Grey8 || map.format == plat::PixelFormat::Alpha8 ? 1
                    : map.format == plat::PixelFormat::RGB24 || map.format == plat::PixelFormat::BGR24 ? 3
                                                                                                   : 4;
    const std::size_t at = static_cast<std::size_t>(y) * map.pitch + static_cast<std::size_t>(x) * bpp;
    const int g = at < map.data.size() ? map.data[at] : 0;
    if (grey) *grey = g;
    // 126 is 255 - 129. With depths 29 and 49, grey 192 gives 29 + 20 x 63 / 126 = 39; greys under
    // 129 lie beyond z_back, up to about 69.5 for 0.
    return z_front + (z_front - z_back) * static_cast<float>(g - 255) / 126.0f;
}

float Plant_ComputeSizeFromZ(float z, float z_front, float z_back, float size_min, float size_max) {
    if (z_front == z_back) return size_max;
    // Depth 39 between 29 and 49 with sizes 0.15 to 0.3 gives 0.15 + 0.075 = 0.225.
    const float s = size_min + (z - z_back) * (size_max - size_min) / (z_front - z_back);
    return std::clamp(s, std::min(size_min, size_max), std::max(size_min, size_max));
}
