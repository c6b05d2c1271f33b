// The screen the platform owns on the software renderer: every draw our own
// blend loops take over lands exactly as SDL's renderer puts it (SDL's own
// renderer stands in for OpenGL on the dummy driver), draws of both kinds
// keep their order, and the screen survives switching renderers both ways.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display.h"
#include "platform/draw.h"
#include "platform/texel_walk.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/system.h"
#include "support/test_display.h"
#include "support/test_paths.h"

namespace {

using namespace plat;

void Reopen(bool opengl, bool windowed = true, int w = 800, int h = 600) {
    DisplayMode mode;
    mode.width = w;
    mode.height = h;
    mode.title = "Orvelanda";
    mode.opengl = opengl;
    mode.windowed = windowed;
    ASSERT_TRUE(Display_Open(mode));
    Display_SetPacing(false);
    ResetDrawState();
}

class OwnedScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_TRUE(Platform_Init());
    }
    static void TearDownTestSuite() { Platform_Shutdown(); }
    void SetUp() override { Reopen(false); }
};

std::vector<std::uint32_t> Square(int x, int y, int side) { return testing_support::ScreenSquare(x, y, side); }

std::uint32_t At(int x, int y) { return Square(x, y, 1)[0]; }

// Every pixel of the 800 x 600 screen, as two overlapping 600-pixel squares.
std::vector<std::uint32_t> WholeScreen() {
    std::vector<std::uint32_t> screen = Square(0, 0, 600), right = Square(200, 0, 600);
    screen.insert(screen.end(), right.begin(), right.end());
    return screen;
}

// Every alpha from clear to opaque, with runs of each end, over colours that
// change every pixel.
ImageRef Sprite(int w, int h) {
    PixelBuffer p = PixelBuffer::Make(w, h, PixelFormat::BGRA32);
    Random r(w * 131 + h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int k = (x + 3 * y) % 23;
            const std::uint32_t a = k < 4 ? 0u : k < 8 ? 255u : static_cast<std::uint32_t>((x * 37 + y * 11) % 256);
            p.WritePixel(x, y, (a << 24) | static_cast<std::uint32_t>(r.Int(0, 0xFFFFFF)));
        }
    ImageRef img = Image_FromPixels(p, kImgFiltered);
    img->MidHandle();
    return img;
}

ImageRef Noise() {
    PixelBuffer p = PixelBuffer::Make(800, 600, PixelFormat::BGRA32);
    Random r(99);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) p.WritePixel(x, y, 0xFF000000u | static_cast<std::uint32_t>(r.Int(0, 0xFFFFFF)));
    return Image_FromPixels(p, 0);
}

struct Placement {
    const char* name;
    int w, h;
    float x, y;
    float scale = 1, degrees = 0;
    int clip[4] = {0, 0, 0, 0};  // a viewport when w > 0
    bool part = false;           // a rectangle out of the frame
    bool mirrored = false;       // flipped left to right
    bool upside_down = false;
    float again_dx = 0, again_dy = 0;  // drawn there first as well, when not 0
    int grid = 0;                      // the viewport cut into grid x grid windows, drawn through each
};

