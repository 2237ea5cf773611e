#pragma once
// Turns a collider's shape, given in its object's space, into Box2D fixtures on a body:
// applies the offset and the object's world placement and scale, then expresses the points
// in the body's frame. Shapes Box2D cannot take are refused with a log line.

#include <box2d/box2d.h>

#include <span>
#include <string>

#include "platform/physics/collider2d.h"

namespace rc {

class FixtureBuilder : public ShapeSink {
public:
    FixtureBuilder(Collider2D& collider, b2Body& body, const b2FixtureDef& settings);

    void circle(Vector2 centre, float radius) override;
    void polygon(std::span<const Vector2> points) override;
    void chain(std::span<const Vector2> points) override;

    /// Whether any piece was refused.
    bool failed() const { return failed_; }

private:
    b2Vec2 toBody(Vector2 local) const;
    void add(const b2Shape& shape);
    void refuse(const std::string& why);

    Collider2D& collider_;
    b2Body& body_;
    b2FixtureDef settings_;
    float radiusScale_ = 1;
    bool failed_ = false;
};

}  // namespace rc
