// Sounds made in memory for the audio tests (WAV and Ogg Vorbis bytes), and
// measurements of what the mixer rendered.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

// Sine of `hz` at `amp`, `seconds` long, mono (or the same on both sides).
std::vector<float> Sine(float hz, float amp, double seconds, int rate, int channels = 1);

std::vector<std::uint8_t> MakeWav16(const std::vector<float>& interleaved, int rate, int channels);
// 32-bit float samples, kept exactly.
std::vector<std::uint8_t> MakeWavFloat(const std::vector<float>& interleaved, int rate, int channels);
// `serial` tells the links of a chained file apart.
std::vector<std::uint8_t> MakeOgg(const std::vector<float>& interleaved, int rate, int channels, float quality = 0.3f,
                                  int serial = 1234);

// Ogg bytes decoded whole by libvorbisfile: the samples interleaved.
std::vector<float> DecodeOgg(const std::vector<std::uint8_t>& ogg);

// Renders `frames` stereo frames offline.
std::vector<float> Mix(int frames);

// Measurements over a stereo buffer: side 0 left, 1 right; [from, to) frames.
double Rms(const std::vector<float>& stereo, int side, std::size_t from, std::size_t to);
double PeakAbs(const std::vector<float>& stereo, int side, std::size_t from, std::size_t to);
// Frequency from upward zero crossings.
double ZeroCrossHz(const std::vector<float>& stereo, int side, std::size_t from, std::size_t to, int rate);
// Index of the last frame louder than `threshold` on either side, or -1.
long LastAudibleFrame(const std::vector<float>& stereo, float threshold = 1e-4f);
// Largest distance of the left side's first `frames` from a sine of `hz` at
// `amp` that starts at frame 0 (a sound heard from its first sample).
double WorstFromSineStart(const std::vector<float>& stereo, float hz, double amp, int frames, int rate);
// Largest change between neighbouring samples on one side.
double MaxStep(const std::vector<float>& stereo, int side, std::size_t from, std::size_t to);

}  // namespace testing_support
