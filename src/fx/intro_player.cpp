// The intro's player.
#include "fx/intro_player.h"

#include <algorithm>
#include <cmath>

#include "core/frame_timer.h"
#include "core/screen.h"
#include "fx/fx_canvas.h"
#include "fx/fx_images.h"
#include "fx/fx_intro_effects.h"
#include "fx/fx_pool.h"
#include "fx/fx_rules.h"
#include "fx/fx_tables.h"

// Plays the intro: a stack of pictures whose alpha, zoom, position and rotation follow timed
// tracks, with effects drawn between them. Intro_Setup must run first, since it clears the old
// state, places the pictures and reads the two files. Intro_Update then runs once a frame: it
// advances the clock, fires the timed events, steps the tracks, moves the effects and draws depth
// by depth from the back. The clock, the speed, the shake state and the picture table are globals
// that these steps share. Intro_End calls the end hook and lets go of the images.
int IntroClock = 0;
// Multiplies the time added each frame. At a value other than exactly 1, Intro_Update also leaves
// out the timed events and the shake.
float IntroSpeed = 1.0f;
IntroShakeState IntroShake;
int IntroEnded = 0;
// The hooks may stay null; each is tested before it is called.
IntroHooks Intro;

namespace {

// Indices into IntroTimers, not times. The moments themselves come from the datas file, so an
// event is moved there and not here.
constexpr int kTimerPetals = 3, kTimerShakeFrom = 8, kTimerShakeTo = 9, kTimerDust = 10, kTimerLeaves = 13,
              kTimerBoulders = 15, kTimerFog = 23, kTimerVoice = 27, kTimerEnd = 28;
// Depths 0 to 20 are drawn and 0 to 17 shake, which leaves the frame at 18 and the captions at 19
// still. A picture with a depth outside 0..20 is not drawn.
constexpr int kDepths = 21, kShakenDepths = 18;
// This and the next constant index IntroPictures and must match the numbers that
// Intro_SetupPictures gives the frame and the rock.
constexpr int kFramePicture = 2;  // the frame round the story, above every shaken depth
constexpr int kRockPicture = 18;   // the great rock the angry goddess sends down
// Inside the frame picture's caption plaque.
constexpr int kPlaqueX = 130, kPlaqueY = 477, kPlaqueW = 560, kPlaqueH = 78;

const char* const kBuiltInCaptions[7] = {
    "Long ago a king of the two rivers planted a garden for the queen he loved.",
    "The goddess Ishtar looked on the gardens and was very happy.",
    "------ But the years passed and the gardens were neglected ------",
    "------ Ishtar's anger fell on the land as punishment ------",
    "------ Will love come back to the realm?",
    "------ Will harmony ever bloom again?",
    "------ The gardens faded into the shadows of ancient history.",
};

// True in the one frame where the clock crosses the timer: after old, up to and including now.
// Going from 100 to 116, a timer at 116 fires, and in the next frame old is 116 so it does not
// fire again. A timer left at 0 does not fire, as the clock starts there.
bool Passed(int old, int timer) { return old < IntroTimers[timer] && IntroTimers[timer] <= IntroClock; }

// Main timer 0 means no anchor: the track's start time then counts from the beginning of the
// intro, whatever IntroTimers[0] holds.
int Anchor(int main_timer) { return main_timer >= 1 ? IntroTimers[main_timer] : 0; }

// The three phases of an alpha or zoom track: fade in to the stand-in, hold, fade out to the end.
struct Phases {
    // Lengths in the same milliseconds as the picture's timer.
    int fade_in, duration, fade_out;
    int Total() const { return fade_in + duration + fade_out; }
    // The value at `rel` (0 <= rel < Total()); a fade-in past `snap` takes the stand-in.
    float Value(int rel, float start, float standin, float end, float snap) const {
        // With fade_in 400, duration 1000, fade_out 500 and values 0, 1, 0: rel 200 gives 0.5, rel
        // 900 gives 1, and rel 1650 has 250 of 500 left, so 0.5 again.
        if (rel <= fade_in) {
            float k = fade_in > 0 ? static_cast<float>(rel) / static_cast<float>(fade_in) : 1.0f;
            if (k > snap) k = 1;
            return start + k * (standin - start);
        }
        if (rel <= fade_in + duration) return standin;
        // Past the hold and still below Total(), so fade_out must be above zero and the division
        // holds.
        const float g = 1.0f - static_cast<float>(Total() - rel) / static_cast<float>(fade_out);
        return standin + g * (end - standin);
    }
};

}  // namespace

