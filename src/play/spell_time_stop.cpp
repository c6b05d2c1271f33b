// Time Stop: the level clock stands still for a while; pressing it again
// while it runs starts it over.
#include "core/log.h"
#include "play/spell_effects.h"
#include "play/time_info.h"

using namespace spells;

void TimeStop_Setup(SpellBook& book, int slot) {
    static const int kMs[3] = {30000, 40000, 50000}, kCost[3] = {30, 30, 30};
    Fill(book, slot, LevelValue(slot, kCost), LevelValue(slot, kMs), 0, TimeStop_OnInterfClick, nullptr, nullptr,
         TimeStop_Action);
}

int TimeStop_OnInterfClick(SpellBook& book, int slot) {
    Spell_PlaySound(book, SpellSound::TimeStop);
    Spell_Pay(book, slot);
    Spell_Start(book, slot);  // a restart is still one running slot
    SpellData& d = Data(book, slot);
    d.data1 = Type(book, slot).data1;
    book.TimeStopTotal = static_cast<float>(d.data1);
    book.TimeStopLeft = book.TimeStopTotal;
    book.TimeStopActive = 1;
    TimeInfoState.glowTimer = 0;  // the hourglass glows at once
    SpellFxCall c;
    c.fx = SpellFx::HourglassMap;
    c.x = 697;
    c.y = 414;
    c.r = 175, c.g = 200, c.bl = 255;
    Spell_Fx(book, c);
    return 1;
}

int TimeStop_Action(SpellBook& book, int slot) {
    SpellData& d = Data(book, slot);
    d.data1 -= static_cast<int>(book.frameMs);
    book.TimeStopLeft = static_cast<float>(d.data1);
    if (d.data1 > 0) return 0;
    Spell_End(book, slot);
    book.TimeStopActive = 0;
    Log("TimeStop_Action: end");
    return 1;
}
