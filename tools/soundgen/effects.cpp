// The game's effect sounds, each a short recipe. Pitches come from one
// pentatonic world (D, E, F#, A, B) so effects that overlap stay in tune.
#include "sounds.h"

namespace sg {
namespace {

const std::vector<Partial> kChime = {{1, 1, 0.45}, {2.0, 0.45, 0.3}, {3.0, 0.2, 0.18}, {4.0, 0.08, 0.1}};
const std::vector<Partial> kMetal = {{1, 1, 0.25}, {2.76, 0.5, 0.15}, {5.40, 0.3, 0.08}, {8.93, 0.15, 0.05}};
const std::vector<Partial> kSoftBell = {{1, 1, 0.6}, {2, 0.25, 0.35}, {3.01, 0.1, 0.2}};
const std::vector<Partial> kTriangle = {{1, 1, 1.2}, {2.63, 0.4, 0.9}, {4.95, 0.25, 0.6}, {7.3, 0.12, 0.4}};
const std::vector<Partial> kWood = {{1, 1, 0.05}, {2.3, 0.5, 0.03}, {3.9, 0.3, 0.02}};

Biquad LP(double hz, double q = 0.707) { Biquad b; b.LowPass(hz, q); return b; }
Biquad HP(double hz, double q = 0.707) { Biquad b; b.HighPass(hz, q); return b; }
Biquad BP(double hz, double q) { Biquad b; b.BandPass(hz, q); return b; }

// Notes of the shared scale, as MIDI numbers.
constexpr double D5 = 74, E5 = 76, Fs5 = 78, A5 = 81, B5 = 83, D6 = 86, E6 = 88, Fs6 = 90, A6 = 93;
constexpr double D4 = 62, Fs4 = 66, A4 = 69, B4 = 71, E4 = 64;

// A noise band whose centre sweeps, for whooshes.
void AddSweep(Buffer& out, double start, double length, double hz0, double hz1, double gain, double q, Rng& rng) {
    std::size_t s0 = Frames(start), n = Frames(length);
    if (out.size() < s0 + n) out.resize(s0 + n, 0.0f);
    Biquad bp;
    for (std::size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kRate, k = t / length;
        if (i % 32 == 0) bp.BandPass(hz0 * std::pow(hz1 / hz0, k), q);
        double env = std::sin(kPi * k);
        out[s0 + i] += static_cast<float>(gain * env * env) * bp.Run(rng.Noise());
    }
}

Buffer Click(Rng& rng) {
    Buffer b;
    AddBell(b, 0, 2600, 0.8, {{1, 1, 0.008}, {1.9, 0.5, 0.005}});
    AddNoise(b, 0, 0.01, 0.3, 0.0005, 0.002, HP(3000), rng);
    b.resize(Frames(0.05));
    Finish(b, 0.5, 0.5, 8);
    return b;
}

Buffer ClickGem(Rng& rng) {
    Buffer b;
    AddBell(b, 0, MidiHz(A6), 0.7, {{1, 1, 0.04}, {2.0, 0.3, 0.03}, {3.0, 0.1, 0.02}});
    AddNoise(b, 0, 0.01, 0.15, 0.0005, 0.003, HP(4000), rng);
    Finish(b, 0.55);
    return b;
}

Buffer GemMove(Rng& rng) {
    Buffer b;
    AddSweep(b, 0, 0.26, 500, 2400, 1.0, 1.5, rng);
    Finish(b, 0.5);
    return b;
}

Buffer Error(Rng& rng) {
    Buffer b(Frames(0.28));
    Biquad lp = LP(1100);
    for (std::size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double saw = std::fmod(t * 155, 1.0) * 2 - 1 + std::fmod(t * 164, 1.0) * 2 - 1;
        b[i] = lp.Run(static_cast<float>(0.4 * saw * Swell(t, 0.28, 0.01, 0.08)));
    }
    (void)rng;
    Finish(b, 0.45);
    return b;
}

Buffer Ding(Rng&) {
    // Bright and harmonic: the game replays it down to rate 0.3.
    Buffer b;
    AddBell(b, 0, MidiHz(D6 + 12), 1.0, kChime);
    AddBell(b, 0, MidiHz(D6 + 12) * 1.003, 0.3, {{1, 1, 0.3}});
    Reverb(b, 0.25);
    Finish(b, 0.6);
    return b;
}

Buffer ShieldOut(Rng& rng) {
    Buffer b;
    AddBell(b, 0, 1250, 0.8, kMetal);
    AddBell(b, 0.06, 1580, 0.5, kMetal);
    AddNoise(b, 0, 0.05, 0.4, 0.001, 0.012, BP(5000, 1.2), rng);
    Reverb(b, 0.15);
    Finish(b, 0.6);
    return b;
}

Buffer GlassBreak(Rng& rng) {
    Buffer b;
    AddNoise(b, 0, 0.35, 0.6, 0.001, 0.07, HP(3500), rng);
    for (int i = 0; i < 14; ++i) {
        double t = rng.Range(0, 0.25) * rng.Unit();
        AddBell(b, t, rng.Range(2500, 6500), rng.Range(0.15, 0.4), {{1, 1, rng.Range(0.02, 0.08)}, {2.4, 0.4, 0.02}});
    }
    Reverb(b, 0.2);
    Finish(b, 0.55);
    return b;
}

Buffer Boom(Rng& rng, double size) {
    Buffer b(Frames(1.2 * size));
    Biquad lp;
    for (std::size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        if (i % 64 == 0) lp.LowPass(200 + 2400 * std::exp(-t * 5 / size), 0.8);
        b[i] = lp.Run(rng.Noise()) * Pluck(t, 0.004, 0.28 * size);
    }
    AddGlide(b, 0, 0.8 * size, 110, 42, 0.3, 0.9, 0.003, 0.25 * size);
    Reverb(b, 0.2, 0.75);
    Finish(b, 0.7);
    return b;
}

Buffer TimeAlarm(Rng& rng) {
    Buffer b;
    AddGlide(b, 0, 0.09, 1500, 900, 0.03, 0.8, 0.001, 0.025);
    AddBell(b, 0, MidiHz(A5), 0.3, {{1, 1, 0.06}, {2, 0.2, 0.03}});
    AddNoise(b, 0, 0.01, 0.2, 0.0005, 0.003, BP(3000, 2), rng);
    Finish(b, 0.6);
    return b;
}

Buffer Triangle(Rng&) {
    Buffer b;
    AddBell(b, 0, 2350, 0.8, kTriangle);
    Reverb(b, 0.2);
    Finish(b, 0.5);
    return b;
}

Buffer WinFanfare(Rng& rng) {
    Buffer b;
    const double notes[] = {D5, Fs5, A5, D6};
    for (int i = 0; i < 4; ++i) {
        AddString(b, 0.13 * i, MidiHz(notes[i]), 0.55, 1.4, rng, 0.6);
        AddBell(b, 0.13 * i, MidiHz(notes[i] + 12), 0.18, kSoftBell);
    }
    for (double n : {D5, Fs5, A5, D6, Fs6}) {
        AddFlute(b, 0.6, MidiHz(n), 1.7, 0.1, rng);
        AddString(b, 0.6 + rng.Range(0, 0.03), MidiHz(n - 12), 0.35, 1.8, rng, 0.5);
    }
    AddBell(b, 0.6, MidiHz(A6), 0.25, kSoftBell);
    AddDrum(b, 0.6, 90, 0.5, rng, false);
    Reverb(b, 0.35);
    Finish(b, 0.7);
    return b;
}

Buffer GameOver(Rng& rng) {
    Buffer b;
    const double notes[] = {A4, 67, E4, D4};
    for (int i = 0; i < 4; ++i) {
        AddFlute(b, 0.35 * i, MidiHz(notes[i]), i == 3 ? 1.4 : 0.45, 0.25, rng);
        AddString(b, 0.35 * i, MidiHz(notes[i] - 12), 0.3, 1.2, rng, 0.4);
    }
    AddFlute(b, 1.05, MidiHz(D4 - 12), 1.4, 0.15, rng);
    Reverb(b, 0.35);
    Finish(b, 0.5);
    return b;
}

Buffer ShopMoney(Rng& rng) {
    Buffer b;
    for (int i = 0; i < 7; ++i)
        AddBell(b, 0.03 * i + rng.Range(0, 0.02), rng.Range(2800, 4800), rng.Range(0.3, 0.6), kMetal);
    AddNoise(b, 0, 0.05, 0.2, 0.001, 0.02, BP(2500, 1.0), rng);
    Reverb(b, 0.15);
    Finish(b, 0.6);
    return b;
}

Buffer WaterSpray(Rng& rng) {
    Buffer b(Frames(0.8));
    Biquad hp = HP(2200), lp = LP(7000);
    for (std::size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double wobble = 0.75 + 0.25 * std::sin(kTwoPi * 13 * t);
        b[i] = lp.Run(hp.Run(rng.Noise())) * static_cast<float>(Swell(t, 0.8, 0.08, 0.35) * wobble);
    }
    for (int i = 0; i < 6; ++i) AddGlide(b, rng.Range(0.1, 0.6), 0.05, 700, 1400, 0.04, 0.12, 0.002, 0.02);
    Finish(b, 0.45);
    return b;
}

Buffer IshtarHappy(Rng& rng) {
    Buffer b;
    const double notes[] = {D6, E6, Fs6, A6, D6 + 12};
    for (int i = 0; i < 5; ++i) AddBell(b, 0.09 * i, MidiHz(notes[i]), 0.5, kChime);
    for (double n : {D5, Fs5, A5}) AddFlute(b, 0.1, MidiHz(n), 1.8, 0.12, rng);
    Reverb(b, 0.45, 0.85);
    Finish(b, 0.65);
    return b;
}

Buffer Thunder(Rng& rng) {
    Buffer b(Frames(2.6));
    Biquad lp;
    double crack = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        if (i % 64 == 0) lp.LowPass(150 + 900 * std::exp(-t * 2.5), 0.9);
        if (rng.Unit() < 0.00006) crack = 1.0;
        crack *= 0.9993;
        double env = Pluck(t, 0.05, 0.7) * (0.7 + 0.3 * std::sin(kTwoPi * 3.1 * t));
        b[i] = lp.Run(rng.Noise() * static_cast<float>(env + crack * 0.8));
    }
    AddGlide(b, 0, 1.5, 70, 38, 0.8, 0.4, 0.05, 0.5);
    Reverb(b, 0.3, 0.85);
    Finish(b, 0.7);
    return b;
}

Buffer CountTick(Rng&) {
    Buffer b;
    AddBell(b, 0, MidiHz(E6 + 12), 0.7, {{1, 1, 0.015}, {2, 0.3, 0.01}});
    Finish(b, 0.45, 0.5, 5);
    return b;
}

Buffer CoinAppear(Rng& rng, double base) {
    Buffer b;
    const double steps[] = {0, 2, 4, 7, 9, 12};
    for (int i = 0; i < 6; ++i) AddBell(b, 0.045 * i, MidiHz(base + steps[i]), 0.4, kSoftBell);
    AddNoise(b, 0, 0.3, 0.05, 0.1, 0.2, HP(6000), rng);
    Reverb(b, 0.3);
    Finish(b, 0.55);
    return b;
}

Buffer CoinTake(Rng&) {
    Buffer b;
    AddBell(b, 0, MidiHz(B5 + 12), 0.6, kMetal);
    AddBell(b, 0.08, MidiHz(E6 + 12), 0.7, kMetal);
    Reverb(b, 0.2);
    Finish(b, 0.6);
    return b;
}

Buffer WoodBreak(Rng& rng) {
    Buffer b;
    for (int i = 0; i < 5; ++i) {
        double t = 0.03 * i + rng.Range(0, 0.02);
        AddNoise(b, t, 0.08, 0.7 - 0.1 * i, 0.001, 0.015, BP(rng.Range(600, 1400), 2.0), rng);
        AddBell(b, t, rng.Range(300, 700), 0.3, kWood);
    }
    AddGlide(b, 0, 0.2, 160, 90, 0.05, 0.5, 0.002, 0.05);
    Reverb(b, 0.15);
    Finish(b, 0.65);
    return b;
}

Buffer ChestClose(Rng& rng) {
    Buffer b;
    AddGlide(b, 0, 0.3, 140, 80, 0.06, 0.8, 0.002, 0.07);
    AddNoise(b, 0, 0.08, 0.5, 0.001, 0.02, BP(800, 1.5), rng);
    AddBell(b, 0.12, 1800, 0.35, kMetal);
    AddBell(b, 0.16, MidiHz(A6), 0.2, kSoftBell);
    Reverb(b, 0.15);
    Finish(b, 0.65);
    return b;
}

Buffer BagClose(Rng& rng) {
    Buffer b;
    AddNoise(b, 0, 0.15, 0.7, 0.005, 0.04, LP(1200), rng);
    for (int i = 0; i < 4; ++i) AddBell(b, 0.06 + 0.035 * i, rng.Range(3000, 4500), 0.25, kMetal);
    Reverb(b, 0.12);
    Finish(b, 0.6);
    return b;
}

Buffer TimeStop(Rng& rng) {
    Buffer b;
    AddSweep(b, 0, 1.2, 3000, 400, 0.6, 3.0, rng);
    const double notes[] = {A6, Fs6, E6, D6, B5, A5};
    for (int i = 0; i < 6; ++i) AddBell(b, 0.12 * i, MidiHz(notes[i]), 0.3, kChime);
    AddBell(b, 0.8, MidiHz(D5), 0.4, kTriangle);
    Reverb(b, 0.45, 0.88);
    Finish(b, 0.6);
    return b;
}

Buffer Fireball(Rng& rng) {
    Buffer b;
    AddSweep(b, 0, 0.9, 300, 1800, 0.9, 0.8, rng);
    Buffer crackle(Frames(1.0));
    for (std::size_t i = 0; i < crackle.size(); ++i)
        if (rng.Unit() < 0.004) crackle[i] = rng.Noise() * static_cast<float>(Swell(static_cast<double>(i) / kRate, 1.0, 0.2, 0.5));
    Biquad hp = HP(1500);
    for (std::size_t i = 0; i < crackle.size() && i < b.size(); ++i) b[i] += 0.8f * hp.Run(crackle[i]);
    AddGlide(b, 0.1, 0.9, 90, 55, 0.6, 0.4, 0.1, 0.4);
    Reverb(b, 0.2);
    Finish(b, 0.65);
    return b;
}

Buffer Lightning(Rng& rng) {
    Buffer b(Frames(0.7));
    Biquad bp;
    double burst = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        if (i % 64 == 0) bp.BandPass(4000 * std::exp(-t * 3) + 300, 1.2);
        if (rng.Unit() < 0.0015) burst = 1.0;
        burst *= 0.996;
        b[i] = bp.Run(rng.Noise()) * static_cast<float>((0.3 + burst) * Pluck(t, 0.003, 0.2));
    }
    AddGlide(b, 0, 0.5, 900, 180, 0.4, 0.15, 0.002, 0.15);
    Finish(b, 0.6);
    return b;
}

