// The castles' pools and waterfalls: a scrolling water texture mapped
// through the mask of the parts built so far, fading in when bought, sending
// out waves and spray, and fading out (a waterfall holding still) when the
// garden turns the animations off.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fx/fx_gobj.h"
#include "platform/image.h"

constexpr int kWaterBodiesMax = 56;
constexpr int kWaterMasksMax = 8;
constexpr int kWaterZonesMax = 16;

// Water flags.
constexpr int kWaterZones = 1, kWaterWaves = 2, kWaterMist = 4, kWaterStillFall = 8;

struct WaterPartsZone {
    float x = 0, y = 0;
    int angle = 0;
    float dist = 0, gen_step = 0, gen_period = 0, gen_timer = 0;
};

class Water : public GObj {
public:
    int id = 0;
    int castle_id = 0;
    int texture_id = 0;
    std::array<plat::PixelBuffer, kWaterMasksMax> mask;        // alpha masks, read once
    std::array<std::vector<std::pair<int, int>>, kWaterMasksMax> wave_starts;  // opaque wave-mask pixels
    // A body loaded by Create keeps its mask pictures undecoded until it is
    // first built or drawn; then mask and wave_starts are filled from them.
    std::vector<plat::ImageRef> mask_pictures, wave_pictures;
    int mask_crt = 0, mask_no = 0;
    plat::ImageRef img_fx;  // the work image, uploaded once a frame
    plat::ImageRef fog_img;
    int fog_x = 0, fog_y = 0;
    int x = 0, y = 0;
    int mask_dx = 0, mask_dy = 0;
    int texture_dx = 0, texture_dy = 0;
    float texture_x = 0, texture_y = 0;
    float texture_move_angle = 0, texture_move_speed = 0;
    int built = 0;
    int built_state = 0;  // 0 off, 1 fading in, 2 on
    float fading_alpha = 0;
    int flags = 0;
    std::array<WaterPartsZone, kWaterZonesMax> parts_zone{};
    int parts_zone_count = 0;
    float waves_gen_timer = 0, waves_gen_period = 0;
    int fading_out = 0;
    bool still_drawn = false;  // a held-still waterfall's picture is in img_fx

    void Draw() override;
    void SetMaskCrt(int mask_id, int z);
    void SetZ(int z);
    void Build(int built, int mask_id, int z);
    void VisibleSet(int show);
    void Update();
    // A wave's start inside the body; false when its wave mask has no opaque pixel.
    bool GenerateRndWaveCoords(int& wx, int& wy) const;
    WaterPartsZone* PartsZoneCreate(int dx, int dy, int angle, float dist, float step, float period);
    void Waves_Setup(float period);

    static Water* Create(int castle, const std::string& name, int x, int y, int z, int texture_id, float angle,
                         float speed, int flags, int mask_count);
    // A body from pixels already in memory (what Create loads), for tools and tests.
    static Water* CreateFrom(int castle, int x, int y, int z, int texture_id, float angle, float speed, int flags,
                             std::vector<plat::PixelBuffer> masks, std::vector<plat::PixelBuffer> wave_masks,
                             plat::ImageRef fog);
    static void UpdateAll();

    // Fills the masks and wave starts from the pictures Create loaded (once).
    void MasksNeeded();
    // Renders the current mask into img_fx and moves the texture on.
    void RenderFrame();
};

extern std::vector<std::shared_ptr<Water>> Waters;  // by id
extern std::array<plat::PixelBuffer, 2> WaterTextures;

// The two water textures (pool, fall); the animations start switched on.
void Water_LoadTextures();
// The body the castles gave `water_id`, or null.
Water* Water_ById(int water_id);
void Water_DestroyAll();
