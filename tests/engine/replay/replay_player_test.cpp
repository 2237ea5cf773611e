/*
 * Feeds short replay scripts to a ReplayPlayer and checks the frame in which their events come
 * out. The fixture parses the text, registers the player as a system of the test world, and
 * records input lines and the frame numbers of reported events through two callbacks. Stepping the
 * world is what drives the player.
 */
#include "engine/replay/replay_player.h"

#include <gtest/gtest.h>

#include "tests/kit/probe.h"
#include "tests/kit/test_world.h"

namespace rc {
namespace {

class ReplayPlayback : public testing::Test {
protected:
    void play(const char* text) {
        auto script = parseReplay(text);
        ASSERT_FALSE(script.error);
        player_ = std::make_unique<ReplayPlayer>(
            world_.world(), std::move(script.events),
            [this](const ReplayEvent& e) { input_.push_back(formatReplayLine(e)); },
            [this](const ReplayEvent&) { heard_.push_back(world_.world().clock().frame); });
        world_.world().addSystem(*player_);
    }
    // player_ is declared after world_ and so destroyed before it, which means it has to leave the
    // world's systems here. It is null until play has run.
    void TearDown() override { world_.world().removeSystem(*player_); }

    test::TestWorld world_;
    std::unique_ptr<ReplayPlayer> player_;
    std::vector<std::string> input_;
    std::vector<long> heard_;
};

TEST_F(ReplayPlayback, EventsArriveInTheirFrameInFileOrder) {
    play("2 down 1 2\n2 up 1 2\n4 tap Button\n");
    world_.step(1);
    EXPECT_TRUE(input_.empty());
    world_.step(1);
    EXPECT_EQ(input_, (std::vector<std::string>{"2 down 1 2", "2 up 1 2"}));
    world_.step(2);
    EXPECT_EQ(input_.back(), "4 tap Button");
    EXPECT_EQ(heard_, (std::vector<long>{2, 2, 4}));
    EXPECT_TRUE(player_->finished());
}

TEST_F(ReplayPlayback, FocusReachesBehavioursInTheSameFrame) {
    world_.loadSceneText(R"({"objects": [{"name": "P", "components": [
        {"class": "Probe", "fields": {"label": "p"}}]}]})");
    play("3 focus lost\n");
    world_.step(2);
    // Emptied after frame 2, so front() is the first probe call of frame 3: the blur comes before
    // the others.
    test::probeLog().clear();
    world_.step(1);
    ASSERT_FALSE(test::probeLog().empty());
    EXPECT_EQ(test::probeLog().front(), "p.blur");
    EXPECT_TRUE(input_.empty());
}

TEST_F(ReplayPlayback, ClockEventsMoveTheWallClock) {
    play("1 clock 90000\n");
    const DateTime before = WallClock::now();
    world_.step(1);
    EXPECT_DOUBLE_EQ(WallClock::now().secondsSince(before), 90000.0);
}

}  // namespace
}  // namespace rc
