// The shop's slots and buttons, entering it, and one frame of it: the button
// rule, the drop-in and rise-out on the shared drop-down state, then drawing.
#include "meta/shop.h"

#include <algorithm>

#include "core/config.h"
#include "core/font_table.h"
#include "core/frame_timer.h"
#include "core/game_state.h"
#include "core/screen.h"
#include "core/texts.h"
#include "fx/fx_pool.h"
#include "meta/castle.h"
#include "meta/color_res.h"
#include "meta/garden.h"
#include "meta/shop_layout.h"
#include "meta/tutorial.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/notice.h"
#include "play/drop_menu.h"
#include "play/game_counters.h"
#include "play/spells.h"
#include "ui/dlg_images.h"
#include "ui/gui_dlg.h"
#include "ui/ui_assets.h"

// Slots are indexed by table row and buttons by button id, so the two indices differ: row 12,
// water, carries id 5, and its button is SM_Buttons[5]. A button's data3 holds its row, which is
// how PricesOf gets from one to the other.
std::array<SM_Slot, kShopSlots> SM_Slots;
std::array<GUIBtnRef, kShopButtons> SM_Buttons;
plat::ImageRef SM_FrameImage;
int SM_TooltipW = 0, SM_TooltipH = 0;

namespace {

const std::string kShopDir = ".\\Images\\GUI\\ShopMenu\\";
constexpr int kInkR = 69, kInkG = 54, kInkB = 39;
constexpr int kLightR = 231, kLightG = 231, kLightB = 253;
constexpr int kCaptionFont = 28, kLevelFont = 29, kPriceFont = 53;
// A full fade takes 1 / 4.5, about 0.22 seconds: at 60 frames a second alpha moves 0.075 a frame,
// so 14 frames.
constexpr float kFadeRate = 4.5f;  // alpha per second
constexpr int kDropSpeed = 700;    // pixels per second

// A spell's pictures by level on offer (1..3) and state.
struct StateImages {
    // Index 0 is default, 1 hovered, 2 pressed; the suffix table in LoadStates and the calls in
    // SetStateImages both depend on this order.
    plat::ImageRef img[3];
};
std::array<std::array<StateImages, kShopOfferLevels>, kSpellCount> g_spell_images;
std::array<StateImages, kShopOfferLevels> g_treasure_images;

// Set when the panel has risen out while a fade still ran: the garden waits
// for the purchase to finish here.
bool g_leaving = false;

StateImages LoadStates(const std::string& base) {
    StateImages s;
    static const char* const kSuffix[3] = {"_default.png", "_hovered.png", "_pressed.png"};
    for (int i = 0; i < 3; ++i) s.img[i] = UiImg_Load(base + kSuffix[i]);
    return s;
}

void SetStateImages(GUIBtn& b, const StateImages& s) {
    b.SetInfo_Img2(s.img[0], kBtnHasDefault, 1, 0);
    b.SetInfo_Img2(s.img[1], kBtnHasHovered, 1, 0);
    b.SetInfo_Img2(s.img[2], kBtnHasPressed, 1, 0);
    // The hit area follows the hovered picture's size. If that picture is missing, the button
    // keeps the hit area it had.
    if (s.img[1]) b.SetInfo_Hit(0, 0, static_cast<float>(s.img[1]->Width()), static_cast<float>(s.img[1]->Height()));
}

// Caption at a screen position, kept as an offset from the button.
void CaptionAt(GUIBtn& b, const std::string& text, int font, int r, int g, int bl, int x, int y) {
    // The offset is taken from where the button stands now, so SetPos has to come first. For spell
    // row 0 at its first position, 228 - 143 = 85 and 186 - 106 = 80; at its third, 228 - 124 =
    // 104 and 186 - 91 = 95, which is the same screen point.
    b.SetInfo_Caption(text, Font_Get(font), r, g, bl, kBtnCaptionCentred, x - b.x, y - b.y);
}

// A sold-out item leaves its niche empty but for the words, at full strength:
// the rule no longer touches it.
void ShowSoldOut(GUIBtn& b) {
    b.flags &= ~kBtnHasDefault;
    b.fade = 0;
    b.alpha = 1.0f;
}

// data2 is the button's resting y, and the drop offset is added to it afresh each time, so no
// error builds up over the slide. Code that changes a button's resting place must update data2
// too, or the next move puts it back at the old height.
void MoveButtons(int drop_y) {
    for (const GUIBtnRef& b : SM_Buttons)
        if (b) b->SetPos(b->x, b->data2 + drop_y);
}

std::array<int, 3> PricesOf(const GUIBtn& b) { return SM_Slots[static_cast<std::size_t>(b.data3)].price; }

// The button rule of one item button for this frame's counters.
void ApplyRule(GUIBtn& b, const ShopCounters& c) {
    // Only the reason bits are cleared, and before the sold-out return, so a sold-out item carries
    // no stale reason into its tooltip.
    b.states2 &= ~kShopReasonBits;
    const ShopOffer offer = Shop_Offer(b.id, c, PricesOf(b));
    // Leaving here keeps the caption, full alpha and disabled state that the refresh functions
    // gave the sold-out button.
    if (offer.sold_out) return;
    b.states2 |= offer.reasons;
    b.data4 = offer.price;
    if (offer.enabled) b.states &= ~kBtnDisabled;
    else b.states |= kBtnDisabled;
    // Re-fitted only when the price changes.
    const std::string price = std::to_string(offer.price);
    // The spell refresh and SM_Create set an empty caption, which differs from any number, so the
    // first pass of the rule fills in the price and its font.
    if (b.caption != price) {
        b.caption = price;
        b.caption_font = Font_Get(kPriceFont);
    }
    if (b.fade == 1) {
        b.alpha += kFadeRate * FrameSec;
        if (b.alpha >= 1.0f) {
            b.alpha = 1.0f;
            b.fade = 0;
        }
    } else if (b.fade == 2) {
        b.alpha -= kFadeRate * FrameSec;
        if (b.alpha <= 0.0f) {
            b.alpha = 0.0f;
            // The fade is cleared before the purchase runs, so a new fade started by
            // SM_FadePurchase is not wiped out afterwards.
            b.fade = 0;
            SM_FadePurchase(&b);
        }
    } else {
        // With no fade running, alpha is set again from the reasons each time the rule runs, so a
        // value written elsewhere lasts only until then.
        b.alpha = Shop_RestAlpha(offer.reasons);
    }
}

void ToggleTreasureUnlimited() {
    TreasureUnlimited = TreasureUnlimited ? 0 : 1;
    plat::Notice_Show("Orvelanda", "treasure_unlimited=" + std::to_string(TreasureUnlimited));
}

}  // namespace

