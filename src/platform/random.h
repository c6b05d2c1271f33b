// The game's one random generator: Park-Miller minimal standard with
// multiplier 48271, modulus 2^31 - 1. Integer draws include both bounds (in
// either order); real draws never reach the upper bound.
#pragma once
#include <cstdint>

namespace plat {

class Random {
public:
    explicit Random(std::int32_t seed = 1) { Seed(seed); }

    // A seed of 0 (or a multiple of the modulus) would stick at 0; it becomes 1.
    void Seed(std::int64_t seed);
    std::int32_t State() const { return state_; }

    std::int32_t Next();               // 1 .. 2^31 - 2
    double Unit();                     // [0, 1)
    int Int(int lo, int hi);           // lo..hi inclusive, either order
    float Real(float lo, float hi);    // [lo, hi)
    float Real(float hi) { return Real(0.0f, hi); }

private:
    std::int32_t state_ = 1;
};

// The generator the whole game draws from.
Random& GameRandom();

}  // namespace plat
