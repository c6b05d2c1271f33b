// The tables of effect images and their loading (the only part of the effects
// that reads assets).
#include <iterator>

#include "core/img_load.h"
#include "fx/fx_images.h"

namespace {

// Fills the effect image globals from two constant tables, one for start-up and one for the effect
// pool. Each row pairs the address of a global with a path, a frame layout, loader flags and a
// handle choice. LoadTable goes through the rows in order, loads a single image or a frame strip,
// stores it in the global and then sets its handle. Adding an image therefore takes a global and a
// row, with no new loading code.
enum class Handle { TopLeft, Centre, At };

// One row of a table. The trailing hx and hy may be left out and then stay 0; they are read only
// for Handle::At.
struct FxImageEntry {
    // Points at the global itself, so loading writes straight into it. It must not be null,
    // because LoadTable dereferences it unchecked.
    ImageRef* target;
    const char* path;  // below the embedded images folder
    int frame_w, frame_h, frames;  // frames 0: a single image
    // Handed to the loader unchanged, for single images and strips alike.
    int flags;
    Handle handle;
    float hx = 0, hy = 0;
};

// Rows load from top to bottom. A row such as the pest can's reads as 49 frames of 44 by 63 with
// the handle at 10, 56, while a row with 0, 0, 0 is one whole image. Frame counts must agree with
// the code that animates the image: the dust and petal strips have 32 frames, and the intro
// effects set img_count to 32 for them. FxImgSpark6 and FxImgSpark6b load the same path into
// separate globals.
const FxImageEntry kStartupImages[] = {
    {&FxImgIntroFog, "intro\\intro_fog.png", 0, 0, 0, 2, Handle::Centre},
    {&FxImgFallingPetal[0], "effects\\falling_petal0.png", 64, 64, 32, 2, Handle::Centre},
    {&FxImgFallingPetal[1], "effects\\falling_petal2.png", 64, 64, 32, 2, Handle::Centre},
    {&FxImgFallingPetal[2], "effects\\falling_petal3.png", 64, 64, 32, 2, Handle::Centre},
    {&FxImgLightrays, "effects\\lightrays.png", 0, 0, 0, 2, Handle::Centre},
    {&FxImgFallingFlake0, "effects\\falling_flake0.png", 32, 48, 18, -1, Handle::Centre},
    {&FxImgFallingLeaf[0], "effects\\falling_leaf0.png", 64, 64, 32, -1, Handle::Centre},
    {&FxImgFallingLeaf[1], "effects\\falling_leaf1.png", 64, 64, 32, -1, Handle::Centre},
    {&FxImgFallingLeaf[2], "effects\\falling_leaf2.png", 64, 64, 32, -1, Handle::Centre},
    {&FxImgFallingLeaf[3], "effects\\falling_leaf3.png", 64, 64, 32, -1, Handle::Centre},
    {&FxImgFallingLeaf[4], "effects\\falling_leaf4.png", 64, 64, 32, -1, Handle::Centre},
    {&FxImgIntroRock, "intro\\intro_rock.png", 0, 0, 0, 2, Handle::Centre},
    {&FxImgGemExplode, "effects\\gem_explode.png", 40, 40, 40, 2, Handle::Centre},
    {&FxImgDust, "effects\\fx_dust.png", 40, 40, 32, 2, Handle::Centre},
    {&FxImgPreviewJoy, "effects\\fx_preview_joy.png", 0, 0, 0, 8, Handle::Centre},
    {&FxImgPestCan, "effects\\fx_pest_can.png", 44, 63, 49, 2, Handle::At, 10, 56},
    {&FxImgWateringCan, "effects\\fx_watering_can.png", 64, 69, 44, 2, Handle::At, 10, 67},
    {&FxImgHaloCanCursor, "effects\\halo_cancursor.png", 0, 0, 0, 8, Handle::Centre},
    {&FxImgDrop, "effects\\fx_drop.png", 0, 0, 0, 8, Handle::Centre},
    {&FxImgPlantHalo, "effects\\planthalo.png", 0, 0, 0, 8, Handle::Centre},
    {&FxImgPest, "effects\\fx_pest.png", 64, 27, 61, 2, Handle::Centre},
    {&FxImgMapBdp, "effects\\map_bdp.png", 0, 0, 0, 8, Handle::TopLeft},
    {&FxImgPuffball, "effects\\puffball.png", 16, 16, 32, -1, Handle::Centre},
    {&FxImgSquareHighlight, "effects\\fx_squarehighlight.png", 48, 48, 32, -1, Handle::Centre},
    {&FxImgCombo, "effects\\combo_effect2.png", 64, 64, 32, -1, Handle::Centre},
    {&FxImgFlashes, "effects\\fx_flashes.png", 200, 50, 4, 2, Handle::TopLeft},
    {&FxImgSparkFrame, "effects\\spark_frame.png", 32, 16, 32, 2, Handle::Centre},
    {&FxImgRingHammer, "effects\\ring_hammer.png", 64, 64, 40, 2, Handle::Centre},
    {&FxImgRingFreezeBack, "effects\\ring_freeze_back.png", 50, 20, 32, 2, Handle::Centre},
    {&FxImgRingStarsFront, "effects\\ring_stars_front.png", 100, 40, 32, 2, Handle::Centre},
    {&FxImgMapFireball, "effects\\map_fireball.png", 0, 0, 0, 8, Handle::TopLeft},
    {&FxImgMapFireball2, "effects\\map_fireball2.png", 0, 0, 0, 8, Handle::TopLeft},
    {&FxImgSpark10, "effects\\spark10.png", 0, 0, 0, 2, Handle::Centre},
    {&FxImgSpark11, "effects\\spark11.png", 0, 0, 0, 2, Handle::Centre},
    {&FxImgSpark12, "effects\\spark12.png", 0, 0, 0, 2, Handle::Centre},
    {&FxImgSpark13, "effects\\spark13.png", 0, 0, 0, 2, Handle::Centre},
    {&FxImgMapHourglass, "effects\\map_hourglass2.png", 0, 0, 0, 2, Handle::TopLeft},
    {&FxImgSpark16, "effects\\spark16.png", 0, 0, 0, 2, Handle::Centre},
    {&FxImgSpark17, "effects\\spark17.png", 0, 0, 0, 2, Handle::Centre},
    {&FxImgSpark18, "effects\\spark18.png", 24, 24, 24, 2, Handle::Centre},
    {&FxImgSpark19, "effects\\spark19.png", 0, 0, 0, 2, Handle::Centre},
    {&FxImgShine1, "effects\\shine1.png", 0, 0, 0, 2, Handle::Centre},
    {&FxImgWhirl2, "effects\\whirl2.png", 0, 0, 0, 2, Handle::Centre},
    {&FxImgWhirl3, "effects\\whirl3.png", 0, 0, 0, 2, Handle::Centre},
    {&FxImgMaillon, "effects\\maillon_28x20_15.png", 28, 20, 15, 4, Handle::Centre},
    {&FxImgHalo1, "effects\\halo1.png", 0, 0, 0, 0, Handle::Centre},
    {&FxImgSpark1, "effects\\spark1.png", 0, 0, 0, 0, Handle::Centre},
    {&FxImgSpark2, "effects\\spark2.png", 0, 0, 0, 0, Handle::Centre},
    {&FxImgSpark3, "effects\\spark3.png", 0, 0, 0, 0, Handle::Centre},
    {&FxImgSpark4, "effects\\spark4.png", 0, 0, 0, 0, Handle::Centre},
    {&FxImgSpark5, "effects\\spark5.png", 0, 0, 0, 0, Handle::Centre},
    {&FxImgSpark6, "effects\\spark6.png", 20, 20, 32, 4, Handle::Centre},
    {&FxImgSpark6b, "effects\\spark6.png", 20, 20, 32, 4, Handle::Centre},
    {&FxImgSpark7, "effects\\spark7.png", 0, 0, 0, -1, Handle::Centre},
    {&FxImgSpark8, "effects\\spark8.png", 8, 8, 32, 2, Handle::Centre},
    {&FxImgSpark9, "effects\\spark9.png", 16, 16, 32, 2, Handle::Centre},
    {&FxImgSnowFlake[0], "effects\\snow_flake1.png", 0, 0, 0, -1, Handle::TopLeft},
    {&FxImgSnowFlake[1], "effects\\snow_flake2.png", 0, 0, 0, -1, Handle::TopLeft},
    {&FxImgSnowFlake[2], "effects\\snow_flake3.png", 0, 0, 0, -1, Handle::TopLeft},
};

// Loaded by Gfx_Init through FxImages_LoadPoolOwn, apart from the start-up set. FxImgPlantMoney
// has to be filled here before Gfx_Init assigns it to the price pop-up's icon.
const FxImageEntry kPoolOwnImages[] = {
    {&FxImgSnowball, "effects\\spark_snowball.png", 0, 0, 0, 0, Handle::Centre},
    {&FxImgTilePart1, "effects\\tile_part1.png", 24, 24, 64, 2, Handle::Centre},
    {&FxImgTilePart2, "effects\\tile_part2.png", 24, 24, 64, 2, Handle::Centre},
    {&FxImgTilePartProxy, "effects\\tile_part_proxy.png", 24, 18, 80, 4, Handle::Centre},
    {&FxImgAvailMoveV, "effects\\avail_move_v.png", 48, 96, 32, -1, Handle::Centre},
    {&FxImgAvailMoveH, "effects\\avail_move_h.png", 96, 48, 32, -1, Handle::Centre},
    {&FxImgNourishSpark, "effects\\nourish_spark.png", 0, 0, 0, -1, Handle::Centre},
    {&FxImgNourishDigits, "effects\\nourish_digits.png", 16, 24, 12, -1, Handle::TopLeft},
    {&FxImgPlantMoney, "effects\\plant_money.png", 0, 0, 0, -1, Handle::TopLeft},
};

// Takes a half-open range, so end itself is not read. A frame count of 0 or less selects the
// single-image loader, and the row's frame size is then ignored.
void LoadTable(const FxImageEntry* begin, const FxImageEntry* end) {
    for (const FxImageEntry* e = begin; e != end; ++e) {
        *e->target = e->frames > 0 ? FxImg_LoadAnim(e->path, e->frame_w, e->frame_h, e->frames, e->flags)
                                   : FxImg_Load(e->path, e->flags);
        // The handle is set through the global, so it must follow the load that fills it. TopLeft
        // has no branch here: the image keeps the handle it came with from the loader.
        if (e->handle == Handle::Centre) (*e->target)->MidHandle();
        else if (e->handle == Handle::At) (*e->target)->SetHandle(e->hx, e->hy);
    }
}

}  // namespace

// Through the game's loaders, so each image ticks the loading bar; a missing one ends the program.
ImageRef FxImg_Load(const std::string& name, int flags) { return Img_Load(".\\images\\" + name, flags, 0, 0); }

ImageRef FxImg_LoadAnim(const std::string& name, int frame_w, int frame_h, int frames, int flags) {
    return Img_LoadAnim(".\\images\\" + name, frame_w, frame_h, frames, flags, 0, 0);
}

// The range comes from the array itself, so a row can be added or dropped without changing a
// count.
void FxImages_LoadStartup() { LoadTable(std::begin(kStartupImages), std::end(kStartupImages)); }

// Loads its own table first, then adjusts two images that belong to the start-up table.
void FxImages_LoadPoolOwn() {
    LoadTable(std::begin(kPoolOwnImages), std::end(kPoolOwnImages));
    // FxImgSpark2 and FxImgSpark3 are not loaded by this function. The null tests leave them alone
    // if the start-up set has not been loaded yet.
    if (FxImgSpark2) FxImgSpark2->MidHandle();
    if (FxImgSpark3) FxImgSpark3->MidHandle();
}