SM_Slot& SM_Slot::Create(int index, int button_id, const std::string& filename) {
    SM_Slot& s = SM_Slots[static_cast<std::size_t>(index)];
    // The whole slot is reset first, so nothing survives from an earlier use of the index. The
    // returned reference points into SM_Slots itself.
    s = SM_Slot{};
    s.btn_id = button_id;
    s.filename = filename;
    return s;
}
void SM_Slot::SetCoords(int x0, int y0, int x1, int y1, int x2, int y2) {
    x3 = {x0, x1, x2};
    y3 = {y0, y1, y2};
}
void SM_Slot::SetTxtCoords(int x, int y) {
    txt_x = x;
    txt_y = y;
}
void SM_Slot::SetPrices(int p0, int p1, int p2) { price = {p0, p1, p2}; }

void SM_Create() {
    for (int i = 0; i < kShopSlots; ++i) {
        const ShopSlotRow& r = kShopSlotRows[i];
        SM_Slot& s = SM_Slot::Create(i, r.button_id, r.image);
        s.SetCoords(r.x[0], r.y[0], r.x[1], r.y[1], r.x[2], r.y[2]);
        s.SetTxtCoords(r.txt_x, r.txt_y);
        s.SetPrices(r.price[0], r.price[1], r.price[2]);
    }
    // Pictures for every level on offer are loaded here, once; SM_RefreshSpellButton later picks
    // among them and gives the button its first set.
    for (int spell = 0; spell < kSpellCount; ++spell) {
        const SM_Slot& s = SM_Slots[static_cast<std::size_t>(spell)];
        for (int n = 1; n <= kShopOfferLevels; ++n)
            g_spell_images[static_cast<std::size_t>(spell)][static_cast<std::size_t>(n - 1)] =
                LoadStates(kShopDir + "01_btn_" + s.filename + "_lv" + std::to_string(n));
        GUIBtnRef b = GUIBtn::Create(kSmSpell0 + spell, s.x3[0], s.y3[0]);
        // Spells fill the first table rows in order, so the spell number also serves as the slot
        // index in data3.
        b->data1 = b->data3 = spell;
        b->data2 = static_cast<float>(s.y3[0]);
        b->caption_r = kInkR, b->caption_g = kInkG, b->caption_b = kInkB;
        b->SetInfo_Callback(Null, SM_Btn_Spell_Pushed, Null, Null);
        SM_Buttons[static_cast<std::size_t>(kSmSpell0 + spell)] = b;
    }
    struct Item {
        int slot;
        BtnFn pushed;
    };
    const Item items[] = {{kSlotLife, SM_Btn_Life_Pushed},   {kSlotGamble, SM_Btn_Gamble_Pushed},
                          {kSlotMana, SM_Btn_Mana_Pushed},   {kSlotWater, SM_Btn_Water_Pushed},
                          {kSlotPests, SM_Btn_Pests_Pushed}};
    for (const Item& it : items) {
        const SM_Slot& s = SM_Slots[static_cast<std::size_t>(it.slot)];
        GUIBtnRef b = GUIBtn::Create(s.btn_id, s.x3[0], s.y3[0]);
        SetStateImages(*b, LoadStates(kShopDir + "01_btn_" + s.filename));
        CaptionAt(*b, "", kCaptionFont, kInkR, kInkG, kInkB, s.txt_x, s.txt_y);
        b->data2 = static_cast<float>(s.y3[0]);
        b->data3 = it.slot;
        b->SetInfo_Callback(Null, it.pushed, Null, Null);
        SM_Buttons[static_cast<std::size_t>(s.btn_id)] = b;
    }
    for (int n = 1; n <= kShopOfferLevels; ++n)
        g_treasure_images[static_cast<std::size_t>(n - 1)] =
            LoadStates(kShopDir + "01_btn_treasure_lv" + std::to_string(n));
    const SM_Slot& t = SM_Slots[kSlotTreasure];
    GUIBtnRef treasure = GUIBtn::Create(kSmTreasure, t.x3[0], t.y3[0]);
    treasure->data2 = static_cast<float>(t.y3[0]);
    treasure->data3 = kSlotTreasure;
    treasure->SetInfo_Callback(Null, SM_Btn_Treasure_Pushed, Null, Null);
    SM_Buttons[kSmTreasure] = treasure;

    GUIBtnRef back = GUIBtn::Create(kSmBack, kShopBackX, kShopBackY);
    const StateImages back_images = LoadStates(kShopDir + "01_btn_back");
    SetStateImages(*back, back_images);
    // The caption is centred on the default picture. Without one, both sizes are 0 and the caption
    // centres on the button's top left corner.
    const int bw = back_images.img[0] ? back_images.img[0]->Width() : 0;
    const int bh = back_images.img[0] ? back_images.img[0]->Height() : 0;
    CaptionAt(*back, SmCaptionTexts[0], kCaptionFont, kLightR, kLightG, kLightB, kShopBackX + bw / 2,
              kShopBackY + bh / 2);
    back->data2 = kShopBackY;
    back->SetInfo_Callback(Null, SM_Btn_Back_Pushed, Null, Null);
    SM_Buttons[kSmBack] = back;

    SM_FrameImage = UiImg_Load(kShopDir + "02_frame.png");
}

