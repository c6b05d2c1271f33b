// The hammers' sounds, sparks, bursts and blows.
#include "play/hammer_effects.h"

#include <algorithm>
#include <cmath>

#include "board/board.h"
#include "core/config.h"
#include "core/frame_timer.h"
#include "core/img_load.h"
#include "core/player_volumes.h"
#include "core/screen.h"
#include "core/sound.h"
#include "fx/fx_action_effects.h"
#include "fx/fx_canvas.h"
#include "fx/fx_effects.h"
#include "fx/fx_images.h"
#include "fx/fx_particles.h"
#include "fx/fx_rules.h"
#include "fx/fx_tables.h"
#include "play/hammer.h"
#include "play/hammer_gauge.h"

// Plays the hammers' sounds and builds their particles. For a threshold burst, Emit hands a mask
// picture, a spawner and a look to the particle pool; the spawner copies that look from
// ParticleEmitter, and UpdateBurst then moves, fades and draws the particle each frame. Strikes
// and queue smashes use the general effect functions instead. HammerFx_Load must run first,
// because a burst without its mask is skipped and the gauge needs its source picture.
plat::ImageRef HammerGaugeImg;
std::array<plat::ImageRef, 3> HammerMaps;
HammerGaugeCache HammerGauge;

namespace {

constexpr float kDegToRad = 3.14159265f / 180.0f;

float Volume() { return FxVolume[PlayerCrt]; }

// --- Burst particles ------------------------------------------------------------

// Keeps the particle's alpha gain in `dist` (its own figure, unused by the pool).
void TakeEmitterLook(Particle& p) {
    const ParticleEmitterState& e = ParticleEmitter;
    p.img = e.image;
    p.img_max = e.frames;
    // A random first frame keeps neighbouring particles from animating in step.
    p.img_frame = e.frames > 0 ? FxRandI(0, e.frames - 1) : 0;
    p.scale = e.particle_scale;
    p.anim_period = e.period;
    p.anim_timer = 0;
    p.alpha = 0;
}

// Declared early because both spawners store its address.
void UpdateBurst(Particle& p);

void SpawnRising(int x, int y) {
    Particle* p = Particles_Spawn(x, y);
    if (!p) return;
    TakeEmitterLook(*p);
    p->Update_fn = UpdateBurst;
    // Alpha gained per second, so the fade-in takes between 50 and 143 ms.
    p->alpha_inc_speed = static_cast<float>(FxRandI(7, 20));
    p->angle = 200.0f;
    p->speed = 100.0f;
    p->accel = static_cast<float>(FxRandI(4, 8));
    p->Gravity = p->Gravity_accel = 0;
    const int r = FxRandI(1, 100);
    // The wait and the hold add up to 200 ms: with r at 30 they are 130 and 70. Late starters hold
    // for less, so the particles begin to move at nearly the same time, apart from the fade-in.
    p->delay1 = 100 + r;
    p->delay2 = 100 - r;
}

void SpawnScattering(int x, int y) {
    Particle* p = Particles_Spawn(x, y);
    if (!p) return;
    TakeEmitterLook(*p);
    p->Update_fn = UpdateBurst;
    p->alpha_inc_speed = static_cast<float>(FxRandI(15, 20));
    const float fx = static_cast<float>(ParticleEmitter.mask_w), fy = 0.7f * static_cast<float>(ParticleEmitter.mask_h);
    // Points away from a centre at the mask's full width and 0.7 of its height, in degrees; a
    // particle level with it and to its left gets 180.
    p->angle = std::atan2(static_cast<float>(y) - fy, static_cast<float>(x) - fx) / kDegToRad;
    p->speed = static_cast<float>(FxRandI(2, 170));
    p->accel = static_cast<float>(FxRandI(10, 20));
    p->Gravity = 0;
    p->Gravity_accel = 4;
    p->delay1 = 100 + FxRandI(1, 150);
    p->delay2 = 400 + FxRandI(1, 100);
}

// Gravity is a separate downward speed with its own acceleration, so it bends the path without
// changing angle or speed.
void Move(Particle& p, float sec) {
    p.speed += p.accel * sec;
    p.x += std::cos(p.angle * kDegToRad) * p.speed * sec;
    p.y += std::sin(p.angle * kDegToRad) * p.speed * sec + p.Gravity * sec;
    p.Gravity += p.Gravity_accel * sec;
}

// Steps a particle through its states: 1 waits and fades in, 2 holds, 3 drifts while fading
// slowly, 4 scatters and falls while shrinking. It then drops or draws the particle.
void UpdateBurst(Particle& p) {
    const float sec = FrameSec, ms = FrameMs;
    // Below 30 fps the fade factor in state 3 rises from 0.02 to 0.12, so particles go six times
    // sooner and the load falls.
    const float slow = FpsInst < 30 ? 0.1f : 0.0f;
    switch (p.state) {
        case 1:
            // Nothing is drawn during the wait.
            if (p.delay1 > 0) {
                p.delay1 -= static_cast<int>(ms);
                return;
            }
            p.alpha += p.alpha_inc_speed * sec;
            p.scale = std::min(p.scale + 0.4f * sec, 2.0f);
            if (p.alpha >= 1.0f) {
                p.alpha = 1.0f;
                p.state = 2;
            }
            break;
        case 2:
            p.delay2 -= static_cast<int>(ms);
            if (p.delay2 < 1) p.state = 3;
            break;
        case 3:
            Move(p, sec);
            // With a gain of 15 this loses 0.3 a second, so the drift from full alpha to 0.7 lasts
            // one second.
            p.alpha -= p.alpha_inc_speed * (0.02f + slow) * sec;
            p.scale = std::min(p.scale + 0.25f * sec, 2.0f);
            if (p.alpha < 0.7f) {
                p.state = 4;
                // The scatter turns each particle by up to 30 degrees either way, then gives it a
                // new speed, a braking acceleration and a strong pull down.
                p.angle += static_cast<float>(FxRandI(-30, 30));
                p.Gravity = 0;
                p.Gravity_accel = 150;
                p.speed = 50.0f + static_cast<float>(FxRandI(1, 100));
                p.accel = -static_cast<float>(FxRandI(10, 50));
            }
            break;
        default:
            Move(p, sec);
            p.alpha -= p.alpha_inc_speed * (0.025f + slow) * sec;
            p.scale = std::max(p.scale - 0.3f * sec, 0.1f);
            break;
    }
    // The margin is the scaled picture's longer side, so a particle goes only once it is wholly
    // off the screen. The alpha test comes after the fade-in step, so a new particle starting at
    // zero is not dropped.
    const float size = p.img ? static_cast<float>(std::max(p.img->Width(), p.img->Height())) * p.scale : 0.0f;
    if (p.alpha <= 0 || p.x < -size || p.y < -size || p.x > static_cast<float>(ScreenW) + size ||
        p.y > static_cast<float>(ScreenH) + size) {
        p.state = 0;
        return;
    }
    // A period of zero must be kept out, or the loop below would never end.
    if (p.img_max > 1 && p.anim_period > 0) {
        p.anim_timer += static_cast<int>(ms);
        // Catches up after a long frame: a period of 30 with 70 on the timer steps two pictures
        // and keeps 10.
        while (p.anim_timer >= p.anim_period) {
            p.anim_timer -= p.anim_period;
            p.img_frame = (p.img_frame + 1) % p.img_max;
        }
    }
    FxCanvas& c = Gfx_Canvas();
    c.SetBlend(4);
    c.SetAlpha(std::clamp(p.alpha, 0.0f, 1.0f));
    c.SetScale(p.scale, p.scale);
    c.DrawImage(p.img.get(), p.x, p.y, p.img_frame);
}

struct Emission {
    bool rising;  // spawner A; else B
    int density;
    plat::ImageRef* image;
    int frames;
    float scale;
};

void Emit(int mask, const Emission& e) {
    const plat::ImageRef& m = HammerMaps[static_cast<std::size_t>(mask)];
    if (!m) return;
    const Hammer& icon = Hammers[static_cast<std::size_t>(HammerCrt)];
    // Centres the mask on the current hammer's icon: an icon at 690 and 80 wide with a mask 100
    // wide starts at 680. HammerCrt picks the icon, whichever mask is used.
    const int ox = icon.x + icon.img_dx / 2 - m->Width() / 2, oy = icon.y + icon.img_dy / 2 - m->Height() / 2;
    Particles_EmitFromImage(m, nullptr, e.rising ? SpawnRising : SpawnScattering, UpdateBurst, e.density, ox, oy, 1.0f,
                            *e.image, e.frames, e.scale, 30);
}

}  // namespace

