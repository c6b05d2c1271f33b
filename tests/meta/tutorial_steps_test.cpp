// The play screen's tutorial steps from small boards: each one shows on its
// event and closes by what its box asks, so no step leaves the player stuck;
// and the faults a step could cause (a mana gift raising itself, a box opened
// anew each frame, a coin that went, buttons left dead).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/hints.h"
#include "board_picture.h"
#include "core/config.h"
#include "core/config_bin.h"
#include "core/game_state.h"
#include "core/texts.h"
#include "meta/color_res.h"
#include "meta/build_menu.h"
#include "meta/castle_parts.h"
#include "meta/garden_menu.h"
#include "meta/plant.h"
#include "meta/plant_menu.h"
#include "meta/shop.h"
#include "meta/tutorial.h"
#include "meta/tutorial_box.h"
#include "play/game_counters.h"
#include "play/hammer.h"
#include "play/panel.h"
#include "play/spells.h"
#include "support/test_paths.h"
#include "ui/gui_dlg.h"

namespace {

// A board with a three-in-a-row move and room for the specials each row places.
const std::vector<std::string> kBoard = {
    "12312",
    "23121",
    "31213",
    "12131",
    "23312",
};

class TutorialSteps : public ::testing::Test {
protected:
    void SetUp() override {
        CfgBinPath = testing_support::FreshTempDir("tutsteps") + "/config.bin";
        std::fill(std::begin(TutStates), std::end(TutStates), 0);
        PlayerCrt = 0;
        GameState = kStatePlay;
        GamePaused = 0;
        RelaxedMode = 0;
        Dlg_CloseAll();
        for (Tutorial*& t : TutSteps) t = nullptr;
        Tut_RegisterAll();
        Tut_Reset();
        Board_Create(GameBoard);
        GameBoard.rng = &random;  // before the fill draws from it: the last test's source is gone
        boardtest::Fill(GameBoard, kBoard);
        Board_SetGeometry(GameBoard, 40, 40, 60);
        GameBoard.MatchList.clear();
        GameBoard.MatchCount = 0;
        GameBoard.MatchFromSwap = 1;
        GameBoard.LevelWinPhase = 0;
        Mana = 0;
        ManaLevel = 0;
        ColorResLevel = 0;
        ColorResSum = 0;
        for (int s = 0; s < 8; ++s) Spell_SetLevel(GameSpells, s, -1);
        CounterHooks.TutOnManaAdd = Tut_OnManaAdd;
    }
    void TearDown() override {
        Dlg_CloseAll();
        Tut_Reset();
        GamePaused = 0;
        CounterHooks.TutOnManaAdd = nullptr;
        PanelSpellBtns[7].reset();
        Spell_SetLevel(GameSpells, 5, -1);
        GameBoard.rng = rng_before;  // ours goes with the test
    }
    static void Level(int level) { LevelCrt = level; GameBoard.LevelCrt = level; }
    static Piece& At(int x, int y) { return *GameBoard.Cell(x, y).piece_id; }
    static void Done(std::initializer_list<int> steps) {
        for (int s : steps) Tut_State(s) |= 1;
    }
    static void Ok() { TutOkButton ? TutOkButton->On_MouseLeftUp(nullptr) : Tut_CloseDlg(); }
    plat::Random random{7};
    plat::Random* const rng_before = GameBoard.rng;
};

struct StepCase {
    int step;
    int level;
    std::function<void()> arrange;  // the board and counters it needs
    std::function<void()> trigger;  // the event that brings it about
    std::function<void()> close;    // what the player does about its box
};

// Every play step shows on its event and closes by what its box asks.
TEST_F(TutorialSteps, EveryPlayStepShowsAndThenClosesByWhatItAsks) {
    auto none = [] {};
    auto ok = [] { Ok(); };
    auto chains = [](int n) { for (int i = 0; i < n; ++i) Tut_OnChainRemoved(); };
    auto match_at = [](int x, int y, int count) {
        GameBoard.MatchList = {Point{x, y}};
        GameBoard.MatchCount = count;
    };
    const StepCase cases[] = {
        {1, 1, none, [] { Tut_OnLevelEntry(); }, [] { Tut_OnChainRemoved(); }},
        {2, 1, [] { Done({1}); }, [=] { chains(5); }, ok},
        {3, 1, [] { Done({1, 2}); }, [] { Tut_OnTileRemoved(0, 0); }, ok},
        {4, 2, none, [] { Tut_OnLevelEntry(); }, ok},
        {5, 2, [] { At(1, 1).color = kKindCoin1; }, [] { Tut_OnCoinAppear(1, 1); },
         [] { EXPECT_EQ(Tut_OnTableClick(1, 1), 1); }},
        {6, 3, [] { At(2, 0).color = kKindBottomLine; }, [] { Tut_OnBottomLineAppear(2, 0); }, ok},
        {7, 6, [] { At(3, 2).color = kKindManaBottle; }, [] { Tut_OnManaAppear(3, 2); },
         [] { EXPECT_EQ(Tut_OnTableClick(3, 2), 1); }},
        {9, 2, none, [] { Tut_OnHammerAvailable(1); }, [] { Tut_OnHammerPressed(); }},
        {10, 2, [] { Done({9}); }, [] { Tut_OnHammerPressed(); },
         [] { EXPECT_EQ(Tut_OnHammerTable(TutSteps[10]->data1, TutSteps[10]->data2), 1); }},
        {11, 4, [] { Done({4}); GameBoard.Cell(3, 1).proxy = 1; }, [] { Tut_OnLevelEntry(); }, ok},
        {12, 5, [] { Done({4}); At(2, 3).shields_count = 1; }, [] { Tut_OnLevelEntry(); }, ok},
        {13, 6, [] { Done({4}); At(4, 4).shields_count = 2; }, [] { Tut_OnLevelEntry(); }, ok},
        {14, 7, [] { Done({4}); GameBoard.Cell(1, 2).background = 2; }, [] { Tut_OnLevelEntry(); }, ok},
        {16, 3, [=] { At(2, 2).color = kKindMulticolor; match_at(2, 2, 4); }, [] { Tut_OnChainRemoved(); }, ok},
        {17, 3, [=] { Done({16}); At(2, 2).color = kKindLauncher; match_at(2, 2, 5); }, [] { Tut_OnChainRemoved(); },
         ok},
        {18, 3, [] { Done({9}); }, [] { Tut_OnHammerAvailable(1); }, ok},
        {19, 3, [] { Done({9}); }, [] { Tut_OnHammerAvailable(2); }, ok},
        {20, 4, none, [] { Tut_OnHammerAvailable(3); }, ok},
        {22, 2, [] { Done({5}); }, [] { for (int i = 0; i < 6; ++i) Tut_OnTileRemoved(1, 1); }, ok},
        {26, 6, [] { Spell_SetLevel(GameSpells, 5, 0); }, [] { Tut_OnManaAdd(5, 0); }, ok},
        {29, 9, [] { ColorResSum = ColorRes_Cap(); }, [] { Tut_OnColorResAdd(0, 1); }, ok},
        {30, 9, [] { ColorResLevel = 1; ColorResSum = ColorRes_Cap(); }, [] { Tut_OnColorResAdd(2, 1); }, ok},
        {31, 3, [=] { for (auto& c : GameBoard.cells) c.background = 0; match_at(0, 0, 3); }, [=] { chains(10); }, ok},
        {32, 9, [] { At(0, 4).color = kKindTar; }, [] { Tut_OnFrame(); }, ok},
        {33, 3, [=] { GameBoard.LevelWinPhase = 1; match_at(0, 0, 3); }, [=] { chains(10); }, ok},
        {35, 6, [] { Done({26}); Spell_SetLevel(GameSpells, 5, 0); }, [] { Tut_OnManaAdd(3, 1); }, ok},
        {44, 5, [=] { GameBoard.LevelWinPhase = 1; match_at(0, 0, 3); }, [=] { chains(10); }, ok},
        {57, 9, [] { At(4, 0).color = kKindWater; }, [] { Tut_OnCoinAppear(4, 0); },
         [] { EXPECT_EQ(Tut_OnTableClick(4, 0), 1); }},
        {58, 9, [] { At(0, 1).color = kKindPesticide; }, [] { Tut_OnCoinAppear(0, 1); },
         [] { EXPECT_EQ(Tut_OnTableClick(0, 1), 1); }},
    };
    for (const StepCase& c : cases) {
        SetUp();
        Level(c.level);
        c.arrange();
        c.trigger();
        ASSERT_EQ(TutCrt, c.step) << "step " << c.step << " did not show";
        EXPECT_TRUE(Tut_BoxOpen() || c.step == 2) << c.step;
        c.close();
        EXPECT_TRUE(Tut_IsDone(c.step)) << "step " << c.step << " did not close";
        EXPECT_NE(TutCrt, c.step) << c.step;
        EXPECT_EQ(GamePaused, 0) << c.step;
        TearDown();
    }
}

TEST_F(TutorialSteps, TheFirstHintLetsOnlyAMatchingPressThrough) {
    Level(1);
    Tut_OnLevelEntry();
    ASSERT_EQ(TutCrt, 1);
    ASSERT_NE(GameBoard.hint.HintBestDist, -1);
    for (int y = 0; y < GameBoard.TableDY; ++y)
        for (int x = 0; x < GameBoard.TableDX; ++x) {
            bool makes = false;
            for (const auto& n : kHintNeighbours)
                if (Board_IsInside(GameBoard, x + n[0], y + n[1]) &&
                    Hint_TrySwap(GameBoard, x, y, x + n[0], y + n[1]))
                    makes = true;
            EXPECT_EQ(Tut_OnTableClick(x, y), makes ? 1 : 0) << x << "," << y;
        }
    EXPECT_EQ(Tut_OnTableClick(-1, 2), 0) << "off the board nothing passes";
    // The closing match is step 2's first.
    Tut_OnChainRemoved();
    EXPECT_EQ(TutCrt, 2);
    EXPECT_EQ(TutChainCountdown, 4);
}

// The arrow only points from the side, so the words say which way: the
// swap they name, from the cell pointed at, makes a match, on boards whose
// first move goes across and boards whose first move goes up or down.
TEST_F(TutorialSteps, TheFirstHintSaysWhichWayTheSwapGoes) {
    const char* ways[] = {"left", "right", "up", "down"};
    for (int w = 0; w < kTutFirstMoveTextsSize; ++w) TutFirstMoveTexts[w] = ways[w];
    // Boards whose only moves go up and down, and whose only move goes across,
    // each also mirrored.
    const std::vector<std::string> upright_only = {"13344", "41254", "42531", "31414", "53153"};
    const std::vector<std::string> across_only = {"11523", "52442", "22443", "45135", "15335"};
    auto mirrored = [](std::vector<std::string> rows) {
        for (std::string& r : rows) std::reverse(r.begin(), r.end());
        return rows;
    };
    struct Case {
        std::vector<std::string> rows;
        bool across;
    };
    for (const Case& c : {Case{upright_only, false}, Case{mirrored(upright_only), false}, Case{across_only, true},
                          Case{mirrored(across_only), true}}) {
        Tut_Reset();
        Dlg_CloseAll();
        Board_Create(GameBoard);
        GameBoard.rng = &random;
        boardtest::Fill(GameBoard, c.rows);
        Board_SetGeometry(GameBoard, 40, 40, 60);
        Level(1);
        Tut_OnLevelEntry();
        ASSERT_EQ(TutCrt, 1);
        ASSERT_NE(GameBoard.hint.HintBestDist, -1);
        const std::string& text = Tut_Text(1);
        int way = -1;
        for (int w = 0; w < kTutFirstMoveTextsSize; ++w)
            if (text == ways[w]) way = w;
        ASSERT_GE(way, 0) << "the box names a way: " << text;
        EXPECT_EQ(way < 2, c.across) << c.rows[0] << ": " << text;
        const int x = GameBoard.hint.HintBest[0], y = GameBoard.hint.HintBest[1];
        EXPECT_EQ(Hint_TrySwap(GameBoard, x, y, x + kHintNeighbours[way][0], y + kHintNeighbours[way][1]), 1)
            << "the swap the words name, from the cell pointed at, makes a match: " << text;
    }
    // Without a move on the board the box asks for any swap that matches.
    Tut_Reset();
    Dlg_CloseAll();
    EXPECT_EQ(Tut_Text(1), TutTexts[1]);
    for (std::string& t : TutFirstMoveTexts) t.clear();
}

TEST_F(TutorialSteps, TheHammerHintHandsOverToTheStrikeOnTheMarkedCellOnly) {
    Level(2);
    Tut_OnHammerAvailable(1);
    ASSERT_EQ(TutCrt, 9);
    EXPECT_EQ(Tut_OnTableClick(2, 2), 0) << "the board waits for the hammer";
    Tut_OnHammerPressed();
    ASSERT_EQ(TutCrt, 10) << "the same press opens the strike step";
    EXPECT_TRUE(Tut_IsDone(9));
    EXPECT_TRUE(Tut_HammerTableStep());
    const int x = TutSteps[10]->data1, y = TutSteps[10]->data2;
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 2);
    EXPECT_EQ(Tut_OnHammerTable(0, 0), 0);
    EXPECT_EQ(Tut_OnHammerTable(-1, -1), 0);
    EXPECT_EQ(Tut_OnTableClick(x, y), 0);
    EXPECT_EQ(Tut_OnHammerTable(x, y), 1);
    EXPECT_EQ(TutCrt, -1);
}