const Placement kPlacements[] = {
    {"whole frame", 64, 64, 100, 100},
    {"odd width, unaligned", 33, 9, 3.7f, 7.2f},
    {"off the left and bottom edges", 7, 5, -2.5f, 597.6f},
    {"off the right edge", 33, 9, 790.3f, 300},
    {"inside a viewport", 64, 64, 200.6f, 300, 1, 0, {191, 290, 37, 29}},
    {"a steadily scaled frame (its copy)", 64, 64, 400.2f, 200.7f, 0.7f},
    {"a steadily scaled frame in a viewport", 64, 64, 300.5f, 450.5f, 0.7f, 0, {290, 431, 19, 33}},
    {"turned", 64, 64, 500, 400, 1, 33},
    {"turned and grown, in a viewport", 64, 64, 650, 450, 1.3f, 200, {610, 430, 51, 47}},
    {"turned and grown to twice the size", 64, 64, 120, 480, 2.0f, 71},
    {"a part of the frame", 64, 64, 600.5f, 100.5f, 1, 0, {}, true},
    {"mirrored", 64, 64, 300.4f, 120.6f, 1, 0, {}, false, true},
    {"mirrored, turned and shrunk", 64, 64, 450, 300, 0.8f, 15, {}, false, true},
    // Not turned: each row takes the same texel columns.
    {"mirrored and shrunk, as a garden's flowers", 63, 45, 350.7f, 420.2f, 0.85f, 0, {}, false, true},
    {"mirrored and grown, off the left edge", 33, 21, 7.6f, 100.3f, 1.7f, 0, {}, false, true},
    {"mirrored and shrunk, in a viewport", 64, 64, 500.3f, 200.5f, 0.77f, 0, {489, 185, 23, 31}, false, true},
    {"upside down and grown", 40, 30, 250.5f, 500.5f, 1.3f, 0, {}, false, false, true},
    // Small frames turned by quarters, each drawn twice: the second draw at
    // another place takes the texels the first one walked.
    {"a small frame a quarter turned, drawn elsewhere first", 32, 16, 300.4f, 250.7f, 1, 90, {}, false, false, false, -37.2f, 21.9f},
    {"three quarters turned, off the top edge", 32, 16, 200.5f, 3.3f, 1, 270, {}, false, false, false, 23.0f, 40.0f},
    {"three quarters turned, in a viewport", 17, 9, 520.2f, 140.8f, 1, 270, {514, 133, 9, 11}, false, false, false, 30.0f, 0},
    {"a quarter back, grown", 16, 16, 610.7f, 330.1f, 2, -90, {}, false, false, false, -41.3f, -20.2f},
    {"a quarter turned by the left edge", 9, 7, 0.6f, 200.4f, 1, 90, {}, false, false, false, 20.0f, 30.0f},
    {"a quarter turned by the bottom edge", 21, 11, 420.3f, 596.5f, 1, 90, {}, false, false, false, -30.0f, -30.0f},
    // One frame seen through a grid of windows, as a spell's area preview
    // shows its layers cell by cell: from the second window on, its walk is kept.
    {"turned and grown, through a grid of windows", 64, 64, 400.5f, 300.5f, 2.6f, 37, {340, 246, 117, 111}, false,
     false, false, 0, 0, 3},
    {"mirrored and grown, through a grid of windows", 64, 64, 150.5f, 300.5f, 1.9f, 0, {92, 242, 114, 117}, false, true,
     false, 0, 0, 3},
    {"turned by the right edge, through a grid of windows", 64, 64, 770.2f, 120.7f, 2.2f, 300, {712, 62, 88, 116},
     false, false, false, 0, 0, 4},
};

struct Look {
    int blend;
    int r, g, b;
    float alpha;
};

// The background drawn, then the look and a viewport (when clip[2] > 0) set
// for what comes over it.
void UnderLook(Image* background, const Look& l, const int (&clip)[4]) {
    ResetDrawState();
    DrawImage(background, 0, 0);
    if (clip[2] > 0) SetViewport(clip[0], clip[1], clip[2], clip[3]);
    SetBlend(l.blend);
    SetColor(l.r, l.g, l.b);
    SetAlpha(l.alpha);
}

std::string Describe(const Look& l) {
    return ", blend " + std::to_string(l.blend) + ", colour " + std::to_string(l.r) + "," + std::to_string(l.g) + "," +
           std::to_string(l.b) + ", alpha " + std::to_string(l.alpha);
}

std::string Describe(const Placement& p, const Look& l) { return std::string(p.name) + Describe(l); }

// One draw of the table, from a fresh picture so both renderers see the same
// history of scaled copies.
std::vector<std::uint32_t> DrawCase(Image* background, const Placement& p, const Look& l) {
    ResetDrawState();
    DrawImage(background, 0, 0);
    ImageRef sprite = Sprite(p.w, p.h);
    if (p.clip[2] > 0) SetViewport(p.clip[0], p.clip[1], p.clip[2], p.clip[3]);
    SetBlend(l.blend);
    SetColor(l.r, l.g, l.b);
    SetAlpha(l.alpha);
    SetScale(p.mirrored ? -p.scale : p.scale, p.upside_down ? -p.scale : p.scale);
    SetRotation(p.degrees);
    // Scaled frames get their copy after a few draws: draw past that.
    const int draws = p.scale != 1 ? 6 : 1;
    if (p.again_dx != 0 || p.again_dy != 0) DrawImage(sprite, p.x + p.again_dx, p.y + p.again_dy);
    for (int k = 0; k < draws; ++k) {
        if (p.grid > 0) {
            const int w = p.clip[2] / p.grid, h = p.clip[3] / p.grid;
            for (int gy = 0; gy < p.grid; ++gy)
                for (int gx = 0; gx < p.grid; ++gx) {
                    SetViewport(p.clip[0] + gx * w, p.clip[1] + gy * h, w, h);
                    DrawImage(sprite, p.x, p.y);
                }
        } else if (p.part)
            DrawImageRect(sprite.get(), p.x, p.y, 5, 3, 21, 17);
        else
            DrawImage(sprite, p.x, p.y);
    }
    ResetDrawState();
    return Square(static_cast<int>(p.x) - 64, static_cast<int>(p.y) - 64, 128);
}

