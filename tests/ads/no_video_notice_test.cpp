/*
 * Steps a simulated clock past a notice made from its content template and checks when its object
 * is active. The fixture loads a bare scene and instantiates the notice; each test then calls Show
 * and moves time on around the two-second limit.
 */
#include "ads/no_video_notice.h"

#include <gtest/gtest.h>

#include "tests/kit/test_world.h"

namespace rc::test {
namespace {

struct Notice : ::testing::Test {
    TestWorld world;
    NoVideoNotice* notice = nullptr;
    void SetUp() override {
        world.loadSceneText(R"({"objects": [{"name": "Ground"}]})");
        ContentErrors errors;
        const GameObject* original =
            world.content().templateRoot("NoVideoNotice", errors, "test", "");
        ASSERT_NE(original, nullptr);
        notice = GameObject::instantiate(original)->getComponent<NoVideoNotice>();
        ASSERT_NE(notice, nullptr);
    }
    bool shown() const { return notice->gameObject().activeSelf(); }
};

TEST_F(Notice, HiddenUntilShownThenGoneAfterItsSeconds) {
    EXPECT_FALSE(shown());
    notice->Show();
    world.stepSeconds(1.9);
    EXPECT_TRUE(shown());
    world.stepSeconds(0.2);
    EXPECT_FALSE(shown());
}

// The game is often paused behind the notice; its time is real time.
TEST_F(Notice, CountsRealTimeWhileTheGameIsPaused) {
    world.setTimeScale(0);
    notice->Show();
    world.stepSeconds(2.1);
    EXPECT_FALSE(shown());
}

// The second call starts the count afresh: at 3.0 s only 1.5 s have passed since it, so the notice
// is still up, and at 3.6 s it is 2.1 s old and gone.
TEST_F(Notice, ShownAgainStaysItsFullTimeFromTheSecondShowing) {
    notice->Show();
    world.stepSeconds(1.5);
    notice->Show();
    world.stepSeconds(1.5);
    EXPECT_TRUE(shown());
    world.stepSeconds(0.6);
    EXPECT_FALSE(shown());
}

}  // namespace
}  // namespace rc::test
