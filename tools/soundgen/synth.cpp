// Building blocks of the synthesiser.
#include "synth.h"

#include <algorithm>

namespace sg {

// Sounds are built by summing: each Add function lengthens a mono buffer as needed and mixes its
// part in with +=, so parts may overlap, while the noise-driven ones draw from the caller's Rng,
// which makes their call order decide the noise each gets. Finishing steps then rework the whole
// buffer in place: Reverb lengthens it for the tail, Finish trims, fades and scales it, and
// WrapTail folds it into a loop. Pan moves mono parts into a stereo mix that must already have its
// full size, on which ReverbStereo, Normalise and EdgeFade work without changing the length.
float Swell(double t, double length, double attack, double release) {
    if (t < 0 || t > length) return 0.0f;
    double g = 1.0;
    if (t < attack) g = t / attack;
    // The lower ramp wins where attack and release overlap. With length 0.1, attack 0.08 and
    // release 0.05, t = 0.07 gives min(0.875, 0.6) = 0.6. A zero attack or release never reaches
    // its division, because t is already within 0..length.
    if (t > length - release) g = std::min(g, (length - t) / release);
    return static_cast<float>(g);
}

// Dividing by a0 here lets Run leave that term out. The sample history is untouched, so retuning a
// running filter carries on from its past samples.
void Biquad::Set(double b0, double b1, double b2, double a0, double a1, double a2) {
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

void Biquad::LowPass(double hz, double q) {
    // The clamp, 20 to 19845 Hz, keeps w below pi, where the filter stays stable for any positive
    // q.
    double w = kTwoPi * std::clamp(hz, 20.0, kRate * 0.45) / kRate, c = std::cos(w), a = std::sin(w) / (2 * q);
    Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + a, -2 * c, 1 - a);
}

void Biquad::HighPass(double hz, double q) {
    double w = kTwoPi * std::clamp(hz, 20.0, kRate * 0.45) / kRate, c = std::cos(w), a = std::sin(w) / (2 * q);
    // The b terms sum to zero, so a constant offset is removed, while the gain at the top of the
    // band is 1.
    Set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + a, -2 * c, 1 - a);
}

void Biquad::BandPass(double hz, double q) {
    double w = kTwoPi * std::clamp(hz, 20.0, kRate * 0.45) / kRate, c = std::cos(w), a = std::sin(w) / (2 * q);
    Set(a, 0, -a, 1 + a, -2 * c, 1 - a);
}

namespace {
// Never shortens, so a brief part added to a long buffer leaves the rest intact.
void Grow(Buffer& out, std::size_t n) {
    if (out.size() < n) out.resize(n, 0.0f);
}
}  // namespace

void AddBell(Buffer& out, double start, double hz, double gain, const std::vector<Partial>& partials, double attack) {
    double longest = 0;
    for (const Partial& p : partials) longest = std::max(longest, p.decay);
    // All partials run for five time constants of the slowest one, by when it has fallen to e^-5,
    // about 0.7%.
    std::size_t s0 = Frames(start), n = Frames(longest * 5.0 + attack);
    Grow(out, s0 + n);
    for (const Partial& p : partials) {
        double f = hz * p.ratio;
        // Partials near or above half the sample rate would fold back as false lower tones.
        if (f > kRate * 0.45) continue;
        double w = kTwoPi * f / kRate;
        for (std::size_t i = 0; i < n; ++i) {
            double t = static_cast<double>(i) / kRate;
            out[s0 + i] += static_cast<float>(gain * p.gain * Pluck(t, attack, p.decay) * std::sin(w * static_cast<double>(i)));
        }
    }
}

void AddGlide(Buffer& out, double start, double length, double hz0, double hz1, double glide, double gain,
              double attack, double decay) {
    std::size_t s0 = Frames(start), n = Frames(length);
    Grow(out, s0 + n);
    double phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kRate;
        double k = std::min(1.0, t / glide);
        // Equal times give equal pitch ratios: from 100 to 400 Hz, k = 0.5 gives 200 Hz. Both
        // pitches must be above zero.
        double f = hz0 * std::pow(hz1 / hz0, k);
        // The phase is accumulated because the frequency changes; computing it from f * t would
        // bend the pitch wrongly.
        phase += kTwoPi * f / kRate;
        out[s0 + i] += static_cast<float>(gain * Pluck(t, attack, decay) * Swell(t, length, 0.0, 0.01) * std::sin(phase));
    }
}

