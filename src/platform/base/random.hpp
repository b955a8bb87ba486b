#pragma once

#include <cstdint>

namespace inkpaw {

/// A seeded generator that gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// A whole number from `low` up to, but not including, `high`; `low` when that range is empty.
    int Range(int low, int high);
    float Range(float low, float high);

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

/// The generator for looks and sounds, so that they never disturb the numbers that decide play.
class CosmeticRandom : public Random {
public:
    explicit CosmeticRandom(std::uint64_t seed) : Random(~seed) {}
};

}  // namespace inkpaw
