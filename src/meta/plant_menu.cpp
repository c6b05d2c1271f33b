// The plant menu's buttons, flowers on the mouse, tools and tooltip (see plant_menu.h).
#include "meta/plant_menu.h"

#include <string>

#include "core/font_table.h"
#include "core/game_state.h"
#include "core/img_load.h"
#include "core/log.h"
#include "core/mouse_state.h"
#include "core/screen.h"
#include "core/text_layout.h"
#include "core/texts.h"
#include "fx/fx_pool.h"
#include "meta/castle.h"
#include "meta/garden.h"
#include "meta/garden_cursor.h"
#include "meta/garden_menu.h"
#include "meta/garden_rules.h"
#include "meta/ishtar.h"
#include "meta/plant.h"
#include "meta/plant_types.h"
#include "meta/tutorial.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/random.h"
#include "play/game_counters.h"
#include "ui/gui_dlg.h"
#include "ui/menu_slide.h"

// Runs the garden's planting panel as a dialog. GP_OnEnter creates the fixed buttons once,
// rebuilds the flower buttons from the current castle's plant list and starts the slide in.
// GP_OnUpdate then advances the slide, refreshes the buttons and handles the flower in hand, while
// GP_OnDraw paints the result. GP_Buttons is indexed by button id and holds null for flowers the
// castle does not offer. A button's data2 keeps its resting y, to which GP_SlideFrame adds the
// slide offset. Leaving starts with GP_SlideOut, and GP_OnSlideDone closes the dialog once that
// slide is over.
std::array<GUIBtnRef, kGPButtonCount> GP_Buttons;
std::array<Point, kGPFlowerButtons> GP_Slots;
plat::ImageRef GP_FrameImg, GP_TooltipImg;
int GP_TooltipW = 0, GP_TooltipH = 0;