TEST_F(TutorialSteps, TheManaGiftRaisesTheManaEventOnlyForItself) {
    Level(6);
    Spell_SetLevel(GameSpells, 5, 0);
    Mana_Add(1);  // raises the event; the gift inside it raises it again
    EXPECT_EQ(TutCrt, 26);
    EXPECT_EQ(Mana, ManaCap_For(0) - 1);
    EXPECT_FALSE(Tut_IsDone(35)) << "the nested event reached no other step";
}

TEST_F(TutorialSteps, TheTarBoxWaitsForTheRisenBoardAndStaysOneBoxWithItsOk) {
    Level(9);
    At(0, 4).color = kKindTar;
    // Tar lies on the board from the start: no box while it rises or another box holds the game.
    GameBoard.RevealActive = 1;
    Tut_OnFrame();
    EXPECT_EQ(TutCrt, -1) << "the board is still rising";
    GameBoard.RevealActive = 0;
    GamePaused = 1;
    Tut_OnFrame();
    EXPECT_EQ(TutCrt, -1) << "the level-start box is on show";
    GamePaused = 0;
    Tut_OnFrame();
    ASSERT_EQ(TutCrt, 32);
    const GUIDlgRef box = TutBoxDlg;
    const float arrow_x = TutArrowX;
    for (int i = 0; i < 5; ++i) Tut_OnFrame();
    EXPECT_EQ(TutBoxDlg, box);
    EXPECT_EQ(DlgList.size(), 1u);
    EXPECT_EQ(TutArrowX, arrow_x);
    Ok();
    EXPECT_TRUE(Tut_IsDone(32));
}

