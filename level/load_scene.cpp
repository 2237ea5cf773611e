/*
 * Keeps the saved cool-down current whenever its scene starts, loses the focus or gets it back. On
 * start it reads the seconds left into d_Time and queues LoadNextLevel, which saves the pair and
 * resets the time scale. Losing the focus saves at once, while the return recomputes d_Time after
 * a short delay.
 */
#include "level/load_scene.h"

#include "level/reward_cool_down.h"
#include "level/start_up_scenes.h"

namespace rc {
namespace {

const bool registered = registerClass<loadScene>("loadScene", [](ClassBuilder<loadScene>& c) {
    RC_FIELDS(c, d_Time);
    RC_OPERATIONS(c, LoadNextLevel, ReturnedFocused, InitializeTimeFocusOut, InitializeTimeFocusIn);
    c.inspectable();
});

constexpr float returnDelay = 0.1f;

}  // namespace

void loadScene::start() {
    d_Time = reward_cool_down::secondsLeftAt(WallClock::now(), myRewardTime);
    invoke("LoadNextLevel", 0);
}

void loadScene::LoadNextLevel() {
    // Saved ahead of the load, so that the next scene counts on from this moment.
    reward_cool_down::saveAt(WallClock::now());
    Time::setTimeScale(1);
    if (scenes::inStartUpScene()) scenes::loadAfterThis();
}

void loadScene::onApplicationFocus(bool focused) {
    if (!focused) {
        InitializeTimeFocusOut();
        return;
    }
    invoke("ReturnedFocused", returnDelay);
}

void loadScene::InitializeTimeFocusOut() {
    startTimeDailyReward = WallClock::now();
    reward_cool_down::saveAt(startTimeDailyReward);
}

void loadScene::ReturnedFocused() {
    InitializeTimeFocusIn();
}

void loadScene::InitializeTimeFocusIn() {
    endTimeDailyReward = WallClock::now();
    d_Time = reward_cool_down::secondsLeftAt(endTimeDailyReward, myRewardTime);
}

}  // namespace rc
