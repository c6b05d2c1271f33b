// The generated caption maps run through the real caption effects: the
// sparks and tiles they leave once the sweep is done cover the letters, stay
// inside the words, the win caption's gems come in several colours, and the
// words stand on the 800 x 600 screen clear of its edges and of the boxes
// that open between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "fx/fx_board_link.h"
#include "fx/fx_effects.h"
#include "fx/fx_images.h"
#include "fx/fx_map_effect.h"
#include "fx/fx_test_support.h"
#include "platform/image.h"

namespace fs = std::filesystem;

namespace {

constexpr int kScale = 4;  // screen pixels per map pixel, as the captions are run
constexpr int kCell = 3;   // map pixels a side of one stroke cell

plat::PixelBuffer LoadMap(const char* file) {
    const fs::path path = fs::path(ORV_ASSET_DIR).parent_path().parent_path() / "resources" / ORV_LOCAL_DIR / file;
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto decoded = plat::DecodeImage(plat::Bytes{bytes.data(), bytes.size()});
    EXPECT_TRUE(decoded) << path;
    if (!decoded) return plat::PixelBuffer::Make(1, 1, plat::PixelFormat::RGB24);
    return decoded->format == plat::PixelFormat::RGB24 ? *decoded : decoded->Converted(plat::PixelFormat::RGB24);
}

int Red(const plat::PixelBuffer& p, int x, int y) { return p.data[static_cast<std::size_t>(y * p.pitch + x * 3)]; }

struct Word {
    plat::PixelBuffer map;
    int x0, y0;  // where the caption effect places the map's top-left pixel
};

struct Box {
    int x1 = 1 << 30, y1 = 1 << 30, x2 = -1, y2 = -1;
    void Add(int x, int y) {
        x1 = std::min(x1, x);
        y1 = std::min(y1, y);
        x2 = std::max(x2, x);
        y2 = std::max(y2, y);
    }
};

// The letters of a word on screen, in map pixels offset by the word's place.
Box LetterBox(const Word& w) {
    Box b;
    for (int y = 0; y < w.map.height; ++y)
        for (int x = 0; x < w.map.width; ++x)
            if (Red(w.map, x, y) > 0) b.Add(w.x0 + x * kScale, w.y0 + y * kScale);
    return b;
}

struct CaptionCase {
    const char* name;
    const char* files[2];
    int y;
    bool win;
};

// The gem colours the win caption's tiles asked for, in spawn order.
std::vector<int>& GemColoursAsked() {
    static std::vector<int> colours;
    return colours;
}

class CaptionMaps : public FxTest, public ::testing::WithParamInterface<CaptionCase> {
protected:
    void SetUp() override {
        FxTest::SetUp();
        static plat::ImageRef tiles = FakeImage();
        GemColoursAsked().clear();
        GfxBoard.gem_tile_strip = [](int colour, int* frames) {
            GemColoursAsked().push_back(colour);
            *frames = 8;
            return tiles;
        };
        GfxBoard.end_screen_text_timer = 21000;  // as the level's end sets it
        const CaptionCase& c = GetParam();
        for (int i = 0; i < 2; ++i) {
            words_[i] = {LoadMap(c.files[i]), i == 0 ? 50 : 600, c.y};
            images_[i] = FakeImage();
            canvas.pixels[images_[i].get()] = words_[i].map;
        }
        plat::ImageRef(&target)[2] = c.win ? FxImgWinText : FxImgLoseText;
        target[0] = images_[0];
        target[1] = images_[1];
    }
    void TearDown() override {
        GfxBoard.gem_tile_strip = nullptr;
        GfxBoard.end_screen_text_timer = 0;
        FxTest::TearDown();
    }

    // Runs the caption as the end-of-level screen starts it, until every
    // sweep is done, and returns where its effects of `type` stand.
    std::vector<std::pair<int, int>> RunCaption(int type) {
        if (GetParam().win) Gfx_WinTextEffect();
        else Gfx_LoseTextEffect();
        for (int frame = 0; frame < 60 && !MapEffectList.empty(); ++frame) MapEffect_UpdateAll();
        EXPECT_TRUE(MapEffectList.empty());
        std::vector<std::pair<int, int>> at;
        for (auto& slot : GfxPool)
            if (slot && slot->name == type) at.emplace_back(slot->x, slot->y);
        return at;
    }

