// The particle pool, its emitter and the per-frame pass; also fills the
// shared sine and cosine tables at start-up.
#include "fx/fx_particles.h"

#include <string>

#include "fx/fx_canvas.h"
#include "fx/fx_rules.h"
#include "fx/fx_tables.h"

// Runs a packed pool: entries below ParticleCount are in play, and storage above it waits for
// reuse. An emission writes the shared ParticleEmitter, then calls the spawn function for randomly
// chosen lit mask pixels, and Particles_Spawn places each particle from that emitter.
// Particles_UpdateDraw later calls the live particles' own functions and gives slots back only
// from the top end.
std::vector<std::unique_ptr<Particle>> ParticlePool;
int ParticleCount = 0;
ParticleEmitterState ParticleEmitter;

void Particles_Init() {
    FxTables_Fill();
    ParticlePool.clear();
    ParticlePool.resize(kParticlePoolSize);
    ParticleCount = 0;
}

void Particles_Clear() { ParticleCount = 0; }

// A reused record keeps the values of its last particle, so a spawner must set each field its
// behaviour reads. Until ParticleCount rises, a second call returns the same slot.
Particle* Particles_NextSlot() {
    if (ParticlePool.size() != kParticlePoolSize) ParticlePool.resize(kParticlePoolSize);
    if (ParticleCount >= kParticlePoolSize) return nullptr;
    auto& slot = ParticlePool[ParticleCount];
    if (!slot) slot = std::make_unique<Particle>();
    return slot.get();
}

Particle* Particles_Spawn(int pixel_x, int pixel_y) {
    Particle* p = Particles_NextSlot();
    if (!p) return nullptr;
    // With origin 100 and scale 0.5, mask pixel 40 lands at 120.
    p->x = static_cast<float>(ParticleEmitter.origin_x) + static_cast<float>(pixel_x) * ParticleEmitter.scale;
    p->y = static_cast<float>(ParticleEmitter.origin_y) + static_cast<float>(pixel_y) * ParticleEmitter.scale;
    p->state = 1;
    p->Update_fn = ParticleEmitter.update;
    ParticleCount += 1;
    return p;
}

// A pixel counts as lit by the first of its three bytes alone, and a larger density value keeps
// fewer of them.
void Particles_EmitFromPixels(const plat::PixelBuffer& mask, ParticleSpawnFn spawn, int density) {
    // Rows of three bytes per pixel must fit the pitch, and all rows the buffer, or the scan would
    // read past its end.
    if (!spawn || mask.width <= 0 || mask.height <= 0 || mask.pitch < mask.width * 3) return;
    if (mask.data.size() < static_cast<std::size_t>(mask.pitch) * static_cast<std::size_t>(mask.height)) return;
    for (int y = 0; y < mask.height; ++y) {
        const std::uint8_t* row = mask.data.data() + static_cast<std::size_t>(y) * mask.pitch;
        for (int x = 0; x < mask.width; ++x)
            if (row[x * 3] != 0 && FxRandI(1, density) == 1) spawn(x, y);
    }
}

void Particles_EmitFromImage(const plat::ImageRef& mask, ParticleInitFn init, ParticleSpawnFn spawn,
                             ParticleFn update, int density, int origin_x, int origin_y, float scale,
                             const plat::ImageRef& image, int frames, float particle_scale, int period) {
    FxCanvas& canvas = Gfx_Canvas();
    const plat::PixelBuffer* pixels = canvas.LockPixels(mask.get());
    ParticleEmitter.origin_x = origin_x;
    ParticleEmitter.origin_y = origin_y;
    ParticleEmitter.scale = scale;
    ParticleEmitter.mask_w = pixels ? pixels->width : 0;
    ParticleEmitter.mask_h = pixels ? pixels->height : 0;
    ParticleEmitter.image = image;
    ParticleEmitter.frames = frames;
    ParticleEmitter.particle_scale = particle_scale;
    ParticleEmitter.period = period;
    ParticleEmitter.update = update;
    // Runs once the emitter is filled, so it can read or adjust those settings, and runs even when
    // the mask is then refused.
    if (init) init();
    if (!pixels || pixels->format != plat::PixelFormat::RGB24) {
        int format = pixels ? static_cast<int>(pixels->format) : 0;
        canvas.Notice("not PF_RGB888! fmt=" + std::to_string(format));
        canvas.Notice("PF_RGB888=4");
        canvas.Notice("PF_BGR888=3");
        canvas.Notice("PF_RGBA8888=6");
        canvas.Notice("PF_BGRA8888=5");
        if (pixels) canvas.UnlockPixels(mask.get());
        return;
    }
    Particles_EmitFromPixels(*pixels, spawn, density);
    canvas.UnlockPixels(mask.get());
}

void Particles_UpdateDraw() {
    if (ParticleCount == 0) return;
    FxCanvas& canvas = Gfx_Canvas();
    canvas.SetBlend(3);
    float alpha = canvas.GetAlpha();
    float sx = 1, sy = 1;
    canvas.GetScale(sx, sy);
    bool any_called = false;
    // A behaviour may spawn more particles; they wait for the next pass.
    int count = ParticleCount;
    for (int i = 0; i < count && i < static_cast<int>(ParticlePool.size()); ++i) {
        Particle* p = ParticlePool[i].get();
        if (p && p->state != 0) {
            if (p->Update_fn) p->Update_fn(*p);
            any_called = true;
        }
    }
    // At most one slot is given back per pass: live, dead, dead goes from 3 to 2 to 1 over two
    // passes. A dead slot under a live one stays counted.
    if (ParticleCount > 0) {
        Particle* top = ParticlePool[ParticleCount - 1].get();
        if (!top || top->state == 0) ParticleCount -= 1;
    }
    // A pass that found no live particle ran no behaviour, so this drops no newly spawned one.
    if (!any_called) Particles_Clear();
    canvas.SetAlpha(alpha);
    canvas.SetScale(sx, sy);
}
