// A planted garden by its castle (see garden_scene.h).
#include "support/garden_scene.h"

#include "core/frame_timer.h"
#include "core/game_state.h"
#include "core/mouse_state.h"
#include "fx/fx_gobj.h"
#include "fx/fx_pool.h"
#include "fx/fx_scene_objects.h"
#include "meta/castle.h"
#include "meta/plant.h"
#include "meta/plant_types.h"
#include "meta/scenery.h"
#include "meta/water.h"
#include "platform/draw.h"
#include "play/game_counters.h"

namespace testing_support {

namespace {

// The stage each kind is shown at: most in bloom, every stage somewhere.
constexpr int kStageOf[kPlantKinds] = {3, 4, 0, 3, 1, 2, 3, 4, 5, 3, 4, 6, 3, 4, 3, 4};

// Puts the flower into the frame of `stage` with the health that frame shows.
void SetStage(Plant& p, int stage) {
    p.img_crt = p.img_crt_set = stage;
    p.states &= ~kPlantBlinking;
    p.flash_cnt = 0;
    p.flash_alpha = 1;
    // Stages 0 to 2 are still growing, 3 and 4 mature, 5 and above withering with water at 2 or 1.
    if (stage <= 2) {
        p.life_state = 1;
        p.life_phase = 0;  // it finishes growing at the next won level
    } else if (stage <= 4) {
        p.life_state = 2;
    } else {
        p.life_state = 3;
        p.water = stage == 5 ? 2.0f : 1.0f;
    }
    p.ComputeEnjoyment();
}

// Plants a kind at the first free spot of the rows from y_from towards y_to.
Plant* PlantSomewhere(int kind, int y_from, int y_to, int x_step) {
    const Castle* c = Castle_Current();
    const float size_min = c ? c->plants_size_min : 0.5f, size_max = c ? c->plants_size_max : 1.0f;
    const int dir = y_to >= y_from ? 1 : -1;
    // Rows are 12 apart in either direction, y_to included when a step lands on it: from 500 to
    // 460 it tries 500, 488, 476 and 464. Every other row shifts by half a step, so with x_step 90
    // row 500 starts at x 85 and row 488 at 40.
    for (int y = y_from; dir * (y_to - y) >= 0; y += dir * 12)
        for (int x = 40 + (y / 12 % 2) * x_step / 2; x < 780; x += x_step) {
            MouseX = x;
            MouseY = y;
            Plant* p = Plant::Create(-1, kind, x, y, 0, 600, kPlantZFront, kPlantZBack, size_min, size_max);
            if (p->Planted(0)) return p;
            Plant::ReleaseFromMouseAll();
        }
    // Every spot was refused; callers then leave the kind out.
    return nullptr;
}

}  // namespace

// Builds the whole castle, plants the beds, runs the updates and draws the last frame alone, then
// counts what stands. Only GameState is put back at the end: the current castle, Money, mouse
// position and frame times stay as set here.
GardenSceneReport GardenScene_Show(int city, int frames, bool withered) {
    GardenSceneReport report;
    const int state_before = GameState;
    Castle_SetCurrent(city);
    Castle& c = *Castles[city];
    for (int l = 0; l < c.levels_no; ++l)
        for (CastleElem* e : c.LevelElems(l)) e->Build(1, 0, 0);
    for (int i = 0; i < CastleElemCount; ++i) {
        CastleElems[i]->alpha_fadein = 1.0f;
        CastleElems[i]->flash_cnt = 0;
    }
    c.crt_level = c.levels_no - 1;
    GObj_RemoveAll();
    GfxObj_DestroyAll();
    Gfx_ClearAll();
    GameState = kStateGarden;
    WaterFxEnabled = 1;
    Castle_ShowCurrent();

    Money = 1 << 28;
    const int top = c.plant_y_min, bottom = c.plant_y_max;
    // Trees at the back, then the flowers from the front row back.
    for (int kind : {3, 13})
        if (Plant* p = PlantSomewhere(kind, top + 40, bottom, 90)) SetStage(*p, kStageOf[kind]);
    for (int kind = 0; kind < kPlantKinds; ++kind) {
        if (kind == 3 || kind == 13) continue;
        // Spread over the beds: each kind starts looking on its own row.
        for (int copy = 0; copy < 2; ++copy) {
            // Five starting rows share the bed's height. With top 300 and bottom 590 they are 50
            // apart: kind 4 starts at 380, and its second copy, (4 + 3) % 5 = 2, at 480.
            const int row = bottom - 10 - ((kind + copy * 3) % 5) * (bottom - top - 40) / 5;
            // The second copy is always mature: stage 4 for even kinds, 3 for odd ones.
            if (Plant* p = PlantSomewhere(kind, row, top + 20, 70 + 23 * copy)) SetStage(*p, copy ? 4 - kind % 2 : kStageOf[kind]);
        }
    }
    if (withered) {
        if (Plant* dry = PlantSomewhere(8, bottom - 30, top, 60)) {
            SetStage(*dry, 6);
            dry->water = 1.0f;
        }
        if (Plant* pests = PlantSomewhere(11, bottom - 30, top, 60)) {
            SetStage(*pests, 6);
            // Water goes back up from the 1 that SetStage gave, so pests and not drought mark this
            // plant; the enjoyment is then computed again from the new values.
            pests->water = 4.0f;
            pests->pests = 5.0f;
            pests->ComputeEnjoyment();
        }
    }
    for (int i = 0; i < c.water_count; ++i)
        if (Water* w = Water_ById(c.cwaters[i]); w && w->built) {
            w->fading_alpha = 1.0f;
            w->built_state = 2;
        }
    // Planting left the mouse on the last spot tried; this moves it outside the window.
    MouseX = MouseY = -100;
    // A fixed step makes 60 frames one second, whatever the machine's speed.
    FrameSec = 1.0f / 60;
    FrameMs = 16.667f;
    for (int f = 0; f < frames; ++f) {
        Castle_UpdateOnGarden(static_cast<int>(FrameMs));
        Plant::UpdateOnGardenAll();
        Scenery::UpdateAll();
        Water::UpdateAll();
        GfxObj::MoveAll();
        Gfx_MoveAll();
        // With 3 frames, the first two only update and the third is drawn; with 0, nothing is.
        if (f + 1 < frames) continue;
        plat::ResetDrawState();
        plat::SetClsColor(0, 0, 0);
        plat::Cls();
        plat::SetBlend(plat::kBlendAlpha);
        GObj_DrawAll();
        plat::ResetDrawState();
    }
    // Counted after the updates, so a plant is reported in the life state it ended in. Plants are
    // taken whatever their castle, butterflies only in this city.
    for (const PlantRef& p : Plants) {
        report.kinds_planted.push_back(p->ptype);
        report.mature += p->life_state == 2;
    }
    for (const auto& s : Sceneries) report.butterflies += s->castle_id == city && (s->stype == kButterflyA || s->stype == kButterflyB);
    for (int w = 0; w < c.water_count; ++w)
        if (Water* body = Water_ById(c.cwaters[w]); body && body->CheckAlreadyInList()) ++report.waters_shown;
    GameState = state_before;
    return report;
}

}  // namespace testing_support
