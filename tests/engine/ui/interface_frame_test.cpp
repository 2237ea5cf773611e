#include "engine/ui/interface_frame.h"

#include <gtest/gtest.h>

#include <string>

namespace rc {
namespace {

TEST(InterfaceFrame, FollowsTheShortSideWithinTheWideAndTallLayouts) {
    struct Case {
        int width, height;
        float scale;
        Vector2 size;
        bool narrow;
    };
    const Case cases[] = {
        {1280, 720, 1, {1280, 720}, false},
        {1920, 1080, 1.5f, {1280, 720}, false},
        {1024, 576, 0.8f, {1280, 720}, false},
        {800, 600, 0.625f, {1280, 960}, false},        // 4:3: the screen's width, taller
        {2560, 720, 1, {2560, 720}, false},            // wider than 16:9
        {1000, 1000, 0.78125f, {1280, 1280}, false},   // square: the wide layout still wins
        {720, 1280, 0.75f, {960, 1706.667f}, true},    // portrait: the tall layout
        {1080, 1920, 1.125f, {960, 1706.667f}, true},  // a phone held upright
        {1000, 1100, 0.8333f, {1200, 1320}, true},     // barely portrait: the tall layout's height
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
        const InterfaceFrame f = InterfaceFrame::fit(c.width, c.height);
        EXPECT_NEAR(f.scale, c.scale, 1e-3) << what;
        EXPECT_NEAR(f.size.x, c.size.x, 1e-2) << what;
        EXPECT_NEAR(f.size.y, c.size.y, 1e-2) << what;
        EXPECT_EQ(f.narrow(), c.narrow) << what;
        // The frame covers the target: no bars around the interface.
        EXPECT_NEAR(f.size.x * f.scale, static_cast<float>(c.width), 0.01) << what;
        EXPECT_NEAR(f.size.y * f.scale, static_cast<float>(c.height), 0.01) << what;
    }
}

// Every test, replay screenshot and layout made for 16:9 relies on this: the frame is the
// screen, and a screen point is the same interface point, bit for bit.
TEST(InterfaceFrame, At16By9IsTheLetterboxedScreenExactly) {
    const Vector2 points[] = {{0, 0}, {0.1f, 719.9f}, {640, 360}, {1279.99f, 0.3f}, {-5, 800}};
    for (const auto& [w, h] : {std::pair{1280, 720}, {1920, 1080}, {1024, 576}, {2560, 1440}}) {
        const InterfaceFrame f = InterfaceFrame::fit(w, h);
        const Letterbox box = Letterbox::fit(w, h);
        EXPECT_EQ(f.size, Vector2(1280, 720)) << w;
        EXPECT_EQ(f.scale, box.scale) << w;
        EXPECT_EQ(f.offset, box.offset) << w;
        for (const Vector2 p : points) {
            EXPECT_EQ(f.fromScreen(p), p) << w << " at " << p.x << "," << p.y;
            EXPECT_EQ(f.toScreen(p), p) << w << " at " << p.x << "," << p.y;
        }
    }
}

// Input arrives in the playfield's screen points; the interface reads the same pixel.
TEST(InterfaceFrame, ScreenPointsAndInterfacePointsMeetAtTheSamePixel) {
    const Vector2 pixels[] = {{0, 0}, {360, 640}, {700, 1270}, {10, 500}, {719, 1}};
    for (const auto& [w, h] : {std::pair{720, 1280}, {800, 600}, {2560, 720}, {1000, 1100}}) {
        const InterfaceFrame f = InterfaceFrame::fit(w, h);
        for (const Vector2 pixel : pixels) {
            const Vector2 screen = f.playfield.toPoints(pixel);
            const Vector2 point = f.fromScreen(screen);
            const Vector2 expected = f.toPoints(pixel);
            EXPECT_NEAR(point.x, expected.x, 1e-2) << w << "x" << h;
            EXPECT_NEAR(point.y, expected.y, 1e-2) << w << "x" << h;
            const Vector2 back = f.toScreen(point);
            EXPECT_NEAR(back.x, screen.x, 1e-2) << w << "x" << h;
            EXPECT_NEAR(back.y, screen.y, 1e-2) << w << "x" << h;
            const Vector2 drawn = f.toPixels(point);
            EXPECT_NEAR(drawn.x, pixel.x, 1e-2) << w << "x" << h;
            EXPECT_NEAR(drawn.y, pixel.y, 1e-2) << w << "x" << h;
        }
    }
}

}  // namespace
}  // namespace rc
