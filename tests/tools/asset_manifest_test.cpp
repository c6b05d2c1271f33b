// The generated assets against what the game's loaders ask for: every name
// present in the build's manifests, with the frame size and count the loader
// cuts, maps stored as 24-bit pictures, and each file on disk matching its
// manifest line. Also checks that the generator gives the same bytes twice.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_paths.h"

namespace fs = std::filesystem;

namespace {

// One manifest row, with the place on disk where its file is expected.
struct Listed {
    std::string format;
    int width = 0, height = 0, frame_w = 0, frame_h = 0, frames = 0;
    long bytes = 0;
    fs::path file;
};

// Brings a path to the form used for the map's keys. Backslashes are turned before the prefix is
// stripped, so ".\Images\A.png" first becomes "./images/a.png" and then "images/a.png". Only ASCII
// letters are lowered, and the loop also takes off a repeated "./".
std::string Normalise(std::string s) {
    for (char& c : s) {
        if (c == '\\') c = '/';
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    while (s.rfind("./", 0) == 0) s.erase(0, 2);
    return s;
}

// Merges the rows of each .tsv file in the manifest directory into one map. Should two rows give
// the same key, the one read last replaces the other, and directory_iterator promises no order.
std::map<std::string, Listed> ReadManifests() {
    std::map<std::string, Listed> out;
    const fs::path dir = ORV_MANIFEST_DIR;
    // The resources folder is taken to be a sibling of the asset directory's parent: an asset
    // directory "a/b/c" gives "a/resources".
    const fs::path resources = fs::path(ORV_ASSET_DIR).parent_path().parent_path() / "resources";
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() != ".tsv") continue;
        // The file name alone decides which root the rows belong to: those of a "*.resources.tsv"
        // lie under resources, the others under the asset directory.
        const bool external = entry.path().string().find(".resources.tsv") != std::string::npos;
        std::ifstream in(entry.path());
        std::string line;
        // The first line holds the column heads and is dropped.
        std::getline(in, line);
        while (std::getline(in, line)) {
            std::istringstream row(line);
            std::vector<std::string> f;
            std::string field;
            while (std::getline(row, field, '\t')) f.push_back(field);
            // This skips blank lines and guards the fixed indexes up to f[7]. An empty last column
            // yields no field here, so such a row has seven and is skipped as well.
            if (f.size() != 8) continue;
            Listed l;
            l.format = f[1];
            // std::stoi throws when a column does not start with a number, so a garbled row stops
            // the reading instead of being passed over.
            l.width = std::stoi(f[2]);
            l.height = std::stoi(f[3]);
            l.frame_w = std::stoi(f[4]);
            l.frame_h = std::stoi(f[5]);
            l.frames = std::stoi(f[6]);
            l.bytes = std::stol(f[7]);
            // The prefix keeps the two roots apart, so the same relative name under both gives two
            // entries.
            const std::string key = (external ? "resources/" : "") + Normalise(f[0]);
            l.file = (external ? resources : fs::path(ORV_ASSET_DIR)) / Normalise(f[0]);
            out[key] = l;
        }
    }
    return out;
}

// A file that cannot be opened gives an empty vector, which callers notice through their size or
// content checks. Binary mode keeps "\r\n" and all other bytes as they are on disk.
std::vector<unsigned char> ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a loader asks for: a single picture (frames 1, size 0 = any) or a strip.
struct Request {
    // Looked up as it stands, so it must already be in Normalise's form: lower case, forward
    // slashes, and "resources/" in front for rows from a resources manifest.
    std::string name;
    int frame_w, frame_h, frames;
    bool rgb24 = false;  // read as 24-bit pixels by the map effects and particle emitters
};

