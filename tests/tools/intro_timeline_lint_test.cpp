// The shipped intro timeline, read strictly: line ends, timers, the tracks the
// pictures name, captions long enough to read, and a window never showing black.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>

#include "core/frame_timer.h"
#include "fx/fx_test_support.h"
#include "fx/intro_player.h"
#include "fx/intro_timeline.h"

namespace {

// Checks the intro's timeline text on two levels. The first test works on the raw bytes and lines,
// so it can catch a bad line end or a key that a section lacks; the others look at the tables that
// parsing fills. The fixture reloads those shared tables before each test, and the last test then
// changes them by stepping every picture through the whole running time.
std::string ShippedTimeline() {
    // Binary mode keeps each carriage return on every platform; text mode on Windows would drop
    // them and the line-end test would fail.
    std::ifstream in(std::filesystem::path(ORV_ASSET_DIR) / "images/intro/animdatas.txt", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class IntroTimelineLint : public FxTest {
protected:
    std::string text;
    void SetUp() override {
        FxTest::SetUp();
        text = ShippedTimeline();
        // A file that can't be opened gives an empty string, and this fatal failure in SetUp keeps
        // the test body from running on empty tables.
        ASSERT_FALSE(text.empty());
        // The tables are globals shared by all tests, so they are reset and the pictures set up
        // before the text is parsed into them.
        Intro_ResetTables();
        Intro_SetupPictures(nullptr);
        Intro_ParseDatas(text);
    }
};

}  // namespace

TEST_F(IntroTimelineLint, EveryLineEndsInCrLfAndEverySectionHasEveryKey) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "bare line feed at " << i;
        }
    }
    const std::map<std::string, std::vector<std::string>> keys = {
        {"alpha_datas", {"anim=", "main_timer=", "time_alphastartin=", "time_alphafadein=", "time_alphaduration=",
                         "time_alphafadeout=", "alphastart=", "alphastandin=", "alphaend=", "alpha_transition="}},
        {"simple_alpha", {"anim=", "main_timer=", "time_alphastartin=", "time_alphafadein=", "time_alphaduration="}},
        {"zoom_datas", {"anim=", "main_timer=", "time_zoomstartin=", "time_zoomfadein=", "time_zoomduration=",
                        "time_zoomfadeout=", "zoomstart=", "zoomstandin=", "zoomend=", "zoom_transition="}},
        {"x_datas", {"anim=", "main_timer=", "time_startin=", "time_duration=", "dist=", "transition="}},
        {"y_datas", {"anim=", "main_timer=", "time_startin=", "time_duration=", "dist=", "transition="}},
        {"rot_datas", {"anim=", "main_timer=", "time_startin=", "time_duration=", "angle=", "transition=", "x_axis=",
                       "y_axis="}},
    };
    // Each section runs to the next line naming a kind.
    std::regex kind_line("^(alpha_datas|simple_alpha|zoom_datas|x_datas|y_datas|rot_datas)\r$");
    // getline removes only the line feed, so each line still ends in the carriage return that
    // kind_line expects.
    std::istringstream lines(text);
    std::string line, kind;
    std::set<std::string> seen;
    // Checks the section just finished; kind is still empty when the first header arrives, so
    // there is nothing to check then.
    auto close = [&] {
        if (kind.empty()) return;
        for (const std::string& k : keys.at(kind)) EXPECT_TRUE(seen.count(k)) << kind << " lacks " << k;
    };
    while (std::getline(lines, line)) {
        std::smatch m;
        if (std::regex_match(line, m, kind_line)) {
            close();
            kind = m[1];
            seen.clear();
        } else if (auto eq = line.find('='); eq != std::string::npos && line[0] != '\'') {
            // The key is stored with its equals sign to match the lists above; lines that start
            // with an apostrophe don't count as keys.
            seen.insert(line.substr(0, eq + 1));
        }
    }
    // No header follows the last section, so it has to be closed here.
    close();
}

TEST_F(IntroTimelineLint, TheTimersTheIntroReads) {
    int set = 0;
    for (int t : IntroTimers) set += t != 0 ? 1 : 0;
    EXPECT_EQ(set, 29);
    const std::pair<int, int> expected[] = {{0, 1000},  {3, 4000},   {8, 35000},  {9, 42000}, {10, 35000},
                                            {13, 25000}, {15, 34000}, {23, 34000}, {27, 1000}, {28, 64000}};
    for (auto [t, v] : expected) EXPECT_EQ(IntroTimers[t], v) << "timer " << t;
}

