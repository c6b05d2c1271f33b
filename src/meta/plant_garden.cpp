// The flowers in the garden frame: cross-fades, blinking, growth finishing,
// hover, the status puffs, drawing, the tooltip and the debug keys.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/config.h"
#include "core/font_table.h"
#include "core/frame_timer.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/mouse_state.h"
#include "core/screen.h"
#include "core/texts.h"
#include "fx/fx_garden_effects.h"
#include "fx/fx_pool.h"
#include "meta/build_menu.h"
#include "meta/castle.h"
#include "meta/garden_cursor.h"
#include "meta/ishtar.h"
#include "meta/plant.h"
#include "meta/plant_rules.h"
#include "meta/plant_types.h"
#include "meta/tutorial.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/random.h"
#include "play/game_counters.h"
#include "ui/gui_dlg.h"
#include "ui/menu_slide.h"

// Moves the planted flowers through a garden frame and draws them. UpdateOnGardenAll first resets
// the hover and the list of drawn effect layers, then lets the plants fade, mature, puff and claim
// the mouse, and last holds back a new hover until the tooltip delay is over. Draw relies on that
// reset, because the first plant at a depth also draws the effects of that depth.
// UpdateTooltipsAll needs the hover settled before it, and the debug keys act on the same globals.
int GardenShowCollisionMap = 0;

namespace {

plat::Random& Rnd() { return plat::GameRandom(); }

// The garden cursor as the plants read it: the tool on the mouse (0 none,
// 1 water, 2 pesticide), whether its rings show and whether it sits mirrored.
int CursorTool() { return GardenTool + 1; }
bool CursorRingsVisible() { return GCursorRingAlpha > 0; }
bool CursorMirrored() {
    const int tool = GardenTool != kToolNone ? GardenTool : GardenToolLast;
    return tool >= 0 && GCursors[static_cast<std::size_t>(tool)] && GCursors[static_cast<std::size_t>(tool)]->is_mirrored;
}
bool CursorHovers(const Plant* plant) {
    return std::find(GardenHovered.begin(), GardenHovered.end(), plant) != GardenHovered.end();
}
// Plants keep their frames while the build menu is on top or a panel slides.
bool MenusHoldFrames() { return Dlg_IsTop(GB_OnUpdate) || MenuSlideType != kSlideIdle; }

bool Listed(int depth) {
    for (int i = 0; i < GfxLayersDrawnCount; ++i)
        if (GfxLayersDrawn[i] == depth) return true;
    return false;
}

void DrawFrame(const plat::ImageRef& img, float x, float y, int frame, float alpha) {
    // Frame -1 draws nothing, which lets a dying plant fade out with no picture to replace it.
    if (!img || frame < 0 || frame >= img->Frames()) return;
    plat::SetAlpha(alpha);
    plat::DrawImage(img, x, y, frame);
}

// The footprint picture of a kind, made from its pixels for the debug view.
plat::ImageRef CollideImage(PlantType& t) {
    static plat::ImageRef images[kPlantKinds];
    if (t.kind < 0 || t.kind >= kPlantKinds || !t.has_collide) return nullptr;
    if (!images[t.kind]) images[t.kind] = plat::Image_FromPixels(t.collide, plat::kImgDefault);
    return images[t.kind];
}

// Icons stand 21 pixels apart from x + 79: three full ones at 79, 100 and 121, and the half at
// 142.
void IconRow(float x, float y, float value, const plat::ImageRef& full, const plat::ImageRef& half) {
    const PlantRating r = Plant_Rating(value);
    for (int k = 0; k < r.full; ++k) plat::DrawImage(full, x + 79 + 21 * k, y);
    if (r.half) plat::DrawImage(half, x + 79 + 21 * r.full, y);
}

}  // namespace

int Plant::IsHovered(int mx, int my) const {
    if (life_state == 0 || img_crt < 0) return 0;
    const PlantType& t = PlantTypes[ptype];
    const float s = size;
    if (s <= 0) return 0;
    // A mirrored picture is anchored from its other edge: 100 wide with x_eff 30, it starts 70 *
    // size to the left of x.
    const float a = X_symmetry ? static_cast<float>(t.img_dx - t.x_eff) : static_cast<float>(t.x_eff);
    const int left = static_cast<int>(static_cast<float>(x) - a * s);
    const int top = static_cast<int>(static_cast<float>(y) - static_cast<float>(t.y_eff) * s);
    if (mx < left || my < top || mx >= left + t.img_dx * s || my >= top + t.img_dy * s) return 0;
    if (img_crt >= static_cast<int>(t.mouse_hit.size())) return 0;
    // The screen point is scaled back to the picture. Mirrored, the column counts from the right,
    // and the leftmost pixel would give img_dx, one past the end, hence the cap.
    int col = static_cast<int>(static_cast<float>(mx - left) / s);
    if (X_symmetry) col = std::min(static_cast<int>(static_cast<float>(t.img_dx) - static_cast<float>(mx - left) / s),
                                   t.img_dx - 1);
    const int row = static_cast<int>(static_cast<float>(my - top) / s);
    // The top byte of the mask pixel decides, so the empty parts of the picture's box do not
    // count: 9 is a miss, 10 a hit.
    return (t.mouse_hit[img_crt].ReadPixel(col, row) >> 24) > 9 ? 1 : 0;
}

