// Connects start-up and the main loop to the subsystems built into the game.
#include "board/board.h"
#include "board/board_ops.h"
#include "board/board_platform.h"
#include "board/piece_images.h"
#include "board/tileset.h"
#include "core/ambient.h"
#include "core/config.h"
#include "core/config_bin.h"
#include "core/img_load.h"
#include "core/level_counts.h"
#include "core/localization.h"
#include "core/music.h"
#include "core/player_volumes.h"
#include "core/resources_dir.h"
#include "core/sound.h"
#include "core/text_table.h"
#include "fx/fx_bezier.h"
#include "fx/fx_images.h"
#include "fx/fx_init.h"
#include "fx/fx_particles.h"
#include "game/board_effects_wiring.h"
#include "game/debug_overlay.h"
#include "game/hint_wiring.h"
#include "game/level_links_wiring.h"
#include "game/main_loop.h"
#include "game/play_extras_wiring.h"
#include "game/settings_link.h"
#include "game/specials_wiring.h"
#include "game/startup_steps.h"
#include "game/ui_wiring.h"
#include "meta/highscores.h"
#include "meta/saved_game.h"
#include "platform/audio.h"
#include "play/play_screen.h"
#include "play/play_snapshot.h"
#include "ui/dlg_images.h"

StartupHooks Startup;



namespace {

// The effect images, then the four localised captions of the win and lose texts.
void LoadEffectImages() {
    FxImages_LoadStartup();
    constexpr int kDynamic = 8;
    FxImgWinText[0] = Img_Load(LocalDir + "fx_txt_you.png", kDynamic, 1, 0);
    FxImgWinText[1] = Img_Load(LocalDir + "fx_txt_win.png", kDynamic, 1, 0);
    FxImgLoseText[0] = Img_Load(LocalDir + "fx_txt_you2.png", kDynamic, 1, 0);
    FxImgLoseText[1] = Img_Load(LocalDir + "fx_txt_lose.png", kDynamic, 1, 0);
}

void LoadTexts() { Texts_Init(); }

// Every screen's resources, in the order the screens expect one another.
void GUI_LoadAll() {
    Dlgs_LoadImages();
    Tilesets_Init();
    PieceImages_Load();
    Board_LoadTileImages();
    Gfx_Init();
    PlayExtras_LoadScreens();
}

// Each subsystem's initialiser, in start-up order.
void Subsystems_Init() {
    Board_Create(GameBoard);
    Board_ConnectPlatform(GameBoard);
    Board_InitMatch(GameBoard);
    SND_Init();
    HS_LoadOrCreate();
    PlayExtras_InitSubsystems();
    Particles_Init();
    Ambient_Start();
    Bezier_Init();
}

void LoadFirstMusic() { Music_LoadTrack(0, 1); }

// Back from a suspension the voice-over plays at its own volume, not scaled by the player's music volume.
void RestoreVoiceOver() { plat::Channel_SetVolume(MusicChannels[VoiceOverChannel], VoiceOverVolume); }

void SaveSettings() { CFGBIN_SaveAll(); }

void SaveMatch(int with_board) { Match_Save(GameBoard.LevelCrt, with_board); }

std::string MusicLine() {
    return "Mus Vol =" + std::to_string(MusicVolume[PlayerCrt]) + " - Fade In =" + std::to_string(MusicVolNew) +
           " - Fade out =" + std::to_string(MusicVolOld);
}
std::string UserLine() { return "User=" + std::to_string(PlayerCrt); }
std::string LevelLine() { return "Level=" + std::to_string(GameBoard.LevelCrt); }
std::string ZoomLine() {
    return "zoom X=" + std::to_string(GameBoard.PieceScaleX) + " Y=" + std::to_string(GameBoard.PieceScaleY);
}

void RegisterDebugLines() {
    DebugOverlay_SetLine(20, 130, MusicLine);
    DebugOverlay_SetLine(0, 210, UserLine);
    DebugOverlay_SetLine(0, 250, LevelLine);
    DebugOverlay_SetLine(0, 270, ZoomLine);
}

// The saved match lives in the user's folder the settings just found.
void LoadSettings() {
    CFG_Load();
    Match_SetPaths();
}

}  // namespace

void Game_WireSubsystems() {
    Startup.load_sounds = SND_LoadNamedSounds;
    Startup.load_localization = Localization_Load;
    Startup.load_effect_images = LoadEffectImages;
    Startup.load_settings = LoadSettings;
    Startup.create_play_snapshot = PlayBgSnapshot_Create;
    Startup.load_texts = LoadTexts;
    Startup.enable_levels = Levels_Enable;
    Startup.load_screens = GUI_LoadAll;
    Startup.init_subsystems = Subsystems_Init;
    Startup.load_first_music = LoadFirstMusic;
    Startup.start_music = SND_StartMusicAtStartup;

    Loop.sound_update_delayed = SND_UpdateDelayed;
    Loop.sound_update_dynamic = SND_UpdateDynamic;
    Loop.music_update = Music_Update;
    Loop.ambient_update = Ambient_Update;
    Loop.mute_music_ambient = SND_MuteMusicAmbient;
    Loop.restore_voice_over = RestoreVoiceOver;
    Loop.save_settings = SaveSettings;
    Loop.save_match = SaveMatch;
    Ui_WireIntoLoop();
    RegisterDebugLines();
    LevelFlow_Register();
    LevelLinks_Wire();
    Hints_Wire();
    Specials_Wire();
    BoardEffects_Wire();
    PlayExtras_Wire();
}

void Settings_StoreWindowedMode(int windowed) { CFG_WriteKey("WINDOWED_MODE", std::to_string(windowed)); }