// Every case drawn on SDL's renderer, then on our own screen, where each
// must come out the same, pixel for pixel. `run` draws the cases in order
// over the background and hands each one's pixels (rows `width` wide) to
// `check` with its name.
using CheckCase = std::function<void(std::vector<std::uint32_t> got, const std::string& name)>;
void ExpectSameAsSdl(int width, const std::function<void(Image* background, const CheckCase& check)>& run) {
    std::vector<std::vector<std::uint32_t>> sdl;
    for (const bool opengl : {true, false}) {
        Reopen(opengl);
        if (opengl && Display_RendererName() != "software") GTEST_SKIP() << "a real OpenGL renderer blends its own way";
        ImageRef background = Noise();
        std::size_t k = 0;
        run(background.get(), [&](std::vector<std::uint32_t> got, const std::string& name) {
            if (opengl) {
                sdl.push_back(std::move(got));
                return;
            }
            const std::vector<std::uint32_t>& want = sdl[k++];
            std::size_t differ = 0, first = 0;
            for (std::size_t i = 0; i < got.size(); ++i)
                if (got[i] != want[i] && differ++ == 0) first = i;
            EXPECT_EQ(differ, 0u) << name << ": first at (" << first % width << ", " << first / width << ") "
                                  << std::hex << got[first] << " for " << want[first];
        });
    }
}

// Every blend mode, in and out of colour and alpha, at every placement: what
// SDL's renderer draws, pixel for pixel.
TEST_F(OwnedScreen, OurBlendLoopsDrawWhatSdlsRendererDraws) {
    std::vector<Look> looks;
    for (const int blend : {kBlendSolid, kBlendAlpha, kBlendLight, kBlendMask, kBlendShade})
        for (const bool tinted : {false, true})
            for (const float alpha : {1.0f, 0.6f, 0.3f})
                looks.push_back(tinted ? Look{blend, 200, 99, 13, alpha} : Look{blend, 255, 255, 255, alpha});
    ExpectSameAsSdl(128, [&](Image* background, const CheckCase& check) {
        for (const Placement& p : kPlacements)
            for (const Look& l : looks) check(DrawCase(background, p, l), Describe(p, l));
    });
}

// A small glow in a wide clear frame, whose walk is cut to the clear
// margins' box.
ImageRef Glow(int side, int radius) {
    PixelBuffer p = PixelBuffer::Make(side, side, PixelFormat::BGRA32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int dx = x - side / 2, dy = y - side / 2, d2 = dx * dx + dy * dy;
            if (d2 >= radius * radius) continue;
            const auto a = static_cast<std::uint32_t>(255 - 255 * d2 / (radius * radius));
            p.WritePixel(x, y, (a << 24) | 0x30A0F0u);
        }
    ImageRef img = Image_FromPixels(p, kImgFiltered);
    img->MidHandle();
    return img;
}

