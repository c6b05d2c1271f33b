// The garden's and the shop's tutorial steps: the first part to build, the
// way to the shop and the Fireball, money worth spending, thirsty and pest-ridden
// plants, the enjoyment the castle needs, the first flower and the tools.
#include <algorithm>
#include <string>

#include "board/board.h"
#include "core/game_state.h"
#include "core/log.h"
#include "meta/build_menu.h"
#include "meta/castle.h"
#include "meta/castle_parts.h"
#include "meta/garden_menu.h"
#include "meta/plant.h"
#include "meta/plant_menu.h"
#include "meta/saved_game.h"
#include "meta/shop.h"
#include "meta/tutorial_steps.h"
#include "play/game_counters.h"
#include "play/level_flow.h"
#include "ui/dlg_images.h"
#include "ui/gui_btn.h"
#include "ui/gui_dlg.h"
#include "ui/menu_slide.h"

using namespace tut;

namespace {

// The shop's spell buttons follow each other in spell order, and 5 is the spell number
// OwnsFireball asks for.
constexpr int kShopFireballButton = kSmSpell0 + 5;

// The menus' buttons the steps point at and hold, null where a menu has none.
template <typename Buttons>
GUIBtn* Nth(const Buttons& buttons, int index) {
    // An index past the end and an empty slot both give null, which the loops below take as the
    // end of a list and Enable ignores. The pointer is borrowed; the menu's own reference keeps
    // the button alive.
    return index >= 0 && index < static_cast<int>(buttons.size()) ? buttons[static_cast<std::size_t>(index)].get()
                                                                   : nullptr;
}
GUIBtn* GardenMenuButton(int id) { return Nth(GM_Buttons, id); }
bool GardenMenuOnTop() { return Dlg_IsTop(GM_OnUpdate); }
GUIBtn* BuildPartButton(int index) { return Nth(GB_PartButtons, index); }
GUIBtn* BuildBackButton() { return GB_BackButton.get(); }
GUIBtn* ShopButton(int index) { return Nth(SM_Buttons, index); }
GUIBtn* ShopBackButton() { return SM_Buttons[kSmBack].get(); }
// The price comes from Shop_Offer, worked out from the current counters, and not straight from the
// slot's stored price, which is only one of its inputs.
int ShopFireballPrice() {
    const int slot = Shop_SlotOfButton(kShopFireballButton);
    return Shop_Offer(kShopFireballButton, SM_Counters(), SM_Slots[static_cast<std::size_t>(slot)].price).price;
}
bool PlantMenuOnTop() { return Dlg_IsTop(GP_OnUpdate); }
GUIBtn* PlantBackButton() { return GP_Buttons[kGPDone].get(); }
// 0 water, 1 pesticide.
GUIBtn* PlantBuyButton(int which) {
    return which == 0 ? GP_Buttons[kGPBuyWater].get() : which == 1 ? GP_Buttons[kGPBuyPesticide].get() : nullptr;
}
GUIBtn* PlantToolButton(int which) {
    return which == 0 ? GP_Buttons[kGPWater].get() : which == 1 ? GP_Buttons[kGPPesticide].get() : nullptr;
}

// Steps that point at a menu's button wait for this, since a point read during a slide would be
// out of place once the menu stops.
bool NoSlide() { return MenuSlideType == 0; }

// Changes the disabled bit alone, so a hidden or clicked button keeps those states. Null is
// accepted, which lets callers pass a button their menu may lack.
void Enable(GUIBtn* b, bool on) {
    if (!b) return;
    if (on) b->states &= ~kBtnDisabled;
    else b->states |= kBtnDisabled;
}
bool Enabled(const GUIBtn* b) { return b && (b->states & (kBtnDisabled | kBtnHidden)) == 0; }
bool Clicked(const GUIBtn* b) { return b && (b->states & kBtnClicked) != 0; }

float Joy(Castle& c) { return c.Compute_Enjoyment(0, -1); }

// Empty slots are skipped, so a level without any elements counts as built.
bool LevelPartsBuilt(const Castle& c) {
    for (const CastleElem* e : c.LevelElems(c.crt_level))
        if (e && e->built == 0) return false;
    return true;
}

// --- 21: the first part ----------------------------------------------------

int g_parts_disabled = 0;  // bit per part button step 21 turned off

// Gives back only the buttons whose bit is set: a mask of 5 enables parts 0 and 2. A part the menu
// itself had disabled stays disabled.
void Tut21_Release(Tutorial&) {
    Enable(BuildBackButton(), true);
    for (int i = 0; i < 31; ++i)
        if (g_parts_disabled & (1 << i)) Enable(BuildPartButton(i), true);
    g_parts_disabled = 0;
}

int Tut21_OnGardenBuildEntry(Tutorial& t, int, int) {
    if (!NoneCurrent()) return 0;
    int chosen = -1;
    // The limit of 31 matches the mask, which then uses bits 0 to 30 of an int and leaves the sign
    // bit alone.
    for (int i = 0; i < 31 && chosen < 0; ++i) {
        GUIBtn* b = BuildPartButton(i);
        if (!b) break;
        if (Enabled(b)) chosen = i;
    }
    if (chosen < 0) return 0;
    GUIBtn* part = BuildPartButton(chosen);
    // The part's index into CastleElems is kept in the step, because Tut21_OnFrame watches that
    // element to learn when it has been built.
    t.data1 = part->data1;
    Become(t);
    ShowAt(TutBox::D, ButtonPoint(*part, 0.25f, 0.5f));
    Enable(BuildBackButton(), false);
    g_parts_disabled = 0;
    // Every other part that could be pressed is turned off and noted. With part 0 already disabled
    // and parts 1 and 2 enabled, part 1 is chosen and only bit 2 is set, a mask of 4.
    for (int i = 0; i < 31; ++i) {
        GUIBtn* b = BuildPartButton(i);
        if (!b) break;
        if (i != chosen && Enabled(b)) {
            Enable(b, false);
            g_parts_disabled |= 1 << i;
        }
    }
    return 0;
}

int Tut21_OnFrame(Tutorial& t, int, int) {
    if (!IsCurrent(t)) return 0;
    // The stored index is checked for range and for an empty element before use; until the element
    // is built the step simply stays current.
    if (t.data1 >= 0 && t.data1 < static_cast<int>(CastleElems.size()) && CastleElems[t.data1] &&
        CastleElems[t.data1]->built == 1)
        Tut_Close(1);
    return 0;
}

// --- 23, 24, 25, 34: to the shop for the first spell -----------------------

int Tut23_OnGardenBtnPlay(Tutorial& t, int, int) {
    // The result is 1 on the paths where this step does not become current and 0 once it has, the
    // same convention as Tut49_OnGardenBtnPlay.
    if (!NoneCurrent()) return 1;
    if (OwnsAnySpell()) {
        Tut_SetDone(t.id);
        return 1;
    }
    Become(t);
    if (Money < 500) {
        // The gift is the shortfall rounded up to a multiple of ten, so Money reaches at least
        // 500: at 437 the shortfall is 63 and the gift (63 + 9) / 10 * 10 = 70. The save comes
        // after it, so that it records the new sum.
        Money_Add((500 - Money + 9) / 10 * 10);
        Match_Save(LevelCrt, 0);
        ShowCentred(TutBox::B);
    } else {
        // With 500 or more in hand there is nothing to give or tell, so the step closes without
        // opening a box.
        Tut_Close(0);
    }
    return 0;
}

void EnableGardenMenu(Tutorial&) {
    for (int i = 0; i < kGMButtonCount; ++i) Enable(GardenMenuButton(i), true);
}

int Tut24_OnFrame(Tutorial& t, int, int) {
    // Follows step 23 and waits until the garden menu is on top and at rest, trying again each
    // frame.
    if (!NoneCurrent() || !Tut_IsDone(23)) return 0;
    if (OwnsAnySpell()) {
        Tut_SetDone(t.id);
        return 0;
    }
    GUIBtn* shop = GardenMenuButton(kGMShop);
    if (!shop || !GardenMenuOnTop() || !NoSlide()) return 0;
    Become(t);
    ShowAt(TutBox::D, ButtonPoint(*shop, 0, 0.5f));
    // Leaves the shop as the only way on; EnableGardenMenu undoes this as the step's release.
    for (int i = 0; i < kGMButtonCount; ++i)
        if (i != kGMShop) Enable(GardenMenuButton(i), false);
    return 0;
}

int Tut24_OnBtnUpdate(Tutorial& t, int id, int) {
    if (IsCurrent(t) && id == kGMShop && Tut_BoxOpen() && Clicked(GardenMenuButton(kGMShop))) Tut_Close(1);
    return 0;
}

// Undoes both handlers of step 25: the shop buttons disabled on entry and the back button disabled
// during updates.
void EnableShop(Tutorial&) {
    for (int i = 0; i < kShopButtons; ++i) Enable(ShopButton(i), true);
    Enable(ShopBackButton(), true);
}

int Tut25_OnLevelEntry(Tutorial& t, int, int) {
    if (!NoneCurrent()) return 0;
    if (OwnsAnySpell()) {
        Tut_SetDone(t.id);
        return 0;
    }
    const int price = ShopFireballPrice();
    // Exactly the price is enough. With less, the step is not marked done, so a later entry to the
    // shop can still start it.
    if (Money < price) {
        Log("Tut25_OnLevelEntry: Not enough money to trigger, price = " + std::to_string(price));
        return 0;
    }
    GUIBtn* fireball = ShopButton(kShopFireballButton);
    if (!fireball || !NoSlide()) return 0;
    Become(t);
    ShowAt(TutBox::D, ButtonPoint(*fireball, 0.25f, 0.5f));
    for (int i = 0; i < kShopButtons; ++i)
        if (i != kShopFireballButton) Enable(ShopButton(i), false);
    return 0;
}

int Tut25_OnBtnUpdate(Tutorial& t, int id, int) {
    if (!IsCurrent(t)) return 0;
    // Repeated at each button event while the step is current, so the back button is held again
    // even if something enabled it in between.
    Enable(ShopBackButton(), false);
    if (id == kShopFireballButton && Clicked(ShopButton(kShopFireballButton))) Tut_Close(1);
    return 0;
}

// This step's OK also starts the level, after the dialog has been closed.
void Tut34_Ok(GUIBtn*) {
    Tut_CloseDlg();
    Level_Play(0);
}

// The OK button is shared by the boxes; without the usual handler put back, the OK of a later step
// would start a level too.
void Tut34_Release(Tutorial&) {
    if (TutOkButton) TutOkButton->On_MouseLeftUp = Tut_CloseDlgBtn;
}

// Shown again each frame while it is current: one box, its OK kept.
int Tut34_OnFrame(Tutorial& t, int, int) {
    // Needs both step 25 done and the Fireball really owned, as closing that step on the click
    // does not prove the purchase.
    if (!Tut_IsDone(25) || !OwnsFireball()) return 0;
    if (!NoneCurrent() && !IsCurrent(t)) return 0;
    Become(t);
    ShowCentred(TutBox::A);
    if (TutOkButton) TutOkButton->On_MouseLeftUp = Tut34_Ok;
    return 0;
}

// --- 38 to 42: money worth spending ----------------------------------------

int Tut38_OnLevelEntry(Tutorial& t, int, int) {
    // One handler serves five steps, told apart by id: step 40 has rank 2, so it needs 3000 Money
    // and step 39 done first.
    const int rank = t.id - 38;  // 0..4
    if (!NoneCurrent() || Money < 1000 * (rank + 1)) return 0;
    if (rank > 0 && !Tut_IsDone(t.id - 1)) return 0;
    GUIBtn* shop = GardenMenuButton(kGMShop);
    if (!shop) return 0;
    Become(t);
    ShowAt(TutBox::B, ButtonPoint(*shop, 0, 0.5f));
    // Placed as a box without a button, the taller OK box would hang over the
    // very money counter it speaks of: it stays above the counters.
    if (DlgFrame1Btn) TutBoxY = std::min(TutBoxY, kGMCountersY - 4 - DlgFrame1Btn->Height());
    return 0;
}

// --- Plants that need care -------------------------------------------------

// The first planted flower of the current castle that `wants` picks.
template <bool (*Wants)(const Plant&)>
const Plant* FirstPlant() {
    // Empty references, destroyed plants and those of other castles are passed over. The result is
    // borrowed from Plants and null when none fits.
    for (const PlantRef& p : Plants)
        if (p && !p->destroyed && p->castle_id == CastleCrt && Wants(*p)) return p.get();
    return nullptr;
}

// The limits are inclusive: water of exactly 3 is thirsty, pests of exactly 2 are an infestation.
// Both need a life_state of at least 2, while Withering wants exactly 3.
bool Thirsty(const Plant& p) { return p.life_state >= 2 && p.water <= 3.0f; }
bool Infested(const Plant& p) { return p.life_state >= 2 && p.pests >= 2.0f; }
bool Withering(const Plant& p) { return p.life_state == 3 && p.img_crt_set == -1; }

template <bool (*Wants)(const Plant&)>
int PointAtPlant(Tutorial& t) {
    if (!NoneCurrent()) return 0;
    const Plant* plant = FirstPlant<Wants>();
    if (!plant) return 0;
    // The plant is noted in the step before the box opens; the pointer does not own it.
    t.p = plant;
    Become(t);
    ShowAt(TutBox::B, Pt{plant->x, plant->y});
    return 0;
}

// The charges are tested first, so the player is not told to give care there is nothing left for.
int Tut45_OnLevelEntry(Tutorial& t, int, int) { return WaterCharges > 0 ? PointAtPlant<Thirsty>(t) : 0; }
int Tut46_OnLevelEntry(Tutorial& t, int, int) { return PesticideCharges > 0 ? PointAtPlant<Infested>(t) : 0; }
int Tut55_OnLevelEntry(Tutorial& t, int, int) { return PointAtPlant<Withering>(t); }

// --- The castle's enjoyment ------------------------------------------------

void ShowCentredNoArrow(Tutorial& t) {
    Become(t);
    // An arrow left on by an earlier step would point at something this centred text does not
    // speak of.
    TutArrowOn = 0;
    ShowCentred(TutBox::B);
}

int Tut47_OnFrame(Tutorial& t, int, int) {
    Castle* c = Castle_Current();
    if (!NoneCurrent() || !c) return 0;
    // Speaks only when nothing is left to build: with levels_no 5 the castle must be at crt_level
    // 4 or above, with each part of that level built.
    if (Joy(*c) < c->enjoyment_target && c->crt_level >= c->levels_no - 1 && LevelPartsBuilt(*c))
        ShowCentredNoArrow(t);
    return 0;
}

int Tut48_OnFrame(Tutorial& t, int, int) {
    // The reverse case of step 47: the enjoyment has reached its target, equality included, while
    // parts of the level are still missing.
    Castle* c = Castle_Current();
    if (!NoneCurrent() || !c || LevelPartsBuilt(*c) || !GardenMenuOnTop() || !NoSlide()) return 0;
    if (Joy(*c) >= c->enjoyment_target) ShowCentredNoArrow(t);
    return 0;
}

int Tut49_OnGardenBtnPlay(Tutorial& t, int, int) {
    Castle* c = Castle_Current();
    if (!NoneCurrent() || !c || !Tut_IsDone(48) || !GardenMenuOnTop() || !NoSlide()) return 1;
    // Lets the press through unless enjoyment is below nine tenths of the target and has also
    // fallen. With a target of 100, 95 passes whatever the flag says, and 80 is stopped only when
    // JoyFellFlag is set.
    if (Joy(*c) >= 0.9f * c->enjoyment_target || !JoyFellFlag) return 1;
    ShowCentredNoArrow(t);
    return 0;
}

int Tut52_OnFrame(Tutorial& t, int, int) {
    Castle* c = Castle_Current();
    if (!NoneCurrent() || !c || !Tut_IsDone(56) || !GardenMenuOnTop() || !NoSlide()) return 0;
    // Waits for a fifth of the target, then points at a fixed place on the screen, not at a
    // button.
    if (Joy(*c) < 0.2f * c->enjoyment_target) return 0;
    Become(t);
    ShowAt(TutBox::B, Pt{324, 45});
    return 0;
}

// --- 50, 51: the first flower ----------------------------------------------

void HoldPlantMenu(bool hold) {
    // Back and both buy buttons are held together; the flower buttons and the tools keep their
    // state.
    Enable(PlantBackButton(), !hold);
    for (int which = 0; which < 2; ++which) Enable(PlantBuyButton(which), !hold);
}
void ReleasePlantMenu(Tutorial&) { HoldPlantMenu(false); }
bool Holding() { return PlantHeld != 0; }

int Tut50_OnFrame(Tutorial& t, int, int) {
    // While current, the hold is renewed each frame, and the step closes once a flower is in hand.
    // That is the moment step 51 waits for.
    if (IsCurrent(t)) {
        HoldPlantMenu(true);
        if (Holding()) Tut_Close(1);
        return 0;
    }
    if (!NoneCurrent() || !PlantMenuOnTop() || !NoSlide()) return 0;
    // Takes the first flower button that can be pressed; a null button ends the list before the
    // limit of 64.
    for (int i = 0; i < 64; ++i) {
        GUIBtn* b = GP_FlowerButton(i);
        if (!b) break;
        if (!Enabled(b)) continue;
        Become(t);
        // Both offsets come from the image's height: with h 100 and CellDX 40, x moves on by 20 +
        // 20 and y by 50. Without an image h is 0.
        const int h = b->img_default.img ? b->img_default.img->Height() : 0;
        // The arrow stops half a board cell short of its point, where a
        // piece's cell begins; a flower button is no cell, so the point
        // moves on by that half and the tip reaches the button.
        const int tip = GameBoard.CellDX / 2;
        ShowAt(TutBox::D, Pt{static_cast<int>(b->x) + h / 5 + tip, static_cast<int>(b->y) + h / 2});
        HoldPlantMenu(true);
        return 0;
    }
    return 0;
}

int Tut51_OnFrame(Tutorial& t, int, int) {
    if (IsCurrent(t)) {
        // The flower went back to the menu unplanted: the step lets go, to come back with the next one.
        if (!Holding()) Tut_Forget();
        return 0;
    }
    if (!NoneCurrent() || !Tut_IsDone(50) || !Holding() || !NoSlide()) return 0;
    Become(t);
    ShowAt(TutBox::D, Pt{530, 436});
    // Below the plant menu's panel, clear of the money counter the player spends from.
    if (GP_FrameImg) TutBoxY = std::max(TutBoxY, GP_FrameImg->Height() + 4);
    // Only the back button is held, so the buy buttons can still be used; the release it shares
    // with step 50 enables all three.
    Enable(PlantBackButton(), false);
    return 0;
}

int Tut51_OnPlanted(Tutorial& t, int, int) {
    if (IsCurrent(t)) Tut_Close(1);
    return 0;
}

// --- 53, 54, 59: the tools -------------------------------------------------

// `reach` 1 moves the point on by the half board cell the arrow stops short
// of it (see step 50), towards the way the arrow points: the arrow's tip then
// touches the tool instead of lying over the flower buttons beside it.
template <int Which, int Dx, int Dy, int Flip, int Reach = 0>
int PointAtTool(GUIBtn* (*slot)(int)) {
    GUIBtn* b = slot(Which);
    // Callers test the same button before they become current, so a missing one does not leave a
    // step current without a box.
    if (!b) return -1;
    // The shift goes against x when the arrow is flipped. For step 53 with CellDX 40 and the
    // button at x 100, the point is 100 + 55 - 20 = 135. The height is read from data2, not from
    // y.
    const int reach = Reach ? (Flip ? -GameBoard.CellDX / 2 : GameBoard.CellDX / 2) : 0;
    ShowAt(TutBox::B, Pt{static_cast<int>(b->x) + Dx + reach, static_cast<int>(b->data2) + Dy}, nullptr, Flip);
    return 0;
}

int Tut53_OnGardenPlantEntry(Tutorial& t, int, int) {
    // Steps 53 and 54 answer the same event. With both charges in stock, whichever becomes current
    // first shuts the other out until a later entry.
    if (!NoneCurrent() || PesticideCharges <= 0 || !PlantToolButton(1)) return 0;
    Become(t);
    PointAtTool<1, 55, 30, 1, 1>(PlantToolButton);
    return 0;
}

int Tut54_OnGardenPlantEntry(Tutorial& t, int, int) {
    if (!NoneCurrent() || WaterCharges <= 0 || !PlantToolButton(0)) return 0;
    Become(t);
    PointAtTool<0, -2, 45, 0, 1>(PlantToolButton);
    return 0;
}

int Tut59_OnGardenPlantEntry(Tutorial& t, int, int) {
    // Comes after both tool lessons and points at the pesticide's buy button, without the
    // half-cell shift.
    if (!NoneCurrent() || !Tut_IsDone(54) || !Tut_IsDone(53) || !PlantBuyButton(1)) return 0;
    Become(t);
    PointAtTool<1, 20, 25, 1>(PlantBuyButton);
    return 0;
}

// Passes the step through so it can wrap Tut_Add directly, and tolerates null from it.
Tutorial* WithRelease(Tutorial* t, TutRelease release) {
    if (t) t->release = release;
    return t;
}

}  // namespace

