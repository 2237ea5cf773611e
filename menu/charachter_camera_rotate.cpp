/*
 * Registers the showroom camera by name; its fields and behaviour come from `OrbitCamera`, its
 * starting values from the constructor.
 */
#include "menu/charachter_camera_rotate.h"

#include "platform/ui.h"

namespace rc {
namespace {

const bool registered = registerClass<CharachterCameraRotate>(
    "CharachterCameraRotate",
    [](ClassBuilder<CharachterCameraRotate>& c) { OrbitCamera::describe(c); });

}  // namespace
}  // namespace rc
