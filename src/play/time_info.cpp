// The hourglass's sand, grains and glow.
#include "play/time_info.h"

#include <algorithm>

#include "core/frame_timer.h"
#include "core/game_state.h"
#include "core/img_load.h"
#include "fx/fx_images.h"
#include "fx/fx_rules.h"
#include "platform/draw.h"
#include "platform/random.h"
#include "play/game_counters.h"
#include "play/spells.h"

// Draws the hourglass in layers, with the sand frame worked out from the level clock and small
// grains falling through the neck. The grains live in TimeInfoState and are advanced by
// TimeInfo_Draw itself, so they move once per draw call and stand still when it returns early.
// Time Stop or a pause stops new grains, but those already falling finish their way.
TimeInfoGrains TimeInfoState;

namespace {

struct HourglassImages {
    plat::ImageRef shadow, background, sand, part, foreground;
} Glass;

void StartGlow() {
    for (int y : {444, 521}) {
        const float r = 100.0f + static_cast<float>(FxRandI(1, 150)), g = 55.0f + static_cast<float>(FxRandI(1, 200));
        Gfx_CreateSpinningTinted(FxImgHalo1, 40, 723, y, r, g, 255, FxRandF(0.25f, 0.5f), FxRandF(0.7f, 1.0f), 250,
                                 1000, -1);
    }
}

}  // namespace

// Scales the elapsed part to 0..22 in whole numbers: a total of 60000 with 45000 remaining gives
// 15000 * 22 / 60000 = 5. The early return avoids dividing by zero, and a negative remainder
// counts as run out.
int TimeInfo_SandFrame(std::int64_t total, std::int64_t remaining) {
    if (total <= 0) return 0;
    remaining = std::max<std::int64_t>(remaining, 0);
    if (total == remaining) return 0;
    return static_cast<int>(std::clamp<std::int64_t>((total - remaining) * 22 / total, 0, 22));
}

void TimeInfoGrains::Reset() {
    parts.clear();
    spawnTimer = 0;
    spawnX = 723;
    spawnY = 478;
}

void TimeInfoGrains::Update(float frameSec, float frameMs, float speedLimit, bool spawning, plat::Random& rng) {
    for (std::size_t i = 0; i < parts.size();) {
        TIPart& p = parts[i];
        // Gravity of 570 px/s² up to the limit; at 50 px/s a grain stops accelerating after about
        // 0.09 s.
        p.spd_y = std::min(p.spd_y + 570.0f * frameSec, speedLimit);
        p.x += p.spd_x * frameSec;
        p.y += p.spd_y * frameSec;
        if (p.y >= static_cast<float>(p.y_max) || p.alpha <= 0) {
            // The next grain moves into index i, so i isn't advanced here.
            parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Fades from 1 at the neck to 0.2 at the bottom; halfway down the 53 pixels it is 0.5 *
        // 0.8 + 0.2 = 0.6.
        p.alpha = (1.0f - (p.y - static_cast<float>(p.y_start)) / static_cast<float>(p.y_max - p.y_start)) * 0.8f + 0.2f;
        ++i;
    }
    if (!spawning) return;
    spawnTimer -= static_cast<int>(frameMs);
    if (spawnTimer >= 1) return;
    // Restarts at 50 without carrying over the overshoot, so one call adds at most one grain. With
    // 16 ms frames the timer runs 34, 18, 2, -14, which is a grain every fourth frame.
    spawnTimer = 50;
    TIPart p;
    p.x = static_cast<float>(spawnX);
    p.y = static_cast<float>(spawnY);
    p.y_start = spawnY;
    p.y_max = spawnY + 53;
    p.alpha = 1;
    p.scale = rng.Real(0.85f, 1.5f);
    p.spd_x = rng.Real(-3.0f, 3.0f);
    parts.push_back(p);
}

void TimeInfo_Pictures(std::vector<plat::Image*>& out) {
    for (const plat::ImageRef* p : {&Glass.shadow, &Glass.background, &Glass.sand, &Glass.part, &Glass.foreground})
        out.push_back(p->get());
}

void TimeInfo_Load() {
    const std::string dir = ".\\Images\\GUI\\InGame\\IGI_";
    Glass.shadow = Img_Load(dir + "TimeInfo_shadow.png", -1, 0, 0);
    Glass.background = Img_Load(dir + "TimeInfo_background.png", -1, 0, 0);
    // The 23 frames must match the 0..22 range of TimeInfo_SandFrame.
    Glass.sand = Img_LoadAnim(dir + "TimeInfo_sand.png", 94, 164, 23, -1, 0, 0);
    Glass.part = Img_Load(dir + "TimeInfo_part.png", -1, 0, 0);
    if (Glass.part) Glass.part->MidHandle();
    Glass.foreground = Img_Load(dir + "TimeInfo_foreground.png", -1, 0, 0);
}

void TIParts_Init() { TimeInfoState.Reset(); }

TimeInfoView TimeInfo_ViewNow() {
    TimeInfoView v;
    v.relaxed = RelaxedMode != 0;
    v.paused = GamePaused != 0;
    v.endOfLevel = GameState == kStateEndOfLevel;
    v.inPlay = GameState == kStatePlay;
    v.timeStop = TimeStop_IsActive(GameSpells);
    v.timeStopLeft = v.timeStop;
    return v;
}

void TimeInfo_Draw(std::int64_t total, std::int64_t remaining, int x, int y, bool noShadow) {
    const TimeInfoView view = TimeInfo_ViewNow();
    if (total == 0 || total < remaining || view.relaxed) return;
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    plat::SetBlend(plat::kBlendAlpha);
    plat::SetColor(255, 255, 255);
    plat::SetAlpha(1);
    plat::SetScale(1, 1);
    plat::SetRotation(0);
    if (!noShadow) plat::DrawImage(Glass.shadow, fx - 9, fy - 2);
    plat::DrawImage(Glass.background, fx, fy);
    plat::DrawImage(Glass.sand, fx, fy, TimeInfo_SandFrame(total, remaining));

    TimeInfoGrains& g = TimeInfoState;
    const bool spawning = !view.timeStop && !view.paused;
    g.Update(FrameSec, FrameMs, view.endOfLevel ? 150.0f : 50.0f, spawning, plat::GameRandom());
    if (!spawning && view.inPlay && view.timeStop) {
        // Counts down only during Time Stop in play, then starts a new pair of halos about every
        // 1200 ms.
        g.glowTimer -= static_cast<int>(FrameMs);
        if (g.glowTimer < 0 && view.timeStopLeft) {
            g.glowTimer = 1200;
            StartGlow();
        }
    }
    for (const TIPart& p : g.parts) {
        plat::SetAlpha(std::clamp(p.alpha, 0.0f, 1.0f));
        plat::SetScale(p.scale, p.scale);
        plat::DrawImage(Glass.part, p.x, p.y, p.img_id);
    }
    // The grains leave their own scale and alpha set; without this reset the foreground would take
    // on those of the last grain.
    plat::SetScale(1, 1);
    plat::SetAlpha(1);
    plat::DrawImage(Glass.foreground, fx, fy);
}
