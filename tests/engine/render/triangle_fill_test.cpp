#include "engine/render/triangle_fill.h"

#include <gtest/gtest.h>

#include <memory>

namespace rc {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface blackSurface(int w, int h) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32),
              &SDL_FreeSurface);
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 255));
    return s;
}

const std::uint8_t* at(const SDL_Surface& s, int x, int y) {
    return static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch + x * 4;
}

SDL_Vertex corner(float x, float y, SDL_Color c) {
    return {{x, y}, c, {0, 0}};
}

// A translucent square of two triangles: the pixels on their shared diagonal are blended
// once, like every other pixel of it, and nothing outside the clip is touched.
TEST(TriangleFill, SharedEdgesBlendOnceAndTheClipHolds) {
    Surface s = blackSurface(8, 8);
    const SDL_Color half{255, 255, 255, 128};
    const std::vector<SDL_Vertex> v{corner(0, 0, half), corner(8, 0, half), corner(8, 8, half),
                                    corner(0, 8, half)};
    raster::fillTriangles(*s, {0, 0, 6, 8}, v, {0, 1, 2, 0, 2, 3});
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const int expected = x < 6 ? 128 : 0;
            EXPECT_NEAR(at(*s, x, y)[0], expected, 1) << x << "," << y;
        }
}

// A soft edge from opaque red to transparent blends its pixels in between.
TEST(TriangleFill, ColoursAndAlphaBlendAcrossATriangle) {
    Surface s = blackSurface(10, 2);
    const SDL_Color solid{255, 0, 0, 255}, clear{255, 0, 0, 0};
    const std::vector<SDL_Vertex> v{corner(0, 0, solid), corner(10, 0, clear), corner(10, 2, clear),
                                    corner(0, 2, solid)};
    raster::fillTriangles(*s, {0, 0, 10, 2}, v, {0, 1, 2, 0, 2, 3});
    EXPECT_GT(at(*s, 0, 1)[0], 230);
    EXPECT_NEAR(at(*s, 5, 1)[0], 115, 8);
    EXPECT_LT(at(*s, 9, 1)[0], 25);
    EXPECT_EQ(at(*s, 5, 1)[3], 255) << "over an opaque target, the target stays opaque";
}

}  // namespace
}  // namespace rc
