#include "support/tutorial_player.h"

#include "support/level_bot.h"

#include "board/board.h"
#include "board/pieces.h"
#include "meta/tutorial.h"
#include "meta/tutorial_box.h"
#include "meta/tutorial_links.h"
#include "meta/plant.h"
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
                if (p->falling || p->swap_state) break;
                ClickCell(h, x, y);
                return true;
            }
    h.RunFrames(1);  // still on its way
    return true;
}

// The first castle part: the one part button the step left enabled.
bool PressFirstPart(GameHarness& h) {
    if (!TutLinks.build_part_button) return false;
    for (int i = 0; i < 31; ++i) {
        GUIBtn* b = TutLinks.build_part_button(i);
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
    if (!TutLinks.plant_flower_button) return false;
    for (int i = 0; i < 64; ++i) {
        GUIBtn* b = TutLinks.plant_flower_button(i);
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
        for (const PlantRef& p : Plants)
            if ((p->states & kPlantHeld) && (p->states & kPlantMayPlant)) return true;
        return false;
    };
    for (int y = 560; y > 380; y -= 20)
        for (int x = 60; x < 760; x += 40) {
            h.MoveMouse(x, y);
            h.RunFrames(1);
            if (may_plant()) {
                h.Click(x, y);
                h.RunFrames(2);
                return true;
            }
        }
    return false;
}

}  // namespace

void Tutorial_NewPlayer(GameHarness& h) {
    h.SkipIntro();
    h.RunFrames(5);
    h.Type("Ada");
    h.RunFrames(1);
    h.TapKey(plat::vk::kReturn);
}

void Tutorial_PressButton(GameHarness& h, const GUIBtn& b) {
    const int x = static_cast<int>((b.hit_x_left + b.hit_x_right) / 2);
    const int y = static_cast<int>((b.hit_y_top + b.hit_y_bottom) / 2);
    h.MoveMouse(x, y);
    h.RunFrames(1);
    h.Click(x, y);
    h.RunFrames(2);
}

bool Tutorial_Answer(GameHarness& h) {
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
        default: return false;  // a hint the level bot's swaps answer, or a menu step
    }
}

}  // namespace testing_support
