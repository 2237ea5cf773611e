/*
 * Forwards the Time functions and the detail clocks to the FrameClock of the current world. No
 * reading is kept here, so a value belongs to whichever world is current at the call.
 */
#include "platform/engine/time.h"

#include <algorithm>

#include "engine/world.h"
#include "platform/engine/routine.h"

namespace rc {
namespace {
FrameClock& clock() {
    return World::current().clock();
}
}  // namespace

namespace Time {
float deltaTime() {
    return clock().deltaTime;
}
float unscaledDeltaTime() {
    return clock().unscaledDeltaTime;
}
float fixedDeltaTime() {
    return FrameClock::fixedStep;
}
double time() {
    return clock().time;
}
double unscaledTime() {
    return clock().unscaledTime;
}
double timeSinceLevelLoad() {
    return clock().sinceLevelLoad;
}
double realtimeSinceStartup() {
    return clock().realtime;
}
long frameCount() {
    return clock().frame;
}
float timeScale() {
    return clock().timeScale;
}
void setTimeScale(float scale) {
    // A negative scale is stored as 0, so time can stop but not run backwards: -1 becomes 0, 0.5
    // stays.
    clock().timeScale = std::max(0.0f, scale);
}
}  // namespace Time

namespace detail {
double scaledNow() {
    return clock().time;
}
double realNow() {
    return clock().realtime;
}
}  // namespace detail

}  // namespace rc
