// The garden in the game: a won level leads to it.
#include "garden_wiring.h"

#include "meta/garden.h"
#include "play/level_outcome.h"

namespace {

void SetEntryMode(int mode) { GardenEntryMode = mode; }

}  // namespace

void Garden_Wire() {
    Garden_Register();
    LevelReport.Garden_SetEntryMode = SetEntryMode;
}
