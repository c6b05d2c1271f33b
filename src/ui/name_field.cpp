// The name field's editing, typing and caret.
#include "ui/name_field.h"

#include "platform/input.h"

// Turns one frame of keyboard input into edits of a short text, a caret position and a blink
// state. NameField_Frame applies at most one held editing key through ApplyEdit, then takes typed
// characters until the text is full, and last counts down the blink. The caller has to keep the
// field and its timers between frames. Escape ends the frame before typing and blinking are
// handled. The key source's three functions are called without a null check, so all of them must
// be set.
bool NameField_Accepts(int code) {
    if (code < 32 || code > 255) return false;
    if (code == '~') return false;
    return code < 127 || code > 159;
}

bool NameField_IsBlank(const std::string& text) {
    // Read as unsigned: where char is signed, the accented letter 0xE9 would be -23 and count as
    // blank.
    for (unsigned char c : text)
        if (c > ' ') return false;
    return true;
}

namespace {

// The editing keys in the order they are tried; the first held one acts.
enum class Edit { Back, Delete, Right, Left, End, Home, Tab, Enter, Esc };
struct EditKey {
    int vk;
    Edit edit;
    bool repeats;  // arms the 200 ms repeat
};
// Order is priority: with Backspace and Left both held, only Backspace acts.
constexpr EditKey kEditKeys[] = {
    {plat::vk::kBack, Edit::Back, true},     {plat::vk::kDelete, Edit::Delete, true},
    {plat::vk::kRight, Edit::Right, true},   {plat::vk::kLeft, Edit::Left, true},
    {plat::vk::kEnd, Edit::End, true},       {plat::vk::kHome, Edit::Home, true},
    {plat::vk::kTab, Edit::Tab, true},       {plat::vk::kReturn, Edit::Enter, false},
    {plat::vk::kEscape, Edit::Esc, false},
};

int TextLength(const NameEdit& f) { return static_cast<int>(f.text.size()); }

// Returns false when the frame's entry ends here (Esc).
bool ApplyEdit(NameEdit& f, Edit edit, const NameKeySource& keys, NameEntryAction on_enter,
               NameEntryAction on_esc) {
    switch (edit) {
        case Edit::Back:
            // Removes the byte before the caret: "ABC" with the caret at 2 becomes "AC" with the
            // caret at 1.
            if (f.caret > 0 && !f.text.empty()) {
                f.text.erase(static_cast<std::size_t>(f.caret - 1), 1);
                --f.caret;
            }
            break;
        case Edit::Delete:
            if (f.caret < TextLength(f)) f.text.erase(static_cast<std::size_t>(f.caret), 1);
            break;
        case Edit::Right:
            if (f.caret < TextLength(f)) ++f.caret;
            break;
        case Edit::Left:
            if (f.caret > 0) --f.caret;
            break;
        case Edit::End: f.caret = TextLength(f); break;
        case Edit::Home: f.caret = 0; break;
        case Edit::Tab: keys.flush(); break;
        case Edit::Enter:
            if (!NameField_IsBlank(f.text)) {
                if (on_enter) on_enter();
                keys.flush();
            }
            break;
        case Edit::Esc:
            if (on_esc) on_esc();
            keys.flush();
            return false;
    }
    return true;
}

}  // namespace

void NameField_Frame(NameEdit& field, NameEntryTimers& timers, const NameKeySource& keys, int frame_ms,
                     NameEntryAction on_enter, NameEntryAction on_esc) {
    bool editing_allowed = true;
    // One timer serves all the keys. From 200 with 16 ms frames it reaches 8 after twelve frames
    // and 0 on the thirteenth, when a held key acts again.
    if (timers.repeat_armed && timers.repeat_timer > 0) {
        timers.repeat_timer -= frame_ms;
        if (timers.repeat_timer < 0) timers.repeat_timer = 0;
        editing_allowed = timers.repeat_timer == 0;
    }
    if (editing_allowed) {
        for (const EditKey& k : kEditKeys) {
            if (!keys.held(k.vk)) continue;
            if (k.repeats) {
                timers.repeat_timer = kNameKeyRepeatMs;
                timers.repeat_armed = 1;
            }
            if (!ApplyEdit(field, k.edit, keys, on_enter, on_esc)) return;
            break;
        }
    }
    // Enter may have closed the box and flushed the queue; typing then finds nothing.
    if (field.caret > TextLength(field)) field.caret = TextLength(field);
    while (TextLength(field) < kNameMaxChars) {
        const int c = keys.next_char();
        if (c == 0) break;
        // A refused character is used up but takes no room in the text.
        if (!NameField_Accepts(c)) continue;
        field.text.insert(field.text.begin() + field.caret, static_cast<char>(c));
        if (field.caret < kNameMaxChars) ++field.caret;
    }
    // Drops what did not fit; left queued, it would appear once Backspace made room.
    while (keys.next_char() != 0) {
    }
    timers.blink_timer -= frame_ms;
    // The timer has to fall below zero: from 500 in 16 ms steps it flips on the 32nd frame, at
    // -12.
    if (timers.blink_timer < 0) {
        timers.caret_visible = !timers.caret_visible;
        timers.blink_timer = kNameCaretBlinkMs;
    }
}
