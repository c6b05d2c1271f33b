// Music: six tracks loaded on first use, looped by the program, cross-faded
// on change and forced to track 0 in the main menu; plus the voice channel
// on which the intro speaks.
#pragma once
#include "platform/audio.h"

constexpr int kMusicTrackCount = 6;
constexpr int VoiceOverChannel = 2;  // index in MusicChannels
constexpr float VoiceOverVolume = 0.9f;

extern plat::Sound MusicTracks[kMusicTrackCount];
extern plat::Channel MusicChannels[3];
extern int MusicChCrt;
extern int MusicChOld;
extern int MusicTrackCrt;
extern float MusicVolNew;
extern float MusicVolOld;

const char* Music_TrackFile(int track);
int Music_LoadTrack(int track, int mode);
int Music_Play(int track, int crossFade);
void Music_PlayTrack(int track);
void Music_Next();
// Set while a new level is being started; a resumed level then cross-fades to another track.
extern int MusicChangePending;
// When a change is pending, any of the other tracks with cross-fade.
void MusicCrossFadeRandom();
// The debug key: loads the current track again and moves on to the next of the first four.
void MusicLoadNextDebug();
void Music_Update();
// Silences music, ambient layers and the voice (the window is inactive).
void SND_MuteMusicAmbient();