TEST_F(TutorialSteps, ACoinThatGoesUntakenLetsTheBoardGo) {
    Level(2);
    At(1, 1).color = kKindCoin1;
    Tut_OnCoinAppear(1, 1);
    ASSERT_EQ(TutCrt, 5);
    Tut_OnFrame();
    EXPECT_EQ(At(1, 1).coin_timer, 10000) << "the coin waits for the player";
    GameBoard.Pieces.Remove(&At(1, 1));  // a match took it
    Tut_OnFrame();
    EXPECT_EQ(TutCrt, -1);
    EXPECT_FALSE(Tut_IsDone(5)) << "it comes again with the next coin";
    EXPECT_EQ(Tut_OnTableClick(3, 3), 1);
}

// On levels 2 and 3 a charge may come before any coin: the coin's step
// leaves it to the charge's own, whose press takes it.
TEST_F(TutorialSteps, AChargeBeforeTheFirstCoinIsLeftToItsOwnStep) {
    Level(2);
    At(2, 1).color = kKindPesticide;
    Tut_OnCoinAppear(2, 1);
    EXPECT_EQ(TutCrt, 58);
    EXPECT_EQ(Tut_OnTableClick(2, 1), 1);
    EXPECT_TRUE(Tut_IsDone(58));
    EXPECT_FALSE(Tut_IsDone(5)) << "the first coin still gets its box";
}

