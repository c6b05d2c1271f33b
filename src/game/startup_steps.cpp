// The start-up steps that bring the other layers' subsystems up, in the
// order start-up runs them.
#include "startup_steps.h"

#include "board/board.h"
#include "board/board_ops.h"
#include "board/level_refresh.h"
#include "board/piece_images.h"
#include "board/tileset.h"
#include "core/ambient.h"
#include "core/config.h"
#include "core/game_state.h"
#include "core/img_load.h"
#include "core/localization.h"
#include "core/log.h"
#include "core/music.h"
#include "core/sound.h"
#include "fx/fx_bezier.h"
#include "fx/fx_images.h"
#include "fx/fx_init.h"
#include "fx/fx_particles.h"
#include "fx/fx_scene_objects.h"
#include "play_extras_wiring.h"
#include "meta/castle.h"
#include "meta/highscore_screen.h"
#include "meta/highscores.h"
#include "meta/plant_types.h"
#include "meta/water.h"
#include "meta/intro_screen.h"
#include "meta/main_menu.h"
#include "meta/menu_screens.h"
#include "meta/garden.h"
#include "meta/garden_menu.h"
#include "meta/saved_game.h"
#include "meta/shop.h"
#include "meta/tutorial.h"
#include "meta/wallpaper_screen.h"
#include "platform/files.h"
#include "platform/notice.h"
#include "platform/random.h"
#include "play/ingame_menu.h"
#include "play/level_won.h"
#include "play/panel.h"
#include "ui/dlg_images.h"

// The saved match lives in the user's folder the settings just found.
void LoadSettings() {
    CFG_Load();
    Match_SetPaths();
}

// The effect images, then the four localised captions of the win and lose texts.
void LoadEffectImages() {
    FxImages_LoadStartup();
    constexpr int kDynamic = 8;
    FxImgWinText[0] = Img_Load(LocalDir + "fx_txt_you.png", kDynamic, 1, 0);
    FxImgWinText[1] = Img_Load(LocalDir + "fx_txt_win.png", kDynamic, 1, 0);
    FxImgLoseText[0] = Img_Load(LocalDir + "fx_txt_you2.png", kDynamic, 1, 0);
    FxImgLoseText[1] = Img_Load(LocalDir + "fx_txt_lose.png", kDynamic, 1, 0);
}

// Every screen's resources, in the order the screens expect one another.
void GUI_LoadAll() {
    Dlgs_LoadImages();
    MM_Players_Init();
    Opt_Init();
    HSDlg_Init();
    Credits_Init();
    Help_Init();
    MM_Init();
    Wall_Init();
    Tilesets_Init();
    PieceImages_Load();
    Board_LoadTileImages();
    Gfx_Init();
    Panel_Create();
    SM_Create();
    IGMenu_Init();
    WinLevel_Init();
    GfxObj::InitAll();
    Water_LoadTextures();
    Castles_InitAll();
    PlantType::CreateAll(0);
    Garden_LoadImages();
    GM_Create();
    Tut_Init();
    Intro_Start();
    PlayExtras_LoadScreens();
}

// Each subsystem's initialiser, in start-up order.
void Subsystems_Init() {
    Board_Create(GameBoard);
    Board_InitMatch(GameBoard);
    SND_Init();
    HS_LoadOrCreate();
    PlayExtras_InitSubsystems();
    Particles_Init();
    Ambient_Start();
    Bezier_Init();
}

void RefreshLevels() {
    const LevelRefreshReport r =
        LevelRefresh_Run(plat::ExeFolder(), plat::GameRandom(), [](const std::string& line) { Log(line); });
    if (r.triggered && WindowedMode != 0)
        plat::Notice_Show("Orvelanda", "The level files were refreshed: " + std::to_string(r.rewritten) + " written.");
}

void LoadFirstMusic() { Music_LoadTrack(0, 1); }
