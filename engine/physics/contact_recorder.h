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

private:
    struct Touch {
        std::uint64_t a = 0;
        std::uint64_t b = 0;
        int fixtures = 0;
        bool trigger = false;
    };
    Touch* find(std::uint64_t a, std::uint64_t b);
    void record(ContactEvent::Kind kind, Collider2D& a, Collider2D& b, b2Contact* contact,
                bool swapped);

    std::vector<ContactEvent> events_;
    /// Pairs in touch, sorted by (a, b).
    std::vector<Touch> touching_;
};

}  // namespace rc
