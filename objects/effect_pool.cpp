/*
 * Shows effects through reusable copies. show finds or makes the scene's pool, takes a copy and
 * places it with due times on the pool's clock; update advances that clock, and runDue switches
 * copies on and off as they fall due.
 */
#include "objects/effect_pool.h"

namespace rc {
namespace {

const bool registered = registerClass<EffectPool>("EffectPool", [](ClassBuilder<EffectPool>&) {});

constexpr const char* poolName = "Level Effects";

}  // namespace

EffectPool& EffectPool::ofScene() {
    if (auto* pool = findObjectOfType<EffectPool>()) return *pool;
    return *GameObject::create(poolName)->addComponent<EffectPool>();
}

void EffectPool::show(const Ref<GameObject>& effect, const Vector3& position, float rotation,
                      float hideAfter, float delay) {
    if (!effect) {
        log::warning("an effect without a template is skipped");
        return;
    }
    EffectPool& pool = ofScene();
    pool.place(pool.take(*effect), position, rotation, hideAfter, delay);
}

// A copy is free once it has switched itself off and nothing is due on it; a copy that the
// scene lost (destroyed with something it was parented to) makes room for a new one.
EffectPool::Copy& EffectPool::take(GameObject& effectTemplate) {
    std::erase_if(copies_, [](const Copy& c) { return !c.object; });
    for (Copy& copy : copies_) {
        // A copy waiting for its delay is inactive too, so showAt is what keeps it from being
        // handed out twice.
        const bool free = !copy.object->activeSelf() && copy.showAt < 0;
        if (free && copy.effectTemplate.get() == &effectTemplate) return copy;
    }
    GameObject* object = GameObject::instantiate(&effectTemplate);
    object->setActive(false);
    copies_.push_back({&effectTemplate, object});
    // The reference holds only until copies_ grows or shrinks, so the caller must use it before
    // the next take.
    return copies_.back();
}

void EffectPool::place(Copy& copy, const Vector3& position, float rotation, float hideAfter,
                       float delay) {
    Transform& t = copy.object->transform();
    t.setPosition(position);
    t.setEulerAngles({0, 0, rotation});
    copy.showAt = clock_ + delay;
    // At clock 10, a delay of 1 and a hideAfter of 2 give showAt 11 and hideAt 13. Writing -1 also
    // drops a hide time left from an earlier use, which would otherwise cut the new showing short.
    copy.hideAt = hideAfter > 0 ? copy.showAt + hideAfter : -1;
    // An effect without delay shows within this call, not at the next update.
    if (delay <= 0) runDue();
}

void EffectPool::update() {
    clock_ += Time::deltaTime();
    runDue();
}

void EffectPool::runDue() {
    for (Copy& copy : copies_) {
        if (!copy.object) continue;
        if (copy.showAt >= 0 && clock_ >= copy.showAt) {
            copy.showAt = -1;
            copy.object->setActive(true);
        }
        // A hide waits until the copy has been shown; after a long frame both can happen in one
        // pass.
        if (copy.hideAt >= 0 && copy.showAt < 0 && clock_ >= copy.hideAt) {
            copy.hideAt = -1;
            copy.object->setActive(false);
        }
    }
}

}  // namespace rc
