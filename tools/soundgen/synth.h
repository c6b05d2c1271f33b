// The synthesiser's building blocks: oscillators, envelopes, filters, a
// plucked string, a small reverb and the final clean-up every sound gets.
#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

namespace sg {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

using Buffer = std::vector<float>;  // mono

struct Stereo {
    Buffer l, r;
    explicit Stereo(std::size_t n = 0) : l(n, 0.0f), r(n, 0.0f) {}
    std::size_t size() const { return l.size(); }
};

// Seeded, so every build makes the same files.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    std::uint64_t Next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 7;
        s_ ^= s_ << 17;
        return s_;
    }
    double Unit() { return static_cast<double>(Next() >> 11) / 9007199254740992.0; }  // [0,1)
    double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
    int Int(int lo, int hi) { return lo + static_cast<int>(Unit() * (hi - lo + 1)); }
    float Noise() { return static_cast<float>(Unit() * 2.0 - 1.0); }

private:
    std::uint64_t s_;
};

inline std::size_t Frames(double seconds) { return static_cast<std::size_t>(seconds * kRate); }
inline double MidiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Attack then exponential decay: time constant `decay` seconds.
inline float Pluck(double t, double attack, double decay) {
    if (t < 0) return 0.0f;
    if (t < attack) return static_cast<float>(t / attack);
    return static_cast<float>(std::exp(-(t - attack) / decay));
}
// Linear attack, hold, linear release over a total length.
float Swell(double t, double length, double attack, double release);

// Biquad (RBJ cookbook); set once, run per sample.
class Biquad {
public:
    void LowPass(double hz, double q = 0.707);
    void HighPass(double hz, double q = 0.707);
    void BandPass(double hz, double q);
    float Run(float x) {
        double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return static_cast<float>(y);
    }

private:
    void Set(double b0, double b1, double b2, double a0, double a1, double a2);
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A bell or chime: partials (ratio, gain, decay seconds) at a base pitch,
// added into `out` from `start` seconds.
struct Partial {
    double ratio, gain, decay;
};
void AddBell(Buffer& out, double start, double hz, double gain, const std::vector<Partial>& partials,
             double attack = 0.002);
// A sine whose pitch glides exponentially from hz0 to hz1 over `glide` seconds.
void AddGlide(Buffer& out, double start, double length, double hz0, double hz1, double glide, double gain,
              double attack, double decay);
// A Karplus-Strong plucked string.
void AddString(Buffer& out, double start, double hz, double gain, double length, Rng& rng, double brightness = 0.5);
// A reed flute: a few harmonics with vibrato and a little breath.
void AddFlute(Buffer& out, double start, double hz, double length, double gain, Rng& rng);
// Filtered noise shaped by an envelope: a burst, a swoosh, a crackle.
void AddNoise(Buffer& out, double start, double length, double gain, double attack, double decay, Biquad filter,
              Rng& rng);
// A frame drum: a pitched thump with a skin slap.
void AddDrum(Buffer& out, double start, double hz, double gain, Rng& rng, bool rim);

// A small plate reverb (combs and all-passes), mixed in at `wet`.
void Reverb(Buffer& x, double wet, double room = 0.8, double damp = 0.35);
void ReverbStereo(Stereo& s, double wet, double room = 0.8, double damp = 0.35);

// Every effect ends with this: no offset, soft fade at both ends, peak at `peak`.
void Finish(Buffer& x, double peak = 0.7, double fadeInMs = 2.0, double fadeOutMs = 15.0);
// For loops: adds the part after `loopFrames` onto the start and cuts it
// there, so the end runs straight into the beginning.
void WrapTail(Buffer& x, std::size_t loopFrames);
void Normalise(Stereo& s, double peak);
// Adds a mono part into a stereo mix, equal-power panned (-1 left .. 1 right).
void Pan(Stereo& out, const Buffer& mono, double pan, double gain);
// Linear fade over `n` frames at both ends.
void EdgeFade(Stereo& s, std::size_t n);

}  // namespace sg