// A row that ends in true must also be listed as PNG24; the others leave rgb24 at its default and
// accept whatever format is listed.
std::vector<Request> StartupRequests() {
    std::vector<Request> r = {
        {"images/intro/intro_fog.png", 0, 0, 1},
        {"images/effects/falling_petal0.png", 64, 64, 32},
        {"images/effects/falling_petal2.png", 64, 64, 32},
        {"images/effects/falling_petal3.png", 64, 64, 32},
        {"images/effects/lightrays.png", 0, 0, 1},
        {"images/effects/falling_flake0.png", 32, 48, 18},
        {"images/intro/intro_rock.png", 0, 0, 1},
        {"images/effects/gem_explode.png", 40, 40, 40},
        {"images/effects/fx_dust.png", 40, 40, 32},
        {"images/effects/fx_preview_joy.png", 0, 0, 1},
        {"images/effects/fx_pest_can.png", 44, 63, 49},
        {"images/effects/fx_watering_can.png", 64, 69, 44},
        {"images/effects/halo_cancursor.png", 0, 0, 1},
        {"images/effects/fx_drop.png", 0, 0, 1},
        {"images/effects/planthalo.png", 0, 0, 1},
        {"images/effects/fx_pest.png", 64, 27, 61},
        {"images/effects/map_bdp.png", 0, 0, 1, true},
        {"images/effects/puffball.png", 16, 16, 32},
        {"images/effects/fx_squarehighlight.png", 48, 48, 32},
        {"images/effects/combo_effect2.png", 64, 64, 32},
        {"images/effects/fx_flashes.png", 200, 50, 4},
        {"images/effects/spark_frame.png", 32, 16, 32},
        {"images/effects/ring_hammer.png", 64, 64, 40},
        {"images/effects/ring_freeze_back.png", 50, 20, 32},
        {"images/effects/ring_stars_front.png", 100, 40, 32},
        {"images/effects/map_fireball.png", 0, 0, 1, true},
        {"images/effects/map_fireball2.png", 0, 0, 1, true},
        {"images/effects/map_hourglass2.png", 28, 68, 1, true},
        {"images/effects/spark18.png", 24, 24, 24},
        {"images/effects/shine1.png", 0, 0, 1},
        {"images/effects/whirl2.png", 0, 0, 1},
        {"images/effects/whirl3.png", 0, 0, 1},
        {"images/effects/maillon_28x20_15.png", 28, 20, 15},
        {"images/effects/halo1.png", 0, 0, 1},
        {"images/effects/spark6.png", 20, 20, 32},
        {"images/effects/spark7.png", 0, 0, 1},
        {"images/effects/spark8.png", 8, 8, 32},
        {"images/effects/spark9.png", 16, 16, 32},
        {"images/gui/loading_logo.jpg", 0, 0, 1},
        {std::string("resources/") + ORV_LOCAL_DIR + "/fx_txt_you.png", 0, 0, 1, true},
        {std::string("resources/") + ORV_LOCAL_DIR + "/fx_txt_win.png", 0, 0, 1, true},
        {std::string("resources/") + ORV_LOCAL_DIR + "/fx_txt_you2.png", 0, 0, 1, true},
        {std::string("resources/") + ORV_LOCAL_DIR + "/fx_txt_lose.png", 0, 0, 1, true},
    };
    for (int i = 0; i < 5; ++i)
        r.push_back({("images/effects/falling_leaf" + std::to_string(i) + ".png"), 64, 64, 32});
    for (const char* s : {"spark1", "spark2", "spark3", "spark4", "spark5", "spark10", "spark11", "spark12",
                          "spark13", "spark16", "spark17", "spark19", "snow_flake1", "snow_flake2", "snow_flake3"})
        r.push_back({("images/effects/" + std::string(s) + ".png"), 0, 0, 1});
    return r;
}

