// Castle water on small bodies in memory: the texture mapping against
// pixels worked by hand, the fade-in before the first waves, switching
// masks and depths, refusing a bad mask, wave masks without a start, and
// the animations switched off before and after buying, waterfalls held
// still.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <stdexcept>

#include "core/frame_timer.h"
#include "core/game_state.h"
#include "core/log.h"
#include "fx/fx_scene_objects.h"
#include "meta/castle.h"
#include "meta/water.h"
#include "meta/water_render.h"
#include "platform/image.h"
#include "platform/random.h"
#include "platform/store.h"
#include "play/game_counters.h"

namespace {

plat::PixelBuffer Filled(int w, int h, std::uint32_t argb) {
    plat::PixelBuffer p = plat::PixelBuffer::Make(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.WritePixel(x, y, argb);
    return p;
}

std::uint8_t Blue(const plat::PixelBuffer& p, int x, int y) { return p.ReadPixel(x, y) & 0xFF; }
std::uint8_t AlphaOf(const plat::PixelBuffer& p, int x, int y) { return p.ReadPixel(x, y) >> 24; }

TEST(WaterMapping, ThreeByThreeMaskOverTwoByTwoTexture) {
    // Blue 0, 100 on the first texture row, 200, 40 on the second; all opaque.
    plat::PixelBuffer tex = Filled(2, 2, 0xFF000000u);
    tex.WritePixel(1, 0, 0xFF000064u);
    tex.WritePixel(0, 1, 0xFF0000C8u);
    tex.WritePixel(1, 1, 0xFF000028u);
    plat::PixelBuffer mask = Filled(3, 3, 0xFFFFFFFFu);
    mask.WritePixel(1, 1, 0x80FFFFFFu);  // half see-through in the middle
    mask.WritePixel(2, 1, 0x00000000u);  // a hole: what was there stays
    plat::PixelBuffer out = Filled(3, 3, 0x11223344u);

    // Offset (0.5, 0.25): weights 96, 32, 96, 32.
    Water_Render(mask, tex, 0.5f, 0.25f, out);
    EXPECT_EQ(Blue(out, 0, 0), 67);   // (96*0 + 96*100 + 32*200 + 32*40) / 256
    EXPECT_EQ(Blue(out, 1, 0), 67);   // u wraps: (96*100 + 96*0 + 32*40 + 32*200) / 256
    EXPECT_EQ(Blue(out, 0, 1), 102);  // v wraps: (96*200 + 96*40 + 32*0 + 32*100) / 256
    EXPECT_EQ(Blue(out, 2, 2), 67);   // both wrap back to the first texel
    EXPECT_EQ(AlphaOf(out, 0, 0), 254);  // 255 x 255 x 256 / 65536
    EXPECT_EQ(AlphaOf(out, 1, 1), 127);  // 128 x 255 x 256 / 65536
    EXPECT_EQ(out.ReadPixel(2, 1), 0x11223344u);

    // Offset (1.75, 0): weights 64 and 192 across, none below.
    Water_Render(mask, tex, 1.75f, 0.0f, out);
    EXPECT_EQ(Blue(out, 0, 0), 25);   // (64*100 + 192*0) / 256
    EXPECT_EQ(Blue(out, 1, 0), 75);   // (64*0 + 192*100) / 256
    EXPECT_EQ(Blue(out, 0, 1), 160);  // (64*40 + 192*200) / 256
}

TEST(WaterMapping, OffsetsWrapWithATrueModulo) {
    const std::pair<float, float> cases[] = {{-1.0f, 127.0f}, {-300.5f, 83.5f}, {128.0f, 0.0f}, {1000.25f, 104.25f}};
    for (auto [v, wrapped] : cases) EXPECT_FLOAT_EQ(Water_WrapOffset(v, 128), wrapped) << v;
}

class WaterBody : public ::testing::Test {
protected:
    Water* pool = nullptr;
    Water* fall = nullptr;

    void SetUp() override {
        Water_DestroyAll();
        GfxObj_DestroyAll();
        GObj_RemoveAll();
        WaterTextures[0] = Filled(4, 4, 0xFF3070A0u);
        WaterTextures[1] = Filled(4, 4, 0xFFE0F0FFu);
        WaterFxEnabled = 1;
        CastleCrt = 0;
        GameState = kStateGarden;
        FrameSec = 0.1f;
        FrameMs = 100;
        plat::GameRandom().Seed(3);
        // Two masks: a small basin, then the whole pool; waves start only in its middle row.
        plat::PixelBuffer small = Filled(6, 4, 0), wave0 = Filled(6, 4, 0), wave1 = Filled(6, 4, 0);
        for (int x = 0; x < 3; ++x) small.WritePixel(x, 0, 0xFFFFFFFFu);
        wave0.WritePixel(1, 0, 0xFFFFFFFFu);
        for (int x = 0; x < 6; ++x) wave1.WritePixel(x, 2, 0xFFFFFFFFu);
        pool = Water::CreateFrom(0, 100, 200, 60, 0, -160, 1.5f, kWaterWaves, {small, Filled(6, 4, 0xFFFFFFFFu)},
                                 {wave0, wave1}, nullptr);
        pool->Waves_Setup(0.05f);
        fall = Water::CreateFrom(0, 300, 100, 51, 1, 90, 30, kWaterZones | kWaterStillFall, {Filled(4, 8, 0xFFFFFFFFu)},
                                 {}, nullptr);
        fall->PartsZoneCreate(2, 8, 90, 16, 4, 0.5f);
    }
    void TearDown() override {
        Water_DestroyAll();
        GfxObj_DestroyAll();
        GObj_RemoveAll();
        WaterFxEnabled = 1;
        GameState = kStateNone;
    }
    static int Waves() {
        int n = 0;
        for (const auto& o : GfxObjList) n += o->id == 11;
        return n;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Water::UpdateAll();
    }
};

TEST_F(WaterBody, ABoughtPoolFadesInOverTwoSecondsBeforeItsFirstWave) {
    pool->Build(1, 1, 58);
    EXPECT_TRUE(pool->CheckAlreadyInList());
    EXPECT_EQ(pool->built_state, 1);
    EXPECT_FLOAT_EQ(pool->fading_alpha, 0.01f);
    Frames(19);
    EXPECT_EQ(pool->built_state, 1);
    EXPECT_EQ(Waves(), 0) << "no wave while it fades in";
    Frames(1);
    EXPECT_EQ(pool->built_state, 2);
    EXPECT_FLOAT_EQ(pool->fading_alpha, 1.0f);
    Frames(3);
    EXPECT_EQ(Waves(), 3);
    for (const auto& o : GfxObjList) {
        EXPECT_FLOAT_EQ(o->y, 202.0f) << "waves start on the wave mask's opaque row";
        EXPECT_EQ(o->z, 57);
    }
}

TEST_F(WaterBody, ALaterPartSwitchesMaskAndDepthAtOnce) {
    pool->Build(1, 0, 62);
    Frames(25);
    ASSERT_EQ(pool->built_state, 2);
    pool->Build(1, 1, 55);
    EXPECT_EQ(pool->mask_crt, 1);
    EXPECT_EQ(pool->z, 55);
    EXPECT_TRUE(pool->CheckAlreadyInList());
    EXPECT_EQ(pool->built_state, 2) << "no second fade-in";
    EXPECT_FLOAT_EQ(pool->fading_alpha, 1.0f);
    pool->Build(0, 0, 0);
    EXPECT_FALSE(pool->CheckAlreadyInList());
}

TEST_F(WaterBody, ABadMaskNumberIsLoggedAndChangesNothing) {
    pool->Build(1, 1, 58);
    Log_Capture(true);
    for (int bad : {2, 8, -1}) {
        pool->SetMaskCrt(bad, 40);
        EXPECT_EQ(pool->mask_crt, 1);
        EXPECT_EQ(pool->z, 58);
    }
    ASSERT_EQ(Log_Captured().size(), 3u);
    EXPECT_EQ(Log_Captured()[0], "Water.SetMaskCrt: mask id too big! id=2 z=40");
    Log_Capture(false);
}

TEST_F(WaterBody, AWaveMaskWithoutAStartSendsNoWave) {
    Water* flat = Water::CreateFrom(0, 0, 0, 60, 0, 0, 1, kWaterWaves, {Filled(5, 5, 0xFFFFFFFFu)},
                                    {Filled(5, 5, 0x80FFFFFFu)}, nullptr);
    flat->Waves_Setup(0.05f);
    flat->Build(1, 0, 60);
    int wx = -1, wy = -1;
    EXPECT_FALSE(flat->GenerateRndWaveCoords(wx, wy));
    Frames(30);
    EXPECT_EQ(flat->built_state, 2);
    EXPECT_EQ(Waves(), 0);
}

// A body loaded from its files: the pictures are loaded, counted and checked
// at once, and their pixels read when the body is first built, giving what a
// body made from the same pixels in memory holds.
TEST_F(WaterBody, ABodyFromFilesReadsItsMasksWhenFirstBuilt) {
    Castles.clear();
    Castle::Create("Testcity", 1);
    static std::deque<std::vector<std::uint8_t>> files;  // registered as lasting: kept for the run
    auto put = [](const std::string& name, const plat::PixelBuffer& px) {
        files.push_back(plat::EncodePng(px));
        plat::Store_Register(CastlesDir + name, files.back().data(), files.back().size(), true);
    };
    plat::PixelBuffer small = Filled(6, 4, 0), wave0 = Filled(6, 4, 0), wave1 = Filled(6, 4, 0);
    for (int x = 0; x < 3; ++x) small.WritePixel(x, 1, 0xC0FFFFFFu);
    wave0.WritePixel(4, 3, 0xFFFFFFFFu);
    for (int x = 1; x < 5; ++x) wave1.WritePixel(x, 2, 0xFFFFFFFFu);
    const plat::PixelBuffer whole = Filled(6, 4, 0xFFFFFFFFu);
    put("testcity_water_pond_mask0.png", small);
    put("testcity_water_pond_mask0_waves.png", wave0);
    put("testcity_water_pond_mask1.png", whole);
    put("testcity_water_pond_mask1_waves.png", wave1);
    put("testcity_water_odd_mask0.png", small);
    put("testcity_water_odd_mask1.png", Filled(5, 4, 0xFFFFFFFFu));

    Water* pond = Water::Create(0, "pond", 10, 20, 60, 0, 0, 1.5f, kWaterWaves, 2);
    EXPECT_EQ(pond->mask_no, 2);
    EXPECT_EQ(pond->mask_dx, 6);
    EXPECT_EQ(pond->mask_dy, 4);
    EXPECT_TRUE(pond->mask[0].data.empty()) << "no pixels read before it is built";
    pond->Build(1, 1, 58);
    Water* twin = Water::CreateFrom(0, 10, 20, 60, 0, 0, 1.5f, kWaterWaves, {small, whole}, {wave0, wave1}, nullptr);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(pond->mask[k].width, twin->mask[k].width);
        EXPECT_EQ(pond->mask[k].data, twin->mask[k].data);
        EXPECT_EQ(pond->wave_starts[k], twin->wave_starts[k]);
    }
    EXPECT_TRUE(pond->mask_pictures.empty() && pond->wave_pictures.empty());
    ASSERT_TRUE(pond->img_fx);
    EXPECT_EQ(pond->img_fx->Width(), 6);

    // Refused at once, as before: a mask of another size, a missing mask.
    auto refusal = [](const std::string& name, int masks) {
        try {
            Log_Capture(true);
            Water::Create(0, name, 0, 0, 60, 0, 0, 1, 0, masks);
        } catch (const std::runtime_error& e) {
            Log_Capture(false);
            return std::string(e.what());
        }
        Log_Capture(false);
        return std::string();
    };
    EXPECT_EQ(refusal("odd", 2), "Water.Create: " + CastlesDir + "Testcity_water_odd_mask1.png is not the size of the "
                                 "body's first mask");
    EXPECT_EQ(refusal("dry", 1), "Img_Load: failed loading incbin::" + CastlesDir + "testcity_water_dry_mask.png");
    Castles.clear();
}

TEST_F(WaterBody, AnimationsOffBeforeAndAfterBuying) {
    // Off before: the pool stays fading in, its alpha falls from 0.01 to 0.
    WaterFxEnabled = 0;
    pool->Build(1, 1, 58);
    Frames(1);
    EXPECT_EQ(pool->built_state, 1);
    EXPECT_FLOAT_EQ(pool->fading_alpha, 0.0f);
    // The waterfall is held still and in sight instead.
    fall->Build(1, 0, 51);
    Frames(20);
    EXPECT_FLOAT_EQ(fall->fading_alpha, 1.0f);
    EXPECT_EQ(GfxObjList.size(), 0u) << "no spray while held still";
    fall->Draw();
    const float tx = fall->texture_x, ty = fall->texture_y;
    fall->Draw();
    EXPECT_FLOAT_EQ(fall->texture_x, tx);
    EXPECT_FLOAT_EQ(fall->texture_y, ty);

    // Off after: back on, both fade in and run; switched off, the pool fades out over two seconds.
    WaterFxEnabled = 1;
    Frames(25);
    ASSERT_EQ(pool->built_state, 2);
    EXPECT_GT(GfxObjList.size(), 0u) << "spray and waves";
    fall->Draw();
    EXPECT_NE(fall->texture_y, ty) << "the fall runs again";
    WaterFxEnabled = 0;
    Frames(10);
    EXPECT_NEAR(pool->fading_alpha, 0.5f, 1e-4f);
    Frames(10);
    EXPECT_FLOAT_EQ(pool->fading_alpha, 0.0f);
    EXPECT_EQ(pool->fading_out, 1);
    EXPECT_FLOAT_EQ(fall->fading_alpha, 1.0f);
}

TEST_F(WaterBody, NothingDrawsInLevelPlay) {
    pool->Build(1, 1, 58);
    Frames(25);
    GameState = kStatePlay;
    const float tx = pool->texture_x;
    pool->Draw();
    EXPECT_FLOAT_EQ(pool->texture_x, tx);
    GameState = kStateGarden;
    pool->Draw();
    EXPECT_NE(pool->texture_x, tx);
}

}  // namespace
