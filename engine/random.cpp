#include "platform/engine/random.h"

#include <random>
#include <utility>

namespace rc::Random {
namespace {

std::mt19937_64& engine() {
    static std::mt19937_64 source(0x5eed);
    return source;
}

// Our own mapping from raw bits, so that a seed gives the same numbers with every
// standard library.
double unit() {
    return static_cast<double>(engine()() >> 11) * 0x1.0p-53;
}

}  // namespace

void seed(std::uint64_t value) {
    engine().seed(value);
}

int range(int min, int max) {
    if (max < min) std::swap(min, max);
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
    return static_cast<int>(min + static_cast<std::int64_t>(engine()() % span));
}

float range(float min, float max) {
    return min + static_cast<float>(unit()) * (max - min);
}

float value() {
    return static_cast<float>(unit());
}

}  // namespace rc::Random
