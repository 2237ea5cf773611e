/*
 * Carries scene objects from adoption to removal. Adopting a tree registers it, then refreshActive
 * walks down it, waking behaviours where an object became active and disabling them where it
 * became inactive; newly enabled ones join the start queue that runStarts empties. Destruction has
 * two phases: destroy marks and queues, and runDestruction later calls the last handlers, detaches
 * the trees and purges the world's lists. Flags reached through EngineAccess record how far each
 * behaviour has come, so nested calls do not repeat a step.
 */
#include <algorithm>

#include "engine/engine_access.h"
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
    // A parent outside the scene is dropped, and the tree becomes a scene root instead.
    if (parent && !EngineAccess::inScene(parent->gameObject())) parent = nullptr;
    if (parent) {
        EngineAccess::attachTo(object->transform(), *parent, std::move(root));
    } else {
        roots_.push_back(std::move(root));
    }
    if (placement) {
        object->transform().setPosition(placement->position);
        object->transform().setRotation(placement->rotation);
    }
    // The whole tree is registered before any handler runs, so an awake already finds its siblings
    // and children among the scene objects. refreshActive also needs the inScene flag set here.
    registerTree(*object);
    refreshActive(*object);
    return object;
}

void World::registerTree(GameObject& object) {
    EngineAccess::inScene(object) = true;
    sceneObjects_.push_back(&object);
    for (auto& child : EngineAccess::children(object.transform())) registerTree(*child);
}

void World::refreshActive(GameObject& object) {
    const Transform* parent = object.transform().parent();
    const bool parentActive =
        parent ? parent->gameObject().activeInHierarchy() : EngineAccess::inScene(object);
    const bool active = object.activeSelf() && parentActive && EngineAccess::inScene(object);
    // Children depend on this object only through activeInHierarchy, so when that is unchanged the
    // walk can stop here.
    if (active == object.activeInHierarchy()) return;
    EngineAccess::activeInHierarchy(object) = active;
    if (active) {
        activate(object);
    } else {
        deactivate(object);
    }
    // Handlers may add or remove children while this runs: index, not iterator.
    auto& children = EngineAccess::children(object.transform());
    for (std::size_t i = 0; i < children.size(); ++i) {
        // The copied pointer keeps the child alive even if a handler detaches it during the call.
        auto child = children[i];
        refreshActive(*child);
    }
}

void World::activate(GameObject& object) {
    // Awake may add behaviours, which wake as they are attached: index, not iterator.
    for (std::size_t i = 0; i < object.behaviours().size(); ++i) {
        auto keepAlive = object.behaviours()[i];
        wake(*keepAlive);
    }
}

void World::wake(Behaviour& b) {
    if (EngineAccess::destroyed(b)) return;
    if (!EngineAccess::awoken(b)) {
        // Set before the call, so a nested wake of the same behaviour cannot run awake twice.
        EngineAccess::awoken(b) = true;
        behaviours_.push_back(&b);
        guardedCall(b, "awake", [&] { b.awake(); });
    }
    // Read after awake, which may have disabled the behaviour or deactivated its object.
    if (EngineAccess::enabled(b) && b.gameObject().activeInHierarchy()) enableBehaviour(b);
}

void World::deactivate(GameObject& object) {
    for (std::size_t i = 0; i < object.behaviours().size(); ++i) {
        auto b = object.behaviours()[i];
        routines_.stopAll(*b);
        disableBehaviour(*b);
    }
}

void World::enableBehaviour(Behaviour& b) {
    if (EngineAccess::enableCalled(b)) return;
    // This flag pairs the handlers: onDisable runs only after an onEnable, and onEnable does not
    // repeat until an onDisable has come between.
    EngineAccess::enableCalled(b) = true;
    guardedCall(b, "onEnable", [&] { b.onEnable(); });
    // Re-enabling does not bring a second start. A behaviour disabled before its turn is dropped
    // by runStarts, which clears queuedForStart, so the next enable queues it again.
    if (!EngineAccess::started(b) && !EngineAccess::queuedForStart(b)) {
        EngineAccess::queuedForStart(b) = true;
        startQueue_.push_back(&b);
    }
}

void World::disableBehaviour(Behaviour& b) {
    if (!EngineAccess::enableCalled(b)) return;
    EngineAccess::enableCalled(b) = false;
    guardedCall(b, "onDisable", [&] { b.onDisable(); });
}

