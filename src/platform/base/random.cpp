/*
 * Maps one stream of 64-bit numbers onto ranges, so the order of calls decides every result.
 */
#include "platform/base/random.hpp"

namespace inkpaw {

int Random::Range(int low, int high) {
    // An empty range takes no number from the stream.
    if (high <= low) return low;
    return low + static_cast<int>(Next() % static_cast<std::uint64_t>(high - low));
}

float Random::Range(float low, float high) {
    constexpr int kFloatBits = 24;
    // The top 24 bits fit a float exactly, which keeps the fraction below 1.
    return low + (high - low) * (static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits));
}

// SplitMix64: the standard library's distributions differ between implementations.
std::uint64_t Random::Next() {
    std::uint64_t z = (_state += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

}  // namespace inkpaw
