/*
 * Looks up a controller's parameters by name and tells how long one loop of a state lasts, one
 * second when it has no clip.
 */
#include "engine/animation/animator_controller.h"

namespace rc {

int AnimatorController::parameterIndex(std::string_view name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

float AnimatorController::stateLength(int state) const {
    const int clip = states[static_cast<std::size_t>(state)].clip;
    return clip < 0 ? 1.0f : clips[static_cast<std::size_t>(clip)].length;
}

}  // namespace rc
