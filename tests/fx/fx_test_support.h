// Shared fixtures of the effect tests: a canvas that records every draw, fake
// image handles (never dereferenced) and a clean pool per test.
#pragma once
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/frame_timer.h"
#include "fx/fx_canvas.h"
#include "fx/fx_pool.h"
#include "platform/image.h"
#include "platform/random.h"

struct DrawCall {
    plat::Image* image;
    float x, y;
    int frame;
    int blend;
    float alpha;
};

class RecordingCanvas : public FxCanvas {
public:
    std::vector<DrawCall> draws;
    std::map<plat::Image*, plat::PixelBuffer> pixels;
    std::vector<std::string> notices;
    int locks = 0, unlocks = 0;

    void DrawImage(plat::Image* img, float x, float y, int frame) override {
        draws.push_back({img, x, y, frame, blend_, alpha_});
    }
    const plat::PixelBuffer* LockPixels(plat::Image* img) override {
        auto it = pixels.find(img);
        if (it == pixels.end()) return nullptr;
        ++locks;
        return &it->second;
    }
    void UnlockPixels(plat::Image*) override { ++unlocks; }
    void Notice(const std::string& text) override { notices.push_back(text); }
    int Color(int channel) const { return channel == 0 ? r_ : channel == 1 ? g_ : b_; }
    float Rotation() const { return rotation_; }
};

// A distinct image handle for tests; the canvas only compares the pointers.
inline plat::ImageRef FakeImage() {
    static char tags[256];
    static int next = 0;
    auto* tag = reinterpret_cast<plat::Image*>(&tags[next++ % 256]);
    return plat::ImageRef(tag, [](plat::Image*) {});
}

// An RGB24 picture whose red bytes are given row by row.
inline plat::PixelBuffer RedMap(const std::vector<std::vector<int>>& rows) {
    plat::PixelBuffer p;
    p.format = plat::PixelFormat::RGB24;
    p.height = static_cast<int>(rows.size());
    p.width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    p.pitch = p.width * 3 + 1;  // padded rows, as real pitches may be
    p.data.assign(static_cast<std::size_t>(p.pitch) * p.height, 0);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) p.data[y * p.pitch + x * 3] = static_cast<std::uint8_t>(rows[y][x]);
    return p;
}

class FxTest : public ::testing::Test {
protected:
    RecordingCanvas canvas;

    void SetUp() override {
        Gfx_SetCanvas(&canvas);
        Gfx_CreatePool();
        Gfx_ClearAll();
        FxOff = 0;
        GfxLayerTimer = 0;
        FrameMs = 16.0f;
        FrameSec = 0.016f;
        FpsInst = 60;
        plat::GameRandom().Seed(12345);
    }
    void TearDown() override { Gfx_SetCanvas(nullptr); }

    // One frame of the play screen's effect passes.
    static void PlayFrame() {
        Gfx_MoveAll();
        Gfx_DrawLayerBack();
        Gfx_DrawLayerMid();
        Gfx_DrawLayerFront();
    }
};
