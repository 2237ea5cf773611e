// Delivering contact and trigger events to the behaviours of both objects, after the step.

#include "engine/guarded_call.h"
#include "engine/physics/physics_system.h"
#include "platform/engine/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"

namespace rc {
namespace {

void callHandler(Behaviour& b, const ContactEvent& event, Collider2D& other,
                 const Collision2D& collision) {
    switch (event.kind) {
        case ContactEvent::Kind::CollisionEnter:
            guardedCall(b, "onCollisionEnter2D", [&] { b.onCollisionEnter2D(collision); });
            return;
        case ContactEvent::Kind::CollisionExit:
            guardedCall(b, "onCollisionExit2D", [&] { b.onCollisionExit2D(collision); });
            return;
        case ContactEvent::Kind::TriggerEnter:
            guardedCall(b, "onTriggerEnter2D", [&] { b.onTriggerEnter2D(other); });
            return;
        case ContactEvent::Kind::TriggerExit:
            guardedCall(b, "onTriggerExit2D", [&] { b.onTriggerExit2D(other); });
            return;
    }
}

void deliverTo(GameObject& target, const ContactEvent& event, Collider2D& other,
               const Collision2D& collision, bool skipDying) {
    if (skipDying && target.destroyPending()) return;
    // Handlers may add behaviours to the object (the list may grow and move) but never remove
    // one before the end of the frame; each is asked again whether it is still active, so a
    // handler that deactivates the object stops the rest.
    const std::size_t n = target.behaviours().size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour& b = *target.behaviours()[i];
        if (!b.isActiveAndEnabled()) continue;
        callHandler(b, event, other, collision);
    }
}

}  // namespace

void PhysicsSystem::dispatch(std::vector<ContactEvent>& events, std::size_t from, std::size_t to,
                             bool skipDying) {
    // By index and by copy: handlers may record new events into the same array.
    for (std::size_t i = from; i < to; ++i) {
        const ContactEvent event = events[i];
        deliver(event, skipDying);
    }
}

void PhysicsSystem::deliver(const ContactEvent& event, bool skipDying) {
    Collider2D* a = event.a.get();
    Collider2D* b = event.b.get();
    if (!a || !b) return;
    deliverSide(*a, *b, event, true, skipDying);
    deliverSide(*b, *a, event, false, skipDying);
}

void PhysicsSystem::deliverSide(Collider2D& self, Collider2D& other, const ContactEvent& event,
                                bool selfIsA, bool skipDying) {
    Collision2D& c = collision_;
    c.collider = &other;
    c.otherCollider = &self;
    c.rigidbody = other.attachedRigidbody();
    c.otherRigidbody = self.attachedRigidbody();
    c.gameObject = c.rigidbody ? &c.rigidbody->gameObject() : &other.gameObject();
    // The event's normal points from a to b; each side is told the push it receives.
    const float sign = selfIsA ? -1.0f : 1.0f;
    c.relativeVelocity = -sign * event.relativeVelocity;
    c.contactCount = event.isEnter() ? event.pointCount : 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(c.contactCount); ++i)
        c.points[i] = {event.points[i], sign * event.normal, event.separations[i]};

    GameObject& own = self.gameObject();
    deliverTo(own, event, other, c, skipDying);
    Rigidbody2D* body = self.attachedRigidbody();
    if (body && &body->gameObject() != &own)
        deliverTo(body->gameObject(), event, other, c, skipDying);
}

}  // namespace rc