// The panel pictures with both sizes given and a count of 1 are held to exactly that size, since
// CheckRequests then compares the whole picture as well as the frame.
std::vector<Request> BoardRequests() {
    std::vector<Request> r = {
        {"images/pieces/multicolor.png", 48, 48, 32},  {"images/pieces/launcher.png", 48, 48, 20},
        {"images/pieces/golden.png", 48, 48, 1},       {"images/pieces/tar.png", 64, 64, 64},
        {"images/pieces/bottom_line.png", 48, 48, 32}, {"images/pieces/rocket.png", 48, 48, 20},
        {"images/pieces/mana_bottle.png", 48, 48, 32}, {"images/pieces/coin1.png", 48, 48, 32},
        {"images/pieces/coin2.png", 48, 48, 32},       {"images/pieces/pesticide.png", 48, 48, 32},
        {"images/pieces/water.png", 48, 48, 32},       {"images/pieces/pumpkinx9.png", 54, 54, 10},
        {"images/pieces/frozen.png", 64, 64, 1},      {"images/pieces/chain1.png", 64, 64, 32},
        {"images/pieces/chain2.png", 64, 64, 32},      {"images/pieces/flower_laser.png", 64, 64, 10},
        {"images/tiles/tile_empty.png", 48, 48, 8},    {"images/tiles/tile1.png", 48, 48, 8},
        {"images/tiles/tile2.png", 48, 48, 8},         {"images/tiles/tile_selected.png", 48, 48, 1},
        {"images/tiles/tile_proxy.png", 48, 48, 1},
        {"images/gui/ingame/igi_mana.png", 52, 52, 33},
        {"images/gui/ingame/igi_04_treasure0.png", 90, 86, 6},
        {"images/gui/ingame/igi_04_treasure1.png", 86, 84, 20},
        {"images/gui/ingame/igi_04_treasure2.png", 84, 80, 20},
        {"images/gui/ingame/igi_04_treasure3.png", 92, 99, 20},
        {"images/gui/ingame/igi_hammer1.png", 80, 80, 32},
        {"images/gui/ingame/igi_hammer2.png", 84, 84, 32},
        {"images/gui/ingame/igi_hammer3.png", 94, 94, 32},
        {"images/gui/ingame/igi_hammer1_gray.png", 80, 80, 1},
        {"images/gui/ingame/igi_hammer2_gray.png", 84, 84, 1},
        {"images/gui/ingame/igi_hammer3_gray.png", 94, 94, 1},
        {"images/gui/ingame/igi_hammer1_map.png", 0, 0, 1, true},
        {"images/gui/ingame/igi_hammer2_map.png", 0, 0, 1, true},
        {"images/gui/ingame/igi_hammer3_map.png", 0, 0, 1, true},
        {"images/gui/ingame/igi_hammer_load.png", 0, 0, 1},
        {"images/gui/ingame/igi_timeinfo_shadow.png", 0, 0, 1},
        {"images/gui/ingame/igi_timeinfo_background.png", 94, 164, 1},
        {"images/gui/ingame/igi_timeinfo_sand.png", 94, 164, 23},
        {"images/gui/ingame/igi_timeinfo_part.png", 0, 0, 1},
        {"images/gui/ingame/igi_timeinfo_foreground.png", 94, 164, 1},
        {"images/gui/ingame/igi_00_bg_left.png", 0, 0, 1},
        {"images/gui/ingame/igi_00_bg_right.png", 147, 600, 1},
        {"images/gui/ingame/igi_03_bg_left.png", 0, 0, 1},
        {"images/gui/ingame/igi_03_bg_top.png", 0, 0, 1},
        {"images/gui/ingame/igi_03_bg_right.png", 170, 600, 1},
        {"images/gui/ingame/igi_03_bg_bottom.png", 800, 39, 1},
    };
    // Leaves rgb24 at false, so a picture that must be 24-bit has to go into the table above
    // instead.
    auto add = [&r](const std::string& name, int w, int h, int frames) {
        r.push_back({name, w, h, frames});
    };
    // Each of the seven gems needs its strip of 32 frames and a halo of any size, 14 requests in
    // all.
    for (int g = 0; g < 7; ++g) {
        add("images/pieces/gem" + std::to_string(g) + ".png", 56, 56, 32);
        add("images/pieces/halo" + std::to_string(g) + ".png", 0, 0, 1);
    }
    for (const char* s : {"default", "hovered", "pressed"}) add(std::string("images/gui/ingame/igi_02_btn_menu_") + s + ".png", 0, 0, 1);
    // Eight spells in four states make 32 requests, from igi_01_spell01_default.png to
    // igi_01_spell08_disabled.png.
    for (int spell = 1; spell <= 8; ++spell)
        for (const char* s : {"default", "hovered", "pressed", "disabled"})
            add("images/gui/ingame/igi_01_spell0" + std::to_string(spell) + "_" + s + ".png", 0, 0, 1);
    return r;
}

