// The flower kinds and their pictures (see plant_types.h).
#include "meta/plant_types.h"

#include <stdexcept>

#include "core/img_load.h"
#include "meta/castle_parts.h"
#include "platform/draw.h"

// Keeps a fixed table of flower kinds, indexed by kind number, and turns each slot from a bare
// description into loaded pictures and pixel masks. CreateAll sets the shared path prefix first,
// then fills slots through Create, which leaves a slot that is already registered alone.
// LoadImages does its work once per slot, either during the short first pass or when DrawLoading
// first needs the kind. FootprintAt then derives scaled footprints from the loaded mask and caches
// them by size.
std::array<PlantType, kPlantTypeSlots> PlantTypes;
std::string PlantsDir;
PlantTooltipImages PlantTooltipImgs;

namespace {

struct KindRow {
    const char* name;
    int dx, dy, x_eff, y_eff, x_denied, y_denied;
};

// A row's position is its kind number, so reordering rows renumbers the kinds, and the first two
// rows are the ones the loading screen gets.
const KindRow kKinds[kPlantKinds] = {
    {"dahlia", 120, 117, 79, 103, 60, 58},      {"gazania", 80, 81, 54, 73, 40, 40},
    {"hibiscus", 102, 100, 64, 86, 51, 50},     {"cherry", 633, 450, 392, 426, 416, 225},
    {"daffodil", 90, 66, 57, 62, 45, 33},       {"hosta", 81, 100, 47, 76, 40, 50},
    {"lily", 70, 80, 48, 76, 35, 40},           {"zinnia", 120, 106, 89, 95, 60, 53},
    {"rose", 96, 104, 65, 93, 40, 50},          {"scolymus", 105, 105, 65, 86, 50, 50},
    {"carnation", 100, 100, 67, 85, 50, 50},    {"rose_red", 100, 90, 63, 81, 50, 50},
    {"tulip", 110, 100, 78, 87, 50, 50},        {"cherry_white", 611, 400, 380, 383, 200, 266},
    {"lily_yellow", 140, 112, 106, 97, 65, 65}, {"3", 140, 107, 91, 94, 42, 90},
};

// Takes a private copy, so the pixels stay usable after the unlock. Converting to BGRA32 puts
// alpha in the top byte, which FootprintAt relies on. A null picture or a failed lock gives an
// empty buffer.
plat::PixelBuffer PixelsOf(const plat::ImageRef& img, int frame) {
    plat::PixelBuffer copy;
    if (!img) return copy;
    if (const plat::PixelBuffer* px = img->Lock(frame)) copy = px->Converted(plat::PixelFormat::BGRA32);
    img->Unlock(frame);
    return copy;
}

}  // namespace

void PlantType::Create(int kind, const std::string& name, int img_dx, int img_dy, int x_eff, int y_eff, int frames,
                       int water_levels, int x_denied, int y_denied) {
    if (kind < 0 || kind >= kPlantTypeSlots) throw std::runtime_error("PlantType.Create: kind out of range");
    PlantType& t = PlantTypes[kind];
    // A second CreateAll passes over kinds 0 and 1 here, so the pictures loaded for them in the
    // first pass survive.
    if (t.kind >= 0) return;
    t = PlantType{};
    t.kind = kind;
    t.name = name;
    t.img_dx = img_dx;
    t.img_dy = img_dy;
    t.x_eff = x_eff;
    t.y_eff = y_eff;
    t.frames = frames;
    t.water_levels = water_levels;
    t.x_denied = x_denied;
    t.y_denied = y_denied;
}

