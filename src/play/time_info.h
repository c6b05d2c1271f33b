// The hourglass on the side panel (and in the level-won dialog): its sand
// shows how much of the level clock has run out, grains trickle through its
// neck while the clock runs, and it glows while Time Stop holds the clock.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/image.h"

namespace plat { class Random; }

struct TIPart {
    float x = 0, y = 0;
    float spd_x = 0, spd_y = 0;
    int y_start = 0, y_max = 0;
    int anim_timer = 20;
    float scale = 1;
    float alpha = 1;
    int img_id = 0;
};

// Frame of the 23-frame sand strip: 0 full, 22 run out.
int TimeInfo_SandFrame(std::int64_t total, std::int64_t remaining);

struct TimeInfoGrains {
    std::vector<TIPart> parts;
    int spawnTimer = 0;  // ms
    int spawnX = 723, spawnY = 478;
    int glowTimer = 0;   // ms
    void Reset();
    // Moves and retires the grains (falling at most `speedLimit` px/s), then,
    // when `spawning`, lets a new one go every 50 ms.
    void Update(float frameSec, float frameMs, float speedLimit, bool spawning, plat::Random& rng);
};
extern TimeInfoGrains TimeInfoState;

// What the hourglass reads of the level and the spells.
struct TimeInfoView {
    bool relaxed = false;
    bool paused = false;
    bool endOfLevel = false;  // grains fall faster behind the level-won dialog
    bool timeStop = false;    // TimeStopActive
    bool timeStopLeft = false;
    bool inPlay = true;
};
// The view as the game stands now.
TimeInfoView TimeInfo_ViewNow();

void TimeInfo_Load();
// The hourglass's pictures.
void TimeInfo_Pictures(std::vector<plat::Image*>& out);
void TIParts_Init();
void TimeInfo_Draw(std::int64_t total, std::int64_t remaining, int x, int y, bool noShadow);