Buffer Shuffle(Rng& rng) {
    Buffer b;
    for (int i = 0; i < 8; ++i) {
        AddSweep(b, 0.08 * i, 0.12, 800 + 150 * i, 2200 + 150 * i, 0.5, 2.0, rng);
        AddBell(b, 0.08 * i + 0.05, MidiHz((i % 2 ? A5 : E5) + 12), 0.12, kSoftBell);
    }
    Reverb(b, 0.2);
    Finish(b, 0.55);
    return b;
}

Buffer Chroma(Rng& rng) {
    Buffer b;
    const double scale[] = {D5, E5, Fs5, A5, B5, D6, E6, Fs6, A6, D6 + 12};
    for (int i = 0; i < 10; ++i) AddBell(b, 0.07 * i, MidiHz(scale[i]), 0.35, kChime);
    AddSweep(b, 0, 1.0, 1000, 6000, 0.25, 2.0, rng);
    Reverb(b, 0.4, 0.85);
    Finish(b, 0.6);
    return b;
}

Buffer ChainDestroy(Rng& rng) {
    Buffer b;
    for (int i = 0; i < 8; ++i) AddBell(b, 0.07 * i + rng.Range(0, 0.02), rng.Range(900, 1700), 0.45, kMetal);
    AddNoise(b, 0, 0.6, 0.15, 0.005, 0.15, HP(4000), rng);
    Reverb(b, 0.2);
    Finish(b, 0.6);
    return b;
}

