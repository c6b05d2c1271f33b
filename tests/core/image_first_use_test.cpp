// Pictures of the executable's own store and picture files are decoded when
// first used: they must come out exactly as a picture decoded at once; a
// damaged file still fails at load, and a store entry damaged behind a sound
// header ends with its name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/image.h"
#include "platform/store.h"
#include "support/test_paths.h"

namespace {

using namespace plat;

std::vector<std::uint8_t> AssetBytes(const std::string& name) {
    std::ifstream in(std::filesystem::path(ORV_ASSET_DIR) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Store entries registered as lasting must outlive every image made from them.
const std::uint8_t* Keep(std::vector<std::uint8_t> bytes) {
    static std::vector<std::vector<std::uint8_t>> kept;
    kept.push_back(std::move(bytes));
    return kept.back().data();
}

struct Picture {
    const char* what;
    std::vector<std::uint8_t> bytes;
    int flags;
    int frame_w = 0, frame_h = 0, frames = 0;  // a strip when frames > 0
    bool whole_frames = false;                 // as the game's loaders ask for strips
};

ImageRef LoadAs(const Picture& p, const std::string& path) {
    if (p.frames <= 0) return Image_Load(path, p.flags);
    return p.whole_frames ? Image_LoadStrip(path, p.frame_w, p.frame_h, 0, p.frames, p.flags)
                          : Image_LoadAnim(path, p.frame_w, p.frame_h, 0, p.frames, p.flags);
}

// The reference: the bytes decoded and cut at once.
ImageRef DecodedAtOnce(const Picture& p) {
    const std::optional<PixelBuffer> pixels = DecodeImage({p.bytes.data(), p.bytes.size()});
    if (!pixels) return nullptr;
    return p.frames > 0 ? Image_FromPixelsAnim(*pixels, p.frame_w, p.frame_h, 0, p.frames, p.flags)
                        : Image_FromPixels(*pixels, p.flags);
}

// Opaque pictures lock in 24 bits; a masked one turns black see-through.
PixelBuffer OpaqueWithBlack() {
    PixelBuffer p = PixelBuffer::Make(12, 6, PixelFormat::RGB24);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 12; ++x) p.WritePixel(x, y, x < 4 ? 0xFF000000u : 0xFF000000u | (x * 20u) << 8 | y * 40u);
    return p;
}

TEST(ImageFirstUse, PicturesDecodedOnFirstUseMatchPicturesLoadedAtOnce) {
    const std::vector<Picture> pictures = {
        {"a strip with alpha", AssetBytes("images/pieces/gem0.png"), kImgFiltered, 56, 56, 32},
        {"a halo with alpha", AssetBytes("images/effects/halo1.png"), kImgDefault},
        {"a jpeg", AssetBytes("images/gui/loading_logo.jpg"), kImgDefault},
        {"an opaque png, masked", EncodePng(OpaqueWithBlack()), kImgMasked},
        {"an opaque png as a strip", EncodePng(OpaqueWithBlack()), 0, 6, 3, 3},
        {"an effect strip of whole frames", AssetBytes("images/effects/gem_explode.png"), kImgDefault, 40, 40, 40, true},
        {"an opaque strip of whole frames, masked", EncodePng(OpaqueWithBlack()), kImgMasked, 4, 3, 5, true},
    };
    const std::string dir = testing_support::FreshTempDir("image_first_use");
    int n = 0;
    for (const Picture& p : pictures) {
        SCOPED_TRACE(p.what);
        ASSERT_GT(p.bytes.size(), 8u);
        const std::string name = "images/first_use/" + std::to_string(n++) + ".img";
        Store_Register(name, Keep(p.bytes), p.bytes.size(), true);
        const std::string file = Path_Join(dir, std::to_string(n) + ".img");
        ASSERT_TRUE(File_WriteAtomic(file, p.bytes.data(), p.bytes.size()));

        ImageRef now = DecodedAtOnce(p);
        ASSERT_TRUE(now);
        for (const std::string& path : {"incbin::" + name, file}) {
            SCOPED_TRACE(path);
            ImageRef later = LoadAs(p, path);
            ASSERT_TRUE(later);
            EXPECT_EQ(later->Width(), now->Width());
            EXPECT_EQ(later->Height(), now->Height());
            EXPECT_EQ(later->Frames(), now->Frames());
            EXPECT_EQ(later->Flags(), now->Flags());
            for (int f = 0; f < now->Frames(); ++f) {
                const PixelBuffer a = *later->Lock(f);
                const PixelBuffer b = *now->Lock(f);
                later->Unlock(f);
                now->Unlock(f);
                EXPECT_EQ(a.format, b.format) << "frame " << f;
                EXPECT_EQ(a.data, b.data) << "frame " << f;
            }
        }
    }
}

TEST(ImageFirstUse, WhatTheHeaderShowsWrongStillFailsAtLoad) {
    const std::vector<std::uint8_t> strip = AssetBytes("images/pieces/gem0.png");
    Store_Register("images/first_use/strip.png", Keep(strip), strip.size(), true);
    EXPECT_FALSE(Image_LoadAnim("incbin::images/first_use/strip.png", 56, 56, 0, 33, 0)) << "one frame too many";
    EXPECT_TRUE(Image_LoadAnim("incbin::images/first_use/strip.png", 50, 50, 0, 4, 0)) << "a part of the picture";
    EXPECT_FALSE(Image_LoadStrip("incbin::images/first_use/strip.png", 50, 50, 0, 4, 0)) << "not whole frames";
    EXPECT_TRUE(Image_LoadStrip("incbin::images/first_use/strip.png", 56, 56, 0, 32, 0));
    const std::vector<std::uint8_t> junk = {0x89, 'P', 'N', 'G', 1, 2, 3, 4, 5, 6, 7, 8};
    Store_Register("images/first_use/junk.png", Keep(junk), junk.size(), true);
    EXPECT_FALSE(Image_Load("incbin::images/first_use/junk.png", 0));
    EXPECT_FALSE(Image_Load("incbin::images/first_use/missing.png", 0));
}

TEST(ImageFirstUse, DamagedDataBehindASoundHeaderEndsWithTheFileName) {
    std::vector<std::uint8_t> png = AssetBytes("images/effects/halo1.png");
    ASSERT_GT(png.size(), 200u);
    // Cut inside the compressed pixels: the header chunk stays whole.
    png.resize(png.size() / 2);
    const std::string name = "images/first_use/cut.png";
    Store_Register(name, Keep(png), png.size(), true);
    ImageRef img = Image_Load("incbin::" + name, 0);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->Width(), 128);
    try {
        img->Lock();
        FAIL() << "a damaged picture gave pixels";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
    }
    // A file, which a player's disk may have damaged, is tried whole at load.
    const std::string file = Path_Join(testing_support::FreshTempDir("image_first_use_cut"), "cut.png");
    ASSERT_TRUE(File_WriteAtomic(file, png.data(), png.size()));
    EXPECT_FALSE(Image_Load(file, 0));
    // The same bytes in a store entry that does not last are decoded at once.
    Store_Register("images/first_use/cut_now.png", Keep(png), png.size());
    EXPECT_FALSE(Image_Load("incbin::images/first_use/cut_now.png", 0));
}

}  // namespace
