#include "engine/render/tessellate.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

#include "platform/engine/transform.h"

namespace rc::tessellate {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Without a known pixel size: enough for a smooth circle at the sizes the game shows.
constexpr int circleSegments = 32;
constexpr int cornerSegments = 6;
// With one: arcs are cut so that no chord strays more than this from the arc, in pixels,
// which keeps big circles round at 1080p and small ones cheap.
constexpr float arcTolerance = 0.2f;
constexpr int mostCircleSegments = 96;

void addVertex(Mesh& mesh, const Affine& to, Vector2 p, Color color, Vector2 uv = Vector2{0}) {
    mesh.vertices.push_back({apply(to, p), color, uv});
}

float cross(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool inside(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

float signedArea(const std::vector<Vector2>& pts) {
    float area = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const Vector2 a = pts[i], b = pts[(i + 1) % pts.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2;
}

// Ear clipping; content polygons are small, so the quadratic search costs nothing.
std::vector<int> earClip(const std::vector<Vector2>& pts) {
    std::vector<int> order(pts.size());
    for (std::size_t i = 0; i < pts.size(); ++i) order[i] = static_cast<int>(i);
    if (signedArea(pts) < 0) std::reverse(order.begin(), order.end());
    std::vector<int> triangles;
    while (order.size() > 3) {
        bool clipped = false;
        for (std::size_t i = 0; i < order.size() && !clipped; ++i) {
            const int ia = order[(i + order.size() - 1) % order.size()], ib = order[i],
                      ic = order[(i + 1) % order.size()];
            if (cross(pts[ia], pts[ib], pts[ic]) <= 0) continue;
            const bool empty = std::none_of(order.begin(), order.end(), [&](int k) {
                return k != ia && k != ib && k != ic && inside(pts[k], pts[ia], pts[ib], pts[ic]);
            });
            if (!empty) continue;
            triangles.insert(triangles.end(), {ia, ib, ic});
            order.erase(order.begin() + static_cast<long>(i));
            clipped = true;
        }
        // A crossing polygon has no ear left; what remains is dropped rather than looping.
        if (!clipped) return triangles;
    }
    if (order.size() == 3) triangles.insert(triangles.end(), order.begin(), order.end());
    return triangles;
}

// The number of chords for an arc of `radius` (local units) turning through `turn` radians:
// `fallback` when the mesh does not know its pixel size, else as few as keep the chords within
// the tolerance, between a quarter of the fallback and `mostCircleSegments` for a full turn.
int segments(const Mesh& mesh, const Affine& to, float radius, float turn, int fallback) {
    if (mesh.fringe <= 0 || radius <= 0) return fallback;
    const float scale = std::sqrt(std::abs(to[0][0] * to[1][1] - to[0][1] * to[1][0]));
    const float pixels = radius * scale / mesh.fringe;
    if (pixels <= arcTolerance) return std::max(1, fallback / 4);
    const float step = 2 * std::acos(1 - arcTolerance / pixels);
    const int most = static_cast<int>(std::ceil(mostCircleSegments * turn / (2 * kPi)));
    return std::clamp(static_cast<int>(std::ceil(turn / step)), std::max(1, fallback / 4), most);
}

// An outline of a shape already in the mesh: `count` vertices from `first`, `stride` apart.
struct Contour {
    int first, count, stride = 1;
    /// The shape lies outside it (the inside of a ring).
    bool hole = false;
};

Vector2 at(const Mesh& mesh, const Contour& c, int k) {
    const int wrapped = (k % c.count + c.count) % c.count;
    return mesh.vertices[static_cast<std::size_t>(c.first + wrapped * c.stride)].position;
}

// The neighbour of point k in direction `step` that does not sit on it, so that repeated
// corners (a rounded rectangle without radius) get the normal of a real edge.
Vector2 distinctNeighbour(const Mesh& mesh, const Contour& c, int k, int step, float eps) {
    const Vector2 p = at(mesh, c, k);
    for (int i = 1; i < c.count; ++i) {
        const Vector2 q = at(mesh, c, k + step * i);
        if (glm::length(q - p) > eps) return q;
    }
    return p;
}

Vector2 outwardNormal(Vector2 from, Vector2 to, float side) {
    const Vector2 d = to - from;
    const float length = glm::length(d);
    if (length <= 0) return Vector2{0};
    return side * Vector2{d.y, -d.x} / length;
}

// Where the soft edge of corner k ends: one fringe width out along the mitre, the mitre
// held to twice the width so that sharp tips do not spike.
Vector2 fringePoint(const Mesh& mesh, const Contour& c, int k, float side) {
    const float eps = mesh.fringe * 0.01f;
    const Vector2 p = at(mesh, c, k);
    const Vector2 before = outwardNormal(distinctNeighbour(mesh, c, k, -1, eps), p, side);
    const Vector2 after = outwardNormal(p, distinctNeighbour(mesh, c, k, 1, eps), side);
    const Vector2 sum = before + after;
    const float length = glm::length(sum);
    if (length < 1e-6f) return p + after * mesh.fringe;
    const Vector2 mitre = sum / length;
    return p + mitre * (mesh.fringe / std::max(glm::dot(mitre, after), 0.5f));
}

float contourArea(const Mesh& mesh, const Contour& c) {
    float area = 0;
    for (int k = 0; k < c.count; ++k) {
        const Vector2 a = at(mesh, c, k), b = at(mesh, c, k + 1);
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

// A band one fringe wide around the outline that fades from the shape's colour to
// transparent: edges look smooth at any size of the target without drawing more pixels.
void addFringe(Mesh& mesh, const Contour& c) {
    if (mesh.fringe <= 0 || c.count < 3) return;
    const float area = contourArea(mesh, c);
    if (area == 0) return;
    const float side = (area > 0) == c.hole ? -1.0f : 1.0f;
    const int outer = static_cast<int>(mesh.vertices.size());
    for (int k = 0; k < c.count; ++k) {
        Vertex v = mesh.vertices[static_cast<std::size_t>(c.first + k * c.stride)];
        v.position = fringePoint(mesh, c, k, side);
        v.color.a = 0;
        mesh.vertices.push_back(v);
    }
    for (int k = 0; k < c.count; ++k) {
        const int next = (k + 1) % c.count;
        const int a = c.first + k * c.stride, b = c.first + next * c.stride;
        mesh.indices.insert(mesh.indices.end(), {a, b, outer + next, a, outer + next, outer + k});
    }
}

void fan(Mesh& mesh, const Affine& to, const std::vector<Vector2>& pts, Color color) {
    const int base = static_cast<int>(mesh.vertices.size());
    for (Vector2 p : pts) addVertex(mesh, to, p, color);
    for (int i = 1; i + 1 < static_cast<int>(pts.size()); ++i)
        mesh.indices.insert(mesh.indices.end(), {base, base + i, base + i + 1});
    addFringe(mesh, {base, static_cast<int>(pts.size())});
}

std::vector<Vector2> arcPoints(Vector2 center, float radius, float from, float span, int steps) {
    std::vector<Vector2> pts;
    for (int i = 0; i <= steps; ++i) {
        const float a = from + span * static_cast<float>(i) / static_cast<float>(steps);
        pts.push_back(center + radius * Vector2{std::cos(a), std::sin(a)});
    }
    return pts;
}

}  // namespace

Vector2 apply(const Affine& to, Vector2 p) {
    const glm::vec3 r = to * glm::vec3(p, 1);
    return {r.x, r.y};
}

Affine objectTransform(const Transform& t) {
    const Vector3 s = t.lossyScale();
    const Vector3 right = t.right() * s.x, up = t.up() * s.y, pos = t.position();
    return Affine(glm::vec3(right.x, right.y, 0), glm::vec3(up.x, up.y, 0),
                  glm::vec3(pos.x, pos.y, 1));
}

void polygon(Mesh& mesh, const Affine& to, const std::vector<Vector2>& corners, Color color) {
    if (corners.size() < 3) return;
    const int base = static_cast<int>(mesh.vertices.size());
    for (Vector2 p : corners) addVertex(mesh, to, p, color);
    for (int i : earClip(corners)) mesh.indices.push_back(base + i);
    addFringe(mesh, {base, static_cast<int>(corners.size())});
}

void rectangle(Mesh& mesh, const Affine& to, Vector2 center, Vector2 size, Color color) {
    const Vector2 h = size * 0.5f;
    fan(mesh, to,
        {center + Vector2{-h.x, -h.y}, center + Vector2{h.x, -h.y}, center + Vector2{h.x, h.y},
         center + Vector2{-h.x, h.y}},
        color);
}

void roundedRectangle(Mesh& mesh, const Affine& to, Vector2 center, Vector2 size, float radius,
                      Color color) {
    const Vector2 h = size * 0.5f;
    const float r = std::clamp(radius, 0.0f, std::min(h.x, h.y));
    const float quarter = kPi / 2;
    const int steps = segments(mesh, to, r, quarter, cornerSegments);
    std::vector<Vector2> pts;
    const Vector2 corners[] = {
        {h.x - r, h.y - r}, {-h.x + r, h.y - r}, {-h.x + r, -h.y + r}, {h.x - r, -h.y + r}};
    for (int c = 0; c < 4; ++c) {
        auto arc =
            arcPoints(center + corners[c], r, quarter * static_cast<float>(c), quarter, steps);
        pts.insert(pts.end(), arc.begin(), arc.end());
    }
    fan(mesh, to, pts, color);
}

void circle(Mesh& mesh, const Affine& to, Vector2 center, float radius, Color color) {
    const int steps = segments(mesh, to, radius, 2 * kPi, circleSegments);
    auto pts = arcPoints(center, radius, 0, 2 * kPi, steps);
    pts.pop_back();
    fan(mesh, to, pts, color);
}

void ring(Mesh& mesh, const Affine& to, Vector2 center, float radius, float width, Color color) {
    const int steps = segments(mesh, to, radius + width / 2, 2 * kPi, circleSegments);
    const auto outer = arcPoints(center, radius + width / 2, 0, 2 * kPi, steps);
    const auto inner = arcPoints(center, std::max(0.0f, radius - width / 2), 0, 2 * kPi, steps);
    const int base = static_cast<int>(mesh.vertices.size());
    for (int i = 0; i < steps; ++i) {
        addVertex(mesh, to, outer[static_cast<std::size_t>(i)], color);
        addVertex(mesh, to, inner[static_cast<std::size_t>(i)], color);
    }
    for (int i = 0; i < steps; ++i) {
        const int a = base + 2 * i, b = base + 2 * ((i + 1) % steps);
        mesh.indices.insert(mesh.indices.end(), {a, a + 1, b, b, a + 1, b + 1});
    }
    addFringe(mesh, {base, steps, 2});
    addFringe(mesh, {base + 1, steps, 2, true});
}

void line(Mesh& mesh, const Affine& to, Vector2 from, Vector2 to2, float width, Color color) {
    const Vector2 d = to2 - from;
    const float length = std::hypot(d.x, d.y);
    if (length <= 0) return;
    const Vector2 n = Vector2{-d.y, d.x} / length * (width / 2);
    fan(mesh, to, {from + n, from - n, to2 - n, to2 + n}, color);
}

void quad(Mesh& mesh, const Affine& to, Vector2 min, Vector2 max, Color color) {
    const int base = static_cast<int>(mesh.vertices.size());
    addVertex(mesh, to, {min.x, max.y}, color, {0, 0});
    addVertex(mesh, to, {max.x, max.y}, color, {1, 0});
    addVertex(mesh, to, {max.x, min.y}, color, {1, 1});
    addVertex(mesh, to, {min.x, min.y}, color, {0, 1});
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

}  // namespace rc::tessellate
