// Map effects and particle emitters read the pixels of images we did not
// write in this run: sweep arbitrary buffers (sizes, pitches, formats, bands)
// and spawn into the real pools.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fx/fx_map_effect.h"
#include "fx/fx_particles.h"
#include "fx/fx_pool.h"

namespace {

void SpawnSpark() { Gfx_Create(43, MapFxX, MapFxY); }
void SpawnParticle(int x, int y) { Particles_Spawn(x, y); }

struct Header {
    std::uint8_t width, height, pitch_pad, format, direction, steps, density, angle;
    std::uint8_t layer1, layer2, layer3, scanlimit;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool ready = (Gfx_CreatePool(), Particles_Init(), true);
    (void)ready;
    Header h;
    if (size < sizeof h) return 0;
    std::memcpy(&h, data, sizeof h);
    data += sizeof h;
    size -= sizeof h;

    plat::PixelBuffer p;
    p.format = static_cast<plat::PixelFormat>(h.format % 8);
    p.width = h.width % 64;
    p.height = h.height % 64;
    p.pitch = p.width * 3 + (h.pitch_pad % 8) - 4;  // may be too short on purpose
    p.data.assign(data, data + size);

    Gfx_ClearAll();
    MapEffect_obj* fx = MapEffect_Create(nullptr, h.layer1, h.layer2, h.layer3, SpawnSpark, SpawnSpark, SpawnSpark,
                                         nullptr, h.direction % 3, 0, 0, h.angle * 3 - 360, 0, 1.5f, 0, h.density % 5,
                                         h.steps % 70, 1, 0, static_cast<float>(h.scanlimit) / 255.0f, 0);
    for (int tick = 0; tick < 80 && !fx->finished; ++tick) MapEffect_Sweep(*fx, p);
    MapEffect_ClearAll();

    Particles_Clear();
    Particles_EmitFromPixels(p, SpawnParticle, h.density % 5);
    return 0;
}
