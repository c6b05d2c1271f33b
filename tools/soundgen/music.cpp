// The music. Each track is a short piece
// in one mode over a drone: a plucked-string melody made by a seeded random
// walk shaped into phrases, a reed flute, a pad and soft frame drums.
#include <algorithm>
#include <array>

#include "sounds.h"

namespace sg {
namespace {

struct TrackStyle {
    double root;                 // MIDI note of the tonic
    std::array<int, 5> scale;    // steps above the tonic
    double bpm;
    int bars;
    std::uint64_t seed;
    double drumLevel;
    double fluteLevel;
};

// Five moods of one world: D, A, E, G and C, pentatonic and modal.
const TrackStyle kStyles[kMusicTracks] = {
    {62, {0, 2, 3, 7, 9}, 76, 29, 101, 0.30, 0.55},   // menu: D dorian pentatonic, calm
    {57, {0, 2, 4, 7, 9}, 84, 32, 202, 0.45, 0.45},   // A major pentatonic, flowing
    {64, {0, 1, 5, 7, 8}, 72, 27, 303, 0.35, 0.60},   // E with a Phrygian colour
    {55, {0, 2, 5, 7, 10}, 88, 33, 404, 0.50, 0.40},  // G mixolydian, lively
    {60, {0, 3, 5, 7, 10}, 70, 27, 505, 0.25, 0.65},  // C minor pentatonic, dusk
};

double Degree(const TrackStyle& s, int degree) {
    int octave = degree >= 0 ? degree / 5 : -((-degree + 4) / 5);
    int idx = degree - octave * 5;
    return s.root + 12.0 * octave + s.scale[static_cast<std::size_t>(idx)];
}

// A continuous tone whose cycles fit the loop exactly, so the wrap is seamless.
void AddLoopTone(Buffer& out, double hz, double gain, std::size_t loop, double lfoCycles, double lfoPhase) {
    double cycles = std::max(1.0, std::round(hz * static_cast<double>(loop) / kRate));
    double w = kTwoPi * cycles / static_cast<double>(loop);
    double lw = kTwoPi * lfoCycles / static_cast<double>(loop);
    for (std::size_t i = 0; i < loop; ++i) {
        double t = static_cast<double>(i);
        double lfo = 0.65 + 0.35 * std::sin(lw * t + lfoPhase);
        out[i] += static_cast<float>(gain * lfo * (std::sin(w * t) + 0.3 * std::sin(2 * w * t) + 0.1 * std::sin(3 * w * t)));
    }
}

// One phrase: per beat-eighth, a scale degree or a rest.
std::vector<int> MakePhrase(Rng& rng, int eighths, int& degree) {
    std::vector<int> notes(static_cast<std::size_t>(eighths), -100);
    for (int i = 0; i < eighths; ++i) {
        bool strong = i % 4 == 0;
        if (rng.Unit() < (strong ? 0.85 : 0.35)) {
            int step = rng.Int(-2, 2);
            if (step == 0 && rng.Unit() < 0.5) step = rng.Unit() < 0.5 ? -1 : 1;
            degree = std::clamp(degree + step, 3, 12);
            notes[static_cast<std::size_t>(i)] = degree;
        }
    }
    // Phrases come home to the tonic or the fifth.
    notes.back() = -100;
    notes[static_cast<std::size_t>(eighths - 4)] = rng.Unit() < 0.6 ? 5 : 8;
    degree = notes[static_cast<std::size_t>(eighths - 4)];
    return notes;
}

}  // namespace

void LoopCrossfade(Buffer& x, std::size_t loop, std::size_t fade) {
    fade = std::min({fade, loop, x.size() > loop ? x.size() - loop : 0});
    for (std::size_t i = 0; i < fade; ++i) {
        double k = static_cast<double>(i) / static_cast<double>(fade);
        x[i] = static_cast<float>(x[i] * std::sin(k * kPi / 2) + x[loop + i] * std::cos(k * kPi / 2));
    }
    x.resize(loop);
}

Stereo MusicTrack(int index) {
    const TrackStyle& s = kStyles[index];
    Rng rng(s.seed);
    double beat = 60.0 / s.bpm, bar = 4 * beat;
    std::size_t loop = Frames(bar * s.bars);
    std::size_t total = loop + Frames(6.0);
    Buffer drone(total, 0.0f), strings(total, 0.0f), flute(total, 0.0f), pad(total, 0.0f), drums(total, 0.0f),
        bells(total, 0.0f);

    AddLoopTone(drone, MidiHz(s.root - 24), 0.16, loop, 3, 0.0);
    AddLoopTone(drone, MidiHz(s.root - 17), 0.09, loop, 2, 1.7);
    AddLoopTone(drone, MidiHz(s.root - 12), 0.05, loop, 5, 3.1);

    // Four phrases, each four bars, arranged A A' B A.
    const int phraseBars = 4, eighths = phraseBars * 8;
    int degree = 7;
    std::vector<std::vector<int>> phrases;
    for (int p = 0; p < 3; ++p) phrases.push_back(MakePhrase(rng, eighths, degree));
    std::vector<int> variation = phrases[0];
    for (std::size_t i = eighths / 2; i < variation.size(); ++i)
        if (variation[i] > -100 && rng.Unit() < 0.5) variation[i] = std::clamp(variation[i] + rng.Int(-1, 1), 3, 12);
    phrases.push_back(variation);
    const int order[] = {0, 3, 1, 0, 2, 3, 1, 0};

    for (int b = 0; b < s.bars; b += phraseBars) {
        int section = (b / phraseBars) % 8;
        const auto& phrase = phrases[static_cast<std::size_t>(order[section])];
        bool quietBars = b < 2;  // the loop opens with the drone and the pad
        for (int e = 0; e < eighths && b * 8 + e < s.bars * 8; ++e) {
            int n = phrase[static_cast<std::size_t>(e)];
            double t = (b * 8 + e) * beat / 2 + rng.Range(0, 0.012);
            if (n > -100 && !quietBars) {
                AddString(strings, t, MidiHz(Degree(s, n)), 0.32 * (e % 4 == 0 ? 1.0 : 0.75), beat * 2.5, rng, 0.45);
            }
        }
        // The flute answers in the middle sections with long notes.
        if (section == 2 || section == 4 || section == 6) {
            for (int k = 0; k < phraseBars; ++k) {
                double t = (b + k) * bar + beat * rng.Int(0, 1);
                int deg = std::clamp(degree + rng.Int(-2, 3), 5, 13);
                if (b + k < s.bars) AddFlute(flute, t, MidiHz(Degree(s, deg)), bar * 0.9, 0.16, rng);
            }
        }
    }

    // Pad: the tonic chord alternating with a neighbour chord, two bars each.
    for (int b = 0; b < s.bars; b += 2) {
        int base = (b / 2) % 4 == 2 ? 3 : (b / 2) % 4 == 3 ? 4 : 0;
        for (int k : {0, 2, 4}) {
            double hz = MidiHz(Degree(s, base + k) - 12);
            AddFlute(pad, b * bar, hz, bar * 2.2, 0.045, rng);
        }
        if ((b / 2) % 2 == 0) AddBell(bells, b * bar, MidiHz(Degree(s, 10)), 0.08, {{1, 1, 0.8}, {2, 0.3, 0.5}, {3, 0.1, 0.3}});
    }

    // Frame drums: a low "doum" and light rim "teks", in from the third bar.
    for (int b = 2; b < s.bars; ++b) {
        bool breakBar = b % 8 == 7;
        double t0 = b * bar;
        AddDrum(drums, t0, 70, 0.5, rng, false);
        if (!breakBar) {
            AddDrum(drums, t0 + beat * 1.5, 420, 0.18, rng, true);
            AddDrum(drums, t0 + beat * 2, 85, 0.3, rng, false);
            AddDrum(drums, t0 + beat * 3, 400, 0.2, rng, true);
            if (rng.Unit() < 0.5) AddDrum(drums, t0 + beat * 3.5, 440, 0.12, rng, true);
        }
    }
    for (auto* b : {&strings, &flute, &pad, &drums, &bells}) b->resize(total, 0.0f);

    Stereo mix(total);
    Pan(mix, drone, 0.0, 1.0);
    Pan(mix, pad, -0.3, 1.0);
    Pan(mix, strings, 0.25, 1.0);
    Pan(mix, flute, -0.2, s.fluteLevel * 1.6);
    Pan(mix, drums, 0.1, s.drumLevel * 1.6);
    Pan(mix, bells, 0.4, 1.0);
    ReverbStereo(mix, 0.3, 0.82, 0.4);
    WrapTail(mix.l, loop);
    WrapTail(mix.r, loop);
    // The game restarts a track a frame or so after it ends: a few
    // milliseconds of fade at both ends turn that gap into a soft breath.
    EdgeFade(mix, Frames(0.008));
    Normalise(mix, 0.6);
    return mix;
}

}  // namespace sg
