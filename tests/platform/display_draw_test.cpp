// Drawing on the dummy video driver: what lands in the 800 x 600 screen for
// each primitive, blend mode and piece of draw state, read back through
// the back-buffer grab and the PNG capture.
#include <gtest/gtest.h>

#include <array>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/notice.h"
#include "platform/random.h"
#include "platform/store.h"
#include "platform/system.h"
#include "support/test_display.h"
#include "support/test_paths.h"

namespace {

using namespace plat;

// The channels are signed ints, so Near can subtract a larger one from a smaller one without
// wrapping round.
struct Rgb {
    int r, g, b;
};

// One platform and one display serve the whole suite, so whatever a test changes on them stays for
// the next. SetUp puts back the draw state and the clear colour; a test that touches more, such as
// pacing, the clock or the desktop size, has to put that back itself.
class Screen : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // SDL reads these variables when its video and audio start, so they must be set before
        // Platform_Init. The final 0 keeps a value that is already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_TRUE(Platform_Init());
        DisplayMode mode;
        mode.title = "Orvelanda";
        ASSERT_TRUE(Display_Open(mode));
        Display_SetPacing(false);
    }
    static void TearDownTestSuite() { Platform_Shutdown(); }

    void SetUp() override {
        // The clear colour is set on its own besides the reset, and before Cls, which fills the
        // screen with it. A test therefore starts on black whatever colour the last one cleared
        // to.
        ResetDrawState();
        SetClsColor(0, 0, 0);
        Cls();
        grab_ = Image_Create(800, 600, 1, kImgDynamic);
    }

    // The screen as it stands, through the game's own back-buffer grab.
    Rgb At(int x, int y) {
        // Each call grabs the whole screen again, so the answer includes draws made since the last
        // call. That is fine for a handful of points; tests that look at many pixels grab once and
        // read from the locked picture.
        GrabBackBuffer(grab_.get(), 0, 0);
        // The pixel is copied out before the picture is unlocked. It is packed as alpha, red,
        // green, blue from the top byte down: 0xFF0A141E gives (10, 20, 30), and the alpha is
        // dropped.
        const std::uint32_t c = grab_->Lock()->ReadPixel(x, y);
        grab_->Unlock();
        return Rgb{static_cast<int>((c >> 16) & 255), static_cast<int>((c >> 8) & 255), static_cast<int>(c & 255)};
    }

    // With flags left at 0 the picture is neither masked nor filtered, so its edges stay hard when
    // it is scaled. Its handle is the top left corner unless the test moves it.
    static ImageRef Solid(int w, int h, std::uint32_t argb, int flags = 0) {
        PixelBuffer p = PixelBuffer::Make(w, h, PixelFormat::BGRA32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) p.WritePixel(x, y, argb);
        return Image_FromPixels(p, flags);
    }

    ImageRef grab_;
};

::testing::AssertionResult Near(Rgb got, Rgb want, int tol) {
    // Each channel is held to the tolerance by itself and the limit is inclusive: a tolerance of 3
    // lets 147 to 153 pass for 150, and 0 asks for the exact colour.
    if (std::abs(got.r - want.r) <= tol && std::abs(got.g - want.g) <= tol && std::abs(got.b - want.b) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << "), want ("
                                         << want.r << ", " << want.g << ", " << want.b << ") within " << tol;
}

TEST_F(Screen, RunsHeadlessWithTheTitleAndASoftwareRenderer) {
    EXPECT_TRUE(Platform_IsHeadless());
    EXPECT_TRUE(Display_IsOpen());
    EXPECT_EQ(Display_Mode().title, "Orvelanda");
    EXPECT_EQ(Display_RendererName(), "software");
    Display_SetIcon(PixelBuffer::Make(32, 32, PixelFormat::RGB24));  // accepted without a window manager
}

TEST_F(Screen, RedRectangleShowsInThePngCapture) {
    SetColor(255, 0, 0);
    DrawRect(100, 100, 50, 40);
    Display_Flip();
    const std::string path = Path_Join(testing_support::FreshTempDir("capture"), "frame.png");
    ASSERT_TRUE(Display_CapturePng(path));
    auto bytes = File_ReadAll(path);
    ASSERT_TRUE(bytes);
    auto png = DecodeImage(Bytes{bytes->data(), bytes->size()});
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 800);
    EXPECT_EQ(png->height, 600);
    // The rectangle covers x 100 to 149 and y 100 to 139. The points checked are inside it, its
    // last corner pixel, and the first pixels beyond its right and left sides, so a size or
    // position off by one shows.
    EXPECT_EQ(png->ReadPixel(120, 120), 0xFFFF0000u);
    EXPECT_EQ(png->ReadPixel(149, 139), 0xFFFF0000u);
    EXPECT_EQ(png->ReadPixel(150, 120), 0xFF000000u);
    EXPECT_EQ(png->ReadPixel(99, 120), 0xFF000000u);
}

// One sprite pixel of the given alpha drawn over a grey screen, with the colour the screen should
// hold afterwards.
struct BlendCase {
    const char* what;
    int blend;
    std::uint8_t sprite_alpha;
    Rgb expected;  // sprite (200, 50, 0) over grey 100
};

// With alpha 128, about 0.502, red goes: alpha 200 * 0.502 + 100 * 0.498 = 150; light 100 + 200 *
// 0.502 = 200; shade 200 * 100 / 255 + 100 * 0.498 = 128. So shade adds the product to what the
// sprite's alpha leaves of the screen. The mask rows sit on either side of half alpha: 128 draws
// at full strength and 100 draws nothing.
const BlendCase kBlendCases[] = {
    {"solid ignores alpha", kBlendSolid, 128, {200, 50, 0}},
    {"alpha mixes by alpha", kBlendAlpha, 128, {150, 75, 50}},
    {"light adds", kBlendLight, 128, {200, 125, 100}},
    {"shade multiplies", kBlendShade, 128, {128, 70, 50}},
    {"mask draws pixels at half alpha or more", kBlendMask, 128, {200, 50, 0}},
    {"mask skips pixels below half alpha", kBlendMask, 100, {100, 100, 100}},
};