// Captions are numbered from 1, so caption 1 is array entry 0; numbers outside 1..7 do not touch
// the array.
const char* Intro_BuiltInCaption(int caption) {
    return caption >= 1 && caption <= 7 ? kBuiltInCaptions[caption - 1] : "";
}

// The order matters. Resetting the tables wipes the pictures, so it comes before they are set up,
// and the caption file comes last because its entries replace built-in captions and images. Either
// read throws std::runtime_error when its file cannot be had, leaving the set-up half done.
void Intro_Setup(const std::string& datas_path, const std::string& strings_path, const std::string& resources) {
    Gfx_ClearAll();
    IntroShake = IntroShakeState{};
    // The first shake step uses this amplitude and angle before working out new ones: 1 at 90
    // degrees is a push of one pixel along y.
    IntroShake.shake_amp = 1.0f;
    IntroShake.shake_angle = 90.0f;
    IntroShake.swing_amp = 1.0f;
    IntroShake.swing_max = 10.0f;
    IntroShake.speed_max = 2 + FxRandI(1, 6);
    IntroSpeed = 1.0f;
    IntroClock = 0;
    IntroEnded = 0;
    Intro_ResetTables();
    Intro_SetupPictures([](const char* name) { return FxImg_Load(name, 2); });
    Read_DatasFile(datas_path);
    Read_intro_strings(strings_path, resources);
}

