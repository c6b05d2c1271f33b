// The whole game, headless: level 1 won and level 1 lost, and the caption of
// the end-of-level screen read off the screen once its effects have built
// up: the letters stand out from the gaps between and inside them. The
// sparks and tiles are random, so the caption is read over a few draws and
// judged on what it shows on average, not on one lucky or unlucky draw.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "board/board.h"
#include "core/game_state.h"
#include "fx/fx_gobj.h"
#include "platform/image.h"
#include "platform/input.h"
#include "play/level_flow.h"
#include "platform/random.h"
#include "support/harness.h"
#include "support/test_paths.h"

namespace fs = std::filesystem;

namespace {

using testing_support::GameHarness;

constexpr int kScale = 4;

std::vector<std::uint8_t> ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

plat::PixelBuffer Decode(const fs::path& p) {
    const auto bytes = ReadAll(p);
    auto img = plat::DecodeImage(plat::Bytes{bytes.data(), bytes.size()});
    EXPECT_TRUE(img) << p;
    if (!img) return plat::PixelBuffer::Make(1, 1);
    return img->Converted(plat::PixelFormat::BGRA32);
}

plat::PixelBuffer CaptionMap(const char* file) {
    return Decode(fs::path(ORV_ASSET_DIR).parent_path().parent_path() / "resources" / ORV_LOCAL_DIR / file)
        .Converted(plat::PixelFormat::BGRA32);
}

int Luma(const plat::PixelBuffer& p, int x, int y) {
    const std::uint32_t c = p.ReadPixel(x, y);
    return static_cast<int>((((c >> 16) & 255) * 3 + ((c >> 8) & 255) * 6 + (c & 255)) / 10);
}

struct Contrast {
    double strokes = 0, gaps = 0;
};

// Mean brightness on screen of the caption's letter pixels and of the dark
// pixels of the letters' own box, each map pixel read at its centre.
Contrast Measure(const plat::PixelBuffer& screen, const plat::PixelBuffer& map, int x0, int y0) {
    int x1 = map.width, x2 = -1, y1 = map.height, y2 = -1;
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x)
            if ((map.ReadPixel(x, y) & 0xff0000) != 0) {
                x1 = std::min(x1, x), x2 = std::max(x2, x), y1 = std::min(y1, y), y2 = std::max(y2, y);
            }
    double lit = 0, dark = 0;
    int n_lit = 0, n_dark = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            const int sx = x0 + x * kScale + kScale / 2, sy = y0 + y * kScale + kScale / 2;
            if (sx < 0 || sy < 0 || sx >= screen.width || sy >= screen.height) continue;
            const bool stroke = (map.ReadPixel(x, y) & 0xff0000) != 0;
            (stroke ? lit : dark) += Luma(screen, sx, sy);
            (stroke ? n_lit : n_dark) += 1;
        }
    return {n_lit ? lit / n_lit : 0, n_dark ? dark / n_dark : 0};
}

std::string CaptureDir() {
    const char* dir = std::getenv("ORV_CAPTURE_DIR");
    std::string d = dir ? dir : testing_support::FreshTempDir("captions");
    fs::create_directories(d);
    return d;
}

struct CaptionCase {
    const char* name;
    bool win;
    const char* maps[2];
    int y;
};

class EndCaptions : public ::testing::TestWithParam<CaptionCase> {};

// One end of level 1 from a known draw of the caption's sparks, read two
// seconds on: the sparks are at full strength and the win caption's tiles
// have come in; later the tiles burst away and the sparks sink.
void ReadCaption(const CaptionCase& c, unsigned seed, const plat::PixelBuffer (&maps)[2], Contrast (&read)[2]) {
    testing_support::FreshProcessState();
    GameHarness h;
    ASSERT_TRUE(h.Start());
    h.EnterLevel(1);
    ASSERT_EQ(GameState, kStatePlay);
    // The letters are measured against a black backdrop: without the city
    // that stands behind the board, only the board, the caption and its
    // sparks are lit.
    GObj_RemoveAll();
    plat::GameRandom().Seed(seed);
    if (c.win) {
        h.WinLevelByChord();
    } else {
        GameBoard.TimeLeft = 30000;
        AlarmTriggered = 1;
        h.RunFrames(3);
    }
    ASSERT_EQ(GameState, kStateEndOfLevel);
    h.RunFrames(120);
    const std::string shot = CaptureDir() + "/caption_" + c.name + "_seed" + std::to_string(seed) + ".png";
    ASSERT_TRUE(h.Capture(shot));
    const plat::PixelBuffer screen = Decode(shot);
    for (int i = 0; i < 2; ++i) read[i] = Measure(screen, maps[i], i == 0 ? 50 : 600, c.y);
}

TEST_P(EndCaptions, TheCaptionReadsAtItsFullest) {
    const CaptionCase& c = GetParam();
    const plat::PixelBuffer maps[2] = {CaptionMap(c.maps[0]), CaptionMap(c.maps[1])};
    Contrast total[2];
    const unsigned seeds[] = {1, 2, 3};
    for (unsigned seed : seeds) {
        Contrast read[2];
        ReadCaption(c, seed, maps, read);
        if (HasFatalFailure()) return;
        for (int i = 0; i < 2; ++i) {
            std::printf("%s word %d, seed %u: strokes %.0f, gaps %.0f\n", c.name, i, seed, read[i].strokes,
                        read[i].gaps);
            total[i].strokes += read[i].strokes / static_cast<double>(std::size(seeds));
            total[i].gaps += read[i].gaps / static_cast<double>(std::size(seeds));
        }
    }
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(std::string(c.name) + " word " + std::to_string(i));
        EXPECT_GE(total[i].strokes, 2 * total[i].gaps) << "the letters stand out";
        EXPECT_GE(total[i].strokes, 30) << "and are lit";
    }
}

const CaptionCase kCases[] = {
    {"win", true, {"fx_txt_you.png", "fx_txt_win.png"}, 45},
    {"lose", false, {"fx_txt_you2.png", "fx_txt_lose.png"}, 50},
};
INSTANTIATE_TEST_SUITE_P(Levels, EndCaptions, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
