/*
 * Plays the tutorial and the garden visits through simulated mouse and keyboard input.
 * Tutorial_Answer looks at the step on show and does what it asks, returning false when the caller
 * should act instead. Gardener::Step is called again and again: it lets the tutorial go first,
 * then waits out slides and dialogs, then makes one move in whichever menu is on top, guided by
 * `plan`. Nearly all presses go through Tutorial_PressButton, which also runs the frames the game
 * needs to react.
 */
#include "support/tutorial_player.h"

#include "support/level_bot.h"

#include "board/board.h"
#include "board/pieces.h"
#include "meta/tutorial.h"
#include "meta/tutorial_box.h"
#include "core/game_state.h"
#include "meta/build_menu.h"
#include "meta/castle_parts.h"
#include "meta/garden_cursor.h"
#include "meta/garden_menu.h"
#include "meta/ishtar.h"
#include "meta/plant.h"
#include "meta/plant_menu.h"
#include "meta/shop.h"
#include "meta/shop_rules.h"
#include "play/game_counters.h"
#include "ui/menu_slide.h"
#include "platform/input.h"
#include "play/panel.h"
#include "ui/gui_btn.h"
#include "ui/gui_dlg.h"

namespace testing_support {

namespace {

constexpr int kPanelHammer = 1, kPanelFireball = 7;

void ClickCell(GameHarness& h, int x, int y) {
    LevelBot::ClickCell(h, x, y);
    h.RunFrames(3);
}

bool PressPanel(GameHarness& h, int index) {
    const GUIBtnRef& b = PanelSpellBtns[static_cast<std::size_t>(index)];
    // A panel slot can be empty; false then tells the caller that nothing was pressed.
    if (!b) return false;
    Tutorial_PressButton(h, *b);
    return true;
}

// The cell a step stored in its data1, data2.
bool ClickStoredCell(GameHarness& h, int step) {
    const Tutorial* t = TutSteps[static_cast<std::size_t>(step)];
    if (!t) return false;
    ClickCell(h, t->data1, t->data2);
    return true;
}

// The piece the arrow follows, in its cell once it has come to rest there.
bool ClickArrowPiece(GameHarness& h) {
    const Piece* p = Tut_ArrowTarget();
    if (!p) return false;
    const Board& b = GameBoard;
    for (int y = 0; y < b.TableDY; ++y)
        for (int x = 0; x < b.TableDX; ++x)
            if (b.Cell(x, y).piece_id == p) {
                // This leaves only the inner loop. The remaining rows do not hold the piece, so
                // control reaches the single waiting frame below.
                if (p->falling || p->swap_state) break;
                ClickCell(h, x, y);
                return true;
            }
    h.RunFrames(1);  // still on its way
    return true;
}

// The first castle part: the one part button the step left enabled.
bool PressFirstPart(GameHarness& h) {
    for (const GUIBtnRef& part : GB_PartButtons) {
        GUIBtn* b = part.get();
        // An empty entry ends the list of parts.
        if (!b) break;
        if ((b->states & (kBtnDisabled | kBtnHidden)) == 0) {
            Tutorial_PressButton(h, *b);
            return true;
        }
    }
    return false;
}

// The first flower the plant menu offers, taken onto the mouse.
bool TakeFirstFlower(GameHarness& h) {
    for (int i = 0; i < 64; ++i) {
        GUIBtn* b = GP_FlowerButton(i);
        if (!b) break;
        if ((b->states & (kBtnDisabled | kBtnHidden)) == 0) {
            Tutorial_PressButton(h, *b);
            return true;
        }
    }
    return false;
}

// The held flower planted on the first lawn spot that takes it.
bool PlantHeldFlower(GameHarness& h) {
    auto may_plant = [] {
        // Both flags must be on the same plant, so a flower already in the ground cannot pass for
        // the held one.
        for (const PlantRef& p : Plants)
            if ((p->states & kPlantHeld) && (p->states & kPlantMayPlant)) return true;
        return false;
    };
    // Tries 9 rows from y = 560 up to 400, with 18 spots each from x = 60 to 740, and stops at the
    // first that is accepted.
    for (int y = 560; y > 380; y -= 20)
        for (int x = 60; x < 760; x += 40) {
            h.MoveMouse(x, y);
            // The flag is read only after a frame has run with the mouse at the new spot.
            h.RunFrames(1);
            if (may_plant()) {
                h.Click(x, y);
                h.RunFrames(2);
                return true;
            }
        }
    return false;
}

bool Usable(const GUIBtnRef& b) { return b && (b->states & (kBtnDisabled | kBtnHidden)) == 0; }

// A point of the plant's own picture, where the tools' ring takes it.
bool PointOnPlant(const Plant& p, int& x, int& y) {
    // Searches upwards from the plant's own position in steps of 5, trying the middle before 6
    // pixels to either side.
    for (int dy = 0; dy <= 60; dy += 5)
        for (int dx : {0, -6, 6}) {
            if (p.IsHovered(p.x + dx, p.y - dy)) {
                x = p.x + dx, y = p.y - dy;
                return true;
            }
        }
    return false;
}

// The first flower of this castle that `wants` picks, with a point on it.
template <typename Wants>
const Plant* FlowerNeeding(Wants wants, int& x, int& y) {
    // The point search comes last, so it runs only for plants that pass the cheaper tests. `x` and
    // `y` are meaningful only when a plant is returned.
    for (const PlantRef& p : Plants)
        if (p && !p->destroyed && p->castle_id == CastleCrt && p->life_state >= 1 && wants(*p) && PointOnPlant(*p, x, y))
            return p.get();
    return nullptr;
}

}  // namespace

bool Tutorial_Waits(int step) {
    // The range test must come before the array is indexed. A step waits while the two low bits of
    // its state are both clear.
    return step >= 0 && step < kTutStepSlots && TutSteps[static_cast<std::size_t>(step)] && (Tut_State(step) & 3) == 0;
}

void Tutorial_NewPlayer(GameHarness& h) {
    h.SkipIntro();
    h.RunFrames(5);
    h.Type("Ada");
    h.RunFrames(1);
    h.TapKey(plat::vk::kReturn);
}

void Tutorial_PressButton(GameHarness& h, const GUIBtn& b) {
    // Aims at the middle of the hit area: edges 100 and 180 give x = 140. The mouse rests there
    // for one frame before the click.
    const int x = static_cast<int>((b.hit_x_left + b.hit_x_right) / 2);
    const int y = static_cast<int>((b.hit_y_top + b.hit_y_bottom) / 2);
    h.MoveMouse(x, y);
    h.RunFrames(1);
    h.Click(x, y);
    h.RunFrames(2);
}

bool Tutorial_Answer(GameHarness& h) {
    // A negative TutCrt means no step is on show.
    if (TutCrt < 0) return false;
    // A box with OK waits for it: Enter, as the box itself offers.
    if (Dlg_IsTop(TutOk_Click) || (TutCrt == 0 && Tut_BoxOpen())) {
        h.TapKey(plat::vk::kReturn);
        h.RunFrames(2);
        return true;
    }
    switch (TutCrt) {
        case 5:
        case 7:
        case 57:
        case 58: return ClickArrowPiece(h);  // take what the arrow marks
        case 9: return PressPanel(h, kPanelHammer);
        case 10:
        case 28: return ClickStoredCell(h, TutCrt);
        case 21: return PressFirstPart(h);
        case 50: return TakeFirstFlower(h);
        case 51: return PlantHeldFlower(h);
        case 27: return PressPanel(h, kPanelFireball);
        case 24:
            if (!Usable(GM_Buttons[kGMShop])) return false;
            Tutorial_PressButton(h, *GM_Buttons[kGMShop]);  // the way to the shop it points at
            return true;
        case 25:
            if (!Usable(SM_Buttons[kSmSpell0 + 5])) return false;
            Tutorial_PressButton(h, *SM_Buttons[kSmSpell0 + 5]);  // the Fireball
            return true;
        default: return false;  // a hint the level bot's swaps answer, or a menu step
    }
}

// Makes one move per call, in order of urgency: plant a held flower, water, spray, pick a new
// flower, and finally leave by Done. False means no move was possible, and the caller lets a frame
// pass.
bool Gardener::PlantMenuStep() {
    plant_menu_seen_ = true;
    if (PlantHeld) return PlantHeldFlower(h_);
    int x = 0, y = 0;
    auto treat = [&](int tool_button, int charges, auto wants) {
        if (charges <= 0 || !Usable(GP_Buttons[static_cast<std::size_t>(tool_button)])) return false;
        // The plant is found before the tool is picked up, so no tool is taken without a target.
        if (!FlowerNeeding(wants, x, y)) return false;
        Tutorial_PressButton(h_, *GP_Buttons[static_cast<std::size_t>(tool_button)]);
        h_.MoveMouse(x, y);
        h_.RunFrames(2);
        h_.Click(x, y);
        h_.RunFrames(3);
        return true;
    };
    if (plan.water && treat(kGPWater, WaterCharges, [](const Plant& p) { return p.water <= 3.5f; })) return true;
    if (plan.spray && treat(kGPPesticide, PesticideCharges, [](const Plant& p) { return p.pests >= 2.0f; }))
        return true;
    if (planted_ < plan.plant_per_visit) {
        for (int i = 0; GUIBtn* b = GP_FlowerButton(i); ++i) {
            // Skips a flower that would cut into the reserve: with Money 500, data3 450 and
            // keep_money 100, only 50 would be left.
            if ((b->states & (kBtnDisabled | kBtnHidden)) || Money - b->data3 < plan.keep_money) continue;
            // Counted when the flower is picked up; a later call plants it through the PlantHeld
            // branch above.
            ++planted_;
            Tutorial_PressButton(h_, *b);
            return true;
        }
    }
    // Any tool still in hand is put down before the menu is left.
    if (GardenTool != kToolNone) GardenTool = kToolNone;
    if (!Usable(GP_Buttons[kGPDone])) return false;
    Tutorial_PressButton(h_, *GP_Buttons[kGPDone]);
    return true;
}

// Returns false only outside the garden and the shop. Everywhere else it acts or runs a frame, so
// a caller can loop on it without the game standing still.
bool Gardener::Step() {
    if (GameState != kStateGarden && GameState != kStateShop) return false;
    // A changed level number marks a new visit and restarts the per-visit count and flags.
    if (LevelCrt != visit_level_) visit_level_ = LevelCrt, planted_ = 0, plant_menu_seen_ = shop_seen_ = false;
    if (Tutorial_Answer(h_)) return true;
    if (MenuSlideType != kSlideIdle) {
        h_.RunFrames(1);
        return true;
    }
    if (Ishtar_DialogUp() && Ishtar_OkButton()) {
        Tutorial_PressButton(h_, *Ishtar_OkButton());
        return true;
    }
    if (GameState == kStateShop) {
        shop_seen_ = true;
        // A step is on show that Tutorial_Answer did not handle, so the shop is left alone until
        // it passes.
        if (TutCrt >= 0) {
            h_.RunFrames(1);
        } else if (plan.buy_treasure && Usable(SM_Buttons[kSmTreasure])) {
            // Cleared before the press, so the treasure is tried once per plan and not on every
            // visit.
            plan.buy_treasure = false;
            Tutorial_PressButton(h_, *SM_Buttons[kSmTreasure]);
        } else if (Usable(SM_Buttons[kSmBack])) {
            Tutorial_PressButton(h_, *SM_Buttons[kSmBack]);
        } else {
            h_.RunFrames(1);
        }
        return true;
    }
    if (Dlg_IsTop(GB_OnUpdate)) {
        // A part is pressed only when none is fading. With no part to press, the back button
        // closes the menu once the fade is over.
        if (plan.build && GB_PartFading == 0)
            for (const GUIBtnRef& b : GB_PartButtons)
                if (Usable(b)) {
                    Tutorial_PressButton(h_, *b);
                    return true;
                }
        if (GB_PartFading) h_.RunFrames(1);
        else Tutorial_PressButton(h_, *GB_BackButton);
        return true;
    }
    if (Dlg_IsTop(GP_OnUpdate)) {
        if (!PlantMenuStep()) h_.RunFrames(1);
        return true;
    }
    if (Dlg_IsTop(GM_OnUpdate)) {
        // The seen flags keep the gardener from going back to a menu it has already visited, so
        // each visit ends at the Play button.
        const bool wants_plants = !plant_menu_seen_ && planted_ < plan.plant_per_visit && Usable(GM_Buttons[kGMPlant]);
        const bool wants_shop = plan.buy_treasure && !shop_seen_ && Usable(GM_Buttons[kGMShop]);
        const GUIBtnRef& next =
            wants_plants ? GM_Buttons[kGMPlant] : (wants_shop ? GM_Buttons[kGMShop] : GM_Buttons[kGMPlay]);
        if (Usable(next)) Tutorial_PressButton(h_, *next);
        else h_.RunFrames(1);
        return true;
    }
    h_.RunFrames(1);
    return true;
}

}  // namespace testing_support
