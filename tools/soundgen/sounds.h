// Every sound the game names, as recipes the generator runs.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "synth.h"

namespace sg {

struct EffectRecipe {
    const char* file;  // under sounds/, lower case
    std::function<Buffer(Rng&)> make;
};
std::vector<EffectRecipe> EffectRecipes();

constexpr int kMusicTracks = 5;
// Track i of orvelanda_0{i+1}.ogg: a seamless loop.
Stereo MusicTrack(int index);
// The ambient bed: low wind, sparse water and distant birds, lulling into
// its loop point.
Stereo AmbientBed();
// What would make the game's restart of the bed heard: "" when nothing.
std::string CheckAmbientSeam(const Stereo& bed);
// The intro's voice-over: a sung line over a drone.
Buffer VoiceOver();

// Equal-power cross-fade of the part after `loopFrames` into the start, for
// loops of noise-like material.
void LoopCrossfade(Buffer& x, std::size_t loopFrames, std::size_t fadeFrames);

}  // namespace sg
