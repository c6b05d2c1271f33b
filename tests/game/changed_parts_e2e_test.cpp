// The whole game, headless and full screen: the main menu with its swaying
// palms and turning rays, the name box over it, then the first level as the
// bot plays it (pieces glinting, matches exploding, the panel counting).
// Frames drawn again only where they changed show, frame for frame, what
// drawing every call shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/game_state.h"
#include "platform/display.h"
#include "support/frames_in_child.h"
#include "support/harness.h"
#include "support/level_bot.h"
#include "ui/gui_dlg.h"

namespace {

using testing_support::GameHarness;

// Each frame's window, hashed, from the menu to a while into play; then how
// many frames were drawn in parts.
std::vector<std::uint64_t> MenuAndFirstLevel(bool in_parts) {
    testing_support::FreshProcessState();
    GameHarness h;
    std::vector<std::uint64_t> out;
    if (!h.Start()) return out;
    plat::Display_RedrawChangedParts(in_parts);
    const std::int64_t parts = plat::Display_FramesRedrawnInParts();
    bool hashing = false;  // from the menu on: the intro's first frame is not the same from one process to the next
    h.after_pass = [&] {
        if (hashing) out.push_back(testing_support::Fnv(plat::Display_ReadWindow().data));
    };
    h.SkipIntro();
    hashing = true;
    h.RunFrames(60);  // the first run's name box over the menu
    Dlg_CloseAll();
    h.RunFrames(90);
    h.EnterLevel(1);
    if (GameState != kStatePlay) return {};
    testing_support::LevelBot bot(h);
    bot.Play(400);
    h.after_pass = nullptr;
    out.push_back(static_cast<std::uint64_t>(plat::Display_FramesRedrawnInParts() - parts));
    return out;
}

TEST(ChangedPartsGame, EveryFrameShowsWhatDrawingEveryCallShows) {
    std::vector<std::uint64_t> parts = testing_support::NumbersFromChild([] { return MenuAndFirstLevel(true); });
    std::vector<std::uint64_t> whole = testing_support::NumbersFromChild([] { return MenuAndFirstLevel(false); });
    ASSERT_GT(parts.size(), 500u) << "the way into the level went wrong";
    ASSERT_GT(whole.size(), 500u) << "the way into the level went wrong";
    const std::uint64_t in_parts = parts.back();
    parts.pop_back();
    EXPECT_EQ(whole.back(), 0u);
    whole.pop_back();
    EXPECT_GT(in_parts, 100u) << "the menu and the board were drawn whole";
    EXPECT_EQ(parts, whole);
}

}  // namespace
