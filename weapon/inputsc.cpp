/*
 * Logs every frame the world position of one fixed screen point, measured at the depth of a given
 * interface rectangle.
 */
#include "weapon/inputsc.h"

#include <cstdio>

#include "platform/rendering.h"
#include "platform/ui.h"

namespace rc {
namespace {

const Vector2 probedPoint{0, 24};

const bool registered = registerClass<Inputsc>(
    "Inputsc", [](ClassBuilder<Inputsc>& c) { RC_FIELDS(c, MainCam, myRectT, result); });

}  // namespace

void Inputsc::start() {
    MainCam = Camera::main();
}

void Inputsc::update() {
    const bool found = MainCam && myRectT;
    if (found) {
        // Depth is the z distance from camera to rectangle; when either is unset, the log shows
        // the last result with "False".
        const float depth = myRectT->transform().position().z - MainCam->transform().position().z;
        result = MainCam->screenToWorldPoint(Vector3(probedPoint, depth));
    }
    char line[96];
    std::snprintf(line, sizeof line, "%s (%g, %g, %g)", found ? "True" : "False", result.x,
                  result.y, result.z);
    log::info(line);
}

}  // namespace rc
