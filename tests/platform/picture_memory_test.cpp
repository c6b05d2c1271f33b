// Pictures not drawn for a while let go of their pixels and decode them
// again when drawn: the screen must come out the same to the byte, whatever
// way the picture is drawn; pictures the game changed, or still on a
// screen that did not change, keep theirs. A picture can also let go at
// once, and one decoded ahead keeps its pixels until its screen comes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/image_ahead.h"
#include "platform/store.h"
#include "support/test_display.h"

namespace {

using namespace plat;

// A 160 x 120 picture with soft edges and every alpha, so that scaled,
// turned, masked and additive draws all blend something different.
PixelBuffer Pattern() {
    PixelBuffer p = PixelBuffer::Make(160, 120, PixelFormat::BGRA32);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            p.WritePixel(x, y, static_cast<std::uint32_t>((x * 7 + y * 3) & 255) << 24 | (x * 5u & 255) << 16 |
                                   (y * 9u & 255) << 8 | ((x ^ y) & 255));
    return p;
}

const std::vector<std::uint8_t>& PatternPng() {
    static const std::vector<std::uint8_t> png = EncodePng(Pattern());
    return png;
}

class PictureMemory : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testing_support::OpenTestDisplay());
        Store_Register("images/picture_memory/pattern.png", PatternPng().data(), PatternPng().size(), true);
    }
    static void TearDownTestSuite() { testing_support::CloseTestDisplay(); }

    void SetUp() override {
        Display_SkipStillFrames(true);
        // Every decoded picture goes once undrawn for more than 5 frames.
        was_ = Image_SetIdleRule({5, 0, 0});
        img_ = Image_Load("incbin::images/picture_memory/pattern.png", kImgDefault);
        ASSERT_TRUE(img_);
    }
    void TearDown() override { Image_SetIdleRule(was_); }

    // One frame on a grey screen, with or without the picture.
    void Frame(const std::function<void()>& draw) {
        ResetDrawState();
        SetClsColor(90, 90, 90);
        Cls();
        if (draw) draw();
        Display_Flip();
    }
    // Sweeps come every 30 frames: 70 frames without the picture pass two.
    void FramesWithout(int n = 70) {
        for (int i = 0; i < n; ++i) Frame(nullptr);
    }
    ImageIdleRule was_{};
    ImageRef img_;
};

