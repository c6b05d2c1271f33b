// Word wrapping, centring, font fitting and clock texts.
#include "core/text_layout.h"

#include <cstdio>

#include "core/log.h"

int WrapMaxWidth = 0;
int WrapHeight = 0;

int FontFamilyOf(int index) {
    if (index < 0) return -1;
    if (index <= 16) return 0;
    if (index <= 34) return 1;
    if (index <= 49) return 2;
    if (index <= 61) return 3;
    return -1;
}

void DrawTextCenteredWith(TextPen& pen, std::string_view text, int x, int y) {
    pen.Draw(text, x - pen.Width(text) / 2, y - pen.LineHeight() / 2);
}

int DrawTextWrappedWith(TextPen& pen, std::string_view text, int x, int y, int width, int measure_only,
                        int centred) {
    std::string line;
    int pen_y = y;
    WrapMaxWidth = 0;
    const int line_h = pen.LineHeight();
    auto emit = [&] {
        if (measure_only == 0) {
            if (centred == 0)
                pen.Draw(line, x, pen_y);
            else
                DrawTextCenteredWith(pen, line, x + width / 2, pen_y + line_h / 2);
        }
        pen_y += line_h;
        const int w = pen.Width(line);
        if (w > WrapMaxWidth) WrapMaxWidth = w;
        line.clear();
    };
    const long n = static_cast<long>(text.size());
    long word_start = -1;
    long i = 0;
    while (i < n) {
        const char c = text[static_cast<std::size_t>(i)];
        if (word_start < 0) {
            if (c != ' ') word_start = i;
        } else if (c == ' ') {
            word_start = -1;
        }
        if (c == '\r') {
            emit();
            i += 2;  // the CR and the LF after it
            continue;
        }
        line.push_back(c);
        if (pen.Width(line) >= width) {
            // Move the word under the index to the next line when the line holds something before it.
            const long keep = static_cast<long>(line.size()) - (i - word_start) - 1;
            if (word_start >= 0 && keep > 0) {
                line.resize(static_cast<std::size_t>(keep));
                i = word_start - 1;
            } else if (c != ' ' && line.size() > 1 && pen.Width(line) > width) {
                // A word wider than the box breaks before the letter that would
                // leave the box; that letter begins the next line.
                line.pop_back();
                word_start = i;
                --i;
            }
            emit();
        }
        ++i;
    }
    // A one-character text is drawn too (i ends at 1), so a lone letter is never lost.
    if (i >= 1) emit();
    WrapHeight = pen_y - y;
    return WrapHeight;
}

int FitFontWith(FontChoice& fonts, TextPen& pen, std::string_view text, int font, int width, int height) {
    const int family = fonts.FamilyOf(font);
    for (;;) {
        fonts.Select(font);
        DrawTextWrappedWith(pen, text, 0, 0, width, 1, 0);
        if (WrapHeight <= height) return font;
        int best = -1;
        const int size = fonts.SizeOf(font);
        for (int e = 0; e < fonts.Count(); ++e) {
            if (fonts.FamilyOf(e) != family) continue;
            const int s = fonts.SizeOf(e);
            if (s < size && (best < 0 || s > fonts.SizeOf(best))) best = e;
        }
        if (best < 0) {
            Log("no font is small enough");
            return font;
        }
        font = best;
    }
}

std::string FormatTime(int seconds) {
    int s = seconds < 0 ? 0 : seconds;  // a clock that ran past zero shows 00:00
    std::string out;
    const int h = s / 3600;
    if (h > 0) {
        out += std::to_string(h) + ":";
        s -= 3600 * h;
    }
    const int m = s / 60;
    s -= 60 * m;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", m, s);
    return out + buf;
}