namespace {

constexpr int kSlideUp = -600, kSlideDown = 200;
constexpr float kSlideSpeed = 800;
constexpr int kCaptionFont = 25, kCancelFont = 29, kCounterFont = 38, kPriceFont = 35, kCountFont = 27;
constexpr int kTooltipNameFont = 54, kTooltipTextFont = 55, kTooltipRowFont = 54;
constexpr int kMbBtnContinue = 4, kMbBtnBack = 11;
constexpr int kTutStepsWithoutFlowerTooltip[2] = {50, 51};

Castle* Current() { return Castle_Current(); }

GUIBtn* Button(int id) { return GP_Buttons[static_cast<std::size_t>(id)].get(); }

void Enable(GUIBtn& b, bool on) {
    if (on) b.states &= ~kBtnDisabled;
    else b.states |= kBtnDisabled;
}

void Show(GUIBtn& b, bool on) {
    if (on) b.states &= ~kBtnHidden;
    else b.states |= kBtnHidden;
}

int WaterPrice() { return Current() ? Current()->water_price : 0; }
int PestsPrice() { return Current() ? Current()->pests_price : 0; }

// One variable holds the tool in hand, so picking this one up puts the other down, and a second
// press empties the hand.
void ToggleWater(GUIBtn*) { GardenTool = GardenTool != kToolWater ? kToolWater : kToolNone; }
void TogglePesticide(GUIBtn*) { GardenTool = GardenTool == kToolPesticide ? kToolNone : kToolPesticide; }
// The button stays enabled while its tool is in hand, even at zero charges, because the same
// button puts the tool back.
void WaterRule(GUIBtn* b) { Enable(*b, GardenTool == kToolWater || WaterCharges > 0); }
void PesticideRule(GUIBtn* b) { Enable(*b, GardenTool == kToolPesticide || PesticideCharges > 0); }

// Does not check the money itself: BuyWaterRule has to keep the button disabled while the price
// cannot be paid.
void BuyWater(GUIBtn*) {
    Money_Add(-WaterPrice());
    WaterCharges += 1;
}
void BuyPesticide(GUIBtn*) {
    Money_Add(-PestsPrice());
    PesticideCharges += 1;
}
void BuyWaterRule(GUIBtn* b) { Enable(*b, Money >= WaterPrice() && GP_ChargesForSale(LevelCrt)); }
void BuyPesticideRule(GUIBtn* b) { Enable(*b, Money >= PestsPrice() && GP_ChargesForSale(LevelCrt)); }

// A tool or buy button: its default picture's size is its hit area.
GUIBtnRef ImageButton(int id, int x, int y, const char* picture, BtnFn action, BtnFn rule) {
    GUIBtnRef b = GUIBtn::Create(id, x, y);
    b->SetInfo_Img(std::string(GardenGuiPath) + picture, 0x47, 1, 0, 0, 0);
    b->SetInfo_Callback(Null, action, Null, rule);
    const plat::ImageRef& img = b->img_default.img;
    // Without a picture the hit area is 0 by 0.
    b->SetInfo_Hit(0, 0, img ? static_cast<float>(img->Width()) : 0, img ? static_cast<float>(img->Height()) : 0);
    // The resting y must be kept apart from b->y, which GP_SlideFrame overwrites during a slide.
    b->data2 = static_cast<float>(y);
    b->flags |= kBtnInputAlways;
    return b;
}

bool IsFlower(int id) { return id >= kGPFirstFlower && id < kGPButtonCount; }

int PlantsOfKind(int kind) {
    int n = 0;
    for (const PlantRef& p : Plants) n += p->castle_id == CastleCrt && p->ptype == kind;
    return n;
}

// A hidden cancel button never counts as hovered, so its empty place on the screen does not affect
// the flower in hand.
bool CancelHovered() {
    const GUIBtn* c = Button(kGPCancel);
    return c && !(c->states & kBtnHidden) && c->IsUnderMouse();
}

void DebugKeys() {
    if (DebugMode != 1) return;
    // Tests for the key being down rather than newly hit, so holding it adds 10 on each update.
    if (plat::KeyDown('M')) {
        Money += 10;
        for (int id = kGPFirstFlower; id < kGPButtonCount && Button(id); ++id) Enable(*Button(id), Button(id)->data3 <= Money);
    } else if (plat::KeyHit('W') > 0) {
        WaterCharges = plat::GameRandom().Int(1, 10);
        PesticideCharges = plat::GameRandom().Int(1, 10);
    } else if (plat::KeyHit('T') > 0) {
        GB_DebugKeys(CastleDebugKeys{false, false, false, true, 0, false});
    }
    Garden_DebugKeysFromInput();
}

void DrawCentred(int value, int x, int y) { DrawTextCentered(std::to_string(value), x, y); }

// How many of the kind grow in the garden: a small badge on the button's
// top-left corner, clear of the price at the bottom right.
void DrawCountBadge(const GUIBtn& b) {
    // Kinds with no plant in the garden get no badge at all rather than a zero.
    if (b.data4 <= 0) return;
    const float cx = static_cast<float>(b.x) + 9, cy = static_cast<float>(b.y) + 9;
    plat::SetColor(30, 24, 60);
    plat::SetAlpha(0.85f);
    plat::DrawOval(cx - 8, cy - 8, 16, 16);
    plat::SetAlpha(1);
    plat::SetColor(246, 236, 214);
    plat::SetFont(Font_Get(kCountFont));
    DrawTextCentered(std::to_string(b.data4), static_cast<int>(cx), static_cast<int>(cy));
    plat::SetColor(255, 255, 255);
}

}  // namespace

// Recognises the menu's dialog by its update function, so the GP_OnUpdate passed in GP_Open also
// serves as its identity.
bool GP_IsOpen() {
    for (const GUIDlgRef& d : DlgList)
        if (d->UI_Fn == GP_OnUpdate) return true;
    return false;
}

