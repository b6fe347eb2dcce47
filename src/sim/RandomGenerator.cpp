/*
 * Holds four 64-bit words of state, filled from a seed by splitmix64 steps and advanced by Next.
 * Float and Random each take one output and use its top 53 bits.
 */
#include "sim/RandomGenerator.h"

namespace tavones {
namespace {

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void RandomGenerator::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    for (auto& word : s_) {
        x += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = x;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        word = z ^ (z >> 31);
    }
}

std::uint64_t RandomGenerator::Next() {
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

double RandomGenerator::Float() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

std::int64_t RandomGenerator::Random(std::int64_t n) {
    const std::uint64_t u = Next() >> 11;
    if (n <= 0) return 0;
    const unsigned __int128 product = static_cast<unsigned __int128>(u) * static_cast<std::uint64_t>(n);
    // Multiply-shift: u is below 2^53, so u * n >> 53 is below n. For n = 7, u = 2^52 gives 3.
    return static_cast<std::int64_t>(product >> 53);
}

}  // namespace tavones
