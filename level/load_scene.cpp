#include "level/load_scene.h"

#include "level/reward_cool_down.h"
#include "level/save_keys.h"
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
    if (SaveStore::getInt(keys::Claimed) == 1) d_Time = SaveStore::getFloat(keys::Ctime);
    invoke("LoadNextLevel", 0);
}

void loadScene::LoadNextLevel() {
    SaveStore::setFloat(keys::Ctime, d_Time);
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
    reward_cool_down::saveLeaving(startTimeDailyReward, d_Time);
}

void loadScene::ReturnedFocused() {
    InitializeTimeFocusIn();
}

void loadScene::InitializeTimeFocusIn() {
    endTimeDailyReward = WallClock::now();
    d_Time = reward_cool_down::secondsLeftOnReturn(endTimeDailyReward, myRewardTime);
}

}  // namespace rc
