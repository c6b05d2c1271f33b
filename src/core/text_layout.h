// Text helpers every screen uses: centring, word-wrapping into a box,
// choosing the largest font of a family that fits a box, and clock texts.
// They draw with the current font and draw state; the caller sets colour,
// alpha, blend and scale.
#pragma once
#include <string>
#include <string_view>

extern int WrapMaxWidth;  // widest line of the last DrawTextWrapped
extern int WrapHeight;    // height used by the last DrawTextWrapped

void DrawTextCentered(std::string_view text, int x, int y);
// Draws (or with measure_only only measures) text wrapped to width; returns the height used.
int DrawTextWrapped(std::string_view text, int x, int y, int width, int measure_only, int centred);
// From font table entry `font`, steps down to smaller fonts of the same family
// until the wrapped text fits width x height; leaves the chosen font selected.
int FitFont(std::string_view text, int font, int width, int height);
// 59 -> "00:59", 3725 -> "1:02:05".
std::string FormatTime(int seconds);

// What the helpers need of a font; the game's comes from the platform, tests bring their own.
class TextPen {
public:
    virtual ~TextPen() = default;
    virtual int Width(std::string_view text) = 0;
    virtual int LineHeight() = 0;
    virtual void Draw(std::string_view text, int x, int y) = 0;
};

// The font table as FitFont sees it.
class FontChoice {
public:
    virtual ~FontChoice() = default;
    virtual int Count() = 0;
    virtual int SizeOf(int index) = 0;
    virtual int FamilyOf(int index) = 0;
    virtual void Select(int index) = 0;
};

// Family of a font table entry: 0 for 0..16, 1 for 17..34, 2 for 35..49, 3 for 50..61; -1 outside.
int FontFamilyOf(int index);

void DrawTextCenteredWith(TextPen& pen, std::string_view text, int x, int y);
int DrawTextWrappedWith(TextPen& pen, std::string_view text, int x, int y, int width, int measure_only, int centred);
int FitFontWith(FontChoice& fonts, TextPen& pen, std::string_view text, int font, int width, int height);
