// What two slot-less drawings put on the canvas: a value popup's sign,
// digits and icon, and the crawling border strip around a rectangle.
#include <vector>

#include "fx/fx_area_preview.h"
#include "fx/fx_garden_effects.h"
#include "fx/fx_images.h"
#include "fx_test_support.h"

namespace {

struct PlacedFrame {
    float x, y;
    int frame;
    float rotation;
};

// Keeps the turn in force at each draw in a list parallel to draws: rotations[i] belongs to
// draws[i]. A test that looks at turns must clear both lists together, or the indexes drift apart.
class TurnRecordingCanvas : public RecordingCanvas {
public:
    std::vector<float> rotations;
    void DrawImage(plat::Image* img, float x, float y, int frame) override {
        RecordingCanvas::DrawImage(img, x, y, frame);
        rotations.push_back(rotation_);
    }
};

class DrawnParts : public FxTest {
protected:
    TurnRecordingCanvas turns;
    void SetUp() override {
        FxTest::SetUp();
        // Selected after the base set-up, so that this canvas replaces any that the base has
        // chosen.
        Gfx_SetCanvas(&turns);
    }
};

struct PopupCase {
    const char* name;
    int value, icon;
    std::vector<int> frames;  // sign, digits, then the icon's frame 0 if any
    bool icon_drawn;
};

// Frame 10 is the sign for zero and above, 11 for below zero. A digit d uses frame d - 1 and the
// digit 0 uses frame 9, so -250 gives 11, then 1, 4, 9. Zero itself has no digits at all.
const PopupCase kPopupCases[] = {
    {"a price paid, money icon", -250, 2, {11, 1, 4, 9, 0}, true},
    {"a million, water icon", 1000000, 0, {10, 0, 9, 9, 9, 9, 9, 9, 0}, true},
    {"nothing: the sign and icon only", 0, 1, {10, 0}, true},
    {"past the millions: every digit", 12345678, -1, {10, 0, 1, 2, 3, 4, 5, 6, 7}, false},
    {"an icon past the table draws none", 7, 3, {10, 6}, false},
};

TEST_F(DrawnParts, ValuePopupDrawsSignDigitsAndIconInARow) {
    const plat::ImageRef digits = FakeImage();
    const plat::ImageRef icons[3] = {FakeImage(), FakeImage(), FakeImage()};
    for (int k = 0; k < 3; ++k) GfxValuePopupIcons[k] = icons[k];
    for (const PopupCase& c : kPopupCases) {
        SCOPED_TRACE(c.name);
        turns.draws.clear();
        Gfx_Obj o;
        o.x = 100;
        o.y = 50;
        o.alpha = 0.75f;
        o.image = digits;
        o.data1 = c.value;
        o.data2 = c.icon;
        ValuePopup_Draw(o);
        ASSERT_EQ(turns.draws.size(), c.frames.size());
        // Sign and digits share one image and one spacing; the icon, if drawn, is the last call
        // and is checked apart.
        const std::size_t glyphs = c.frames.size() - (c.icon_drawn ? 1 : 0);
        for (std::size_t i = 0; i < turns.draws.size(); ++i) {
            const DrawCall& d = turns.draws[i];
            EXPECT_EQ(d.frame, c.frames[i]) << "draw " << i;
            EXPECT_FLOAT_EQ(d.y, 50);
            EXPECT_FLOAT_EQ(d.alpha, 0.75f);
            if (i < glyphs) {
                EXPECT_EQ(d.image, digits.get());
                EXPECT_FLOAT_EQ(d.x, 100 + 11.0f * static_cast<float>(i)) << "glyphs 11 pixels apart";
            } else {
                EXPECT_EQ(d.image, icons[c.icon].get());
                // For -250 there are four glyphs, so the icon stands at 100 + 44 + 8 = 152.
                EXPECT_FLOAT_EQ(d.x, 100 + 11.0f * static_cast<float>(glyphs) + 8) << "the icon 8 pixels on";
            }
        }
    }
    // The icon table is global: without this the fake images would stay in it for later tests.
    for (plat::ImageRef& icon : GfxValuePopupIcons) icon.reset();
}

// Position, size, first frame, strip length and step go straight to the call; expected lists the
// draws in the order they must come.
struct BorderCase {
    const char* name;
    int x, y, w, h, frame, frames, step;
    std::vector<PlacedFrame> expected;
};

// Each side starts on its own corner and stops short of the next, so a corner is drawn once, by
// the side that begins there. The frame goes up by one per stop around the whole rectangle: from 3
// in a strip of 5 it runs 3, 4, 0, 1, 2, 3. A start of -1 in a strip of 4 wraps to 3, then 0.
const BorderCase kBorderCases[] = {
    {"a 12 x 6 rectangle, step 6: two stops a side, frames wrapping at 5",
     10, 20, 12, 6, 3, 5, 6,
     {{10, 20, 3, 0}, {16, 20, 4, 0},        // top, left to right
      {22, 20, 0, 90},                       // right, downwards
      {22, 26, 1, 180}, {16, 26, 2, 180},    // bottom, right to left
      {10, 26, 3, 270}}},                    // left, upwards
    {"no width: only the two upright sides", 10, 20, 0, 6, 0, 32, 6, {{10, 20, 0, 90}, {10, 26, 1, 270}}},
    {"a negative start frame still lands in the strip", 0, 0, 6, 0, -1, 4, 6, {{0, 0, 3, 0}, {6, 0, 0, 180}}},
    {"no step would never leave its edge: nothing", 0, 0, 30, 30, 0, 32, 0, {}},
    {"a strip of no frames: nothing", 0, 0, 30, 30, 0, 0, 6, {}},
};

TEST_F(DrawnParts, RectBorderWalksEachSideInTurnAndCrawlsThroughTheStrip) {
    const plat::ImageRef strip = FakeImage();
    for (const BorderCase& c : kBorderCases) {
        SCOPED_TRACE(c.name);
        turns.draws.clear();
        turns.rotations.clear();
        Gfx_DrawRectBorder(c.x, c.y, c.w, c.h, strip, c.frame, c.frames, c.step, 0.5f);
        // Checked with ASSERT because the loop below indexes draws and rotations by the expected
        // count.
        ASSERT_EQ(turns.draws.size(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            const PlacedFrame& e = c.expected[i];
            EXPECT_FLOAT_EQ(turns.draws[i].x, e.x) << "draw " << i;
            EXPECT_FLOAT_EQ(turns.draws[i].y, e.y) << "draw " << i;
            EXPECT_EQ(turns.draws[i].frame, e.frame) << "draw " << i;
            EXPECT_FLOAT_EQ(turns.rotations[i], e.rotation) << "draw " << i;
            EXPECT_EQ(turns.draws[i].blend, 4) << "additive";
            EXPECT_FLOAT_EQ(turns.draws[i].alpha, 0.5f);
        }
        // The left side is drawn at 270 degrees, so the turn has to be put back or the next
        // drawing on this canvas would inherit it.
        EXPECT_FLOAT_EQ(turns.Rotation(), 0) << "left unturned";
    }
}

}  // namespace
