// Castle water bodies (see water.h).
#include "meta/water.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/frame_timer.h"
#include "core/game_state.h"
#include "core/img_load.h"
#include "core/log.h"
#include "fx/fx_scene_objects.h"
#include "meta/castle.h"
#include "meta/castle_parts.h"
#include "meta/water_render.h"
#include "platform/draw.h"
#include "platform/random.h"
#include "play/game_counters.h"

// Keeps the water bodies of the castles and draws each as a texture sliding behind a mask.
// Textures are loaded first, because creating a body reads their sizes; Build then puts a body up,
// and VisibleSet enters it in the depth list when its castle is current. Update moves the fade and
// the timers that emit particles and waves, while Draw renders the masked texture into the body's
// work image and shows it. Masks made by name are held as pictures until MasksNeeded turns them
// into pixels.
std::vector<std::shared_ptr<Water>> Waters;
std::array<plat::PixelBuffer, 2> WaterTextures;

namespace {

constexpr float kDeg = 3.14159265f / 180.0f;

// Returns a converted copy, so the pixels stay usable after the image is unlocked. A null image
// gives an empty buffer.
plat::PixelBuffer PixelsOf(const plat::ImageRef& img) {
    plat::PixelBuffer copy;
    if (const plat::PixelBuffer* px = img ? img->Lock(0) : nullptr) copy = px->Converted(plat::PixelFormat::BGRA32);
    if (img) img->Unlock(0);
    return copy;
}

plat::PixelBuffer PixelsOf(const std::string& name) { return PixelsOf(Img_Load(name, plat::kImgDefault, 0, 0)); }

plat::ImageRef BlankWorkImage(int w, int h) {
    // At least 1 x 1, so an empty mask does not ask for an image without size.
    return plat::Image_Create(std::max(w, 1), std::max(h, 1), 1, plat::kImgDynamic);
}

}  // namespace

void Water_LoadTextures() {
    WaterTextures[0] = PixelsOf(CastlesDir + "water_texture_pool0.png");
    WaterTextures[1] = PixelsOf(CastlesDir + "water_texture_fall0.png");
    WaterFxEnabled = 1;
}

// An id is the body's index in Waters. The pointer does not own the body and is no longer valid
// after Water_DestroyAll.
Water* Water_ById(int water_id) {
    if (water_id < 0 || water_id >= static_cast<int>(Waters.size())) return nullptr;
    return Waters[water_id].get();
}

void Water_DestroyAll() {
    for (const auto& w : Waters)
        if (w->CheckAlreadyInList()) w->Remove_From_ZList();
    Waters.clear();
}

Water* Water::CreateFrom(int castle, int x, int y, int z, int texture_id, float angle, float speed, int flags,
                         std::vector<plat::PixelBuffer> masks, std::vector<plat::PixelBuffer> wave_masks,
                         plat::ImageRef fog) {
    if (static_cast<int>(Waters.size()) >= kWaterBodiesMax) throw std::runtime_error("Water.Create: more than 56 bodies");
    auto w = std::make_shared<Water>();
    GObj_Init(*w, kGObjWater);
    // Taken before the push, so the id equals the index the body is about to get.
    w->id = static_cast<int>(Waters.size());
    w->castle_id = castle;
    w->x = w->fog_x = x;
    w->y = w->fog_y = y;
    w->z = std::clamp(z, 0, kGObjDepths - 1);
    w->texture_id = std::clamp(texture_id, 0, 1);
    w->texture_move_angle = angle;
    w->texture_move_speed = speed;
    w->flags = flags;
    w->mask_no = static_cast<int>(masks.size());
    for (int k = 0; k < w->mask_no; ++k) {
        w->mask[k] = masks[k].Converted(plat::PixelFormat::BGRA32);
        if (k < static_cast<int>(wave_masks.size())) w->wave_starts[k] = Water_WaveStarts(wave_masks[k]);
    }
    w->mask_dx = w->mask_no ? w->mask[0].width : 0;
    w->mask_dy = w->mask_no ? w->mask[0].height : 0;
    w->texture_dx = WaterTextures[w->texture_id].width;
    w->texture_dy = WaterTextures[w->texture_id].height;
    // A body created without masks gets its work image later, from SetMaskCrt or RenderFrame.
    if (w->mask_no) w->img_fx = BlankWorkImage(w->mask_dx, w->mask_dy);
    w->fog_img = std::move(fog);
    Waters.push_back(w);
    return w.get();
}