void HammerFx_Load() {
    HammerGaugeImg = Img_Load(".\\Images\\GUI\\InGame\\IGI_hammer_load.png", -1, 0, 0);
    HammerGauge.SetSource(HammerGaugeImg);
    for (int i = 0; i < 3; ++i)
        HammerMaps[static_cast<std::size_t>(i)] =
            Img_Load(".\\Images\\GUI\\InGame\\IGI_hammer" + std::to_string(i + 1) + "_map.png", 8, 0, 0);
}

void HammerFx_MatchReward(const HammerMatchReward& r) {
    SND_PlayOnFreeChannel(SndFourGem, r.volume * Volume(), r.rate, 0.0f, 0.0f);
    // The sound has already played; a slow PC only goes without the sparks.
    if (SlowPC != 0) return;
    // Sparks fly from the match's cells to the gauge.
    const Board& b = GameBoard;
    // Needs the board's MatchList and MatchColour still to describe the match being rewarded.
    FxHammerSparkSource src;
    for (const Point& m : b.MatchList)
        src.cell_centres.push_back({Board_CellLeft(b, m.x) - b.TableScrollX + b.CellHalfDX,
                                    Board_CellTop(b, m.y) - b.TableScrollY + b.CellHalfDY});
    src.match_colour = b.MatchColour;
    src.hammer = {Hammers[0].x, Hammers[0].y};
    Gfx_HammerPointSparks(r.sparkScale, r.sparkCount, src);
}

