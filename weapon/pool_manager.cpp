/*
 * Hands out copies of templates, creating them on demand up to a limit and then cycling through
 * those it has. The three getters differ only in the template slot they use and the field that
 * remembers the result; handOut does the work and picks createCopy or reuseNext. They share one
 * list, one counter and one cursor, so past the limit a getter can return an object that was
 * copied from another getter's template.
 */
#include "weapon/pool_manager.h"

#include "level/level_screen.h"
#include "level/save_keys.h"
#include "level/saved_values.h"
#include "platform/device.h"

namespace rc {
namespace {

constexpr std::string_view projectilePoolName = "LaserPool";
// Gives the level controller time to put in place the interface that holds the guns'
// projectiles.
constexpr float setLaserDelay = 0.15f;

const bool registered = registerClass<PoolManager>("PoolManager", [](ClassBuilder<PoolManager>& c) {
    RC_FIELDS(c, NoOfObjectsToBeCreated, AllObjects, Templates, SlectedIndex,
              currentObjectGenerattionCount, NameToAppend, selected1, selected2, selected3);
    RC_OPERATIONS(c, SetLaser);
    c.statics([] { PoolManager::instance.reset(); });
    c.inspectable();
});

}  // namespace

Ref<PoolManager> PoolManager::instance;

void PoolManager::awake() {
    instance = this;
    invoke("SetLaser", setLaserDelay);
}

GameObject* PoolManager::GetPoolObject() {
    return handOut(0, selected1);
}

GameObject* PoolManager::GetPoolObject2() {
    return handOut(1, selected2);
}

GameObject* PoolManager::GetPoolObject3() {
    return handOut(2, selected3);
}

void PoolManager::SetLaser() {
    if (name() != projectilePoolName) return;
    const auto& lasers = LevelScreen::instance->Lasers;
    const int gun = saved::intInRange(keys::SelectedGun, 0, saved::lastGunIndex, 0);
    if (gun >= static_cast<int>(lasers.size())) {
        log::error("PoolManager: the interface has no projectile for gun " + std::to_string(gun));
        return;
    }
    // All three slots get the same projectile, so the getters copy the same thing from here on.
    // Objects already in AllObjects stay as they are.
    Templates.assign(3, lasers[static_cast<std::size_t>(gun)]);
}

PoolManager* PoolManager::findContaining(std::string_view text) {
    return lastContaining(findObjectsOfType<PoolManager>(), text);
}

PoolManager* PoolManager::lastContaining(const std::vector<PoolManager*>& pools,
                                         std::string_view text) {
    PoolManager* found = nullptr;
    // The loop goes on after a match, so that the last one wins.
    for (PoolManager* pool : pools)
        if (pool->name().find(text) != std::string::npos) found = pool;
    return found;
}

GameObject* PoolManager::handOut(std::size_t templateIndex, Ref<GameObject>& selected) {
    // With the default limit of 300 and no failed copies, requests 1 to 299 create objects and
    // request 300 reuses position 0.
    GameObject* chosen = currentObjectGenerattionCount < NoOfObjectsToBeCreated - 1
                             ? createCopy(templateIndex)
                             : reuseNext(templateIndex);
    selected = chosen;
    if (!chosen) return nullptr;
    chosen->setName(NameToAppend);
    chosen->setActive(true);
    return chosen;
}

GameObject* PoolManager::createCopy(std::size_t templateIndex) {
    GameObject* copy = copyOf(templateIndex);
    if (!copy) return nullptr;
    AllObjects.emplace_back(copy);
    // Reached only after a successful copy, so a missing template uses up none of the limit.
    ++currentObjectGenerattionCount;
    return copy;
}

GameObject* PoolManager::reuseNext(std::size_t templateIndex) {
    if (AllObjects.empty()) return nullptr;
    // The cursor is a registered field and may not fit the list; it then restarts at 0.
    if (SlectedIndex < 0 || SlectedIndex >= static_cast<int>(AllObjects.size())) SlectedIndex = 0;
    Ref<GameObject>& entry = AllObjects[static_cast<std::size_t>(SlectedIndex)];
    // The cursor moves on before the entry is checked, so a failed replacement does not hold up
    // the next request. With 299 entries, 298 is followed by 0.
    SlectedIndex = SlectedIndex + 1 >= static_cast<int>(AllObjects.size()) ? 0 : SlectedIndex + 1;
    if (entry && !entry->destroyPending()) return entry.get();
    // Something destroyed a pooled object instead of switching it off: a fresh copy takes
    // its place, so that the pool keeps handing out objects.
    entry = copyOf(templateIndex);
    return entry.get();
}

GameObject* PoolManager::copyOf(std::size_t templateIndex) const {
    const GameObject* original =
        templateIndex < Templates.size() ? Templates[templateIndex].get() : nullptr;
    if (!original) {
        log::error("PoolManager '" + name() + "': template " + std::to_string(templateIndex) +
                   " is missing");
        return nullptr;
    }
    return GameObject::instantiate(original);
}

}  // namespace rc
