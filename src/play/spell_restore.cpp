// A match resumed in the middle of a level: the saved spell slots are checked
// against the board they resume on before any of them runs again.
#include "board/board.h"
#include "play/spell_effects.h"

namespace {

// Decides which saved slots may continue on the present board and rebuilds the state that depends
// on them. Each slot is tested for the first reason it cannot stand; without one it is copied
// whole, otherwise it is left idle and a notice is added for the caller. Once all slots are
// settled, the shared values are set again from the table, Time Stop last.
bool Flag(int v) { return v == 0 || v == 1; }
bool Inside(const Board& b, int x, int y) { return Board_IsInside(b, x, y); }
// Edges may touch: on a board 10 wide, left 7 with width 3 passes and width 4 does not. An empty
// area passes too.
bool RectInside(const Board& b, int l, int t, int w, int h) {
    return l >= 0 && t >= 0 && w >= 0 && h >= 0 && l + w <= b.TableDX && t + h <= b.TableDY;
}

// Why a saved slot cannot stand on this board; empty when it can.
std::string Fault(const Board& b, const SpellData& s, int slot) {
    // The index fixes both spell and level: with three levels per spell, slot 7 must hold spell 2,
    // level 1.
    if (s.spell != slot / kSpellLevels || s.level != slot % kSpellLevels) return "belongs to another slot";
    if (s.level_crt < -1 || s.level_crt > 2) return "owned level out of range";
    if (!Flag(s.enabled) || !Flag(s.runing) || !Flag(s.mouse_sticked)) return "state flags out of range";
    // An idle slot passes here with its working data unchecked.
    if (s.runing == 0 && s.mouse_sticked == 0) return "";
    switch (s.spell) {
        case kSpellShuffle:
        case kSpellBomb:
        case kSpellChainDestroy:
            if (!RectInside(b, s.data1, s.data2, s.data3, s.data4)) return "area off the board";
            break;
        case kSpellChainLightning:
            // A slot that is only stuck needs no check, since hovering and clicking on the board
            // overwrite its cell.
            if (s.runing == 1 && (!Inside(b, s.data1, s.data2) || s.data4 < 0)) return "strike cell off the board";
            break;
        case kSpellFireball:
            if (s.runing == 1) {
                if (!Inside(b, s.data1, s.data2) || s.data3 < 0 || s.data3 > 15) return "centre off the board";
                for (int i = 0; i < 4; ++i)
                    if (s.d[static_cast<std::size_t>(i)] < 0) return "arm front out of range";
            }
            break;
        case kSpellPathClear: {
            if (s.runing == 0) break;
            // Path Clear keeps the length in data5 while destroying (phase 2) and in data1 before
            // that. The length is checked ahead of the loop because it bounds the reads from the
            // array.
            const int length = s.data2 == 2 ? s.data5 : s.data1;
            if (length < 1 || length > 11 || s.data2 < 0 || s.data2 > 2) return "path length out of range";
            if (s.data2 == 2 && (s.data1 < 0 || s.data1 > length)) return "path index out of range";
            for (int i = 0; i < length; ++i) {
                const int packed = s.d[static_cast<std::size_t>(i)];
                if (packed < 0 || !Inside(b, packed % 65536, packed / 65536)) return "path cell off the board";
            }
            break;
        }
        default:
            break;
    }
    return "";
}

}  // namespace

std::vector<std::string> Spells_Restore(SpellBook& book, const std::array<SpellData, kSpellSlotCount>& saved) {
    std::vector<std::string> notices;
    for (int i = 0; i < kSpellSlotCount; ++i) {
        SpellData& slot = book.SpellDataTable[static_cast<std::size_t>(i)];
        const SpellData& s = saved[static_cast<std::size_t>(i)];
        const std::string why = Fault(*book.board, s, i);
        if (why.empty()) {
            // This flag stays the book's own; the saved copy must not replace it.
            const bool created = slot.created;
            slot = s;
            slot.created = created;
            continue;
        }
        notices.push_back("saved spell " + std::to_string(i) + ": " + why + ", left idle");
        // Even a refused slot keeps its owned level, provided the level is in range and the slot
        // belongs to this spell.
        if (s.level_crt >= -1 && s.level_crt <= 2 && s.spell == i / kSpellLevels) slot.level_crt = s.level_crt;
        slot.runing = 0;
        slot.mouse_sticked = 0;
        slot.enabled = 0;
    }
    Spells_Recount(book);
    book.SpellsAllowGame = 1;
    // The hourglass and the clock read these; a running Time Stop brings them back.
    book.TimeStopActive = 0;
    book.TimeStopLeft = book.TimeStopTotal = 0;
    for (int l = 0; l < kSpellLevels; ++l) {
        const int slot = kSpellTimeStop * kSpellLevels + l;
        const SpellData& d = book.SpellDataTable[static_cast<std::size_t>(slot)];
        if (d.runing != 1) continue;
        book.TimeStopActive = 1;
        // The total comes from the type table and the rest from the slot, so a 40000 ms stop saved
        // with 12500 left resumes at that point.
        book.TimeStopTotal = static_cast<float>(book.SpellTypeTable[static_cast<std::size_t>(slot)].data1);
        book.TimeStopLeft = static_cast<float>(d.data1);
    }
    return notices;
}