void AddString(Buffer& out, double start, double hz, double gain, double length, Rng& rng, double brightness) {
    // The loop holds whole frames, so pitch is quantised: 440 Hz needs 100.2 and gets 100. Two is
    // the least that gives each sample a distinct neighbour.
    std::size_t period = std::max<std::size_t>(2, static_cast<std::size_t>(kRate / hz));
    std::vector<float> line(period);
    // A softened noise burst: fewer harsh highs.
    float prev = 0;
    for (auto& v : line) {
        float x = rng.Noise();
        prev = prev + static_cast<float>(brightness) * (x - prev);
        v = prev;
    }
    std::size_t s0 = Frames(start), n = Frames(length);
    Grow(out, s0 + n);
    std::size_t idx = 0;
    float last = 0;
    for (std::size_t i = 0; i < n; ++i) {
        float cur = line[idx];
        float next = line[(idx + 1) % period];
        // Averaging neighbours dulls the tone on each trip round the line, and 2 * 0.4985 = 0.997
        // sets the loss per trip. Higher notes make more trips per second, so they die away
        // sooner.
        float v = 0.4985f * (cur + next);
        line[idx] = v;
        idx = (idx + 1) % period;
        // Gentle low-pass on the output for a warmer, gut-string tone.
        last += 0.6f * (cur - last);
        out[s0 + i] += static_cast<float>(gain) * last * Swell(static_cast<double>(i) / kRate, length, 0.002, 0.05);
    }
}

void AddFlute(Buffer& out, double start, double hz, double length, double gain, Rng& rng) {
    std::size_t s0 = Frames(start), n = Frames(length);
    Grow(out, s0 + n);
    Biquad breath;
    breath.BandPass(hz * 2.0, 2.0);
    // A random vibrato phase keeps layered flutes from wavering in step.
    double phase = 0, vib = rng.Range(0, kTwoPi);
    for (std::size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kRate;
        // Vibrato deepens over 0.4 s to 0.6% of the pitch, about 2.6 Hz either way at 440 Hz.
        double depth = std::min(1.0, t / 0.4) * 0.006;
        double f = hz * (1.0 + depth * std::sin(kTwoPi * 5.0 * t + vib));
        phase += kTwoPi * f / kRate;
        double tone = std::sin(phase) + 0.25 * std::sin(2 * phase) + 0.08 * std::sin(3 * phase);
        // The caps total 70% of the length, so the ramps never meet: a 0.2 s note gets 0.06 s up
        // and 0.08 s down.
        double env = Swell(t, length, std::min(0.12, length * 0.3), std::min(0.25, length * 0.4));
        out[s0 + i] += static_cast<float>(gain * env * (tone + 0.5 * breath.Run(rng.Noise() * 0.3f)));
    }
}

// The filter is taken by value, so its history advances in a copy and the caller's filter can
// start another burst unchanged.
void AddNoise(Buffer& out, double start, double length, double gain, double attack, double decay, Biquad filter,
              Rng& rng) {
    std::size_t s0 = Frames(start), n = Frames(length);
    Grow(out, s0 + n);
    for (std::size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kRate;
        float env = Pluck(t, attack, decay) * Swell(t, length, 0, std::min(0.02, length / 4));
        out[s0 + i] += static_cast<float>(gain) * env * filter.Run(rng.Noise());
    }
}

void AddDrum(Buffer& out, double start, double hz, double gain, Rng& rng, bool rim) {
    if (rim) {
        Biquad bp;
        bp.BandPass(hz * 6, 3.0);
        AddNoise(out, start, 0.12, gain * 1.6, 0.001, 0.03, bp, rng);
        AddGlide(out, start, 0.15, hz * 3.1, hz * 2.9, 0.05, gain * 0.3, 0.001, 0.04);
    } else {
        // The drop in pitch gives the thump: at hz = 100 it falls from 160 to 100 Hz in 50 ms.
        AddGlide(out, start, 0.6, hz * 1.6, hz, 0.05, gain, 0.002, 0.18);
        Biquad lp;
        lp.LowPass(900, 0.7);
        AddNoise(out, start, 0.08, gain * 0.6, 0.001, 0.02, lp, rng);
    }
}

namespace {

// A delay line feeding back on itself. `store` low-passes the feedback, so highs fade faster than
// lows; feedback must stay below 1 or the echoes never die.
struct Comb {
    std::vector<float> buf;
    std::size_t i = 0;
    float store = 0;
    float Run(float x, float feedback, float damp) {
        float y = buf[i];
        store = y * (1 - damp) + store * damp;
        buf[i] = x + store * feedback;
        i = (i + 1) % buf.size();
        return y;
    }
};

// An impulse of 1 comes out as -1 at once, then as 1, 0.5, 0.25 and so on, one buffer length
// apart, which thickens the combs' echoes.
struct AllPass {
    std::vector<float> buf;
    std::size_t i = 0;
    float Run(float x) {
        float b = buf[i];
        float y = -x + b;
        buf[i] = x + b * 0.5f;
        i = (i + 1) % buf.size();
        return y;
    }
};

struct Plate {
    std::vector<Comb> combs;
    std::vector<AllPass> passes;
    explicit Plate(int spread) {
        // Unequal lengths, about 25 to 34 ms, keep the echoes from piling up on one beat.
        for (int d : {1116, 1188, 1277, 1356, 1422, 1491}) combs.push_back(Comb{std::vector<float>(static_cast<std::size_t>(d + spread)), 0, 0});
        for (int d : {556, 441, 341}) passes.push_back(AllPass{std::vector<float>(static_cast<std::size_t>(d + spread)), 0});
    }
    float Run(float x, float room, float damp) {
        float y = 0;
        for (auto& c : combs) y += c.Run(x * 0.05f, room, damp);
        for (auto& p : passes) y = p.Run(y);
        return y;
    }
};

}  // namespace