// May destroy the plant, so the caller must hold a shared pointer, as UpdateOnGardenAll does with
// its copy of the list.
void Plant::UpdateOnGarden() {
    // 1. Cross-fade to the next frame (held while the build menu or a slide is up).
    if (img_crt != img_crt_set && !MenusHoldFrames()) {
        states |= kPlantFading;
        // At 0.35 per second a fade takes a little under three seconds.
        alpha_transition += 0.35f * FrameSec;
        if (alpha_transition >= 1.0f) {
            states &= ~kPlantFading;
            img_crt = img_crt_set;
            alpha_transition = 0;
            if (life_state == 3 && img_crt == -1) {
                Log("Plant.UpdateOnGarden: destroyed");
                Destroy();
                return;
            }
        }
    } else {
        // alpha_transition keeps its value, so a fade stopped by a menu goes on from there once
        // the menu is gone.
        states &= ~kPlantFading;
    }
    // 2. The blink after planting.
    if (states & kPlantBlinking) FlashUpdate();
    // 3. Growth that a won level began finishes here.
    if (life_state == 1 && life_phase != 0 && img_crt == img_crt_set) {
        ++life_phase;
        UpdateLifeState();
        ComputeEnjoyment();
    }
    // 4. Hover: the last plant in list order wins.
    if (IsHovered(MouseX, MouseY)) PlantHovered = this;
    // 5. Status puffs, pests and drops.
    const PlantType& t = PlantTypes[ptype];
    const int h = static_cast<int>(std::max((t.img_dy - 10) * size * 0.8f, 10.0f));
    // The puffs scatter over part of the scaled picture. The minimum of 4 keeps the pests' range,
    // 4 - w to w - 4, from turning round.
    const int w = static_cast<int>(std::max((t.img_dx - 8) * size * 0.4f, 4.0f));
    const int frame_ms = static_cast<int>(FrameMs);
    if (enjoyment >= 2.5f) {
        timer_gfx -= frame_ms;
        if (timer_gfx <= 0) {
            timer_gfx = 500 + Rnd().Int(1, 1000);
            // n is 1 only at full enjoyment, so a mature plant then gives two puffs and otherwise
            // one; other states give one, since 1 / 2 is 0.
            int n = static_cast<int>(std::max(enjoyment / 5.0f, 0.0f));
            if (life_state != 2) n /= 2;
            for (int i = 0; i <= n; ++i)
                Gfx_PlantPuff(x + Rnd().Int(-w, w), y - Rnd().Int(1, h), 4, z, enjoyment / 5.0f, size,
                              Rnd().Int(1, 120), -2.0f);
        }
    }
    if (pests >= 2.0f) {
        timer_gfx_pest -= frame_ms;
        if (timer_gfx_pest <= 0) {
            timer_gfx_pest = 500 + Rnd().Int(1, 1000);
            // Rounded down, and the loop runs once more than n: pests 2 give one, 2.5 give two, 5
            // give three.
            const int n = static_cast<int>(std::max(pests / 5.0f * 2.0f, 0.0f));
            for (int i = 0; i <= n; ++i)
                Gfx_PlantPest(x + Rnd().Int(4 - w, w - 4), static_cast<int>(y - 0.5f * h), z, pests / 5.0f, size, 0);
        }
    }
    if (water <= 3.5f) {
        timer_gfx_water -= frame_ms;
        if (timer_gfx_water <= 0) {
            const float v = water / 5.0f;
            // Thirstier plants drip sooner: water 3.5 waits 630 ms plus up to 1500, water 2.5 and
            // below 450 plus the same.
            timer_gfx_water = static_cast<int>(std::max(v, 0.5f) * 1500.0f * 0.6f + Rnd().Int(1, 1500));
            const int n = static_cast<int>(std::max((1.0f - v) * 1.6f, 0.0f));
            for (int i = 0; i <= n; ++i)
                Gfx_PlantWaterDrop(x + Rnd().Int(3 - w, w - 3),
                                   static_cast<int>(y - 0.5f * h - Rnd().Int(1, std::max(static_cast<int>(0.5f * h), 1))),
                                   z, 1.0f - v, size);
        }
    }
}

