// The splash and loading waits on the virtual clock: 2.5 s from the splash
// with or without the first publisher logo, 4 s more for the closing one, a
// missing logo costing nothing; the stored total keeping the larger count.
#include <gtest/gtest.h>

#include <string>

#include "core/config_bin.h"
#include "core/loading_progress.h"
#include "core/loading_screen.h"
#include "core/resources_dir.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/store.h"
#include "support/player_files_fixture.h"
#include "support/test_display.h"

namespace {

// A plain picture standing in for a publisher's logo (the loader reads by content).
void WriteLogo(const std::string& path) {
    // The result is a PNG even though the callers give it a .jpg name.
    plat::PixelBuffer px = plat::PixelBuffer::Make(64, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) px.WritePixel(x, y, 0xFF2040A0u);
    const std::vector<std::uint8_t> bytes = plat::EncodePng(px);
    // A fatal assertion in a helper leaves only the helper; the calling test carries on with the
    // failure recorded.
    ASSERT_TRUE(plat::File_WriteAtomic(path, bytes.data(), bytes.size()));
}

struct LogoCase {
    const char* name;
    bool first, last;
    int total_ms;        // from the splash to the end of Loading_Finish
    // With no logos nearly the whole 2500 ms falls after the splash. With the first logo the
    // splash may use up to 2000 ms of it, leaving at least 500; a closing logo adds 4000 to
    // either.
    int loading_min_ms;  // the loading screen itself, from the end of the splash
};

// Takes the parameter interface beside PlayerFiles, so one fixture has both the player's folder
// and the logo cases.
class LoadingWaits : public PlayerFiles, public ::testing::WithParamInterface<LogoCase> {
protected:
    void SetUp() override {
        // The base goes first, since dir, used below for ResourcesDir, belongs to it; TearDown
        // ends with the base for the same reason.
        PlayerFiles::SetUp();
        plat::Clock_UseVirtual(true);
        ASSERT_TRUE(testing_support::OpenTestDisplay());
        plat::Store_RegisterEmbedded();
        saved_resources_ = ResourcesDir;
        ResourcesDir = dir + "/";
    }
    void TearDown() override {
        ResourcesDir = saved_resources_;
        LoadingActive = 0;
        testing_support::CloseTestDisplay();
        plat::Clock_UseVirtual(false);
        PlayerFiles::TearDown();
    }
    std::string saved_resources_;
};

TEST_P(LoadingWaits, LastAsLongAsTheLogosShown) {
    const LogoCase& c = GetParam();
    // The logos must be on disk before Logos_Load, which leaves the pointer null for a missing
    // file.
    if (c.first) WriteLogo(PathOf("1_logo_pub.jpg"));
    if (c.last) WriteLogo(PathOf("logo_pub.jpg"));
    Logos_Load();
    EXPECT_EQ(PubLogoFirst != nullptr, c.first);
    EXPECT_EQ(PubLogoLast != nullptr, c.last);
    const int start = plat::Millisecs();
    Splash_Show();
    const int loading_from = plat::Millisecs();
    EXPECT_EQ(LoadingActive, 1);
    Loading_AddProgress(3);
    Loading_Finish();
    EXPECT_EQ(LoadingActive, 0);
    EXPECT_GE(plat::Millisecs() - start, c.total_ms);
    // The upper bound catches an extra wait: with no logos the time must lie from 2500 to 2599 ms.
    EXPECT_LT(plat::Millisecs() - start, c.total_ms + 100);
    EXPECT_GE(plat::Millisecs() - loading_from, c.loading_min_ms);
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, LoadingWaits,
                         ::testing::Values(LogoCase{"no_logos", false, false, 2500, 2400},
                                           LogoCase{"first_logo", true, false, 2500, 500},
                                           LogoCase{"closing_logo", false, true, 6500, 6400},
                                           LogoCase{"both_logos", true, true, 6500, 4500}),
                         [](const auto& info) { return std::string(info.param.name); });

// For plain tests on the same setup; they have no parameter, so they must not call GetParam.
class LoadingTotalStored : public LoadingWaits {};

TEST_F(LoadingTotalStored, KeepsTheLargerCountAndMendsADamagedOne) {
    struct Row {
        int stored, ticks, written;
    };
    // A stored total of 0 or less counts as 410 before the comparison: -5 with 7 ticks is written
    // as 410, and with 700 ticks as 700.
    const Row rows[] = {{410, 300, 410}, {410, 520, 520}, {0, 7, 410}, {-5, 7, 410}, {-5, 700, 700}};
    Logos_Load();
    for (const Row& r : rows) {
        LoadingTotal = r.stored;
        // Clears the count left by the row before; without it the second row would reach 300 + 520
        // = 820 instead of 520.
        Loading_Reset();
        Loading_AddProgress(r.ticks);
        Loading_End();
        // Wiped so that the value checked below can only come from the file that Loading_End
        // wrote.
        LoadingTotal = 0;
        ASSERT_TRUE(CFGBIN_LoadAll());
        EXPECT_EQ(LoadingTotal, r.written) << r.stored << " " << r.ticks;
    }
}

}  // namespace

namespace {

TEST_F(LoadingTotalStored, ACloseRequestEndsTheWaitAndStaysForTheLoop) {
    // With the closing logo present the full wait would be 6500 ms, so an early end is plain to
    // see.
    WriteLogo(PathOf("logo_pub.jpg"));
    Logos_Load();
    const int start = plat::Millisecs();
    Splash_Show();
    // Sent after the splash, so it is the waiting inside Loading_Finish that gets cut short.
    plat::Window_Simulate(plat::WindowEvent::CloseRequest);
    Loading_Finish();
    EXPECT_LT(plat::Millisecs() - start, 100) << "no waiting once the player asked to close";
    EXPECT_TRUE(plat::Window_CloseRequested()) << "the main loop's first pass ends the program";
    // The request is global state and would otherwise end the waits of later tests too.
    plat::Window_ClearCloseRequest();
}

}  // namespace