void GP_Create() {
    const std::string dir = GardenGuiPath;
    GP_FrameImg = Img_Load(dir + "gp_frame.png", plat::kImgDefault, 0, 0);
    GP_TooltipImg = Img_Load(dir + "gp_tt.png", plat::kImgDefault, 0, 0);
    GP_TooltipW = GP_TooltipImg ? GP_TooltipImg->Width() : 0;
    GP_TooltipH = GP_TooltipImg ? GP_TooltipImg->Height() : 0;
    GP_Buttons.fill(nullptr);
    // The Done button borrows the garden menu's GM_BtnImg0 pictures, so that menu is created first
    // if it has no buttons yet.
    if (!GM_Buttons[0]) GM_Create();
    GP_Buttons[kGPDone] = GUIBtn::Std1_Create(kGPDone, 326, 556, GP_Btn_Done, GM_BtnImg0[0], GM_BtnImg0[1],
                                              GM_BtnImg0[2], MbBtnTexts[kMbBtnBack], kCaptionFont);
    GP_Buttons[kGPDone]->data2 = 556;
    GP_Buttons[kGPWater] = ImageButton(kGPWater, 649, 34, "gp_btn_water", ToggleWater, WaterRule);
    GP_Buttons[kGPPesticide] = ImageButton(kGPPesticide, 75, 41, "gp_btn_pesticide", TogglePesticide, PesticideRule);
    GP_Buttons[kGPBuyWater] = ImageButton(kGPBuyWater, 718, 26, "gp_btn_buy_nourish", BuyWater, BuyWaterRule);
    GP_Buttons[kGPBuyPesticide] = ImageButton(kGPBuyPesticide, 21, 26, "gp_btn_buy_nourish", BuyPesticide, BuyPesticideRule);
    GP_Buttons[kGPCancel] = GUIBtn::Std2_Create(kGPCancel, 681, 512, GP_Cancel, dir + "gp_btn_cancel", "", kCancelFont);
    GP_Buttons[kGPCancel]->data2 = 512;
    // Cancel is shown only while a flower is in hand; GP_PlantBtn_Action reveals it.
    Show(*GP_Buttons[kGPCancel], false);
    // Two rows of eight places, 55 pixels apart: slot 0 is at (175, 12), slot 7 at (560, 12), and
    // slot 8 starts the second row at (175, 67).
    for (int k = 0; k < 8; ++k) {
        GP_Slots[static_cast<std::size_t>(k)] = Point(175 + 55 * k, 12);
        GP_Slots[static_cast<std::size_t>(8 + k)] = Point(175 + 55 * k, 67);
    }
}

void GP_PlantButtons_Create() {
    // Cleared before the castle check, so buttons from a previously shown castle cannot remain.
    for (int id = kGPFirstFlower; id < kGPButtonCount; ++id) GP_Buttons[static_cast<std::size_t>(id)].reset();
    const Castle* c = Current();
    if (!c) return;
    // The place on the panel and the button id advance separately. If entries 0 and 2 are
    // available and entry 1 is not, their ids are 6 and 8 but they take slots 0 and 1, so the
    // panel shows no hole while GP_Buttons has one.
    std::size_t slot = 0;
    for (std::size_t j = 0; j < c->plants_info.size(); ++j) {
        if (j >= static_cast<std::size_t>(kGPFlowerButtons)) {
            Log("GP_PlantButtons_Create: no button for plant list entry " + std::to_string(j) + " of castle " +
                std::to_string(c->id));
            continue;
        }
        const CastlePlantInfo& info = c->plants_info[j];
        if (info.available != 1) continue;
        const Point at = GP_Slots[slot++];
        const int id = kGPFirstFlower + static_cast<int>(j);
        GUIBtnRef b = GUIBtn::Create(id, at.x, at.y);
        b->SetInfo_Img(std::string(GardenGuiPath) + "gp_btn_" + PlantTypes[static_cast<std::size_t>(info.ptype)].name, 0xC7,
                       1, 0, 0, 0);
        b->On_MouseLeftUp = GP_PlantBtn_Action;
        const plat::ImageRef& img = b->img_default.img;
        b->SetInfo_Hit(0, 0, img ? static_cast<float>(img->Width()) : 0, img ? static_cast<float>(img->Height()) : 0);
        // For flower buttons data1 is the plant kind, data2 the resting y and data3 the price;
        // GP_OnUpdate fills data4 with the number of such plants in the garden.
        b->data1 = info.ptype;
        b->data2 = static_cast<float>(at.y);
        b->data3 = info.price;
        b->SetInfo_Tooltip(GP_PlantBtn_Tooltip);
        b->flags |= kBtnTooltipDisabled;
        GP_Buttons[static_cast<std::size_t>(id)] = b;
    }
}

