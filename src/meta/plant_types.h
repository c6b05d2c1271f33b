// The sixteen flower kinds of the gardens: frame sizes, root and marker
// points, the one seven-frame growth plan they share, and their pictures
// (loaded on first use; hit masks and footprints kept as pixels).
#pragma once
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/image.h"

constexpr int kPlantTypeSlots = 64;
constexpr int kPlantKinds = 16;

// One footprint scaled to a plant's size, with the points of it that count.
struct PlantFootprint {
    int w = 0, h = 0;
    std::vector<std::pair<int, int>> opaque;  // (column, row) with alpha above 0
};

class PlantType {
public:
    int kind = -1;  // -1: slot unused
    std::string name;
    plat::ImageRef img, img_shadow;
    std::vector<plat::PixelBuffer> mouse_hit;  // one per frame
    plat::PixelBuffer collide;                 // the footprint, half resolution
    bool has_collide = false;
    bool images_loaded = false;
    int frames = 7;
    int grow_frame_start = 0, grow_frames_no = 1, grow_stages_no = 2, grow_frames_total = 3;
    int mature_frame_start = 3, mature_frames_no = 2, mature_stages_no = 1, mature_frames_total = 2;
    int die_frame_start = 5, die_frames_no = 1, die_stages_no = 2, die_frames_total = 2;
    int water_levels = 2;
    int img_dx = 0, img_dy = 0;
    int x_eff = 0, y_eff = 0;
    int x_denied = 0, y_denied = 0;

    static void Create(int kind, const std::string& name, int img_dx, int img_dy, int x_eff, int y_eff, int frames,
                       int water_levels, int x_denied, int y_denied);
    // Loads the pictures unless they are in (a missing file ends the program).
    void LoadImages();
    // Registers the kinds; with 1 only the first two, their pictures loaded
    // at once (the loading screen grows them).
    static void CreateAll(int first_two_only);

    // First frame of growth stage `stage` (stage 1 spans frames 1 and 2).
    int GrowStageFrame(int stage) const { return stage == 0 ? 0 : 1; }
    int GrowStageFrames(int stage) const { return stage == 0 ? 1 : 2; }
    static bool IsMatureFrame(int frame) { return frame == 3 || frame == 4; }

    // The footprint scaled to (w, h), made once per size.
    const PlantFootprint& FootprintAt(int w, int h);

private:
    std::map<std::pair<int, int>, PlantFootprint> footprints_;
};

extern std::array<PlantType, kPlantTypeSlots> PlantTypes;
extern std::string PlantsDir;  // CastlesDir + "plants\plant_"

// The tooltip's and the marker's pictures, shared by every kind.
struct PlantTooltipImages {
    plat::ImageRef denied, frame, water, pest, enjoy, water_half, pest_half, enjoy_half;
};
extern PlantTooltipImages PlantTooltipImgs;

// The loading screen's growing plants: frames of a kind and one frame drawn
// with its root at (x, y), shadow over picture as the screen expects.
int PlantType_Frames(int kind);
void PlantType_DrawLoading(int kind, int frame, float x, float y);