Buffer Rocks(Rng& rng, double size) {
    Buffer b;
    for (int i = 0; i < 6; ++i) {
        double t = 0.1 * i * size + rng.Range(0, 0.03);
        AddNoise(b, t, 0.25, 0.7, 0.002, 0.05 * size, LP(rng.Range(500, 1100)), rng);
        AddGlide(b, t, 0.25, 120, 60, 0.1, 0.4, 0.002, 0.06);
    }
    Reverb(b, 0.2);
    Finish(b, 0.65);
    return b;
}

Buffer ManaTake(Rng& rng) {
    Buffer b;
    AddGlide(b, 0, 0.35, MidiHz(A5), MidiHz(D6 + 12), 0.2, 0.6, 0.01, 0.12);
    AddGlide(b, 0, 0.35, MidiHz(A5) * 1.005, MidiHz(D6 + 12) * 1.005, 0.2, 0.3, 0.01, 0.12);
    AddBell(b, 0.15, MidiHz(Fs6), 0.3, kSoftBell);
    (void)rng;
    Reverb(b, 0.3);
    Finish(b, 0.55);
    return b;
}

Buffer ManaAppear(Rng& rng) {
    Buffer b;
    for (int i = 0; i < 5; ++i) AddBell(b, rng.Range(0, 0.3), MidiHz(i % 2 ? Fs6 : A6) * rng.Range(0.998, 1.002), 0.25, kSoftBell);
    AddSweep(b, 0, 0.45, 2000, 5000, 0.15, 3.0, rng);
    Reverb(b, 0.35);
    Finish(b, 0.5);
    return b;
}