// Expects freshly reset tables: fields not assigned here, such as the white colour, keep what
// Intro_ResetTables gave them. The track ids are the anim= numbers of the datas file, so the two
// must agree. A null loader, or one that returns null, leaves pictures without images, which the
// steps below allow for.
void Intro_SetupPictures(plat::ImageRef (*load)(const char* name)) {
    // In the order alpha, zoom, x, y, rotation; -1 is no track. {5, -1, -1, -1, 4} is alpha track
    // 5 with rotation track 4.
    struct Tracks {
        int a = -1, z = -1, x = -1, y = -1, r = -1;
    };
    // Returns the picture so that the caller can add the fields that few pictures need.
    auto set = [](int i, int x, int y, float zoom, int depth, Tracks t, float alpha) -> Anim_Picture& {
        Anim_Picture& p = IntroPictures[i];
        p.x = x;
        p.y = y;
        p.Zoom = zoom;
        p.Z_order = depth;
        p.Alpha_Datas_Id = t.a;
        p.Zoom_Datas_Id = t.z;
        p.X_Datas_Id = t.x;
        p.Y_Datas_Id = t.y;
        p.Rot_Datas_Id = t.r;
        p.Alpha = alpha;
        return p;
    };
    // The picture keeps ownership; the returned pointer is for adjusting the image at once and may
    // be null.
    auto image = [&](Anim_Picture& p, const char* name) -> plat::Image* {
        p.img = load ? load(name) : nullptr;
        return p.img.get();
    };
    auto centre = [](plat::Image* img) {
        if (img) img->MidHandle();
    };
    auto handle = [](plat::Image* img, float hx, float hy) {
        if (img) img->SetHandle(hx, hy);
    };
    // Captions start invisible, have only an alpha and a y track, and sit at depth 19, over the
    // frame.
    auto caption = [&](int i, int n, int a, int y) {
        Anim_Picture& p = set(i, 130, ScreenH - 46, 1.0f, 19, {a, -1, -1, y, -1}, 0);
        p.No_Offset = 1;
        p.Str = Intro_BuiltInCaption(n);
    };

    handle(image(set(0, 400, 432, 1.0f, 6, {1, 1}, 0), "intro\\fore01.png"), 125, 277);
    centre(image(set(1, 420, 248, 2.0f, 2, {2, 2, 0}, 0), "intro\\bckg01.jpg"));
    centre(image(set(2, ScreenW / 2, ScreenH / 2, 1.0f, 18, {3}, 1.0f), "intro\\intro_frame.png"));
    caption(3, 1, 4, 0);
    // Three copies of one image, told apart by place, zoom and their own rotation tracks 4 to 6;
    // they share alpha track 5 and so fade together.
    const int ray_x[3] = {ScreenW - 100, ScreenW - 110, ScreenW - 120}, ray_y[3] = {50, 60, 70};
    const float ray_zoom[3] = {2.0f, 2.3f, 2.5f};
    for (int k = 0; k < 3; ++k) {
        Anim_Picture& p = set(4 + k, ray_x[k], ray_y[k], ray_zoom[k], 17, {5, -1, -1, -1, 4 + k}, 0);
        p.img = FxImgLightrays;  // shared with the effects, which outlive the intro
        p.Blend = 1;
    }
    Anim_Picture& sweep = set(7, ScreenW, 0, 1.0f, 1, {-1, -1, 0}, 1.0f);
    sweep.Width = ScreenW;
    sweep.Height = ScreenH;
    Anim_Picture& veil = set(8, 0, 0, 1.0f, 3, {6}, 1.0f);
    veil.Width = ScreenW;
    veil.Height = ScreenH;
    const float glow_zoom[3] = {1.8f, 2.0f, 2.2f};
    for (int k = 0; k < 3; ++k) {
        Anim_Picture& p = set(9 + k, 400, 318, glow_zoom[k], 3 + k, {0, 0, -1, -1, k}, 0);
        p.img = FxImgLightrays;
        p.Blend = 1;
        // The tint is drawn again at each set-up, so the glow colours differ from one showing to
        // the next.
        p.Red = FxRandI(1, 255);
        p.Green = 50 + FxRandI(1, 155);
        p.Blue = FxRandI(1, 255);
    }
    {
        Anim_Picture& p = set(12, 0, 248, 1.87f, 8, {-1, -1, 1}, 1.0f);
        plat::Image* img = image(p, "intro\\column01.png");
        centre(img);
        // Moves the centre right of 650 by the full scaled width. An image 150 wide gives 280.5 +
        // 1, cut to 281, so x is 931 and the left edge still lies right of 650.
        p.x = 650 + static_cast<int>(static_cast<float>(img ? img->Width() : 0) * 1.87f + 1);
    }
    caption(13, 2, 7, 1);
    // This picture and the next start at one spot and share x track 2, so they slide as one while
    // their alpha tracks differ.
    image(set(14, 650, 40, 1.0f, 1, {9, -1, 2}, 0), "intro\\bckg02.jpg");
    image(set(15, 650, 40, 1.0f, 2, {8, -1, 2}, 0), "intro\\bckg03.jpg");
    centre(image(set(16, 400, 248, 0.6f, 3, {10, 3}, 0), "intro\\bckg04.jpg"));
    {
        Anim_Picture& p = set(17, 400, 434, 1.5f, 9, {11, 4, 4}, 0);
        // Keeps the figure still while the scenery behind it shakes.
        p.No_Offset = 1;
        handle(image(p, "intro\\intro_ishtar_happy.png"), 58, 279);
    }
    {
        Anim_Picture& p = set(18, 550, 0, 3.0f, 8, {-1, -1, 7, 2, 6}, 1.0f);
        plat::Image* img = image(p, "intro\\intro_rock.png");
        centre(img);
        // The centre starts one unscaled image height above the top edge: an image 200 high starts
        // at -200, and y track 2 brings it down.
        p.y = -(img ? img->Height() : 0);
    }
    centre(image(set(19, 400, 248, 1.0f, 4, {12, 5}, 0), "intro\\bckg05.jpg"));
    caption(20, 3, 13, 3);
    caption(21, 4, 14, 4);
    caption(22, 5, 15, 5);
    {
        Anim_Picture& p = set(23, 90, 434, 1.5f, 9, {16, 6, 8}, 0);
        p.No_Offset = 1;
        handle(image(p, "intro\\intro_ishtar_angry.png"), 59, 279);
    }
    {
        Anim_Picture& p = set(24, 350, 434, 1.5f, 9, {17, 7}, 0);
        p.No_Offset = 1;
        handle(image(p, "intro\\intro_ishtar_unhappy.png"), 59, 279);
    }
    caption(25, 6, 18, 6);
    caption(26, 7, 19, 7);
}