TEST_F(Screen, BlendModesCombineSpriteAndScreen) {
    for (const auto& c : kBlendCases) {
        SCOPED_TRACE(c.what);
        // The grey is laid down again for each case, as most of the modes mix with what the screen
        // already holds.
        SetClsColor(100, 100, 100);
        Cls();
        // The alpha is widened to unsigned before the shift, since 128 shifted by 24 does not fit
        // a signed int. Alpha 128 gives 0x80C83200, whose low bytes are the colour (200, 50, 0).
        ImageRef sprite = Solid(8, 8, static_cast<std::uint32_t>(c.sprite_alpha) << 24 | 0xC83200u);
        SetBlend(c.blend);
        DrawImage(sprite, 10, 10);
        EXPECT_TRUE(Near(At(14, 14), c.expected, 3));
        // The sprite covers 10 to 17 both ways, so this point lies outside it and must still be
        // exactly the grey.
        EXPECT_TRUE(Near(At(20, 20), {100, 100, 100}, 0));
    }
}

TEST_F(Screen, ColourAndAlphaModulateImages) {
    ImageRef white = Solid(4, 4, 0xFFFFFFFF);
    SetBlend(kBlendAlpha);
    SetColor(255, 0, 0);
    SetAlpha(0.5f);
    DrawImage(white, 0, 0);
    // White times the red tint is (255, 0, 0), and half of that over black is 127.5.
    EXPECT_TRUE(Near(At(1, 1), {128, 0, 0}, 2));
    // The picture itself is opaque, so the mask's half-alpha test must look at the picture's alpha
    // times the draw's: 1.0 * 0.4 falls below a half.
    SetAlpha(0.4f);
    SetBlend(kBlendMask);
    DrawImage(white, 10, 0);
    EXPECT_TRUE(Near(At(11, 1), {0, 0, 0}, 0)) << "a faint masked draw shows nothing";
}

TEST_F(Screen, HandleScaleAndRotationPlaceTheSprite) {
    ImageRef square = Solid(10, 10, 0xFFFFFFFF);
    // The handle moves to (5, 5), and at twice the size the square reaches 10 pixels each way from
    // (200, 200). It covers 190 to 209, so 191 and 208 are lit while 188 and 212 stay black.
    square->MidHandle();
    SetScale(2, 2);
    DrawImage(square, 200, 200);
    EXPECT_TRUE(Near(At(191, 191), {255, 255, 255}, 0));
    EXPECT_TRUE(Near(At(208, 208), {255, 255, 255}, 0));
    EXPECT_TRUE(Near(At(188, 200), {0, 0, 0}, 0));
    EXPECT_TRUE(Near(At(212, 200), {0, 0, 0}, 0));

    ImageRef bar = Solid(40, 4, 0xFFFFFFFF);
    bar->MidHandle();
    // Scale and rotation stay in force until they are set again, so the doubling above has to be
    // undone before the bar is drawn.
    SetScale(1, 1);
    SetRotation(90);  // clockwise: the bar stands upright
    DrawImage(bar, 400, 300);
    // Turned about its middle, the 40 x 4 bar covers y 280 to 319 and x 398 to 401. The points 15
    // above and 15 below the centre are lit, and the one 15 to the right, where the unturned bar
    // would lie, is not.
    EXPECT_TRUE(Near(At(400, 315), {255, 255, 255}, 0));
    EXPECT_TRUE(Near(At(400, 285), {255, 255, 255}, 0));
    EXPECT_TRUE(Near(At(415, 300), {0, 0, 0}, 0));

    ImageRef pointer = Solid(20, 2, 0xFFFFFFFF);
    SetRotation(45);  // from the top-left handle, down and to the right
    DrawImage(pointer, 500, 100);
    // The bar is two pixels thick and lies along the diagonal, so its edges may be partly covered;
    // hence the wide tolerance. The dark point at (510, 90) is where a turn the other way would
    // have put it.
    EXPECT_TRUE(Near(At(510, 111), {255, 255, 255}, 60));
    EXPECT_TRUE(Near(At(510, 90), {0, 0, 0}, 0));
}

TEST_F(Screen, OriginShiftsAndViewportClips) {
    SetColor(0, 255, 0);
    SetOrigin(50, 0);
    DrawRect(0, 0, 10, 10);
    EXPECT_TRUE(Near(At(55, 5), {0, 255, 0}, 0));
    EXPECT_TRUE(Near(At(5, 5), {0, 0, 0}, 0));
    // The origin goes back to zero first, so that the viewport and the next rectangle are placed
    // from the screen's corner. The rectangle would reach 179, but the clip ends it at 99: 90 is
    // drawn and 110 is not.
    SetOrigin(0, 0);
    SetViewport(0, 0, 100, 100);
    DrawRect(80, 80, 100, 100);
    EXPECT_TRUE(Near(At(90, 90), {0, 255, 0}, 0));
    EXPECT_TRUE(Near(At(110, 110), {0, 0, 0}, 0));
    ResetViewport();
    // This lies outside the old viewport, so it shows only if the clip is really gone.
    DrawRect(200, 200, 4, 4);
    EXPECT_TRUE(Near(At(201, 201), {0, 255, 0}, 0));
}

TEST_F(Screen, PrimitivesAndTriangles) {
    SetColor(255, 255, 0);
    DrawLine(10, 300, 60, 300);
    Plot(5, 5);
    DrawOval(300, 300, 40, 20);
    DrawRect(600, 100, 20, 20, false);
    // The fields run x, y, u, v, then red, green, blue and alpha. These corners are opaque blue
    // while the draw colour is yellow, so the blue read back below shows that triangles take the
    // colour of their vertices.
    const Vertex tri[3] = {{700, 500, 0, 0, 0, 0, 255, 255}, {780, 500, 0, 0, 0, 0, 255, 255},
                           {700, 580, 0, 0, 0, 0, 255, 255}};
    // A null picture makes the triangles plain coloured ones, and the texture coordinates, left at
    // zero, do not matter.
    DrawTriangles(nullptr, 0, tri, 3);
    EXPECT_TRUE(Near(At(30, 300), {255, 255, 0}, 0));
    EXPECT_TRUE(Near(At(5, 5), {255, 255, 0}, 0));
    EXPECT_TRUE(Near(At(320, 310), {255, 255, 0}, 0));
    EXPECT_TRUE(Near(At(342, 310), {0, 0, 0}, 0));
    EXPECT_TRUE(Near(At(600, 110), {255, 255, 0}, 0));
    EXPECT_TRUE(Near(At(610, 110), {0, 0, 0}, 0)) << "outline only";
    // The right angle is at (700, 500) and both short sides are 80 long, so a point is inside
    // while its two offsets add up to less than 80. Here 20 + 20 is inside, and 75 + 75 in the
    // next check is past the slanted side.
    EXPECT_TRUE(Near(At(720, 520), {0, 0, 255}, 0));
    EXPECT_TRUE(Near(At(775, 575), {0, 0, 0}, 0));
}

