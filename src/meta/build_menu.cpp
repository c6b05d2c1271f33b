// The build menu's part buttons, purchase fade, tooltip and way back (see build_menu.h).
#include "meta/build_menu.h"

#include <string>

#include "core/font_table.h"
#include "core/frame_timer.h"
#include "core/game_state.h"
#include "core/img_load.h"
#include "core/mouse_state.h"
#include "core/screen.h"
#include "core/text_layout.h"
#include "core/texts.h"
#include "meta/castle.h"
#include "meta/garden.h"
#include "meta/garden_menu.h"
#include "meta/garden_rules.h"
#include "meta/ishtar.h"
#include "meta/plant_menu.h"
#include "meta/tutorial.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "play/game_counters.h"
#include "ui/gui_dlg.h"
#include "ui/gui_tooltip.h"
#include "ui/menu_slide.h"

// One button for each unbuilt part of the current level. In each, data1 holds the part's id and
// data2 the resting y that the slide offsets.
std::vector<GUIBtnRef> GB_PartButtons;
GUIBtnRef GB_BackButton;
// 1 while a bought part's button fades out. AdvanceFades works it out afresh on each update, and
// the debug keys stay off meanwhile.
int GB_PartFading = 0;
plat::ImageRef GB_BuildImg[3];
plat::ImageRef GB_ResFrameImg;

namespace {

constexpr int kBackX = 334, kBackY = 561;
constexpr int kCaptionFont = 25, kTitleFont = 29, kPriceFont = 39, kCounterFont = 38, kNotEnoughFont = 27;
constexpr int kMbBtnContinue = 4, kMbBtnBack = 11;
constexpr int kVkF5 = 116, kVkF6 = 117;
constexpr int kFirstColourPriceType = 2;
constexpr int kPartPictureW = 110, kNotEnoughW = 82;

// Uses data1 as an index into CastleElems, which relies on a part's id being its position there.
// An id out of range gives null, so callers have to check.
CastleElem* PartOf(const GUIBtn& b) {
    if (b.data1 < 0 || b.data1 >= static_cast<int>(CastleElems.size())) return nullptr;
    return CastleElems[b.data1].get();
}

int OnSlideDone() {
    Ishtar_OnGardenBuildEntry();
    Tut_OnGardenBuildEntry();
    return kSlideIdle;
}

// Closes this menu before opening the next. It returns MenuSlideType as it stands afterwards
// instead of kSlideIdle, so a slide begun by the newly opened menu is not overwritten.
int OnBackSlideDone() {
    Dlg_Close(nullptr);
    if (GardenAfterLevel == 1 && GB_BackLeadsToPlantMenu()) GP_Open();
    else GM_Open();
    return MenuSlideType;
}

// Puts the tooltip's lower left corner at the pointer, then keeps it on screen. With a screen 1024
// wide and a tooltip of 200, a pointer at 900 gives x 824. A pointer at y 60 under a height of 100
// would give -40, so y becomes 5.
void PlaceTooltip(GUIBtn& b) {
    const int w = GardenTooltipImg ? GardenTooltipImg->Width() : 0;
    const int h = GardenTooltipImg ? GardenTooltipImg->Height() : 0;
    int x = MouseX, y = MouseY - h;
    if (x + w > ScreenW) x = ScreenW - w;
    if (y + h > ScreenH) y = ScreenH - h;
    else if (y < 0) y = 5;
    b.x_tooltip = x;
    b.y_tooltip = y;
}

// Moves on when the last bought part's fade has ended.
bool AdvanceFades() {
    GB_PartFading = 0;
    bool faded = false;
    for (const GUIBtnRef& b : GB_PartButtons) {
        // Exactly 1.0 means the button is not fading; a purchase starts the fade by setting 0.99.
        if (b->alpha == 1.0f) continue;
        GB_PartFading = 1;
        b->alpha -= FrameSec;
        if (b->alpha < 0) {
            b->alpha = 0;
            // Reported once per fade, because the caller then rebuilds the list with fresh
            // buttons.
            faded = true;
        }
    }
    return faded;
}

void DebugKeys() {
    if (DebugMode != 1 || GB_PartFading == 1) return;
    CastleDebugKeys keys{};
    keys.ctrl_c = (plat::KeyDown(plat::vk::kLControl) || plat::KeyDown(plat::vk::kRControl)) && plat::KeyHit('C') > 0;
    keys.f5 = plat::KeyHit(kVkF5) > 0;
    keys.f6 = plat::KeyHit(kVkF6) > 0;
    keys.t = plat::KeyHit('T') > 0;
    // The lowest held digit wins: with 3 and 5 down, digit_held is 3. It stays 0 when none is
    // held.
    for (int d = 1; d <= 7 && keys.digit_held == 0; ++d)
        if (plat::KeyDown('0' + d)) keys.digit_held = d;
    keys.buttons_animating = GB_PartFading == 1;
    if (GB_DebugKeys(keys) == 1) GB_PartButtons_Create();
}

// Adds up only price types from 2 upwards. Types 0, 2 and 3 with values 50, 10 and 5 give 15.
int ColourPrice(const CastleElem& e) {
    int total = 0;
    for (int i = 0; i < e.prices.count; ++i)
        if (e.prices.type[i] >= kFirstColourPriceType) total += e.prices.value[i];
    return total;
}

}  // namespace