Buffer ManaFull(Rng& rng) {
    Buffer b;
    for (double n : {D5, Fs5, A5, D6}) {
        AddBell(b, 0, MidiHz(n), 0.3, kChime);
        AddFlute(b, 0.02, MidiHz(n), 1.1, 0.1, rng);
    }
    Reverb(b, 0.4);
    Finish(b, 0.6);
    return b;
}

Buffer Hammer(Rng& rng, double weight) {
    Buffer b;
    AddGlide(b, 0, 0.4 * weight, 160 / weight, 70 / weight, 0.08, 0.9, 0.001, 0.09 * weight);
    AddNoise(b, 0, 0.06, 0.6, 0.0005, 0.012, BP(2500 / weight, 1.0), rng);
    AddBell(b, 0.005, 1400 / weight, 0.3, kMetal);
    Reverb(b, 0.2);
    Finish(b, 0.7);
    return b;
}

Buffer FourGem(Rng& rng) {
    Buffer b;
    const double notes[] = {D6, Fs6, A6};
    for (int i = 0; i < 3; ++i) {
        AddBell(b, 0.08 * i, MidiHz(notes[i]), 0.5, kChime);
        AddString(b, 0.08 * i, MidiHz(notes[i] - 12), 0.25, 0.6, rng, 0.6);
    }
    Reverb(b, 0.3);
    Finish(b, 0.6);
    return b;
}

