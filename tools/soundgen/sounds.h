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
// The intro's voice-over: the spoken captions (voice_<picture>.wav in
// `lines_dir`) each at its caption's time, over a soft drone. A missing line
// is reported in `problem`.
Buffer VoiceOver(const std::string& lines_dir, std::string& problem);

// Equal-power cross-fade of the part after `loopFrames` into the start, for
// loops of noise-like material.
void LoopCrossfade(Buffer& x, std::size_t loopFrames, std::size_t fadeFrames);

}  // namespace sg