// One plant within reach of Money is enough, and a price equal to Money counts. Without a current
// castle the answer is false.
bool GB_BackLeadsToPlantMenu() {
    const Castle* c = Castle_Current();
    if (!c) return false;
    for (const CastlePlantInfo& p : c->plants_info)
        if (p.price <= Money) return true;
    return false;
}

void GB_Create() {
    // The back button borrows the garden menu's pictures, so that menu has to be created first.
    if (!GM_Buttons[0]) GM_Create();
    GB_PartButtons.clear();
    const std::string dir = GardenGuiPath;
    const char* suffix[3] = {"_default.png", "_hovered.png", "_pressed.png"};
    for (int i = 0; i < 3; ++i) GB_BuildImg[i] = Img_Load(dir + "gb_btn_build" + suffix[i], plat::kImgDefault, 0, 0);
    GB_ResFrameImg = Img_Load(dir + "gb_res_frame.png", plat::kImgDefault, 0, 0);
    GB_BackButton = GUIBtn::Std1_Create(0, kBackX, kBackY, GB_Btn_Back_Pushed, GM_BtnImg0[0], GM_BtnImg0[1],
                                        GM_BtnImg0[2], MbBtnTexts[kMbBtnBack], kCaptionFont);
    GB_BackButton->data2 = kBackY;
}

void GB_Open() { Dlg_Open(GB_OnEnter, GB_OnUpdate, GB_OnDraw, 1, 1, 1); }

void GB_OnEnter() {
    if (GUIDlgRef top = Dlg_Top()) top->ModalFlushesKb = 0;
    if (!GB_BackButton) GB_Create();
    Garden_HealCastleLevel();
    GB_PartButtons_Create();
    // The button is kept between openings, so its caption is set anew on each entry.
    GB_BackButton->caption = MbBtnTexts[GardenAfterLevel == 1 ? kMbBtnContinue : kMbBtnBack];
    MenuSlide_Start(-100, 400, 200, kSlideIn, GB_SlideFrame, OnSlideDone);
}

// Counts the unbuilt parts first, because each button's x depends on the total. The index advances
// only for parts that get a button, so built ones leave no gap: five parts with two built give a
// total of 3 and indexes 0, 1 and 2.
void GB_PartButtons_Create() {
    GB_PartButtons.clear();
    const Castle* c = Castle_Current();
    if (!c) return;
    const std::vector<CastleElem*> parts = c->LevelElems(c->crt_level);
    int unbuilt = 0;
    for (const CastleElem* e : parts) unbuilt += e->built == 0;
    int index = 0;
    for (CastleElem* e : parts) {
        if (e->built == 1) continue;
        GUIBtnRef b = GUIBtn::Create(e->id_in_level, GB_PartButtonX(unbuilt, index++, ScreenCX), kPartButtonY);
        b->SetInfo_Img2(GB_BuildImg[0], kBtnHasDefault, 1, 0);
        b->SetInfo_Img2(GB_BuildImg[1], kBtnHasHovered, 1, 0);
        b->SetInfo_Img2(GB_BuildImg[2], kBtnHasPressed, 1, 0);
        b->On_MouseLeftUp = GB_PartBtn_Click;
        // The hovered picture sets the size of the click area; without it the area is 0 by 0.
        const plat::ImageRef& hit = GB_BuildImg[1];
        b->SetInfo_Hit(0, 0, hit ? static_cast<float>(hit->Width()) : 0, hit ? static_cast<float>(hit->Height()) : 0);
        b->data1 = e->id;
        b->data2 = kPartButtonY;
        if (!e->IsAffordable()) b->states |= kBtnDisabled;
        b->SetInfo_Tooltip(GB_PartBtn_DrawPrice);
        b->flags |= kBtnTooltipDisabled | kBtnNoDim;
        GB_PartButtons.push_back(b);
    }
}

// Adds the offset to the resting y in data2, not to the current y, so the offsets do not pile up
// from frame to frame.
void GB_SlideFrame() {
    GB_BackButton->SetPos(GB_BackButton->x, GB_BackButton->data2 + MenuSlideY);
    for (const GUIBtnRef& b : GB_PartButtons) b->SetPos(b->x, b->data2 + MenuSlideY);
}

