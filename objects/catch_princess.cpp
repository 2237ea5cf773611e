/*
 * Sends collisions and triggers alike into touch, which acts on what the other object's tag
 * contains. The three tests are independent, so a tag that contains two of the words sets off both
 * actions. A switch responds to each touch, while the cage is guarded by caught_ and responds
 * once.
 */
#include "objects/catch_princess.h"

#include <string>

#include "level/game_events.h"
#include "level/game_manager.h"
#include "level/level_screen.h"
#include "objects/cutter.h"
#include "platform/animation.h"
#include "platform/physics.h"

namespace rc {
namespace {

const bool registered =
    registerClass<CatchPrincess>("CatchPrincess", [](ClassBuilder<CatchPrincess>&) {});

// Matches part of the tag and minds the case: "Obstacle2" contains "Obstacle", but "obstacle" does
// not.
bool tagHas(const GameObject& object, std::string_view text) {
    return object.tag().find(text) != std::string::npos;
}

}  // namespace

void CatchPrincess::onCollisionEnter2D(const Collision2D& collision) {
    if (collision.collider) touch(collision.collider->gameObject());
}

void CatchPrincess::onTriggerEnter2D(Collider2D& other) {
    touch(other.gameObject());
}

void CatchPrincess::touch(GameObject& other) {
    if (tagHas(other, "switch")) pressSwitch(other);
    if (tagHas(other, "Cage")) reachCage(other);
    if (tagHas(other, "Obstacle"))
        if (auto* blade = other.getComponent<Cutter>()) blade->Charge = true;
}

void CatchPrincess::pressSwitch(GameObject& button) {
    if (Transform* light = button.transform().getChild(0)) light->gameObject().setActive(true);
    GameManager* level = GameManager::instance.get();
    if (level && level->shootareadefault)
        if (auto* animator = level->shootareadefault->getComponent<Animator>())
            animator->setTrigger("move");
    LevelScreen* ui = LevelScreen::instance.get();
    // The light and the shooting area's animation above need no interface, so they happen even
    // without one.
    if (!ui) return;
    ui->FailActive();
    if (ui->level_17) ui->level_17->setActive(false);
}

// The captive is lost once, and only while her loss can still decide the level.
void CatchPrincess::reachCage(GameObject& cage) {
    LevelScreen* ui = LevelScreen::instance.get();
    // Without a level screen there is nobody to ask whether the loss counts, so it does.
    if (caught_ || (ui && !ui->deathCounts())) return;
    caught_ = true;
    GameManager* level = GameManager::instance.get();
    if (level && level->shootarea1) level->shootarea1->setActive(true);
    GameObject::destroy(&cage);
    if (level && level->Princess) GameObject::destroy(level->Princess.get());
    // Set before the event is raised, so that whatever handles the game over already finds it.
    if (ui) ui->fail_ad_bool = true;
    GameEvents::raiseGameOver();
}

}  // namespace rc