// Adding turned frames run by run as they are walked lands every pixel as
// gathering their rows first and blending them does: a shower of frames of
// every kind (clear runs, wide clear margins, a frame too thin for eight
// pixels a run, a mirrored one not turned) at any turn, size and place,
// through viewports and off the edges, tinted or not.
TEST_F(OwnedScreen, TurnedFramesAddedAsWalkedLandAsWhenGathered) {
    ImageRef background = Noise();
    ImageRef sprites[] = {Sprite(64, 64), Sprite(40, 40), Glow(48, 9), Sprite(3, 30), Sprite(33, 9)};
    auto shower = [&](bool as_walked) {
        detail::Rotated_AddAsWalked(as_walked);
        ResetDrawState();
        DrawImage(background, 0, 0);
        Random r(7);
        for (int k = 0; k < 150; ++k) {
            Image* sprite = sprites[r.Int(0, 4)].get();
            if (r.Int(0, 4) == 0) SetViewport(r.Int(0, 600), r.Int(0, 400), r.Int(20, 200), r.Int(20, 200));
            else SetViewport(0, 0, 800, 600);
            SetBlend(kBlendLight);
            if (r.Int(0, 1) == 0) SetColor(255, 255, 255);
            else SetColor(r.Int(0, 255), r.Int(0, 255), r.Int(0, 255));
            SetAlpha(r.Int(0, 2) == 0 ? 1.0f : static_cast<float>(r.Int(5, 100)) / 100.0f);
            const float scale = static_cast<float>(r.Int(40, 260)) / 100.0f;
            SetScale(r.Int(0, 3) == 0 ? -scale : scale, scale);
            SetRotation(r.Int(0, 5) == 0 ? 0.0f : static_cast<float>(r.Int(0, 36000)) / 100.0f);
            DrawImage(sprite, static_cast<float>(r.Int(-40, 840)) + 0.3f, static_cast<float>(r.Int(-40, 640)) + 0.6f);
        }
        ResetDrawState();
        detail::Rotated_AddAsWalked(true);
        return WholeScreen();
    };
    const std::vector<std::uint32_t> gathered = shower(false), walked = shower(true);
    std::size_t differ = 0;
    for (std::size_t i = 0; i < walked.size(); ++i) differ += walked[i] != gathered[i];
    EXPECT_EQ(differ, 0u);
}

// Turned frames that hardly move from frame to frame (a swaying plant, a
// slowly turning sun, a ray fading in and out) are drawn from the rows kept
// from the frames before: over a screen that changes under them, as the
// turn creeps on, as the colour or alpha changes, and after the picture's
// own pixels change, every frame is what SDL's renderer draws.
TEST_F(OwnedScreen, TurnedFramesKeptInPlaceDrawWhatSdlsRendererDraws) {
    struct StillCase {
        const char* name;
        int blend;
        float x, y, scale, degrees, creep;  // creep: degrees a frame
        int clip[4];                        // a viewport when w > 0
    };
    const StillCase cases[] = {
        {"a swaying plant", kBlendAlpha, 300.4f, 250.6f, 1, 6.5f, 0.003f, {}},
        {"a turning sun, grown, off the top edge", kBlendAlpha, 400.5f, 10.5f, 2, 270.9f, 0.036f, {}},
        {"a ray fading, added", kBlendLight, 200.2f, 400.7f, 1, 140, 0.02f, {}},
        {"mirrored by the left edge", kBlendAlpha, 5.5f, 300.3f, -1, 5.8f, 0.01f, {}},
        {"inside a viewport", kBlendAlpha, 600.3f, 300.2f, 1.4f, 33, 0.005f, {570, 280, 47, 51}},
    };
    constexpr int kFrames = 8;
    auto draw = [](Image* background, Image* sprite, const StillCase& c, int k) {
        ResetDrawState();
        DrawImage(background, static_cast<float>(-(k % 3)), 0);  // the screen under it changes
        if (k == 5) {  // the picture's own pixels change, in place
            PixelBuffer* px = sprite->Lock();
            for (int y = 0; y < px->height; ++y) px->WritePixel(y % px->width, y, 0xFF10E020u);
            sprite->Unlock();
        }
        if (c.clip[2] > 0) SetViewport(c.clip[0], c.clip[1], c.clip[2], c.clip[3]);
        SetBlend(c.blend);
        SetColor(255, 200 - 10 * (k / 2), 120);  // every other frame another tint
        SetAlpha(c.blend == kBlendLight ? 0.5f + 0.05f * static_cast<float>(k) : 1.0f);
        SetScale(c.scale, std::fabs(c.scale));
        // Frame 6 jumps the turn on, to corners of its own.
        SetRotation(c.degrees + c.creep * static_cast<float>(k) + (k >= 6 ? 3.0f : 0.0f));
        DrawImage(sprite, c.x, c.y);
        ResetDrawState();
        return WholeScreen();
    };
    ExpectSameAsSdl(600, [&](Image* background, const CheckCase& check) {
        for (const StillCase& c : cases) {
            ImageRef sprite = Sprite(96, 72);
            for (int k = 0; k < kFrames; ++k) {
                std::vector<std::uint32_t> got = draw(background, sprite.get(), c, k);
                Display_Flip();
                check(std::move(got), std::string(c.name) + ", frame " + std::to_string(k));
            }
        }
    });
}

