// The ambient bed under every screen: low wind with slow gusts, a few
// laps and drops of water and distant bird calls, 24 seconds that loop.
// The game restarts the bed a frame or so after it ends, so the wind lulls
// at the loop point: the gap falls where there is next to nothing to cut.
#include <algorithm>
#include <cmath>

#include "sounds.h"

namespace sg {
namespace {

constexpr double kLoopSeconds = 24.0;
// How long the wind takes to die down into the loop point and rise after it.
constexpr double kLullSeconds = 2.5;
constexpr double kLullDepth = 0.1;  // wind level at the loop point, of its body
// Events keep clear of the lull, reverb tail included.
constexpr double kEventsFrom = 3.0, kEventsTo = 20.5;
// Loudness of the whole bed (RMS of both sides): well under the music, which
// sits near -20 dBFS, so two layers at the default ambient volume stay more
// than 10 dB under the music at its default volume.
constexpr double kBedRmsDb = -33.0;

// A gust shape whose every part repeats a whole number of times a loop.
double Gust(double t, double phase) {
    const double w = kTwoPi / kLoopSeconds;
    return 0.62 + 0.22 * std::sin(2 * w * t + phase) + 0.1 * std::sin(5 * w * t + 2 * phase) +
           0.06 * std::sin(9 * w * t + 3 * phase);
}

// 1 in the body of the loop, easing to kLullDepth at both ends.
double Lull(double t) {
    const double d = std::min(t, kLoopSeconds - t) / kLullSeconds;
    if (d >= 1) return 1;
    const double s = d * d * (3 - 2 * d);
    return kLullDepth + (1 - kLullDepth) * s;
}

// Wind: noise through a low band whose top drifts between about 180 and
// 520 Hz, a little different on each side.
void AddWind(Stereo& bed, std::size_t loop, Rng& rng) {
    const std::size_t warm = Frames(1.0);
    for (int side = 0; side < 2; ++side) {
        Buffer& out = side ? bed.r : bed.l;
        Biquad hp, lp1, lp2;
        hp.HighPass(70);
        for (std::size_t i = 0; i < warm + loop; ++i) {
            // The filters settle for a second before the loop begins.
            const double t = i < warm ? 0.0 : static_cast<double>(i - warm) / kRate;
            if (i % 64 == 0) {
                const double top = 340 + 140 * std::sin(kTwoPi * 2 * t / kLoopSeconds + side) +
                                   40 * std::sin(kTwoPi * 7 * t / kLoopSeconds);
                lp1.LowPass(top, 0.8);
                lp2.LowPass(top * 1.3, 0.6);
            }
            const float v = lp2.Run(lp1.Run(hp.Run(rng.Noise())));
            if (i >= warm) out[i - warm] += static_cast<float>(Gust(t, side * 1.7) * Lull(t)) * v;
        }
    }
}

// Water: now and then a soft lap on a shore to the left, and a few drops.
void AddWater(Stereo& bed, Rng& rng) {
    Buffer water(bed.size(), 0.0f);
    for (double t : {kEventsFrom + 0.4, 11.0, 17.5}) {
        Biquad lp;
        lp.LowPass(rng.Range(380, 520), 0.9);
        AddNoise(water, t, 1.1, 0.9, 0.35, 0.35, lp, rng);
    }
    for (int cluster = 0; cluster < 4; ++cluster) {
        const double t0 = rng.Range(kEventsFrom, kEventsTo - 1.0);
        const int drops = rng.Int(2, 3);
        for (int d = 0; d < drops; ++d) {
            const double hz = rng.Range(550, 900);
            AddGlide(water, t0 + d * rng.Range(0.14, 0.3), 0.07, hz, hz * 1.7, 0.05, rng.Range(0.12, 0.2), 0.003,
                     0.025);
        }
    }
    water.resize(bed.size());
    Pan(bed, water, -0.5, 1.0);
}

// Birds: a handful of short call groups, far off, each from its own side.
void AddBirds(Stereo& bed, Rng& rng) {
    const double starts[] = {4.2, 8.6, 13.1, 19.0};
    for (double t : starts) {
        Buffer bird(bed.size(), 0.0f);
        const double base = rng.Range(2300, 3300);
        const int calls = rng.Int(2, 4);
        for (int c = 0; c < calls; ++c) {
            const double up = rng.Range(1.15, 1.35);
            AddGlide(bird, t + c * rng.Range(0.13, 0.2), 0.1, base, base * up, 0.07, 0.09, 0.01, 0.035);
        }
        bird.resize(bed.size());
        Biquad lp;
        lp.LowPass(4500);
        for (auto& v : bird) v = lp.Run(v);
        Pan(bed, bird, rng.Range(-0.7, 0.7), 1.0);
    }
}

double RmsDb(const Stereo& s) {
    double sum = 0;
    for (std::size_t i = 0; i < s.size(); ++i) sum += double(s.l[i]) * s.l[i] + double(s.r[i]) * s.r[i];
    return 10 * std::log10(std::max(sum / (2.0 * static_cast<double>(s.size())), 1e-20));
}

}  // namespace

Stereo AmbientBed() {
    Rng rng(777);
    const std::size_t loop = Frames(kLoopSeconds);
    Stereo wind(loop);
    AddWind(wind, loop, rng);
    // Water and birds get a little room; the wind is room enough itself.
    Stereo events(loop);
    AddWater(events, rng);
    AddBirds(events, rng);
    ReverbStereo(events, 0.3, 0.75, 0.5);
    Stereo bed(loop);
    for (std::size_t i = 0; i < loop; ++i) {
        bed.l[i] = wind.l[i] + 0.5f * events.l[i];
        bed.r[i] = wind.r[i] + 0.5f * events.r[i];
    }
    // The last few milliseconds of the lull run out to silence.
    EdgeFade(bed, Frames(0.05));
    const float k = static_cast<float>(std::pow(10.0, (kBedRmsDb - RmsDb(bed)) / 20));
    for (std::size_t i = 0; i < loop; ++i) {
        bed.l[i] *= k;
        bed.r[i] *= k;
    }
    return bed;
}

std::string CheckAmbientSeam(const Stereo& bed) {
    // Level of 100 ms blocks, both sides: the blocks at the two ends must
    // match each other and sit far enough under the body that the game's
    // restart gap cannot be heard as a drop.
    const std::size_t block = Frames(0.1);
    if (bed.size() < 8 * block) return "too short to loop";
    auto level = [&](std::size_t from) {
        double sum = 0;
        for (std::size_t i = from; i < from + block; ++i) sum += double(bed.l[i]) * bed.l[i] + double(bed.r[i]) * bed.r[i];
        return 10 * std::log10(std::max(sum / (2.0 * static_cast<double>(block)), 1e-20));
    };
    const double head = level(block), tail = level(bed.size() - 2 * block), body = RmsDb(bed);
    std::string problem;
    if (std::fabs(head - tail) > 3.0) problem += "the level jumps at the loop point; ";
    if (std::max(head, tail) > body - 15.0) problem += "the loop point is too loud for the restart gap; ";
    return problem;
}

}  // namespace sg
