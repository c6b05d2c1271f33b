// The intro's timeline reader, its track evaluation, its events and its end.
#include <string>

#include "core/log.h"
#include "fx/fx_images.h"
#include "fx/fx_test_support.h"
#include "fx/intro_player.h"
#include "fx/intro_timeline.h"

namespace {

// The reader looks for CR LF line ends, while the test texts are written with plain LF. Text that
// already has a CR would get a second one.
std::string Crlf(const std::string& lf) {
    std::string out;
    for (char c : lf) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

int ends = 0, voices = 0;

class IntroTest : public FxTest {
protected:
    void SetUp() override {
        FxTest::SetUp();
        Intro_ResetTables();
        IntroClock = 0;
        IntroSpeed = 1.0f;
        IntroEnded = 0;
        ends = voices = 0;
        // Clears every hook first, so that only the two counted below are set and none is left
        // from another test.
        Intro = IntroHooks{};
        Intro.end = [] { ++ends; };
        Intro.voice_over = [] { ++voices; };
        for (auto* img : {&FxImgFallingFlake0, &FxImgDust, &FxImgIntroRock, &FxImgIntroFog}) *img = FakeImage();
        for (auto& p : FxImgFallingPetal) p = FakeImage();
        for (auto& l : FxImgFallingLeaf) l = FakeImage();
    }
    void Frame(float ms) {
        // Both clocks are set from one value, as the intro and the effects must see the same frame
        // length.
        FrameMs = ms;
        FrameSec = ms / 1000.0f;
        Intro_Update();
    }
};

}  // namespace

TEST_F(IntroTest, TimelineReaderCases) {
    // Broken entries stand between good ones: a timer without a value, timer 150, anim 60, main
    // timer 300 and transition 77. The good entries after them are checked below, which shows that
    // the reader skips or repairs a bad one and goes on.
    Intro_ParseDatas(Crlf(
        "' a comment line\n"
        "TIMERS_START\ntimer_3=4000\ntimer_0=1000\ntimer_noequals\ntimer_150=9\ntimer_28=64000\ntimers_end\n"
        "Alpha_Datas\nanim=4\nmain_timer=2\ntime_alphastartin=100\ntime_alphafadein=800\ntime_alphaduration=500\n"
        "time_alphafadeout=300\nalphastart=0.25\nalphastandin=1\nalphaend=0\nalpha_transition=7\n"
        "simple_alpha\nanim=9\nmain_timer=5\ntime_alphastartin=0\ntime_alphafadein=600\ntime_alphaduration=4000\n"
        "x_datas\nanim=60\nmain_timer=1\ntime_startin=0\ntime_duration=10\ndist=5\ntransition=-1\n"
        "x_datas\nanim=2\nmain_timer=300\ntime_startin=0\ntime_duration=3000\ndist=-280\ntransition=77\n"
        "rot_datas\nanim=1\nmain_timer=1\ntime_startin=5\ntime_duration=50\nangle=30\ntransition=-1\n"));
    EXPECT_EQ(IntroTimers[3], 4000);
    EXPECT_EQ(IntroTimers[0], 1000);
    EXPECT_EQ(IntroTimers[28], 64000) << "a key without = is skipped, the scan goes on";
    const Alpha_Data& a = IntroAlphaData[4];
    EXPECT_EQ(a.Main_Timer, 2);
    EXPECT_EQ(a.Time_AlphaFadeIn, 800);
    EXPECT_FLOAT_EQ(a.AlphaStart, 0.25f);
    EXPECT_EQ(a.Alpha_Transition, 7);
    const Alpha_Data& s = IntroAlphaData[9];
    // The simple form gives no fade-out time, so it takes the 600 of the fade-in, and with no
    // transition given the chain ends at -1.
    EXPECT_EQ(s.Time_AlphaFadeOut, 600) << "simple alpha fades out as it fades in";
    EXPECT_FLOAT_EQ(s.AlphaStandin, 1);
    EXPECT_EQ(s.Alpha_Transition, -1);
    EXPECT_EQ(IntroXData[2].Main_Timer, 0) << "a main timer outside the table is no anchor";
    EXPECT_EQ(IntroXData[2].Transition, -1) << "a transition outside the table ends the chain";
    EXPECT_FLOAT_EQ(IntroXData[2].Dist, -280);
    EXPECT_EQ(IntroRotData[1].X_axis, 0) << "a missing key reads 0";
    EXPECT_FLOAT_EQ(IntroRotData[1].Angle, 30);
}

TEST_F(IntroTest, AValueWithoutALineEndIsEmptyAndNoticed) {
    // The end of a value is found by its line end, so text that stops right after the 3 gives
    // nothing, although the digit is there.
    EXPECT_EQ(Datas_GetValue("anim=3", "anim="), "");
    EXPECT_EQ(canvas.notices.size(), 1u);
    EXPECT_EQ(Datas_GetValue("anim=3\r\n", "anim="), "3");
    EXPECT_EQ(Datas_GetValue("x=1\r\n", "anim="), "");
}

TEST_F(IntroTest, CaptionFileKeepsPicturesInsideTheResources) {
    Log_Capture(true);
    // A star marks a picture path instead of a caption. One path climbs out with .. and the other
    // is absolute, and both must be refused. Unlike the timeline values, the last caption may lack
    // a line end.
    Intro_ParseStrings(Crlf("str_3=Once upon a time\nstr_99=ignored\nstr_13=*../../etc/passwd\nstr_20=*/abs.png\n"
                            "str_21=last line without an end"),
                       "/nonexistent/resources/");
    Log_Capture(false);
    EXPECT_EQ(IntroPictures[3].Str, "Once upon a time");
    EXPECT_EQ(IntroPictures[13].img, nullptr);
    EXPECT_EQ(IntroPictures[20].img, nullptr);
    EXPECT_EQ(IntroPictures[21].Str, "last line without an end");
    // The resource folder does not exist, so a null image alone would not tell a refusal from a
    // failed load; the two log lines do.
    int refused = 0;
    for (const std::string& l : Log_Captured()) refused += l.find("refused") != std::string::npos ? 1 : 0;
    EXPECT_EQ(refused, 2);
}

TEST_F(IntroTest, TrackCases) {
    IntroTimers[2] = 1000;
    Anim_Picture& p = IntroPictures[0];
    IntroAlphaData[0] = {2, 0, 1000, 1000, 1000, 0, 1, 0, -1};
    p.Alpha_Datas_Id = 0;
    struct Case {
        int timer;
        float alpha;
    };
    // At 1996 the plain ratio would be 0.996, outside the tolerance of 0.002, so a fade this close
    // to its end has to snap to the end value.
    const Case cases[] = {{500, 0}, {1500, 0.5f}, {1996, 1}, {2500, 1}, {3500, 0.5f}, {3999, 0}, {4000, 0}};
    for (const Case& c : cases) {
        p.Current_Timer = c.timer;
        p.Alpha = 0;
        // A finished track sets its id to -1, so the id is put back for each case.
        p.Alpha_Datas_Id = 0;
        Intro_EvaluateTracks(p);
        EXPECT_NEAR(p.Alpha, c.alpha, 0.002f) << c.timer;
    }
    EXPECT_EQ(p.Alpha_Datas_Id, -1);
    // A fade-out whose last frame fell short of its end (1 % left) ends at the end value.
    p.Alpha_Datas_Id = 0;
    // 3990 leaves an alpha of about 0.01 and 4006 is already past the end at 4000. The step that
    // ends the track has to write the end value itself.
    for (const int t : {3990, 4006}) {
        p.Current_Timer = t;
        Intro_EvaluateTracks(p);
    }
    EXPECT_EQ(p.Alpha, 0.0f) << "no ghost of a faded caption";
    // A main timer of 0 counts from the intro's start even though timer 0 is set.
    IntroTimers[0] = 1000;
    IntroZoomData[1] = {0, 0, 1000, 0, 0, 1.0f, 2.0f, 2.0f, -1};  // no fade-in, a second of stand-in
    Anim_Picture& z = IntroPictures[1];
    z.Zoom_Datas_Id = 1;
    // Counted from timer 0 at 1000, a clock of 500 would lie before the start and the zoom would
    // not yet be 2.
    z.Current_Timer = 500;
    Intro_EvaluateTracks(z);
    EXPECT_FLOAT_EQ(z.Zoom, 2.0f) << "a zoom fade-in of 0 gives the stand-in";
    // Chained moves keep the last running frame's offset.
    IntroXData[0] = {0, 0, 3000, -280, 3};
    IntroXData[3] = {0, 3000, 1000, 100, -1};
    Anim_Picture& m = IntroPictures[2];
    m.x = 500;
    m.X_Datas_Id = 0;
    // The first track covers 0 to 3000 and last runs at 2800; the frame at 3000 already ends it
    // and adds nothing. The chained track covers 3000 to 4000 and last runs at 3800, so the short
    // ends of both moves are lost.
    for (int t = 0; t <= 4200; t += 200) {
        m.Current_Timer = t;
        Intro_EvaluateTracks(m);
    }
    EXPECT_EQ(m.x, 500 - 261 + 80) << "-280 * 2800/3000, then 100 * 800/1000";
    EXPECT_EQ(m.X_Datas_Id, -1);
}

TEST_F(IntroTest, EventsFireOnceAndInOrderAndTheEndOnce) {
    IntroTimers[27] = 1000;
    IntroTimers[3] = 1100;  // the voice and the petals in one 200 ms frame
    IntroTimers[28] = 1400;
    for (int i = 0; i < 4; ++i) Frame(200);
    EXPECT_EQ(voices, 0);
    Frame(200);  // 1000
    EXPECT_EQ(voices, 1);
    // The clock stands at 1000, so the petals at 1100 are still to come. An event fires in the
    // first frame whose clock has reached its timer.
    EXPECT_EQ(Gfx_LiveCount(), 0);
    Frame(200);  // 1200: the petals
    EXPECT_EQ(Gfx_LiveCount(), 81);
    Frame(200);  // 1400: the end
    EXPECT_EQ(ends, 1);
    // The end has already fired from the timeline, so this call must not reach the hook a second
    // time.
    Intro_End();  // the skip button in the same frame
    Frame(200);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(voices, 1);
}

TEST_F(IntroTest, TheShakeMovesOnlyInsideItsWindowAndNotTheFrame) {
    // The window from 0 to 100000 ms holds all twenty frames, which take only 320 ms.
    IntroTimers[8] = 0;
    IntroTimers[9] = 100000;
    IntroShake = IntroShakeState{};
    IntroShake.shake_amp = 1;
    IntroShake.shake_angle = 90;
    IntroShake.swing_amp = 1;
    IntroShake.swing_max = 10;
    IntroShake.speed_max = 5;
    Anim_Picture& still = IntroPictures[2];
    still.img = FakeImage();
    // Both pictures have the same position and alpha; the one at Z 18 has to stay exactly in place
    // while the one at Z 2 may sway.
    still.Z_order = 18;
    still.Alpha = 1;
    still.x = 400;
    still.y = 300;
    Anim_Picture& moved = IntroPictures[1];
    moved.img = FakeImage();
    moved.Z_order = 2;
    moved.Alpha = 1;
    moved.x = 400;
    moved.y = 300;
    bool moved_seen = false;
    for (int i = 0; i < 20; ++i) {
        canvas.draws.clear();
        Frame(16);
        for (const DrawCall& d : canvas.draws) {
            if (d.image == still.img.get()) {
                EXPECT_TRUE(d.x == 400 && d.y == 300);
            }
            // One shifted draw in twenty frames is enough, because a swing may pass through its
            // rest position in any single frame.
            if (d.image == moved.img.get() && (d.x != 400 || d.y != 300)) moved_seen = true;
        }
    }
    EXPECT_TRUE(moved_seen);
}