void PlantType::LoadImages() {
    if (images_loaded) return;
    const std::string stem = PlantsDir + name;
    img = Img_LoadAnim(stem + ".png", img_dx, img_dy, frames, plat::kImgDefault, 0, 0);
    img_shadow = Img_LoadAnim(stem + "_shadow.png", img_dx, img_dy, frames, plat::kImgDefault, 0, 0);
    const plat::ImageRef hit = Img_LoadAnim(stem + "_mask.png", img_dx, img_dy, frames, plat::kImgDefault, 0, 0);
    mouse_hit.clear();
    for (int f = 0; f < frames; ++f) mouse_hit.push_back(PixelsOf(hit, f));
    collide = PixelsOf(Img_Load(stem + "_collide.png", plat::kImgDefault, 0, 0), 0);
    has_collide = collide.width > 0 && collide.height > 0;
    // A footprint asked for before loading was cached with no points; dropping it lets the next
    // request build it from the real mask.
    footprints_.clear();
    // Set last: if a load throws, the flag stays false and a later call starts over.
    images_loaded = true;
}

void PlantType::CreateAll(int first_two_only) {
    // The prefix ends inside the file name, not at a folder: "dahlia" gives plant_dahlia.png and
    // "denied.png" gives plant_denied.png.
    PlantsDir = CastlesDir + "plants\\plant_";
    const int count = first_two_only ? 2 : kPlantKinds;
    for (int k = 0; k < count; ++k) {
        const KindRow& r = kKinds[k];
        Create(k, r.name, r.dx, r.dy, r.x_eff, r.y_eff, 7, 2, r.x_denied, r.y_denied);
        if (first_two_only) PlantTypes[k].LoadImages();
    }
    if (first_two_only) return;
    auto load = [](const char* n) { return Img_Load(PlantsDir + n, plat::kImgDefault, 0, 0); };
    PlantTooltipImgs.denied = load("denied.png");
    if (PlantTooltipImgs.denied) PlantTooltipImgs.denied->MidHandle();
    PlantTooltipImgs.frame = load("tt_frame.png");
    PlantTooltipImgs.water = load("tt_water.png");
    PlantTooltipImgs.pest = load("tt_pest.png");
    PlantTooltipImgs.enjoy = load("tt_enjoy.png");
    PlantTooltipImgs.water_half = load("tt_water_half.png");
    PlantTooltipImgs.pest_half = load("tt_pest_half.png");
    PlantTooltipImgs.enjoy_half = load("tt_enjoy_half.png");
}

// The reference points into the cache. It survives later insertions but not the clearing below, so
// don't hold it across a call for another size.
const PlantFootprint& PlantType::FootprintAt(int w, int h) {
    auto found = footprints_.find({w, h});
    if (found != footprints_.end()) return found->second;
    PlantFootprint fp;
    fp.w = w;
    fp.h = h;
    if (has_collide && w > 0 && h > 0) {
        const plat::PixelBuffer scaled = w == collide.width && h == collide.height ? collide : collide.Scaled(w, h);
        for (int i = 0; i < h; ++i)
            for (int j = 0; j < w; ++j)
                if (scaled.ReadPixel(j, i) >> 24) fp.opaque.emplace_back(j, i);
    }
    // A held plant crosses about twenty depths; keep the cache from growing past a few dozen sizes.
    if (footprints_.size() > 48) footprints_.clear();
    return footprints_.emplace(std::make_pair(w, h), std::move(fp)).first->second;
}

int PlantType_Frames(int kind) {
    if (kind < 0 || kind >= kPlantTypeSlots || PlantTypes[kind].kind < 0) return 1;
    return PlantTypes[kind].frames;
}

void PlantType_DrawLoading(int kind, int frame, float x, float y) {
    if (kind < 0 || kind >= kPlantTypeSlots) return;
    PlantType& t = PlantTypes[kind];
    if (t.kind < 0) return;
    t.LoadImages();
    // (x, y) is where the root goes, so the root offset is taken off to find the corner: a dahlia
    // at (300, 400) is drawn from (221, 297).
    const float left = x - static_cast<float>(t.x_eff), top = y - static_cast<float>(t.y_eff);
    plat::SetBlend(plat::kBlendAlpha);
    plat::DrawImage(t.img, left, top, frame);
    plat::DrawImage(t.img_shadow, left, top, frame);
}
