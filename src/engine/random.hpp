#pragma once

#include <cstdint>

/// The engine's chance, the same in every run that has the same seed.
namespace orvenda::Random {

/// Uniform from `low` to `high`.
float Range(float low, float high);
/// Uniform from `low` up to but without `end`; `low` when that leaves nothing.
int Int(int low, int end);

void Seed(std::uint32_t seed);

}  // namespace orvenda::Random