void World::setEnabled(Behaviour& b, bool enabled) {
    if (EngineAccess::enabled(b) == enabled) return;
    EngineAccess::enabled(b) = enabled;
    // Here only the flag changes; wake reads it once the object becomes active.
    if (!b.gameObject().activeInHierarchy() || !EngineAccess::awoken(b)) return;
    if (enabled) {
        enableBehaviour(b);
    } else {
        disableBehaviour(b);
    }
}

void World::markPersistent(GameObject& object) {
    // The flag goes on the root of the tree, whichever of its objects was passed.
    EngineAccess::persistent(object.transform().root()->gameObject()) = true;
}

void World::destroy(GameObject& object, float delay) {
    if (!EngineAccess::inScene(object)) {
        log::error("destroy: '" + object.name() + "' is not a scene object");
        return;
    }
    // The object is not marked as pending while it waits. Asked at time 10 with a delay of 2, it
    // is queued by the first runDestruction that sees a time of 12 or more.
    if (delay > 0) {
        timedDestroys_.push_back({clock_.time + delay, Ref<GameObject>(&object)});
        return;
    }
    // Also true for a descendant of a queued object, since the marking below covers the whole
    // tree; it goes down with its ancestor.
    if (object.destroyPending()) return;
    destroyQueue_.emplace_back(&object);
    const auto mark = [](auto& self, GameObject& o) -> void {
        EngineAccess::destroyPending(o) = true;
        for (auto& child : EngineAccess::children(o.transform())) self(self, *child);
    };
    mark(mark, object);
}

void World::runDestruction() {
    std::erase_if(timedDestroys_, [this](TimedDestroy& t) {
        if (!t.object) return true;
        if (t.due > clock_.time) return false;
        // With no delay this adds to destroyQueue_ only, so the vector being filtered is not
        // modified from inside its own filter.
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
            // An object that has already left the scene must not be taken down a second time.
            if (!o || !EngineAccess::inScene(*o)) continue;
            destroyNow(*o);
            dying.push_back(EngineAccess::detach(o->transform()));
        }
    }
    // The purge reads flags inside the dead objects and behaviours, so it has to run while dying
    // still holds them.
    purgeLists();
    routines_.collect();
}

// Takes a tree down parent first. Systems are told while the object is still in the scene, then
// each behaviour loses its routines and delayed calls and gets onDisable before onDestroy.
// Detaching and freeing are left to the caller.
void World::destroyNow(GameObject& object) {
    for (auto* s : systems_) s->objectDestroyed(object);
    for (auto& b : object.behaviours()) {
        routines_.stopAll(*b);
        delayedCalls_.cancelAll(*b);
        disableBehaviour(*b);
        // A behaviour that never woke gets no onDestroy, just as it got no awake.
        if (EngineAccess::awoken(*b) && !EngineAccess::destroyed(*b))
            guardedCall(*b, "onDestroy", [&] { b->onDestroy(); });
        EngineAccess::destroyed(*b) = true;
        // Calls scheduled by onDestroy itself die too.
        delayedCalls_.cancelAll(*b);
    }
    EngineAccess::activeInHierarchy(object) = false;
    EngineAccess::inScene(object) = false;
    listsDirty_ = true;
    for (std::size_t i = 0; i < EngineAccess::children(object.transform()).size(); ++i) {
        auto child = EngineAccess::children(object.transform())[i];
        destroyNow(*child);
    }
}

const std::vector<Behaviour*>& World::behavioursMatching(detail::BehaviourMatch match) const {
    MatchList& list = matchLists_[match];
    // A purge shifts the indices in behaviours_ and would leave destroyed entries in the kept
    // list, so the scan starts over.
    if (list.purges != behaviourPurges_) {
        list.purges = behaviourPurges_;
        list.scanned = 0;
        list.items.clear();
    }
    // Resumes where the last call stopped: with 10 behaviours scanned and 3 woken since, only
    // indices 10 to 12 are tested.
    for (; list.scanned < behaviours_.size(); ++list.scanned)
        if (match(*behaviours_[list.scanned])) list.items.push_back(behaviours_[list.scanned]);
    return list.items;
}

void World::purgeLists() {
    if (!listsDirty_) return;
    listsDirty_ = false;
    std::erase_if(sceneObjects_, [](GameObject* o) { return !EngineAccess::inScene(*o); });
    // Counted only when something was removed; otherwise the kept match lists remain valid.
    if (std::erase_if(behaviours_, [](Behaviour* b) { return EngineAccess::destroyed(*b); }) > 0)
        ++behaviourPurges_;
    // A behaviour destroyed before its start would otherwise leave a dangling pointer for
    // runStarts.
    std::erase_if(startQueue_, [](Behaviour* b) { return EngineAccess::destroyed(*b); });
}

}  // namespace rc