TEST_F(IntroTimelineLint, EveryTrackAPictureNamesExistsAndEveryChainEnds) {
    for (int i = 0; i < kIntroPictures; ++i) {
        const Anim_Picture& p = IntroPictures[i];
        if (p.Alpha_Datas_Id >= 0) {
            const Alpha_Data& a = IntroAlphaData[p.Alpha_Datas_Id];
            EXPECT_GT(a.Time_AlphaFadeIn + a.Time_AlphaDuration + a.Time_AlphaFadeOut, 0) << "picture " << i;
            // No pops: every fade that changes the alpha takes half a second or more.
            if (a.AlphaStart != a.AlphaStandin) {
                EXPECT_GE(a.Time_AlphaFadeIn, 500) << "picture " << i;
            }
            if (a.AlphaEnd != a.AlphaStandin) {
                EXPECT_GE(a.Time_AlphaFadeOut, 500) << "picture " << i;
            }
        }
        if (p.Zoom_Datas_Id >= 0) {
            const Zoom_Data& z = IntroZoomData[p.Zoom_Datas_Id];
            EXPECT_GT(z.ZoomStandin, 0) << "picture " << i;
        }
        // Follows Transition links until a negative id. A chain without a loop visits an entry at
        // most once, so needing more steps than the table has entries proves a loop.
        auto chain = [&](int id, auto next, const char* what) {
            for (int steps = 0; id >= 0; ++steps) {
                ASSERT_LT(steps, kIntroTrackEntries) << what << " of picture " << i << " loops";
                id = next(id);
            }
        };
        chain(p.X_Datas_Id, [](int id) { return IntroXData[id].Time_Duration > 0 ? IntroXData[id].Transition : -1; }, "x");
        chain(p.Y_Datas_Id, [](int id) { return IntroYData[id].Time_Duration > 0 ? IntroYData[id].Transition : -1; }, "y");
        chain(p.Rot_Datas_Id, [](int id) { return IntroRotData[id].Time_Duration > 0 ? IntroRotData[id].Transition : -1; }, "r");
        // The walk above takes an entry without a duration as the end of its chain; this one
        // follows the raw links and reports such an entry.
        for (int id = p.X_Datas_Id; id >= 0; id = IntroXData[id].Transition) EXPECT_GT(IntroXData[id].Time_Duration, 0);
        for (int id = p.Y_Datas_Id; id >= 0; id = IntroYData[id].Transition) EXPECT_GT(IntroYData[id].Time_Duration, 0);
    }
}

TEST_F(IntroTimelineLint, CaptionsStayReadableForFourSecondsAndLiftOntoThePlaque) {
    for (int i : {3, 13, 20, 21, 22, 25, 26}) {
        const Anim_Picture& p = IntroPictures[i];
        // A negative id means the picture has no such track, so it must be ruled out before it is
        // used as an index.
        ASSERT_GE(p.Alpha_Datas_Id, 0);
        const Alpha_Data& a = IntroAlphaData[p.Alpha_Datas_Id];
        EXPECT_GE(a.Time_AlphaDuration, 4000) << "caption picture " << i;
        ASSERT_GE(p.Y_Datas_Id, 0);
        const Y_Data& y = IntroYData[p.Y_Datas_Id];
        EXPECT_EQ(y.Main_Timer, a.Main_Timer) << "the lift starts with the fade-in";
        EXPECT_NEAR(y.Dist, -70, 10);
    }
}

// Plays the whole timeline and checks that a fully opaque scene always
// covers the frame's window while the story shows.
TEST_F(IntroTimelineLint, TheWindowNeverShowsBlackBetweenTheFirstAndTheLastFade) {
    struct Scene {
        int picture;
        int w, h;
        // When true, the picture's position is its middle; otherwise it is the top left corner.
        bool centred;
    };
    // Sizes are at zoom 1. The window is 728 by 428, so picture 1, 440 wide, covers it only from a
    // zoom of about 1.66, while picture 19 has room to spare at 1.
    const Scene scenes[] = {{1, 440, 330, true}, {14, 1800, 460, false}, {15, 1800, 460, false},
                            {16, 1333, 1000, true}, {19, 800, 600, true}};
    const int wx0 = 36, wy0 = 40, wx1 = 764, wy1 = 468;  // the frame's window
    // Frame time and the timer step below must agree: 20 ms is 0.02 s.
    FrameMs = 20;
    FrameSec = 0.02f;
    for (int clock = 0; clock < 64000; clock += 20) {
        for (Anim_Picture& p : IntroPictures) {
            p.Current_Timer += 20;
            Intro_EvaluateTracks(p);
        }
        // Skipped frames still advance every picture first, so the timers are in step when
        // checking starts at 2000 ms; the last frame checked is 60880.
        if (clock < 2000 || clock >= 60900) continue;  // the last fade begins at 61 s
        // One scene has to cover the window alone; two that each cover a part don't count.
        bool covered = false;
        for (const Scene& s : scenes) {
            const Anim_Picture& p = IntroPictures[s.picture];
            if (p.Alpha < 0.999f) continue;
            const float w = s.w * p.Zoom, h = s.h * p.Zoom;
            const float x0 = s.centred ? p.x + p.Dx - w / 2 : p.x + p.Dx, y0 = s.centred ? p.y + p.Dy - h / 2 : p.y + p.Dy;
            if (x0 <= wx0 && y0 <= wy0 && x0 + w >= wx1 && y0 + h >= wy1) covered = true;
        }
        ASSERT_TRUE(covered) << "black in the window at " << clock << " ms";
    }
}
