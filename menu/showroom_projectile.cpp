/*
 * Schedules its own destruction on starting, then moves by speed times frame time, so the default
 * values carry it about 540 points in 0.6 seconds.
 */
#include "menu/showroom_projectile.h"

#include "platform/ui.h"

namespace rc {
namespace {

const bool registered = registerClass<ShowroomProjectile>(
    "ShowroomProjectile",
    [](ClassBuilder<ShowroomProjectile>& c) { RC_FIELDS(c, speed, lifetime); });

}  // namespace

void ShowroomProjectile::start() {
    GameObject::destroy(&gameObject(), lifetime);
}

void ShowroomProjectile::update() {
    if (auto* rect = getComponent<RectTransform>())
        rect->anchoredPosition.x += speed * Time::deltaTime();
}

}  // namespace rc
