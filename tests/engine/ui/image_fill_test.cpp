#include <gtest/gtest.h>

#include "tests/kit/fixture.h"
#include "tests/kit/test_world.h"

namespace rc {
namespace {

// A white 400x400 image at the screen's centre: 100x100 pixels around (160, 90) of the
// 320x180 target, over a black camera. Quadrants are sampled 25 pixels off the centre.
std::string filled(const std::string& method, float amount) {
    return test::fixtureScene("engine/ui/filled_image",
                              test::patchAt("objects/UI/children/Bar/components/Image/fields",
                                            {{"fillMethod", method}, {"fillAmount", amount}}));
}

TEST(ImageFill, ShowsThePartOfTheImageThatTheAmountSays) {
    struct Case {
        const char* method;
        float amount;
        // Top right, bottom right, bottom left, top left.
        bool shown[4];
    };
    const Case cases[] = {
        {"none", 0.1f, {true, true, true, true}},
        {"horizontal", 0.5f, {false, false, true, true}},
        {"horizontal", 0, {false, false, false, false}},
        {"radial", 0.25f, {true, false, false, false}},
        {"radial", 0.5f, {true, true, false, false}},
        {"radial", 0.75f, {true, true, true, false}},
        {"radial", 1, {true, true, true, true}},
    };
    const int at[4][2] = {{185, 65}, {185, 115}, {135, 115}, {135, 65}};
    for (const auto& c : cases) {
        test::TestWorld w;
        w.loadSceneText(filled(c.method, c.amount));
        Renderer& r = w.renderFrame();
        for (int q = 0; q < 4; ++q)
            EXPECT_EQ(r.pixel(at[q][0], at[q][1]).r > 0.5f, c.shown[q])
                << c.method << " " << c.amount << " quadrant " << q;
    }
}

}  // namespace
}  // namespace rc
