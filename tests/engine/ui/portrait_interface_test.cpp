#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/interface_frame.h"
#include "platform/rendering/screen.h"
#include "platform/ui.h"
#include "tests/kit/fixture.h"
#include "tests/kit/input_events.h"
#include "tests/kit/test_world.h"

namespace rc {
namespace {

// An interface button at the bottom-right corner, a title that moves down in a narrow
// frame, a slider at the top-left, and a mark at the playfield's centre in a canvas that
// follows the playfield.
const std::string scene = test::fixtureScene("engine/ui/portrait_interface");

struct Pixel {
    int x, y;
    Color color;
    const char* what;
};

TEST(PortraitInterface, ElementsDrawAtTheWindowsEdgesAndMarksOverThePlayfield) {
    struct Case {
        int width, height;
        std::vector<Pixel> pixels;
    };
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, yellow{1, 1, 0, 1}, blue{0, 0, 1, 1},
        black{0, 0, 0, 1};
    const Case cases[] = {
        {1280,
         720,
         {{1160, 650, red, "corner button"},
          {640, 50, green, "title, wide placement"},
          {640, 360, yellow, "mark"},
          {640, 500, blue, "playfield"}}},
        // A 960x1706.67-point frame at 0.75 pixel a point; the playfield is rows 437 to 842.
        {720,
         1280,
         {{630, 1228, red, "corner button, below the playfield"},
          {360, 172, green, "title, narrow placement"},
          {360, 37, black, "no title at the wide placement"},
          {360, 640, yellow, "mark at the playfield's centre"},
          {100, 700, blue, "playfield"}}},
    };
    for (const Case& c : cases) {
        test::TestWorld w;
        w.loadSceneText(scene);
        Renderer& r = w.renderer(c.width, c.height);
        w.step();
        for (const Pixel& p : c.pixels) {
            const Color got = r.pixel(p.x, p.y);
            EXPECT_NEAR(got.r, p.color.r, 0.02) << c.width << "x" << c.height << " " << p.what;
            EXPECT_NEAR(got.g, p.color.g, 0.02) << c.width << "x" << c.height << " " << p.what;
            EXPECT_NEAR(got.b, p.color.b, 0.02) << c.width << "x" << c.height << " " << p.what;
        }
    }
}

// Input comes in the playfield's screen points, as the window maps its pixels; presses reach
// what is drawn at that pixel.
TEST(PortraitInterface, PressesReachWhatIsDrawnAtThePixel) {
    struct Case {
        int pixelX, pixelY;
        const char* clicked;
        float volume;
    };
    const Case cases[] = {
        {630, 1228, "Corner", 0},
        {360, 640, "Mark", 0},
        {15 + 75, 30, nullptr, 0.25f},  // a quarter along the slider, 15 to 315 pixels
        {360, 1000, nullptr, 0},        // the bar below the playfield, where nothing is
    };
    for (const Case& c : cases) {
        test::TestWorld w;
        w.loadSceneText(scene);
        w.renderer(720, 1280);
        std::vector<std::string> clicked;
        for (const char* name : {"Corner", "Mark"})
            GameObject::find(name)->getComponent<Button>()->addListener(
                [&clicked, name] { clicked.push_back(name); });
        w.step();
        const Vector2 at = InterfaceFrame::current().playfield.toPoints(
            {static_cast<float>(c.pixelX), static_cast<float>(c.pixelY)});
        w.inject(test::pointerEvent(InputEvent::Kind::Down, at.x, Screen::height() - at.y));
        w.step();
        w.inject(test::pointerEvent(InputEvent::Kind::Up, at.x, Screen::height() - at.y));
        w.step();
        const std::vector<std::string> expected =
            c.clicked ? std::vector<std::string>{c.clicked} : std::vector<std::string>{};
        EXPECT_EQ(clicked, expected) << c.pixelX << "," << c.pixelY;
        EXPECT_NEAR(GameObject::find("Volume")->getComponent<Slider>()->value, c.volume, 0.01)
            << c.pixelX << "," << c.pixelY;
    }
}

TEST(PortraitInterface, TapsPressTheCentreOfAnElementInItsFrame) {
    test::TestWorld w;
    w.loadSceneText(scene);
    w.renderer(720, 1280);
    int clicks = 0;
    GameObject::find("Corner")->getComponent<Button>()->addListener([&clicks] { ++clicks; });
    w.inject(test::tapEvent("Corner"));
    w.step(2);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace rc
