#include "objects/tan.h"

#include <algorithm>
#include <cmath>

namespace rc {
namespace {

// Near its poles the tangent runs to infinity, and a body placed there breaks the physics
// step. A hundred times the reach is far off any screen, so the path still leaves on one
// side and comes back on the other.
constexpr float steepest = 100;

const bool registered =
    registerClass<Tan>("Tan", [](ClassBuilder<Tan>& c) { TrignometricMovement::describePath(c); });

}  // namespace

float Tan::wave(float phase) const {
    const float value = std::tan(phase);
    if (std::isnan(value)) return 0;
    return std::clamp(value, -steepest, steepest);
}

}  // namespace rc