// The bar's background, frame and fill may be any size here; the test that uses this list ties
// their widths together afterwards.
std::vector<Request> EffectPoolRequests() {
    return {
        {"images/effects/spark_snowball.png", 0, 0, 1},  {"images/effects/tile_part1.png", 24, 24, 64},
        {"images/effects/tile_part2.png", 24, 24, 64},   {"images/effects/tile_part_proxy.png", 24, 18, 80},
        {"images/effects/avail_move_v.png", 48, 96, 32}, {"images/effects/avail_move_h.png", 96, 48, 32},
        {"images/effects/nourish_spark.png", 0, 0, 1},   {"images/effects/nourish_digits.png", 16, 24, 12},
        {"images/effects/plant_money.png", 0, 0, 1},
        {"images/gui/garden/gm_enjoy_bar_frame.png", 0, 0, 1},
        {"images/gui/garden/gm_enjoy_bar_bg.png", 0, 0, 1},
        {"images/gui/garden/gm_enjoy_bar_fill.png", 0, 0, 1},
        {"images/gui/garden/gm_enjoy_preview_bar_fill.png", 0, 0, 1},
        {"images/gui/garden/gm_enjoy_bar_cursor.png", 0, 0, 1},
    };
}

// The intro's pictures at the sizes its layout assumes, and the scene effects' strips.
std::vector<Request> IntroAndSceneRequests() {
    return {
        {"images/intro/bckg01.jpg", 440, 330, 1},            {"images/intro/bckg02.jpg", 1800, 460, 1},
        {"images/intro/bckg03.jpg", 1800, 460, 1},           {"images/intro/bckg04.jpg", 1333, 1000, 1},
        {"images/intro/bckg05.jpg", 800, 600, 1},            {"images/intro/fore01.png", 250, 300, 1},
        {"images/intro/column01.png", 0, 0, 1},              {"images/intro/intro_frame.png", 800, 600, 1},
        {"images/intro/intro_ishtar_happy.png", 120, 300, 1}, {"images/intro/intro_ishtar_angry.png", 120, 300, 1},
        {"images/intro/intro_ishtar_unhappy.png", 120, 300, 1},
        {"images/effects/falling_petal1.png", 64, 64, 32},   {"images/effects/falling_petal4.png", 64, 64, 32},
        {"images/effects/falling_flake3.png", 86, 37, 9},    {"images/effects/water_parts.png", 0, 0, 1},
        {"images/effects/water_wave1.png", 28, 5, 15},       {"images/effects/water_wave2.png", 30, 6, 15},
        {"images/effects/water_wave3.png", 31, 6, 15},
    };
}

// The dialog pictures, sized to where the screens place them: message-box
// buttons fill the frames from X + 56 / X + 220 (two) and X + 88 (big), the
// main-menu buttons are centred from x 306 and 294, the name field is drawn
// 114 left and 20 above its centre.
std::vector<Request> DialogRequests() {
    // Indexed by the number in the button's file name. Those start at 1, so row 0 is only a
    // filler; btn4 is row 4, 150 by 40.
    const int sizes[9][2] = {{0, 0},    {172, 40}, {134, 38}, {220, 44}, {150, 40},
                             {130, 36}, {100, 40}, {188, 60}, {212, 42}};
    std::vector<Request> r;
    // The three states of a button are asked for at the same size, which makes 24 requests.
    for (int n = 1; n <= 8; ++n)
        for (const char* s : {"_default.png", "_hovered.png", "_pressed.png"})
            r.push_back({"images/gui/dlgs/btn" + std::to_string(n) + s, sizes[n][0], sizes[n][1], 1});
    r.push_back({"images/gui/dlgs/dlg_1btn.png", 326, 270, 1});
    r.push_back({"images/gui/dlgs/dlg_2btn.png", 426, 300, 1});
    r.push_back({"images/gui/dlgs/dlg_2btnbig.png", 396, 328, 1});
    r.push_back({"images/gui/dlgs/dlg_nobtn.png", 260, 150, 1});
    r.push_back({"images/gui/dlgs/username_edit.png", 228, 40, 1});
    r.push_back({std::string("resources/") + ORV_LOCAL_DIR + "/wingame_bg.jpg", 800, 600, 1});
    return r;
}