TEST_F(TutorialSteps, TheFireballStepsHandOverOnTheButtonsClick) {
    Level(6);
    Done({26});
    Spell_SetLevel(GameSpells, 5, 0);
    Mana = 200;
    PanelSpellBtns[7] = GUIBtn::Create(7, 660, 120);
    Tut_OnFrame();
    ASSERT_EQ(TutCrt, 27);
    PanelSpellBtns[7]->states |= kBtnClicked;
    Tut_OnBtnUpdate(7);
    EXPECT_TRUE(Tut_IsDone(27));
    ASSERT_EQ(TutCrt, 28);
    EXPECT_EQ(Tut_OnTableClick(-1, 0), 0);
    EXPECT_EQ(Tut_OnTableClick(TutSteps[28]->data1, TutSteps[28]->data2), 1);
    EXPECT_TRUE(Tut_IsDone(28));
}

TEST_F(TutorialSteps, MatchesOnTilesRestartTheCountOfMatchesAwayFromThem) {
    Level(2);
    for (auto& c : GameBoard.cells) c.background = 0;
    GameBoard.MatchList = {Point{0, 0}};
    GameBoard.MatchCount = 3;
    for (int i = 0; i < 9; ++i) Tut_OnChainRemoved();
    GameBoard.Cell(0, 0).background = 1;
    Tut_OnChainRemoved();
    GameBoard.Cell(0, 0).background = 0;
    for (int i = 0; i < 9; ++i) Tut_OnChainRemoved();
    EXPECT_EQ(TutCrt, -1);
    Tut_OnChainRemoved();
    EXPECT_EQ(TutCrt, 31);
}

