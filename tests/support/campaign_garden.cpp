#include "support/campaign_garden.h"

#include <algorithm>
#include <array>

#include "board/board.h"
#include "core/game_state.h"
#include "meta/build_menu.h"
#include "meta/castle.h"
#include "meta/castle_boxes.h"
#include "meta/garden.h"
#include "meta/garden_cursor.h"
#include "meta/garden_menu.h"
#include "meta/ishtar.h"
#include "meta/plant.h"
#include "meta/plant_menu.h"
#include "meta/shop.h"
#include "meta/tutorial.h"
#include "meta/tutorial_box.h"
#include "meta/wallpaper_screen.h"
#include "play/drop_menu.h"
#include "play/game_counters.h"
#include "play/hammer.h"
#include "play/panel.h"
#include "play/spells.h"
#include "support/level_bot.h"
#include "support/tutorial_player.h"
#include "ui/gui_btn.h"
#include "ui/gui_dlg.h"
#include "ui/menu_slide.h"
#include "ui/msgbox.h"

namespace testing_support {

namespace {

// A plant is looked after once it is as dry or as pested as the goddess frowns at.
constexpr float kThirsty = 3.5f, kPested = 2.0f;
// The treasure chests by the level they raise to; a player saves up for the next.
constexpr std::array<int, 3> kChestPrices = {700, 1500, 3000};
constexpr int kLifePrice = 700, kGamblePrice = 200;
// Money kept back for water and pesticide.
constexpr int kCareReserve = 100;
// From this many flowers on, money goes to the next chest first.
constexpr int kFlowersBeforeSaving = 6;
constexpr int kHammerButton = 1, kFirstSpellButton = 2;
// The tutorial's steps that send a new player to the shop and to its Fireball.
constexpr int kTutShopStep = 24, kTutBuySpellStep = 25;
// The steps that count the thousands in the purse (the last two), the one
// about a castle built round a poor garden, and the two about the garden's
// joy reached and fallen.
constexpr int kTutMoneyStep4000 = 41, kTutLastMoneyStep = 42, kTutPoorGardenStep = 47;
constexpr int kTutJoyReachedStep = 48, kTutJoyFellStep = 49;
// The step that points at a flower withering away.
constexpr int kTutWitheringStep = 55;
// Money that waits for spells: a player still learning saves up past five
// thousand first, so that the tutorial counts each thousand on the way.
constexpr int kSpellSavings = 2000, kLearnerSpellSavings = 5500, kLearnerSavings = 5000;

// Whether the menu with this input function is the one a player works in: the
// top dialog, or the one under a tutorial hint laid over it (a hint keeps
// no input of its own).
bool MenuOnTop(DlgFn ui) {
    for (const GUIDlgRef& d : DlgList) {
        if (d->closed || d->UI_Fn == TutHint_Update || d->UI_Fn == TutHint_Click) continue;
        return d->UI_Fn == ui;
    }
    return false;
}

// A spot under one of the plant menu's buttons: a click there is the button's.
bool UnderAButton(int x, int y) {
    constexpr int kMargin = 12;
    for (const GUIBtnRef& b : GP_Buttons)
        if (b && !(b->states & kBtnHidden) && x >= b->hit_x_left - kMargin && x <= b->hit_x_right + kMargin &&
            y >= b->hit_y_top - kMargin && y <= b->hit_y_bottom + kMargin)
            return true;
    return false;
}

bool Usable(const GUIBtn* b) { return b && (b->states & (kBtnDisabled | kBtnHidden)) == 0; }

// The flowers of the current garden that stand (not held, not dead).
std::vector<Plant*> GardenFlowers() {
    std::vector<Plant*> out;
    for (const PlantRef& p : Plants)
        if (p && !p->destroyed && p->castle_id == CastleCrt && p->life_state >= 1 && !(p->states & kPlantHeld) &&
            p->img_crt >= 0)
            out.push_back(p.get());
    return out;
}

bool NeedsWater(const Plant& p) { return p.life_state >= 2 && p.water <= kThirsty && p.water > 0; }
bool NeedsSpray(const Plant& p) { return p.life_state >= 2 && p.pests >= kPested && p.pests <= 5; }

int SpellSavings() { return Tutorial_Waits(kTutLastMoneyStep) ? kLearnerSpellSavings : kSpellSavings; }

// Once the tutorial has praised the joy reached, it waits to tell the
// learner that the joy fell.
bool WaitingForTheJoyToFall() { return Tut_IsDone(kTutJoyReachedStep) && Tutorial_Waits(kTutJoyFellStep); }

// The goddess's moods whose scenes scold the garden.
bool Displeased(int mood) {
    return mood == kIshtarUnhappy || mood == kIshtarAngry || mood == kIshtarUnhappyAt80 || mood == kIshtarFirstUnhappy ||
           mood == kIshtarNothingPlanted;
}

// Until the tutorial has shown a flower withering away, a learner leaves one
// flower to itself: the first that stands, until it is gone.
const Plant* ForsakenFlower() {
    if (!Tutorial_Waits(kTutWitheringStep)) return nullptr;
    for (const PlantRef& p : Plants)
        if (p && !p->destroyed && p->castle_id == CastleCrt && p->life_state >= 2 && !(p->states & kPlantHeld))
            return p.get();
    return nullptr;
}

int ChestPrice() { return ColorResLevel < 3 ? kChestPrices[static_cast<std::size_t>(ColorResLevel)] : 0; }

// The colour resources the current castle's unbuilt parts still cost (as
// their buttons show it).
int ResourcesStillNeeded() {
    const Castle* c = Castle_Current();
    if (!c) return 0;
    int need = 0;
    for (int level = c->crt_level; level < c->levels_no; ++level)
        for (const CastleElem* e : c->LevelElems(level)) {
            if (e->built) continue;
            for (int i = 0; i < e->prices.count; ++i)
                if (e->prices.type[static_cast<std::size_t>(i)] >= 2) need += e->prices.value[static_cast<std::size_t>(i)];
        }
    return need;
}

// What a player keeps back from flowers: the next chest, once the garden has
// a few and while the castle waits for resources more than for its garden.
int FlowerReserve() {
    int reserve = kCareReserve;
    // The last thousand the tutorial counts is saved up for, flowers or not.
    if (Tut_IsDone(kTutMoneyStep4000) && Tutorial_Waits(kTutLastMoneyStep)) reserve = kLearnerSavings;
    if (ColorResLevel < 3 && GameBoard.LevelCrt >= 5 &&
        static_cast<int>(GardenFlowers().size()) >= kFlowersBeforeSaving && ResourcesStillNeeded() > ColorRes_Total())
        reserve += ChestPrice();
    return reserve;
}

}  // namespace

void CampaignGarden::Press(const GUIBtn& b) { h_->PressButton(b); }

bool CampaignGarden::LettingTheGardenGo() const { return WaitingForTheJoyToFall() && !goddess_frowned_; }

void CampaignGarden::NewVisitIfLevelChanged() {
    if (visit_.level == GameBoard.LevelCrt) return;
    visit_ = GardenVisit{};
    visit_.level = GameBoard.LevelCrt;
    untreatable_.clear();
}

bool CampaignGarden::Step(std::string& fault) {
    NewVisitIfLevelChanged();
    if (Tutorial_Answer(*h_)) return true;
    if (Ishtar_DialogUp() && Ishtar_OkButton()) {
        ++tally.goddess_scenes;
        if (IshtarMood == kIshtarAngry) ++tally.goddess_strikes;
        if (WaitingForTheJoyToFall() && Displeased(IshtarMood)) goddess_frowned_ = true;
        Press(*Ishtar_OkButton());
        return true;
    }
    if (IshtarSeqFn) {
        h_->RunFrames(5);  // lightning on the last part built
        return true;
    }
    if (CastleCompletion()) return true;
    if (GameState == kStateShop) return Shop();
    if (MenuSlideType != kSlideIdle) {
        h_->RunFrames(1);
        return true;
    }
    if (MenuOnTop(GB_OnUpdate)) return BuildMenu();
    if (MenuOnTop(GP_OnUpdate)) return PlantMenu();
    if (MenuOnTop(GM_OnUpdate)) return GardenMenu(fault);
    if (Dlg_IsTop(MsgBox_CastlesCompleted_UI) && !MsgBoxBtns.empty()) {
        Press(*MsgBoxBtns[0]);
        return true;
    }
    h_->RunFrames(1);
    return true;
}

bool CampaignGarden::CastleCompletion() {
    if (Dlg_IsTop(MsgBox_CastleCompleted_UI) && !MsgBoxBtns.empty()) {
        ++tally.castles_completed;
        Press(*MsgBoxBtns[0]);
        return true;
    }
    if (Dlg_IsTop(Wall_UI) && WallCtrls[kWallBack]) {
        // The city's wallpaper, then on into the next city.
        Press(*WallCtrls[kWallBack]);
        return true;
    }
    if (Dlg_IsTop(MsgBox_CastlesCompletedPic_UI)) {
        h_->Click(400, 300);
        h_->RunFrames(3);
        return true;
    }
    const Castle* c = Castle_Current();
    if (!c || c->completed_anim_state < 0) return false;
    if (c->completed_anim_state == 3) {
        h_->Type(" ");  // the garden waits for a key before the wallpaper
        h_->RunFrames(2);
        return true;
    }
    if (c->completed_anim_state == 4) return false;
    h_->RunFrames(2);
    return true;
}

bool CampaignGarden::BuildMenu() {
    if (GB_PartFading) {
        h_->RunFrames(2);
        return true;
    }
    for (const GUIBtnRef& b : GB_PartButtons)
        if (Usable(b.get())) {
            ++tally.parts_bought;
            Press(*b);
            return true;
        }
    Press(*GB_BackButton);
    return true;
}

bool CampaignGarden::PlantMenu() {
    if (PlantHeld) return PlaceHeldFlower();
    if (Care()) return true;
    if (GardenTool != -1) {
        // A tool on the mouse with nothing left to treat: put it back.
        h_->Click(400, 300, 2);
        h_->RunFrames(2);
        return true;
    }
    if (PlantOne()) return true;
    visit_.planted = true;
    Press(*GP_Buttons[kGPDone]);
    return true;
}

bool CampaignGarden::Care() {
    if (LettingTheGardenGo()) return false;
    std::vector<Plant*> thirsty, pested;
    const Plant* forsaken = ForsakenFlower();
    for (Plant* p : GardenFlowers()) {
        if (p == forsaken || std::find(untreatable_.begin(), untreatable_.end(), p) != untreatable_.end()) continue;
        if (NeedsWater(*p)) thirsty.push_back(p);
        if (NeedsSpray(*p)) pested.push_back(p);
    }
    for (int tool : {0, 1}) {
        const std::vector<Plant*>& need = tool == 0 ? thirsty : pested;
        if (need.empty()) continue;
        const int charges = tool == 0 ? WaterCharges : PesticideCharges;
        if (charges <= 0) {
            const GUIBtn* buy = GP_Buttons[tool == 0 ? kGPBuyWater : kGPBuyPesticide].get();
            if (!Usable(buy)) continue;
            ++tally.charges_bought;
            Press(*buy);
            return true;
        }
        if (GardenTool != tool) {
            Press(*GP_Buttons[tool == 0 ? kGPWater : kGPPesticide]);
            return true;
        }
        // One charge treats every plant under the rings: the spot near the
        // first plant that also reaches most of the others.
        Plant* p = need.front();
        int best = 0, best_x = 0, best_y = 0;
        for (int dy : {-10, -30, 0, -50})
            for (int dx : {-15, 15, -40, 40, 0}) {
                h_->MoveMouse(p->x + dx, p->y + dy);
                h_->RunFrames(1);
                if (std::find(GardenHovered.begin(), GardenHovered.end(), p) == GardenHovered.end()) continue;
                if (std::find(GardenHovered.begin(), GardenHovered.end(), forsaken) != GardenHovered.end()) continue;
                int reached = 0;
                for (const Plant* q : need)
                    reached += std::find(GardenHovered.begin(), GardenHovered.end(), q) != GardenHovered.end() ? 1 : 0;
                if (reached > best) best = reached, best_x = p->x + dx, best_y = p->y + dy;
            }
        if (best == 0) {
            untreatable_.push_back(p);
            return true;
        }
        h_->MoveMouse(best_x, best_y);
        h_->RunFrames(1);
        h_->Click(best_x, best_y);
        h_->RunFrames(2);
        ++(tool == 0 ? tally.waterings : tally.sprayings);
        return true;
    }
    return false;
}

bool CampaignGarden::PlantOne() {
    if (visit_.garden_full || LettingTheGardenGo()) return false;
    Castle* c = Castle_Current();
    if (!c) return false;
    const float joy = c->Compute_Enjoyment(0, -1);
    if (joy >= static_cast<float>(c->enjoyment_target)) return false;
    // A learner puts up the last build level's parts before more flowers,
    // and so hears that the castle stands in a poor garden.
    if (Tutorial_Waits(kTutPoorGardenStep) && c->crt_level >= c->levels_no - 1 && ResourcesStillNeeded() > 0)
        return false;
    const int reserve = FlowerReserve();
    GUIBtn* best = nullptr;
    float best_worth = 0;
    for (int i = 0; GUIBtn* b = GP_FlowerButton(i); ++i) {
        if (!Usable(b) || Money - b->data3 < reserve || b->data3 <= 0) continue;
        const float gain = c->Compute_Enjoyment(1, b->data1) - joy;
        const float worth = gain / static_cast<float>(b->data3);
        if (gain > 0 && worth > best_worth) best = b, best_worth = worth;
    }
    if (!best) return false;
    Press(*best);
    return true;
}

bool CampaignGarden::PlaceHeldFlower() {
    const Castle* c = Castle_Current();
    auto may_plant = [] {
        for (const PlantRef& p : Plants)
            if ((p->states & kPlantHeld) && (p->states & kPlantMayPlant)) return true;
        return false;
    };
    const int y_min = c ? std::max(c->plant_y_min, 0) : 300;
    const int y_max = c ? std::min(c->plant_y_max, 590) : 590;
    // Close together, front rows first and from the middle out, so that one
    // charge of water or pesticide reaches many of them.
    for (int y = y_max - 10; y > y_min; y -= 24)
        for (int i = 0; i < 36; ++i) {
            const int x = 400 + (i % 2 ? 1 : -1) * ((i + 1) / 2) * 20;
            if (UnderAButton(x, y)) continue;
            h_->MoveMouse(x, y);
            h_->RunFrames(1);
            if (!may_plant()) continue;
            h_->Click(x, y);
            h_->RunFrames(3);
            if (!PlantHeld) ++tally.flowers_planted;
            return true;
        }
    // No room left: the flower goes back with the right button.
    visit_.garden_full = true;
    h_->Click(400, 300, 2);
    h_->RunFrames(3);
    return true;
}

bool CampaignGarden::GardenMenu(std::string& fault) {
    const bool shop_open = Usable(GM_Buttons[kGMShop].get());
    const bool plant_open = Usable(GM_Buttons[kGMPlant].get());
    if (TutCrt == kTutShopStep && shop_open) {
        // The tutorial points at the shop: its lesson is a spell.
        ++tally.shop_visits;
        Press(*GM_Buttons[kGMShop]);
        return true;
    }
    if (shop_open && !visit_.shopped) {
        const bool wants = (ColorResLevel < 3 && Money >= ChestPrice()) || (!gambled_ && Money >= kGamblePrice) ||
                           (Lives <= 1 && Money >= kLifePrice) || (ColorResLevel >= 3 && Money >= SpellSavings());
        if (wants) {
            visit_.shopped = true;
            visit_.planted = false;  // what is left after the shop may go to flowers
            ++tally.shop_visits;
            Press(*GM_Buttons[kGMShop]);
            return true;
        }
    }
    if (plant_open && !visit_.planted) {
        Press(*GM_Buttons[kGMPlant]);
        return true;
    }
    if (IshtarMood == kIshtarPleased && !visit_.build_asked) {
        // Her gift of resources waits for the build menu.
        visit_.build_asked = true;
        Press(*GM_Buttons[kGMBuild]);
        return true;
    }
    Press(*GM_Buttons[kGMPlay]);
    if (GameState == kStateGarden && MenuSlideType == kSlideIdle && Dlg_IsTop(GM_OnUpdate) && !Ishtar_DialogUp()) {
        // Play did not lead on: a player looks through the menus again.
        if (++visit_.play_refused > 6) {
            fault = "the garden's Play does not lead on (goddess mood " + std::to_string(IshtarMood) + ", tutorial step " +
                    std::to_string(TutCrt) + ", level " + std::to_string(GameBoard.LevelCrt) + ")";
            return false;
        }
        visit_.planted = false;
        visit_.build_asked = false;
    }
    return true;
}

bool CampaignGarden::Shop() {
    if (Dlg_IsTop(MsgBox_ShopInfo_UI) && !MsgBoxBtns.empty()) {
        Press(*MsgBoxBtns[0]);  // what the gamble box held
        return true;
    }
    if (DropMenuState != kDropStill || SM_AnyFading()) {
        h_->RunFrames(1);
        return true;
    }
    auto button = [](int id) { return SM_Buttons[static_cast<std::size_t>(id)].get(); };
    // Counted when the counters show the purchase (a stale button may buy nothing).
    auto bought_so_far = [] {
        int spells = 0;
        for (int s = 0; s < kSpellCount; ++s) spells += Spell_GetLevel(GameSpells, s) + 1;
        return std::array<int, 3>{ColorResLevel, spells, Lives};
    };
    auto buy = [&](int id, int& count) {
        const auto before = bought_so_far();
        Press(*button(id));
        if (id == kSmLife) h_->RunFrames(20);  // a life fades out before it is paid
        if (id == kSmGamble || bought_so_far() != before) ++count;
        return true;
    };
    constexpr int kFireballButton = kSmSpell0 + static_cast<int>(kSpellFireball);
    if (TutCrt == kTutBuySpellStep && Usable(button(kFireballButton)))
        return buy(kFireballButton, tally.spells_bought);  // what the tutorial's box asks
    if (Usable(button(kSmTreasure))) return buy(kSmTreasure, tally.chests_bought);
    if (Lives <= 1 && Usable(button(kSmLife))) return buy(kSmLife, tally.lives_bought);
    if (!gambled_ && Usable(button(kSmGamble))) {
        gambled_ = true;
        return buy(kSmGamble, tally.gambles);
    }
    if (ColorResLevel >= 3 && Money >= SpellSavings())
        for (int s = 0; s < kSpellCount; ++s)
            if (Usable(button(kSmSpell0 + s))) return buy(kSmSpell0 + s, tally.spells_bought);
    if (Usable(button(kSmBack))) {
        Press(*button(kSmBack));
        return true;
    }
    h_->RunFrames(1);
    return true;
}

bool CampaignGarden::UseToolOnStuckBoard() {
    const Board& b = GameBoard;
    // The cell whose clearing strips most: the most tile layers, low on the board when equal.
    auto target = [&b](int& tx, int& ty) {
        int best = -1;
        for (int y = 0; y < b.TableDY; ++y)
            for (int x = 0; x < b.TableDX; ++x) {
                const Table_cell& c = b.Cell(x, y);
                if (c.void_ || !c.piece_id) continue;
                const int worth = c.background * 64 + y;
                if (worth > best) best = worth, tx = x, ty = y;
            }
        return best >= 0;
    };
    int tx = 0, ty = 0;
    if (HammerState == kHammerArmed || Spells_AnyWaiting(GameSpells)) {
        if (!target(tx, ty)) return false;
        LevelBot::ClickCell(*h_, tx, ty);
        h_->RunFrames(3);
        return true;
    }
    if (h_->Frame() - last_tool_frame_ < 60) return false;
    last_tool_frame_ = h_->Frame();
    const GUIBtn* hammer = PanelSpellBtns[kHammerButton].get();
    if (HammerState == kHammerReady && !HammersLocked && Usable(hammer)) {
        ++tally.hammers;
        Press(*hammer);
        return true;
    }
    for (int s = 0; s < kSpellCount; ++s) {
        const GUIBtn* spell = PanelSpellBtns[static_cast<std::size_t>(kFirstSpellButton + s)].get();
        if (Spell_GetLevel(GameSpells, s) < 0 || !Usable(spell)) continue;
        ++tally.spells_cast;
        Press(*spell);
        return true;
    }
    return false;
}

}  // namespace testing_support
