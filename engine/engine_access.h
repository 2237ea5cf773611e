#pragma once
// The accessors behind the `friend class EngineAccess` of the platform classes: what the
// engine reads and writes that the game must not. Each accessor is a template constrained to
// its one class, so this header needs only the names and a change to a platform header does
// not rebuild every file that includes this one; a use needs the class's own header.

#include <concepts>
#include <memory>
#include <type_traits>

#include "platform/animation_fwd.h"
#include "platform/audio_fwd.h"
#include "platform/engine/engine_access.h"
#include "platform/engine_fwd.h"
#include "platform/physics_fwd.h"

namespace rc {

/// A parameter of class C, const or not.
template <class T, class C>
concept AccessOf = std::same_as<std::remove_const_t<T>, C>;
template <class T, class C>
concept AccessOfKind = std::derived_from<std::remove_const_t<T>, C>;

class EngineAccess {
public:
    // Scene objects: the flags the world keeps, and attaching a copied behaviour.
    static auto& activeInHierarchy(AccessOf<GameObject> auto& o) { return o.activeInHierarchy_; }
    static auto& destroyPending(AccessOf<GameObject> auto& o) { return o.destroyPending_; }
    static auto& persistent(AccessOf<GameObject> auto& o) { return o.persistent_; }
    static auto& inScene(AccessOf<GameObject> auto& o) { return o.inScene_; }
    static Behaviour* attach(AccessOf<GameObject> auto& o, std::shared_ptr<Behaviour> b) {
        return o.attach(std::move(b));
    }

    // Behaviours: the owner and class set on attaching, and the lifecycle flags.
    static auto& owner(AccessOf<Behaviour> auto& b) { return b.owner_; }
    static auto& classInfo(AccessOf<Behaviour> auto& b) { return b.class_; }
    static auto& enabled(AccessOf<Behaviour> auto& b) { return b.enabled_; }
    static auto& awoken(AccessOf<Behaviour> auto& b) { return b.awoken_; }
    static auto& started(AccessOf<Behaviour> auto& b) { return b.started_; }
    static auto& enableCalled(AccessOf<Behaviour> auto& b) { return b.enableCalled_; }
    static auto& queuedForStart(AccessOf<Behaviour> auto& b) { return b.queuedForStart_; }
    static auto& destroyed(AccessOf<Behaviour> auto& b) { return b.destroyed_; }

    // The hierarchy: the owned children, and moving an object between parents.
    static auto& children(AccessOf<Transform> auto& t) { return t.children_; }
    static auto detach(AccessOf<Transform> auto& t) { return t.detach(); }
    static void attachTo(AccessOf<Transform> auto& t, Transform& parent,
                         std::shared_ptr<GameObject> self) {
        t.attachTo(parent, std::move(self));
    }

    // Physics: each component's engine state (engine/physics/physics_state.h), and the
    // connected anchor that building a hinge computes.
    static auto& state(AccessOf<Rigidbody2D> auto& b) { return *b.state_; }
    static auto& state(AccessOfKind<Collider2D> auto& c) { return *c.state_; }
    static auto& state(AccessOf<HingeJoint2D> auto& h) { return *h.state_; }
    static auto& connectedAnchor(AccessOf<HingeJoint2D> auto& h) { return h.connectedAnchor_; }

    // Animation and sound: the once-a-frame advance, and the playback state.
    static void advance(AccessOf<Animator> auto& a, float dt) { a.advance(dt); }
    static auto& playing(AccessOf<AudioSource> auto& s) { return s.playing_; }
    static auto& paused(AccessOf<AudioSource> auto& s) { return s.paused_; }
    static auto& position(AccessOf<AudioSource> auto& s) { return s.position_; }
    static auto& length(AccessOf<AudioSource> auto& s) { return s.length_; }
    static auto& starts(AccessOf<AudioSource> auto& s) { return s.starts_; }

    /// The registry's view of a platform class's private content fields; each class's .cpp
    /// defines its own beside the registration.
    template <class C>
    static void describeFields(ClassBuilder<C>& c);
};

}  // namespace rc