// The main menu and the screens it opens.
std::vector<Request> MenuRequests() {
    // These are all single pictures with a given size, so a picture larger than its entry fails
    // just as a smaller one does.
    std::vector<Request> r = {
        {"images/mainmenu/mm_frame.png", 800, 600, 1},
        {"images/mainmenu/mm_interf_bg.png", 306, 376, 1},
        {"images/mainmenu/mm_logo.png", 300, 150, 1},
        {"images/gui/dlgs/players_bg.png", 398, 360, 1},
        {"images/gui/dlgs/players_lb_hovered.png", 118, 14, 1},
        {"images/gui/dlgs/players_lb_selected.png", 118, 14, 1},
        {"images/gui/dlgs/opt_frame.png", 338, 556, 1},
        {"images/gui/dlgs/opt_slider_bar.png", 248, 12, 1},
        {"images/gui/dlgs/opt_slider_default.png", 24, 24, 1},
        {"images/gui/dlgs/opt_slider_hovered.png", 24, 24, 1},
        {"images/gui/dlgs/opt_slider_pressed.png", 24, 24, 1},
        {"images/gui/dlgs/opt_check_default.png", 36, 36, 1},
        {"images/gui/dlgs/opt_check_checked.png", 36, 36, 1},
        {"images/gui/dlgs/credits_logo.png", 72, 76, 1},
        {"images/gui/dlgs/help_frame.png", 800, 600, 1},
    };
    for (int i = 1; i <= 4; ++i)
        r.push_back({std::string("resources/") + ORV_LOCAL_DIR + "/help_page" + std::to_string(i) + ".png", 800, 600, 1});
    return r;
}

// Shares one parsed manifest map between its tests, which only read it. CheckRequests looks names
// up with find and reports a missing one; the tests' own at() calls throw instead, which ends that
// test as failed.
class AssetManifest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the manifests are parsed a single time. The
    // map is on the heap because the static pointer must outlive each test's own fixture object.
    static void SetUpTestSuite() { listed_ = new std::map<std::string, Listed>(ReadManifests()); }
    static void TearDownTestSuite() { delete listed_; }
    static std::map<std::string, Listed>* listed_;

    // Uses only non-fatal checks, so one run names every missing or misshapen picture in the list.
    void CheckRequests(const std::vector<Request>& requests) {
        for (const Request& req : requests) {
            auto it = listed_->find(req.name);
            if (it == listed_->end()) {
                ADD_FAILURE() << "not generated: " << req.name;
                continue;
            }
            const Listed& l = it->second;
            // A width of 0 means any size is accepted, and the height is then not compared either.
            if (req.frame_w > 0) {
                EXPECT_EQ(l.frame_w, req.frame_w) << req.name;
                EXPECT_EQ(l.frame_h, req.frame_h) << req.name;
            }
            // The loader cuts frames left to right, top to bottom; the picture must hold them all.
            const int fw = req.frame_w > 0 ? req.frame_w : l.width, fh = req.frame_h > 0 ? req.frame_h : l.height;
            // Integer division counts whole frames only. For 32 frames of 64 by 64, a 512 by 256
            // picture holds 8 * 4 = 32 and passes, while one 500 wide holds 7 * 4 = 28 and fails.
            // With size 0 the frame is the whole picture, which gives 1.
            EXPECT_GE((l.width / fw) * (l.height / fh), req.frames) << req.name;
            // The count above would accept a picture with room to spare, so a single picture of
            // known size must also match it exactly.
            if (req.frames == 1 && req.frame_w > 0) {
                EXPECT_EQ(l.width, req.frame_w) << req.name;
                EXPECT_EQ(l.height, req.frame_h) << req.name;
            }
            if (req.rgb24) {
                // The format column is compared as text; a picture listed as plain "PNG" fails
                // even when its size is right.
                EXPECT_EQ(l.format, "PNG24") << req.name << " must be 24-bit for the scanners";
            }
        }
    }
};
// A static member that is not inline needs this one definition outside the class.
std::map<std::string, Listed>* AssetManifest::listed_ = nullptr;

TEST_F(AssetManifest, HoldsEveryStartupImageWithItsLayout) { CheckRequests(StartupRequests()); }

TEST_F(AssetManifest, HoldsEveryBoardAndPanelImageWithItsLayout) { CheckRequests(BoardRequests()); }

TEST_F(AssetManifest, HoldsTheIntroAndTheSceneEffects) { CheckRequests(IntroAndSceneRequests()); }

