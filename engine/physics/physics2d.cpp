/*
 * Answers ray and point queries against the current physics world and passes gravity on to it.
 * Both kinds of query filter by layer mask in a Box2D callback: ClosestHit keeps the nearest hit,
 * PointQuery collects every match. Without a current system, rays and points find nothing and
 * gravity reads as a default.
 */
#include "platform/physics/physics2d.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/box2d_math.h"
#include "engine/physics/physics_state.h"
#include "engine/physics/physics_system.h"
#include "platform/engine/game_object.h"
#include "platform/physics/collider2d.h"

namespace rc {
namespace {

bool inMask(const Collider2D& c, int layerMask) {
    const int layer = c.gameObject().layer();
    // The range is checked first because shifting by 32 or more is undefined. Layer 3 passes a
    // mask of 8, as 8 >> 3 is 1.
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(layerMask) >> layer) & 1u) != 0;
}

Collider2D* colliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

class ClosestHit : public b2RayCastCallback {
public:
    ClosestHit(int layerMask, const Transform* ignored) : mask_(layerMask), ignored_(ignored) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        Collider2D* c = colliderOf(fixture);
        // Not seen: the ray goes on unclipped.
        if (!inMask(*c, mask_)) return -1;
        if (ignored_ && c->transform().isChildOf(*ignored_)) return -1;
        // The distance stays 0 here; castPast fills it in, as it knows the ray's length.
        hit = RaycastHit2D{fromB2(point), fromB2(normal), 0, fraction, c, c->attachedRigidbody()};
        // Clips the ray at this hit. Box2D reports fixtures in no order of distance, so this is
        // what makes the last stored hit the closest.
        return fraction;
    }

    std::optional<RaycastHit2D> hit;

private:
    int mask_;
    const Transform* ignored_;
};

class PointQuery : public b2QueryCallback {
public:
    PointQuery(b2Vec2 point, int layerMask, std::vector<Collider2D*>& found)
        : point_(point), mask_(layerMask), found_(found) {}

    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D* c = colliderOf(fixture);
        // Box2D reports fixtures whose bounding boxes overlap the query box, so the exact test is
        // still needed.
        if (inMask(*c, mask_) && fixture->TestPoint(point_)) found_.push_back(c);
        return true;
    }

private:
    b2Vec2 point_;
    int mask_;
    std::vector<Collider2D*>& found_;
};

// overlapPoint's list, kept so that touch picking every frame does not allocate.
std::vector<Collider2D*>& scratch() {
    // Shared between calls: the contents last until the next overlapPoint.
    static std::vector<Collider2D*> found;
    return found;
}

}  // namespace

void PhysicsSystem::collidersAt(Vector2 point, int layerMask, std::vector<Collider2D*>& found) {
    found.clear();
    const b2Vec2 p = toB2(point);
    // The query takes a box, so the point is widened a little; TestPoint still uses the exact
    // point.
    const b2Vec2 reach{b2_linearSlop, b2_linearSlop};
    PointQuery query(p, layerMask, found);
    b2AABB box{p - reach, p + reach};
    world_->QueryAABB(&query, box);
    // Serial order makes results repeatable, with the collider built first in front. It also
    // brings repeats of a collider with several fixtures together, which unique needs.
    std::sort(found.begin(), found.end(), [](const Collider2D* a, const Collider2D* b) {
        return stateOf(*a).serial < stateOf(*b).serial;
    });
    found.erase(std::unique(found.begin(), found.end()), found.end());
}

namespace Physics2D {

Vector2 gravity() {
    auto* system = PhysicsSystem::current();
    return system ? fromB2(system->world().GetGravity()) : Vector2(0, -9.81f);
}

void setGravity(Vector2 g) {
    auto* system = PhysicsSystem::current();
    if (!system) return;
    system->world().SetGravity(toB2(g));
    // Resting bodies sleep and would not notice.
    for (b2Body* b = system->world().GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

namespace {

std::optional<RaycastHit2D> castPast(Vector2 origin, Vector2 direction, float distance,
                                     int layerMask, const Transform* ignored) {
    auto* system = PhysicsSystem::current();
    const float length = std::min(distance, longestRay);
    // A direction of no length cannot be normalized, and the negated test turns away a NaN length
    // as well.
    if (!system || !(length > 0) || glm::length(direction) == 0.0f) return std::nullopt;
    const Vector2 end = origin + glm::normalize(direction) * length;
    ClosestHit closest(layerMask, ignored);
    system->world().RayCast(&closest, toB2(origin), toB2(end));
    // A hit at fraction 0.25 of a ray 8 long is 2 away.
    if (closest.hit) closest.hit->distance = closest.hit->fraction * length;
    return closest.hit;
}

}  // namespace

std::optional<RaycastHit2D> raycast(Vector2 origin, Vector2 direction, float distance,
                                    int layerMask) {
    return castPast(origin, direction, distance, layerMask, nullptr);
}

std::optional<RaycastHit2D> raycast(Vector2 origin, Vector2 direction, float distance,
                                    int layerMask, const Transform& ignored) {
    return castPast(origin, direction, distance, layerMask, &ignored);
}

Collider2D* overlapPoint(Vector2 point, int layerMask) {
    overlapPointAll(point, scratch(), layerMask);
    return scratch().empty() ? nullptr : scratch().front();
}

void overlapPointAll(Vector2 point, std::vector<Collider2D*>& found, int layerMask) {
    // Cleared here as well, so that no old results remain when there is no system.
    found.clear();
    if (auto* system = PhysicsSystem::current()) system->collidersAt(point, layerMask, found);
}

}  // namespace Physics2D
}  // namespace rc