Water* Water::Create(int castle, const std::string& name, int x, int y, int z, int texture_id, float angle, float speed,
                     int flags, int mask_count) {
    // at() throws for a castle index out of range, before anything is loaded.
    const std::string stem = CastlesDir + Castles.at(castle)->name + "_water_" + name;
    if (mask_count < 1 || mask_count > kWaterMasksMax)
        throw std::runtime_error("Water.Create: " + stem + " asks for " + std::to_string(mask_count) + " masks");
    // The pictures are loaded (and a missing one refused) now; their pixels
    // are read when the body is first built or drawn.
    std::vector<plat::ImageRef> masks, waves;
    for (int k = 0; k < mask_count; ++k) {
        // A single mask has no number in its file name: one mask ends in _mask.png, two end in
        // _mask0.png and _mask1.png.
        const std::string base = stem + "_mask" + (mask_count > 1 ? std::to_string(k) : "");
        masks.push_back(Img_Load(base + ".png", plat::kImgDefault, 0, 0));
        if (flags & kWaterWaves) waves.push_back(Img_Load(base + "_waves.png", plat::kImgDefault, 0, 0));
        // Rendering and waves walk mask 0's size, whatever mask is current.
        const plat::ImageRef& first = masks[0];
        // Every mask and wave picture is measured against mask 0. These checks throw before
        // CreateFrom runs, so a refused body leaves no entry in Waters.
        auto check = [&](const plat::ImageRef& p, const std::string& file) {
            if (!p || !first || p->Width() != first->Width() || p->Height() != first->Height() || p->Width() <= 0)
                throw std::runtime_error("Water.Create: " + file + " is not the size of the body's first mask");
        };
        check(masks.back(), base + ".png");
        if (flags & kWaterWaves) check(waves.back(), base + "_waves.png");
    }
    plat::ImageRef fog;
    if (flags & kWaterMist) fog = Img_Load(stem + "_fog.png", plat::kImgDefault, 0, 0);
    Water* w = CreateFrom(castle, x, y, z, texture_id, angle, speed, flags, {}, {}, std::move(fog));
    // CreateFrom got no masks and set these to zero, so the count and size come from the pictures
    // here. Valid mask ids depend on the count even before the pixels are read.
    w->mask_no = mask_count;
    w->mask_dx = masks[0]->Width();
    w->mask_dy = masks[0]->Height();
    w->mask_pictures = std::move(masks);
    w->wave_pictures = std::move(waves);
    return w;
}

// Does its work once: clearing the picture lists makes later calls return at the top. Call it
// before reading mask or wave_starts, which are empty until then for a body made by name.
void Water::MasksNeeded() {
    if (mask_pictures.empty()) return;
    for (std::size_t k = 0; k < mask_pictures.size(); ++k) {
        mask[k] = PixelsOf(mask_pictures[k]);
        if (k < wave_pictures.size()) wave_starts[k] = Water_WaveStarts(PixelsOf(wave_pictures[k]));
    }
    mask_pictures.clear();
    wave_pictures.clear();
}

void Water::Waves_Setup(float period) { waves_gen_period = period; }

// Offsets count from the body's position and are stored as absolute ones: a body at 100, 200 with
// offsets 15, -5 gives 115, 195. Returns null when the body has no zone left; otherwise the zone
// still belongs to the body.
WaterPartsZone* Water::PartsZoneCreate(int dx, int dy, int angle, float dist, float step, float period) {
    if (parts_zone_count >= kWaterZonesMax) return nullptr;
    WaterPartsZone& zone = parts_zone[parts_zone_count++];
    zone = {static_cast<float>(x + dx), static_cast<float>(y + dy), angle, dist, step, period, 0};
    return &zone;
}

void Water::SetZ(int depth) {
    const bool listed = CheckAlreadyInList();
    // The body leaves the list under its old depth and is entered again under the new one. One
    // that is not listed just takes the value.
    if (listed) Remove_From_ZList();
    z = std::clamp(depth, 0, kGObjDepths - 1);
    if (listed) Insert_ZList_First();
}

void Water::SetMaskCrt(int mask_id, int depth) {
    // A bad id changes neither the mask nor the depth.
    if (mask_id < 0 || mask_id >= mask_no) {
        Log("Water.SetMaskCrt: mask id too big! id=" + std::to_string(mask_id) + " z=" + std::to_string(depth));
        return;
    }
    MasksNeeded();
    mask_crt = mask_id;
    SetZ(depth);
    img_fx = BlankWorkImage(mask[mask_id].width, mask[mask_id].height);
    // The new work image is blank, so a waterfall held still must be rendered once more.
    still_drawn = false;
}

void Water::Build(int build, int mask_id, int depth) {
    if (build) {
        // A body already standing takes the new mask and depth at once; only a new one fades in.
        if (!built) {
            built_state = 1;
            // Just above zero, because Draw skips a body with zero alpha.
            fading_alpha = 0.01f;
        }
        SetMaskCrt(mask_id, depth);
    } else {
        built_state = 0;
    }
    built = build ? 1 : 0;
    // A body of another castle is marked as built but stays off the depth list until VisibleSet is
    // called for it.
    VisibleSet(built && castle_id == CastleCrt);
}

// Safe to repeat: the list is checked before inserting or removing. Asking to show a body that is
// not built takes it off the list.
void Water::VisibleSet(int show) {
    if (show && built) {
        if (!CheckAlreadyInList()) Insert_ZList_First();
    } else if (CheckAlreadyInList()) {
        Remove_From_ZList();
    }
}