// A border: opaque and soft edges round a clear middle, with islands and
// short clear gaps in it, and the odd faint pixel.
ImageRef Border(int w, int h) {
    PixelBuffer p = PixelBuffer::Make(w, h, PixelFormat::BGRA32);
    Random r(w * 7 + h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int edge = std::min({x, y, w - 1 - x, h - 1 - y});
            std::uint32_t a = edge < 12 ? 255u : edge < 20 ? static_cast<std::uint32_t>(255 - 12 * (edge - 12)) : 0u;
            if (a == 0 && (x / 9) % 5 == 2 && (y / 7) % 4 == 1) a = static_cast<std::uint32_t>(r.Int(1, 255));  // islands
            if (a > 0 && edge < 20 && (x + y) % 31 < 3) a = 0;                                                     // short gaps
            if (a == 0 && (x * 13 + y * 7) % 997 == 0) a = 1;
            p.WritePixel(x, y, (a << 24) | static_cast<std::uint32_t>(r.Int(0, 0xFFFFFF)));
        }
    return Image_FromPixels(p, 0);
}

// Mostly clear pictures are blended only where they are not clear: the
// same pixels as SDL's renderer, whole or in part, cut by the edges or a
// viewport, blended or added, tinted or not.
TEST_F(OwnedScreen, MostlyClearPicturesDrawWhatSdlsRendererDraws) {
    struct ClearCase {
        const char* name;
        int w, h;
        float x, y;
        int part[4];  // a rectangle out of the picture when w > 0
        int clip[4];  // a viewport when w > 0
    };
    const ClearCase cases[] = {
        {"a border over the whole screen", 800, 600, 0, 0, {}, {}},
        {"off the left and top edges", 300, 200, -41.5f, -17.2f, {}, {}},
        {"off the right and bottom edges", 300, 200, 650.7f, 480.3f, {}, {}},
        {"a part of it", 300, 200, 200.2f, 150.6f, {37, 21, 190, 140}, {}},
        {"inside a viewport", 300, 200, 100.5f, 300.5f, {}, {110, 305, 231, 57}},
    };
    const Look looks[] = {
        {kBlendAlpha, 255, 255, 255, 1.0f},
        {kBlendAlpha, 200, 99, 13, 0.6f},
        {kBlendLight, 255, 255, 255, 1.0f},
        {kBlendLight, 90, 200, 40, 0.7f},
        {kBlendMask, 255, 255, 255, 1.0f},
    };
    auto draw = [](Image* background, Image* picture, const ClearCase& c, const Look& l) {
        UnderLook(background, l, c.clip);
        if (c.part[2] > 0)
            DrawImageRect(picture, c.x, c.y, c.part[0], c.part[1], c.part[2], c.part[3]);
        else
            DrawImage(picture, c.x, c.y);
        ResetDrawState();
        return WholeScreen();
    };
    ExpectSameAsSdl(600, [&](Image* background, const CheckCase& check) {
        for (const ClearCase& c : cases) {
            ImageRef picture = Border(c.w, c.h);
            for (const Look& l : looks) check(draw(background, picture.get(), c, l), std::string(c.name) + Describe(l));
        }
    });
}

// Our own writes and SDL's draws land in the order they were made.
TEST_F(OwnedScreen, OurDrawsAndSdlsKeepTheirOrder) {
    ImageRef blue = Image_FromPixels(PixelBuffer::Make(1, 1), 0);
    PixelBuffer* px = blue->Lock();
    px->WritePixel(0, 0, 0xFF0000FFu);
    blue->Unlock();
    SetColor(255, 0, 0);
    DrawRect(10, 10, 30, 30);           // SDL
    SetColor(255, 255, 255);
    SetScale(1, 1);
    ImageRef square = Image_Create(20, 20, 1, 0);
    PixelBuffer* sq = square->Lock();
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) sq->WritePixel(x, y, 0xFF00FF00u);
    square->Unlock();
    DrawImage(square, 15, 15);          // ours
    SetColor(0, 0, 255);
    DrawRect(30, 30, 5, 5);             // SDL again, over ours
    EXPECT_EQ(At(12, 12), 0xFF0000u);
    EXPECT_EQ(At(20, 20), 0x00FF00u);
    EXPECT_EQ(At(32, 32), 0x0000FFu);
    EXPECT_EQ(At(37, 37), 0xFF0000u);
}

