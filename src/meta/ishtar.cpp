// The goddess's judgement: her counters per castle, the checks after won
// levels, plantings and the play button, the bonus she chooses and where a
// pending mood is delivered.
#include "meta/ishtar.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "core/log.h"
#include "meta/castle.h"
#include "meta/tutorial.h"
#include "meta/plant.h"
#include "platform/random.h"
#include "play/game_counters.h"

// Decides the goddess's mood from the garden's state and starts the matching action. IshtarMood
// holds one pending mood, -1 for none: the checks set it, and the event functions for won levels,
// plantings, menu entries and the garden exit run the checks or deliver it. A running tutorial
// holds back most deliveries, and the mood then waits for a later event. Per-castle counters carry
// streaks from one level to the next, so the order in which an exit runs its checks and records
// its enjoyment matters.
int IshtarMood = -1;
int IshtarMoodPrev = -1;
int IshtarBonusKind = 0;
int IshtarBonusSlot = -1;
int IshtarPlantedCnt = 0;
int IshtarEarlyHappyCnt = 0;
int IshtarDlgFrames = 0;

// The bonus draws go through this replaceable function, so a caller can set the outcome.
std::function<int(int, int)> IshtarRandomInt = [](int lo, int hi) { return plat::GameRandom().Int(lo, hi); };
std::function<float(float, float)> IshtarRandomReal = [](float lo, float hi) { return plat::GameRandom().Real(lo, hi); };

namespace {

Castle* Crt() { return Castle_Current(); }
float Joy(Castle& c) { return c.Compute_Enjoyment(0, -1); }
float Target(const Castle& c) { return static_cast<float>(c.enjoyment_target); }

// The planted flowers of the current castle (not the one on the mouse).
template <typename Fn>
void ForEachPlant(Fn&& fn) {
    for (const PlantRef& p : Plants)
        if (p && !p->destroyed && p->castle_id == CastleCrt && p->life_state != 0) fn(*p);
}

int PlantsWith(bool (*wants)(const Plant&)) {
    int n = 0;
    ForEachPlant([&](const Plant& p) { n += wants(p) ? 1 : 0; });
    return n;
}

bool AnyKindLocked(const Castle& c) {
    return std::any_of(c.plants_info.begin(), c.plants_info.end(), [](const CastlePlantInfo& i) { return i.available == 0; });
}

// The first of the locked kinds at the lowest price, -1 none.
int CheapestLocked(const Castle& c) {
    int best = -1;
    for (int i = 0; i < static_cast<int>(c.plants_info.size()); ++i) {
        const CastlePlantInfo& info = c.plants_info[static_cast<std::size_t>(i)];
        if (info.available != 0) continue;
        // The strict comparison keeps the earliest kind on a tie: prices 50, 30, 30 give index 1.
        if (best < 0 || info.price < c.plants_info[static_cast<std::size_t>(best)].price) best = i;
    }
    return best;
}

void DeliverPleased(int bonus_kind) {
    // A bonus is handed over in the menu it belongs to; on a mismatch the mood stays pending until
    // the right menu is entered.
    if (TutCrt != -1 || IshtarMood != kIshtarPleased || IshtarBonusKind != bonus_kind) return;
    Ishtar_Action_Happy();
}

}  // namespace

int Ishtar_CheapestLockedKind(const Castle& c) { return CheapestLocked(c); }

