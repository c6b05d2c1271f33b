// The image loaders' rules: names lower-cased behind the right prefix, found
// in the store by any case and either slash, the failure messages, and the
// loading ticks each loader adds.
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

#include "core/img_load.h"
#include "core/loading_progress.h"
#include "core/log.h"
#include "platform/store.h"

namespace {

// Stands for a decoded picture; the loader rules never look inside it.
int g_image_token = 0;
// Uses the shared_ptr aliasing constructor with an empty owner: the reference tests true, yet owns
// nothing, so no deleter ever runs on the static int. The pointer must not be dereferenced.
plat::ImageRef FakeImage() {
    return plat::ImageRef(std::shared_ptr<void>(), reinterpret_cast<plat::Image*>(&g_image_token));
}

const unsigned char kPngBytes[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// At 12 bytes this passes the decoder's length check, so it is refused for its content and not for
// being short.
const unsigned char kJunk[] = {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};

// The two vectors run in parallel, one entry per request in call order; a single picture is
// recorded with a count of 1.
struct Requests {
    std::vector<std::string> paths;
    std::vector<int> counts;
};

// Finds embedded names in the store and "decodes" anything with a PNG signature.
ImageSource StoreSource(Requests& seen) {
    // Holds seen by reference, so the Requests object must outlive the source built from it. The
    // request is recorded before any check, so refused ones are listed too.
    auto decode = [&seen](const std::string& path, int count) -> plat::ImageRef {
        seen.paths.push_back(path);
        seen.counts.push_back(count);
        const std::string prefix = "incbin::";
        // rfind limited to position 0 is a "starts with" test. Paths in the resources folder fail
        // here, which makes every resources load in these tests a failure.
        if (path.rfind(prefix, 0) != 0) return nullptr;
        auto bytes = plat::Store_Find(path);
        // The size test comes first so that memcmp never reads past a short entry.
        if (!bytes || bytes->size < 8 || std::memcmp(bytes->data, kPngBytes, 8) != 0) return nullptr;
        return FakeImage();
    };
    // Both loaders share one decoder and drop the other numbers, frame size included. A bad frame
    // size must therefore be refused by the loader under test, as this source would accept it.
    return {[decode](const std::string& p, int) { return decode(p, 1); },
            [decode](const std::string& p, int, int, int, int count, int) { return decode(p, count); }};
}

class ImgLoadTest : public ::testing::Test {
protected:
    // Loading starts inactive with no progress, so a test that expects ticks must switch
    // LoadingActive on itself.
    void SetUp() override {
        plat::Store_Clear();
        plat::Store_Register(".\\images\\effects\\halo1.png", kPngBytes, sizeof kPngBytes);
        plat::Store_Register(".\\images\\effects\\broken.png", kJunk, sizeof kJunk);
        LoadingActive = 0;
        LoadingProgress = 0;
        LoadingTotal = 410;
        Log_Capture(true);
    }
    void TearDown() override {
        Log_Capture(false);
        LoadingActive = 0;
        plat::Store_Clear();
    }
    Requests seen;
};

TEST_F(ImgLoadTest, FindsTheEmbeddedNameWhateverCaseOrSlashTheCallerWrites) {
    const char* spellings[] = {".\\images\\effects\\halo1.png", ".\\Images\\Effects\\HALO1.PNG",
                               "./images/effects/halo1.png", ".\\IMAGES/effects\\Halo1.png"};
    // Each spelling makes two requests, the single picture at an even index and the strip at the
    // odd one after it.
    for (const char* name : spellings) {
        EXPECT_TRUE(Img_LoadFrom(StoreSource(seen), name, 2, 0, 0)) << name;
        EXPECT_TRUE(Img_LoadAnimFrom(StoreSource(seen), name, 8, 8, 1, 2, 0, 0)) << name;
    }
    // The platform is always asked with the lower-cased name behind the asset prefix.
    EXPECT_EQ(seen.paths[1], "incbin::.\\images\\effects\\halo1.png");
    // Index 2 is the single load of the second spelling, the one with capitals, so this shows the
    // lower-casing at work.
    EXPECT_EQ(seen.paths[2], "incbin::.\\images\\effects\\halo1.png");
}

TEST_F(ImgLoadTest, ResourcesFlagUsesTheResourcesFolderOnlyForOne) {
    // The fixture doesn't set ResourcesDir, so this expects its usual value, which is why tests
    // that redirect it must restore it.
    EXPECT_EQ(Img_Path("English\\FX_TXT_You.png", 1), ".\\resources\\english\\fx_txt_you.png");
    EXPECT_EQ(Img_Path("X.png", 0), "incbin::x.png");
    // Only the exact value 1 selects the folder; 2 behaves like 0.
    EXPECT_EQ(Img_Path("X.png", 2), "incbin::x.png");
}

TEST_F(ImgLoadTest, RequiredFailuresLogAndThrowTheMessageNamingTheFullPath) {
    struct Case {
        const char* name;
        bool anim;
        int from_resources;
        const char* message;
    };
    const Case cases[] = {
        {".\\Images\\Effects\\Missing.png", false, 0, "Img_Load: failed loading incbin::.\\images\\effects\\missing.png"},
        {".\\images\\effects\\broken.png", false, 0, "Img_Load: failed loading incbin::.\\images\\effects\\broken.png"},
        {".\\images\\effects\\missing.png", true, 0,
         "Img_LoadAnim: failed loading incbin::.\\images\\effects\\missing.png"},
        {"english\\Fx_Txt_Win.png", false, 1, "Img_Load: failed loading .\\resources\\english\\fx_txt_win.png"},
    };
    for (const Case& c : cases) {
        // Capture is started again for each row, so the log holds that row's line alone; the size
        // check of 1 below depends on it.
        Log_Capture(true);
        try {
            if (c.anim)
                Img_LoadAnimFrom(StoreSource(seen), c.name, 20, 20, 32, 4, c.from_resources, 0);
            else
                Img_LoadFrom(StoreSource(seen), c.name, 2, c.from_resources, 0);
            // Non-fatal, so the log checks still run for this row.
            ADD_FAILURE() << "no error for " << c.name;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        ASSERT_EQ(Log_Captured().size(), 1u);
        EXPECT_EQ(Log_Captured()[0], c.message);
    }
}

TEST_F(ImgLoadTest, QuietFailureGivesNullWithoutLogOrTick) {
    // Loading is switched on so that a tick added by a failed load would show in LoadingProgress.
    LoadingActive = 1;
    EXPECT_FALSE(Img_LoadFrom(StoreSource(seen), "logo_pub.jpg", -1, 1, 1));
    EXPECT_FALSE(Img_LoadAnimFrom(StoreSource(seen), ".\\images\\x.png", 4, 4, 2, -1, 0, 1));
    EXPECT_EQ(LoadingProgress, 0);
    EXPECT_TRUE(Log_Captured().empty());
}

TEST_F(ImgLoadTest, TicksOnePerImageAndTwoPerStripOnlyWhileLoading) {
    Img_LoadFrom(StoreSource(seen), ".\\images\\effects\\halo1.png", 0, 0, 0);
    EXPECT_EQ(LoadingProgress, 0) << "no ticks before the loading screen is active";
    LoadingActive = 1;
    Img_LoadFrom(StoreSource(seen), ".\\images\\effects\\halo1.png", 0, 0, 0);
    EXPECT_EQ(LoadingProgress, 1);
    Img_LoadAnimFrom(StoreSource(seen), ".\\images\\effects\\halo1.png", 8, 8, 4, 0, 0, 0);
    // The strip adds 2 to the 1 already counted: 1 + 2 = 3.
    EXPECT_EQ(LoadingProgress, 3);
}

// The second half asks for a frame width of 0 on a picture the source accepts, so the throw can
// only come from the loader's own check of the request.
TEST_F(ImgLoadTest, StripRequestsPassTheFrameCountFromFrameZero) {
    Img_LoadAnimFrom(StoreSource(seen), ".\\images\\effects\\halo1.png", 20, 20, 32, 4, 0, 0);
    EXPECT_EQ(seen.counts.back(), 32);
    // A strip of no frames is a broken request: it fails like a missing picture.
    EXPECT_THROW(Img_LoadAnimFrom(StoreSource(seen), ".\\images\\effects\\halo1.png", 0, 20, 32, 4, 0, 0),
                 std::runtime_error);
}

}  // namespace
