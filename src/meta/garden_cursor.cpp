// The garden cursor's rings, their reach and the treatment (see garden_cursor.h).
#include "meta/garden_cursor.h"

#include <algorithm>

#include "core/config.h"
#include "core/frame_timer.h"
#include "core/log.h"
#include "core/mouse_state.h"
#include "core/player_volumes.h"
#include "core/screen.h"
#include "core/sound.h"
#include "fx/fx_garden_effects.h"
#include "fx/fx_images.h"
#include "meta/castle.h"
#include "meta/garden_rules.h"
#include "meta/plant.h"
#include "platform/draw.h"
#include "play/game_counters.h"

// Carries a tool on the mouse, finds the plants within its reach and treats them on a click.
// Handle_UI and DrawCurrent pick the cursor out of GCursors by tool id; UI changes the tool, and
// Draw falls back to GardenToolLast once nothing is held. GCursorRingAlpha links the two: Draw
// sets it from the plants UI found, and UI accepts a treating click only while it is above zero.
int GardenTool = kToolNone;
int GardenToolLast = kToolNone;
// Pointers borrowed from Plants, not owned; Compute_Hovered rebuilds the list on each call.
std::vector<Plant*> GardenHovered;
std::array<float, 4> GCursorRingAngle{};
float GCursorRingAlpha = 0;
std::array<std::unique_ptr<GCursor>, 2> GCursors;

namespace {

constexpr int kWaterCanFrames = 43, kPesticideCanFrames = 48;
constexpr int kTooltipDelayAfterUseMs = 500;
constexpr float kRingScale = 2.0f;
constexpr float kRingFadePerSec = 0.8f;

// The look of one tool's four rings. Mixed signs in spin make them turn against each other;
// alpha_over_plants applies once a plant is in reach, 0.4 otherwise.
struct RingLook {
    float spin[4];  // degrees per second at full alpha
    int r, g, b;          // while the tool is on the mouse
    int after_r, after_g, after_b;  // fading after a use or a drop
    float alpha_over_plants;
};
constexpr RingLook kLooks[2] = {
    {{400, -460, 600, -200}, 80, 180, 220, 60, 160, 200, 0.75f},
    {{-200, 420, 320, -120}, 140, 0, 0, 150, 0, 0, 1.0f},
};

// Returns a reference so that UI can lower the stored count directly.
int& Charges(int tool) { return tool == kToolWater ? WaterCharges : PesticideCharges; }

}  // namespace

// An id outside the array gives nullptr. Creating an id again destroys the earlier cursor, so
// pointers to that one must not be kept; GCursors owns the one returned.
GCursor* GCursor::Create(int id, const std::string& name, int a, int b, int c, int d, int e) {
    if (id < 0 || id >= static_cast<int>(GCursors.size())) return nullptr;
    auto cursor = std::make_unique<GCursor>();
    cursor->id = id;
    cursor->name = name;
    cursor->picture = {a, b, c, d, e};
    GCursors[static_cast<std::size_t>(id)] = std::move(cursor);
    return GCursors[static_cast<std::size_t>(id)].get();
}

void GCursor::Handle_UI() {
    if (GardenTool < 0 || GardenTool >= static_cast<int>(GCursors.size())) return;
    if (GCursor* c = GCursors[static_cast<std::size_t>(GardenTool)].get()) c->UI();
}

void GCursor::DrawCurrent() {
    const int tool = GardenTool != kToolNone ? GardenTool : GardenToolLast;
    if (tool < 0 || tool >= static_cast<int>(GCursors.size())) return;
    if (GCursor* c = GCursors[static_cast<std::size_t>(tool)].get()) c->Draw();
}

// Tests the ring points one by one against each living plant of the current castle. The break at
// the first hit keeps a plant from being listed, and so treated, twice.
void GCursor::Compute_Hovered() {
    GardenHovered.clear();
    const Castle* castle = Castle_Current();
    if (!castle) return;
    const int radius = id == kToolWater ? castle->water_radius : castle->pests_radius;
    const std::vector<Point> points = GCursor_RingPoints(MouseX, MouseY, radius);
    for (const PlantRef& p : Plants) {
        if (p->castle_id != CastleCrt || p->life_state == 0) continue;
        for (const Point& pt : points)
            if (p->IsHovered(pt.x, pt.y) == 1) {
                GardenHovered.push_back(p.get());
                break;
            }
    }
}

