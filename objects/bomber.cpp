/*
 * Drops a bomb in the update that finds shoot set. The flag is cleared first, so several requests
 * before one update give a single bomb. ShootTutorial only sets the flag and does its own extra
 * steps; the drop itself still waits for update.
 */
#include "objects/bomber.h"

#include "level/game_manager.h"
#include "level/level_screen.h"
#include "objects/parent_bomb.h"

namespace rc {
namespace {

const bool registered = registerClass<Bomber>("Bomber", [](ClassBuilder<Bomber>& c) {
    RC_FIELDS(c, Bombs, spawnPt, shoot, removeHelpObjectsOnShoot, helpObject);
    RC_OPERATIONS(c, ShootTutorial);
    c.inspectable();
});

}  // namespace

void Bomber::update() {
    if (!shoot) return;
    shoot = false;
    // Without a spawn point the bomb appears where the dropper is, turned as it is.
    const Transform& at = spawnPt ? spawnPt->transform() : transform();
    if (GameObject* bomb = GameObject::instantiate(Bombs.get(), at.position(), at.rotation()))
        if (auto* fuse = bomb->getComponent<ParentBomb>()) fuse->starttime = true;
    if (removeHelpObjectsOnShoot && helpObject) helpObject->setActive(false);
}

void Bomber::ShootTutorial() {
    shoot = true;
    if (GameManager::instance) GameManager::instance->stopTimer = false;
    LevelScreen* ui = LevelScreen::instance.get();
    if (ui && ui->help) GameObject::destroy(ui->help.get());
}

}  // namespace rc
