// Connects the main loop and the layers to the subsystems built into the game.
#include "board/board.h"
#include "board/board_ops.h"
#include "board/piece_images.h"
#include "board/tileset.h"
#include "core/config.h"
#include "core/img_load.h"
#include "core/level_counts.h"
#include "core/localization.h"
#include "core/music.h"
#include "core/player_volumes.h"
#include "core/resources_dir.h"
#include "core/text_table.h"
#include "fx/fx_bezier.h"
#include "fx/fx_images.h"
#include "fx/fx_init.h"
#include "fx/fx_particles.h"
#include "board_effects_wiring.h"
#include "castle_wiring.h"
#include "garden_wiring.h"
#include "debug_overlay.h"
#include "hint_wiring.h"
#include "level_links_wiring.h"
#include "menu_wiring.h"
#include "play_extras_wiring.h"
#include "plants_wiring.h"
#include "reward_screens_wiring.h"
#include "settings_link.h"
#include "shop_wiring.h"
#include "specials_wiring.h"
#include "spells_wiring.h"
#include "startup_steps.h"
#include "tutorial_wiring.h"
#include "meta/highscores.h"
#include "play/play_screen.h"
#include "play/play_snapshot.h"
#include "ui/dlg_images.h"

namespace {

// Volumes are kept per player, so PlayerCrt picks the entry shown.
std::string MusicLine() {
    return "Mus Vol =" + std::to_string(MusicVolume[PlayerCrt]) + " - Fade In =" + std::to_string(MusicVolNew) +
           " - Fade out =" + std::to_string(MusicVolOld);
}
std::string UserLine() { return "User=" + std::to_string(PlayerCrt); }
std::string LevelLine() { return "Level=" + std::to_string(GameBoard.LevelCrt); }
std::string ZoomLine() {
    return "zoom X=" + std::to_string(GameBoard.PieceScaleX) + " Y=" + std::to_string(GameBoard.PieceScaleY);
}

// None of these positions matches a line the overlay starts with, so all four are added and none
// replaced. Running this again would replace them in place, not double them.
void RegisterDebugLines() {
    DebugOverlay_SetLine(20, 130, MusicLine);
    DebugOverlay_SetLine(0, 210, UserLine);
    DebugOverlay_SetLine(0, 250, LevelLine);
    DebugOverlay_SetLine(0, 270, ZoomLine);
}

}  // namespace

// Game_Main calls this before Game_Startup, so the steps here cannot count on anything start-up
// loads, such as config.bin. They mostly store function pointers in shared tables: the level
// links, castles and garden each fill their own slots of LevelReport. BoardEffects_Wire also
// copies the board's geometry at once; later changes reach the effects through the hook it sets.
void Game_WireSubsystems() {
    RegisterDebugLines();
    LevelFlow_Register();
    LevelLinks_Wire();
    Hints_Wire();
    Specials_Wire();
    BoardEffects_Wire();
    Spells_Wire();
    Castles_Wire();
    Plants_Wire();
    Garden_Wire();
    Shop_Wire();
    Menu_Wire();
    RewardScreens_Wire();
    PlayExtras_Wire();
    Tutorial_Wire();
}

// ToggleWindowed calls this after flipping the mode, so the new value is written, as the text "0"
// or "1".
void Settings_StoreWindowedMode(int windowed) { CFG_WriteKey("WINDOWED_MODE", std::to_string(windowed)); }