void GP_Open() { Dlg_Open(GP_OnEnter, GP_OnUpdate, GP_OnDraw, 1, 1, 1); }

void GP_OnEnter() {
    if (GUIDlgRef top = Dlg_Top()) top->ModalFlushesKb = 0;
    // The fixed buttons survive between visits, but the flower buttons are rebuilt on each entry
    // because the castle or its plant list may have changed.
    if (!GP_Buttons[kGPDone]) GP_Create();
    GP_PlantButtons_Create();
    GP_Buttons[kGPDone]->caption = MbBtnTexts[GardenAfterLevel == 1 ? kMbBtnContinue : kMbBtnBack];
    // A flower left over from an earlier visit would stay frozen on top.
    Plant::ReleaseFromMouseAll();
    Show(*GP_Buttons[kGPCancel], false);
    MenuSlide_Start(kSlideUp, kSlideDown, kSlideSpeed, kSlideIn, GP_SlideFrame, GP_OnSlideDone);
    PlantHeld = 0;
    GardenTool = kToolNone;
    JoyPreviewFraction = 0;
}

// Positions are computed from the resting y and not from the last position, so repeated calls do
// not drift. Despite its name, MenuSlideX is a vertical offset here: at -600 the water button,
// resting at 34, sits at -566. Done follows MenuSlideY instead, which lets it move in from the
// other side.
void GP_SlideFrame() {
    for (const GUIBtnRef& b : GP_Buttons) {
        if (!b) continue;
        const float offset = b->id == kGPDone ? MenuSlideY : MenuSlideX;
        b->SetPos(b->x, b->data2 + offset);
    }
}

// Serves both directions, told apart by MenuSlideType. After sliding in, the menu goes idle and
// stays open; otherwise this dialog is closed before the garden menu is opened.
int GP_OnSlideDone() {
    if (MenuSlideType == kSlideIn) {
        Ishtar_OnGardenPlantEntry();
        // IshtarMood is read after Ishtar_OnGardenPlantEntry has run, and the tutorial gets its
        // turn only if the mood is then -1.
        if (IshtarMood == -1) Tut_OnGardenPlantEntry();
        MenuSlideType = kSlideIdle;
        return MenuSlideType;
    }
    GardenAfterLevel = 0;
    Tut_Forget();
    Dlg_Close(nullptr);
    GM_Open();
    return MenuSlideType;
}

void GP_OnUpdate() {
    DebugKeys();
    MenuSlide_Update();
    // Leaving: no button, flower or tool takes a press, or a second slide
    // would replace this one and the garden menu would never open.
    if (MenuSlideType == kSlideOut) MouseHit1 = MouseUp1 = MouseHit2 = MouseUp2 = 0;
    for (const GUIBtnRef& ref : GP_Buttons) {
        if (!ref) continue;
        GUIBtnRef b = ref;  // a handler may rebuild the flower buttons
        if (IsFlower(b->id)) {
            // Price and count are refreshed before b->Update(), so this frame's input is judged
            // against the current money, including anything bought through a button earlier in the
            // loop.
            Enable(*b, Money >= b->data3);
            b->data4 = PlantsOfKind(b->data1);
        }
        b->Update();
    }
    if (PlantHeld == 1) {
        // The right button is tested first: if both are released in one frame, the flower is
        // dropped and not planted.
        if (MouseUp2 > 0) {
            GP_Cancel();
        } else if (MouseUp1 > 0) {
            int planted = 0;
            // Loops over a copy, so a change to Plants during Planted cannot invalidate the
            // iteration.
            const std::vector<PlantRef> held = Plants;
            for (const PlantRef& p : held)
                if (p->states & kPlantHeld) planted |= p->Planted(0);
            // If no held plant reports success, the cancel button stays visible and the player can
            // try another spot or give up.
            if (planted == 1) Show(*GP_Buttons[kGPCancel], false);
        }
    }
    Plant::UpdateWithMouseAll();
    GCursor::Handle_UI();
    // Must follow UpdateWithMouseAll. The cleared flag then stands until next frame's release is
    // handled, since that comes before the next UpdateWithMouseAll, and a click on the cancel
    // button is not taken as a place to plant.
    if (PlantHeld == 1 && CancelHovered())
        for (const PlantRef& p : Plants)
            if (p->states & kPlantHeld) p->states &= ~kPlantMayPlant;
}

