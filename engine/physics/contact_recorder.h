#pragma once
// Box2D's contact and destruction callbacks. Contacts are counted per pair of colliders
// (a capsule is several fixtures) and only the first touch and the last release become
// events; the events wait in an array for delivery after the step, because Box2D forbids
// changing the world inside its callbacks.

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/physics/contact_event.h"

namespace rc {

class ContactRecorder : public b2ContactListener, public b2DestructionListener {
public:
    ContactRecorder();

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

    /// Events not yet delivered, in the order Box2D reported them.
    std::vector<ContactEvent>& events() { return events_; }

    /// While a collider's shape is rebuilt, its touches that end are held instead of ended:
    /// the new shape usually touches the same colliders again in the next step.
    void holdTouchesOf(std::uint64_t serial) { reshaping_ = serial; }
    void stopHolding() { reshaping_ = 0; }
    /// Ends (with exit events) the held touches that the step did not renew.
    void endHeldTouches();

private:
    struct Touch {
        std::uint64_t a = 0;
        std::uint64_t b = 0;
        int fixtures = 0;
        bool trigger = false;
        Collider2D* colliderA = nullptr;  // only for held touches, to name them at the end
        Collider2D* colliderB = nullptr;
    };
    Touch* find(std::uint64_t a, std::uint64_t b);
    void record(ContactEvent::Kind kind, Collider2D& a, Collider2D& b, b2Contact* contact,
                bool swapped);

    std::vector<ContactEvent> events_;
    /// Pairs in touch, sorted by (a, b); held ones have no fixtures touching.
    std::vector<Touch> touching_;
    std::uint64_t reshaping_ = 0;
};

}  // namespace rc