void Ishtar_Reset(Castle& castle) {
    // Reads the same list of values before and after the reset, so a comparison shows whether
    // anything changed. A value added to the reset belongs here too.
    auto state = [&castle] {
        return std::make_tuple(castle.enjoyment_onentry, castle.enjoyment_onexit, castle.ishtar_cnt_angry,
                               castle.ishtar_cnt2_angry, castle.ishtar_cnt_unhappy, castle.ishtar_cnt_happy, IshtarMood,
                               IshtarDlgFrames, IshtarPlantGiven, IshtarFirstBonus, IshtarFirstTimeTriggered,
                               ishtarVeryfirsttimetriggered, IshtarPlantedCnt, IshtarSeqFn);
    };
    const auto before = state();
    // With the exit value at -1 and a positive target, the drop test in Ishtar_Check_Unhappy
    // cannot hold until an exit has recorded a real one.
    castle.enjoyment_onentry = castle.enjoyment_onexit = -1.0f;
    // Starting at -1 makes the first count in Ishtar_Check_Angry reach 0, which is still below its
    // threshold of 1.
    castle.ishtar_cnt_angry = -1;
    castle.ishtar_cnt2_angry = castle.ishtar_cnt_unhappy = castle.ishtar_cnt_happy = 0;
    IshtarMood = -1;
    IshtarDlgFrames = 0;
    IshtarPlantGiven = -1;
    IshtarFirstBonus = 1;
    IshtarFirstTimeTriggered = 0;
    ishtarVeryfirsttimetriggered = 0;
    IshtarPlantedCnt = 0;
    IshtarSeqFn = nullptr;
    // Each of the seven castles is reset as it is made at start-up: the line marks only a
    // reset that made her forget something.
    if (state() != before) Log("reset Ishtar values");
}

void Ishtar_OnLevelWinAll() {
    Castle* c = Crt();
    if (!c) return;
    // The baseline for the level's gain. It is taken right before the check below, so in that call
    // the streak test is the one that can succeed.
    c->enjoyment_onentry = Joy(*c);
    IshtarPlantedCnt = 0;
    IshtarEarlyHappyCnt = 0;
    IshtarDlgFrames = 0;
    // A mood still waiting for delivery is not replaced.
    if (IshtarMood == -1) Ishtar_Check_Happy();
}

void Ishtar_Check_Happy() {
    Castle* c = Crt();
    if (!c) return;
    // Two plants with pests of 2 or more, or water of 3.5 or less, rule out a pleased mood
    // whatever the enjoyment.
    const int bad = PlantsWith([](const Plant& p) { return p.pests >= 2.0f || p.water <= 3.5f; });
    if (bad >= 2) {
        Log("Ishtar_Check_Happy:bad plants - no happy ishtar");
        return;
    }
    const float joy = Joy(*c), t = Target(*c);
    bool pleased = false;
    // Needs more than half the target now and at least one earlier garden exit above half, counted
    // in Ishtar_OnGardenMainExit.
    if (joy > 0.5f * t && c->ishtar_cnt_happy >= 1) {
        Log("Ishtar_Check_Happy: Ishtar happy for enj > threshold");
        pleased = true;
    } else if (joy - c->enjoyment_onentry > 0.2f * t) {
        Log("Ishtar_Check_Happy: special joy for good flower business !");
        // With a target of 200 the gain must exceed 40: from 50 to 95 passes. Moving the baseline
        // to 95 keeps the same gain from pleasing her twice.
        c->enjoyment_onentry = joy;
        pleased = true;
    }
    if (!pleased) return;
    IshtarMood = kIshtarPleased;
    c->ishtar_cnt_happy = 0;
    IshtarMoodPrev = -1;
    Ishtar_ChooseBonus();
    Log("Ishtar_Check_Happy: ishtar happy! bonus = " + std::to_string(IshtarBonusKind));
}

void Ishtar_Check_Happy_Lv2() {
    Castle* c = Crt();
    // The early counter is zeroed on a level win, so this path pleases her at most once between
    // wins.
    if (!c || IshtarMood != -1 || IshtarEarlyHappyCnt > 0) return;
    Log("check happy lvl2 - planted : " + std::to_string(IshtarPlantedCnt) + " level : " + std::to_string(LevelCrt));
    // Applies to levels 3 to 5 and needs at least one planting since the last win.
    if (IshtarPlantedCnt < 1 || LevelCrt < 3 || LevelCrt > 5) return;
    IshtarMood = kIshtarPleased;
    c->ishtar_cnt_angry = 0;
    IshtarMoodPrev = -1;
    c->ishtar_cnt_happy = 0;
    ++IshtarEarlyHappyCnt;
    Ishtar_ChooseBonus();
    Log("Ishtar_Check_Happy_Lv2: ishtar happy! bonus = " + std::to_string(IshtarBonusKind));
}

