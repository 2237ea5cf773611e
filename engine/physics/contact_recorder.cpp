/*
 * Counts touching fixtures for each pair of colliders and queues an event for the first touch and
 * the last release. Pairs are keyed by the colliders' serials, lower first, so both callbacks find
 * the same entry whichever way round Box2D names the fixtures. A touch lost during a rebuild stays
 * listed with a count of 0 until it is renewed or endHeldTouches drops it. The goodbye callbacks
 * clear component state that points at joints and fixtures destroyed along with a body.
 */
#include "engine/physics/contact_recorder.h"

#include <algorithm>
#include <utility>

#include "engine/physics/box2d_math.h"
#include "engine/physics/physics_state.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/hinge_joint2d.h"

namespace rc {
namespace {

// Enough for a busy level, so that recording never allocates during play.
constexpr std::size_t reservedEvents = 1024;
constexpr std::size_t reservedTouches = 1024;

Collider2D* colliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

std::uint64_t serialOf(const Collider2D& collider) {
    return stateOf(collider).serial;
}

}  // namespace

ContactRecorder::ContactRecorder() {
    events_.reserve(reservedEvents);
    touching_.reserve(reservedTouches);
}

ContactRecorder::Touch* ContactRecorder::find(std::uint64_t a, std::uint64_t b) {
    auto it =
        std::lower_bound(touching_.begin(), touching_.end(), std::pair(a, b),
                         [](const Touch& t, const std::pair<std::uint64_t, std::uint64_t>& k) {
                             return std::pair(t.a, t.b) < k;
                         });
    // The search gives the first pair not below the key, which may be a different pair.
    if (it == touching_.end() || it->a != a || it->b != b) return nullptr;
    return &*it;
}

void ContactRecorder::BeginContact(b2Contact* contact) {
    Collider2D* a = colliderOf(contact->GetFixtureA());
    Collider2D* b = colliderOf(contact->GetFixtureB());
    const bool swapped = serialOf(*a) > serialOf(*b);
    if (swapped) std::swap(a, b);
    // A known pair only gains a fixture. A held one goes from 0 to 1 here, so the touch carries on
    // without an exit and a second enter.
    if (Touch* t = find(serialOf(*a), serialOf(*b))) {
        ++t->fixtures;
        return;
    }
    const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    const Touch touch{serialOf(*a), serialOf(*b), 1, trigger};
    auto at = std::lower_bound(
        touching_.begin(), touching_.end(), touch,
        [](const Touch& x, const Touch& y) { return std::pair(x.a, x.b) < std::pair(y.a, y.b); });
    touching_.insert(at, touch);
    record(trigger ? ContactEvent::Kind::TriggerEnter : ContactEvent::Kind::CollisionEnter, *a, *b,
           contact, swapped);
}

void ContactRecorder::EndContact(b2Contact* contact) {
    Collider2D* a = colliderOf(contact->GetFixtureA());
    Collider2D* b = colliderOf(contact->GetFixtureB());
    if (serialOf(*a) > serialOf(*b)) std::swap(a, b);
    Touch* t = find(serialOf(*a), serialOf(*b));
    // With two fixtures of a capsule touching, the first release leaves 1 and returns; the second
    // reaches 0 and goes on.
    if (!t || --t->fixtures > 0) return;
    if (reshaping_ != 0 && (serialOf(*a) == reshaping_ || serialOf(*b) == reshaping_)) {
        t->colliderA = a;
        t->colliderB = b;
        return;
    }
    // Read before the erase, which leaves t pointing at another entry or past the end.
    const bool trigger = t->trigger;
    touching_.erase(touching_.begin() + (t - touching_.data()));
    record(trigger ? ContactEvent::Kind::TriggerExit : ContactEvent::Kind::CollisionExit, *a, *b,
           nullptr, false);
}

void ContactRecorder::endHeldTouches() {
    for (std::size_t i = 0; i < touching_.size();) {
        Touch& t = touching_[i];
        // Renewed or not held: the pair stays, but its collider pointers are dropped so that they
        // cannot outlive the colliders.
        if (t.fixtures > 0 || !t.colliderA) {
            t.colliderA = t.colliderB = nullptr;
            ++i;
            continue;
        }
        const auto kind =
            t.trigger ? ContactEvent::Kind::TriggerExit : ContactEvent::Kind::CollisionExit;
        Collider2D& a = *t.colliderA;
        Collider2D& b = *t.colliderB;
        // a and b refer to the colliders, not to the erased entry. The index stays, because the
        // next entry moves into this place.
        touching_.erase(touching_.begin() + static_cast<std::ptrdiff_t>(i));
        record(kind, a, b, nullptr, false);
    }
}

void ContactRecorder::record(ContactEvent::Kind kind, Collider2D& a, Collider2D& b,
                             b2Contact* contact, bool swapped) {
    ContactEvent& e = events_.emplace_back();
    e.kind = kind;
    e.a.reset(&a);
    e.b.reset(&b);
    if (!contact) return;
    const b2Body* bodyA = contact->GetFixtureA()->GetBody();
    const b2Body* bodyB = contact->GetFixtureB()->GetBody();
    // Box2D's normal runs from fixture A to B, so a swap turns it round. If A moves at (3, 0), B
    // rests and they were swapped, (-3, 0) becomes (3, 0), the event's b minus its a.
    const float sign = swapped ? -1.0f : 1.0f;
    e.relativeVelocity = sign * fromB2(bodyB->GetLinearVelocity() - bodyA->GetLinearVelocity());
    // Box2D computes no contact points for sensors.
    if (e.isTrigger()) return;
    b2WorldManifold world;
    contact->GetWorldManifold(&world);
    e.pointCount = contact->GetManifold()->pointCount;
    e.normal = sign * fromB2(world.normal);
    for (int i = 0; i < e.pointCount; ++i) {
        e.points[static_cast<std::size_t>(i)] = fromB2(world.points[i]);
        e.separations[static_cast<std::size_t>(i)] = world.separations[i];
    }
}

void ContactRecorder::SayGoodbye(b2Joint* joint) {
    if (auto* hinge = reinterpret_cast<HingeJoint2D*>(joint->GetUserData().pointer))
        stateOf(*hinge).joint = nullptr;
}

void ContactRecorder::SayGoodbye(b2Fixture* fixture) {
    Collider2DState& s = stateOf(*colliderOf(fixture));
    // Box2D calls this for fixtures that go with their body, not for those destroyed one by one.
    std::erase(s.fixtures, fixture);
    if (s.fixtures.empty()) s.attached.reset();
}

}  // namespace rc
