// The garden screen's enter, leave and frame handlers (see garden.h).
#include "meta/garden.h"

#include <string>

#include "core/font_table.h"
#include "core/frame_timer.h"
#include "core/game_state.h"
#include "core/img_load.h"
#include "core/screen.h"
#include "core/text_layout.h"
#include "core/texts.h"
#include "fx/fx_effects.h"
#include "fx/fx_garden_effects.h"
#include "fx/fx_gobj.h"
#include "fx/fx_pool.h"
#include "fx/fx_scene_objects.h"
#include "meta/build_menu.h"
#include "meta/castle.h"
#include "meta/garden_menu.h"
#include "meta/ishtar.h"
#include "meta/plant.h"
#include "meta/plant_menu.h"
#include "meta/scenery.h"
#include "meta/tutorial.h"
#include "meta/water.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "play/game_counters.h"
#include "ui/gui_dlg.h"
#include "ui/menu_slide.h"

// Entering clears the old display objects, shows the current castle and opens a menu as a dialog;
// each frame then updates castle, plants, water and effects before drawing them. GardenEntryMode
// must be set before Garden_OnEnter runs, because it picks the first menu and whether the castle
// changes. When another castle follows, the enter handler stops early and the first frame starts
// the next level. The caption's state and alpha are set on entry, advanced once a frame and read
// by the drawing.
int GardenEntryMode = kGardenAfterLevel;
int NextLevelAtOnce = 0;
int GardenAfterLevel = 0;
int GardenFadeState = 0;
float GardenFadeAlpha = 0;
plat::ImageRef GardenDarkenImg;
plat::ImageRef GardenTooltipImg;

namespace {

constexpr float kCaptionFadePerSec = 1.5f;
constexpr int kCaptionY = 150;
constexpr int kCaptionFont = 32;
constexpr int kDebugSparkleMs = 20000;

void CaptionFade() {
    if (GardenFadeState == 1) {
        GardenFadeAlpha += kCaptionFadePerSec * FrameSec;
        if (GardenFadeAlpha > 1) {
            GardenFadeAlpha = 1;
            GardenFadeState = 2;
        }
    } else if (GardenFadeState == 2) {
        GardenFadeAlpha -= kCaptionFadePerSec * FrameSec;
        if (GardenFadeAlpha < 0) {
            GardenFadeAlpha = 0;
            GardenFadeState = 0;
        }
    }
}

int CompletionSlideDone() {
    Castle_OnCompletedSlideDone();
    return kSlideIdle;
}

void DrawCaptions() {
    // The fade runs in every entry mode, so the mode test here is what keeps the caption to won
    // levels.
    if (GardenEntryMode == kGardenAfterLevel && GardenFadeAlpha != 0) {
        plat::SetFont(Font_Get(kCaptionFont));
        plat::SetBlend(plat::kBlendAlpha);
        plat::SetAlpha(GardenFadeAlpha);
        DrawTextCentered(GM_WIN, ScreenCX, kCaptionY);
        plat::SetAlpha(1);
    }
    const Castle* c = Castle_Current();
    if (c && c->completed_anim_state == 3)
        DrawTextCentered(RELAX_TEXT, ScreenCX, ScreenH - plat::TextHeight() / 2 - 4);
}

}  // namespace

void Garden_LoadImages() {
    const std::string dir = GardenGuiPath;
    GardenDarkenImg = Img_Load(dir + "g_darken.png", plat::kImgDefault, 0, 0);
    GardenTooltipImg = Img_Load(dir + "g_tt.png", plat::kImgDefault, 0, 0);
    GfxValuePopupIcons[0] = Img_Load(dir + "g_warning_water.png", plat::kImgDefault, 0, 0);
    GfxValuePopupIcons[1] = Img_Load(dir + "g_warning_pests.png", plat::kImgDefault, 0, 0);
}

void Garden_Register() { GameState_Register(kStateGarden, StateHandlers{Garden_Update, Garden_OnEnter, Garden_OnExit}); }

// Loops because several levels in a row may already be complete. With levels_no 4 it stops at
// crt_level 3, the last index.
void Garden_HealCastleLevel() {
    Castle* c = Castle_Current();
    while (c && c->crt_level < c->levels_no - 1 && c->CheckLevelComplete()) c->GoNextLevel();
}