// Steps a picture's five tracks independently. A track waits while its elapsed time is negative,
// sets its value while it runs, and when done hands its id over to the transition; that next track
// is first looked at in the following frame. An id of -1 is skipped, so the last value stays.
void Intro_EvaluateTracks(Anim_Picture& p) {
    if (p.Alpha_Datas_Id >= 0 && p.Alpha_Datas_Id < kIntroTrackEntries) {
        const Alpha_Data& e = IntroAlphaData[p.Alpha_Datas_Id];
        // Time since the track's start, which is its anchor plus its own delay. Anchor 12000 and
        // delay 300 at picture time 12500 give 200.
        const int rel = p.Current_Timer - (Anchor(e.Main_Timer) + e.Time_AlphaStartIn);
        const Phases ph{e.Time_AlphaFadeIn, e.Time_AlphaDuration, e.Time_AlphaFadeOut};
        if (rel >= 0) {
            if (rel >= ph.Total()) {
                // A fade-out ends at its end value: the last frame before it
                // left up to a fiftieth of a caption, a ghost under the next.
                if (ph.fade_out > 0) p.Alpha = e.AlphaEnd;
                // Also catches a track without a fade-out, which otherwise keeps the alpha it had.
                if (p.Alpha < 0.005f) p.Alpha = 0;
                p.Alpha_Datas_Id = e.Alpha_Transition;
            } else {
                // A fade-in that reaches 99.5 % snaps to the stand-in; a fade-out below 0.005 is 0.
                p.Alpha = ph.Value(rel, e.AlphaStart, e.AlphaStandin, e.AlphaEnd, 0.995f);
                if (rel > ph.fade_in + ph.duration && p.Alpha < 0.005f) p.Alpha = 0;
            }
        }
    }
    if (p.Zoom_Datas_Id >= 0 && p.Zoom_Datas_Id < kIntroTrackEntries) {
        const Zoom_Data& e = IntroZoomData[p.Zoom_Datas_Id];
        const int rel = p.Current_Timer - (Anchor(e.Main_Timer) + e.Time_ZoomStartIn);
        const Phases ph{e.Time_ZoomFadeIn, e.Time_ZoomDuration, e.Time_ZoomFadeout};
        if (rel >= 0) {
            if (rel >= ph.Total()) p.Zoom_Datas_Id = e.Zoom_Transition;
            else p.Zoom = ph.Value(rel, e.ZoomStart, e.ZoomStandin, e.ZoomEnd, 2.0f);
        }
    }
    // Serves x and y alike. While the track runs, the distance covered is kept apart in offset and
    // the base position stays put, so each frame is worked out afresh and rounding does not add
    // up.
    auto move = [&p](int& id, const Move_Data* table, int& pos, int& offset) {
        if (id < 0 || id >= kIntroTrackEntries) return;
        const Move_Data& e = table[id];
        const int rel = p.Current_Timer - (Anchor(e.Main_Timer) + e.Time_StartIn);
        if (rel < 0) return;
        if (rel < e.Time_Duration) {
            // Distance 200 over 1000 ms gives 50 at 250 ms. The duration cannot be zero here,
            // because rel is at least 0 and below it.
            offset = static_cast<int>(static_cast<float>(rel) / static_cast<float>(e.Time_Duration) * e.Dist);
            return;
        }
        pos += offset;  // the last running frame's offset, not the whole distance
        offset = 0;
        id = e.Transition;
    };
    move(p.X_Datas_Id, IntroXData, p.x, p.Dx);
    move(p.Y_Datas_Id, IntroYData, p.y, p.Dy);
    if (p.Rot_Datas_Id >= 0 && p.Rot_Datas_Id < kIntroTrackEntries) {
        const Rot_Data& e = IntroRotData[p.Rot_Datas_Id];
        const int rel = p.Current_Timer - (Anchor(e.Main_Timer) + e.Time_StartIn);
        if (rel >= 0) {
            if (rel < e.Time_Duration) {
                p.Rot = static_cast<int>(static_cast<float>(rel) / static_cast<float>(e.Time_Duration) * e.Angle);
                // -1 for both axes means leave the image's handle alone; other pairs move the
                // point it turns about.
                if (e.X_axis + e.Y_axis != -2 && p.img)
                    Gfx_Canvas().SetHandle(p.img.get(), static_cast<float>(e.X_axis), static_cast<float>(e.Y_axis));
            } else {
                // As with the moves, the turn reached in the last running frame becomes part of
                // the base angle, and the next track counts from there.
                p.Angle += p.Rot;
                p.Rot = 0;
                p.Rot_Datas_Id = e.Transition;
            }
        }
    }
}

