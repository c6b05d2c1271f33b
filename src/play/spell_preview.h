// What a waiting spell shows on the board this frame, as a list of drawing
// steps in order; the preview drawer renders them, tests read them.
#pragma once
#include <array>
#include <vector>

// Images a highlight layer can hold.
enum class HighlightImage : int { Whirl2, Whirl3, Shine1 };

struct PreviewRect {
    float x = 0, y = 0, w = 0, h = 0;  // screen pixels
};

struct PreviewOp {
    enum Kind : int {
        Border,     // animated spark border around rect (frame, alpha)
        Fill,       // filled rect (alpha; additive when `additive`)
        Highlight,  // the area highlight seen through each of `cells`, centred on (cx, cy)
    };
    Kind kind = Fill;
    PreviewRect rect;
    int frame = 0;
    float alpha = 1;
    bool additive = false;
    std::vector<PreviewRect> cells;
    float cx = 0, cy = 0;
    std::array<HighlightImage, 4> layers{};
    float baseScale = 0;  // scale the highlight advances with after drawing
};

struct SpellPreview {
    std::vector<PreviewOp> ops;
    void Clear() { ops.clear(); }
};