void Garden_OnEnter() {
    Dlg_Close(nullptr);
    GardenFadeState = 1;
    GardenFadeAlpha = 0;
    NextLevelAtOnce = 0;
    if (GardenEntryMode == kGardenNextCastle) {
        if (Castle* c = Castle_Current()) {
            // Read before GoNextCastle, which may change the current castle. With -1 there is no
            // castle to go to, so the flag stays 0 and the normal garden set-up below runs.
            if (c->next_castle != -1) NextLevelAtOnce = 1;
            c->GoNextCastle();
        }
        if (Castle* c = Castle_Current()) Ishtar_Reset(*c);
        // The scene is not rebuilt on this path; Garden_Update sees the flag and leaves before it
        // updates or draws anything.
        if (NextLevelAtOnce == 1) return;
    }
    GfxObj_DestroyAll();
    GObj_RemoveAll();
    Castle_ShowCurrent();
    Tut_Reset();
    Gfx_ClearAll();
    JoyPreviewLastType = kJoyPreviewNoneOnEntry;
    Garden_HealCastleLevel();
    // A dialog that is already up keeps the screen; no menu is opened over it.
    if (Dlg_AnyOpen()) return;
    if (GardenEntryMode == kGardenAfterLevel) {
        GardenAfterLevel = 1;
        GB_Open();
    } else {
        GM_Open();
    }
}

void Garden_OnExit() { Tut_Reset(); }

// Each menu moves its own controls, so the top dialog decides which slide function runs. The
// garden menu's is also the fallback when neither other menu is on top.
void Garden_CompletionSlideStart() {
    if (Dlg_IsTop(GP_OnUpdate))
        MenuSlide_Start(-300, 400, 200, kSlideOut, GP_SlideFrame, CompletionSlideDone);
    else if (Dlg_IsTop(GB_OnUpdate))
        MenuSlide_Start(-200, 400, 200, kSlideOut, GB_SlideFrame, CompletionSlideDone);
    else
        MenuSlide_Start(-200, 400, 200, kSlideOut, GM_SlideFrame, CompletionSlideDone);
}

void Garden_CheckFps() {
    // 0 means no window has been measured yet, not a slow machine.
    if (FpsWindow > 0 && FpsWindow < kGardenMinFps) WaterFxEnabled = 0;
}

void Garden_Update() {
    if (NextLevelAtOnce == 1) {
        // Cleared before the call so that the level is started once only.
        NextLevelAtOnce = 0;
        GM_Play_Start();
        return;
    }
    if (DebugMode == 1 && plat::KeyHit('I') > 0) Castle_SparkleParts(kDebugSparkleMs);
    Garden_CheckFps();
    Castle_UpdateOnGarden(static_cast<int>(FrameMs));
    CastleElem::UpdateAllCurrentCastle(FrameSec);
    Plant::UpdateOnGardenAll();
    Scenery::UpdateAll();
    Water::UpdateAll();
    GfxObj::MoveAll();
    Ishtar_Frame(static_cast<int>(FrameMs));
    Tut_OnFrame();
    if (Castle* c = Castle_Current()) c->CheckCompleted();
    Gfx_MoveAll();
    // A flower taken as the plant menu closed (its slide-out, a box that
    // closed every dialog) would stay frozen on top for good.
    if (PlantHeld == 1 && !GP_IsOpen()) Plant::ReleaseFromMouseAll();
    CaptionFade();
    // Drawn last, so the picture shows this frame's positions and caption alpha.
    Garden_Draw();
}

void Garden_DrawScene() {
    GfxLayersDrawnCount = 0;
    // Reset before and after, so neither the caller's blend or colour nor the effects' own leaks
    // across.
    plat::ResetDrawState();
    GObj_DrawAll();
    Gfx_DrawLayerMid();
    plat::ResetDrawState();
}

void Garden_Draw() {
    plat::Cls();
    Garden_DrawScene();
    Gfx_DrawLayerFront();
    plat::ResetDrawState();
    DrawCaptions();
    // Held plants are drawn again after the captions and front effects, so a flower on the mouse
    // stays above both.
    for (const PlantRef& p : Plants)
        if (p->states & kPlantHeld) p->Draw();
}