void Plant::UpdateOnGardenAll() {
    // Each depth's effect layer is drawn once per frame, under its first plant.
    GfxLayersDrawnCount = 0;
    PlantHovered = nullptr;
    // A copy, since a plant that has faded out removes itself from Plants during the walk.
    for (const PlantRef& p : std::vector<PlantRef>(Plants))
        if (!p->destroyed && !(p->states & kPlantHeld)) p->UpdateOnGarden();
    // A newly hovered plant is taken out of PlantHovered until the delay runs down: with 300 ms
    // left and 16 ms frames it appears in the 19th. Once shown, it skips this branch.
    if (PlantHovered && PlantHovered != PlantTooltipShown) {
        PlantTooltipDelay -= static_cast<int>(FrameMs);
        if (PlantTooltipDelay > 0)
            PlantHovered = nullptr;
        else
            PlantTooltipShown = PlantHovered;
    } else if (!PlantHovered) {
        PlantTooltipShown = nullptr;
    }
}

void Plant::UpdateTooltipsAll() {
    if (PlantHovered && !PlantHovered->destroyed) PlantHovered->DrawToolTip();
}

void Plant::Draw() {
    PlantType& t = PlantTypes[ptype];
    if (t.kind < 0) return;
    t.LoadImages();
    const float s = size;
    const float left = static_cast<float>(static_cast<int>(static_cast<float>(x) - t.x_eff * s));
    const float top = static_cast<float>(static_cast<int>(static_cast<float>(y) - t.y_eff * s));
    // A negative scale draws leftwards, so a mirrored picture starts at its right edge: x 200 and
    // x_eff 30 at size 1 give 230 instead of 170. The shadow is not mirrored.
    const float pic_x = X_symmetry ? static_cast<float>(static_cast<int>(static_cast<float>(x) + t.x_eff * s)) : left;
    const bool denied = (states & kPlantHeld) && !(states & kPlantMayPlant);
    const int tint = denied ? 64 : 255;
    auto picture = [&](int frame, float alpha) {
        plat::SetScale(X_symmetry ? -s : s, s);
        DrawFrame(t.img, pic_x, top, frame, alpha);
        plat::SetScale(s, s);
    };
    plat::SetScale(s, s);
    plat::SetBlend(plat::kBlendAlpha);
    plat::SetColor(255, tint, tint);
    if (states & kPlantFading) {
        DrawFrame(t.img_shadow, left, top, img_crt_set, alpha_transition);
        DrawFrame(t.img_shadow, left, top, img_crt, 1.0f - alpha_transition);
        picture(img_crt_set, alpha_transition);
        picture(img_crt, 1.0f - alpha_transition);
    } else {
        const float shadow_alpha = (states & kPlantBlinking) ? flash_alpha : 1.0f;
        DrawFrame(t.img_shadow, left, top, img_crt, shadow_alpha);
        if (life_state == 2) {
            // Health sets brightness and opacity, with a floor: enjoyment 1 counts as 0.5 and
            // gives grey 235 at alpha 0.75, enjoyment 5 gives 255 at alpha 1. A light pass on top
            // brightens it.
            const float b = std::max(enjoyment / 5.0f, 0.5f);
            const int g = std::min(static_cast<int>(200 + 70 * b), 255);
            plat::SetColor(g, g, g);
            picture(img_crt, std::max(0.75f, b));
            plat::SetBlend(plat::kBlendLight);
            picture(img_crt, 0.3f);
        } else {
            picture(img_crt, shadow_alpha);
        }
        plat::SetBlend(plat::kBlendLight);
        const int tool = CursorTool();
        const bool hovered = CursorHovers(this);
        // The two glows follow the tests in Watered and Pesticized, apart from the charges, so
        // they mark plants the tool can help.
        if (tool == 1 && water < 5 && hovered) {
            plat::SetColor(0, 180, 255);
            picture(img_crt, 1.0f);
        }
        if (tool == 2 && pests > 0 && hovered) {
            plat::SetColor(255, 50, 0);
            picture(img_crt, 1.0f);
        }
        if (PlantSelected == this) {
            plat::SetColor(255, 100, 0);
            picture(img_crt, 0.7f);
        }
        plat::SetBlend(plat::kBlendAlpha);
        if (PlantShowCollide && (states & kPlantHeld)) {
            plat::SetColor(255, 255, 255);
            plat::SetScale(2.0f * s, 2.0f * s);
            DrawFrame(CollideImage(t), left, top, 0, 0.8f);
        }
    }
    // Effects share the draw state, so scale, colour and alpha are reset before their layer is
    // drawn. Past 99 depths no more layers are listed or drawn.
    if (!Listed(z) && GfxLayersDrawnCount < 99) {
        GfxLayersDrawn[GfxLayersDrawnCount++] = z;
        plat::SetScale(1, 1);
        plat::SetColor(255, 255, 255);
        plat::SetAlpha(1);
        Gfx_DrawLayer(z);
    }
    plat::SetColor(255, 255, 255);
    plat::SetScale(1, 1);
    plat::SetAlpha(1);
    plat::SetBlend(plat::kBlendAlpha);
    if (DebugMode == 1 && plat::KeyDown('D')) {
        const Castle* c = Castle_Current();
        const int slot = c ? CastlePlantInfo_GetSlot(*c, ptype) : -1;
        const float points = slot < 0 ? 0.0f : c->plants_info[slot].enjoy_points * enjoyment / 5.0f;
        plat::DrawText(std::to_string(points), left, top);
    }
    if (denied && PlantTooltipImgs.denied)
        plat::DrawImage(PlantTooltipImgs.denied, static_cast<float>(static_cast<int>(x - t.x_eff * s + t.x_denied * s)),
                        static_cast<float>(static_cast<int>(y - t.y_eff * s + t.y_denied * s)));
}