// Runs once for each shaken depth, not once a frame, so the layers get different offsets and the
// timers below run down up to 18 times a frame. Changing the number of shaken depths changes the
// pace of the shake.
void Intro_ShakeStep() {
    IntroShakeState& s = IntroShake;
    s.shake_x = CosDeg(s.shake_angle) * s.shake_amp;
    s.shake_y = SinDeg(s.shake_angle) * s.shake_amp;
    // Used by the next step, not this one. The phases are radians, unlike shake_angle. With
    // swing_amp near its limit of 10, the sum reaches about 15 pixels.
    s.shake_amp = std::cos(s.swing_phase) * s.swing_amp + std::sin(s.wobble_phase) * 5;
    s.reroll_timer = static_cast<int>(static_cast<float>(s.reroll_timer) - FrameMs);
    if (s.reroll_timer <= 0) {
        // The angle just keeps growing; CosDeg and SinDeg wrap it.
        s.shake_angle += static_cast<float>(10 + FxRandI(1, 35));
        s.swing_phase += 1;
        // With frames of 16 ms, 6 - 16 is below zero, so a new direction is picked on each step.
        s.reroll_timer = 6;
        // The max keeps the upper bound of the draw at 1 or more even if speed_max is 0.
        s.swing_speed = static_cast<int>(static_cast<float>(FxRandI(1, std::max(s.speed_max, 1))) + s.speed_max * 0.5f);
    }
    s.wobble_timer = static_cast<int>(static_cast<float>(s.wobble_timer) - FrameMs);
    if (s.wobble_timer <= 0) {
        s.wobble_phase += 0.5f;
        s.wobble_timer = 5;
    }
    // The swing climbs to swing_max and falls back to 0, over and over, by swing_speed pixels a
    // second. It may pass either limit by one step before it turns.
    if (s.swing_dir == 0) {
        s.swing_amp += FrameSec * static_cast<float>(s.swing_speed);
        if (s.swing_amp > s.swing_max) s.swing_dir = 1;
    } else {
        s.swing_amp -= FrameSec * static_cast<float>(s.swing_speed);
        if (s.swing_amp <= 0) s.swing_dir = 0;
    }
}

