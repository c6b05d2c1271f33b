// Start-up costs: decoding every image the start-up sequence loads straight
// from the embedded store (target: under 300 ms for the set on one core), and
// wrapping a 200-word paragraph once per frame (target: under 0.3 ms).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/text_layout.h"
#include "platform/display.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/store.h"
#include "platform/system.h"

namespace {

// The start-up set: the effect images, the loading logo, the pieces, the
// tiles and the side panel, as their loaders name them.
std::vector<std::string> StartupImages() {
    // The names are built once, before any timing, so string work never enters the decode figure.
    std::vector<std::string> names;
    const std::string fx = "images/effects/";
    for (const char* n :
         {"falling_petal0", "falling_petal2", "falling_petal3", "lightrays", "falling_flake0", "falling_leaf0",
          "falling_leaf1", "falling_leaf2", "falling_leaf3", "falling_leaf4", "gem_explode", "fx_dust",
          "fx_preview_joy", "fx_pest_can", "fx_watering_can", "halo_cancursor", "fx_drop", "planthalo", "fx_pest",
          "map_bdp", "puffball", "fx_squarehighlight", "combo_effect2", "fx_flashes", "spark_frame", "ring_hammer",
          "ring_freeze_back", "ring_stars_front", "map_fireball", "map_fireball2", "spark10", "spark11", "spark12",
          "spark13", "map_hourglass2", "spark16", "spark17", "spark18", "spark19", "shine1", "whirl2", "whirl3",
          "maillon_28x20_15", "halo1", "spark1", "spark2", "spark3", "spark4", "spark5", "spark6", "spark7",
          "spark8", "spark9", "snow_flake1", "snow_flake2", "snow_flake3"})
        names.push_back(fx + n + ".png");
    names.push_back("images/intro/intro_fog.png");
    names.push_back("images/intro/intro_rock.png");
    names.push_back("images/gui/loading_logo.jpg");
    // Seven colours give gem0 to gem6 and halo0 to halo6, fourteen names in all.
    for (int g = 0; g < 7; ++g) {
        names.push_back("images/pieces/gem" + std::to_string(g) + ".png");
        names.push_back("images/pieces/halo" + std::to_string(g) + ".png");
    }
    for (const char* n : {"multicolor", "launcher", "golden", "tar", "bottom_line", "rocket", "mana_bottle", "coin1",
                          "coin2", "pesticide", "water", "pumpkinx9", "frozen", "chain1", "chain2", "flower_laser"})
        names.push_back(std::string("images/pieces/") + n + ".png");
    for (const char* n : {"tile_empty", "tile1", "tile2", "tile_selected", "tile_proxy"})
        names.push_back(std::string("images/tiles/") + n + ".png");
    for (const char* n : {"00_bg_left", "00_bg_right", "03_bg_left", "03_bg_top", "03_bg_right", "03_bg_bottom",
                          "mana", "04_treasure0", "04_treasure1", "04_treasure2", "04_treasure3", "hammer1",
                          "hammer2", "hammer3", "timeinfo_sand", "timeinfo_foreground", "timeinfo_background"})
        names.push_back(std::string("images/gui/ingame/igi_") + n + ".png");
    return names;
}

// One iteration decodes the whole set, so the reported time is the one to hold against the 300 ms
// target, not a time per image. The lookups sit in front of the timed loop and are not counted.
void BM_DecodeStartupImages(benchmark::State& state) {
    plat::Store_RegisterEmbedded();
    std::vector<plat::Bytes> files;
    for (const std::string& name : StartupImages()) {
        auto bytes = plat::Store_Find(name);
        if (!bytes) {
            // A missing name fails the run. Skipping it would leave a smaller set and a figure
            // that looks better than the real start-up.
            state.SkipWithError(("not embedded: " + name).c_str());
            return;
        }
        files.push_back(*bytes);
    }
    for (auto _ : state) {
        for (const plat::Bytes& b : files) {
            // The result lives for one pass of the inner loop, so releasing it is timed along with
            // decoding it. DoNotOptimize keeps the compiler from dropping a decode whose pixels
            // nobody reads.
            auto pixels = plat::DecodeImage(b);
            benchmark::DoNotOptimize(pixels);
        }
    }
    // Divide the reported time by this to get the average per image.
    state.counters["images"] = static_cast<double>(files.size());
}
BENCHMARK(BM_DecodeStartupImages)->Unit(benchmark::kMillisecond);

std::string Paragraph() {
    const char* words[] = {"the", "gardens", "of", "Kish", "bloom", "again", "when", "the", "river", "rises,",
                           "and", "every", "gem", "you", "match", "pays", "for", "another", "glazed", "brick"};
    std::string text;
    // The twenty words repeat ten times. A space follows words 0 to 198 but not word 199, so the
    // text has no trailing blank for the wrapping to deal with.
    for (int i = 0; i < 200; ++i) text += std::string(words[i % 20]) + (i + 1 < 200 ? " " : "");
    return text;
}

// Arg 0 draws the paragraph, arg 1 only measures it (the font's share of the cost).
void BM_WrapParagraphPerFrame(benchmark::State& state) {
    // Handed on as the fifth argument of DrawTextWrapped. The warm-up call passes 0 there, so it
    // draws in both variants.
    const int measure_only = static_cast<int>(state.range(0));
    // Everything up to the loop is untimed and runs again each time the library calls this
    // function, for either argument and while it settles on an iteration count.
    plat::Store_RegisterEmbedded();
    if (!plat::Platform_Init()) {
        state.SkipWithError("no platform");
        return;
    }
    plat::DisplayMode mode;
    mode.title = "bench";
    plat::Display_Open(mode);
    auto ttf = plat::Store_Find("fonts/l_10646.ttf");
    // A font absent from the store and one that fails to load both end as null here, so the single
    // check below covers the two cases.
    plat::FontRef font = ttf ? plat::Font_Load(*ttf, 14, plat::kFontBold | plat::kFontSmooth) : nullptr;
    if (!font) {
        state.SkipWithError("no font");
        return;
    }
    // DrawTextWrapped takes no font argument, so the font has to be made current before the first
    // call.
    plat::SetFont(font);
    const std::string text = Paragraph();
    DrawTextWrapped(text, 20, 20, 360, 0, 0);  // glyphs into the atlas before timing
    for (auto _ : state) benchmark::DoNotOptimize(DrawTextWrapped(text, 20, 20, 360, measure_only, 0));
    plat::Display_Close();
    plat::Platform_Shutdown();
}
// The gap between the two figures is what drawing the glyphs adds to measuring and wrapping.
BENCHMARK(BM_WrapParagraphPerFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The wrapping walk alone with a fixed-pitch pen, to tell its share from the font's.
class FixedPen final : public TextPen {
public:
    // Seven units per byte, so "gardens" measures 49. Bytes equal characters here because the
    // paragraph is plain ASCII.
    int Width(std::string_view text) override { return static_cast<int>(text.size()) * 7; }
    int LineHeight() override { return 16; }
    // Draws nothing, but touches the pointer so that the call is not optimised away.
    void Draw(std::string_view text, int, int) override { benchmark::DoNotOptimize(text.data()); }
};

// The pen comes in as an argument, so this needs no platform, display, store or font.
void BM_WrapParagraphLogicOnly(benchmark::State& state) {
    const std::string text = Paragraph();
    FixedPen pen;
    // Same text and same numbers as the Arg 0 run above, so the two times can be compared
    // directly.
    for (auto _ : state) benchmark::DoNotOptimize(DrawTextWrappedWith(pen, text, 20, 20, 360, 0, 0));
}
BENCHMARK(BM_WrapParagraphLogicOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
