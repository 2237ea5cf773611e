/*
 * Waits for a capture flag and then hangs the level's character set under its slab, so that the
 * slab's movement carries the figure. The check runs again on every update, so a level object that
 * turns up late is still picked up.
 */
#include "objects/snow_base.h"

#include "level/game_manager.h"
#include "objects/prop_parts.h"

namespace rc {
namespace {

const bool registered = registerClass<SnowBase>("SnowBase", [](ClassBuilder<SnowBase>& c) {
    RC_FIELDS(c, SnowBasCapture);
    c.statics([] { SnowBase::instance.reset(); });
    c.inspectable();
});

}  // namespace

Ref<SnowBase> SnowBase::instance;

void SnowBase::start() {
    instance = this;
}

void SnowBase::update() {
    if (!SnowBasCapture) return;
    GameManager* level = GameManager::instance.get();
    if (!level || !level->Characters_parent_gamobject || !level->Level43Slab) {
        props::warnOnce(warned_,
                        "SnowBase: no level controller with a character set and a Level43Slab "
                        "to carry it; the figure stays where it is");
        return;
    }
    Transform& figure = level->Characters_parent_gamobject->transform();
    Transform& slab = level->Level43Slab->transform();
    // The flag stays set, so the parent is compared first: the figure is attached once, and again
    // only if something else has moved it to another parent.
    if (figure.parent() != &slab) figure.setParent(&slab, true);
}

}  // namespace rc