// Puts the button at its resting place, ignoring any drop offset; SM_OnEnter therefore calls
// MoveButtons after it. The button must already exist, as it is dereferenced unchecked.
void SM_RefreshSpellButton(int spell) {
    GUIBtn& b = *SM_Buttons[static_cast<std::size_t>(kSmSpell0 + spell)];
    const SM_Slot& s = SM_Slots[static_cast<std::size_t>(spell)];
    // An unowned spell has level -1 and offers 1; level 0 offers 2; level 2 gives 4, past the last
    // of the three, and is sold out.
    const int n = Spell_GetLevel(GameSpells, spell) + 2;  // the level on offer, from 1
    if (n > kShopOfferLevels) {
        b.states |= kBtnDisabled;
        // A sold-out spell stays at the position of its last level, and the caption offset below
        // is measured from there.
        b.SetPos(s.x3[2], s.y3[2]);
        b.data2 = static_cast<float>(s.y3[2]);
        CaptionAt(b, SM_SOLDOUT, kLevelFont, kInkR, kInkG, kInkB, s.txt_x - kShopSoldOutLift,
                  s.txt_y - kShopSoldOutLift);
        ShowSoldOut(b);
        return;
    }
    // A level below -1 would give an index under zero in the arrays below, so the offer is held at
    // 1 or more.
    const int level = std::max(1, n);
    b.states &= ~(kBtnDisabled | kBtnHidden);
    SetStateImages(b, g_spell_images[static_cast<std::size_t>(spell)][static_cast<std::size_t>(level - 1)]);
    b.SetPos(s.x3[static_cast<std::size_t>(level - 1)], s.y3[static_cast<std::size_t>(level - 1)]);
    b.data2 = static_cast<float>(s.y3[static_cast<std::size_t>(level - 1)]);
    CaptionAt(b, "", kLevelFont, kInkR, kInkG, kInkB, s.txt_x, s.txt_y);
}

