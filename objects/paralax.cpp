#include "objects/paralax.h"

#include <cstdio>
#include <string>

#include "platform/input.h"
#include "platform/ui.h"

namespace rc {
namespace {

const bool registered = registerClass<Paralax>("Paralax", [](ClassBuilder<Paralax>& c) {
    RC_FIELDS(c, gyroEnabled, Cameraobject, texts);
    c.inspectable();
});

// A quaternion as the scene editor prints one: "(x, y, z, w)", one decimal each.
std::string quaternionText(const Quaternion& q) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f, %.1f)", q.x, q.y, q.z, q.w);
    return text;
}

}  // namespace

// This platform reports no gyroscope, so the camera is only placed in its container and
// never turned; the turning half waits for a platform that reads a device's attitude.
void Paralax::start() {
    GameObject* container = GameObject::create("camera container");
    container->transform().setPosition(transform().position());
    transform().setParent(&container->transform(), true);
    Cameraobject = container;
    const bool hasGyroscope = Input::gyroscopeAvailable();
    log::info(hasGyroscope ? "Paralax: the device has a gyroscope"
                           : "Paralax: the device has no gyroscope");
    gyroEnabled = false;
}

void Paralax::update() {
    if (texts) texts->text = quaternionText(transform().localRotation());
}

}  // namespace rc