void HammerFx_ThresholdBurst(int index) {
    static const float kRates[3] = {1.0f, 0.9f, 0.75f};
    if (index == 0) {
        // Zero frames means a still picture, which TakeEmitterLook shows as frame 0.
        Emit(0, {false, 4, &FxImgSpark1, 0, 0.05f});
    } else if (index == 1) {
        Emit(1, {true, 8, &FxImgSpark6, 32, 1.0f});
        Emit(1, {false, 4, &FxImgSpark1, 0, 0.1f});
    } else {
        Emit(2, {true, 4, &FxImgSpark6, 32, 1.0f});
        Emit(2, {false, 2, &FxImgSpark1, 0, 0.4f});
    }
    // Stronger hammers play the same sound at a lower rate.
    SND_PlayOnFreeChannel(SndGetHammer, Volume(), kRates[index], 0.0f, 0.0f);
}

void HammerFx_Refused() { SND_Play(7, 0.0f, Volume(), 1.0f, 0.0f); }

void HammerFx_Strike(Board& b, int index, int x, int y, int pointerX) {
    struct Blow {
        float density, spread;
        int rings, step;
        float alpha, zoom, fade;
        int rate;
    };
    // One row per hammer, so index must be 0 to 2. The ring count doubles each time, and the
    // values passed grow with each ring: the third hammer's eight get steps of 0 to 140 and zooms
    // of 3.0 to 3.35.
    static const Blow kBlows[3] = {{0.5f, 60, 2, 40, 0.5f, 2, 0.8f, 30},
                                   {0.75f, 80, 4, 30, 0.8f, 2, 0.9f, 35},
                                   {0.75f, 90, 8, 20, 1.0f, 3, 1.0f, 40}};
    const Blow& k = kBlows[index];
    const int left = Board_CellLeft(b, x) - b.TableScrollX, top = Board_CellTop(b, y) - b.TableScrollY;
    Gfx_BurstAtCell(left, top, k.density, k.spread);
    const int cx = left + b.CellHalfDX, cy = top + b.CellHalfDY;
    // One random start is shared by the rings, so they stay 20 apart from each other whatever it
    // is.
    const int first = FxRandI(1, 360);
    for (int i = 0; i < k.rings; ++i)
        Gfx_CreateParticle(49, FxImgRingHammer, nullptr, cx, cy, k.alpha, k.zoom + 0.05f * static_cast<float>(i),
                           k.step * i, 32, static_cast<float>(first + 20 * i), 0.0f, 5.0f,
                           static_cast<float>(FxRandI(-150, 150)), k.fade, k.rate + i, 255, 255, 255, -10);
    // The second and third hammers share a sound, placed by the pointer's x.
    SND_PlayObjAtX(index == 0 ? SndHammer1 : SndHammer2, Volume(), 1.0f, static_cast<float>(pointerX), 0.0f);
}

void HammerFx_QueueSmash(Board& b, const Piece* p, int x, int y) {
    const int left = Board_CellLeft(b, x) - b.TableScrollX, top = Board_CellTop(b, y) - b.TableScrollY;
    Gfx_CreateParticle(49, FxImgRingHammer, nullptr, left + b.CellHalfDX, top + b.CellHalfDY, 1.0f, 1.5f, 0, 32,
                       static_cast<float>(FxRandI(1, 360)), 0.0f, 5.0f, static_cast<float>(FxRandI(-150, 150)), 1.0f,
                       40, 255, 200, 155, -10);
    // Reads the piece's own position, so this must run before the piece is destroyed, as the queue
    // step does.
    Gfx_BurstAtCell(p->x, p->y, 0.2f, 30);
}