void SM_RefreshTreasureButton() {
    GUIBtn& b = *SM_Buttons[kSmTreasure];
    const SM_Slot& s = SM_Slots[kSlotTreasure];
    b.SetPos(s.x3[0], s.y3[0]);
    b.data2 = static_cast<float>(s.y3[0]);
    if (ColorResLevel + 1 >= kTreasureLevels) {
        b.states |= kBtnDisabled;
        CaptionAt(b, SM_SOLDOUT, kLevelFont, kInkR, kInkG, kInkB, s.x3[0] + kShopTreasureSoldOutX,
                  s.y3[0] + kShopTreasureSoldOutY);
        ShowSoldOut(b);
        return;
    }
    b.states &= ~(kBtnDisabled | kBtnHidden);
    // The pictures count from 0 and the file names from 1, so ColorResLevel 0 shows the lv1 set. A
    // negative level also uses that set.
    SetStateImages(b, g_treasure_images[static_cast<std::size_t>(std::max(0, ColorResLevel))]);
    CaptionAt(b, std::to_string(ColorResLevel + 1), kLevelFont, kInkR, kInkG, kInkB, s.x3[0] + kShopTreasureLevelX,
              s.y3[0] + kShopTreasureLevelY);
}

void SM_OnEnter() {
    SM_TooltipW = DlgFrameNoBtn ? DlgFrameNoBtn->Width() : 0;
    SM_TooltipH = DlgFrameNoBtn ? DlgFrameNoBtn->Height() : 0;
    Tut_Reset();
    // The drop has to start before MoveButtons reads its offset further down, so that the buttons
    // begin above the screen along with the panel.
    DropMenu_Start(-ScreenH, kDropSpeed);
    g_leaving = false;
    for (int spell = 0; spell < kSpellCount; ++spell) SM_RefreshSpellButton(spell);
    SM_RefreshTreasureButton();
    MoveButtons(DropMenu_DrawY());
    // Water and pesticide take the current castle's prices over the table's 30. With no current
    // castle the slots keep the prices they last had.
    if (Castle* castle = Castle_Current()) {
        SM_Slots[kSlotWater].price[0] = castle->water_price;
        SM_Slots[kSlotPests].price[0] = castle->pests_price;
    }
}

