// Loading ticks: counted only while the screen is active, the expected total
// raised once the progress reaches it, and the screen's redraw asked each time.
#include <gtest/gtest.h>

#include "core/loading_progress.h"

namespace {

int g_redraws = 0;
void CountRedraw() { ++g_redraws; }

TEST(LoadingProgress, CountsWhileActiveAndRaisesTheTotal) {
    LoadingActive = 0;
    LoadingProgress = 0;
    LoadingTotal = 3;
    g_redraws = 0;
    Loading_SetRedraw(CountRedraw);
    Loading_AddProgress(2);
    EXPECT_EQ(LoadingProgress, 0);
    EXPECT_EQ(g_redraws, 0);
    LoadingActive = 1;
    Loading_AddProgress(2);
    EXPECT_EQ(LoadingProgress, 2);
    EXPECT_EQ(LoadingTotal, 3);
    Loading_AddProgress(1);
    EXPECT_EQ(LoadingTotal, 3) << "reaching the total keeps it";
    Loading_AddProgress(2);
    EXPECT_EQ(LoadingTotal, 5) << "passing the total raises it";
    EXPECT_EQ(g_redraws, 3);
    Loading_SetRedraw(nullptr);
    LoadingActive = 0;
}

}  // namespace