// Buttons a step turned off come back whenever it stops being current.
// Every step that holds buttons gives them back when it is forgotten (the
// garden or the shop left under it), not only when it closes: no menu keeps
// a dead back button. The menus' own rows hold plain buttons for the test.
struct MenuRows {
    std::array<GUIBtnRef, kGMButtonCount> garden = GM_Buttons;
    std::vector<GUIBtnRef> parts = GB_PartButtons;
    GUIBtnRef build_back = GB_BackButton;
    std::array<GUIBtnRef, kShopButtons> shop = SM_Buttons;
    std::array<GUIBtnRef, kGPButtonCount> plant = GP_Buttons;

    MenuRows() {
        for (int i = 0; i < kGMButtonCount; ++i) GM_Buttons[static_cast<std::size_t>(i)] = Make(i);
        GB_PartButtons.clear();
        for (int i = 0; i < 4; ++i) GB_PartButtons.push_back(Make(i));
        GB_BackButton = Make(99);
        for (int i = 0; i < kShopButtons; ++i) SM_Buttons[static_cast<std::size_t>(i)] = Make(i);
        GP_Buttons.fill(nullptr);
        const int plant_ids[] = {kGPDone,         kGPWater,       kGPPesticide,       kGPBuyWater,
                                 kGPBuyPesticide, kGPFirstFlower, kGPFirstFlower + 1, kGPFirstFlower + 2};
        for (int id : plant_ids) GP_Buttons[static_cast<std::size_t>(id)] = Make(id);
    }
    ~MenuRows() {
        GM_Buttons = garden;
        GB_PartButtons = parts;
        GB_BackButton = build_back;
        SM_Buttons = shop;
        GP_Buttons = plant;
    }
    static GUIBtnRef Make(int id) { return GUIBtn::Create(id, 100 + 40 * id, 10); }
    static int HeldCount() {
        int n = 0;
        auto count = [&n](const GUIBtnRef& b) { n += b && (b->states & kBtnDisabled) ? 1 : 0; };
        for (const GUIBtnRef& b : GM_Buttons) count(b);
        for (const GUIBtnRef& b : GB_PartButtons) count(b);
        count(GB_BackButton);
        for (const GUIBtnRef& b : SM_Buttons) count(b);
        for (const GUIBtnRef& b : GP_Buttons) count(b);
        return n;
    }
};

void NoDraw() {}

TEST_F(TutorialSteps, ButtonsAStepDisabledComeBackWhenItIsForgotten) {
    const MenuRows rows_in_test;
    struct Row {
        int step, screen, level;
        DlgFn top;  // the menu on top of the dialogs, if the step asks
        std::function<void()> bring;
        int held;  // buttons the step holds while shown
    };
    const Row rows[] = {
        {21, kStateGarden, 2, GB_OnUpdate, [] { Tut_OnGardenBuildEntry(); }, 1 + 3},  // back and the other parts
        {24, kStateGarden, 6, GM_OnUpdate, [] { Tut_OnFrame(); }, 5},                 // all but the shop
        // All but the Fireball, Back among them; Back stays off on each press.
        {25, kStateShop, 6, nullptr, [] { Money = 600, Tut_OnLevelEntry(), Tut_OnBtnUpdate(0); }, 14},
        {50, kStateGarden, 7, GP_OnUpdate, [] { Tut_OnFrame(); }, 1 + 2},             // back and both buys
        {51, kStateGarden, 7, GP_OnUpdate, [] { PlantHeld = 1, Tut_OnFrame(); }, 1},  // back
    };
    for (const Row& r : rows) {
        std::fill(std::begin(TutStates), std::end(TutStates), 0);
        for (int s = 0; s < kTutStepSlots; ++s)
            if (s != r.step) Tut_State(s) |= 1;  // only the step under test acts, its forerunners seen
        GameState = r.screen;
        Level(r.level);
        if (r.top) Dlg_Open(nullptr, r.top, NoDraw, 1, 0, 0);
        r.bring();
        ASSERT_EQ(TutCrt, r.step);
        EXPECT_EQ(MenuRows::HeldCount(), r.held) << "step " << r.step;
        Tut_Reset();  // the menu left under the step
        EXPECT_EQ(MenuRows::HeldCount(), 0) << "step " << r.step << " gave its buttons back";
        PlantHeld = 0;
        Money = 0;
        Dlg_CloseAll();
    }
}