TEST_F(Screen, DiscardedDrawsLeaveTheScreenAsItWas) {
    ImageRef sprite = Solid(20, 20, 0xFFFF0000);
    const Vertex tri[3] = {{700, 500, 0, 0, 0, 0, 255, 255}, {780, 500, 0, 0, 0, 0, 255, 255},
                           {700, 580, 0, 0, 0, 0, 255, 255}};
    // The same calls run once with draws discarded and once without. The second run shows that
    // these calls do mark the screen, so the black found after the first comes from the
    // discarding.
    auto draw_everything = [&] {
        SetColor(255, 255, 255);
        DrawImage(sprite.get(), 100, 100);
        DrawImageStretched(sprite.get(), 200, 100, 40, 40);
        SetRotation(30);
        DrawImage(sprite.get(), 400, 100);
        SetRotation(0);
        SetColor(0, 255, 0);
        DrawRect(600, 100, 20, 20, true);
        DrawTriangles(nullptr, 0, tri, 3);
        // The clear colour ends as blue, so if the Cls after this were not discarded too, the
        // points checked would turn blue, including (5, 5), which no shape covers.
        SetClsColor(0, 0, 255);
    };
    Display_DiscardDraws(true);
    draw_everything();
    Cls();
    Display_Flip();
    const Rgb black{0, 0, 0};
    for (auto [x, y] : {std::pair{110, 110}, {220, 120}, {410, 110}, {610, 110}, {720, 520}, {5, 5}})
        EXPECT_TRUE(Near(At(x, y), black, 0)) << x << "," << y;
    Display_DiscardDraws(false);
    draw_everything();
    EXPECT_TRUE(Near(At(110, 110), {255, 0, 0}, 0));
    EXPECT_TRUE(Near(At(610, 110), {0, 255, 0}, 0));
}

TEST_F(Screen, NegativeScaleMirrorsAboutTheHandle) {
    PixelBuffer halves = PixelBuffer::Make(10, 2, PixelFormat::BGRA32);
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 2; ++y) halves.WritePixel(x, y, x < 5 ? 0xFFFF0000 : 0xFF0000FF);
    // The handle is left at the top left corner, so mirroring lays the picture to the left of x =
    // 100, over 90 to 99. Texels 0 to 4, the red ones, land on 95 to 99 and the blue ones on 90 to
    // 94.
    ImageRef img = Image_FromPixels(halves, 0);
    SetScale(-1, 1);
    DrawImage(img, 100, 100);
    EXPECT_TRUE(Near(At(98, 100), {255, 0, 0}, 0)) << "left half now just left of x";
    EXPECT_TRUE(Near(At(92, 100), {0, 0, 255}, 0));
    EXPECT_TRUE(Near(At(101, 100), {0, 0, 0}, 0));
}

TEST_F(Screen, PartsAndStretchedFrames) {
    PixelBuffer halves = PixelBuffer::Make(10, 10, PixelFormat::BGRA32);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) halves.WritePixel(x, y, x < 5 ? 0xFFFF0000 : 0xFF0000FF);
    ImageRef img = Image_FromPixels(halves, 0);
    // The last four numbers choose the source part: 5 wide and 10 high, starting at texel (5, 0).
    // It is drawn at its own size over 100 to 104, so 106 stays black.
    DrawImageRect(img.get(), 100, 100, 5, 0, 5, 10);
    EXPECT_TRUE(Near(At(101, 101), {0, 0, 255}, 0)) << "the right half lands at x";
    EXPECT_TRUE(Near(At(106, 101), {0, 0, 0}, 0));
    // Ten texels over 100 pixels make each one ten wide: red covers 200 to 249 and blue 250 to
    // 299.
    DrawImageStretched(img.get(), 200, 200, 100, 20);
    EXPECT_TRUE(Near(At(210, 210), {255, 0, 0}, 0));
    EXPECT_TRUE(Near(At(290, 210), {0, 0, 255}, 0));
}

TEST_F(Screen, MaskedOpaquePicturesSeeThroughBlack) {
    PixelBuffer rgb = PixelBuffer::Make(2, 1, PixelFormat::RGB24);
    // Only the second pixel is written, so the first keeps the black of a new buffer. The masked
    // picture lets the blue screen through there, while the unmasked one covers it with black.
    rgb.WritePixel(1, 0, 0xFF400000);
    SetClsColor(0, 0, 200);
    Cls();
    SetBlend(kBlendAlpha);
    DrawImage(Image_FromPixels(rgb, kImgMasked), 10, 10);
    DrawImage(Image_FromPixels(rgb, 0), 20, 10);
    EXPECT_TRUE(Near(At(10, 10), {0, 0, 200}, 0));
    EXPECT_TRUE(Near(At(11, 10), {0x40, 0, 0}, 0));
    EXPECT_TRUE(Near(At(20, 10), {0, 0, 0}, 0));
}

TEST_F(Screen, GrabbedBackgroundDrawsBackTheSame) {
    SetColor(10, 20, 30);
    DrawRect(300, 300, 20, 20);
    ImageRef snapshot = Image_Create(40, 40, 1, kImgDynamic);
    // The grab starts at (290, 290), so point (15, 15) of the snapshot is (305, 305) on the
    // screen, inside the rectangle. It must come back opaque, as its alpha byte is checked too.
    GrabBackBuffer(snapshot.get(), 290, 290);
    const std::uint32_t inside = snapshot->Lock()->ReadPixel(15, 15);
    snapshot->Unlock();
    EXPECT_EQ(inside, 0xFF0A141Eu);
    Cls();
    // The draw colour tints pictures, so it goes back to white. Left at (10, 20, 30) it would
    // darken the snapshot nearly to black.
    SetColor(255, 255, 255);
    DrawImage(snapshot, 0, 0);
    EXPECT_TRUE(Near(At(15, 15), {10, 20, 30}, 0));
}

