// Starts the real game and checks every hook slot of the layers' hook tables:
// each slot the game needs is set at start-up, and each slot still unset
// waits for a named feature (or is a known gap), so a slot wired by nobody
// cannot pass silently. Wiring a feature in moves its slots to NEEDED.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "board/board.h"
#include "core/game_state.h"
#include "core/loading_screen.h"
#include "core/player_profiles.h"
#include "fx/fx_board_link.h"
#include "fx/intro_player.h"
#include "meta/main_menu.h"
#include "fx/fx_scene_objects.h"
#include "meta/menu_links.h"
#include "play/game_counters.h"
#include "play/hammer.h"
#include "play/level_outcome.h"
#include "play/reveal_play.h"
#include "play/panel.h"
#include "support/harness.h"
#include "ui/box_actions.h"

namespace {

// The falling leaves' ground, likewise.
struct {
    // The member is a reference to the function pointer variable GfxObjPlantsMap, not a copy of
    // its value, so reading it in AllSlots sees whatever start-up has stored there by then.
    // Wrapping it in a struct gives this lone pointer the table.slot shape that the NEEDED macro
    // expects.
    const plat::PixelBuffer* (*&plants_map)() = GfxObjPlantsMap;
} FallingLeavesLink;

// Set means the slot must hold something after start-up. Later and Unwired are checked the same
// way, as slots that must still be empty; the two names differ only for the reader of the list.
enum class Want { Set, Later, Unwired };

// One hook slot as a row of the list. The value of set is a snapshot taken when the row is built,
// so a row made before start-up would not notice later wiring.
struct Slot {
    const char* table;
    const char* name;
    bool set;
    Want want;
    // Printed only when a slot expected to be empty turns out to be set; NEEDED rows leave it
    // blank.
    const char* waits_for;
};

// Stringizing keeps the table expression exactly as typed, so a row for GameBoard.asks carries the
// text "GameBoard.asks", and CountOf must be given that same spelling. The explicit cast to bool
// serves plain function pointers and std::function members alike, so both kinds of table can share
// one list.
#define NEEDED(table, slot) Slot{#table, #slot, static_cast<bool>(table.slot), Want::Set, ""}
// Flips the expectation: the row passes while the slot is empty and fails once something fills it,
// which prompts moving it to NEEDED. The feature text then appears in the failure message.
#define LATER(table, slot, feature) Slot{#table, #slot, static_cast<bool>(table.slot), Want::Later, feature}
#define UNWIRED(table, slot, what) Slot{#table, #slot, static_cast<bool>(table.slot), Want::Unwired, what}

// Builds the rows from the live tables at the moment of the call, so call it after the harness has
// started the game. Each entry names a real member, so a renamed or removed slot stops the file
// from compiling instead of dropping out of the check.
std::vector<Slot> AllSlots() {
    return {
    // LevelReport (LevelOutcome)
    NEEDED(LevelReport, Match_FileExists),
    NEEDED(LevelReport, Match_NewGame),
    NEEDED(LevelReport, Match_Save),
    NEEDED(LevelReport, MsgBox_AllCompleted),
    NEEDED(LevelReport, HSDlg_Open),
    NEEDED(LevelReport, HS_PlaceFor),
    NEEDED(LevelReport, HS_Insert),
    NEEDED(LevelReport, GameFrameHook),
    NEEDED(LevelReport, Gamble_ApplyPending),
    NEEDED(LevelReport, ColorRes_ResetLevel),
    NEEDED(LevelReport, ColorRes_UndoLevelGains),
    NEEDED(LevelReport, ColorRes_LevelUp),
    NEEDED(LevelReport, Plants_UpdateOnLevelWinAll),
    NEEDED(LevelReport, Castle_ShowCurrent),
    NEEDED(LevelReport, Castle_SparklePart),
    NEEDED(LevelReport, Garden_SetEntryMode),
    NEEDED(LevelReport, Tut_Reset),
    NEEDED(LevelReport, Tut_OnFrame),
    NEEDED(LevelReport, Tut_StepShown),
    // BoxActions (BoxActionsT)
    NEEDED(BoxActions, reopen_name_box),
    NEEDED(BoxActions, open_players_list),
    NEEDED(BoxActions, delete_current_player),
    NEEDED(BoxActions, level_on_resume),
    NEEDED(BoxActions, level_load_by_number),
    NEEDED(BoxActions, set_level_restart),
    NEEDED(BoxActions, match_continue),
    NEEDED(BoxActions, set_relaxed_mode),
    NEEDED(BoxActions, match_new_game),
    NEEDED(BoxActions, gobj_remove_all),
    NEEDED(BoxActions, castle_show_current),
    NEEDED(BoxActions, level_start_at),
    NEEDED(BoxActions, match_restart),
    NEEDED(BoxActions, gamble_init),
    NEEDED(BoxActions, gamble_roll),
    NEEDED(BoxActions, gamble_draw_result),
    NEEDED(BoxActions, shop_enable_back),
    NEEDED(BoxActions, tut_on_level_entry),
    NEEDED(BoxActions, wall_export),
    NEEDED(BoxActions, reopen_wallpaper_screen),
    NEEDED(BoxActions, wall_confirm_backdrop),
    NEEDED(BoxActions, hs_reset_scores),
    NEEDED(BoxActions, reopen_highscore_screen),
    // CounterHooks (GameCounterHooks)
    NEEDED(CounterHooks, TutOnManaAdd),
    // GameBoard.asks (BoardAsks)
    NEEDED(GameBoard.asks, effect),
    NEEDED(GameBoard.asks, scoreAdd),
    NEEDED(GameBoard.asks, scoreAddMultiplied),
    NEEDED(GameBoard.asks, hammerOnMatch),
    NEEDED(GameBoard.asks, moneyAdd),
    NEEDED(GameBoard.asks, colorResAdd),
    NEEDED(GameBoard.asks, tutChainRemoved),
    NEEDED(GameBoard.asks, tutTileRemoved),
    NEEDED(GameBoard.asks, tutTableClick),
    NEEDED(GameBoard.asks, tutTableDraw),
    NEEDED(GameBoard.asks, tutCoinAppear),
    NEEDED(GameBoard.asks, tutManaAppear),
    NEEDED(GameBoard.asks, spellsOnTableClick),
    NEEDED(GameBoard.asks, bezierSetupGroup),
    NEEDED(GameBoard.asks, pieceStartBezier),
    NEEDED(GameBoard.asks, specialEffect),
    NEEDED(GameBoard.asks, manaAdd),
    NEEDED(GameBoard.asks, manaFull),
    NEEDED(GameBoard.asks, charges),
    NEEDED(GameBoard.asks, chargeAdd),
    NEEDED(GameBoard.asks, tutBottomLineAppear),
    NEEDED(GameBoard.asks, levelInit),
    NEEDED(GameBoard.asks, computeFrameHoles),
    NEEDED(GameBoard.asks, geometryChanged),
    // GameBoard.hint: the hint's marker effect
    NEEDED(GameBoard.hint, showMarker),
    // MenuLinks (MenuHooks)
    NEEDED(MenuLinks, reopen_display),
    NEEDED(MenuLinks, toggle_windowed),
    // PlayerProfileLinks (PlayerProfileHooks)
    NEEDED(PlayerProfileLinks, delete_match_files),
    NEEDED(PlayerProfileLinks, current_player_changed),
    // GfxBoard (FxBoardLink)
    NEEDED(GfxBoard, piece_x),
    NEEDED(GfxBoard, piece_y),
    NEEDED(GfxBoard, piece_fade),
    NEEDED(GfxBoard, piece_key),
    NEEDED(GfxBoard, gem_tile_strip),
    NEEDED(GfxBoard, game_state),
    // HammerLinks (HammerLinksT), RevealLinks (RevealLinksT), the falling leaves' ground
    NEEDED(HammerLinks, Tut_OnHammerPoints),
    NEEDED(HammerLinks, Action_OnHammerAvailable),
    NEEDED(HammerLinks, Action_OnHammerPressed),
    NEEDED(HammerLinks, Tut_OnHammerTable),
    NEEDED(HammerLinks, Tut_HammerTableStep),
    NEEDED(RevealLinks, Tut_OnLevelIntro),
    NEEDED(FallingLeavesLink, plants_map),
    // LoadingPlantLinks (LoadingPlantHooks)
    NEEDED(LoadingPlantLinks, create_plant_types),
    NEEDED(LoadingPlantLinks, plant_frames),
    NEEDED(LoadingPlantLinks, draw_plant),
    // PanelLinks (PanelHooks)
    NEEDED(PanelLinks, tutOnBtnUpdate),
    NEEDED(PanelLinks, colorResCap),
    // Intro (IntroHooks)
    NEEDED(Intro, voice_over),
    NEEDED(Intro, end),
    NEEDED(Intro, draw_caption),
    };
}

// Every screen state the game switches to: built (its own screen registered)
// or still waiting for its feature (nothing, or the stand-in that leads on).
struct StateScreen {
    // Passed to GameState_Handlers to look up the screen, and compared with the state numbers
    // scanned in the second half of the screen test.
    int state;
    const char* name;
    Want want;
    const char* waits_for;
};

// Read in both directions: each row must have a registered frame handler, and each registered
// state in the scanned range must have a row here or in kUnlistedStates.
const StateScreen kScreens[] = {
    {kStateMainMenu, "main menu", Want::Set, ""},
    {kStatePlay, "play", Want::Set, ""},
    {kStateEndOfLevel, "end of level", Want::Set, ""},
    {kStateGarden, "garden", Want::Set, ""},
    {kStateShop, "shop", Want::Set, ""},
    {kStateIntro, "intro", Want::Set, ""},
};

// The loop's own placeholder while the window is away draws nothing by design.
constexpr int kUnlistedStates[] = {kStateAway};

// Counts the rows whose table text equals the given name. The comparison is by content, since one
// side is a std::string, and its bool result adds 0 or 1. For "CounterHooks", which has a single
// row, the result is 1.
std::size_t CountOf(const std::vector<Slot>& slots, const std::string& table) {
    std::size_t n = 0;
    for (const Slot& s : slots) n += table == s.table;
    return n;
}

// Checks in two steps: first that each row is in the state it asks for, then that the number of
// rows agrees with the size of the table's struct, so a newly added slot cannot be left off the
// list.
TEST(Wiring, EverySlotTheGameNeedsIsSetAtStartUp) {
    testing_support::GameHarness h;
    ASSERT_TRUE(h.Start());
    // Taken after Start, because the rows copy the state of the slots when they are built.
    const std::vector<Slot> slots = AllSlots();
    for (const Slot& s : slots) {
        // The unbraced else pairs with this if because the gtest macros are written to guard
        // against a dangling else. EXPECT rather than ASSERT lets one run report each wrong slot.
        if (s.want == Want::Set) EXPECT_TRUE(s.set) << s.table << "." << s.name << " is needed and nobody sets it";
        else EXPECT_FALSE(s.set) << s.table << "." << s.name << " is set now: list it as NEEDED (it waited for "
                                 << s.waits_for << ")";
    }
    // Every slot of every table is listed: a new slot must be added here.
    EXPECT_EQ(CountOf(slots, "HammerLinks"), sizeof(HammerLinksT) / sizeof(void (*)()));
    // Dividing the struct's size by the size of one pointer gives its slot count, which holds
    // while the struct contains nothing but function pointers. With one row listed, RevealLinksT
    // must be exactly one pointer wide; a second slot would make the quotient 2 and fail here.
    EXPECT_EQ(CountOf(slots, "RevealLinks"), sizeof(RevealLinksT) / sizeof(void (*)()));
    EXPECT_EQ(CountOf(slots, "LevelReport"), sizeof(LevelOutcome) / sizeof(void (*)()));
    EXPECT_EQ(CountOf(slots, "BoxActions"), sizeof(BoxActionsT) / sizeof(void (*)()));
    EXPECT_EQ(CountOf(slots, "CounterHooks"), sizeof(GameCounterHooks) / sizeof(void (*)()));
    // These slots are std::function objects, which are larger than a plain pointer, so the divisor
    // changes with them. A table that switches from one kind of slot to the other needs its
    // divisor changed too.
    EXPECT_EQ(CountOf(slots, "GameBoard.asks"), sizeof(BoardAsks) / sizeof(std::function<void()>));
    EXPECT_EQ(CountOf(slots, "PanelLinks"), sizeof(PanelHooks) / sizeof(std::function<void()>));
    EXPECT_EQ(CountOf(slots, "MenuLinks"), sizeof(MenuHooks) / sizeof(void (*)()));
    EXPECT_EQ(CountOf(slots, "PlayerProfileLinks"), sizeof(PlayerProfileHooks) / sizeof(void (*)()));
    EXPECT_EQ(CountOf(slots, "LoadingPlantLinks"), sizeof(LoadingPlantHooks) / sizeof(void (*)()));
    EXPECT_EQ(CountOf(slots, "Intro"), sizeof(IntroHooks) / sizeof(void (*)()));
}

// Looks at registration only: no screen is entered and no frame is drawn, so it needs nothing
// beyond Start.
TEST(Wiring, EveryScreenTheGameSwitchesToIsItsOwn) {
    testing_support::GameHarness h;
    ASSERT_TRUE(h.Start());
    for (const StateScreen& s : kScreens) {
        // A non-null frame function is what counts as having a screen; the handlers' other members
        // are not examined.
        const StateFn frame = GameState_Handlers(s.state).frame;
        const bool own = frame != nullptr;
        if (s.want == Want::Set) EXPECT_TRUE(own) << "state " << s.state << " (" << s.name << ") has no screen of its own";
        else EXPECT_FALSE(own) << "state " << s.state << " (" << s.name << ") has its screen now: list it as built (it "
                               << "waited for " << s.waits_for << ")";
    }
    // A state registered by nobody listed here is a screen the table misses.
    for (int state = 0; state <= kStateIntro; ++state) {
        // The reverse check walks the state numbers from 0 up to and including kStateIntro, so a
        // state numbered above that is outside its reach unless the loop bound moves with it.
        bool listed = false;
        for (const StateScreen& s : kScreens) listed = listed || s.state == state;
        for (int unlisted : kUnlistedStates) listed = listed || unlisted == state;
        // An unregistered number passes without being listed, so gaps between the states do no
        // harm. Failure needs both a frame function and no entry in either table.
        EXPECT_TRUE(listed || !GameState_Handlers(state).frame) << "state " << state << " is registered: list it";
    }
}

}  // namespace