void Ishtar_ChooseBonus() {
    Castle* c = Crt();
    if (!c) return;
    // Choosing a bonus also calms her: the anger count starts over.
    c->ishtar_cnt_angry = 0;
    if (!AnyKindLocked(*c)) {
        IshtarBonusKind = IshtarRandomInt(1, 2);
    } else if (IshtarFirstBonus == 1) {
        // While a kind is still locked, her first bonus is always a flower; the flag is then spent
        // and later ones are drawn.
        IshtarBonusKind = kBonusFlower;
        IshtarFirstBonus = 0;
    } else {
        const int r = IshtarRandomInt(1, 100);
        // Out of 100, draws 1 to 40 give a flower, 41 to 70 resources and 71 to 100 money.
        IshtarBonusKind = r <= 40 ? kBonusFlower : r <= 70 ? kBonusResources : kBonusMoney;
    }
    if (IshtarBonusKind == kBonusFlower) {
        IshtarBonusSlot = CheapestLocked(*c);
        IshtarPlantGiven = IshtarBonusSlot >= 0 ? c->plants_info[static_cast<std::size_t>(IshtarBonusSlot)].ptype : -1;
        Log("happy plant=" + std::to_string(IshtarPlantGiven));
    } else if (IshtarBonusKind == kBonusResources) {
        Log("will give BRC... really ?" + std::to_string(c->crt_level) + "  max " + std::to_string(c->levels_no));
        // At the castle's last level resources turn into money: with 5 levels that is from
        // crt_level 4 on. The kind must be settled here, as it decides which menu delivers it.
        if (c->crt_level >= c->levels_no - 1) {
            Log("Finally no ?");
            IshtarBonusKind = kBonusMoney;
        }
    }
}

void Ishtar_OnGardenBuildEntry() { DeliverPleased(kBonusResources); }
void Ishtar_OnGardenMainEntry() { DeliverPleased(kBonusMoney); }
void Ishtar_OnGardenPlantEntry() { DeliverPleased(kBonusFlower); }

void Ishtar_OnPlanted() {
    Castle* c = Crt();
    if (!c) return;
    Log("------------");
    ++IshtarPlantedCnt;
    // A planting takes back one step of unhappiness, never below 0.
    c->ishtar_cnt_unhappy = std::max(c->ishtar_cnt_unhappy - 1, 0);
    if (LevelCrt <= 3) {
        // Up to level 3 the first meeting replaces whatever mood was pending, until its trigger
        // flag is 1.
        if (ishtarVeryfirsttimetriggered != 1) IshtarMood = kIshtarFirstMeeting;
        else
            Log("Ishtar_Check_VeryFirstTime: passed here level " + std::to_string(LevelCrt) + " Ishtar state " +
                std::to_string(IshtarMood) + " trigger " + std::to_string(ishtarVeryfirsttimetriggered));
    }
    // Runs after the first meeting is set and overrides it when both apply. It needs a locked kind
    // and at least four growing plants.
    if (IshtarFirstTimeTriggered != 1 && AnyKindLocked(*c) &&
        PlantsWith([](const Plant& p) { return p.life_state >= 1; }) >= 4) {
        IshtarMood = kIshtarWantsFlowers;
        Log("ishtar first time triggered!");
    }
    // Acts only on a mood of -1, so neither of the two moods set above is lost to it.
    Ishtar_Check_Happy_Lv2();
    if (IshtarMood == kIshtarFirstMeeting) {
        // The first meeting closes a running tutorial, while the other moods stop at the tutorial
        // test below and stay pending.
        Tut_Close(1);
        Log("Ishtar_OnPlanted: Run Very First Ishtar action");
        Ishtar_Action_VeryFirstTime();
        return;
    }
    if (TutCrt != -1) {
        Log("Ishtar_OnPlanted: First Ishtar but tut active " + std::to_string(TutCrt));
        return;
    }
    Log("Ishtar_OnPlanted: Ishtar State on Planted " + std::to_string(IshtarMood));
    if (ishtarVeryfirsttimetriggered == 1)
        Log("Ishtar_OnPlanted: very first time triggered  Ishtar state " + std::to_string(IshtarMood) + " trigger 1");
    if (IshtarMood == kIshtarWantsFlowers) Ishtar_Action_WantFlowers();
    else if (IshtarMood == kIshtarPleased) Ishtar_Action_Happy();
}