// A picture grabbed into again holds the new screen, not the last grab, and
// draws it: also where part of it lies off the screen (read as nothing,
// whatever the picture held there).
TEST_F(Screen, GrabbingAgainIntoTheSamePictureTakesTheNewScreen) {
    struct Case {
        int x, y;          // where the 40 x 40 grab is taken
        int on_x, on_y;    // a point of the picture on the screen
        int off_x, off_y;  // one off it, or -1
    };
    // The first grab lies wholly on the screen. The second starts at x 780, so only its columns 0
    // to 19 are on the screen and (30, 10) is off it. The third starts at (-10, -5), so its first
    // ten columns and five rows are off, and (2, 2) among them.
    const Case cases[] = {{290, 290, 25, 25, -1, -1}, {780, 300, 5, 15, 30, 10}, {-10, -5, 25, 25, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        ImageRef snapshot = Image_Create(40, 40, 1, kImgDynamic);
        // Both colours go through the same picture, so the second round fails if any of the first
        // grab is kept.
        for (const auto& [r, g, b] : {std::array<int, 3>{10, 20, 30}, std::array<int, 3>{200, 100, 50}}) {
            if (c.off_x >= 0) {  // something there before the grab
                // A mark is left where the grab finds no screen. It has to be opaque black
                // afterwards, so a grab that merely skipped those pixels would be caught.
                snapshot->Lock()->WritePixel(c.off_x, c.off_y, 0xFF123456u);
                snapshot->Unlock();
            }
            SetClsColor(r, g, b);
            Cls();
            GrabBackBuffer(snapshot.get(), c.x, c.y);
            // The screen is cleared to black between the grab and the draw, so the colour read
            // back can only have come from the picture.
            SetClsColor(0, 0, 0);
            Cls();
            SetColor(255, 255, 255);
            DrawImage(snapshot, 100, 100);
            EXPECT_TRUE(Near(At(100 + c.on_x, 100 + c.on_y), {r, g, b}, 0)) << r;
            if (c.off_x >= 0) {
                EXPECT_EQ(snapshot->Lock()->ReadPixel(c.off_x, c.off_y), 0xFF000000u) << r;
                snapshot->Unlock();
            }
        }
    }
}

// The picture is made and drawn before the display closes, so it must draw again on a new display
// without being loaded again. The test leaves the display open, because the tests after it share
// it.
TEST_F(Screen, ImagesSurviveReopeningTheDisplay) {
    ImageRef img = Solid(6, 6, 0xFFFF00FF);
    DrawImage(img, 0, 0);
    Display_Close();
    EXPECT_FALSE(Display_IsOpen());
    DrawImage(img, 0, 0);  // nothing to draw on: ignored
    DisplayMode full;
    full.title = "Orvelanda";
    full.windowed = false;
    full.opengl = true;  // not on the dummy driver: the default renderer stands in
    ASSERT_TRUE(Display_Open(full));
    ASSERT_TRUE(Display_Open(full)) << "opening again keeps the window";
    Display_SetPacing(false);
    Cls();
    DrawImage(img, 50, 50);
    EXPECT_TRUE(Near(At(52, 52), {255, 0, 255}, 0));
    ImageRef before_open = Solid(3, 3, 0xFF00FF00);
    DrawImage(before_open, 60, 60);
    EXPECT_TRUE(Near(At(61, 61), {0, 255, 0}, 0));
}

TEST_F(Screen, BuiltInFontDrawsAndMeasures) {
    SetFont(nullptr);
    // Ten characters measure 60, six pixels each, and a line is 10 high.
    EXPECT_EQ(TextWidth("Avg FPS=60"), 60);
    EXPECT_EQ(TextHeight(), 10);
    SetColor(255, 255, 255);  // the debug overlay draws solid
    DrawText("H", 100, 100);
    EXPECT_TRUE(Near(At(100, 100), {255, 255, 255}, 0));
    EXPECT_TRUE(Near(At(101, 100), {0, 0, 0}, 0)) << "solid text keeps the gaps of the glyph";
    // Centred both ways, the two characters are 12 wide and 10 high, so the text starts at (400 -
    // 6, 300 - 5) = (394, 295), where the first H has its left stem.
    DrawText("HH", 400, 300, true, true);
    EXPECT_TRUE(Near(At(394, 295), {255, 255, 255}, 0));
}

TEST_F(Screen, TrueTypeFontsRenderInEveryStyle) {
    const std::string path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!File_Exists(path)) GTEST_SKIP() << "no DejaVu font installed";
    FontRef regular = Font_LoadFile(path, 20, kFontSmooth);
    FontRef bold = Font_LoadFile(path, 20, kFontSmooth | kFontBold);
    // Without the smooth flag this font also covers rendering with hard edges, besides the slant.
    FontRef italic_mono = Font_LoadFile(path, 20, kFontItalic);
    ASSERT_TRUE(regular && bold && italic_mono);
    SetFont(regular);
    const int width = TextWidth("Orvelanda");
    EXPECT_GT(width, 60);
    EXPECT_GE(TextHeight(), 20);
    SetFont(bold);
    EXPECT_GT(TextWidth("Orvelanda"), width);
    SetFont(italic_mono);
    SetColor(255, 255, 255);
    SetBlend(kBlendAlpha);
    DrawText("IIII", 100, 100);
    // One grab serves the whole count. Calling At for each of the 40 x 25 pixels would grab the
    // screen a thousand times.
    GrabBackBuffer(grab_.get(), 0, 0);
    const PixelBuffer* shot = grab_->Lock();
    int lit = 0;
    for (int y = 100; y < 125; ++y)
        for (int x = 100; x < 140; ++x) lit += ((shot->ReadPixel(x, y) >> 16) & 255) > 128;
    grab_->Unlock();
    EXPECT_GT(lit, 40);
    const std::uint8_t junk[] = {0, 1, 2, 3, 4, 5, 6, 7};
    // Bytes that are not a font must give an empty reference, not a font that fails later when it
    // draws.
    EXPECT_FALSE(Font_Load(Bytes{junk, sizeof junk}, 20, 0));
    SetFont(nullptr);
}

