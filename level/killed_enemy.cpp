#include "level/killed_enemy.h"

#include <array>
#include <string_view>

namespace rc {
namespace {

const bool registered =
    registerClass<KilledEnemy>("KilledEnemy", [](ClassBuilder<KilledEnemy>&) {});

constexpr std::array<std::string_view, 2> enemyTags{"Enemy", "Skeleton"};

void clearEnemyTags(GameObject& object) {
    for (std::string_view tag : enemyTags)
        if (object.compareTag(tag)) object.setTag("Untagged");
    Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i)
        if (Transform* child = t.getChild(i)) clearEnemyTags(child->gameObject());
}

}  // namespace

bool KilledEnemy::isKilled(const GameObject& root) {
    return root.getComponent<KilledEnemy>() != nullptr;
}

bool KilledEnemy::mark(GameObject& root) {
    if (isKilled(root)) return false;
    root.addComponent<KilledEnemy>();
    clearEnemyTags(root);
    return true;
}

}  // namespace rc