void GB_OnUpdate() {
    MenuSlide_Update();
    // While the menu slides away nothing takes a press: a second slide
    // would replace the first and its way on would be lost.
    if (MenuSlideType == kSlideOut) MouseHit1 = MouseUp1 = 0;
    GB_BackButton->Update();
    // Walk a copy: a tutorial step reacting to a button may rebuild the list.
    const std::vector<GUIBtnRef> buttons = GB_PartButtons;
    for (const GUIBtnRef& b : buttons) {
        b->Update();
        Tut_OnBtnUpdate(b->id);
        PlaceTooltip(*b);
    }
    // The level moves on before the buttons are rebuilt, so the new list already belongs to the
    // next level. If the level is not complete, the rebuild just drops the bought part and checks
    // again what can be afforded.
    if (AdvanceFades()) {
        Castle* c = Castle_Current();
        if (c && c->CheckLevelComplete()) c->GoNextLevel();
        GB_PartButtons_Create();
    }
    DebugKeys();
}

void GB_PartBtn_Click(GUIBtn* button) {
    CastleElem* e = PartOf(*button);
    if (!e || !e->IsAffordable()) return;
    if (e->set_hovered == 1 || e->is_hovered == 1) e->SetHovered(0);
    e->Build(1, 1, 1);
    e->PayPrice();
    // Just below 1.0 so that AdvanceFades picks this button up.
    button->alpha = 0.99f;
    // Blocks a second purchase during the fade; the rebuild at its end brings back the parts that
    // can still be afforded.
    for (const GUIBtnRef& b : GB_PartButtons) b->states |= kBtnDisabled;
}

void GB_OnDraw() {
    plat::SetBlend(plat::kBlendAlpha);
    GB_BackButton->Draw();
    for (const GUIBtnRef& b : GB_PartButtons) {
        CastleElem* e = PartOf(*b);
        if (!e) continue;
        // Each part's two pictures are loaded the first time they are needed and then kept on the
        // part.
        if (!e->img_btn) e->img_btn = Img_Load(e->ImageName("_btn"), plat::kImgDefault, 0, 0);
        if (!e->img_btnd) e->img_btnd = Img_Load(e->ImageName("_btnd"), plat::kImgDefault, 0, 0);
        const bool affordable = e->IsAffordable() == 1;
        plat::SetAlpha(b->alpha);
        if (affordable && !(b->states & kBtnDisabled)) {
            plat::DrawImage(e->img_btn, static_cast<float>(b->x), static_cast<float>(b->y));
        } else {
            plat::SetColor(128, 128, 128);
            plat::DrawImage(e->img_btnd, static_cast<float>(b->x), static_cast<float>(b->y));
            plat::SetColor(255, 255, 255);
        }
        plat::SetAlpha(1);
        b->Draw();
        // The alpha test keeps the words off the button that is fading: paying for it may have
        // left too little for its own price.
        if (!affordable && b->alpha == 1.0f) {
            plat::SetColor(255, 255, 255);
            plat::SetFont(Font_Get(FitFont(GB_NOT_ENOUGH_RES, kNotEnoughFont, kNotEnoughW, 34)));
            // Centred on the 110-pixel picture, so the words stay inside its frame.
            const int left = static_cast<int>(b->x) + (kPartPictureW - kNotEnoughW) / 2;
            DrawTextWrapped(GB_NOT_ENOUGH_RES, left, static_cast<int>(b->y) + 46, kNotEnoughW, 0, 1);
        }
    }
    plat::SetColor(255, 255, 255);
    // MenuSlideX serves as a vertical offset here: the frame and the counter stay at a fixed x and
    // move up and down.
    plat::DrawImage(GB_ResFrameImg, 240, MenuSlideX);
    plat::SetFont(Font_Get(kCounterFont));
    DrawTextCentered(std::to_string(Brc), 420, static_cast<int>(30 + MenuSlideX));
}

void GB_PartBtn_DrawPrice(GUIBtn* button) {
    CastleElem* e = PartOf(*button);
    if (!e || !GardenTooltipImg) return;
    const int tx = button->x_tooltip, ty = button->y_tooltip;
    plat::SetAlpha(1);
    plat::DrawImage(GardenTooltipImg, static_cast<float>(tx), static_cast<float>(ty));
    plat::SetColor(69, 54, 39);
    plat::SetFont(Font_Get(kTitleFont));
    // Measured while the title font is still set, since the price line below is placed by the
    // title's height.
    const int title_h = plat::TextHeight();
    DrawTextCentered(GB_TOOLTIP_TITLE_NAME, tx + GardenTooltipImg->Width() / 2, ty + 20);
    plat::SetFont(Font_Get(kPriceFont));
    plat::DrawText(std::to_string(ColourPrice(*e)), static_cast<float>(tx + 51),
                   static_cast<float>(ty + title_h / 2 + 37));
    plat::SetColor(255, 255, 255);
    // Marks the part as hovered while its price is shown; a purchase clears the mark before
    // building.
    e->set_hovered = 1;
}

// Only starts the slide out; the menu itself closes in OnBackSlideDone once the slide has ended.
void GB_Btn_Back_Pushed(GUIBtn*) { MenuSlide_Start(-200, 400, 200, kSlideOut, GB_SlideFrame, OnBackSlideDone); }
