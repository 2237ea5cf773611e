/*
 * Switches its own object off, either at once through gameobject_false or after timeDelay through
 * gameobject_false_calling, which schedules the former by name.
 */
#include "objects/off_gameobject.h"

namespace rc {
namespace {

const bool registered =
    registerClass<Off_gameobject>("Off_gameobject", [](ClassBuilder<Off_gameobject>& c) {
        RC_FIELDS(c, timeDelay);
        RC_OPERATIONS(c, gameobject_false_calling, gameobject_false);
    });

}  // namespace

void Off_gameobject::gameobject_false_calling() {
    invoke("gameobject_false", timeDelay);
}

void Off_gameobject::gameobject_false() {
    gameObject().setActive(false);
}

}  // namespace rc