// A font only measured renders just the glyphs it met; when it first draws,
// its widths, its line and its pixels are those of a font that drew first.
TEST_F(Screen, AFontMeasuredBeforeItDrawsMatchesOneThatDrewFirst) {
    Store_RegisterEmbedded();
    const std::optional<Bytes> ttf = Store_Find(".\\fonts\\cataneon.ttf");
    ASSERT_TRUE(ttf);
    // The accented letters are single bytes above 127, so the comparison covers glyphs outside the
    // plain ASCII range as well.
    const char* texts[] = {"Orvelanda", "Kish, Mari & Uruk: 1234!", "\xe9t\xe9 \xe0 Ninev\xe9h"};
    auto shot = [&](const FontRef& font) {
        SetFont(font);
        Cls();
        SetColor(255, 255, 255);
        SetBlend(kBlendAlpha);
        for (int i = 0; i < 3; ++i) DrawText(texts[i], 20, 40.0f + 60 * i);
        GrabBackBuffer(grab_.get(), 0, 0);
        // The pixels are copied while the picture is locked, since the next call grabs into the
        // same picture.
        PixelBuffer px = *grab_->Lock();
        grab_->Unlock();
        return px;
    };
    const int styles[] = {kFontSmooth, kFontSmooth | kFontBold, kFontItalic};
    for (int style : styles) {
        SCOPED_TRACE(style);
        // The font is loaded twice, so that what measuring prepares in one cannot help the other.
        FontRef measured = Font_Load(*ttf, 26, style);
        FontRef drawn = Font_Load(*ttf, 26, style);
        ASSERT_TRUE(measured && drawn);
        SetFont(measured);
        int widths[3];
        for (int i = 0; i < 3; ++i) widths[i] = TextWidth(texts[i]);
        const int line = TextHeight();
        // The order matters here: this font has been measured already, while the other must draw
        // before anything asks for its widths or height. The measuring of the second font
        // therefore comes after both pictures.
        const PixelBuffer after_measuring = shot(measured);
        const PixelBuffer drawing_first = shot(drawn);
        EXPECT_EQ(after_measuring.data, drawing_first.data);
        SetFont(drawn);
        EXPECT_EQ(TextHeight(), line);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(TextWidth(texts[i]), widths[i]) << texts[i];
        EXPECT_GT(widths[0], 60);
    }
    SetFont(nullptr);
}

TEST_F(Screen, NoticesGoToStandardErrorAndTheHistory) {
    // The history outlives a test, so it is emptied first to make the count of one exact. What it
    // keeps is the notice's text, not its title.
    Notice_ClearHistory();
    Notice_Show("Orvelanda", "Sorry");
    ASSERT_EQ(Notice_History().size(), 1u);
    EXPECT_EQ(Notice_History()[0], "Sorry");
}

TEST_F(Screen, FlipNeverWaitsOnTheVirtualClock) {
    // The virtual clock does not run by itself, so an unchanged reading after five paced flips
    // means that no flip moved it on. Both settings are put back at the end, as later tests share
    // them.
    Clock_UseVirtual(true);
    Display_SetPacing(true);
    const std::int64_t before = Clock_Micros();
    for (int i = 0; i < 5; ++i) Display_Flip();
    EXPECT_EQ(Clock_Micros(), before);
    Display_SetPacing(false);
    Clock_UseVirtual(false);
}

TEST_F(Screen, DesktopSizeIsSettableOnTheDummyDriver) {
    int w = 0, h = 0;
    Desktop_GetSize(w, h);
    EXPECT_EQ(w, 1920);
    EXPECT_EQ(h, 1080);
    Desktop_Override(800, 600);
    Desktop_GetSize(w, h);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
    // The size found at the start is put back, as the override would otherwise last into later
    // tests.
    Desktop_Override(1920, 1080);
}

}  // namespace

namespace plat {
namespace {

// Pieces are drawn at the level's cell size every frame; after a few draws the
// frame is drawn from a copy made at that size. Both must land in the same place.
TEST_F(Screen, SteadilyScaledFramesLookTheSameBeforeAndAfterTheirCopy) {
    PixelBuffer p = PixelBuffer::Make(48, 48, PixelFormat::BGRA32);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) p.WritePixel(x, y, x < 24 ? 0xFFFF0000u : 0xFF0000FFu);
    ImageRef piece = Image_FromPixels(p, kImgDefault);
    SetBlend(kBlendAlpha);
    // The 48 pixel piece becomes 33 wide and covers 100 to 132, with the colours meeting near
    // 116.5. The points at 105 and 127 keep clear of that seam, and the wide tolerance allows for
    // filtering.
    SetScale(33.0f / 48.0f, 33.0f / 48.0f);
    for (int draw = 0; draw < 8; ++draw) {
        Cls();
        DrawImage(piece, 100, 100);
        EXPECT_TRUE(Near(At(105, 116), {255, 0, 0}, 40)) << draw;
        EXPECT_TRUE(Near(At(127, 116), {0, 0, 255}, 40)) << draw;
        EXPECT_TRUE(Near(At(134, 116), {0, 0, 0}, 0)) << draw;  // 33 wide, not 48
        EXPECT_TRUE(Near(At(116, 134), {0, 0, 0}, 0)) << draw;
    }
}

}  // namespace
}  // namespace plat

