// The play screen's keys: the tile-layer cheat, the debug keys (only in debug
// mode; the first entry whose keys are all there acts) and the two keys read
// in any mode.
#include <algorithm>
#include <cstdio>

#include "board/board.h"
#include "board/board_ops.h"
#include "board/hints.h"
#include "board/level.h"
#include "core/mouse_state.h"
#include "core/game_state.h"
#include "fx/fx_pool.h"
#include "platform/input.h"
#include "play/border_draw.h"
#include "play/game_counters.h"
#include "play/hammer.h"
#include "play/level_flow.h"
#include "play/level_flow_links.h"
#include "play/play_screen.h"
#include "play/spells_play.h"

// Switched by the debug key F; PlayScreen_Frame draws the lines for it only while debug mode is
// on.
int PlayFpsShown = 0;

namespace {

namespace vk = plat::vk;
// Function keys have consecutive codes, so each is an offset from F1.
constexpr int kF2 = vk::kF1 + 1, kF6 = vk::kF1 + 5, kF8 = vk::kF1 + 7, kF9 = vk::kF1 + 8, kF10 = vk::kF1 + 9;

bool Held(int key) { return plat::KeyDown(key); }
bool AnyCtrl() { return Held(vk::kLControl) || Held(vk::kRControl) || Held(vk::kControl); }
bool AnyAlt() { return Held(vk::kLMenu) || Held(vk::kRMenu) || Held(vk::kMenu); }
bool AnyShift() { return Held(vk::kLShift) || Held(vk::kRShift) || Held(vk::kShift); }

enum class Mod { None, LCtrl, RCtrl, AnyCtrl };
enum class Trigger { Press, Hold };

bool ModHeld(Mod m) {
    switch (m) {
        case Mod::None: return true;
        case Mod::LCtrl: return Held(vk::kLControl);
        case Mod::RCtrl: return Held(vk::kRControl);
        case Mod::AnyCtrl: return AnyCtrl();
    }
    return false;
}

// Moves by the given number of levels, or back by it with Alt held, and starts the result at once.
// The clamp keeps the number valid: from level 5, Alt with a step of 10 gives 1.
void JumpLevel(int by) {
    Board& b = GameBoard;
    b.LevelCrt = std::clamp(b.LevelCrt + (AnyAlt() ? -by : by), 1, kLevelsTotal);
    Level_Play(0);
}

// A Press entry acts once for a key hit; a Hold entry acts in every frame while the key is down.
// The modifier must be held in either case.
struct DebugKey {
    int key;
    Trigger trigger;
    Mod mod;
    void (*act)();
};

const DebugKey kDebugKeys[] = {
    {kF6, Trigger::Press, Mod::None, [] {
         // Ctrl is tested inside the action, so F6 without it does nothing yet still ends the
         // search for this frame.
         if (Held(vk::kLControl)) Level_LoadByNumber(GameBoard);
     }},
    {'1', Trigger::Press, Mod::None, [] {}},
    {'F', Trigger::Press, Mod::None, [] { PlayFpsShown = PlayFpsShown ? 0 : 1; }},
    {'V', Trigger::Press, Mod::None, [] {
         int free_before = kGfxPoolSize - Gfx_LiveCount();
         std::printf("total number of free parts :%d toat parts : %d\n", free_before, kGfxPoolSize);
         Gfx_ClearAll();
     }},
    {'J', Trigger::Press, Mod::LCtrl, [] { FxOff = FxOff > 0 ? 0 : 1; }},
    {'O', Trigger::Press, Mod::None, [] {
         GameBoard.HintTimer = 0;
         if (!Hint_AutoMove(GameBoard, MouseX, MouseY)) return;
         // A made-up press, with the fields in the order Game_Update fills them: x, y, press,
         // release, moved. It is a local copy, so the real mouse state is not touched by it.
         PointerInput in{-1, -1, 1, 0, 0};
         Swap_Update(GameBoard, in);
     }},
    {'I', Trigger::Press, Mod::None, [] { Flow_Call(LevelReport.Castle_SparklePart, 60000); }},
    {'D', Trigger::Press, Mod::LCtrl, [] {
         GameBoard.TimeLeft = 100000;
         AlarmTriggered = 1;
         Score_Add(20);
         if (Held(vk::kLShift)) Lives = 0;
     }},
    {'H', Trigger::Hold, Mod::LCtrl, [] { Hammer_AddPoints(1); }},
    {'C', Trigger::Press, Mod::LCtrl, [] { Level_Save(GameBoard, "dbg_level.lev"); }},
    {'P', Trigger::Press, Mod::RCtrl, [] {
         Board& b = GameBoard;
         // HoveredCell is used as an index only while HoverValid is set.
         if (b.HoverValid) b.Cell(b.HoveredCell.x, b.HoveredCell.y).proxy = 1;
     }},
    {'9', Trigger::Hold, Mod::RCtrl, [] {
         // Acts on every fourth frame, which slows the change while the key is held: at 60 frames
         // a second it adds 75 mana a second.
         if (FrameCounter % 4 == 0) Mana_Add(5);
     }},
    {'0', Trigger::Hold, Mod::RCtrl, [] {
         if (FrameCounter % 4 == 0) Mana_Add(-5);
     }},
    {'M', Trigger::Press, Mod::RCtrl, [] { ManaLevel_Next(); }},
    {'S', Trigger::Press, Mod::LCtrl, GameSpells_DebugRaise},
    {'K', Trigger::Hold, Mod::RCtrl, [] { Money_Add(5); }},
    {'B', Trigger::Press, Mod::AnyCtrl, GameBorder_ComputeHoles},
    {'T', Trigger::Press, Mod::AnyCtrl, [] { Flow_Call(LevelReport.ColorRes_LevelUp); }},
    {kF10, Trigger::Press, Mod::AnyCtrl, [] { JumpLevel(10); }},
    {kF9, Trigger::Press, Mod::AnyCtrl, [] { JumpLevel(1); }},
    {kF8, Trigger::Press, Mod::AnyCtrl, [] { JumpLevel(5); }},
    {'X', Trigger::Press, Mod::None, [] { std::printf("X pressed\n"); }},
};

}  // namespace

