// The spell book in the saved match: its 24 slots as records, and back.
#include "core/log.h"
#include "meta/saved_game_live.h"
#include "platform/notice.h"
#include "play/spells.h"
#include "play/spells_play.h"

namespace {

// Exact inverse of ToRecord: a field added to one must be added to the other, or it is lost across
// a save. The numbered members start at 1 and the arrays at 0, so data1 pairs with data[0].
SpellData FromRecord(const SpellSaveRecord& r) {
    SpellData d;
    d.spell = r.spell, d.level = r.level, d.level_crt = r.level_crt;
    d.enabled = r.enabled, d.runing = r.runing, d.mouse_sticked = r.mouse_sticked;
    d.data1 = r.data[0], d.data2 = r.data[1], d.data3 = r.data[2], d.data4 = r.data[3], d.data5 = r.data[4];
    for (int i = 0; i < 12; ++i) d.d[static_cast<std::size_t>(i)] = r.d[i];
    d.rdata1 = r.rdata[0], d.rdata2 = r.rdata[1], d.rdata3 = r.rdata[2], d.rdata4 = r.rdata[3];
    return d;
}

SpellSaveRecord ToRecord(const SpellData& d) {
    SpellSaveRecord r;
    r.spell = d.spell, r.level = d.level, r.level_crt = d.level_crt;
    r.enabled = d.enabled, r.runing = d.runing, r.mouse_sticked = d.mouse_sticked;
    r.data[0] = d.data1, r.data[1] = d.data2, r.data[2] = d.data3, r.data[3] = d.data4, r.data[4] = d.data5;
    for (int i = 0; i < 12; ++i) r.d[i] = d.d[static_cast<std::size_t>(i)];
    r.rdata[0] = d.rdata1, r.rdata[1] = d.rdata2, r.rdata[2] = d.rdata3, r.rdata[3] = d.rdata4;
    return r;
}

}  // namespace

// The loop runs to the game's kSpellSlotCount while the array has the file's kSpellSlots, so the
// two constants must agree.
void SavedSpells_Restore(const std::array<SpellSaveRecord, kSpellSlots>& slots, bool board_resumed) {
    std::array<SpellData, kSpellSlotCount> saved{};
    for (int i = 0; i < kSpellSlotCount; ++i) saved[static_cast<std::size_t>(i)] = FromRecord(slots[static_cast<std::size_t>(i)]);
    if (!board_resumed) {
        // Between levels only the levels owned count; nothing runs.
        for (auto& d : saved) d.runing = d.mouse_sticked = 0;
    }
    // The table is handed over as a whole, and each notice that comes back goes both to the log
    // and to the player. The counters are copied last, after the table has been filled.
    const std::vector<std::string> notices = Spells_Restore(GameSpells, saved);
    for (const std::string& n : notices) {
        Log("Match_Load(): " + n);
        plat::Notice_Show("Saved match", n);
    }
    GameSpells_CopyCounters();
}

// Overwrites every slot from the live table, so nothing the caller had in those records survives.
void SavedSpells_Gather(std::array<SpellSaveRecord, kSpellSlots>& slots) {
    for (int i = 0; i < kSpellSlotCount; ++i)
        slots[static_cast<std::size_t>(i)] = ToRecord(GameSpells.SpellDataTable[static_cast<std::size_t>(i)]);
    GameSpells_CopyCounters();
}
