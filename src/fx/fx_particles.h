// The particle pool: bursts that rise out of the shape of a mask image.
// Each particle carries its own behaviour, which moves and draws it.
#pragma once
#include <memory>
#include <vector>

#include "platform/image.h"

struct Particle;
using ParticleFn = void (*)(Particle&);

struct Particle {
    float x = 0, y = 0;
    float alpha = 0;
    float alpha_inc_speed = 0;
    float speed = 0;
    float angle = 0;
    float accel = 0;
    float Gravity = 0;
    float Gravity_accel = 0;
    int delay1 = 0, delay2 = 0;
    plat::ImageRef img;
    int img_frame = 0;
    int img_max = 0;
    int img_dx = 0, img_dy = 0;
    float scale = 0;
    int anim_period = 0;
    int anim_timer = 0;
    int state = 0;  // 0 dead
    ParticleFn Update_fn = nullptr;
    float dist = 0, dist_max = 0;
    int Zorder = 0, FadeOutLevel = 0;
};

constexpr int kParticlePoolSize = 1000;

struct ParticleEmitterState {
    int origin_x = 0, origin_y = 0;
    float scale = 1;
    int mask_w = 0, mask_h = 0;
    plat::ImageRef image;
    int frames = 0;
    float particle_scale = 1;
    int period = 0;
    ParticleFn update = nullptr;
};

extern std::vector<std::unique_ptr<Particle>> ParticlePool;
extern int ParticleCount;
extern ParticleEmitterState ParticleEmitter;

using ParticleInitFn = void (*)();
using ParticleSpawnFn = void (*)(int x, int y);

void Particles_Init();
void Particles_Clear();
// The slot a spawner fills next (made on first use), or null when the pool is full.
Particle* Particles_NextSlot();
// Takes the next slot for a lit mask pixel: placed by the emitter's origin and
// scale, state 1, the emitter's behaviour, counted; the spawner sets the rest.
// Null when the pool is full.
Particle* Particles_Spawn(int pixel_x, int pixel_y);
void Particles_EmitFromImage(const plat::ImageRef& mask, ParticleInitFn init, ParticleSpawnFn spawn,
                             ParticleFn update, int density, int origin_x, int origin_y, float scale,
                             const plat::ImageRef& image, int frames, float particle_scale, int period);
// The scan over a mask's pixels, for a mask already locked (and for tests).
void Particles_EmitFromPixels(const plat::PixelBuffer& mask, ParticleSpawnFn spawn, int density);
void Particles_UpdateDraw();
