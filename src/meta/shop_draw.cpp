// Drawing the shop's stall over the garden: the panel, the money, the
// buttons and the tooltip of the button under the pointer.
#include <string>

#include "core/font_table.h"
#include "core/mouse_state.h"
#include "core/screen.h"
#include "core/text_layout.h"
#include "core/texts.h"
#include "meta/shop.h"
#include "meta/shop_layout.h"
#include "platform/draw.h"
#include "play/drop_menu.h"
#include "play/game_counters.h"
#include "ui/dlg_images.h"
#include "ui/gui_dlg.h"

namespace {

constexpr int kInkR = 69, kInkG = 54, kInkB = 39;
constexpr int kMoneyFont = 37;
// The tooltip's words start from 15- and 14-pixel entries of their family:
// the 10-pixel entry the layout names is too small to read in the box.
constexpr int kTipBodyFont = 28, kTipDearFont = 27, kTipBuyFont = 35;

// A text's fitted font, worked out again only when the text changes.
struct FittedText {
    std::string text;
    int font = -1;
    int Select(const std::string& t, int from, int w, int h) {
        if (font < 0 || t != text) {
            text = t;
            font = FitFont(text, from, w, h);
        }
        Font_Select(font);
        return font;
    }
};
FittedText g_tip_body, g_tip_buy, g_tip_dear;

void DrawTooltip() {
    const ShopHoveredTip h = SM_HoveredTooltip();
    if (!h.button || h.tip.text.empty()) return;
    const ShopTipPlace p = Shop_TooltipPlace(MouseX, MouseY, SM_TooltipW, SM_TooltipH, ScreenW, ScreenH);
    plat::SetAlpha(1.0f);
    plat::SetColor(255, 255, 255);
    plat::DrawImage(DlgFrameNoBtn, static_cast<float>(p.x), static_cast<float>(p.y));
    plat::SetColor(kInkR, kInkG, kInkB);
    g_tip_body.Select(h.tip.text, kTipBodyFont, 200, 100);
    DrawTextWrapped(h.tip.text, p.x + 30, p.y + 12, 200, 0, 1);
    if (h.tip.line == ShopTipLine::Buy) {
        g_tip_buy.Select(SM_TT_SPELL_BUY, kTipBuyFont, 200, 15);
        DrawTextCentered(SM_TT_SPELL_BUY, p.x + SM_TooltipW / 2, p.y + 127);
    } else if (h.tip.line == ShopTipLine::TooDear) {
        g_tip_dear.Select(SM_TT_SPELL_DISABLED_BY_PRICE, kTipDearFont, 200, 18);
        DrawTextCentered(SM_TT_SPELL_DISABLED_BY_PRICE, p.x + SM_TooltipW / 2 + 10, p.y + 127);
    }
    plat::SetColor(255, 255, 255);
}

}  // namespace

ShopHoveredTip SM_HoveredTooltip() {
    ShopHoveredTip h;
    if (Dlg_AnyOpen()) return h;
    // The first visible button under the pointer, by the buttons' own edges.
    for (const GUIBtnRef& b : SM_Buttons) {
        if (!b || (b->states & kBtnHidden) || !b->IsUnderMouse()) continue;
        h.button = b.get();
        h.tip = Shop_Tooltip(b->id, SM_Counters(), !(b->states & kBtnDisabled), b->states2 & kShopReasonBits);
        return h;
    }
    return h;
}

void SM_DrawStall() {
    const int y = DropMenu_DrawY();
    plat::SetBlend(plat::kBlendAlpha);
    plat::SetAlpha(1.0f);
    plat::SetColor(255, 255, 255);
    plat::DrawImage(SM_FrameImage, 0, static_cast<float>(y));
    plat::SetColor(231, 231, 253);
    Font_Select(kMoneyFont);
    DrawTextCentered(std::to_string(Money), kShopMoneyX, y + kShopMoneyY);
    plat::SetColor(255, 255, 255);
    for (const GUIBtnRef& b : SM_Buttons)
        if (b) b->Draw();
    DrawTooltip();
}
