/*
 * Receives a collider's shape piece by piece, checks each piece and creates its Box2D fixtures.
 * Points are measured after toBody, so the limits apply to the scaled shape that Box2D will get. A
 * circle or polygon becomes one fixture and an edge of n points becomes n - 1, all listed in the
 * collider's state. A refusal logs and sets failed(), but fixtures from earlier pieces stay until
 * the caller releases the collider.
 */
#include "engine/physics/fixture_builder.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/physics/box2d_math.h"
#include "engine/physics/physics_state.h"
#include "engine/physics/world_bound.h"
#include "platform/engine/log.h"
#include "platform/engine/reflection.h"

namespace rc {
namespace {

// Box2D merges points closer than this and asserts on chains that have them.
constexpr float shortestEdge = 2 * b2_linearSlop;

bool longEnough(const b2Vec2& a, const b2Vec2& b) {
    return b2DistanceSquared(a, b) > shortestEdge * shortestEdge;
}

// Box2D takes the convex hull of what it is given; a polygon that is not strictly convex
// would silently lose corners.
bool strictlyConvex(std::span<const b2Vec2> p) {
    const std::size_t n = p.size();
    int sign = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (!longEnough(p[i], p[(i + 1) % n])) return false;
        // The cross product of the two sides meeting at a corner tells which way it turns. A unit
        // square gives 1 at all four corners; a corner on a straight line gives 0 and is refused.
        // Either winding passes, as a mirroring scale reverses it.
        const float cross = b2Cross(p[(i + 1) % n] - p[i], p[(i + 2) % n] - p[(i + 1) % n]);
        const int s = cross > 1e-7f ? 1 : cross < -1e-7f ? -1 : 0;
        if (s == 0 || (sign != 0 && s != sign)) return false;
        sign = s;
    }
    return true;
}

// A body-local point: bodies sit inside the world and shapes are at most largestShape
// across, so anything further out comes from a scale or transform gone wrong.
bool usable(const b2Vec2& p) {
    return p.IsValid() && std::fabs(p.x) <= largestShape && std::fabs(p.y) <= largestShape;
}

}  // namespace

FixtureBuilder::FixtureBuilder(Collider2D& collider, b2Body& body, const b2FixtureDef& settings)
    : collider_(collider), body_(body), settings_(settings) {
    const Vector3 scale = collider.transform().lossyScale();
    // A Box2D circle cannot become an ellipse, so the larger scale wins: radius 0.5 under scale
    // (2, -3) becomes 1.5.
    radiusScale_ = std::max(std::abs(scale.x), std::abs(scale.y));
}

b2Vec2 FixtureBuilder::toBody(Vector2 local) const {
    // The offset is added in the object's space, so it turns and scales with the object. The way
    // leads through world space because the body may belong to an object further up.
    const Vector3 world =
        collider_.transform().transformPoint(Vector3(local + collider_.offset(), 0));
    return body_.GetLocalPoint({world.x, world.y});
}

void FixtureBuilder::circle(Vector2 centre, float radius) {
    const float r = radius * radiusScale_;
    // Written as a negation so that a NaN radius is refused too.
    if (!(r > b2_linearSlop)) return refuse("a circle's radius must be above 0");
    if (r > largestShape) return refuse("a circle's radius must be at most 1000");
    if (!usable(toBody(centre))) return refuse("the circle lies outside the world");
    b2CircleShape shape;
    shape.m_p = toBody(centre);
    shape.m_radius = r;
    add(shape);
}

void FixtureBuilder::polygon(std::span<const Vector2> points) {
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices)
        return refuse("a polygon needs 3 to 8 points");
    std::array<b2Vec2, b2_maxPolygonVertices> p{};
    for (std::size_t i = 0; i < points.size(); ++i) p[i] = toBody(points[i]);
    const std::span<const b2Vec2> corners(p.data(), points.size());
    if (!std::all_of(corners.begin(), corners.end(), usable))
        return refuse("the polygon lies outside the world or is larger than 1000");
    if (!strictlyConvex(corners))
        return refuse("the points must form a convex polygon with sides longer than 1 cm");
    b2PolygonShape shape;
    shape.Set(corners.data(), static_cast<int32>(corners.size()));
    add(shape);
}

void FixtureBuilder::chain(std::span<const Vector2> points) {
    if (points.size() < 2) return refuse("an edge needs at least 2 points");
    for (const auto& point : points)
        if (!usable(toBody(point))) return refuse("the edge lies outside the world");
    // All gaps are checked before the first fixture is made, so a refused edge leaves no segments
    // behind.
    for (std::size_t i = 1; i < points.size(); ++i)
        if (!longEnough(toBody(points[i - 1]), toBody(points[i])))
            return refuse("an edge's points must be over 1 cm apart");
    // Box2D's chains collide on one side only; an edge stops bodies from both.
    for (std::size_t i = 1; i < points.size(); ++i) {
        b2EdgeShape shape;
        shape.SetTwoSided(toBody(points[i - 1]), toBody(points[i]));
        add(shape);
    }
}

void FixtureBuilder::add(const b2Shape& shape) {
    b2FixtureDef def = settings_;
    // CreateFixture copies the shape, so the caller's local need only last for this call.
    def.shape = &shape;
    // The contact and query callbacks get from a fixture back to its collider through this
    // pointer.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider_);
    stateOf(collider_).fixtures.push_back(body_.CreateFixture(&def));
}

void FixtureBuilder::refuse(const std::string& why) {
    failed_ = true;
    log::error(collider_.classInfo().name + " on '" + collider_.name() + "': " + why +
               "; it takes no part in physics");
}

}  // namespace rc