// Size requests come first; the sums after them use the listed sizes, so they follow the pictures
// and not the table in DialogRequests.
TEST_F(AssetManifest, HoldsEveryDialogImageWithItsSize) {
    CheckRequests(DialogRequests());
    // A button's three states share one size: the hit rectangle comes from the hovered one.
    for (int n = 1; n <= 8; ++n) {
        const std::string base = "images/gui/dlgs/btn" + std::to_string(n);
        // The default state is the reference the other two are compared with.
        const Listed& d = listed_->at(base + "_default.png");
        for (const char* s : {"_hovered.png", "_pressed.png"}) {
            EXPECT_EQ(listed_->at(base + s).width, d.width) << base << s;
            EXPECT_EQ(listed_->at(base + s).height, d.height) << base << s;
        }
    }
    // The buttons sit inside their frames.
    EXPECT_LE(220 + listed_->at("images/gui/dlgs/btn4_hovered.png").width, 426);
    // With btn4 at 150 by 40 this is 221 + 40 = 261 of the two-button frame's 300; the width above
    // comes to 220 + 150 = 370 of 426.
    EXPECT_LE(221 + listed_->at("images/gui/dlgs/btn4_hovered.png").height, 300);
    // The one-button frame is 270 high: 216 + 40 = 256.
    EXPECT_LE(216 + listed_->at("images/gui/dlgs/btn4_hovered.png").height, 270);
    // The big button goes into the 396 by 328 frame: 250 + 44 = 294 down, and 88 + 220 = 308
    // across.
    EXPECT_LE(250 + listed_->at("images/gui/dlgs/btn3_hovered.png").height, 328);
    EXPECT_LE(88 + listed_->at("images/gui/dlgs/btn3_hovered.png").width, 396);
}

// The sums mix two kinds of coordinates: some add the panel's screen position to its size, others
// count from the panel's own corner. Moving a panel or button on its screen means changing the
// matching numbers here.
TEST_F(AssetManifest, HoldsTheMenuScreensAndTheirLayoutFits) {
    CheckRequests(MenuRequests());
    // Both helpers add "images/" and read the listed size; a name that is not in the manifests
    // makes at() throw.
    auto w = [&](const char* n) { return listed_->at(std::string("images/") + n).width; };
    auto h = [&](const char* n) { return listed_->at(std::string("images/") + n).height; };
    // Menu tablet at (247, 154) under Play at (306, 261) and the last button at (294, 470).
    EXPECT_LE(306 + w("gui/dlgs/btn7_hovered.png"), 247 + w("mainmenu/mm_interf_bg.png"));
    // 470 + 42 = 512 against the tablet's lower edge at 154 + 376 = 530.
    EXPECT_LE(470 + h("gui/dlgs/btn8_hovered.png"), 154 + h("mainmenu/mm_interf_bg.png"));
    EXPECT_LE(h("mainmenu/mm_logo.png"), 154) << "the logo ends above the tablet";
    // Options at (259, 40): the knob's run ends inside the tablet, the track centres on the knob row.
    EXPECT_LE(515 + w("gui/dlgs/opt_slider_default.png"), 259 + w("gui/dlgs/opt_frame.png") - 12);
    // The bar is 12 high and the knob 24.
    EXPECT_EQ(h("gui/dlgs/opt_slider_bar.png"), h("gui/dlgs/opt_slider_default.png") / 2);
    // Measured from the tablet's top: 498 + 38 = 536 of 556.
    EXPECT_LE(498 + h("gui/dlgs/btn2_hovered.png"), h("gui/dlgs/opt_frame.png"));
    // Options buttons and Back centre on the tablet's middle (x 167).
    EXPECT_NEAR(81 + w("gui/dlgs/btn1_hovered.png") / 2.0, 167, 1);
    // Back is 134 wide, so its middle falls at 97 + 67 = 164, three pixels off; hence the wider
    // tolerance. The 172 wide button above lands on 81 + 86 = 167 exactly.
    EXPECT_NEAR(97 + w("gui/dlgs/btn2_hovered.png") / 2.0, 167, 4);
    // Help: Prev at 455 ends before Next at 590; Back at 69 before the tutorial box at 210.
    EXPECT_LE(455 + w("gui/dlgs/btn2_hovered.png"), 590);
    // Back ends at 69 + 134 = 203. The check above has a single pixel to spare, 455 + 134 = 589
    // against 590, so btn2 can hardly grow.
    EXPECT_LE(69 + w("gui/dlgs/btn2_hovered.png"), 210);
    // Players panel at (201, 120): buttons from (244, 221) and ten rows from (427, 227).
    EXPECT_LE(43 + w("gui/dlgs/btn4_hovered.png"), 226);
    // Counted from the panel's corner: rows start at 227 - 120 = 107, and ten of 14 pixels end at
    // 247 of 360. Likewise the buttons start at 244 - 201 = 43 and must end before the list at 427
    // - 201 = 226.
    EXPECT_LE(107 + 10 * h("gui/dlgs/players_lb_selected.png"), h("gui/dlgs/players_bg.png"));
}