int Ishtar_OnPlantMenuAction() {
    // The result is 0 only when her pleased action was started here; a tutorial or another mood
    // gives 1.
    if (TutCrt != -1) return 1;
    Ishtar_Check_Happy();
    if (IshtarMood != kIshtarPleased) return 1;
    Ishtar_Action_Happy();
    Ishtar_OkThenSlidePlantMenu();
    return 0;
}

int Ishtar_OnGardenMainExit() {
    Castle* c = Crt();
    if (!c) return 1;
    bool triggered = true;
    // An already pending mood skips both checks and counts as triggered. Otherwise anger is tried
    // first, and unhappiness only if that left no mood.
    if (IshtarMood == -1) {
        Ishtar_Check_Angry();
        if (IshtarMood == -1) Ishtar_Check_Unhappy();
        if (IshtarMood == -1) triggered = false;
    }
    if (triggered) {
        Log("Ishtar_OnGardenMainExit: Ishtar triggered here state=" + std::to_string(IshtarMood));
        if (TutCrt == -1) {
            if (IshtarMood == kIshtarAngry) Ishtar_Action_Angry();
            else if (IshtarMood == kIshtarUnhappy || IshtarMood == kIshtarUnhappyAt80 ||
                     IshtarMood == kIshtarFirstUnhappy || IshtarMood == kIshtarNothingPlanted)
                Ishtar_Action_Unhappy();
        }
    }
    const float joy = Joy(*c);
    // Stored after the checks, because Ishtar_Check_Unhappy compares against the previous exit's
    // value. Stored earlier, it would compare the enjoyment with itself and never see a drop.
    c->enjoyment_onexit = joy;
    // Counts exits in a row above half the target; one at or below half ends the streak.
    if (joy > 0.5f * Target(*c)) ++c->ishtar_cnt_happy;
    else c->ishtar_cnt_happy = 0;
    // Remembered for the next exit, where an unhappy mood at levels 4 to 7 can turn straight into
    // anger.
    IshtarMoodPrev = IshtarMood;
    return triggered ? 0 : 1;
}

