// The flowers in the game: a won level ages them, the loading screen grows two of them
// and falling leaves land on the current garden's ground.
#include "plants_wiring.h"

#include "core/loading_screen.h"
#include "fx/fx_scene_objects.h"
#include "meta/castle.h"
#include "meta/plant.h"
#include "meta/plant_types.h"
#include "play/level_outcome.h"

void Plants_Wire() {
    LevelReport.Plants_UpdateOnLevelWinAll = Plant::UpdateOnLevelWinAll;

    LoadingPlantLinks.create_plant_types = [] { PlantType::CreateAll(1); };
    LoadingPlantLinks.plant_frames = PlantType_Frames;
    LoadingPlantLinks.draw_plant = PlantType_DrawLoading;

    GfxObjPlantsMap = []() -> const plat::PixelBuffer* {
        Castle* c = Castle_Current();
        return c ? c->PlantsMapPixels() : nullptr;
    };
}