namespace plat {
namespace {

// A soft disc with a hard stripe, so both smooth and sharp edges are
// compared; `reach` is the disc's share of the frame (clear outside it).
ImageRef HaloPicture(int side, int flags, float reach = 0.95f) {
    PixelBuffer p = PixelBuffer::Make(side, side, PixelFormat::BGRA32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // The distance is counted in half sides: 0 at the centre and 1 at the middle of an
            // edge. With a side of 64, a reach of 0.45 leaves a disc of about 14 texels' radius.
            const float d = std::hypot(x - side / 2.0f, y - side / 2.0f) / (side / 2.0f);
            // Skipped texels keep the zero of a new buffer and are fully clear. Alpha falls from
            // 255 at the centre to about 109 at 0.95, so the disc still ends in a sharp step.
            if (d > reach) continue;
            const auto a = static_cast<std::uint32_t>(255 * (1 - d * 0.6f));
            const std::uint32_t rgb = (x / 5) % 2 ? 0xE0C040u : 0x4080F0u;
            p.WritePixel(x, y, (a << 24) | rgb);
        }
    ImageRef img = Image_FromPixels(p, flags);
    img->MidHandle();
    return img;
}

std::vector<std::uint32_t> Square(int x, int y, int side) { return testing_support::ScreenSquare(x, y, side); }

// The result is the largest difference in a single channel, not a sum: 0x102030 against 0x10252E
// gives 5. The shifts stop below 24, so alpha is not compared. The second list must be at least as
// long as the first.
int WorstChannelGap(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    int worst = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (int shift = 0; shift < 24; shift += 8)
            worst = std::max(worst, std::abs(static_cast<int>((a[i] >> shift) & 255) - static_cast<int>((b[i] >> shift) & 255)));
    return worst;
}

// Each entry of the scales is one draw in a round, and an entry may repeat: 0.55 twice gives one
// size in two tints. The test of frames without a copy uses only the first entry.
struct ScaledCase {
    const char* name;
    int flags;
    int blend;
    float alpha;
    std::vector<float> scales;  // drawn in turn, like halos pulsing at different phases
    float x, y;                 // fractional positions land as the renderer places them
};

// Frames drawn at a few recurring sizes are drawn from copies made at those
// sizes; every pixel must match what the plain scaled draw put there.
TEST_F(Screen, ScaledCopiesDrawTheSamePixelsAsThePlainScaledDraw) {
    const ScaledCase cases[] = {
        {"additive halo, pulse sizes", kImgFiltered, kBlendLight, 0.5f, {0.45f, 0.47f, 0.49f, 0.5f, 0.52f}, 120.3f, 140.7f},
        {"alpha piece at the cell size", kImgDefault, kBlendAlpha, 1.0f, {0.6875f * 0.9f}, 200.5f, 100.5f},
        {"additive, one size in two tints", kImgFiltered, kBlendLight, 0.8f, {0.55f, 0.55f}, 150.0f, 450.5f},
        {"faded piece at two sizes", kImgFiltered, kBlendAlpha, 0.35f, {0.62f, 0.8f}, 300.9f, 300.1f},
        {"unfiltered picture", 0, kBlendAlpha, 1.0f, {0.7f, 1.3f}, 400.2f, 250.6f},
        {"solid, partly off the screen", kImgFiltered, kBlendSolid, 1.0f, {0.75f}, 5.0f, 8.0f},
        {"multiplied", kImgFiltered, kBlendShade, 1.0f, {0.66f}, 500.0f, 400.0f},
    };
    for (const ScaledCase& c : cases) {
        SCOPED_TRACE(c.name);
        ImageRef halo = HaloPicture(64, c.flags);
        std::vector<std::vector<std::uint32_t>> plain;
        // Enough rounds for every size to get its copy, then a checked round.
        for (int round = 0; round < 6; ++round) {
            for (std::size_t k = 0; k < c.scales.size(); ++k) {
                SetClsColor(40, 60, 80);
                Cls();
                SetBlend(c.blend);
                SetAlpha(c.alpha);
                // The tint depends on the place in the round and not on the round itself, so each
                // later draw can be held against the first round's picture of the same place.
                SetColor(255, k % 2 ? 120 : 200, 160);  // odd draws another tint
                SetScale(c.scales[k], c.scales[k]);
                DrawImage(halo, c.x, c.y);
                // The 96 pixel square is centred on the handle. The largest scale here, 1.3, makes
                // the 64 texel halo about 83 wide, so it fits.
                const std::vector<std::uint32_t> got = Square(static_cast<int>(c.x) - 48, static_cast<int>(c.y) - 48, 96);
                // The first round's pixels are the reference for the later ones. One level of
                // difference is allowed for rounding.
                if (round == 0) plain.push_back(got);
                else EXPECT_LE(WorstChannelGap(got, plain[k]), 1) << "scale " << c.scales[k] << " round " << round;
            }
        }
        ResetDrawState();
        SetClsColor(0, 0, 0);
    }
}

// A scaled frame with no copy of its size (drawn at that size once, or too
// large to keep) is stretched and blended by our own loops: every pixel as
// the renderer's own stretched draw of the same rectangle puts it.
TEST_F(Screen, ScaledFramesWithoutACopyDrawAsTheRenderersStretch) {
    const ScaledCase cases[] = {
        {"additive sparkle, tinted and faded", kImgFiltered, kBlendLight, 0.37f, {0.41f}, 120.3f, 140.7f},
        {"alpha, tinted", kImgFiltered, kBlendAlpha, 1.0f, {0.55f}, 200.5f, 100.5f},
        {"alpha, untinted", kImgFiltered, kBlendAlpha, 1.0f, {0.6f}, 300.0f, 300.0f},
        {"unfiltered, faded", 0, kBlendAlpha, 0.5f, {0.7f}, 400.2f, 250.6f},
        {"too large for a copy", kImgFiltered, kBlendAlpha, 0.8f, {4.5f}, 400.0f, 300.0f},
        {"partly off the screen", kImgFiltered, kBlendAlpha, 1.0f, {0.9f}, 10.0f, 12.0f},
    };
    for (const ScaledCase& c : cases) {
        SCOPED_TRACE(c.name);
        ImageRef halo = HaloPicture(64, c.flags);
        const float s = c.scales[0];
        // The case's name decides whether a tint is set, so renaming a case can change what it
        // tests.
        const bool untinted = std::string(c.name).find("untinted") != std::string::npos;
        auto draw = [&](bool stretched) {
            SetClsColor(40, 60, 80);
            Cls();
            SetBlend(c.blend);
            SetAlpha(c.alpha);
            if (!untinted) SetColor(255, 140, 160);
            if (stretched) {
                // This call takes the top left corner and a size, so the handle's offset is scaled
                // and taken off by hand. At scale 0.55 the handle of 32 gives 17.6, and the
                // rectangle starts at 200.5 - 17.6 = 182.9 and is 35.2 wide. The other branch must
                // arrive at the same rectangle through the draw state.
                DrawImageStretched(halo.get(), c.x - halo->HandleX() * s, c.y - halo->HandleY() * s, 64 * s, 64 * s);
            } else {
                SetScale(s, s);
                DrawImage(halo, c.x, c.y);
            }
            ResetDrawState();
            // The square has to hold the largest case: 64 * 4.5 = 288 pixels, within 320. Its
            // corner is kept from going negative for the case near the screen's edge.
            return Square(std::max(0, static_cast<int>(c.x) - 160), std::max(0, static_cast<int>(c.y) - 160), 320);
        };
        const std::vector<std::uint32_t> want = draw(true);
        EXPECT_EQ(WorstChannelGap(draw(false), want), 0);
    }
    SetClsColor(0, 0, 0);
}

// A copy shows the frame as it is: new pixels put into the picture show at
// once at a size that already has its copy.
TEST_F(Screen, ScaledCopiesFollowChangedPixels) {
    ImageRef img = Solid(48, 48, 0xFFFF0000u, kImgFiltered);
    SetBlend(kBlendAlpha);
    SetScale(0.5f, 0.5f);
    // Six draws at one size are meant to bring the copy into use before the pixels change.
    for (int draw = 0; draw < 6; ++draw) DrawImage(img, 100, 100);
    EXPECT_TRUE(Near(At(112, 112), {255, 0, 0}, 0));
    // Writing between Lock and Unlock has to reach the scaled copy too. A copy kept from before
    // would still draw red at this size.
    PixelBuffer* px = img->Lock();
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) px->WritePixel(x, y, 0xFF00FF00u);
    img->Unlock();
    Cls();
    DrawImage(img, 100, 100);
    EXPECT_TRUE(Near(At(112, 112), {0, 255, 0}, 0));
}

}  // namespace
}  // namespace plat