TEST_F(PictureMemory, AReturningPictureDrawsTheSameScreenInEveryWayItIsDrawn) {
    struct Case {
        const char* what;
        std::function<void(Image*)> draw;
    };
    const Case cases[] = {
        {"plain", [](Image* i) { DrawImage(i, 33, 41); }},
        {"alpha and tint",
         [](Image* i) {
             SetBlend(kBlendAlpha);
             SetAlpha(0.6f);
             SetColor(200, 120, 255);
             DrawImage(i, 120, 80);
         }},
        {"scaled (a kept copy after a few draws)",
         [](Image* i) {
             SetBlend(kBlendAlpha);
             DrawImageStretched(i, 50, 60, 97, 71);
         }},
        {"additive, scaled",
         [](Image* i) {
             SetBlend(kBlendLight);
             SetScale(1.5f, 1.5f);
             DrawImage(i, 300, 200);
         }},
        {"masked", [](Image* i) {
             SetBlend(kBlendMask);
             DrawImage(i, 10, 300);
         }},
        {"turned",
         [](Image* i) {
             SetBlend(kBlendAlpha);
             SetRotation(27);
             DrawImage(i, 400, 300);
         }},
        {"a quarter turn",
         [](Image* i) {
             SetBlend(kBlendLight);
             SetRotation(90);
             DrawImage(i, 600, 150);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ImageRef img = Image_Load("incbin::images/picture_memory/pattern.png", kImgDefault);
        ASSERT_TRUE(img);
        const auto draw = [&] { c.draw(img.get()); };
        // Drawn often enough for every kept copy to be made.
        for (int i = 0; i < 8; ++i) Frame(draw);
        const PixelBuffer before = Display_ReadWindow();
        ASSERT_TRUE(img->Decoded());
        FramesWithout();
        EXPECT_FALSE(img->Decoded()) << "undrawn, the pixels are let go";
        for (int i = 0; i < 8; ++i) {
            Frame(draw);
            EXPECT_EQ(Display_ReadWindow().data, before.data) << "frame " << i << " after coming back";
        }
        EXPECT_TRUE(img->Decoded());
        EXPECT_EQ(img->Copy(0).data, Pattern().data) << "the same pixels as the bytes give";
        img.reset();
        FramesWithout(31);
    }
}

TEST_F(PictureMemory, PicturesTheGameChangedOrStillShowsKeepTheirPixels) {
    // Locked and written: the game's own pixels now, never decoded again.
    PixelBuffer* px = img_->Lock(0);
    ASSERT_TRUE(px);
    px->WritePixel(3, 4, 0xFF102030u);
    img_->Unlock(0);
    FramesWithout();
    EXPECT_EQ(img_->Copy(0).ReadPixel(3, 4), 0xFF102030u);

    // A still screen: its frames are not drawn again, but its pictures are on it.
    ImageRef still = Image_Load("incbin::images/picture_memory/pattern.png", kImgDefault);
    for (int i = 0; i < 70; ++i) Frame([&] { DrawImage(still, 10, 10); });
    EXPECT_TRUE(still->Decoded());

    // Grabbed into from the screen.
    ImageRef grab = Image_Load("incbin::images/picture_memory/pattern.png", kImgDefault);
    Frame([&] { DrawImage(still, 0, 0); });
    GrabBackBuffer(grab.get(), 0, 0);
    const PixelBuffer grabbed = grab->Copy(0);
    EXPECT_NE(grabbed.data, Pattern().data);
    FramesWithout();
    EXPECT_TRUE(grab->Decoded());
    EXPECT_EQ(grab->Copy(0).data, grabbed.data);
    EXPECT_TRUE(img_->Decoded());
}

TEST_F(PictureMemory, UnderTheBudgetOrRecentlyDrawnNothingIsLetGo) {
    Frame([&] { DrawImage(img_, 0, 0); });
    Image_SetIdleRule({5, 0, 1u << 20});
    FramesWithout();
    EXPECT_TRUE(img_->Decoded()) << "one picture is under a megabyte";
    Image_SetIdleRule({200, 0, 0});
    FramesWithout();
    EXPECT_TRUE(img_->Decoded()) << "undrawn for fewer frames than the rule's";
    Image_SetIdleRule({5, 1u << 20, 0});
    FramesWithout();
    EXPECT_TRUE(img_->Decoded()) << "smaller than the rule's smallest";
}

TEST_F(PictureMemory, LettingGoAtOnceDecodesTheSamePixelsAtTheNextUse) {
    ASSERT_EQ(img_->Copy(0).data, Pattern().data);
    const std::uint64_t decodes = Image_Decodes();
    EXPECT_TRUE(img_->LetGoOfPixels());
    EXPECT_FALSE(img_->Decoded());
    EXPECT_EQ(img_->Copy(0).data, Pattern().data);
    EXPECT_EQ(Image_Decodes(), decodes + 1);

    struct Refusal {
        const char* what;
        std::function<ImageRef()> make;
    };
    const Refusal refused[] = {
        {"made from pixels", [] { return Image_FromPixels(Pattern(), kImgDefault); }},
        {"locked by the game",
         [] {
             ImageRef i = Image_Load("incbin::images/picture_memory/pattern.png", kImgDefault);
             i->Lock(0);
             i->Unlock(0);
             return i;
         }},
    };
    for (const Refusal& r : refused) {
        ImageRef i = r.make();
        EXPECT_FALSE(i->LetGoOfPixels()) << r.what;
        EXPECT_TRUE(i->Decoded()) << r.what;
    }

    // Drawn in the frame being made: its pixels are still to be read.
    bool let_go_while_drawn = true;
    Frame([&] {
        DrawImage(img_, 20, 20);
        let_go_while_drawn = img_->LetGoOfPixels();
    });
    EXPECT_FALSE(let_go_while_drawn);
    EXPECT_TRUE(img_->LetGoOfPixels()) << "once the frame is out";
}

TEST_F(PictureMemory, APictureDecodedAheadStaysUntilItsScreenOrAnotherComes) {
    struct Case {
        const char* what;
        std::function<void()> comes;  // what ends the keeping
    };
    ImageRef other;
    const Case cases[] = {
        {"its screen draws it", [&] { Frame([&] { DrawImage(img_, 0, 0); }); }},
        {"the wait is called off", [] { Image_DecodeAheadStop(); }},
        {"another set is asked for", [&] { Image_DecodeAhead({other.get()}); }},
        {"another screen decodes its own pictures", [&] { Frame([&] { DrawImage(other, 0, 0); }); }},
    };
    for (const Case& c : cases) {
        img_ = Image_Load("incbin::images/picture_memory/pattern.png", kImgDefault);
        other = Image_Load("incbin::images/picture_memory/pattern.png", kImgDefault);
        Image_DecodeAhead({img_.get()});
        Frame(nullptr);
        // The fixture's budget is nothing at all: decoded all the same.
        ASSERT_TRUE(img_->Decoded()) << c.what;
        FramesWithout();
        EXPECT_TRUE(img_->Decoded()) << c.what << ": kept while it waits for its screen";
        c.comes();
        // Then as if drawn just now: the idle rule's while, then it goes.
        FramesWithout(3);
        EXPECT_TRUE(img_->Decoded()) << c.what;
        FramesWithout();
        EXPECT_FALSE(img_->Decoded()) << c.what;
        Image_DecodeAheadStop();
    }
    // Drawn, then gone before the wait ends: the wait no longer knows it.
    img_ = Image_Load("incbin::images/picture_memory/pattern.png", kImgDefault);
    Image_DecodeAhead({img_.get()});
    Frame(nullptr);
    Frame([&] { DrawImage(img_, 0, 0); });
    img_.reset();
    Image_DecodeAheadStop();
}

TEST(StorePages, GivingBackPagesLeavesEveryEntryReadingTheSame) {
    // The executable's own entries: their pages are given back and read again.
    Store_Clear();
    Store_RegisterEmbedded();
    const std::optional<Bytes> asset = Store_FindLasting("images/effects/halo1.png");
    ASSERT_TRUE(asset);
    const std::vector<std::uint8_t> asset_copy(asset->data, asset->data + asset->size);
    Store_ReleasePages();
    EXPECT_EQ(std::vector<std::uint8_t>(asset->data, asset->data + asset->size), asset_copy);

    // Bytes of our own (the heap) registered as lasting: dropping their pages
    // would zero them, alone or beside the executable's.
    static std::vector<std::uint8_t> heap_bytes(5 * 4096 + 17);
    for (std::size_t i = 0; i < heap_bytes.size(); ++i) heap_bytes[i] = static_cast<std::uint8_t>(i * 31 + 7);
    const std::vector<std::uint8_t> heap_copy = heap_bytes;
    for (const bool with_embedded : {false, true}) {
        Store_Clear();
        Store_Register("tests/store_pages/heap.bin", heap_bytes.data(), heap_bytes.size(), true);
        if (with_embedded) Store_RegisterEmbedded();
        Store_ReleasePages();
        EXPECT_EQ(heap_bytes, heap_copy) << (with_embedded ? "beside the executable's" : "alone");
    }
    Store_Clear();
    Store_RegisterEmbedded();
}

}  // namespace