void Ishtar_Check_Angry() {
    Castle* c = Crt();
    if (!c || LevelCrt < 3) return;
    const float joy = Joy(*c), t = Target(*c);
    // From level 6 an exit without plantings and below 95 percent of the target adds to the
    // unhappy count, and the fourth sets the mood. The anger test still follows and may replace
    // it.
    if (LevelCrt > 5 && IshtarPlantedCnt == 0 && joy < 0.95f * t) {
        ++c->ishtar_cnt_unhappy;
        Log("nothing planted, Ishtar Unhappy level : " + std::to_string(c->ishtar_cnt_unhappy));
        if (c->ishtar_cnt_unhappy >= 4) {
            c->ishtar_cnt_unhappy = 0;
            IshtarMood = kIshtarNothingPlanted;
            Log("nothing planted for too long, Ishtar Unhappy !");
        }
    }
    if (c->ishtar_cnt2_angry >= 100) return;
    ++c->ishtar_cnt_angry;
    Log("Ishtar_Check_Angry(): ishtar angry counter " + std::to_string(c->ishtar_cnt_angry) +
        "- state :" + std::to_string(IshtarMood) + "  - previous state :" + std::to_string(IshtarMoodPrev));
    // Level 3 only advances the counter. After a reset it goes from -1 to 0 there and to 1 at
    // level 4, where anger becomes possible.
    if (c->ishtar_cnt_angry < 1 || LevelCrt <= 3) return;
    // Being unhappy at the last exit is enough here; the plants are not scored.
    if (LevelCrt >= 4 && LevelCrt <= 7 &&
        (IshtarMoodPrev == kIshtarFirstUnhappy || IshtarMoodPrev == kIshtarUnhappy || IshtarMoodPrev == kIshtarUnhappyAt80)) {
        Log("Ishtar previously Unhappy " + std::to_string(IshtarMood) + " angryness " + std::to_string(c->ishtar_cnt_angry));
        IshtarMood = kIshtarAngry;
        c->ishtar_cnt_angry = 0;
        ++c->ishtar_cnt2_angry;
        return;
    }
    // An empty garden scores the full 3. Otherwise plants from life state 2 on add up: enjoyment
    // 3.0 adds 1 and 2.5 adds 1 + 2, so one poor plant or three mediocre ones reach the threshold.
    int score = 3;
    if (GardenPlantCount > 0) {
        score = 0;
        ForEachPlant([&score](const Plant& p) {
            if (p.life_state < 2) return;
            if (p.enjoyment <= 3.25f) score += 1;
            if (p.enjoyment <= 2.75f) score += 2;
            if (p.enjoyment <= 1.5f) score = 3;
        });
    }
    if (score < 3) return;
    if (c->GetLastElemBuilt() <= 0)
        Log("Ishtar_Check_Angry(): ishtar angry but nothing to destroy !! ID :" + std::to_string(c->id));
    // From 80 percent of the target anger softens to unhappiness, and the castle's plants take two
    // extra level updates instead. ishtar_cnt_angry is not cleared, so she can be tested again at
    // the next exit.
    if (joy >= 0.8f * t) {
        Log("Ishtar_Check_Angry(): ishtar angry but joymeter > 80 % so she is just unhappy!");
        IshtarMood = kIshtarUnhappyAt80;
        c->ishtar_cnt_unhappy = 0;
        for (const PlantRef& p : Plants)
            if (p && !p->destroyed && p->castle_id == CastleCrt)
                for (int twice = 0; twice < 2; ++twice) p->UpdateOnLevelWin(0);
        return;
    }
    // Any planting since the last win also softens anger, here without touching the plants.
    if (IshtarPlantedCnt > 0) {
        Log("Ishtar_Check_Angry(): ishtar angry but something was planted, so she is just unhappy!");
        IshtarMood = kIshtarUnhappy;
        c->ishtar_cnt_unhappy = 0;
        return;
    }
    Log("Ishtar_Check_Angry(): ishtar angrrrry!");
    IshtarMood = kIshtarAngry;
    c->ishtar_cnt_angry = 0;
    ++c->ishtar_cnt2_angry;
}

void Ishtar_Check_Unhappy() {
    Castle* c = Crt();
    if (!c || LevelCrt <= 3) return;
    const float joy = Joy(*c), t = Target(*c);
    // A drop counts when joy is under both the last exit's value and 95 percent of the target, and
    // that last value was above 10 percent. With a target of 200, going from 120 to 110 counts.
    if (joy < c->enjoyment_onexit && joy < 0.95f * t && c->enjoyment_onexit > 0.1f * t) {
        ++c->ishtar_cnt_unhappy;
        // The third drop sets the mood. The count is shared with the nothing-planted test and
        // lowered by plantings, so the drops need not be consecutive.
        if (c->ishtar_cnt_unhappy >= 3) {
            Log("ishtar unhappy!");
            IshtarMood = kIshtarUnhappy;
            c->ishtar_cnt_unhappy = 0;
        } else {
            // A first or second drop ends the check here, so the nearly empty garden below is not
            // considered on that exit.
            return;
        }
    }
    // At levels 4 and 5 a garden with at most one plant gives the first-unhappy mood, even over
    // one just set above.
    if ((LevelCrt == 4 || LevelCrt == 5) && GardenPlantCount <= 1) {
        Log("ishtar First unhappy!");
        IshtarMood = kIshtarFirstUnhappy;
    }
}