TEST_F(AssetManifest, HoldsTheEffectPoolAndLoadingBarImages) {
    CheckRequests(EffectPoolRequests());
    // The loading screen sizes its bar rectangle from the background and fills 97 + 180 px of it.
    const Listed& bg = listed_->at("images/gui/garden/gm_enjoy_bar_bg.png");
    // The background must be at least 277 pixels wide, or the filled part would run past it.
    EXPECT_GE(bg.width, 97 + 180);
    // Fill and frame must be as wide as the background, so that a position along the bar means the
    // same in all three.
    EXPECT_EQ(listed_->at("images/gui/garden/gm_enjoy_bar_fill.png").width, bg.width);
    EXPECT_EQ(listed_->at("images/gui/garden/gm_enjoy_bar_frame.png").width, bg.width);
}

TEST_F(AssetManifest, BorderTemplatesShareOneSizeAndSidesFitTheCell) {
    // The twelve corner pieces, each measured against the first of them.
    const char* corners[] = {"c1_sw", "c1_se", "c1_nw", "c1_ne", "c2_nes", "c2_nws",
                             "c2_esw", "c2_enw", "c3_sw", "c3_nw", "c3_ne", "c3_se"};
    const Listed& first = listed_->at("images/tiles/border_c1_sw.png");
    for (const char* c : corners) {
        const Listed& l = listed_->at(std::string("images/tiles/border_") + c + ".png");
        EXPECT_EQ(l.width, first.width) << c;
        EXPECT_EQ(l.height, first.height) << c;
    }
    // A full side runs along the whole 48-pixel edge of a cell.
    EXPECT_EQ(listed_->at("images/tiles/border_side_n_full.png").width, 48);
    EXPECT_EQ(listed_->at("images/tiles/border_side_e_full.png").height, 48);
    // A short side leaves room for a corner at both ends: corners 8 pixels wide would make it 48 -
    // 16 = 32.
    EXPECT_EQ(listed_->at("images/tiles/border_side_n.png").width, 48 - 2 * first.width);
    EXPECT_EQ(listed_->at("images/tiles/border_side_w.png").height, 48 - 2 * first.height);
}

// The expected entry ends in "\r\n", so the file must be read in binary and keep those line ends.
TEST_F(AssetManifest, TileSetFileListsTheGemsBeforeTheirShadows) {
    const auto bytes = ReadFile(listed_->at("images/pieces/tiles.txt").file);
    const std::string text(bytes.begin(), bytes.end());
    for (int i = 0; i < 7; ++i) {
        const std::string entry = "Gem" + std::to_string(i) + "=56,56,32,30\r\n";
        // "ShadowGem0=" contains "Gem0=", so a plain search would stop inside the shadow's line if
        // that came first. The order in the file therefore matters to anything that searches this
        // way.
        const auto at = text.find("Gem" + std::to_string(i) + "=");
        // Fatal, because compare throws when it is given npos as a position.
        ASSERT_NE(at, std::string::npos) << i;
        EXPECT_EQ(text.compare(at, entry.size(), entry), 0) << "first match of Gem" << i << " is its own line";
        // The shadow's line only has to exist; its numbers are not compared.
        EXPECT_NE(text.find("ShadowGem" + std::to_string(i) + "="), std::string::npos);
    }
}

