// A board and a spell book of their own for the spell tests: the spells pay
// from the match's real mana counter, their effects land in a fresh effect
// pool, the pointer is placed on cells.
#pragma once
#include <cctype>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board/board_ops.h"
#include "board/board_picture.h"
#include "fx/fx_pool.h"
#include "play/game_counters.h"
#include "play/spell_effects.h"
#include "play/spells.h"

namespace spelltest {

struct Table {
    std::unique_ptr<boardtest::TestBoard> t;
    SpellBook book;
    std::int32_t& mana = Mana;
    // The counters as they were, put back when the table goes.
    std::int32_t savedMana = Mana, savedManaLevel = ManaLevel, savedLevel = LevelCrt;

    Table(const std::vector<std::string>& rows, const std::vector<std::string>& marks = {}) {
        t = boardtest::Make(rows, marks);
        book.board = &t->b();
        Spells_Init(book);
        for (int s = 0; s < kSpellCount; ++s) Spell_SetLevel(book, s, 0);
        // Mana counts from its first level on and stays below the top cap (160).
        LevelCrt = kManaFirstLevel;
        ManaLevel = 2;
        mana = 150;
        Gfx_CreatePool();
    }
    ~Table() {
        Gfx_ClearAll();  // effects may follow the pieces of this board
        Mana = savedMana;
        ManaLevel = savedManaLevel;
        LevelCrt = savedLevel;
    }
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
    Board& b() { return t->b(); }

    // Owns the spell at a level (0..2) and lets the panel enable it as it would.
    int Own(int spell, int level) {
        Spell_SetLevel(book, spell, level);
        const int slot = Spell_GetIndex(book, spell);
        if (slot < 0) return slot;
        book.SpellDataTable[static_cast<std::size_t>(slot)].enabled =
            mana >= book.SpellTypeTable[static_cast<std::size_t>(slot)].mana ? 1 : 0;
        return slot;
    }
    void Point(int x, int y) {
        book.pointer.cellX = x;
        book.pointer.cellY = y;
        book.pointer.onBoard = Board_IsInside(b(), x, y);
        book.pointer.x = x * 48 + 24;
        book.pointer.y = y * 48 + 24;
        book.pointer.rightUp = false;
    }
    void Away() { book.pointer = SpellPointer{}; }
    // One frame of the spells: the waiting ones draw, the running ones act.
    bool Frame(float ms = 16) {
        book.frameMs = ms;
        book.frameSec = ms / 1000.0f;
        Spells_MouseSticked(book);
        const bool held = Spells_UpdateRunning(book);
        Board_EndFrame(b());
        return held;
    }
    // Frames until no spell runs (or the limit); the number of frames run.
    int RunOut(float ms = 16, int limit = 2000) {
        int n = 0;
        while (book.SpellsRuning > 0 && n < limit) {
            Frame(ms);
            ++n;
        }
        return n;
    }
    // The live effect objects of one type, in the order they were made.
    std::vector<const Gfx_Obj*> Effects(int type) const {
        std::vector<const Gfx_Obj*> found;
        for (const GfxObjRef& o : GfxPool)
            if (o && o->name == type) found.push_back(o.get());
        return found;
    }
    SpellData& Data(int slot) { return book.SpellDataTable[static_cast<std::size_t>(slot)]; }
    std::vector<std::string> Picture() { return boardtest::Picture(b()); }
};

inline std::string CaseName(std::string n) {
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
}

}  // namespace spelltest