void Plant::DrawToolTip() {
    if (CursorRingsVisible() || Tut_StepShown() || Ishtar_DialogUp() || PlantHeld)
        return;
    const plat::ImageRef& frame = PlantTooltipImgs.frame;
    if (!frame) return;
    const int fw = frame->Width(), fh = frame->Height();
    int fx = MouseX, fy = MouseY;
    const bool shifted = fx + fw > ScreenW;
    // The tooltip stands to the right of the mouse, or to the left where it would cross the edge:
    // on a screen 800 wide, mouse 700 and width 200 give 500.
    if (shifted) fx -= fw;
    fy = std::max(fy - fh, 0);
    // With the tool's picture on the same side, the tooltip goes up to another 100 pixels higher
    // to stay clear of it.
    if (CursorTool() != 0 && shifted == CursorMirrored())
        fy = std::max(fy - 100, 0);
    plat::ResetDrawState();
    plat::SetBlend(plat::kBlendAlpha);
    const float x0 = static_cast<float>(fx), y0 = static_cast<float>(fy);
    plat::DrawImage(frame, x0, y0);
    Font_Select(23);
    plat::SetColor(255, 240, 200);
    plat::DrawText(PlantNameTexts[ptype], x0 + fw / 2.0f, y0 + 20, true, true);
    plat::SetColor(240, 225, 190);
    plat::DrawText(PLANT_TT_ENJOYMENT, x0 + 40, y0 + 41, true, true);
    plat::DrawText(PLANT_TT_WATER, x0 + 40, y0 + 65, true, true);
    plat::DrawText(PLANT_TT_PESTS, x0 + 40, y0 + 89, true, true);
    plat::SetColor(255, 255, 255);
    IconRow(x0, y0 + 28, enjoyment, PlantTooltipImgs.enjoy, PlantTooltipImgs.enjoy_half);
    IconRow(x0, y0 + 54, water, PlantTooltipImgs.water, PlantTooltipImgs.water_half);
    IconRow(x0, y0 + 79, pests, PlantTooltipImgs.pest, PlantTooltipImgs.pest_half);
}

void Garden_DebugKeys(const GardenDebugKeyState& keys) {
    if (DebugMode != 1) return;
    if (keys.g) {
        // G steps through the list and then to none: with two plants, none, first, second, none. A
        // selection no longer in Plants starts again at the first.
        auto at = std::find_if(Plants.begin(), Plants.end(), [](const PlantRef& p) { return p.get() == PlantSelected; });
        if (!PlantSelected || at == Plants.end())
            PlantSelected = Plants.empty() ? nullptr : Plants.front().get();
        else
            PlantSelected = std::next(at) == Plants.end() ? nullptr : std::next(at)->get();
    }
    // Forced, so a plant also ages on the first three levels.
    if (keys.up && PlantSelected) PlantSelected->UpdateOnLevelWin(1);
    if (keys.w) ++WaterCharges;
    if (keys.p) ++PesticideCharges;
    if (keys.x) PlantShowCollide = !PlantShowCollide;
    if (keys.c) GardenShowCollisionMap = !GardenShowCollisionMap;
}

void Garden_DebugKeysFromInput() {
    // Leaves the key hits unread when debug mode is off.
    if (DebugMode != 1) return;
    constexpr int kVkUp = 0x26;
    Garden_DebugKeys({plat::KeyHit('G') > 0, plat::KeyHit(kVkUp) > 0, plat::KeyHit('W') > 0, plat::KeyHit('P') > 0,
                      plat::KeyHit('X') > 0, plat::KeyHit('C') > 0});
}