// The steps that wait for a menu on top: the garden's shop arrow and the
// plant menu's first flower wait while another dialog covers their menu.
TEST_F(TutorialSteps, AMenuStepWaitsForItsMenuOnTop) {
    const MenuRows rows_in_test;
    const struct {
        int step, level;
        DlgFn menu;
    } cases[] = {{24, 6, GM_OnUpdate}, {50, 7, GP_OnUpdate}};
    for (const auto& c : cases) {
        std::fill(std::begin(TutStates), std::end(TutStates), 0);
        for (int s = 0; s < kTutStepSlots; ++s)
            if (s != c.step) Tut_State(s) |= 1;
        GameState = kStateGarden;
        Level(c.level);
        Dlg_Open(nullptr, c.menu, NoDraw, 1, 0, 0);
        Dlg_Open(nullptr, NoDraw, NoDraw, 1, 0, 0);  // a box over the menu
        Tut_OnFrame();
        EXPECT_EQ(TutCrt, -1) << "step " << c.step << " waits for its menu";
        EXPECT_EQ(MenuRows::HeldCount(), 0) << "step " << c.step;
        Dlg_Close(Dlg_Top());
        Tut_OnFrame();
        EXPECT_EQ(TutCrt, c.step) << "its menu on top again";
        Tut_Reset();
        Dlg_CloseAll();
    }
}

// A thirsty flower pointed at, then gone from the garden (dug up, withered
// away): the step lets it go rather than keep a pointer to a plant no more.
TEST_F(TutorialSteps, AStepLetsGoOfAPlantThatLeavesTheGarden) {
    GameState = kStateGarden;
    Level(6);
    WaterCharges = 2;
    auto flower = std::make_shared<Plant>();
    flower->castle_id = CastleCrt;
    flower->life_state = 2;
    flower->water = 2.0f;
    flower->x = 300;
    flower->y = 400;
    Plants.push_back(flower);
    Tut_OnLevelEntry();
    ASSERT_EQ(TutCrt, 45);
    EXPECT_EQ(TutSteps[45]->p, flower.get());
    flower->Destroy();
    EXPECT_EQ(TutSteps[45]->p, nullptr);
    Tut_OnFrame();  // the garden goes on with the box still up
    EXPECT_EQ(TutCrt, 45);
    Plants.clear();
    WaterCharges = 0;
}

TEST_F(TutorialSteps, TheShopsLastStepKeepsOneBoxAndGivesItsOkBackWhenItGoes) {
    TutOkButton = GUIBtn::Create(0, 0, 0);
    TutOkButton->On_MouseLeftUp = Tut_CloseDlgBtn;
    GameState = kStateShop;
    Level(6);
    Done({25});
    Spell_SetLevel(GameSpells, 5, 0);
    Tut_OnFrame();
    ASSERT_EQ(TutCrt, 34);
    const GUIDlgRef box = TutBoxDlg;
    Tut_OnFrame();
    EXPECT_EQ(TutBoxDlg, box) << "one box, its OK kept";
    EXPECT_NE(TutOkButton->On_MouseLeftUp, Tut_CloseDlgBtn) << "its own OK starts the next level";
    Tut_Reset();  // the shop left another way
    EXPECT_EQ(TutOkButton->On_MouseLeftUp, Tut_CloseDlgBtn);
    TutOkButton.reset();
}

}  // namespace