void GCursor::UI() {
    is_mirrored = MouseX > ScreenW / 2 ? 1 : 0;
    Compute_Hovered();
    if (MouseHit1 > 0 && GCursorRingAlpha > 0 && !GardenHovered.empty()) {
        MouseHit1 = 0;
        bool took = false;
        // A copy, so the loop stays valid even if a treatment changes GardenHovered.
        const std::vector<Plant*> treated = GardenHovered;
        for (Plant* p : treated) {
            // Only a result of 1 counts as treated; other plants cost nothing and leave the tool
            // on the mouse.
            if ((id == kToolWater ? p->Watered() : p->Pesticized()) != 1) continue;
            if (id == kToolWater) Gfx_WateringCan(MouseX, MouseY, -1, kWaterCanFrames);
            else Gfx_PesticideCan(MouseX, MouseY, -1, kPesticideCanFrames);
            GardenToolLast = id;
            // The tool leaves the mouse at the first success, but the loop goes by id and still
            // treats the remaining plants.
            GardenTool = kToolNone;
            PlantTooltipDelay = kTooltipDelayAfterUseMs;
            PlantHovered = nullptr;
            PlantTooltipShown = nullptr;
            took = true;
        }
        // One click costs one charge, however many plants it reached.
        if (took) {
            int& charges = Charges(id);
            // With 2 charges and three plants treated, 1 charge is left; the count never drops
            // below 0.
            charges = std::max(0, charges - 1);
            SND_PlayObjAtX(SndWaterPest, FxVolume[PlayerCrt], id == kToolWater ? 1.0f : 0.7f,
                           static_cast<float>(MouseX), static_cast<float>(MouseY));
        }
        GardenHovered.clear();
        Log("halo alpha reset ");
        GCursorRingAlpha = 0;
    }
    // Drops the tool without spending a charge. The press is cleared so that code running later
    // does not act on it again.
    if (MouseHit2 > 0 && GardenTool != kToolNone) {
        MouseHit2 = 0;
        GardenToolLast = GardenTool;
        GardenTool = kToolNone;
        GardenHovered.clear();
    }
}

void GCursor::Draw() {
    const RingLook& look = kLooks[id == kToolWater ? 0 : 1];
    int r = look.r, g = look.g, b = look.b;
    if (GardenTool == kToolNone) {
        r = look.after_r;
        g = look.after_g;
        b = look.after_b;
        // At 0.8 per second, rings dropped at 0.4 are gone in half a second, and from 1.0 in 1.25
        // seconds.
        GCursorRingAlpha = std::max(0.0f, GCursorRingAlpha - kRingFadePerSec * FrameSec);
    } else {
        GCursorRingAlpha = GardenHovered.empty() ? 0.4f : look.alpha_over_plants;
    }
    // Spin scales with alpha, so fading rings also slow down: the first water ring turns 300
    // degrees per second at 0.75 and 160 at 0.4.
    for (int i = 0; i < 4; ++i) GCursorRingAngle[static_cast<std::size_t>(i)] += look.spin[i] * FrameSec * GCursorRingAlpha;
    if (GCursorRingAlpha <= 0 || !FxImgHaloCanCursor) return;
    plat::SetBlend(plat::kBlendLight);
    plat::SetScale(kRingScale, kRingScale);
    plat::SetColor(r, g, b);
    plat::SetAlpha(GCursorRingAlpha);
    for (float angle : GCursorRingAngle) {
        plat::SetRotation(angle);
        plat::DrawImage(FxImgHaloCanCursor, static_cast<float>(MouseX), static_cast<float>(MouseY));
    }
    // Rotation, scale, colour and alpha go back to neutral, or whatever is drawn next would
    // inherit them.
    plat::SetRotation(0);
    plat::SetBlend(plat::kBlendAlpha);
    plat::SetScale(1, 1);
    plat::SetColor(255, 255, 255);
    plat::SetAlpha(1);
}
