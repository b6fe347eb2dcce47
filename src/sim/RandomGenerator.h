#pragma once

#include <array>
#include <cstdint>

namespace tavones {

// The run's one pseudo-random generator: xoshiro256** seeded by splitmix64.
// Fixed bit for bit so that a seed reproduces a run on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint64_t Next();
    // Uniform in [0, 1) with 53 random bits.
    double Float();
    // Uniform integer in 0..n-1; 0 when n <= 0. Always consumes one Next().
    std::int64_t Random(std::int64_t n);

    const std::array<std::uint64_t, 4>& State() const { return s_; }

private:
    std::array<std::uint64_t, 4> s_{};
};

}  // namespace tavones
