// The two ambient layers: each fades in to the player's ambient volume,
// holds, fades out and rests for random times, and is restarted whenever its
// sound ends.
#include "core/ambient.h"

#include <utility>

#include "core/frame_timer.h"
#include "core/player_volumes.h"
#include "core/sound.h"
#include "platform/random.h"

// Two looping sounds are faded in and out independently by a small state machine per layer.
// Ambient_Start puts the layers out of step, then Ambient_Update, called each frame, advances the
// phases, restarts a sound that has stopped and passes the volumes to the channels. A layer names
// its sound and channel by index, so channels can be exchanged without touching the rest of its
// state.
plat::Sound AmbientSounds[2];
plat::Channel AmbientChannels[2] = {};
AmbientLayer AmbientA{0, 0, kAmbientSilence, 0, 0.0f};
AmbientLayer AmbientB{1, 1, kAmbientSilence, 0, 0.0f};
int AmbientLevelEnded = 0;

namespace {

constexpr float kFadePerMs = 0.00005f;  // 0.05 of full volume per second
constexpr float kSilentVolume = 0.0001f;
constexpr float kStartVolume = 0.001f;

void PlayLayer(const AmbientLayer& layer) {
    if (AmbientVolume[PlayerCrt] == 0.0f || SoundOff == 1) return;
    plat::Channel ch = AmbientChannels[layer.channel];
    plat::Channel_Cue(ch, AmbientSounds[layer.sound]);
    // The volume is set between cueing and resuming, so the sound does not begin at the channel's
    // previous level.
    plat::Channel_SetVolume(ch, layer.volume);
    plat::Channel_Resume(ch);
}

// The fraction is dropped each frame: 1000 less 16.7 becomes 983.
std::int32_t CountDown(std::int32_t timer) { return static_cast<std::int32_t>(static_cast<float>(timer) - FrameMs); }

void StepLayer(AmbientLayer& l, float target) {
    plat::Random& rnd = plat::GameRandom();
    switch (l.phase) {
    case kAmbientFadeIn:
        // A layer that is already at (or above) the target stays here.
        if (l.volume < target) {
            l.volume += kFadePerMs * FrameMs;
            if (l.volume >= target) {
                l.timer = 3000 + rnd.Int(1, 2000);
                l.phase = kAmbientHold;
            }
        }
        break;
    case kAmbientHold:
        l.timer = CountDown(l.timer);
        if (l.timer < 0) l.phase = kAmbientFadeOut;
        break;
    case kAmbientFadeOut:
        if (l.volume > kSilentVolume) {
            l.volume -= kFadePerMs * FrameMs;
            if (l.volume <= kSilentVolume) {
                l.timer = 1000 + rnd.Int(1, 1000);
                l.phase = kAmbientSilence;
            }
        }
        break;
    case kAmbientSilence:
        l.timer = CountDown(l.timer);
        if (l.timer < 0) l.phase = kAmbientFadeIn;
        break;
    default:
        break;
    }
}

void KeepPlaying(const AmbientLayer& l) {
    plat::Channel ch = AmbientChannels[l.channel];
    // PlayLayer does nothing at ambient volume 0, so the start is tried again each frame until the
    // volume is raised.
    if (!plat::Channel_Playing(ch)) PlayLayer(l);
    plat::Channel_SetVolume(ch, l.volume);
}

}  // namespace

void Ambient_PlayA() { PlayLayer(AmbientA); }
void Ambient_PlayB() { PlayLayer(AmbientB); }

void Ambient_SwapChannels() { std::swap(AmbientA.channel, AmbientB.channel); }

void Ambient_Start() {
    // The exchange happens even when the early return below leaves the phases and timers as they
    // are.
    Ambient_SwapChannels();
    if (AmbientLevelEnded != 0) return;
    AmbientA.sound = 0;
    AmbientB.sound = 1;
    // PlayLayer takes its volume from the layer, so the start volume is stored for the call and
    // reset to 0 afterwards for the fade.
    AmbientA.volume = kStartVolume;
    Ambient_PlayA();
    plat::Channel_SetVolume(AmbientChannels[AmbientA.channel], kStartVolume);
    AmbientA.phase = kAmbientFadeIn;
    AmbientA.volume = 0.0f;
    AmbientA.timer = 0;
    AmbientB.volume = kStartVolume;
    Ambient_PlayB();
    plat::Channel_SetVolume(AmbientChannels[AmbientB.channel], kStartVolume);
    // B begins with a rest while A fades in, which staggers the layers.
    AmbientB.phase = kAmbientSilence;
    AmbientB.volume = 0.0f;
    AmbientB.timer = 1000 + plat::GameRandom().Int(1, 1000);
}

void Ambient_Update() {
    // With sound off, the phases and timers stand still and continue from the same point later.
    if (SoundOff == 1) return;
    float target = AmbientVolume[PlayerCrt];
    StepLayer(AmbientA, target);
    StepLayer(AmbientB, target);
    KeepPlaying(AmbientA);
    KeepPlaying(AmbientB);
}
