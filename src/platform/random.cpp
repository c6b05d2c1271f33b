/*
 * Advances one integer state by multiply and modulo. Unit scales a step to a fraction, and Int and
 * Real scale that to their range, so each draw costs exactly one step.
 */
#include "platform/random.h"

#include <cmath>

namespace plat {
namespace {
constexpr std::int64_t kModulus = 2147483647;
constexpr std::int64_t kMultiplier = 48271;
}  // namespace

void Random::Seed(std::int64_t seed) {
    // The remainder keeps the sign: -5 stays -5, then becomes 2147483642.
    std::int64_t s = seed % kModulus;
    if (s < 0) s += kModulus;
    if (s == 0) s = 1;
    state_ = static_cast<std::int32_t>(s);
}

std::int32_t Random::Next() {
    state_ = static_cast<std::int32_t>((static_cast<std::int64_t>(state_) * kMultiplier) % kModulus);
    return state_;
}

double Random::Unit() { return static_cast<double>(Next() - 1) / static_cast<double>(kModulus - 1); }

int Random::Int(int lo, int hi) {
    if (lo > hi) {
        int t = lo;
        lo = hi;
        hi = t;
    }
    // Widened before the subtraction, since the full int range spans 2^32 values.
    std::int64_t span = static_cast<std::int64_t>(hi) - lo + 1;
    return static_cast<int>(lo + static_cast<std::int64_t>(Unit() * static_cast<double>(span)));
}

float Random::Real(float lo, float hi) {
    float v = static_cast<float>(lo + Unit() * (static_cast<double>(hi) - lo));
    // Rounding to float may land on hi; stay below it.
    if (hi > lo && v >= hi) v = std::nextafter(hi, lo);
    return v;
}

Random& GameRandom() {
    static Random random;
    return random;
}

}  // namespace plat
