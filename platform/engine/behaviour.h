#pragma once
// Behaviours: the components through which the engine calls the game.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"
#include "platform/engine_fwd.h"
#include "platform/physics_fwd.h"
#include "platform/ui_fwd.h"

namespace rc {

class Behaviour : public Object {
public:
    ~Behaviour() override = default;

    // Lifecycle, called by the engine. All run on the frame thread.
    /// Once, when the object is first active in the hierarchy (at once inside creation).
    virtual void awake() {}
    /// Each time the behaviour becomes enabled on an active object.
    virtual void onEnable() {}
    /// Once, before the behaviour's first frame update.
    virtual void start() {}
    /// Every frame.
    virtual void update() {}
    /// Every fixed physics step (0.02 s of scaled time).
    virtual void fixedUpdate() {}
    /// Every frame, after every frame update, delayed call and routine.
    virtual void lateUpdate() {}
    /// Each time the behaviour stops being enabled on an active object, and before destruction.
    virtual void onDisable() {}
    /// Once, when the destruction takes effect (only for behaviours that were awake).
    virtual void onDestroy() {}
    /// App focus lost (false) and regained (true).
    virtual void onApplicationFocus(bool /*focused*/) {}

    // Contact and trigger events, delivered after the physics step to the behaviours of
    // both objects; the data is valid during the call only.
    virtual void onCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void onCollisionExit2D(const Collision2D& /*collision*/) {}
    virtual void onTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void onTriggerExit2D(Collider2D& /*other*/) {}

    // Interface pointer events on the behaviour's own element.
    virtual void onPointerDown(const PointerEventData& /*event*/) {}
    virtual void onPointerUp(const PointerEventData& /*event*/) {}
    virtual void onPointerClick(const PointerEventData& /*event*/) {}
    virtual void onDrag(const PointerEventData& /*event*/) {}

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const { return owner_->transform(); }
    const std::string& name() const { return owner_->name(); }
    bool compareTag(std::string_view tag) const { return owner_->compareTag(tag); }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

    template <class T>
    T* getComponent() const {
        return owner_->getComponent<T>();
    }

    /// The registered class of this behaviour.
    const ClassInfo& classInfo() const;

    // Named delayed calls of this behaviour's own registered operations (no argument).
    /// Runs `operation` after `delay` scaled seconds; 0 runs in the next frame. An unknown
    /// operation is logged and nothing is scheduled. Pending calls survive deactivation and
    /// die with the object.
    void invoke(std::string_view operation, float delay);
    /// Cancels every pending call of `operation` on this behaviour.
    void cancelInvoke(std::string_view operation);
    /// Cancels every pending call on this behaviour.
    void cancelInvoke();
    bool isInvoking(std::string_view operation) const;

    // Timed routines; they stop when the object is deactivated or destroyed.
    /// Runs `routine` up to its first wait at once. The handle stays valid for `stopRoutine`.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();

private:
    friend class EngineAccess;
    GameObject* owner_ = nullptr;
    const ClassInfo* class_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;
    bool queuedForStart_ = false;
    bool destroyed_ = false;
};

template <class T>
T* GameObject::getComponent() const {
    for (const auto& b : behaviours_)
        if (auto* t = dynamic_cast<T*>(b.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> found;
    for (const auto& b : behaviours_)
        if (auto* t = dynamic_cast<T*>(b.get())) found.push_back(t);
    return found;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (int i = 0; i < transform_.childCount(); ++i)
        if (auto* t =
                transform_.getChild(i)->gameObject().getComponentInChildren<T>(includeInactive))
            return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy_) return found;
    for (auto* t : getComponents<T>()) found.push_back(t);
    for (int i = 0; i < transform_.childCount(); ++i)
        for (auto* t :
             transform_.getChild(i)->gameObject().getComponentsInChildren<T>(includeInactive))
            found.push_back(t);
    return found;
}

template <class T>
T* GameObject::getComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (auto* found = t->gameObject().getComponent<T>()) return found;
    return nullptr;
}

namespace detail {
using BehaviourMatch = bool (*)(const Behaviour&);
Behaviour* findBehaviour(BehaviourMatch match);
std::vector<Behaviour*> findBehaviours(BehaviourMatch match);
template <class T>
bool isA(const Behaviour& b) {
    return dynamic_cast<const T*>(&b) != nullptr;
}
}  // namespace detail

/// The first behaviour of class T on an active scene object, in waking order; nullptr if none.
template <class T>
T* findObjectOfType() {
    return static_cast<T*>(detail::findBehaviour(&detail::isA<T>));
}

/// Every behaviour of class T on active scene objects, in waking order.
template <class T>
std::vector<T*> findObjectsOfType() {
    std::vector<T*> found;
    for (Behaviour* b : detail::findBehaviours(&detail::isA<T>))
        found.push_back(static_cast<T*>(b));
    return found;
}

}  // namespace rc