void Tut_RegisterGardenSteps() {
    constexpr int kGarden = kStateGarden, kShop = kStateShop;
    // The steps that disable buttons or replace the OK handler get a release here. A new step that
    // holds a menu needs one too, or its buttons stay disabled after it ends.
    WithRelease(Tut_Add(21, 2, 2, kGarden, kTutOnGardenBuildEntry, Tut21_OnGardenBuildEntry, kTutOnFrame, Tut21_OnFrame),
                Tut21_Release);
    Tut_Add(23, 6, -1, kGarden, kTutOnGardenBtnPlay, Tut23_OnGardenBtnPlay);
    WithRelease(Tut_Add(24, 6, -1, kGarden, kTutOnFrame, Tut24_OnFrame, kTutOnBtnUpdate, Tut24_OnBtnUpdate),
                EnableGardenMenu);
    WithRelease(Tut_Add(25, 6, -1, kShop, kTutOnLevelEntry, Tut25_OnLevelEntry, kTutOnBtnUpdate, Tut25_OnBtnUpdate),
                EnableShop);
    WithRelease(Tut_Add(34, 6, -1, kShop, kTutOnFrame, Tut34_OnFrame), Tut34_Release);
    // The handler works out its rank from the id, so these ids must stay consecutive and start at
    // 38.
    for (int step = 38; step <= 42; ++step) Tut_Add(step, 6, -1, kGarden, kTutOnLevelEntry, Tut38_OnLevelEntry);
    Tut_Add(45, -1, -1, kGarden, kTutOnLevelEntry, Tut45_OnLevelEntry);
    Tut_Add(46, -1, -1, kGarden, kTutOnLevelEntry, Tut46_OnLevelEntry);
    Tut_Add(47, -1, -1, kGarden, kTutOnFrame, Tut47_OnFrame);
    Tut_Add(48, -1, -1, kGarden, kTutOnFrame, Tut48_OnFrame);
    Tut_Add(49, -1, -1, kGarden, kTutOnGardenBtnPlay, Tut49_OnGardenBtnPlay);
    WithRelease(Tut_Add(50, -1, -1, kGarden, kTutOnFrame, Tut50_OnFrame), ReleasePlantMenu);
    WithRelease(Tut_Add(51, -1, -1, kGarden, kTutOnFrame, Tut51_OnFrame, kTutOnPlanted, Tut51_OnPlanted),
                ReleasePlantMenu);
    Tut_Add(52, -1, -1, kGarden, kTutOnFrame, Tut52_OnFrame);
    Tut_Add(53, -1, -1, kGarden, kTutOnGardenPlantEntry, Tut53_OnGardenPlantEntry);
    Tut_Add(54, -1, -1, kGarden, kTutOnGardenPlantEntry, Tut54_OnGardenPlantEntry);
    Tut_Add(55, -1, -1, kGarden, kTutOnLevelEntry, Tut55_OnLevelEntry);
    Tut_Add(59, -1, -1, kGarden, kTutOnGardenPlantEntry, Tut59_OnGardenPlantEntry);
}
