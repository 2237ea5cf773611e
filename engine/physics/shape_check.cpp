/*
 * Lets a collider describe its own shape to a sink that tests radii, extents, edge lengths and
 * coordinates against the world limits, then returns the first complaint as text, or an empty
 * string when there was none. The offset is tested before the shape is described, and the overload
 * with a size tests that size before doing the same.
 */
#include "engine/physics/shape_check.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/world_bound.h"
#include "platform/physics/collider2d.h"

namespace rc {
namespace {

const std::string largest = std::to_string(static_cast<int>(largestShape));

class ShapeChecker : public ShapeSink {
public:
    void circle(Vector2 centre, float radius) override {
        // Negated so that a NaN radius, for which each comparison is false, is refused too.
        if (!(radius > 0) || radius > largestShape)
            note("a radius must be above 0 and at most " + largest);
        if (!withinWorld(centre)) note("a circle's centre lies outside the world");
    }

    void polygon(std::span<const Vector2> points) override {
        if (points.empty()) return note("a shape needs points");
        // Past this point the coordinates are finite, so the extent below cannot turn into NaN.
        if (!inside(points)) return;
        Vector2 lo = points.front(), hi = points.front();
        for (const auto& p : points) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        const Vector2 extent = hi - lo;
        // The extent is that of the bounding box, so points that share one x or one y give a zero
        // side and are refused.
        if (!(extent.x > 0 && extent.y > 0) || extent.x > largestShape || extent.y > largestShape)
            note("a shape's sides must be above 0 and at most " + largest);
    }

    void chain(std::span<const Vector2> points) override {
        // The limit applies to each edge and not to the whole chain, which may span more than
        // largestShape.
        if (!inside(points)) return;
        for (std::size_t i = 1; i < points.size(); ++i)
            if (glm::length(points[i] - points[i - 1]) > largestShape)
                note("an edge must be at most " + largest + " long");
    }

    std::string problem;

private:
    bool inside(std::span<const Vector2> points) {
        const bool ok =
            std::all_of(points.begin(), points.end(), [](Vector2 p) { return withinWorld(p); });
        if (!ok) note("a point lies outside the world");
        return ok;
    }
    // Later complaints are dropped, so the order of the checks decides which one is reported.
    void note(std::string text) {
        if (problem.empty()) problem = std::move(text);
    }
};

}  // namespace

std::string shapeProblem(const Collider2D& collider) {
    if (!withinWorld(collider.offset())) return "the offset lies outside the world";
    ShapeChecker checker;
    collider.describeShape(checker);
    return checker.problem;
}

std::string shapeProblem(const Collider2D& collider, Vector2 size) {
    // A negative side turns the box inside out, which its corners alone would not show.
    if (!(size.x > 0 && size.y > 0)) return "a shape's sides must be above 0";
    return shapeProblem(collider);
}

}  // namespace rc
