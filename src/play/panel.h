// The play screen's side panel and top bar: the menu button, the hammer's
// place, eight spell buttons around the mana orb, the hourglass's place, the
// treasure chest and the counters of level, lives, score, money and
// resources.
#pragma once
#include <array>
#include <functional>
#include <vector>

#include "core/point.h"
#include "play/panel_rules.h"
#include "ui/gui_btn.h"

constexpr int kPanelButtons = 10;  // 0 menu, 1 hammer, 2..9 the spells
// The panel's buttons; the tutorial reads and changes them.
extern std::array<GUIBtnRef, kPanelButtons> PanelSpellBtns;
extern int PanelHoverBtn;  // index of the button under the pointer this frame, -1 none
extern ManaPulse PanelPulse;
extern ChestState PanelChest;

// What the panel draws or calls of the parts built beside it. Each is set at
// start-up by the game; the hammer and hourglass draw themselves.
struct PanelHooks {
    std::function<void(int button)> tutOnBtnUpdate;
    std::function<int()> colorResCap;      // the level's collection cap
};
extern PanelHooks PanelLinks;

// Where the chest of a treasure level (0..3) is drawn.
Point Panel_ChestPos(int level);
// Once, while the screens' resources load: buttons, images and chests.
void Panel_Create();
// At every level start: chest, drop-down panel and hourglass back to their start.
void Panel_Reset();
// Before the board: the panel's backgrounds.
void Panel_DrawBackground();
// After the pieces: buttons, orb, frame, texts, hourglass, chest, hammer, tooltip.
void Panel_Frame();
// The in-game menu (Esc does the same).
void Panel_Btn_Menu();
// Blinks of the mana orb (the mana counter asks for six at its ceiling).
void Panel_StartManaPulse(int count);
void Panel_DrawTooltip();
// What the panel draws as a level starts: its frame, orb and the chest of that treasure level.
void Panel_Pictures(std::vector<plat::Image*>& out, int treasure_level);
// Whether a non-void cell holds a chained piece (Chain Destroy's button).
bool Panel_BoardHasChains();
