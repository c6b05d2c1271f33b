// The whole game, headless, as a new player meets the tutorial's welcome:
// it fills the screen over level 1, whose scene behind the board is drawn
// and read back from the screen in the level's first frames. What the game
// draws under the welcome is left out, yet every frame shows the same as
// when every call is drawn.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/game_state.h"
#include "meta/tutorial.h"
#include "platform/display.h"
#include "platform/input.h"
#include "support/frames_in_child.h"
#include "support/harness.h"
#include "support/tutorial_player.h"

namespace {

using testing_support::GameHarness;

// Each frame's window, hashed, from the name box to a while into play; then
// the calls left out and the frames that missed their cover.
std::vector<std::uint64_t> NewPlayerPastTheWelcome(bool record_frames) {
    testing_support::FreshProcessState();
    GameHarness h;
    h.tutorial = true;
    std::vector<std::uint64_t> out;
    if (!h.Start()) return out;
    plat::Display_SkipStillFrames(record_frames);
    const std::int64_t hidden = plat::Display_CallsHidden(), misses = plat::Display_HiddenMisses();
    bool hashing = false;  // from the menu on: the intro's first frame is not the same from one process to the next
    h.after_pass = [&] {
        if (hashing) out.push_back(testing_support::Fnv(plat::Display_ReadWindow().data));
    };
    h.SkipIntro();
    hashing = true;
    testing_support::Tutorial_NewPlayer(h);
    for (int i = 0; i < 200 && TutCrt != 0; ++i) h.RunFrames(1);
    // What the child checks reaches the parent only as no numbers at all.
    if (TutCrt != 0) return {};  // the welcome is not up
    h.RunFrames(30);
    h.TapKey(plat::vk::kReturn);
    h.RunFrames(10);
    h.PassLevelStart();
    if (GameState != kStatePlay) return {};
    h.RunFrames(30);
    h.after_pass = nullptr;
    out.push_back(static_cast<std::uint64_t>(plat::Display_CallsHidden() - hidden));
    out.push_back(static_cast<std::uint64_t>(plat::Display_HiddenMisses() - misses));
    return out;
}

TEST(HiddenScene, UnderTheWelcomeEveryFrameShowsWhatDrawingEverythingShows) {
    std::vector<std::uint64_t> hiding = testing_support::NumbersFromChild([] { return NewPlayerPastTheWelcome(true); });
    std::vector<std::uint64_t> whole = testing_support::NumbersFromChild([] { return NewPlayerPastTheWelcome(false); });
    ASSERT_GT(hiding.size(), 2u) << "the way past the welcome went wrong";
    ASSERT_GT(whole.size(), 2u) << "the way past the welcome went wrong";
    const std::uint64_t misses = hiding.back();
    hiding.pop_back();
    const std::uint64_t hidden = hiding.back();
    hiding.pop_back();
    whole.resize(whole.size() - 2);
    EXPECT_GT(hidden, 1000u) << "the level under the welcome was left out";
    EXPECT_EQ(misses, 0u);
    EXPECT_EQ(hiding, whole);
}

}  // namespace