void SM_OnExit() {}

ShopCounters SM_Counters() {
    ShopCounters c;
    for (int spell = 0; spell < kSpellCount; ++spell)
        c.spell_level[static_cast<std::size_t>(spell)] = Spell_GetLevel(GameSpells, spell);
    c.treasure_level = ColorResLevel;
    c.level = LevelCrt;
    c.mana = Mana;
    c.mana_level = ManaLevel;
    c.money = Money;
    return c;
}

bool SM_AnyFading() {
    for (const GUIBtnRef& b : SM_Buttons)
        if (b && b->fade != 0) return true;
    return false;
}

void SM_EnableBack() {
    if (SM_Buttons[kSmBack]) SM_Buttons[kSmBack]->states &= ~kBtnDisabled;
}

// One frame in fixed order: button input, the rule with its fades, the lock on Back, then the drop
// motion and leaving.
bool SM_Update() {
    if (DebugMode == 1 && plat::KeyHit('T') > 0 &&
        (plat::KeyDown(plat::vk::kLControl) || plat::KeyDown(plat::vk::kRControl)))
        ToggleTreasureUnlimited();

    const bool tutorial = Tut_StepShown();
    // While a tutorial step or any dialog is showing, the rule is paused and fades stand still, so
    // a pending purchase waits too.
    const bool rule = !tutorial && !Dlg_AnyOpen();
    const bool modal = Dlg_TopIsModal() != 0;
    // Taken once for all buttons: a purchase completed during the loop reaches the rule of the
    // later buttons only on the next frame.
    const ShopCounters counters = SM_Counters();
    bool fading = false;
    for (std::size_t i = 0; i < SM_Buttons.size(); ++i) {
        const GUIBtnRef b = SM_Buttons[i];
        if (!b) continue;
        if (!modal) b->Update();
        if (b->id != kSmBack && rule) ApplyRule(*b, counters);
        Tut_OnBtnUpdate(static_cast<int>(i));
        // Read after the rule, so a fade that ended this frame no longer counts unless a new one
        // was started.
        fading = fading || b->fade != 0;
    }
    if (!tutorial) {
        if (fading) SM_Buttons[kSmBack]->states |= kBtnDisabled;
        else SM_EnableBack();
    }

    // The state is read before the update, so the frame in which the motion ends still moves the
    // buttons to their final place.
    const int state = DropMenuState;
    const DropStep step = DropMenu_Update(FrameSec);
    if (state != kDropStill) MoveButtons(DropMenu_DrawY());
    if (step == DropStep::ArrivedIn) Tut_OnLevelEntry();
    if (step == DropStep::ArrivedOut) g_leaving = true;
    // Once the panel is out, g_leaving stays set over as many frames as the last fade needs, and
    // only then does the state change to the garden.
    if (g_leaving && !fading) {
        g_leaving = false;
        GardenEntryMode = kGardenFromShop;
        SetGameState(kStateGarden);
        return false;
    }
    return true;
}

void SM_Frame() {
    // After the switch to the garden nothing more of the shop is drawn this frame.
    if (!SM_Update()) return;
    Tut_OnFrame();
    plat::Cls();
    Garden_DrawScene();
    SM_DrawStall();
    Gfx_DrawLayerFront();
}
