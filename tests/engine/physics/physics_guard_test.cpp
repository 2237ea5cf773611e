/*
 * Feeds a resting or falling body values that would spoil the simulation and checks that they are
 * refused, logged once and without lasting effect. Each case runs in a fresh TestWorld: it spoils
 * the ball three times with frames in between, lets the scene settle, then inspects the log and
 * the ball's position.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "platform/physics.h"
#include "tests/kit/fixture.h"
#include "tests/kit/test_world.h"

namespace rc::test {
namespace {

constexpr float inf = std::numeric_limits<float>::infinity();
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

// Values a behaviour could hand a body by mistake; each is refused, said once, and the
// world steps on with every body in it finite.
TEST(PhysicsGuard, RunTimeValuesThatWouldBreakTheWorldAreRefusedAndSaidOnce) {
    struct Case {
        const char* what;
        std::function<void(GameObject&)> spoil;
        const char* says;
    };
    const Case cases[] = {
        {"moved to infinity",
         [](GameObject& o) {
             o.transform().setPosition({inf, 0, 0});
         },
         "refused a position"},
        {"moved out of the world",
         [](GameObject& o) {
             // 1e7 is finite, so this needs a limit on size; a check for infinity and NaN alone
             // would let it through. The same goes for the 3e38 impulse below, as a float reaches
             // about 3.4e38.
             o.transform().setPosition({0, 1e7f, 0});
         },
         "refused a position"},
        {"turned by NaN",
         [](GameObject& o) { o.transform().setRotation(Quaternion(nan, 0, 0, 1)); },
         "refused a rotation"},
        {"given an infinite velocity",
         [](GameObject& o) {
             o.getComponent<Rigidbody2D>()->setVelocity({inf, 0});
         },
         "refused a velocity"},
        {"given a NaN spin",
         [](GameObject& o) { o.getComponent<Rigidbody2D>()->setAngularVelocity(nan); },
         "refused an angular velocity"},
        {"pushed by a huge impulse",
         [](GameObject& o) {
             o.getComponent<Rigidbody2D>()->addForce({0, 3e38f}, ForceMode2D::Impulse);
         },
         "refused a force"},
    };
    for (const auto& c : cases) {
        TestWorld t;
        t.loadSceneText(fixtureScene("engine/physics/ball_over_ground"));
        // Repeating the mistake is what tests "said once": three refusals must leave one matching
        // line in the log.
        for (int i = 0; i < 3; ++i) {
            c.spoil(*t.object("Ball"));
            t.step(5);
        }
        t.stepSeconds(1.5);
        const auto said = std::count_if(t.log().begin(), t.log().end(), [&](const auto& line) {
            return line.find(c.says) != std::string::npos;
        });
        EXPECT_EQ(said, 1) << c.what;
        EXPECT_TRUE(t.logContains("Rigidbody2D on 'Ball'")) << c.what;
        const Vector2 ball = t.object("Ball")->getComponent<Rigidbody2D>()->position();
        EXPECT_TRUE(std::isfinite(ball.x) && std::isfinite(ball.y)) << c.what;
        // The ground's top at 0.5 plus the radius of 0.5 gives the rest height of 1.
        EXPECT_NEAR(ball.y, 1.0f, 0.1f) << c.what << ": the ball still rests on the ground";
    }
}

}  // namespace
}  // namespace rc::test
