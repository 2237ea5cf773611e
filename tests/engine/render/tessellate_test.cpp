#include "engine/render/tessellate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <string>

namespace rc {
namespace {

constexpr float pixel = 0.01f;  // the fringe: one pixel of a target at 100 pixels per unit
const Color red{1, 0, 0, 1};

struct FringeCase {
    std::string name;
    std::function<void(Mesh&)> draw;
    /// How far outside the shape a point lies (negative inside).
    std::function<float(Vector2)> outside;
};

// The soft edge lies just outside every outline, one pixel out (two at most, at corners),
// and fades to nothing; the inside of a ring gets one that points into the hole.
TEST(Tessellate, SoftEdgesRingEveryOutlineOnePixelOutside) {
    const tessellate::Affine id(1);
    const FringeCase cases[] = {
        {"rectangle",
         [&](Mesh& m) {
             tessellate::rectangle(m, id, {0, 0}, {2, 1}, red);
         },
         [](Vector2 p) { return std::max(std::abs(p.x) - 1, std::abs(p.y) - 0.5f); }},
        {"circle",
         [&](Mesh& m) {
             tessellate::circle(m, id, {0, 0}, 1, red);
         },
         [](Vector2 p) { return glm::length(p) - 1; }},
        {"ring",
         [&](Mesh& m) {
             tessellate::ring(m, id, {0, 0}, 1, 0.4f, red);
         },
         [](Vector2 p) { return std::abs(glm::length(p) - 1) - 0.2f; }},
        {"clockwise triangle",
         [&](Mesh& m) {
             tessellate::polygon(m, id, {{0, 0}, {0, 1}, {1, 0}}, red);
         },
         [](Vector2 p) {
             return std::max({-p.x, -p.y, (p.x + p.y - 1) / std::sqrt(2.0f)});
         }},
    };
    for (const auto& c : cases) {
        Mesh mesh;
        mesh.fringe = pixel;
        c.draw(mesh);
        int soft = 0;
        for (const Vertex& v : mesh.vertices) {
            if (v.color.a > 0) {
                EXPECT_LT(c.outside(v.position), pixel * 0.1f) << c.name << ": a solid corner";
                continue;
            }
            ++soft;
            const float d = c.outside(v.position);
            EXPECT_GT(d, pixel * 0.7f) << c.name;
            EXPECT_LT(d, pixel * 2.01f) << c.name;
        }
        EXPECT_GT(soft, 0) << c.name;
    }
}

TEST(Tessellate, HardEdgesWithoutAFringe) {
    Mesh mesh;
    tessellate::rectangle(mesh, tessellate::Affine(1), {0, 0}, {2, 1}, red);
    EXPECT_EQ(mesh.vertices.size(), 4u);
    EXPECT_EQ(mesh.indices.size(), 6u);
}

// Chords stay within a fraction of a pixel of the arc, whatever the size on the target:
// a big circle gets more of them than a small one.
TEST(Tessellate, CirclesStayRoundAtEverySize) {
    int previous = 0;
    for (const float radius : {0.05f, 0.3f, 1.0f, 4.0f}) {
        Mesh mesh;
        mesh.fringe = pixel;
        tessellate::circle(mesh, tessellate::Affine(1), {0, 0}, radius, red);
        int corners = 0;
        for (const Vertex& v : mesh.vertices) corners += v.color.a > 0 ? 1 : 0;
        const float chordGap = radius * (1 - std::cos(3.14159265f / static_cast<float>(corners)));
        EXPECT_LE(chordGap, pixel * 0.25f) << radius;
        EXPECT_GE(corners, previous) << radius;
        previous = corners;
    }
}

}  // namespace
}  // namespace rc
