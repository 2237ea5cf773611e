#include <algorithm>

#include "engine/guarded_call.h"
#include "engine/world.h"
#include "engine/world_system.h"
#include "platform/engine/log.h"

namespace rc {

GameObject* World::createObject(std::string name) {
    return adopt(std::make_shared<GameObject>(std::move(name)), nullptr);
}

GameObject* World::adopt(std::shared_ptr<GameObject> root, Transform* parent,
                         std::optional<Placement> placement) {
    GameObject* object = root.get();
    if (parent && !parent->gameObject().inScene_) parent = nullptr;
    if (parent) {
        object->transform().attachTo(*parent, std::move(root));
    } else {
        roots_.push_back(std::move(root));
    }
    if (placement) {
        object->transform().setPosition(placement->position);
        object->transform().setRotation(placement->rotation);
    }
    registerTree(*object);
    refreshActive(*object);
    return object;
}

void World::registerTree(GameObject& object) {
    object.inScene_ = true;
    sceneObjects_.push_back(&object);
    for (auto& child : object.transform().children_) registerTree(*child);
}

void World::refreshActive(GameObject& object) {
    const Transform* parent = object.transform().parent();
    const bool parentActive = parent ? parent->gameObject().activeInHierarchy_ : object.inScene_;
    const bool active = object.activeSelf_ && parentActive && object.inScene_;
    if (active == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = active;
    if (active) {
        activate(object);
    } else {
        deactivate(object);
    }
    // Handlers may add or remove children while this runs: index, not iterator.
    auto& children = object.transform().children_;
    for (std::size_t i = 0; i < children.size(); ++i) {
        auto child = children[i];
        refreshActive(*child);
    }
}

void World::activate(GameObject& object) {
    // Awake may add behaviours, which wake as they are attached: index, not iterator.
    for (std::size_t i = 0; i < object.behaviours_.size(); ++i) {
        auto keepAlive = object.behaviours_[i];
        wake(*keepAlive);
    }
}

void World::wake(Behaviour& b) {
    if (b.destroyed_) return;
    if (!b.awoken_) {
        b.awoken_ = true;
        behaviours_.push_back(&b);
        guardedCall(b, "awake", [&] { b.awake(); });
    }
    if (b.enabled_ && b.owner_->activeInHierarchy_) enableBehaviour(b);
}

void World::deactivate(GameObject& object) {
    for (std::size_t i = 0; i < object.behaviours_.size(); ++i) {
        auto b = object.behaviours_[i];
        routines_.stopAll(*b);
        disableBehaviour(*b);
    }
}

void World::enableBehaviour(Behaviour& b) {
    if (b.enableCalled_) return;
    b.enableCalled_ = true;
    guardedCall(b, "onEnable", [&] { b.onEnable(); });
    if (!b.started_ && !b.queuedForStart_) {
        b.queuedForStart_ = true;
        startQueue_.push_back(&b);
    }
}

void World::disableBehaviour(Behaviour& b) {
    if (!b.enableCalled_) return;
    b.enableCalled_ = false;
    guardedCall(b, "onDisable", [&] { b.onDisable(); });
}

void World::setEnabled(Behaviour& b, bool enabled) {
    if (b.enabled_ == enabled) return;
    b.enabled_ = enabled;
    if (!b.owner_->activeInHierarchy_ || !b.awoken_) return;
    if (enabled) {
        enableBehaviour(b);
    } else {
        disableBehaviour(b);
    }
}

void World::markPersistent(GameObject& object) {
    object.transform().root()->gameObject().persistent_ = true;
}

void World::destroy(GameObject& object, float delay) {
    if (!object.inScene_) {
        log::error("destroy: '" + object.name() + "' is not a scene object");
        return;
    }
    if (delay > 0) {
        timedDestroys_.push_back({clock_.time + delay, Ref<GameObject>(&object)});
        return;
    }
    if (object.destroyPending_) return;
    destroyQueue_.emplace_back(&object);
    const auto mark = [](auto& self, GameObject& o) -> void {
        o.destroyPending_ = true;
        for (auto& child : o.transform().children_) self(self, *child);
    };
    mark(mark, object);
}

void World::runDestruction() {
    std::erase_if(timedDestroys_, [this](TimedDestroy& t) {
        if (!t.object) return true;
        if (t.due > clock_.time) return false;
        destroy(*t.object, 0);
        return true;
    });
    if (destroyQueue_.empty()) return;
    // Handlers of the dying may destroy more objects: run until nothing is queued, and free
    // memory only once every list has let go of the dying.
    std::vector<std::shared_ptr<GameObject>> dying;
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : queue) {
            GameObject* o = ref.get();
            if (!o || !o->inScene_) continue;
            destroyNow(*o);
            dying.push_back(o->transform().detach());
        }
    }
    purgeLists();
    routines_.collect();
}

void World::destroyNow(GameObject& object) {
    for (auto* s : systems_) s->objectDestroyed(object);
    for (auto& b : object.behaviours_) {
        routines_.stopAll(*b);
        delayedCalls_.cancelAll(*b);
        disableBehaviour(*b);
        if (b->awoken_ && !b->destroyed_) guardedCall(*b, "onDestroy", [&] { b->onDestroy(); });
        b->destroyed_ = true;
        // Calls scheduled by onDestroy itself die too.
        delayedCalls_.cancelAll(*b);
    }
    object.activeInHierarchy_ = false;
    object.inScene_ = false;
    listsDirty_ = true;
    for (std::size_t i = 0; i < object.transform().children_.size(); ++i) {
        auto child = object.transform().children_[i];
        destroyNow(*child);
    }
}

const std::vector<Behaviour*>& World::behavioursMatching(detail::BehaviourMatch match) const {
    MatchList& list = matchLists_[match];
    if (list.purges != behaviourPurges_) {
        list.purges = behaviourPurges_;
        list.scanned = 0;
        list.items.clear();
    }
    for (; list.scanned < behaviours_.size(); ++list.scanned)
        if (match(*behaviours_[list.scanned])) list.items.push_back(behaviours_[list.scanned]);
    return list.items;
}

void World::purgeLists() {
    if (!listsDirty_) return;
    listsDirty_ = false;
    std::erase_if(sceneObjects_, [](GameObject* o) { return !o->inScene_; });
    if (std::erase_if(behaviours_, [](Behaviour* b) { return b->destroyed_; }) > 0)
        ++behaviourPurges_;
    std::erase_if(startQueue_, [](Behaviour* b) { return b->destroyed_; });
}

}  // namespace rc
