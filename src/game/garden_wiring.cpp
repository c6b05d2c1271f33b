// The garden in the game: a won level leads to it, and a completed castle
// moves its open menu away.
#include "game/garden_wiring.h"

#include "meta/build_menu.h"
#include "meta/castle.h"
#include "meta/castle_links.h"
#include "meta/garden.h"
#include "meta/garden_menu.h"
#include "meta/plant_menu.h"
#include "play/level_outcome.h"
#include "ui/gui_dlg.h"
#include "ui/menu_slide.h"

namespace {

void SetEntryMode(int mode) { GardenEntryMode = mode; }

int CompletionSlideDone() {
    Castle_OnCompletedSlideDone();
    return kSlideIdle;
}

// The menu on top slides out of the way of the castle's completion.
void CompletionSlideStart() {
    if (Dlg_IsTop(GP_OnUpdate))
        MenuSlide_Start(-300, 400, 200, kSlideOut, GP_SlideFrame, CompletionSlideDone);
    else if (Dlg_IsTop(GB_OnUpdate))
        MenuSlide_Start(-200, 400, 200, kSlideOut, GB_SlideFrame, CompletionSlideDone);
    else
        MenuSlide_Start(-200, 400, 200, kSlideOut, GM_SlideFrame, CompletionSlideDone);
}

}  // namespace

void Garden_Wire() {
    Garden_Register();
    LevelReport.Garden_SetEntryMode = SetEntryMode;
    CastleLinks.completion_slide_start = CompletionSlideStart;
}