    // Share of the words' stroke cells that at least one effect stands on,
    // counting `reach` screen pixels round each (half the drawn size).
    double Coverage(const std::vector<std::pair<int, int>>& at, int reach = 0) const {
        std::set<std::pair<int, int>> stroke, hit;
        const int side = kCell * kScale;
        for (const Word& w : words_)
            for (int y = 0; y < w.map.height; ++y)
                for (int x = 0; x < w.map.width; ++x)
                    if (Red(w.map, x, y) > 0) stroke.insert({(w.x0 + x * kScale) / side, (w.y0 + y * kScale) / side});
        for (auto [x, y] : at)
            for (int cy = (y - reach) / side; cy <= (y + reach) / side; ++cy)
                for (int cx = (x - reach) / side; cx <= (x + reach) / side; ++cx)
                    if (stroke.count({cx, cy})) hit.insert({cx, cy});
        return stroke.empty() ? 0.0 : static_cast<double>(hit.size()) / static_cast<double>(stroke.size());
    }

    bool InsideAWord(int x, int y) const {
        for (const Word& w : words_) {
            const Box b = LetterBox(w);
            if (x >= b.x1 && x <= b.x2 && y >= b.y1 && y <= b.y2) return true;
        }
        return false;
    }

    Word words_[2];
    plat::ImageRef images_[2];
};

TEST_P(CaptionMaps, LettersAreMadeOfTheCaptionBandsOnBlack) {
    for (const Word& w : words_) {
        ASSERT_EQ(w.map.format, plat::PixelFormat::RGB24);
        const Box b = LetterBox(w);
        const int box_pixels = ((b.x2 - b.x1) / kScale + 1) * ((b.y2 - b.y1) / kScale + 1);
        int lit = 0;
        for (int y = 0; y < w.map.height; ++y)
            for (int x = 0; x < w.map.width; ++x) {
                const int u = Red(w.map, x, y);
                // 245 and 254 are band limits, which spawn nothing: holes in a letter.
                EXPECT_TRUE(u != 245 && u != 254) << "(" << x << ", " << y << ") is " << u;
                lit += u > 0;
                if (x == 0 || y == 0 || x == w.map.width - 1 || y == w.map.height - 1) {
                    EXPECT_EQ(u, 0) << "edge at (" << x << ", " << y << ")";
                }
            }
        EXPECT_GT(lit, box_pixels * 3 / 10) << "strokes thick enough for a scan of four-pixel steps";
    }
}

TEST_P(CaptionMaps, SparksCoverTheLettersAndStayInsideTheWords) {
    const auto sparks = RunCaption(51);
    ASSERT_FALSE(sparks.empty());
    // A spark's glow reaches at least 4 pixels round its centre.
    EXPECT_GE(Coverage(sparks, 4), 0.8);
    for (auto [x, y] : sparks) EXPECT_TRUE(InsideAWord(x, y)) << x << ", " << y;
}

TEST_P(CaptionMaps, WinTilesFillTheLettersToo) {
    if (!GetParam().win) return;  // the lose caption has sparks only
    const auto tiles = RunCaption(15);
    // The smallest tile is a fifth of a 48-pixel gem: it reaches 4 pixels round its centre.
    EXPECT_GE(Coverage(tiles, 4), 0.8);
    for (auto [x, y] : tiles) EXPECT_TRUE(InsideAWord(x, y)) << x << ", " << y;
    // One colour for every tile made the whole caption a cloud of pearls.
    const std::set<int> colours(GemColoursAsked().begin(), GemColoursAsked().end());
    EXPECT_GE(colours.size(), 4u);
    EXPECT_EQ(colours.count(1), 0u) << "no pearls: they read as plain white balls";
}



TEST_P(CaptionMaps, TheWordsStandOnScreenClearOfItsEdgesAndTheBox) {
    const Box first = LetterBox(words_[0]), second = LetterBox(words_[1]);
    constexpr int kEdge = 40;  // screen pixels kept clear at either side
    EXPECT_GE(first.x1, kEdge);
    EXPECT_LE(second.x2 + kScale, 800 - kEdge);
    // The level-won box (its frame from x 232, 336 wide) and the life-lost
    // box open in the middle while the caption still shows.
    EXPECT_LE(first.x2 + kScale, 232) << "the first word left of the box";
    EXPECT_GE(second.x1, 232 + 336) << "the second word right of it";
    EXPECT_LE(std::abs((first.y1 + first.y2) - (second.y1 + second.y2)), 2 * kScale) << "on one line";
    EXPECT_GE(first.y2 - first.y1, 16 * kScale) << "letters tall enough to read over the scene";
    EXPECT_GE(second.y2 - second.y1, 16 * kScale);
}

const CaptionCase kCaptions[] = {
    {"Win", {"fx_txt_you.png", "fx_txt_win.png"}, 45, true},
    {"Lose", {"fx_txt_you2.png", "fx_txt_lose.png"}, 50, false},
};
INSTANTIATE_TEST_SUITE_P(Captions, CaptionMaps, ::testing::ValuesIn(kCaptions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