// Picks one start point of the current mask, relative to the body's corner. On false, with no
// valid mask or no start points, wx and wy are left as they were.
bool Water::GenerateRndWaveCoords(int& wx, int& wy) const {
    if (mask_crt < 0 || mask_crt >= mask_no) return false;
    const auto& starts = wave_starts[mask_crt];
    if (starts.empty()) return false;
    const auto& p = starts[plat::GameRandom().Int(0, static_cast<int>(starts.size()) - 1)];
    wx = p.first;
    wy = p.second;
    return true;
}

void Water::Update() {
    if (WaterFxEnabled == 0) {
        fading_out = 1;
        if ((flags & kWaterStillFall) && built) {
            // A waterfall stays in sight, held still, while the animations are off.
            fading_alpha = std::min(fading_alpha + 0.5f * FrameSec, 1.0f);
        } else if (fading_alpha != 0) {
            // Half a unit of alpha per second, so a fully visible body is gone after two seconds.
            fading_alpha = std::max(fading_alpha - 0.5f * FrameSec, 0.0f);
        }
        return;
    }
    fading_out = 0;
    still_drawn = false;
    if (built_state == 1) {
        // From 0.01 the fade in takes nearly two seconds; particles and waves wait until it is
        // over.
        fading_alpha += 0.5f * FrameSec;
        if (fading_alpha >= 1) {
            fading_alpha = 1;
            built_state = 2;
        }
        return;
    }
    if (built_state != 2) return;
    if (flags & kWaterZones) {
        for (int i = 0; i < parts_zone_count; ++i) {
            WaterPartsZone& zone = parts_zone[i];
            zone.gen_timer -= FrameSec;
            if (zone.gen_timer > 0) continue;
            // The timer restarts at the full period and drops any overshoot, so a long frame emits
            // one line, not several. With period 0.1, a timer at 0.01 and a frame of 0.03 it goes
            // to -0.02, then to 0.1.
            zone.gen_timer = zone.gen_period;
            GfxObj_WaterPartsLine(zone.x, zone.y, z - 1, static_cast<float>(zone.angle), zone.dist, zone.gen_step);
        }
    }
    if (flags & kWaterWaves) {
        waves_gen_timer -= FrameSec;
        if (waves_gen_timer <= 0) {
            waves_gen_timer = waves_gen_period;
            int wx = 0, wy = 0;
            // The start points are filled in here for a body made by name; without it the first
            // wave would find none.
            MasksNeeded();
            if (GenerateRndWaveCoords(wx, wy))
                GfxObj_CreateWaterWave(static_cast<float>(x + wx), static_cast<float>(y + wy), z - 1, texture_move_angle,
                                       plat::GameRandom().Real(1.9f, 2.1f) * texture_move_speed);
        }
    }
}

void Water::UpdateAll() {
    // Bodies of other castles keep their fades and timers where they were.
    for (const auto& w : Waters)
        if (w->castle_id == CastleCrt) w->Update();
}

void Water::RenderFrame() {
    if (mask_crt < 0 || mask_crt >= mask_no) return;
    MasksNeeded();
    if (!img_fx) img_fx = BlankWorkImage(mask[mask_crt].width, mask[mask_crt].height);
    const plat::PixelBuffer& texture = WaterTextures[texture_id];
    // Drawn with the current offsets, which move on afterwards for the next frame.
    if (plat::PixelBuffer* px = img_fx->Lock(0)) Water_Render(mask[mask_crt], texture, texture_x, texture_y, *px);
    img_fx->Unlock(0);
    if (fading_out && (flags & kWaterStillFall)) {
        still_drawn = true;  // held still: the texture does not move on
        return;
    }
    // The offset moves against the angle: at angle 0, speed 20 and a frame of 0.05 s, x drops by 1
    // and y stays. Wrapping by the texture's size keeps the offsets from growing without end.
    texture_x = Water_WrapOffset(texture_x - std::cos(texture_move_angle * kDeg) * FrameSec * texture_move_speed,
                                 static_cast<float>(texture.width));
    texture_y = Water_WrapOffset(texture_y - std::sin(texture_move_angle * kDeg) * FrameSec * texture_move_speed,
                                 static_cast<float>(texture.height));
}

void Water::Draw() {
    if (!built || GameState == kStatePlay) return;
    const bool still = fading_out && (flags & kWaterStillFall);
    if (fading_out && fading_alpha <= 0 && !still) return;
    if (fading_alpha <= 0) return;
    // A waterfall held still is rendered once and its work image reused until Update or SetMaskCrt
    // clears still_drawn. Other bodies keep flowing while they fade out.
    if (!still || !still_drawn) RenderFrame();
    plat::SetBlend(plat::kBlendAlpha);
    plat::SetAlpha(fading_alpha);
    plat::DrawImage(img_fx, static_cast<float>(x), static_cast<float>(y));
    if ((flags & kWaterMist) && fog_img) {
        // Mist follows the body's fade at 80 percent: alpha 0.5 gives 0.4.
        plat::SetAlpha(0.8f * fading_alpha);
        plat::DrawImage(fog_img, static_cast<float>(fog_x), static_cast<float>(fog_y));
    }
    // Set back to full, so that the fade does not carry over to whatever is drawn next.
    plat::SetAlpha(1.0f);
}