// See-through filled rectangles (the main menu's darkening, the list boxes'
// bars) land as SDL's renderer fills them, pixel for pixel, wherever they cut.
TEST_F(OwnedScreen, SeeThroughRectanglesFillAsSdlsRendererFills) {
    struct RectCase {
        const char* name;
        float x, y, w, h;
        int clip[4];  // a viewport when w > 0
    };
    const RectCase rects[] = {
        {"the whole screen", 0, 0, 800, 600, {}},
        {"fractional corners and sizes", 10.7f, 20.2f, 33.6f, 9.9f, {}},
        {"narrower than the four-pixel steps", 401.5f, 77.3f, 3.2f, 5, {}},
        {"thinner than a pixel", 100.2f, 300.6f, 0.4f, 0.3f, {}},
        {"off the left and top edges", -13.6f, -7.2f, 40.5f, 30.5f, {}},
        {"off the right and bottom edges", 781.3f, 590.8f, 50, 50, {}},
        {"wholly off the screen", 900, 100, 20, 20, {}},
        {"inside a viewport", 190.4f, 280.9f, 100, 100, {201, 290, 37, 29}},
    };
    const Look looks[] = {
        {kBlendAlpha, 0, 0, 0, 0.3f},      // the main menu's shade
        {kBlendAlpha, 200, 99, 13, 0.6f},
        {kBlendAlpha, 255, 255, 255, 1.0f},
        {kBlendAlpha, 37, 250, 128, 0.01f},
        {kBlendAlpha, 90, 10, 240, 0.0f},
        {kBlendSolid, 90, 10, 240, 0.5f},
        {kBlendLight, 90, 10, 240, 0.5f},
    };
    auto draw = [](Image* background, const RectCase& r, const Look& l) {
        UnderLook(background, l, r.clip);
        DrawRect(r.x, r.y, r.w, r.h);
        ResetDrawState();
        return WholeScreen();
    };
    ExpectSameAsSdl(600, [&](Image* background, const CheckCase& check) {
        for (const RectCase& r : rects)
            for (const Look& l : looks) check(draw(background, r, l), std::string(r.name) + Describe(l));
    });
}

// Draw, read back, switch to the other renderer and back: the screen works
// every time, and images made before any switch still draw.
TEST_F(OwnedScreen, SurvivesSwitchingRenderersBothWays) {
    ImageRef green = Image_Create(8, 8, 1, 0);
    PixelBuffer* px = green->Lock();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) px->WritePixel(x, y, 0xFF00FF00u);
    green->Unlock();
    const std::pair<bool, bool> modes[] = {{true, false}, {false, false}, {true, true}, {false, true}};
    for (const auto& [opengl, windowed] : modes) {
        SCOPED_TRACE(std::string(opengl ? "SDL's renderer" : "our screen") + (windowed ? ", windowed" : ", full screen"));
        Reopen(opengl, windowed);
        if (!opengl) {
            EXPECT_EQ(Display_RendererName(), "software");
        }
        EXPECT_EQ(At(400, 300), 0u) << "a new renderer starts black";
        SetClsColor(10, 20, 30);
        Cls();
        SetBlend(kBlendAlpha);
        DrawImage(green, 100, 100);
        EXPECT_EQ(At(104, 104), 0x00FF00u);
        EXPECT_EQ(At(300, 300), 0x0A141Eu);
        // The grab draws back as it was read.
        ImageRef grab = Image_Create(20, 20, 1, kImgDynamic);
        GrabBackBuffer(grab.get(), 95, 95);
        SetClsColor(0, 0, 0);
        Cls();
        DrawImage(grab, 200, 200);
        EXPECT_EQ(At(209, 209), 0x00FF00u);
        EXPECT_EQ(At(201, 201), 0x0A141Eu);
        // Presenting in a window and full screen leaves the frame alone.
        Display_Flip();
        EXPECT_EQ(At(209, 209), 0x00FF00u);
        const std::string path = Path_Join(testing_support::FreshTempDir("owned_capture"), "frame.png");
        ASSERT_TRUE(Display_CapturePng(path));
        auto bytes = File_ReadAll(path);
        ASSERT_TRUE(bytes);
        auto png = DecodeImage(Bytes{bytes->data(), bytes->size()});
        ASSERT_TRUE(png);
        EXPECT_EQ(png->ReadPixel(209, 209), 0xFF00FF00u);
    }
}

