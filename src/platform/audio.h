// The game's audio: our own mixer behind the system's audio device. Sounds are
// decoded from bytes (Ogg Vorbis, WAV); channels are voices of the mixer that
// are cued paused, given volume, pan, rate and depth, resumed, stopped and
// asked whether they still play. The game thread only ever talks to this
// header; the device callback reads a copy of the channel states.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/store.h"

namespace plat {

constexpr int kMixRate = 44100;     // frames per second of the mix
// Frames per device callback: 23 ms, half of SDL's own default. Each wake of
// the mix costs the process on a still screen, so the block is not smaller.
constexpr int kMixBlock = 1024;
constexpr int kMaxChannels = 160;   // effect pool (128) plus music, voice and ambient
// Sounds whose decoded length exceeds this stay compressed and are decoded
// while they play (music, the ambient bed, the voice-over).
constexpr double kStreamAboveSeconds = 8.0;

struct SoundData;
using Sound = std::shared_ptr<const SoundData>;  // null: no sound

// Decodes a whole sound (or, for a long Ogg, checks it and keeps the bytes
// for streaming). `bytes` must outlive the run unless `copy` is set. On
// failure returns null and fills `error`.
Sound Sound_FromBytes(Bytes bytes, bool copy, std::string* error = nullptr);
// "incbin::name" (the embedded store, read in place) or a plain file path.
Sound Sound_Load(const std::string& path, std::string* error = nullptr);
double Sound_Seconds(const Sound& s);
int Sound_SourceRate(const Sound& s);
int Sound_SourceChannels(const Sound& s);
bool Sound_IsStreamed(const Sound& s);

// The output. Audio_Open starts the system device (SDL_AUDIODRIVER decides
// which: "dummy" runs silently in real time, "disk" writes the mix to
// SDL_DISKAUDIOFILE as 32-bit float stereo). Audio_OpenOffline opens no
// device: the mix advances only through Audio_MixOffline (deterministic tests).
bool Audio_Open();
void Audio_OpenOffline();
void Audio_Close();
bool Audio_IsOpen();
bool Audio_IsOffline();
// Mixes `frames` stereo frames (interleaved L R) into `out`, as the device
// callback would. Offline mode only.
void Audio_MixOffline(float* out, int frames);
// Frees decoders that the mix no longer uses (called by the game each frame;
// cheap). Channel calls do it too.
void Audio_Collect();

// Channels. A handle is never reused for another allocation, so a stale
// handle simply stops working. Allocation fails (kNoChannel) when no output
// is open or every voice is taken.
using Channel = int;
constexpr Channel kNoChannel = 0;

Channel Channel_Alloc();
void Channel_Free(Channel ch);  // stops it first
// Puts the sound on the channel from its start, paused. False for a bad
// channel or no sound.
bool Channel_Cue(Channel ch, const Sound& s);
bool Channel_Play(Channel ch, const Sound& s);  // cue and resume
void Channel_Resume(Channel ch);
void Channel_Pause(Channel ch);
void Channel_Stop(Channel ch);
// Volume 0..1, pan -1 (left) .. 1 (right), rate (1 = as recorded, 0.5 one
// octave lower and twice as long), depth -1..1 (kept, not rendered: the
// mix is plain stereo). Volume and pan glide over a few milliseconds.
void Channel_SetVolume(Channel ch, float v);
void Channel_SetPan(Channel ch, float p);
void Channel_SetRate(Channel ch, float r);
void Channel_SetDepth(Channel ch, float d);
float Channel_Volume(Channel ch);
float Channel_Pan(Channel ch);
float Channel_Rate(Channel ch);
float Channel_Depth(Channel ch);
// A channel plays from its cue until its sound ends or it is stopped
// (a paused channel still counts as playing).
bool Channel_Playing(Channel ch);
int Channel_CountAllocated();

// The pan law: constant power, so a sound keeps its loudness across the
// screen. Gains of the left and right output for a mono source.
void Audio_PanGains(float pan, float& left, float& right);

}  // namespace plat