void Reverb(Buffer& x, double wet, double room, double damp) {
    // The added silence must come first: it gives the echoes 0.8 s to ring out in.
    x.resize(x.size() + Frames(0.8), 0.0f);
    Plate p(0);
    for (auto& v : x) v = static_cast<float>(v * (1 - wet * 0.5) + wet * p.Run(v, static_cast<float>(room), static_cast<float>(damp)));
}

void ReverbStereo(Stereo& s, double wet, double room, double damp) {
    // Both plates hear the same mono sum; 23 extra frames per delay make the right side differ,
    // which widens the sound.
    Plate pl(0), pr(23);
    for (std::size_t i = 0; i < s.size(); ++i) {
        float in = 0.5f * (s.l[i] + s.r[i]);
        float l = pl.Run(in, static_cast<float>(room), static_cast<float>(damp));
        float r = pr.Run(in, static_cast<float>(room), static_cast<float>(damp));
        s.l[i] = static_cast<float>(s.l[i] * (1 - wet * 0.4) + wet * l);
        s.r[i] = static_cast<float>(s.r[i] * (1 - wet * 0.4) + wet * r);
    }
}

void Finish(Buffer& x, double peak, double fadeInMs, double fadeOutMs) {
    // Trim the tail once it is 60 dB down: the game's channels are better
    // spent than on inaudible decays.
    float top = 0;
    for (float v : x) top = std::max(top, std::fabs(v));
    std::size_t end = x.size();
    while (end > 0 && std::fabs(x[end - 1]) < top * 1e-3f) --end;
    // An empty buffer becomes 64 silent frames. An all-zero one keeps its length, since nothing is
    // below a threshold of zero.
    x.resize(std::max<std::size_t>(end, 64));
    // A gentle DC blocker.
    float px = 0, py = 0;
    for (auto& v : x) {
        // Only changes pass in full; a constant offset shrinks by 0.9995 per frame, a time
        // constant of about 45 ms.
        float y = v - px + 0.9995f * py;
        px = v;
        py = y;
        v = y;
    }
    // Fades follow the blocker, which can shift the ends away from zero. Capped at a quarter each,
    // they cannot overlap.
    std::size_t fi = std::min(x.size() / 4, Frames(fadeInMs / 1000.0));
    std::size_t fo = std::min(x.size() / 4, Frames(fadeOutMs / 1000.0));
    for (std::size_t i = 0; i < fi; ++i) x[i] *= static_cast<float>(i) / static_cast<float>(fi);
    for (std::size_t i = 0; i < fo; ++i) x[x.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fo);
    // The peak is measured again because the blocker and fades have altered it.
    float m = 0;
    for (float v : x) m = std::max(m, std::fabs(v));
    if (m > 0)
        for (auto& v : x) v *= static_cast<float>(peak / m);
}

void WrapTail(Buffer& x, std::size_t loopFrames) {
    // The modulo folds a tail longer than the loop repeatedly: with a loop of 100, frame 230 lands
    // on 30. loopFrames must not be zero.
    for (std::size_t i = loopFrames; i < x.size(); ++i) x[(i - loopFrames) % loopFrames] += x[i];
    x.resize(loopFrames);
}

void Normalise(Stereo& s, double peak) {
    float m = 0;
    // One peak for both channels keeps the left-right balance.
    for (std::size_t i = 0; i < s.size(); ++i) m = std::max({m, std::fabs(s.l[i]), std::fabs(s.r[i])});
    if (m <= 0) return;
    float k = static_cast<float>(peak / m);
    for (std::size_t i = 0; i < s.size(); ++i) {
        s.l[i] *= k;
        s.r[i] *= k;
    }
}

void Pan(Stereo& out, const Buffer& mono, double pan, double gain) {
    // The squared gains sum to gain squared at any position: centre gives 0.707 each, -1 gives
    // left only.
    double l = std::cos((pan + 1) * kPi / 4) * gain, r = std::sin((pan + 1) * kPi / 4) * gain;
    // A part longer than the mix is cut at its end.
    std::size_t n = std::min(out.size(), mono.size());
    for (std::size_t i = 0; i < n; ++i) {
        out.l[i] += static_cast<float>(mono[i] * l);
        out.r[i] += static_cast<float>(mono[i] * r);
    }
}

void EdgeFade(Stereo& s, std::size_t n) {
    // Limiting n to half the length keeps any frame from being faded twice.
    n = std::min(n, s.size() / 2);
    for (std::size_t i = 0; i < n; ++i) {
        float k = static_cast<float>(i) / static_cast<float>(n);
        s.l[i] *= k;
        s.r[i] *= k;
        s.l[s.size() - 1 - i] *= k;
        s.r[s.size() - 1 - i] *= k;
    }
}

}  // namespace sg