Buffer GetHammer(Rng& rng) {
    Buffer b;
    AddString(b, 0, MidiHz(A4), 0.5, 0.5, rng, 0.6);
    AddString(b, 0.14, MidiHz(D5), 0.6, 0.8, rng, 0.6);
    AddBell(b, 0.14, MidiHz(D6), 0.3, kChime);
    AddBell(b, 0.14, MidiHz(A6), 0.15, kSoftBell);
    Reverb(b, 0.3);
    Finish(b, 0.6);
    return b;
}

}  // namespace

std::vector<EffectRecipe> EffectRecipes() {
    return {
        {"click.wav", Click},
        {"click_gem.ogg", ClickGem},
        {"gem_move.ogg", GemMove},
        {"error1.wav", Error},
        {"ding1.wav", Ding},
        {"shieldout.wav", ShieldOut},
        {"glass_breaking2.ogg", GlassBreak},
        {"explo3.wav", [](Rng& r) { return Boom(r, 1.0); }},
        {"bub_timealarm.ogg", TimeAlarm},
        {"triangle1.wav", Triangle},
        {"winlevel.ogg", WinFanfare},
        {"gameover.ogg", GameOver},
        {"qar_usemoney_shop01.ogg", ShopMoney},
        {"qar_use_waterpest01.ogg", WaterSpray},
        {"qar_ishtar02_happy.ogg", IshtarHappy},
        {"qar_ishtar01_angry.ogg", Thunder},
        {"qar_count_collected01.ogg", CountTick},
        {"ts2_coin_appears01.ogg", [](Rng& r) { return CoinAppear(r, A5 + 12); }},
        {"ts2_coin_appears02.ogg", [](Rng& r) { return CoinAppear(r, D5 + 12); }},
        {"ts2_coin_take01.ogg", CoinTake},
        {"ts2_woodbox_break01.ogg", WoodBreak},
        {"ts2_treasure_chest_close_01.ogg", ChestClose},
        {"ts2_treasure_bag_close_01.ogg", BagClose},
        {"ts2_spell_time_stop01.ogg", TimeStop},
        {"ts2_spell_fireball01.ogg", Fireball},
        {"ts2_spell_lightning01.wav", Lightning},
        {"ts2_spell_shuffle01.ogg", Shuffle},
        {"ts2_spell_chroma_frenzy01.ogg", Chroma},
        {"ts2_spell_chain_destroy01.ogg", ChainDestroy},
        {"ts2_spell_boulders_destroy01.ogg", [](Rng& r) { return Rocks(r, 1.4); }},
        {"ts2_spell_bomb01.ogg", [](Rng& r) { return Boom(r, 1.5); }},
        {"ts2_mana_take01.ogg", ManaTake},
        {"ts2_mana_appears01.ogg", ManaAppear},
        {"ts2_mana_bar_full01.ogg", ManaFull},
        {"hammer01.ogg", [](Rng& r) { return Hammer(r, 1.0); }},
        {"hammer02.ogg", [](Rng& r) { return Hammer(r, 1.4); }},
        {"4gem.ogg", FourGem},
        {"boulder.ogg", [](Rng& r) { return Rocks(r, 0.6); }},
        {"gethammer.ogg", GetHammer},
    };
}

}  // namespace sg
