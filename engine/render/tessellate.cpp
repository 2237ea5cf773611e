#include "engine/render/tessellate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/transform.h"

namespace rc::tessellate {

namespace {

// Enough for a smooth circle at the sizes the game shows, few enough for 450 shapes a frame.
constexpr int circleSegments = 32;
constexpr int cornerSegments = 6;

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

void fan(Mesh& mesh, const Affine& to, const std::vector<Vector2>& pts, Color color) {
    const int base = static_cast<int>(mesh.vertices.size());
    for (Vector2 p : pts) addVertex(mesh, to, p, color);
    for (int i = 1; i + 1 < static_cast<int>(pts.size()); ++i)
        mesh.indices.insert(mesh.indices.end(), {base, base + i, base + i + 1});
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
    const float quarter = std::numbers::pi_v<float> / 2;
    std::vector<Vector2> pts;
    const Vector2 corners[] = {
        {h.x - r, h.y - r}, {-h.x + r, h.y - r}, {-h.x + r, -h.y + r}, {h.x - r, -h.y + r}};
    for (int c = 0; c < 4; ++c) {
        auto arc = arcPoints(center + corners[c], r, quarter * static_cast<float>(c), quarter,
                             cornerSegments);
        pts.insert(pts.end(), arc.begin(), arc.end());
    }
    fan(mesh, to, pts, color);
}

void circle(Mesh& mesh, const Affine& to, Vector2 center, float radius, Color color) {
    auto pts = arcPoints(center, radius, 0, 2 * std::numbers::pi_v<float>, circleSegments);
    pts.pop_back();
    fan(mesh, to, pts, color);
}

void ring(Mesh& mesh, const Affine& to, Vector2 center, float radius, float width, Color color) {
    const auto outer =
        arcPoints(center, radius + width / 2, 0, 2 * std::numbers::pi_v<float>, circleSegments);
    const auto inner = arcPoints(center, std::max(0.0f, radius - width / 2), 0,
                                 2 * std::numbers::pi_v<float>, circleSegments);
    const int base = static_cast<int>(mesh.vertices.size());
    for (int i = 0; i < circleSegments; ++i) {
        addVertex(mesh, to, outer[static_cast<std::size_t>(i)], color);
        addVertex(mesh, to, inner[static_cast<std::size_t>(i)], color);
    }
    for (int i = 0; i < circleSegments; ++i) {
        const int a = base + 2 * i, b = base + 2 * ((i + 1) % circleSegments);
        mesh.indices.insert(mesh.indices.end(), {a, a + 1, b, b, a + 1, b + 1});
    }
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
