#include "engine/render/triangle_fill.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace rc::raster {

namespace {

struct Point {
    float x, y;
};

// One side of a triangle as an edge function: positive inside, growing by `stepX` a pixel
// to the right and by `stepY` a pixel down.
struct Edge {
    float value, stepX, stepY, perStep;
    bool includesTies;

    Edge(Point a, Point b, Point p)
        : value((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)),
          stepX(-(b.y - a.y)),
          stepY(b.x - a.x),
          perStep(stepX != 0 ? 1 / stepX : 0),
          // The top-left rule: a centre on a shared edge belongs to one triangle only.
          includesTies((a.y == b.y && b.x > a.x) || b.y < a.y) {}

    bool inside(float v) const { return v > 0 || (v == 0 && includesTies); }

    // Narrows [from, to], pixel steps along a row where this edge's function starts at
    // `v`, to about where it is inside; two pixels of margin each side leave the exact
    // decision to `inside`.
    void narrow(float v, int& from, int& to) const {
        const int crossing = static_cast<int>(std::clamp(-v * perStep, -4.0f, 1.0e6f));
        if (stepX > 0) from = std::max(from, crossing - 2);
        if (stepX < 0) to = std::min(to, crossing + 2);
        if (stepX == 0 && !inside(v)) to = from - 1;
    }
};

void blendPixel(std::uint8_t* d, float r, float g, float b, float a) {
    const float keep = 1 - a;
    d[0] = static_cast<std::uint8_t>(r * a + static_cast<float>(d[0]) * keep + 0.5f);
    d[1] = static_cast<std::uint8_t>(g * a + static_cast<float>(d[1]) * keep + 0.5f);
    d[2] = static_cast<std::uint8_t>(b * a + static_cast<float>(d[2]) * keep + 0.5f);
    d[3] = static_cast<std::uint8_t>(a * 255 + static_cast<float>(d[3]) * keep + 0.5f);
}

bool sameColor(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

void fill(SDL_Surface& target, const SDL_Rect& clip, const SDL_Vertex* v0, const SDL_Vertex* v1,
          const SDL_Vertex* v2) {
    const Point p0{v0->position.x, v0->position.y}, p2{v2->position.x, v2->position.y};
    const Point p1{v1->position.x, v1->position.y};
    const float area = (p1.x - p0.x) * (p2.y - p0.y) - (p1.y - p0.y) * (p2.x - p0.x);
    if (area == 0 || !std::isfinite(area)) return;
    if (area < 0) {
        std::swap(v1, v2);
        return fill(target, clip, v0, v1, v2);
    }
    const int left = std::max(clip.x, static_cast<int>(std::floor(std::min({p0.x, p1.x, p2.x}))));
    const int right =
        std::min(clip.x + clip.w - 1, static_cast<int>(std::ceil(std::max({p0.x, p1.x, p2.x}))));
    const int top = std::max(clip.y, static_cast<int>(std::floor(std::min({p0.y, p1.y, p2.y}))));
    const int bottom =
        std::min(clip.y + clip.h - 1, static_cast<int>(std::ceil(std::max({p0.y, p1.y, p2.y}))));
    if (left > right || top > bottom) return;

    const Point first{static_cast<float>(left) + 0.5f, static_cast<float>(top) + 0.5f};
    // Each edge's function weighs the corner opposite it.
    Edge e0(p1, p2, first), e1(p2, p0, first), e2(p0, p1, first);
    const SDL_Color c0 = v0->color, c1 = v1->color, c2 = v2->color;
    const bool uniform = sameColor(c0, c1) && sameColor(c1, c2);
    const bool opaque = uniform && c0.a == 255;
    const float inv = 1 / area;
    auto* rows = static_cast<std::uint8_t*>(target.pixels);
    for (int y = top; y <= bottom; ++y) {
        // Thin triangles (the slices of a circle, the soft edges) cover a sliver of their
        // box: only the span between their sides is visited.
        int from = 0, to = right - left;
        e0.narrow(e0.value, from, to);
        e1.narrow(e1.value, from, to);
        e2.narrow(e2.value, from, to);
        const auto start = static_cast<float>(from);
        float w0 = e0.value + e0.stepX * start, w1 = e1.value + e1.stepX * start,
              w2 = e2.value + e2.stepX * start;
        std::uint8_t* d = rows + y * target.pitch + (left + from) * 4;
        for (int x = from; x <= to; ++x, d += 4, w0 += e0.stepX, w1 += e1.stepX, w2 += e2.stepX) {
            if (!e0.inside(w0) || !e1.inside(w1) || !e2.inside(w2)) continue;
            if (opaque) {
                d[0] = c0.r, d[1] = c0.g, d[2] = c0.b, d[3] = 255;
                continue;
            }
            const float k0 = w0 * inv, k1 = w1 * inv, k2 = w2 * inv;
            blendPixel(d, k0 * c0.r + k1 * c1.r + k2 * c2.r, k0 * c0.g + k1 * c1.g + k2 * c2.g,
                       k0 * c0.b + k1 * c1.b + k2 * c2.b,
                       std::clamp((k0 * c0.a + k1 * c1.a + k2 * c2.a) / 255, 0.0f, 1.0f));
        }
        e0.value += e0.stepY, e1.value += e1.stepY, e2.value += e2.stepY;
    }
}

}  // namespace

bool canFill(const SDL_Surface& target) {
    return target.format->format == SDL_PIXELFORMAT_RGBA32 && !SDL_MUSTLOCK(&target);
}

void fillTriangles(SDL_Surface& target, const SDL_Rect& clip,
                   const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
    SDL_Rect inside{0, 0, target.w, target.h};
    if (!SDL_IntersectRect(&clip, &inside, &inside)) return;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        fill(target, inside, &vertices[static_cast<std::size_t>(indices[i])],
             &vertices[static_cast<std::size_t>(indices[i + 1])],
             &vertices[static_cast<std::size_t>(indices[i + 2])]);
}

}  // namespace rc::raster
