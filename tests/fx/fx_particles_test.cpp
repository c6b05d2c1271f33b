// The particle pool: spawning from a mask, the count that falls from the top,
// reused slots, and the pass leaving the drawing state as it found it.
#include "fx/fx_particles.h"

#include "fx/fx_test_support.h"

namespace {

// Calls per slot, indexed by the particle's x, which Place sets to the slot number; a test may
// therefore place at most eight.
int updates[8];
void Behaviour(Particle& p) { ++updates[static_cast<int>(p.x)]; }
void Dies(Particle& p) { p.state = 0; }

void SpawnHere(int x, int y) {
    Particle* p = Particles_Spawn(x, y);
    // Spawning gives null once the pool is full, which the 1200-pixel mask below relies on.
    if (p) p->alpha = 0.5f;
}

class ParticleTest : public FxTest {
protected:
    void SetUp() override {
        FxTest::SetUp();
        Particles_Init();
        std::fill(std::begin(updates), std::end(updates), 0);
    }
    // Slots 0..n-1 in use; only those listed are alive.
    static void Place(int n, std::initializer_list<int> alive) {
        for (int i = 0; i < n; ++i) {
            Particle* p = Particles_NextSlot();
            p->x = static_cast<float>(i);
            p->state = 0;
            p->Update_fn = Behaviour;
            // Taking a slot does not count it, so the count is raised by hand.
            ParticleCount += 1;
        }
        for (int i : alive) ParticlePool[i]->state = 1;
    }
};

}  // namespace

TEST_F(ParticleTest, CountFallsFromTheTopOneSlotAFrame) {
    Place(5, {2});
    // While slot 2 lives, a pass gives back only the dead slot on top: 5 becomes 4, then 3, though
    // slot 3 was dead from the start.
    Particles_UpdateDraw();
    EXPECT_EQ(updates[2], 1);
    EXPECT_EQ(ParticleCount, 4);
    Particles_UpdateDraw();
    EXPECT_EQ(ParticleCount, 3);
    // With nothing left alive the count drops from 3 to 0 in one pass, and the dead slot's
    // behaviour is not called again.
    ParticlePool[2]->state = 0;
    Particles_UpdateDraw();
    EXPECT_EQ(ParticleCount, 0);
    EXPECT_EQ(updates[2], 2);
}

TEST_F(ParticleTest, PassWithNothingToDoTouchesNoState) {
    canvas.SetBlend(4);
    canvas.SetAlpha(0.4f);
    Particles_UpdateDraw();
    EXPECT_EQ(canvas.GetBlend(), 4);
    Place(2, {0, 1});
    // This behaviour changes the canvas alpha during the pass, yet 0.4 must be back afterwards.
    // The blend, by contrast, stays at 3 once particles were drawn.
    ParticlePool[0]->Update_fn = [](Particle&) { Gfx_Canvas().SetAlpha(0.9f); };
    Particles_UpdateDraw();
    EXPECT_EQ(canvas.GetBlend(), 3);
    EXPECT_FLOAT_EQ(canvas.GetAlpha(), 0.4f);
}

TEST_F(ParticleTest, MaskPixelsSpawnByRedAndDensity) {
    ParticleEmitter = {};
    ParticleEmitter.origin_x = 100;
    ParticleEmitter.origin_y = 200;
    ParticleEmitter.scale = 2;
    ParticleEmitter.update = Dies;
    plat::PixelBuffer mask = RedMap({{0, 1, 0, 255}, {9, 0, 0, 0}});
    // Pixel 2 of the top row: three bytes each, red first, and its red stays 0.
    mask.data[2 * 3 + 1] = 255;  // green and blue alone never spawn
    mask.data[2 * 3 + 2] = 255;
    Particles_EmitFromPixels(mask, SpawnHere, 1);
    ASSERT_EQ(ParticleCount, 3);
    // Positions are origin plus pixel times scale: column 1 gives 100 + 2, column 3 gives 100 + 6,
    // and row 1 gives 200 + 2.
    EXPECT_EQ(ParticlePool[0]->x, 102.0f);
    EXPECT_EQ(ParticlePool[1]->x, 106.0f);
    EXPECT_EQ(ParticlePool[2]->y, 202.0f);
    EXPECT_EQ(ParticlePool[2]->Update_fn, Dies);

    Particles_Clear();
    std::vector<std::vector<int>> small(20, std::vector<int>(100, 200));
    Particles_EmitFromPixels(RedMap(small), SpawnHere, 4);
    // One in four of 2000 independent picks spreads by about 19 around 500, so a margin of 80
    // rarely fails by chance.
    EXPECT_NEAR(ParticleCount, 500, 80) << "density 4: about a quarter of 2000 lit pixels";
}

TEST_F(ParticleTest, FullPoolSpawnsNothingAndReusedSlotsKeepOldFields) {
    // 1200 lit pixels, enough to fill the pool; the surplus is dropped without error.
    std::vector<std::vector<int>> lit(40, std::vector<int>(30, 200));
    Particles_EmitFromPixels(RedMap(lit), SpawnHere, 1);
    EXPECT_EQ(ParticleCount, kParticlePoolSize);
    EXPECT_EQ(Particles_Spawn(0, 0), nullptr);
    ParticlePool[0]->Gravity = 7;
    Particles_Clear();
    Particle* again = Particles_Spawn(0, 0);
    ASSERT_EQ(again, ParticlePool[0].get());
    // Clearing resets the use of the slots, not their contents, so a spawner must set each field
    // it depends on.
    EXPECT_EQ(again->Gravity, 7.0f);
}

TEST_F(ParticleTest, MasksThatAreNotRgbGiveFiveNoticesAndNoParticles) {
    plat::ImageRef mask = FakeImage();
    canvas.pixels[mask.get()] = RedMap({{255, 255}});
    canvas.pixels[mask.get()].format = plat::PixelFormat::RGBA32;
    // The refused format is reported with the four known format numbers beside it, and nothing
    // spawns although both pixels are lit.
    Particles_EmitFromImage(mask, nullptr, SpawnHere, Dies, 1, 0, 0, 1, nullptr, 1, 1, 10);
    EXPECT_EQ(ParticleCount, 0);
    EXPECT_EQ(canvas.notices, (std::vector<std::string>{"not PF_RGB888! fmt=6", "PF_RGB888=4", "PF_BGR888=3",
                                                         "PF_RGBA8888=6", "PF_BGRA8888=5"}));
    // The same mask in the accepted format spawns both pixels, which shows that the format alone
    // was the obstacle. The lock count then covers both the refused and the accepted call.
    canvas.pixels[mask.get()].format = plat::PixelFormat::RGB24;
    Particles_EmitFromImage(mask, nullptr, SpawnHere, Dies, 1, 0, 0, 1, nullptr, 1, 1, 10);
    EXPECT_EQ(ParticleCount, 2);
    EXPECT_EQ(canvas.locks, canvas.unlocks);
}
