/*
 * Collisions and triggers both lead to touch, which sets SnowBasCapture on the current SnowBase
 * when the name of the object touched contains "Bases". Without a SnowBase instance the touch has
 * no effect beyond a warning.
 */
#include "objects/base_capture_script.h"

#include <string>

#include "objects/snow_base.h"
#include "platform/physics.h"

namespace rc {
namespace {

const bool registered =
    registerClass<BaseCaptureScript>("BaseCaptureScript", [](ClassBuilder<BaseCaptureScript>&) {});

}  // namespace

void BaseCaptureScript::onCollisionEnter2D(const Collision2D& collision) {
    if (collision.collider) touch(collision.collider->gameObject());
}

void BaseCaptureScript::onTriggerEnter2D(Collider2D& other) {
    touch(other.gameObject());
}

void BaseCaptureScript::touch(const GameObject& other) {
    if (other.name().find("Bases") == std::string::npos) return;
    if (SnowBase::instance) {
        SnowBase::instance->SnowBasCapture = true;
        return;
    }
    if (!noPlatformTold_)
        log::warning("BaseCaptureScript: a base was touched, but no platform has started");
    // Contacts can repeat, so each script logs the warning once.
    noPlatformTold_ = true;
}

}  // namespace rc