namespace plat {
namespace {

// Scaling comes before turning, a negative scale mirrors, and positive degrees turn clockwise on
// the screen.
struct TurnCase {
    const char* name;
    int blend;
    float degrees, scale_x, scale_y, alpha;
};

// The frame's quad as the renderer's triangles draw it.
void DrawQuadTheRendererWay(Image* img, float x, float y, const TurnCase& c, Rgb tint) {
    const float rad = c.degrees * 3.14159265f / 180.0f, co = std::cos(rad), si = std::sin(rad);
    const float w = static_cast<float>(img->Width()), h = static_cast<float>(img->Height());
    auto at = [&](float lx, float ly, float u, float v) {
        // The handle is taken off first, then the scale is applied and then the turn, all in the
        // picture's own axes. As y grows downwards this turns clockwise: at 90 degrees a corner at
        // (10, 0) from the handle goes to (0, 10), straight below it.
        lx = (lx - img->HandleX()) * c.scale_x;
        ly = (ly - img->HandleY()) * c.scale_y;
        return Vertex{x + lx * co - ly * si, y + lx * si + ly * co, u, v, static_cast<std::uint8_t>(tint.r),
                      static_cast<std::uint8_t>(tint.g), static_cast<std::uint8_t>(tint.b),
                      static_cast<std::uint8_t>(std::lround(c.alpha * 255))};
    };
    const Vertex a = at(0, 0, 0, 0), b = at(w, 0, 1, 0), d = at(w, h, 1, 1), e = at(0, h, 0, 1);
    // Two triangles cover the quad and share the diagonal from the top left corner to the bottom
    // right one.
    const Vertex quad[6] = {a, b, d, a, d, e};
    DrawTriangles(img, 0, quad, 6);
}

// Turned frames skip the renderer's triangles; they must come out exactly
// as the triangles would have drawn them.
TEST_F(Screen, TurnedFramesMatchTheRenderersTriangles) {
    const TurnCase cases[] = {
        {"additive, a small turn", kBlendLight, 12.0f, 1.0f, 1.0f, 0.75f},
        {"additive, grown and turned", kBlendLight, 137.5f, 1.6f, 1.6f, 0.5f},
        {"alpha, shrunk, a quarter turn", kBlendAlpha, 270.0f, 0.7f, 0.7f, 1.0f},
        {"alpha, stretched one way", kBlendAlpha, 200.0f, 1.3f, 0.8f, 0.6f},
        {"mirrored", kBlendAlpha, 45.0f, -1.0f, 1.0f, 1.0f},
        {"mirrored and shrunk, not turned", kBlendAlpha, 0.0f, -0.85f, 0.85f, 0.8f},
        {"additive, mirrored and grown, not turned", kBlendLight, 0.0f, -1.4f, 1.2f, 0.7f},
        {"upside down, not turned", kBlendAlpha, 0.0f, 1.1f, -0.9f, 1.0f},
        {"untinted, opaque", kBlendAlpha, 33.0f, 0.9f, 0.9f, 1.0f},
    };
    // Hard stripes: a texel off shows. The second is a spark in wide clear
    // margins, which the walk leaves out.
    const ImageRef pictures[2] = {HaloPicture(64, kImgFiltered), HaloPicture(64, kImgFiltered, 0.45f)};
    for (const TurnCase& c : cases) {
        for (const ImageRef& img : pictures) {
            SCOPED_TRACE(std::string(c.name) + (img == pictures[0] ? "" : ", a spark in wide margins"));
            // A case is untinted when its name starts with that word, so the names are part of the
            // test here too.
            const Rgb tint = std::string(c.name).rfind("untinted", 0) == 0 ? Rgb{255, 255, 255} : Rgb{255, 180, 90};
            // The second half off the screen's left edge, the third inside a viewport.
            for (const float x : {300.0f, 10.0f, 500.0f}) {
                SetClsColor(30, 40, 50);
                Cls();
                if (x == 500.0f) SetViewport(480, 270, 50, 45);
                SetBlend(c.blend);
                DrawQuadTheRendererWay(img.get(), x, 300.4f, c, tint);
                const std::vector<std::uint32_t> want = Square(static_cast<int>(x) - 80, 220, 160);
                // When x is 500 the viewport is still in force here. The first draw was held to
                // the same viewport, so clearing inside it removes everything that was drawn.
                Cls();
                SetColor(tint.r, tint.g, tint.b);
                SetAlpha(c.alpha);
                SetScale(c.scale_x, c.scale_y);
                SetRotation(c.degrees);
                if (x == 500.0f) SetViewport(480, 270, 50, 45);
                DrawImage(img, x, 300.4f);
                const std::vector<std::uint32_t> got = Square(static_cast<int>(x) - 80, 220, 160);
                ResetDrawState();
                // The same pixels: the same corners, coverage, texels, tint and blend.
                EXPECT_EQ(WorstChannelGap(got, want), 0) << "x " << x;
                // Two empty squares would match as well, so the pixels that differ from the clear
                // colour, 0x1E2832 or (30, 40, 50), are counted. The spark covers far less than
                // the halo and gets a lower bar.
                int drawn = 0;
                for (const std::uint32_t p : got) drawn += p != 0x1E2832u;
                EXPECT_GT(drawn, img == pictures[0] ? 1000 : 100) << "x " << x;
            }
        }
    }
    SetClsColor(0, 0, 0);
}

// The same at any turn, size and place: additive sparks as the effects draw
// them (tinted, fading, grown past twice their size and not), and blended
// ones, turned and scaled at random, whole pixels and between.
TEST_F(Screen, TurnedFramesMatchTheRenderersTrianglesAtAnyTurn) {
    const ImageRef pictures[2] = {HaloPicture(40, kImgFiltered), HaloPicture(40, kImgFiltered, 0.45f)};
    // The seed is fixed, so each run goes through the same cases and a case number in a failure
    // names the same draw again.
    Random rng(1217);
    for (int n = 0; n < 120; ++n) {
        // Three cases in four are additive. Every fifth takes a height scale of its own and every
        // seventh is mirrored, so over 120 cases these come together in many ways.
        const bool additive = n % 4 != 3;
        const float sx = static_cast<float>(rng.Int(30, 260)) / 100.0f;
        const float sy = n % 5 == 0 ? static_cast<float>(rng.Int(30, 260)) / 100.0f : sx;
        const TurnCase c{"", additive ? kBlendLight : kBlendAlpha, static_cast<float>(rng.Int(0, 35999)) / 100.0f,
                         n % 7 == 0 ? -sx : sx, sy, static_cast<float>(rng.Int(20, 100)) / 100.0f};
        const Rgb tint{rng.Int(60, 255), rng.Int(60, 255), rng.Int(60, 255)};
        // The handle stays at least 120 from each side of the screen. At the largest scale, 2.6,
        // the 40 texel picture reaches at most about 74 pixels from its middle at any turn, so it
        // stays inside both the screen and the 160 pixel square.
        const float x = static_cast<float>(rng.Int(12000, 68000)) / 100.0f;
        const float y = static_cast<float>(rng.Int(12000, 48000)) / 100.0f;
        const ImageRef& img = pictures[n % 2];
        SCOPED_TRACE("case " + std::to_string(n) + ": " + std::to_string(c.degrees) + " degrees, scale " +
                     std::to_string(c.scale_x) + " x " + std::to_string(c.scale_y));
        SetClsColor(30, 40, 50);
        Cls();
        SetBlend(c.blend);
        DrawQuadTheRendererWay(img.get(), x, y, c, tint);
        const std::vector<std::uint32_t> want = Square(static_cast<int>(x) - 80, static_cast<int>(y) - 80, 160);
        Cls();
        SetColor(tint.r, tint.g, tint.b);
        SetAlpha(c.alpha);
        SetScale(c.scale_x, c.scale_y);
        SetRotation(c.degrees);
        DrawImage(img, x, y);
        const std::vector<std::uint32_t> got = Square(static_cast<int>(x) - 80, static_cast<int>(y) - 80, 160);
        ResetDrawState();
        ASSERT_EQ(WorstChannelGap(got, want), 0);
    }
    SetClsColor(0, 0, 0);
}

// A magnified additive frame is drawn from its texels tinted once, and the
// few kept tinted frames are tinted again for other frames and tints: a
// spark in wide margins after a full halo of the same size, and the halo
// after the spark, must each show nothing of the one tinted before them.
TEST_F(Screen, GrownAdditiveFramesShowNothingOfFramesTintedBefore) {
    const ImageRef pictures[2] = {HaloPicture(40, kImgFiltered), HaloPicture(40, kImgFiltered, 0.45f)};
    const TurnCase grown{"", kBlendLight, 23.0f, 1.7f, 1.7f, 0.9f};
    SetClsColor(30, 40, 50);
    // More tints than are kept, so every kept one is tinted again.
    for (int n = 0; n < 160; ++n) {
        SCOPED_TRACE("draw " + std::to_string(n));
        // The pictures change over after every three draws, so kept frames are reused from halo to
        // spark and from spark to halo.
        const ImageRef& img = pictures[(n / 3) % 2];
        // Each draw has a tint of its own, from (255, 100, 60) to (96, 179, 219) at the last. The
        // count and these steps belong together: from draw 196 on, blue would pass 255 and no
        // longer fit a vertex's byte.
        const Rgb tint{255 - n, 100 + n / 2, 60 + n};
        Cls();
        SetBlend(grown.blend);
        DrawQuadTheRendererWay(img.get(), 400.0f, 300.0f, grown, tint);
        const std::vector<std::uint32_t> want = Square(320, 220, 160);
        Cls();
        SetColor(tint.r, tint.g, tint.b);
        SetAlpha(grown.alpha);
        SetScale(grown.scale_x, grown.scale_y);
        SetRotation(grown.degrees);
        DrawImage(img, 400.0f, 300.0f);
        const std::vector<std::uint32_t> got = Square(320, 220, 160);
        ResetDrawState();
        ASSERT_EQ(WorstChannelGap(got, want), 0);
    }
    SetClsColor(0, 0, 0);
}

// Turned frames share one scratch texture: several in one frame (the renderer
// holds its draws until the frame is shown or read) must each keep their own.
TEST_F(Screen, SeveralTurnedFramesInOneFrameEachShowTheirOwn) {
    ImageRef img = HaloPicture(64, kImgFiltered);
    const TurnCase turns[] = {{"", kBlendLight, 30, 1.2f, 1.2f, 0.8f}, {"", kBlendAlpha, 250, 0.9f, 0.9f, 1.0f},
                              {"", kBlendLight, 95, 0.6f, 1.4f, 0.5f}};
    const Rgb tints[] = {{255, 60, 60}, {60, 255, 60}, {90, 90, 255}};
    SetClsColor(30, 40, 50);
    Cls();
    for (int k = 0; k < 3; ++k) {
        // The middles are 150 apart and no picture reaches more than about 55 from its own, so
        // they do not overlap and a frame showing another's pixels would stand out.
        SetBlend(turns[k].blend);
        DrawQuadTheRendererWay(img.get(), 200.0f + 150 * k, 300, turns[k], tints[k]);
    }
    // The screen is read only after all three draws, here and in the second pass. Reading between
    // them would make the renderer finish each draw before the next, and the sharing would go
    // untested.
    const std::vector<std::uint32_t> want = Square(120, 220, 480);
    Cls();
    for (int k = 0; k < 3; ++k) {
        SetBlend(turns[k].blend);
        SetColor(tints[k].r, tints[k].g, tints[k].b);
        SetAlpha(turns[k].alpha);
        SetScale(turns[k].scale_x, turns[k].scale_y);
        SetRotation(turns[k].degrees);
        DrawImage(img, 200.0f + 150 * k, 300);
    }
    const std::vector<std::uint32_t> got = Square(120, 220, 480);
    ResetDrawState();
    SetClsColor(0, 0, 0);
    EXPECT_EQ(WorstChannelGap(got, want), 0);
}

}  // namespace
}  // namespace plat
