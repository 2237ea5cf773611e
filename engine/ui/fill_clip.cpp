/*
 * Cuts the triangles of a draw list down to the part a fill shows. Each public function describes
 * that part as regions, each an intersection of half-planes, and clipInto clips every triangle
 * against every region and appends the pieces to the target list. Regions must not overlap, or the
 * shared area would be drawn twice.
 */
#include "engine/ui/fill_clip.h"

#include <cmath>
#include <numbers>

namespace rc::fillClip {

namespace {

// Points p with dot(normal, p - at) >= 0 are kept.
struct HalfPlane {
    Vector2 at, normal;
    float side(Vector2 p) const { return glm::dot(normal, p - at); }
};
using Region = std::vector<HalfPlane>;

Vertex lerp(const Vertex& a, const Vertex& b, float t) {
    const auto mix = [t](float x, float y) { return x + (y - x) * t; };
    return {a.position + (b.position - a.position) * t,
            {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
             mix(a.color.a, b.color.a)},
            a.uv + (b.uv - a.uv) * t};
}

// Walks the polygon's edges, keeping corners on the inner side and adding a vertex where an edge
// crosses the line. The result has fewer than three vertices when nothing with an area remains.
std::vector<Vertex> cut(const std::vector<Vertex>& poly, const HalfPlane& h) {
    std::vector<Vertex> out;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const Vertex& a = poly[i];
        const Vertex& b = poly[(i + 1) % poly.size()];
        const float sa = h.side(a.position), sb = h.side(b.position);
        if (sa >= 0) out.push_back(a);
        // The signs differ here, so sa - sb is not zero: distances 3 and -1 give t = 0.75, three
        // quarters of the way from a to b.
        if ((sa >= 0) != (sb >= 0)) out.push_back(lerp(a, b, sa / (sa - sb)));
    }
    return out;
}

void clipInto(const DrawList& from, const std::vector<Region>& regions, DrawList& to) {
    for (const auto& item : from.items()) {
        // Text has no triangles to cut and passes through whole.
        if (item.isText) {
            to.text(from.textAt(item.index));
            continue;
        }
        const Mesh& m = from.meshAt(item.index);
        Mesh& out = to.mesh(m.texture);
        for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            for (const Region& region : regions) {
                std::vector<Vertex> poly{m.vertices[static_cast<std::size_t>(m.indices[i])],
                                         m.vertices[static_cast<std::size_t>(m.indices[i + 1])],
                                         m.vertices[static_cast<std::size_t>(m.indices[i + 2])]};
                // A region without half-planes skips this loop and keeps the triangle as it is,
                // which is how copy works.
                for (const HalfPlane& h : region) poly = cut(poly, h);
                const int base = static_cast<int>(out.vertices.size());
                out.vertices.insert(out.vertices.end(), poly.begin(), poly.end());
                // Fans the convex polygon out from its first vertex: five vertices at base 10 give
                // (10, 11, 12), (10, 12, 13), (10, 13, 14). Under three vertices no index is
                // added.
                for (int k = 1; k + 1 < static_cast<int>(poly.size()); ++k)
                    out.indices.insert(out.indices.end(), {base, base + k, base + k + 1});
            }
        }
    }
}

// Clockwise angle `a` (radians) from the top.
Vector2 direction(float a) {
    return {std::sin(a), std::cos(a)};
}
// Keeps the points clockwise from `d` by at most half a turn.
HalfPlane clockwiseOf(Vector2 c, Vector2 d) {
    return {c, {d.y, -d.x}};
}
// Keeps the points anticlockwise from `d` by at most half a turn.
HalfPlane anticlockwiseOf(Vector2 c, Vector2 d) {
    return {c, {-d.y, d.x}};
}

}  // namespace

void copy(const DrawList& from, DrawList& to) {
    clipInto(from, {Region{}}, to);
}

void horizontal(const DrawList& from, const Rect& r, float amount, DrawList& to) {
    if (amount <= 0) return;
    // The normal points left, so smaller x is kept: a rectangle from x = 10, 200 wide, at 0.25
    // keeps x up to 60.
    clipInto(from, {Region{{{r.min.x + r.size.x * amount, 0}, {-1, 0}}}}, to);
}

void radial(const DrawList& from, const Rect& r, float amount, DrawList& to) {
    if (amount <= 0) return;
    if (amount >= 1) return copy(from, to);
    const Vector2 c = r.center();
    const float pi = std::numbers::pi_v<float>;
    const float end = amount * 2 * pi;
    // Up to half a turn, the wedge is where two half-planes meet: 0.25 keeps the upper right
    // quarter.
    if (end <= pi)
        return clipInto(
            from, {Region{clockwiseOf(c, direction(0)), anticlockwiseOf(c, direction(end))}}, to);
    // A wedge beyond half a turn is not convex, so it is split in two: 0.75 keeps the right half,
    // then the lower left quarter from the bottom round to 270 degrees.
    clipInto(from,
             {Region{clockwiseOf(c, direction(0))},
              Region{clockwiseOf(c, direction(pi)), anticlockwiseOf(c, direction(end))}},
             to);
}

}  // namespace rc::fillClip
