// A board and a spell book of their own for the spell tests: mana kept here,
// sounds and effects recorded, the pointer placed on cells.
#pragma once
#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "board/board_ops.h"
#include "board/board_picture.h"
#include "play/spell_effects.h"
#include "play/spells.h"

namespace spelltest {

struct Table {
    std::unique_ptr<boardtest::TestBoard> t;
    SpellBook book;
    int mana = 200;
    std::vector<SpellSound> sounds;
    std::vector<SpellFxCall> fx;

    Table(const std::vector<std::string>& rows, const std::vector<std::string>& marks = {}) {
        t = boardtest::Make(rows, marks);
        book.board = &t->b();
        Spells_Init(book);
        for (int s = 0; s < kSpellCount; ++s) Spell_SetLevel(book, s, 0);
        book.hooks.mana = [this] { return mana; };
        book.hooks.manaAdd = [this](int amount) { mana = std::max(mana + amount, 0); };
        book.hooks.sound = [this](SpellSound s, float, float) { sounds.push_back(s); };
        book.hooks.fx = [this](const SpellFxCall& c) { fx.push_back(c); };
    }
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
    SpellData& Data(int slot) { return book.SpellDataTable[static_cast<std::size_t>(slot)]; }
    std::vector<std::string> Picture() { return boardtest::Picture(b()); }
};

inline std::string CaseName(std::string n) {
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
}

}  // namespace spelltest