void GP_PlantBtn_Action(GUIBtn* button) {
    // Drops a flower already in hand first, so choosing another kind replaces it. This function
    // itself takes no money.
    Plant::ReleaseFromMouseAll();
    const Castle* c = Current();
    if (!c) return;
    Plant::Create(-1, button->data1, MouseX, MouseY, static_cast<float>(c->plant_y_min),
                  static_cast<float>(c->plant_y_max), kPlantZFront, kPlantZBack, c->plants_size_min, c->plants_size_max);
    PlantHeld = 1;
    Show(*GP_Buttons[kGPCancel], true);
}

void GP_Cancel(GUIBtn*) {
    Plant::ReleaseFromMouseAll();
    if (GP_Buttons[kGPCancel]) Show(*GP_Buttons[kGPCancel], false);
}

// A held flower is dropped even when Ishtar_OnPlantMenuAction then refuses to let the player
// leave; in that case the menu simply stays open.
void GP_Btn_Done(GUIBtn*) {
    if (PlantHeld == 1) GP_Cancel();
    if (Ishtar_OnPlantMenuAction() != 1) return;
    GP_SlideOut();
}

// Uses the same distances and speed as the entry in GP_OnEnter; only the slide type differs, and
// GP_OnSlideDone relies on it to know that the menu is closing.
void GP_SlideOut() { MenuSlide_Start(kSlideUp, kSlideDown, kSlideSpeed, kSlideOut, GP_SlideFrame, GP_OnSlideDone); }

GUIBtn* GP_FlowerButton(int index) {
    for (int id = kGPFirstFlower; id < kGPButtonCount; ++id)
        if (Button(id) && index-- == 0) return Button(id);
    return nullptr;
}

// The centre follows the button's current position, so it moves during a slide. x and y are left
// untouched when the result is false.
bool GP_KindButtonCentre(int kind, int& x, int& y) {
    if (!GP_IsOpen()) return false;
    for (int id = kGPFirstFlower; id < kGPButtonCount; ++id) {
        const GUIBtn* b = Button(id);
        if (!b || b->data1 != kind) continue;
        const plat::ImageRef& img = b->img_default.img;
        x = static_cast<int>(b->x) + (img ? img->Width() / 2 : 0);
        y = static_cast<int>(b->y) + (img ? img->Height() / 2 : 0);
        return true;
    }
    return false;
}

void GP_EnableFirstFlower() {
    if (GUIBtn* b = GP_FlowerButton(0)) Enable(*b, true);
}

