// What the shop's buttons buy. Spells, chests and the gamble are paid at
// once; a life, mana, water and pesticide fade their button out first and
// are paid when it has faded. Every purchase asks the rules again when it
// pays: the button's enabled bit can be stale while a tutorial step holds
// the rule, and a stale bit must never buy past the last level or into debt.
#include <algorithm>

#include "core/config.h"
#include "core/log.h"
#include "core/mouse_state.h"
#include "core/player_volumes.h"
#include "core/sound.h"
#include "meta/color_res.h"
#include "meta/saved_game.h"
#include "meta/shop.h"
#include "play/drop_menu.h"
#include "play/game_counters.h"
#include "play/spells.h"
#include "ui/msgbox.h"

namespace {

void PlayShopMoney() {
    SND_PlayObjAtX(SndShopMoney, FxVolume[PlayerCrt], 1.0f, static_cast<float>(MouseX), static_cast<float>(MouseY));
}

// The price of the level on offer now, when it may be paid now; -1 otherwise.
int PayablePrice(const GUIBtn& btn) {
    const ShopCounters c = SM_Counters();
    const std::array<int, 3>& prices = SM_Slots[static_cast<std::size_t>(btn.data3)].price;
    if (!Shop_CanPay(btn.id, c, prices)) return -1;
    return Shop_Offer(btn.id, c, prices).price;
}

void StartFade(GUIBtn* btn) {
    if (SM_AnyFading() || PayablePrice(*btn) < 0) return;
    btn->fade = 2;
}

}  // namespace

void SM_Btn_Spell_Pushed(GUIBtn* btn) {
    Log("SM_Btn_Spell_Pushed");
    if (SM_AnyFading()) return;
    const int price = PayablePrice(*btn);
    if (price < 0) return;
    const int spell = btn->data1;
    const int level = Spell_GetLevel(GameSpells, spell) + 1;
    Spell_SetLevel(GameSpells, spell, level);
    Money_Add(-price);
    PlayShopMoney();
    bool all_at_level = true;
    for (int s = 0; s < kSpellCount; ++s) all_at_level = all_at_level && Spell_GetLevel(GameSpells, s) == level;
    if (all_at_level) {
        ManaLevel_Raise();
        Match_Save(LevelCrt, 0);
        Log("increased mana cap");
    }
    if (level == kShopOfferLevels - 1) {
        Log("last level reached");
        btn->fade = 0;
        btn->states |= kBtnDisabled;
    }
    SM_RefreshSpellButton(spell);
}

void SM_Btn_Treasure_Pushed(GUIBtn* btn) {
    if (SM_AnyFading()) return;
    const int price = PayablePrice(*btn);
    if (price < 0) return;
    ColorResLevel += 1;
    Money_Add(-price);
    PlayShopMoney();
    if (ColorResLevel >= kShopOfferLevels) btn->states |= kBtnDisabled | kBtnHidden;
    SM_RefreshTreasureButton();
}

void SM_Btn_Gamble_Pushed(GUIBtn* btn) {
    if (SM_AnyFading()) return;
    const int price = PayablePrice(*btn);
    if (price < 0) return;
    Money_Add(-price);
    PlayShopMoney();
    MsgBox_ShopInfo_Open();
}

void SM_Btn_Life_Pushed(GUIBtn* btn) { StartFade(btn); }
void SM_Btn_Mana_Pushed(GUIBtn* btn) { StartFade(btn); }
void SM_Btn_Water_Pushed(GUIBtn* btn) { StartFade(btn); }
void SM_Btn_Pests_Pushed(GUIBtn* btn) { StartFade(btn); }

void SM_FadePurchase(GUIBtn* btn) {
    btn->fade = 1;  // back in, bought or not
    const int price = PayablePrice(*btn);
    if (price < 0) return;
    switch (btn->id) {
        case kSmLife: Lives += 1; break;
        case kSmMana: Mana_Add(ManaCap_For(ManaLevel)); break;
        case kSmWater: WaterCharges += 1; break;
        case kSmPests: PesticideCharges += 1; break;
        default: return;
    }
    Money_Add(-price);
    PlayShopMoney();
}

void SM_Btn_Back_Pushed(GUIBtn*) { DropMenu_RiseOut(); }