// Sets the canvas state it needs and puts the neutral state back afterwards, since effects drawn
// next use the same canvas. An image wins over a caption when a picture has both.
void Intro_DrawPicture(float zoom, float alpha, int x, int y, int rotation, plat::Image* image,
                       const std::string& caption, int red, int green, int blue, int blend) {
    FxCanvas& c = Gfx_Canvas();
    c.SetAlpha(alpha);
    c.SetScale(zoom, zoom);
    c.SetRotation(static_cast<float>(rotation));
    c.SetColor(red, green, blue);
    c.SetBlend(blend == 0 ? 3 : 4);
    if (image) {
        c.DrawImage(image, static_cast<float>(x), static_cast<float>(y), 0);
    } else if (!caption.empty() && Intro.draw_caption) {
        // A caption rises into the plaque as it fades in; below the plaque
        // it would lie over the frame's border and under the skip button.
        int vx, vy, vw, vh;
        // Kept so that a viewport set by an earlier picture is in force again after the caption.
        c.GetViewport(vx, vy, vw, vh);
        c.SetViewport(kPlaqueX, kPlaqueY, kPlaqueW, kPlaqueH);
        // Replaces the picture's own colour, which captions do not use.
        c.SetColor(44, 33, 26);
        Intro.draw_caption(caption, x + 20, y);
        c.SetViewport(vx, vy, vw, vh);
    }
    c.SetScale(1, 1);
    c.SetRotation(0);
    c.SetColor(255, 255, 255);
    c.SetBlend(3);
    c.SetAlpha(1);
}

namespace {

// The frame's last fade takes everything inside it down to black with it:
// the scene has faded itself by then, but fog banks and dust drifting on
// their own layers would still float over the black.
void DrawFramedSceneFade() {
    // The black is the reverse of the frame's alpha: at 0.25 the veil is 0.75. A fully opaque
    // frame needs none.
    const float veil = 1.0f - std::clamp(IntroPictures[kFramePicture].Alpha, 0.0f, 1.0f);
    if (veil <= 0.001f) return;
    FxCanvas& c = Gfx_Canvas();
    c.SetBlend(3);
    c.SetColor(0, 0, 0);
    c.SetAlpha(veil);
    c.FillRect(0, 0, static_cast<float>(ScreenW), static_cast<float>(ScreenH));
    c.SetColor(255, 255, 255);
    c.SetAlpha(1);
}

// The great rock's shadow: a soft dark pool on the ground, cast to the lower
// right away from the light on the stone, that gathers and darkens as the
// rock comes down, so the rock falls onto the garden rather than across the
// picture.
void DrawRockShadow(const Anim_Picture& rock, int x, int y) {
    plat::Image* blot = FxImgIntroFog.get();
    // Once Intro_End has dropped the rock's image there is no shadow either.
    if (!rock.img || !blot) return;
    constexpr float kGroundY = 444;
    const float radius = rock.Zoom * static_cast<float>(rock.img->Height()) * 0.42f;
    // The gap between the rock's underside and the ground, held at 0 once the rock has reached it.
    const float above = std::max(0.0f, kGroundY - (static_cast<float>(y) + radius));
    // A gap of 420 or more casts nothing; a gap of 210 gives 0.5.
    const float nearness = std::clamp(1.0f - above / 420.0f, 0.0f, 1.0f);
    if (nearness <= 0.0f) return;
    FxCanvas& c = Gfx_Canvas();
    c.SetBlend(3);
    c.SetColor(24, 16, 10);
    // Squared, so the shadow stays faint until late: at nearness 0.5 the alpha is 0.225, at 1 it
    // is 0.9.
    c.SetAlpha(0.9f * nearness * nearness * std::clamp(rock.Alpha, 0.0f, 1.0f));
    // Shrinks as the rock nears: for radius 90 the scale is 1.15 at nearness 0.5 and 1 on the
    // ground. The height gets 0.3 of it, which lays the blot flat.
    const float spread = radius / 90.0f * (1.3f - 0.3f * nearness);
    c.SetScale(spread, 0.3f * spread);
    c.SetRotation(0);
    // Twice: the soft blot alone is too pale to read as the shadow of a rock this size.
    for (int pass = 0; pass < 2; ++pass) c.DrawImage(blot, static_cast<float>(x) + radius * 0.7f, kGroundY, 0);
    c.SetScale(1, 1);
    c.SetColor(255, 255, 255);
    c.SetAlpha(1);
}

}  // namespace

