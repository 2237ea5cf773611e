/*
 * Creates, copies, finds and destroys game objects through whichever world is current, and
 * attaches behaviours to them. Copies come from ObjectCloner and enter the scene when the world
 * adopts them. Both ways of adding a behaviour, by class name or as a ready copy, end in attach,
 * which ties it to its owner and registered class.
 */
#include "platform/engine/game_object.h"

#include "engine/engine_access.h"
#include "engine/object_cloner.h"
#include "engine/world.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/log.h"
#include "platform/engine/reflection.h"

namespace rc {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::create(std::string name) {
    return World::current().createObject(std::move(name));
}

GameObject* GameObject::instantiate(const GameObject* original, Transform* parent) {
    if (!original) {
        log::error("instantiate: the original is missing");
        return nullptr;
    }
    // The copy is finished, its inner references redirected, before the world adopts it.
    return World::current().adopt(ObjectCloner::clone(*original), parent);
}

GameObject* GameObject::instantiate(const GameObject* original, const Vector3& position,
                                    const Quaternion& rotation, Transform* parent) {
    if (!original) {
        log::error("instantiate: the original is missing");
        return nullptr;
    }
    return World::current().adopt(ObjectCloner::clone(*original), parent,
                                  Placement{position, rotation});
}

void GameObject::destroy(GameObject* object, float delay) {
    if (object) World::current().destroy(*object, delay);
}

void GameObject::dontDestroyOnLoad(GameObject* object) {
    if (object) World::current().markPersistent(*object);
}

namespace {

template <class Match>
GameObject* findFirst(Match match) {
    // Objects that are inactive in the hierarchy are passed over, and among several matches the
    // first in the world's order wins.
    for (auto* o : World::current().sceneObjects())
        if (o->activeInHierarchy() && match(*o)) return o;
    return nullptr;
}

template <class Match>
std::vector<GameObject*> findEvery(Match match) {
    std::vector<GameObject*> found;
    for (auto* o : World::current().sceneObjects())
        if (o->activeInHierarchy() && match(*o)) found.push_back(o);
    return found;
}

}  // namespace

GameObject* GameObject::find(std::string_view name) {
    return findFirst([&](const GameObject& o) { return o.name_ == name; });
}

std::vector<GameObject*> GameObject::findAll(std::string_view name) {
    return findEvery([&](const GameObject& o) { return o.name_ == name; });
}

GameObject* GameObject::findWithTag(std::string_view tag) {
    return findFirst([&](const GameObject& o) { return o.tag_ == tag; });
}

std::vector<GameObject*> GameObject::findGameObjectsWithTag(std::string_view tag) {
    return findEvery([&](const GameObject& o) { return o.tag_ == tag; });
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // An object outside the scene just records the flag, which is how a copy under construction
    // can take its source's state.
    if (inScene_) World::current().refreshActive(*this);
}

// Looks the class up by the object's dynamic type, so a derived behaviour needs its own
// registration. An unregistered one is logged and not kept. On success behaviours_ shares
// ownership and the returned pointer owns nothing.
Behaviour* GameObject::attach(std::shared_ptr<Behaviour> behaviour) {
    const ClassInfo* info = Registry::find(typeid(*behaviour));
    if (!info) {
        log::error("addComponent: the class of this behaviour is not registered");
        return nullptr;
    }
    EngineAccess::owner(*behaviour) = this;
    EngineAccess::classInfo(*behaviour) = info;
    behaviours_.push_back(behaviour);
    // Waking comes last, once owner, class and list entry are set, as code run from here may ask
    // for them. On an inactive object nothing is woken at this point.
    if (activeInHierarchy_) World::current().wake(*behaviour);
    return behaviour.get();
}

Behaviour* GameObject::getComponent(std::string_view className) const {
    // Compares the exact registered name, so a base class name does not find a derived behaviour;
    // the first one attached wins.
    for (const auto& b : behaviours_)
        if (b->classInfo().name == className) return b.get();
    return nullptr;
}

Behaviour* GameObject::addComponent(std::string_view className) {
    const ClassInfo* info = Registry::find(className);
    if (!info) {
        log::error("addComponent: no behaviour class named '" + std::string(className) + "'");
        return nullptr;
    }
    return attach(info->create());
}

}  // namespace rc
