// The drawing cost of one frame of ~450 shapes with the software renderer, against a raw
// loop of the SDL calls that draw the same triangles (the goal: at most 1.2 times the raw
// loop's time).

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/rendering.h"
#include "tests/kit/test_world.h"

namespace rc::bench {
namespace {

constexpr int width = 1280, height = 720;
constexpr int perKind = 150;
// Half the 720-pixel height over 5 units is 360 / 5 = 72. The raw triangles rely on this, so a
// change of height or camera needs a new value, or the two benchmarks stop covering the same
// pixels.
constexpr float pixelsPerUnit = 72;  // the default camera's 5 units of half-height

// Lays the shapes out in 15 columns, with i / 15 as the row. With 150 places, x runs from -8 to
// 7.4 and y from -4 to 3.65, so every shape stays inside the 1280 by 720 view.
Vector2 place(int i) {
    return {-8.0f + static_cast<float>(i % 15) * 1.1f, -4.0f + static_cast<float>(i / 15) * 0.85f};
}

void buildScene() {
    auto* cam = GameObject::create("Cam");
    cam->setTag("MainCamera");
    cam->transform().setPosition({0, 0, -10});
    cam->addComponent<Camera>();
    for (int i = 0; i < perKind; ++i) {
        const Vector2 p = place(i);
        auto* box = GameObject::create("box")->addComponent<ShapeRenderer>();
        box->transform().setPosition({p.x, p.y, 0});
        box->size = {0.4f, 0.4f};
        box->color = {0.8f, 0.4f, 0.2f, 1};
        auto* ball = GameObject::create("ball")->addComponent<ShapeRenderer>();
        ball->transform().setPosition({p.x + 0.4f, p.y, 0});
        ball->shape = "circle";
        ball->size = {0.4f, 0.4f};
        ball->color = {0.2f, 0.6f, 0.9f, 1};
        auto* line = GameObject::create("line")->addComponent<LineRenderer>();
        line->positions = {{p.x, p.y + 0.3f, 0}, {p.x + 0.6f, p.y + 0.3f, 0}};
        line->width = 0.05f;
    }
}

// World y points up and pixel y down, hence the minus. The first place, (-8, -4), lands at (640 -
// 576, 360 + 288) = (64, 648).
SDL_FPoint pixel(Vector2 world) {
    return {width / 2.0f + world.x * pixelsPerUnit, height / 2.0f - world.y * pixelsPerUnit};
}

// The same triangles as the scene, in pixels, one array per shape.
std::vector<std::vector<SDL_Vertex>> rawShapes() {
    std::vector<std::vector<SDL_Vertex>> shapes;
    const auto tri = [](std::vector<SDL_Vertex>& out, const std::vector<SDL_FPoint>& fan,
                        SDL_Color c) {
        // Splits a convex outline into triangles that share its first point. Four corners give 2
        // triangles and 6 vertices, the 32-point circle 30 triangles and 90 vertices; fewer than
        // three points give none.
        for (std::size_t k = 1; k + 1 < fan.size(); ++k)
            for (const SDL_FPoint& p : {fan[0], fan[k], fan[k + 1]}) out.push_back({p, c, {0, 0}});
    };
    for (int i = 0; i < perKind; ++i) {
        const Vector2 p = place(i);
        std::vector<SDL_Vertex> box, ball, line;
        tri(box,
            {pixel(p + Vector2{-0.2f, -0.2f}), pixel(p + Vector2{0.2f, -0.2f}),
             pixel(p + Vector2{0.2f, 0.2f}), pixel(p + Vector2{-0.2f, 0.2f})},
            {204, 102, 51, 255});
        std::vector<SDL_FPoint> circle;
        for (int k = 0; k < 32; ++k) {
            const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / 32;
            circle.push_back(pixel(p + Vector2{0.4f + 0.2f * std::cos(a), 0.2f * std::sin(a)}));
        }
        tri(ball, circle, {51, 153, 230, 255});
        // The scene's line lies 0.3 above its place and is 0.05 wide, so its edges are at 0.275
        // and 0.325.
        tri(line,
            {pixel(p + Vector2{0, 0.325f}), pixel(p + Vector2{0, 0.275f}),
             pixel(p + Vector2{0.6f, 0.275f}), pixel(p + Vector2{0.6f, 0.325f})},
            {255, 255, 255, 255});
        shapes.push_back(std::move(box));
        shapes.push_back(std::move(ball));
        shapes.push_back(std::move(line));
    }
    return shapes;
}

void engineFrame(benchmark::State& state) {
    test::TestWorld world;
    buildScene();
    Renderer& renderer = world.renderer(width, height);
    // Stepping happens before the timed loop, so the measurement holds only the drawing of a scene
    // that no longer changes.
    world.step(2);
    for (auto _ : state) renderer.draw();
}

void rawSdlFrame(benchmark::State& state) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    const auto shapes = rawShapes();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        // The blend mode stays set from one frame to the next. The background overwrites without
        // blending, and untextured geometry uses this same mode, so it must go back to blending
        // before the shapes.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 31, 36, 46, 255);
        SDL_RenderFillRect(renderer, nullptr);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        // Without an index array, SDL takes every three vertices in a row as one triangle. One
        // call per shape keeps the shapes unbatched.
        for (const auto& s : shapes)
            SDL_RenderGeometry(renderer, nullptr, s.data(), static_cast<int>(s.size()), nullptr, 0);
    }
    // The renderer draws into the surface, so it must go first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

BENCHMARK(rawSdlFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(engineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rc::bench
BENCHMARK_MAIN();