// Clears the background of every cell and, unless left Ctrl is held, moves the win phase on to 2.
// The modifiers are tested before the key hit is read, so a plain S is left for others. Returns
// whether it acted.
bool PlayKeys_TileLayerCheat() {
    if (!(AnyShift() && AnyAlt())) return false;
    if (plat::KeyHit('S') == 0) return false;
    Board& b = GameBoard;
    for (int y = 0; y < b.TableDY; ++y)
        for (int x = 0; x < b.TableDX; ++x) b.Cell(x, y).background = 0;
    if (!Held(vk::kLControl)) b.LevelWinPhase = 2;
    return true;
}

// At most one entry acts in a call, so two debug keys pressed together do not both take effect in
// the same frame.
void PlayKeys_Debug() {
    for (const DebugKey& k : kDebugKeys) {
        // The modifier is tested first so a press without it stays for the next entry.
        if (!ModHeld(k.mod)) continue;
        bool on = k.trigger == Trigger::Hold ? Held(k.key) : plat::KeyHit(k.key) > 0;
        if (!on) continue;
        k.act();
        return;
    }
}

void PlayKeys_AnyMode() {
    // The hit on N is read last, only once both held keys are down, so an N pressed alone is not
    // taken here.
    if (Held(vk::kLControl) && Held('E') && plat::KeyHit('N') > 0) {
        // Both records of bought time are cleared before Level_OnWin runs, so the win is handled
        // as one without bought time.
        GameBoard.TimeCredit = 0;
        TimeBought = 0;
        Level_OnWin();
        return;
    }
    if (Held(vk::kLControl) && plat::KeyHit('R') > 0) {
        LevelResult = 2;
        // The level number is clamped to 1..kLevelsTotal so that it stays a valid index.
        Flow_Records().LevelFails[static_cast<std::size_t>(std::clamp(GameBoard.LevelCrt, 1, kLevelsTotal))] = -1;
        SetGameState(kStateEndOfLevel);
    }
}
