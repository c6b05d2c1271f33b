// The one-line text field of the player-name box: editing keys read by their
// held state with a 200 ms repeat, typing from the character queue, the
// blinking caret. The key source is passed in, so scripts drive it in tests.
#pragma once
#include <string>

constexpr int kNameMaxChars = 9;
constexpr int kNameKeyRepeatMs = 200;
constexpr int kNameCaretBlinkMs = 500;

struct NameEdit {
    std::string text;  // Latin-1 bytes
    int x = 0, y = 0;  // the point the text is centred on
    int caret = 0;     // 0..text length
};

struct NameEntryTimers {
    int blink_timer = 0;    // ms
    int caret_visible = 1;
    int repeat_armed = 0;
    int repeat_timer = 0;   // ms
};

// Where the field reads its keys: held state by virtual key, the typed
// character queue (0 when empty) and the keyboard flush.
struct NameKeySource {
    bool (*held)(int vk) = nullptr;
    int (*next_char)() = nullptr;
    void (*flush)() = nullptr;
};

using NameEntryAction = void (*)();

// A character the field takes: printable Latin-1 (32..255) without '~' and
// without the C1 controls 127..159.
bool NameField_Accepts(int code);
// True for an empty text or one of blanks only (characters up to space).
bool NameField_IsBlank(const std::string& text);

// One frame of the field. Enter runs on_enter only for a text that is not
// blank (the OK button's rule); Esc runs on_esc when set and ends the frame's
// entry. frame_ms is the frame's clamped millisecond time.
void NameField_Frame(NameEdit& field, NameEntryTimers& timers, const NameKeySource& keys, int frame_ms,
                     NameEntryAction on_enter, NameEntryAction on_esc);
