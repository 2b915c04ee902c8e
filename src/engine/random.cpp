/*
 * Range and Int share one generator, so a draw by either shifts later ones.
 */
#include "engine/random.hpp"

#include <random>

namespace orvenda::Random {
namespace {

std::mt19937 source;

}  // namespace

float Range(float low, float high) {
    return low + (high - low) * std::uniform_real_distribution<float>{}(source);
}

int Int(int low, int end) {
    // The distribution includes both ends: Int(0, 3) gives 0, 1 or 2.
    return end > low ? std::uniform_int_distribution<int>{low, end - 1}(source) : low;
}

void Seed(std::uint32_t seed) {
    source.seed(seed);
}

}  // namespace orvenda::Random
