// The ambient bed: two layers of one recording that fade in, hold, fade out
// and rest for random times, so the background swells and thins seamlessly.
#pragma once
#include <cstdint>

#include "platform/audio.h"

enum AmbientPhase : int { kAmbientFadeIn = 0, kAmbientHold = 1, kAmbientFadeOut = 2, kAmbientSilence = 3 };

struct AmbientLayer {
    int channel = 0;  // index in AmbientChannels; A and B never share one
    int sound = 0;    // index in AmbientSounds
    int phase = kAmbientSilence;
    std::int32_t timer = 0;  // ms
    float volume = 0.0f;
};

extern plat::Sound AmbientSounds[2];
extern plat::Channel AmbientChannels[2];
extern AmbientLayer AmbientA;
extern AmbientLayer AmbientB;
extern int AmbientLevelEnded;

constexpr const char* kAmbientFile = ".\\sounds\\QZ_Ambient.ogg";

void Ambient_Start();
void Ambient_PlayA();
void Ambient_PlayB();
void Ambient_SwapChannels();
void Ambient_Update();