void Intro_Update() {
    const int old = IntroClock;
    // The fraction is cut off each frame, so 16.67 ms counts as 16. The pictures' timers below are
    // cut the same way, which keeps tracks and events in step.
    IntroClock = static_cast<int>(static_cast<float>(old) + FrameMs * IntroSpeed);
    // A timer crossed at another speed is not caught up later, because Passed looks at this frame
    // alone. That includes the end timer.
    if (IntroSpeed == 1.0f) {
        if (Passed(old, kTimerVoice) && Intro.voice_over) Intro.voice_over();
        if (Passed(old, kTimerPetals)) Intro_PetalEmitter(8);
        if (Passed(old, kTimerLeaves)) Intro_LeafEmitter(8);
        if (Passed(old, kTimerDust)) Intro_DustEmitter(5, 7);
        if (Passed(old, kTimerBoulders)) Intro_BoulderEmitter(6, 8, 80);
        if (Passed(old, kTimerFog)) Intro_FogEmitter(400, 350, 300, 200, 50);
        if (Passed(old, kTimerEnd)) Intro_End();
    }
    // Once ended, the pictures' images are gone: the rest of this frame draws only the effects.
    for (Anim_Picture& p : IntroPictures) {
        p.Current_Timer = static_cast<int>(static_cast<float>(p.Current_Timer) + FrameMs * IntroSpeed);
        Intro_EvaluateTracks(p);
    }
    Gfx_MoveAll();
    FxCanvas& c = Gfx_Canvas();
    // A viewport picture may have narrowed the area in the last frame.
    c.SetViewport(0, 0, ScreenW, ScreenH);
    const bool shaking = IntroSpeed == 1.0f && IntroTimers[kTimerShakeFrom] <= IntroClock &&
                         IntroClock <= IntroTimers[kTimerShakeTo];
    for (int depth = 0; depth < kDepths; ++depth) {
        // Cleared for each depth, so depths that do not shake draw at their true place.
        IntroShake.shake_x = IntroShake.shake_y = 0;
        if (depth < kShakenDepths && shaking) Intro_ShakeStep();
        for (Anim_Picture& p : IntroPictures) {
            // Pictures on the same depth are drawn in table order, the later on top.
            if (p.Z_order != depth) continue;
            const int ox = p.No_Offset > 0 ? 0 : static_cast<int>(IntroShake.shake_x);
            const int oy = p.No_Offset > 0 ? 0 : static_cast<int>(IntroShake.shake_y);
            const int px = p.x + p.Dx + ox, py = p.y + p.Dy + oy;
            if (p.Viewport == 1) {
                // Draws nothing itself: it sets the area for whatever is drawn after it, until the
                // viewport changes again.
                c.SetViewport(px, p.y, p.Width, p.Height);
            } else if (p.Alpha > 0.001f) {
                // Before the rock, so that the rock covers its own shadow.
                if (&p == &IntroPictures[kRockPicture]) DrawRockShadow(p, px, py);
                Intro_DrawPicture(p.Zoom, p.Alpha, px, py, p.Angle + p.Rot, p.img.get(), p.Str, p.Red, p.Green,
                                  p.Blue, p.Blend);
            }
        }
        Gfx_DrawLayer(depth);
        // After the last shaken depth and its effects, but before the frame and captions, which
        // therefore stay out of the black.
        if (depth == kShakenDepths - 1) DrawFramedSceneFade();
    }
}

void Intro_End() {
    if (IntroEnded) return;  // the skip and the end timer can meet in one frame
    // Set before the hook runs, so a call back into Intro_End from there returns at once.
    IntroEnded = 1;
    if (Intro.end) Intro.end();
    for (Anim_Picture& p : IntroPictures) p.img.reset();
}
