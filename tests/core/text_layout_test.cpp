// Word wrapping, centring, font fitting and clock texts, measured with a
// fixed-pitch pen (10 px a character, 20 px a line unless a font says otherwise).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/log.h"
#include "core/text_layout.h"
#include "play/level_debug.h"

namespace {

struct Drawn {
    std::string text;
    int x, y;
};

// Makes every width and height plain arithmetic, so expected positions can be worked out by hand.
// Draw paints nothing and only records its arguments in call order; the list grows until the pen
// goes away, so two drawing calls on one pen would add up.
class FixedPen : public TextPen {
public:
    int char_w = 10;
    int line_h = 20;
    std::vector<Drawn> drawn;
    int Width(std::string_view text) override { return static_cast<int>(text.size()) * char_w; }
    int LineHeight() override { return line_h; }
    // The text is copied because a string_view does not keep its characters alive after the call.
    void Draw(std::string_view text, int x, int y) override { drawn.push_back({std::string(text), x, y}); }
};

std::vector<std::string> Lines(const FixedPen& pen) {
    std::vector<std::string> out;
    for (const Drawn& d : pen.drawn) out.push_back(d.text);
    return out;
}

TEST(DrawTextWrapped, FollowsTheWrappingRules) {
    struct Case {
        const char* what;
        std::string text;
        int width;
        std::vector<std::string> lines;
        int max_width;
    };
    // With 10 px a character, "hello " is exactly 60 wide and fills its box, trailing space
    // included. In "ab cdef" the box of 50 is full at "ab cd", in the middle of a word, so the
    // line goes back to the space and "cdef" becomes the widest at 40. A box of 25 takes two
    // letters of the long word, since a third would reach 30.
    const Case cases[] = {
        {"line full on a space", "hello world", 60, {"hello ", "world"}, 60},
        {"word moved to the next line", "ab cdef", 50, {"ab ", "cdef"}, 40},
        {"over-wide word cut where it fills the box", "abcdefgh", 30, {"abc", "def", "gh"}, 30},
        {"over-wide word cut before the letter that leaves the box", "abcdefgh", 25, {"ab", "cd", "ef", "gh"}, 20},
        {"a word that cannot fit after a short one", "a bcdefg", 35, {"a ", "bcd", "efg"}, 30},
        {"CR LF in the middle", "ab\r\ncd", 100, {"ab", "cd"}, 20},
        {"trailing break adds an empty line", "ab\r\n", 100, {"ab", ""}, 20},
        {"lone CR gives two empty lines", "\r", 100, {"", ""}, 0},
        {"one letter is still drawn", "A", 100, {"A"}, 10},
        {"empty text draws nothing", "", 100, {}, 0},
    };
    for (const Case& c : cases) {
        FixedPen pen;
        const int h = DrawTextWrappedWith(pen, c.text, 5, 7, c.width, 0, 0);
        EXPECT_EQ(Lines(pen), c.lines) << c.what;
        // Empty lines count towards the height: "ab\\r\\n" gives two lines and 40, while empty
        // text gives none and 0.
        EXPECT_EQ(h, static_cast<int>(c.lines.size()) * 20) << c.what;
        // WrapHeight and WrapMaxWidth are shared results that the next wrapping call overwrites,
        // so they are read before another case runs.
        EXPECT_EQ(WrapHeight, h) << c.what;
        EXPECT_EQ(WrapMaxWidth, c.max_width) << c.what;
        for (std::size_t i = 0; i < pen.drawn.size(); ++i) {
            EXPECT_EQ(pen.drawn[i].x, 5) << c.what;
            EXPECT_EQ(pen.drawn[i].y, 7 + 20 * static_cast<int>(i)) << c.what;
        }
    }
}

TEST(DrawTextWrapped, MeasureOnlyDrawsNothingAndCentredLinesSitMidBox) {
    FixedPen pen;
    EXPECT_EQ(DrawTextWrappedWith(pen, "ab cdef", 0, 0, 50, 1, 0), 40);
    EXPECT_TRUE(pen.drawn.empty());
    EXPECT_EQ(WrapMaxWidth, 40);

    // The measuring call left the pen's list empty, so the two entries checked below can only come
    // from this call.
    DrawTextWrappedWith(pen, "ab cdef", 100, 50, 50, 0, 1);
    ASSERT_EQ(pen.drawn.size(), 2u);
    // Centre (100 + 25, 50 + 10): "ab " is 30 wide, "cdef" 40.
    EXPECT_EQ(pen.drawn[0].x, 125 - 15);
    EXPECT_EQ(pen.drawn[0].y, 50);
    EXPECT_EQ(pen.drawn[1].x, 125 - 20);
    EXPECT_EQ(pen.drawn[1].y, 70);
}

TEST(DrawTextCentered, CentresOnThePointTruncatingHalves) {
    FixedPen pen;
    pen.char_w = 7;
    pen.line_h = 15;
    DrawTextCenteredWith(pen, "abc", 100, 100);  // 21 x 15
    ASSERT_EQ(pen.drawn.size(), 1u);
    // 21 / 2 and 15 / 2 are cut to 10 and 7 before they are subtracted, which gives 100 - 10 = 90
    // here and 100 - 7 = 93 for y.
    EXPECT_EQ(pen.drawn[0].x, 90);
    EXPECT_EQ(pen.drawn[0].y, 93);
}

// The real table's sizes and families; the pen follows the selected size.
class TableFonts : public FontChoice {
public:
    // Keeps a reference, so the pen must outlive this object. It must also be the pen handed to
    // FitFontWith, or selecting a font would not change what is measured.
    explicit TableFonts(FixedPen& pen) : pen_(pen) {}
    std::vector<int> selected;
    int Count() override { return 62; }
    // There is no range check: i has to stay from 0 up to Count() - 1.
    int SizeOf(int i) override { return kSizes[i]; }
    int FamilyOf(int i) override { return FontFamilyOf(i); }
    void Select(int i) override {
        selected.push_back(i);
        pen_.char_w = kSizes[i] / 2;
        pen_.line_h = kSizes[i];
    }

private:
    static constexpr int kSizes[62] = {6,  8,  10, 10, 12, 14, 16, 18, 22, 23, 24, 26, 28, 30, 32, 36, 40, 6,  7,  8,  9,
                                       10, 10, 10, 11, 12, 13, 14, 15, 18, 22, 24, 36, 32, 40, 12, 14, 16, 18, 20, 22, 24,
                                       26, 27, 28, 29, 30, 30, 30, 30, 24, 22, 17, 16, 14, 12, 10, 10, 8,  6,  28, 32};
    FixedPen& pen_;
};

TEST(FitFont, StepsDownThroughTheFamilyToTheLargestThatFits) {
    FixedPen pen;
    TableFonts fonts(pen);
    Log_Capture(true);
    // 20 characters stay on one 200-px line only below 20 px.
    const int chosen = FitFontWith(fonts, pen, "aaaa bbbb cccc dddd.", 16, 200, 20);
    // At entry 8, 22 px, a character is 11 wide and the text 220, too wide for one line. At entry
    // 7 it is 20 * 9 = 180 wide and one line of 18 fits the height of 20.
    EXPECT_EQ(chosen, 7);  // 18 px
    EXPECT_EQ(fonts.selected, (std::vector<int>{16, 15, 14, 13, 12, 11, 10, 9, 8, 7}));
    EXPECT_TRUE(Log_Captured().empty());
    Log_Capture(false);
}

TEST(FitFont, ChoosesBySizeNotByIndexAndTakesTheFirstOfEqualSizes) {
    FixedPen pen;
    TableFonts fonts(pen);
    // Entry 32 is next to the start but is 36 px, larger than the 32 px of entry 33, so the search
    // passes over it to the 24 px of entry 31.
    FitFontWith(fonts, pen, "a b c d e f g h i j k l m n o p", 33, 30, 1);
    // Family 1 from 32 px: 24 (31), 22 (30), 18 (29), 15, 14, 13, 12, 11, then 10 px first at entry 21.
    ASSERT_GE(fonts.selected.size(), 10u);
    // Only the first ten tries are compared. No entry can fit a height of 1, so the search goes on
    // to smaller sizes after 10 px.
    EXPECT_EQ(std::vector<int>(fonts.selected.begin(), fonts.selected.begin() + 10),
              (std::vector<int>{33, 31, 30, 29, 28, 27, 26, 25, 24, 21}));
}

TEST(FitFont, NoSmallerFontLogsOnceAndKeepsTheSmallest) {
    FixedPen pen;
    TableFonts fonts(pen);
    Log_Capture(true);
    const int chosen = FitFontWith(fonts, pen, "far too much text for this box", 4, 10, 1);
    EXPECT_EQ(chosen, 0);
    // Entries 2 and 3 are both 10 px. Each step needs a strictly smaller size, so after 2 the
    // search goes to 8 px and never tries 3.
    EXPECT_EQ(fonts.selected, (std::vector<int>{4, 2, 1, 0}));
    ASSERT_EQ(Log_Captured().size(), 1u);
    EXPECT_EQ(Log_Captured()[0], "no font is small enough");
    Log_Capture(false);
}

TEST(FontFamilyOf, FollowsTheTableRanges) {
    EXPECT_EQ(FontFamilyOf(0), 0);
    EXPECT_EQ(FontFamilyOf(16), 0);
    EXPECT_EQ(FontFamilyOf(17), 1);
    EXPECT_EQ(FontFamilyOf(34), 1);
    EXPECT_EQ(FontFamilyOf(35), 2);
    EXPECT_EQ(FontFamilyOf(49), 2);
    EXPECT_EQ(FontFamilyOf(50), 3);
    EXPECT_EQ(FontFamilyOf(61), 3);
    // The table has 62 entries, so 62 is already one past its end.
    EXPECT_EQ(FontFamilyOf(62), -1);
    EXPECT_EQ(FontFamilyOf(-1), -1);
}

TEST(FormatTime, GivesClockTexts) {
    // Hours appear only from 3600 seconds on and are not padded, while minutes and seconds have
    // two digits: 3725 = 3600 + 2 * 60 + 5 gives 1:02:05. Negative times read as zero.
    const std::pair<int, const char*> cases[] = {{0, "00:00"},      {59, "00:59"},      {61, "01:01"},
                                                 {3600, "1:00:00"}, {3725, "1:02:05"}, {36000, "10:00:00"},
                                                 {-5, "00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(FormatTime(seconds), text) << seconds;
}

TEST(LevelDebug, ListsTheTuningValuesAtTheirRows) {
    LevelDebugValues v;
    v.levels_won = 3;
    v.fail_count = 2;
    v.golden_percent = 5;
    v.shield_percent = 7;
    v.clock_factor = 0.5f;
    v.multicolour_weight = 11;
    v.red_bacteria_weight = 13;
    const auto lines = LevelDebug_Lines(v);
    // An assertion that stops the test, because the checks below index up to lines[6].
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0].text, "'Level Won=3");
    EXPECT_EQ(lines[0].y, 380);
    EXPECT_EQ(lines[4].text, "Hided Time Mult=0.5");
    EXPECT_EQ(lines[5].text, "Multicolored=11");
    EXPECT_EQ(lines[5].y, 500);
    EXPECT_EQ(lines[6].text, "Red Bacteria=13");
    // The rows are not evenly spaced: this one is 40 below the row before it, while the first five
    // steps cover 120 together.
    EXPECT_EQ(lines[6].y, 540);
}

}  // namespace