void GP_OnDraw() {
    plat::SetBlend(plat::kBlendAlpha);
    // The buy buttons are drawn before the frame so that it overlaps them; the loop below
    // therefore skips them.
    Button(kGPBuyWater)->Draw();
    Button(kGPBuyPesticide)->Draw();
    plat::DrawImage(GP_FrameImg, 0, MenuSlideX);
    GM_EnjoyBar_Draw(224, 132);
    plat::SetFont(Font_Get(kCounterFont));
    // The counters add the frame's offset to their y, so they travel with the panel.
    DrawCentred(Money, 417, static_cast<int>(200 + MenuSlideX));
    DrawCentred(WaterCharges, 677, static_cast<int>(115 + MenuSlideX));
    DrawCentred(PesticideCharges, 119, static_cast<int>(115 + MenuSlideX));
    for (const GUIBtnRef& b : GP_Buttons) {
        if (!b || b->id == kGPBuyWater || b->id == kGPBuyPesticide) continue;
        b->Draw();
        if (!IsFlower(b->id)) continue;
        DrawCountBadge(*b);
        // Set again for each flower, because DrawCountBadge may have switched to its own font.
        plat::SetFont(Font_Get(kPriceFont));
        const std::string price = std::to_string(b->data3);
        // Aligns the price by its right and bottom edges at (57, 59) within the button: a text 20
        // wide starts at 37.
        plat::DrawText(price, static_cast<float>(b->x + 57 - plat::TextWidth(price)),
                       static_cast<float>(b->y + 59 - plat::TextHeight()));
    }
    // Drawn after the buttons, so the held flower appears on top of the cancel button while the
    // mouse is over it.
    if (PlantHeld == 1 && CancelHovered())
        for (const PlantRef& p : Plants)
            if (p->states & kPlantHeld) p->Draw();
    if (GardenShowCollisionMap == 1) {
        const Castle* c = Current();
        if (c && c->plants_collision_map.width > 0) {
            // The overlay needs scale 1, so that one map pixel covers one screen pixel.
            plat::SetScale(1, 1);
            plat::DrawImage(plat::Image_FromPixels(c->plants_collision_map, 0), 0, 0);
        }
    }
    // Tooltips and then the cursor come after the panel, so neither is hidden by it.
    Plant::UpdateTooltipsAll();
    GCursor::DrawCurrent();
    Gfx_DrawLayerFront();
}

void GP_PlantBtn_Tooltip(GUIBtn* button) {
    for (int s : kTutStepsWithoutFlowerTooltip)
        if (TutCrt == s) return;
    const int x = (ScreenW - GP_TooltipW) / 2;
    // The box hangs 20 below the mouse but not above y 200: MouseY 100 gives 120, raised to 200.
    // The bottom edge is tested first and wins, so with a height of 250 on a 600 high screen,
    // MouseY 500 gives 350.
    int y = MouseY + 20;
    if (y + GP_TooltipH > ScreenH) y = ScreenH - GP_TooltipH;
    else if (y < 200) y = 200;
    plat::SetBlend(plat::kBlendAlpha);
    plat::SetAlpha(1);
    plat::DrawImage(GP_TooltipImg, static_cast<float>(x), static_cast<float>(y));
    if (button->img_tooltip) plat::DrawImage(button->img_tooltip, static_cast<float>(x + 26), static_cast<float>(y + 35));
    const int kind = button->data1;
    // A kind outside the table gives an empty text. The conditional yields a temporary string,
    // which the reference keeps alive until the function ends.
    const std::string& name = kind >= 0 && kind < kPlantNameTextsSize ? PlantNameTexts[kind] : std::string();
    const std::string& text = kind >= 0 && kind < kPlantTooltipTextsSize ? PlantTooltipTexts[kind] : std::string();
    plat::SetColor(69, 54, 39);
    plat::SetFont(Font_Get(FitFont(name, kTooltipNameFont, 128, 25)));
    // 245 is the middle of the 128 wide text column that starts at 181, so these numbers have to
    // change together.
    DrawTextCentered(name, x + 245, y + 55);
    plat::SetFont(Font_Get(FitFont(text, kTooltipTextFont, 128, 110)));
    DrawTextWrapped(text, x + 181, y + 70, 128, 0, 1);
    plat::SetFont(Font_Get(kTooltipRowFont));
    DrawCentred(button->data3, x + 186, y + 202);
    const Castle* c = Current();
    const int slot = c ? CastlePlantInfo_GetSlot(*c, kind) : -1;
    // The enjoyment points belong to the castle's list entry, not to the button, so they are left
    // out when the kind has no slot there.
    if (slot >= 0) DrawCentred(c->plants_info[static_cast<std::size_t>(slot)].enjoy_points, x + 256, y + 202);
    DrawTextCentered("X" + std::to_string(button->data4), x + 110, y + 202);
    plat::SetColor(255, 255, 255);
}