TEST_F(AssetManifest, FontsAreTrueTypeUnderTheirNames) {
    for (const char* name : {"fonts/l_10646.ttf", "fonts/possum saltare nf.ttf", "fonts/cataneon.ttf"}) {
        auto it = listed_->find(name);
        // Fatal, because the iterator is dereferenced next.
        ASSERT_NE(it, listed_->end()) << name;
        const auto bytes = ReadFile(it->second.file);
        // Guards the four indexed reads below, also when the file could not be opened and came
        // back empty.
        ASSERT_GE(bytes.size(), 4u) << name;
        // The bytes 00 01 00 00 open a font file with TrueType outlines; an OpenType font with CFF
        // outlines starts with "OTTO" and would fail here.
        EXPECT_EQ(bytes[0], 0x00);
        EXPECT_EQ(bytes[1], 0x01);
        EXPECT_EQ(bytes[2], 0x00);
        EXPECT_EQ(bytes[3], 0x00);
        EXPECT_EQ(static_cast<long>(bytes.size()), it->second.bytes) << name;
    }
}

// Compares the size for every listed file, and the header too for PNG and JPEG. Other formats,
// such as fonts and text, get the size check alone.
TEST_F(AssetManifest, EveryFileMatchesItsManifestLine) {
    for (const auto& [name, l] : *listed_) {
        const auto bytes = ReadFile(l.file);
        // Fatal, so the first file of a wrong size ends the test. A missing file reads as 0 bytes
        // and is caught here when its row lists more.
        ASSERT_EQ(static_cast<long>(bytes.size()), l.bytes) << name;
        if (l.format == "PNG" || l.format == "PNG24") {
            // A PNG starts with an 8-byte signature and a 25-byte IHDR chunk, 33 bytes together,
            // so the offsets read below, up to 25, are in range.
            ASSERT_GE(bytes.size(), 33u) << name;
            // PNG stores its numbers with the high byte first: 0, 0, 1, 184 is 256 + 184 = 440.
            const auto be32 = [&](std::size_t at) {
                return (bytes[at] << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3];
            };
            // The width follows the signature, the chunk's length and its type, 8 + 4 + 4 = 16
            // bytes in; the height comes 4 bytes later.
            EXPECT_EQ(be32(16), l.width) << name;
            EXPECT_EQ(be32(20), l.height) << name;
            // Colour type 6 is RGB with alpha and 2 is RGB without, so the listed format is held
            // against what the file really stores.
            EXPECT_EQ(bytes[25], l.format == "PNG" ? 6 : 2) << name << " colour type";
        } else if (l.format == "JPEG") {
            // FF D8 is the marker that opens a JPEG stream.
            EXPECT_EQ(bytes[0], 0xFF);
            EXPECT_EQ(bytes[1], 0xD8);
        }
    }
}

// Runs the tile generator again into an empty folder and compares its output with the files of the
// build, byte for byte. A time stamp or an unseeded random number in the output would show up
// here.
TEST(AssetGenerator, DrawsTheSameBytesEveryRun) {
    const std::string out = testing_support::FreshTempDir("assetgen");
    // The generator takes three arguments: the asset folder, the resources folder and the manifest
    // to write. Each path is quoted so that spaces in it do not split it.
    const std::string cmd = std::string("\"") + ORV_ASSETGEN_TILES + "\" \"" + out + "/assets\" \"" + out +
                            "/resources\" \"" + out + "/tiles.tsv\"";
    // Fatal, since a failed run leaves nothing worth comparing.
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    int compared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(out) / "assets")) {
        if (!entry.is_regular_file()) continue;
        // The path below the new folder is used to find the same file in the build's assets.
        const fs::path rel = fs::relative(entry.path(), fs::path(out) / "assets");
        EXPECT_EQ(ReadFile(entry.path()), ReadFile(fs::path(ORV_ASSET_DIR) / rel)) << rel;
        ++compared;
    }
    // The loop sees only what the new run wrote, so a picture it left out would go unnoticed
    // without this count.
    EXPECT_EQ(compared, 25);  // five cell pictures and twenty border pieces
    // Compared as bytes, so the order of the rows must be the same in both runs, not only their
    // content.
    EXPECT_EQ(ReadFile(fs::path(out) / "tiles.tsv"), ReadFile(fs::path(ORV_MANIFEST_DIR) / "tiles.tsv"));
}

}  // namespace
