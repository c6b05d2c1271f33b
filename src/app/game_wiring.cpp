// Connects start-up and the main loop to the subsystems built into the game.
#include "app/ambient.h"
#include "app/level_counts.h"
#include "app/main_loop.h"
#include "app/music.h"
#include "app/play_snapshot.h"
#include "app/settings_link.h"
#include "app/sound.h"
#include "app/startup_steps.h"
#include "fx/fx_bezier.h"
#include "fx/fx_images.h"
#include "fx/fx_init.h"
#include "fx/fx_particles.h"
#include "platform/audio.h"
#include "ui/dlg_images.h"
#include "ui/ui_wiring.h"

StartupHooks Startup;

namespace {

// Every screen's resources, in the order the screens expect one another.
void GUI_LoadAll() {
    Dlgs_LoadImages();
    Gfx_Init();
}

// Each subsystem's initialiser, in start-up order.
void Subsystems_Init() {
    SND_Init();
    Particles_Init();
    Ambient_Start();
    Bezier_Init();
}

void LoadFirstMusic() { Music_LoadTrack(0, 1); }

// Back from a suspension the voice-over plays at its own volume, not scaled by the player's music volume.
void RestoreVoiceOver() { plat::Channel_SetVolume(MusicChannels[VoiceOverChannel], VoiceOverVolume); }

}  // namespace

void Game_WireSubsystems() {
    Startup.load_sounds = SND_LoadNamedSounds;
    Startup.load_effect_images = FxImages_LoadStartup;
    Startup.create_play_snapshot = PlayBgSnapshot_Create;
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
    Ui_WireIntoLoop();
}

void Settings_StoreWindowedMode(int) {}