// The frame lands in the window 1:1 at the logical size, between black bars
// when the window is wider, and stretched when it is larger both ways.
TEST_F(OwnedScreen, PresentsLetterBoxed) {
    struct WindowCase {
        int w, h;
        int box_x, box_y, scale;
    };
    const WindowCase cases[] = {{800, 600, 0, 0, 1}, {1000, 600, 100, 0, 1}, {800, 700, 0, 50, 1}, {1600, 1200, 0, 0, 2}};
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        Reopen(false, true, c.w, c.h);
        SetClsColor(200, 30, 60);
        Cls();
        SetColor(20, 220, 90);
        DrawRect(100, 100, 200, 100);
        Display_Flip();
        const PixelBuffer win = Display_ReadWindow();
        ASSERT_EQ(win.width, c.w);
        ASSERT_EQ(win.height, c.h);
        auto shown = [&](int lx, int ly) { return win.ReadPixel(c.box_x + lx * c.scale, c.box_y + ly * c.scale); };
        EXPECT_EQ(shown(10, 10), 0xFFC81E3Cu);
        EXPECT_EQ(shown(150, 150), 0xFF14DC5Au);
        EXPECT_EQ(shown(799, 599), 0xFFC81E3Cu);
        if (c.box_x > 0) {
            EXPECT_EQ(win.ReadPixel(c.box_x - 1, 300), 0xFF000000u);
            EXPECT_EQ(win.ReadPixel(c.w - c.box_x, 300), 0xFF000000u);
        }
        if (c.box_y > 0) {
            EXPECT_EQ(win.ReadPixel(400, c.box_y - 1), 0xFF000000u);
            EXPECT_EQ(win.ReadPixel(400, c.h - c.box_y), 0xFF000000u);
        }
        if (c.scale == 1) {
            // 1:1: every pixel as drawn.
            int differ = 0;
            for (int y = 0; y < 600; y += 7)
                for (int x = 0; x < 800; x += 3) differ += shown(x, y) != (0xFF000000u | At(x, y));
            EXPECT_EQ(differ, 0);
        }
    }
}

// A stretched window gets only the pixels that changed stretched again: each
// present must show what a whole stretch of the same frame shows.
TEST_F(OwnedScreen, PresentsOnlyWhatChangedAsAWholeStretchWould) {
    Reopen(false, true, 1024, 768);
    const ImageRef sprite = Sprite(37, 23);
    struct Step {
        const char* what;
        std::function<void()> draw;
    };
    const auto scene = [&](float x) {
        SetClsColor(40, 60, 80);
        Cls();
        SetBlend(kBlendAlpha);
        DrawImage(sprite, x, 101);
    };
    const Step steps[] = {
        {"the first frame", [&] { scene(10); }},
        {"a sprite moved by a pixel", [&] { scene(11); }},
        {"one pixel more", [&] {
             scene(11);
             SetColor(255, 0, 0);
             Plot(799, 599);
         }},
        {"the same again", [&] {
             scene(11);
             SetColor(255, 0, 0);
             Plot(799, 599);
         }},
        {"the top-left pixel", [&] {
             scene(11);
             SetColor(0, 255, 0);
             Plot(0, 0);
         }},
        {"all of it", [&] {
             SetClsColor(200, 10, 90);
             Cls();
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        ResetDrawState();
        step.draw();
        Display_Flip();
        const PixelBuffer partial = Display_ReadWindow();
        Display_DiscardDraws(false);  // the window counts as lost: the next present is whole
        ResetDrawState();
        step.draw();
        Display_Flip();
        EXPECT_EQ(partial.data, Display_ReadWindow().data);
    }
}

}  // namespace
