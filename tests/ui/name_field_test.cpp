// The name field: key scripts give the text and caret; the 9-character limit,
// the Latin-1 rule, the 200 ms repeat of a held key and the blank-name rule of
// Enter.
#include <gtest/gtest.h>

#include <deque>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/input.h"
#include "ui/name_field.h"

namespace {

// A scripted keyboard: the keys held this frame and the characters typed.
struct Keyboard {
    // Held keys stay down for the whole frame and can be asked about repeatedly, whereas typed
    // characters are used up one by one.
    std::set<int> held;
    std::deque<int> typed;
    int flushes = 0;
};
Keyboard g_kb;
int g_enters = 0, g_escapes = 0;

// The three functions the field reads its input through: whether a key is held, the next typed
// character, and dropping the rest of the queue. A character of 0 means the queue is empty. The
// lambdas capture nothing and work on g_kb.
const NameKeySource kKeys{[](int vk) { return g_kb.held.count(vk) > 0; },
                          [] {
                              if (g_kb.typed.empty()) return 0;
                              const int c = g_kb.typed.front();
                              g_kb.typed.pop_front();
                              return c;
                          },
                          [] {
                              ++g_kb.flushes;
                              g_kb.typed.clear();
                          }};

// One frame: hold `key` (0: none) and type `chars`.
struct Step {
    int key;
    std::vector<int> chars;
};

// The caret counts the characters before it: with "Aa" and caret 1, typing "d" gives "Ada" and
// caret 2.
struct Script {
    const char* name;
    std::string start;
    int start_caret;
    std::vector<Step> steps;
    std::string text;
    int caret;
};

// GoogleTest picks this up when it prints a parameter, so a failure shows the script's name
// instead of raw bytes.
void PrintTo(const Script& s, std::ostream* os) { *os << s.name; }

// Replaces both the held keys and the queue before running the field, so a key stays down across
// frames only if each step names it again. The callbacks are Enter first, then Esc.
void Frame(NameEdit& f, NameEntryTimers& t, const Step& s, int frame_ms = 250) {
    g_kb.held.clear();
    if (s.key) g_kb.held.insert(s.key);
    g_kb.typed.assign(s.chars.begin(), s.chars.end());
    NameField_Frame(f, t, kKeys, frame_ms, [] { ++g_enters; }, [] { ++g_escapes; });
}

// Meant for ASCII text. Codes above 127 are written as numbers in the scripts, because char may be
// signed and 0xDC would then arrive as -36.
std::vector<int> Chars(const std::string& s) { return {s.begin(), s.end()}; }

using plat::vk::kBack, plat::vk::kDelete, plat::vk::kLeft, plat::vk::kRight, plat::vk::kHome, plat::vk::kEnd;

class NameFieldScripts : public ::testing::TestWithParam<Script> {};

TEST_P(NameFieldScripts, GiveTextAndCaret) {
    const Script& s = GetParam();
    NameEdit f;
    f.text = s.start;
    f.caret = s.start_caret;
    // One set of timers serves all steps, so the repeat delay started by one step still counts in
    // the next.
    NameEntryTimers t;
    for (const Step& step : s.steps) Frame(f, t, step);
    EXPECT_EQ(f.text, s.text);
    EXPECT_EQ(f.caret, s.caret);
}

// Frames are 250 ms apart, so each held key acts (the repeat is 200 ms).
INSTANTIATE_TEST_SUITE_P(
    Cases, NameFieldScripts,
    ::testing::Values(
        Script{"typing", "", 0, {{0, Chars("Ada")}}, "Ada", 3},
        Script{"typing_at_the_caret", "Aa", 1, {{0, Chars("d")}}, "Ada", 2},
        Script{"backspace_before_the_caret", "Adam", 3, {{kBack, {}}}, "Adm", 2},
        Script{"backspace_at_the_start_does_nothing", "Adam", 0, {{kBack, {}}}, "Adam", 0},
        Script{"delete_after_the_caret", "Adam", 1, {{kDelete, {}}}, "Aam", 1},
        Script{"delete_at_the_end_does_nothing", "Adam", 4, {{kDelete, {}}}, "Adam", 4},
        Script{"left_right_home_end", "Adam", 2, {{kLeft, {}}, {kLeft, {}}, {kLeft, {}}, {kRight, {}}, {kEnd, {}}},
               "Adam", 4},
        Script{"home_then_type", "dam", 3, {{kHome, {}}, {0, Chars("A")}}, "Adam", 1},
        Script{"nine_characters_at_most", "", 0, {{0, Chars("Abcdefghijkl")}}, "Abcdefghi", 9},
        Script{"the_rest_of_the_queue_is_dropped", "Abcdefgh", 8, {{0, Chars("ij")}, {0, {}}}, "Abcdefghi", 9},
        Script{"tilde_controls_and_c1_are_skipped", "", 0, {{0, {'A', '~', 7, 127, 0x85, 0x9F, 'b'}}}, "Ab", 2},
        Script{"latin1_letters_are_taken", "", 0, {{0, {0xDC, 'n', 'a', 'l', 0xE9, 0xA0, 0xFF}}},
               "\xDCnal\xE9\xA0\xFF", 7},
        Script{"outside_latin1_is_dropped_not_cut", "", 0, {{0, {0x141, 'x', 0x20AC}}}, "x", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The key acts at 0, 200 and 400 ms and is ignored at 100 and 300, which takes the length from 8
// to 7, 6 and 5.
TEST(NameField, HeldBackspaceActsAtOnceThenEvery200Ms) {
    NameEdit f;
    f.text = "abcdefgh";
    f.caret = 8;
    NameEntryTimers t;
    std::vector<int> lengths;
    // Frames of 100 ms: t = 0, 100, 200, 300, 400.
    for (int i = 0; i < 5; ++i) {
        Frame(f, t, {kBack, {}}, 100);
        lengths.push_back(static_cast<int>(f.text.size()));
    }
    EXPECT_EQ(lengths, (std::vector<int>{7, 7, 6, 6, 5}));
}

// The second frame comes 16 ms after Home acted, well inside the 200 ms delay. The delay holds
// back held keys only, so all three characters are taken.
TEST(NameField, TypingGoesOnDuringTheRepeatDelay) {
    NameEdit f;
    NameEntryTimers t;
    Frame(f, t, {kHome, {}}, 16);
    Frame(f, t, {0, Chars("Zoe")}, 16);
    EXPECT_EQ(f.text, "Zoe");
}

TEST(NameField, EnterRefusesBlankNamesAndEscEndsTheFrame) {
    NameEdit f;
    NameEntryTimers t;
    g_enters = g_escapes = 0;
    f.text = "   ";
    f.caret = 3;
    Frame(f, t, {plat::vk::kReturn, {}});
    EXPECT_EQ(g_enters, 0) << "a name of blanks is refused, as the OK button refuses it";
    // Blanks around a letter are fine, and the field keeps them: the text is still " Bo "
    // afterwards.
    f.text = " Bo ";
    Frame(f, t, {plat::vk::kReturn, {}});
    EXPECT_EQ(g_enters, 1);
    // Taken before Esc to show that the frame ends before the caret's blinking is advanced as well
    // as before typing.
    const int blink_before = t.blink_timer, visible_before = t.caret_visible;
    Frame(f, t, {plat::vk::kEscape, Chars("x")});
    EXPECT_EQ(g_escapes, 1);
    EXPECT_EQ(f.text, " Bo ") << "no typing in the frame Esc ends";
    EXPECT_EQ(t.blink_timer, blink_before);
    EXPECT_EQ(t.caret_visible, visible_before);
}

TEST(NameField, CaretBlinksEvery500Ms) {
    NameEdit f;
    NameEntryTimers t;
    std::vector<int> seen;
    // After the flip in the first frame, 400 ms have passed by the third and 600 by the fourth.
    // The next flip therefore shows in the fourth frame, as the first one past 500 ms.
    for (int i = 0; i < 6; ++i) {
        Frame(f, t, {0, {}}, 200);
        seen.push_back(t.caret_visible);
    }
    // Starts visible with the timer at 0: the first frame flips it, then every 500 ms.
    EXPECT_EQ(seen, (std::vector<int>{0, 0, 0, 1, 1, 1}));
}

TEST(NameField, LatinOneRule) {
    // The range runs past both ends of Latin-1. Inside it, 126 is the tilde and 127 to 159 are
    // controls, so 160 is the first code accepted again.
    for (int c = 0; c < 300; ++c) {
        const bool expected = c >= 32 && c <= 255 && c != '~' && !(c >= 127 && c <= 159);
        EXPECT_EQ(NameField_Accepts(c), expected) << c;
    }
    EXPECT_TRUE(NameField_IsBlank(""));
    // A tab counts as blank here although the field would not accept it as typed input, its code 9
    // being below 32.
    EXPECT_TRUE(NameField_IsBlank(" \t "));
    EXPECT_FALSE(NameField_IsBlank(" a "));
}

}  // namespace
