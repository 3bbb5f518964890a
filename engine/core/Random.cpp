/*
 * Advances a 64-bit linear congruential state and scrambles its old value into 32 output bits.
 * Integer and float draws alike go through NextUInt, so the order of calls decides what a seeded
 * run yields.
 */
#include "engine/core/Random.h"

#include "engine/core/Engine.h"

namespace engine {

void Random::Seed(std::uint64_t seed) {
    state_ = 0;
    // The increment must be odd for the state to run through its full period of 2^64.
    increment_ = (seed << 1u) | 1u;
    NextUInt();
    state_ += 0x853c49e6748fea9bULL + seed;
    NextUInt();
}

std::uint32_t Random::NextUInt() {
    std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + increment_;
    auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorShifted >> rot) | (xorShifted << ((32u - rot) & 31u));
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps the draw unbiased for spans that do not divide 2^32.
    std::uint32_t threshold = (0u - span) % span;
    // For span 10 the threshold is 2^32 mod 10 = 6: draws 0 to 5 are repeated, leaving 4294967290
    // values, a multiple of 10.
    std::uint32_t r = NextUInt();
    while (r < threshold) r = NextUInt();
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(r % span));
}

float Random::Value() { return static_cast<float>(NextUInt() >> 8) / static_cast<float>(1u << 24); }

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

Random& Random::Shared() { return Engine::Current().Rng(); }

}  // namespace engine
