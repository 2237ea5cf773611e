#pragma once
// The engine's single seedable random source.

#include <cstdint>

namespace rc::Random {

void seed(std::uint64_t seed);
/// A whole number uniformly in min..max, both included. With max < min the two swap.
int range(int min, int max);
/// A float uniformly in [min, max].
float range(float min, float max);
/// A float uniformly in [0, 1].
float value();

}  // namespace rc::Random
