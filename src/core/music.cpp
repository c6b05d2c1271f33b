// The music: tracks loaded on first use, restarted by the game when they end
// (the mixer never loops), cross-faded between two channels.
#include "core/music.h"

#include <algorithm>

#include "core/ambient.h"
#include "core/frame_timer.h"
#include "core/game_state.h"
#include "core/player_volumes.h"
#include "core/sound.h"
#include "core/sound_hooks.h"
#include "platform/random.h"

plat::Sound MusicTracks[kMusicTrackCount];
plat::Channel MusicChannels[3] = {};
int MusicChCrt = 0;
int MusicChOld = 1;
int MusicTrackCrt = 0;
float MusicVolNew = 0.0f;
float MusicVolOld = 0.0f;
int MusicChangePending = 0;

namespace {

constexpr const char* kTrackFiles[kMusicTrackCount] = {
    ".\\sounds\\orvelanda_01.ogg", ".\\sounds\\orvelanda_02.ogg", ".\\sounds\\orvelanda_03.ogg",
    ".\\sounds\\orvelanda_04.ogg", ".\\sounds\\orvelanda_05.ogg",
    ".\\sounds\\orvelanda_02.ogg",  // a second copy of track 1
};
constexpr float kFadeInPerSecond = 0.15f;
constexpr float kFadeOutPerSecond = 0.3f;

float PlayerMusicVolume() { return MusicVolume[PlayerCrt]; }

}  // namespace

const char* Music_TrackFile(int track) { return track >= 0 && track < kMusicTrackCount ? kTrackFiles[track] : ""; }

int Music_LoadTrack(int track, int mode) {
    Music_ShowLoadingNote(mode);
    MusicTrackCrt = track;
    if (!MusicTracks[track]) MusicTracks[track] = SND_Load(kTrackFiles[track], 0);
    return 1;
}

int Music_Play(int track, int crossFade) {
    float v = PlayerMusicVolume();
    if (v == 0.0f || SoundOff == 1) return -1;
    MusicTrackCrt = track;
    if (crossFade) {
        Music_LoadTrack(track, 0);
        std::swap(MusicChCrt, MusicChOld);
        // The outgoing track fades from where it is: one still fading in
        // would otherwise jump up to the full volume first.
        float outgoing = plat::Channel_Playing(MusicChannels[MusicChOld])
                             ? plat::Channel_Volume(MusicChannels[MusicChOld]) : v;
        MusicVolOld = std::min(v, outgoing);
        MusicVolNew = 0.0f;
    } else if (!MusicTracks[track]) {
        // Only a track played before can loop; load it rather than play nothing.
        MusicTracks[track] = SND_Load(kTrackFiles[track], 0);
    }
    plat::Channel ch = MusicChannels[MusicChCrt];
    // Cued paused so the first samples already have the volume: a cross-fade
    // starts from silence instead of a burst at full volume.
    plat::Channel_Cue(ch, MusicTracks[track]);
    plat::Channel_SetVolume(ch, crossFade ? MusicVolNew : v);
    plat::Channel_Resume(ch);
    return track;
}

void Music_PlayTrack(int track) {
    int r = Music_Play(track, 1);
    if (r != -1) MusicTrackCrt = r;
}

void Music_Next() { Music_PlayTrack((MusicTrackCrt + 1) % kMusicTrackCount); }

void MusicCrossFadeRandom() {
    if (MusicChangePending == 0) return;
    int track = plat::GameRandom().Int(0, kMusicTrackCount - 2);
    if (track >= MusicTrackCrt) ++track;  // any of the other five
    Music_PlayTrack(track);
}

void MusicLoadNextDebug() {
    Music_LoadTrack(MusicTrackCrt, 2);
    MusicTrackCrt = MusicTrackCrt >= 3 ? 0 : MusicTrackCrt + 1;
}

void Music_Update() {
    if (SoundOff == 1) return;
    float v = PlayerMusicVolume();
    if (GameState == kStateMainMenu &&
        (MusicTrackCrt != 0 || !plat::Channel_Playing(MusicChannels[MusicChCrt]))) {
        Music_Play(0, MusicTrackCrt == 0 ? 0 : 1);
    }
    if (!plat::Channel_Playing(MusicChannels[MusicChCrt])) Music_Play(MusicTrackCrt, 0);

    // The current channel ends the pass at V, or at the fade-in volume while fading in.
    plat::Channel cur = MusicChannels[MusicChCrt];
    float curVolume = v;
    if (MusicVolNew < v && plat::Channel_Playing(cur)) {
        curVolume = MusicVolNew;
        MusicVolNew = std::min(v, MusicVolNew + kFadeInPerSecond * FrameSec);
    }
    plat::Channel_SetVolume(cur, curVolume);

    plat::Channel& old = MusicChannels[MusicChOld];
    if (MusicVolOld > 0.0f) {
        if (plat::Channel_Playing(old)) plat::Channel_SetVolume(old, MusicVolOld);
        MusicVolOld = std::max(0.0f, MusicVolOld - kFadeOutPerSecond * FrameSec);
    }
    if (MusicVolOld <= 0.0f && plat::Channel_Playing(old)) {
        plat::Channel_Free(old);
        old = plat::Channel_Alloc();
    }
}

void SND_MuteMusicAmbient() {
    if (SoundOff == 1) return;
    plat::Channel_SetVolume(MusicChannels[0], 0.0f);
    plat::Channel_SetVolume(MusicChannels[1], 0.0f);
    plat::Channel_SetVolume(AmbientChannels[AmbientA.channel], 0.0f);
    plat::Channel_SetVolume(AmbientChannels[AmbientB.channel], 0.0f);
    plat::Channel_SetVolume(MusicChannels[VoiceOverChannel], 0.0f);
}
