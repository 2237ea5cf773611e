/*
 * Presses a button whose Binder calls Request and follows the video to its payment, then repeats
 * the request with the loading panel gone. The reward is chosen beforehand through
 * MainMenu::videoNumber, because Request takes no argument for it.
 */
#include "ads/rewarded_video_request.h"

#include <gtest/gtest.h>

#include "level/save_keys.h"
#include "platform/device.h"
#include "tests/ads/ads_world.h"
#include "tests/kit/probe.h"

namespace rc::test {
namespace {

// A button whose own handler only chooses the reward, and that starts the video by this call.
constexpr const char* buttonScene = R"({"objects": [
    {"name": "Gift Button", "id": "btn", "components": [
        {"class": "RewardedVideoRequest"},
        {"class": "Binder", "fields": {"onClick": [
            {"target": {"ref": "btn"}, "class": "RewardedVideoRequest", "op": "Request"}]}}]}]})";

TEST(RewardedVideoRequest, AButtonStartsTheVideoThatPaysTheChosenReward) {
    AdsWorld ads("fill", buttonScene);
    SaveStore::setInt(keys::TotalCoins, 0);
    MainMenu::videoNumber = 9;
    ads.world.object("Gift Button")->getComponent<Binder>()->onClick.invoke();
    EXPECT_TRUE(ads.panelShown());
    // Eight seconds cover the whole run, from the wait before loading to the reward, after which
    // the panel must be closed again.
    ads.world.stepSeconds(8);
    EXPECT_EQ(SaveStore::getInt(keys::TotalCoins), 100);
    EXPECT_FALSE(ads.panelShown());
}

TEST(RewardedVideoRequest, WithoutTheLoadingPanelNothingIsAskedFor) {
    TestWorld world;
    world.loadSceneText(buttonScene);
    // The panel is removed by hand if the world has one, and the step lets the removal take effect
    // before the request looks for it.
    if (LoadingAdPanel::instance) GameObject::destroy(&LoadingAdPanel::instance->gameObject());
    world.step();
    world.object("Gift Button")->getComponent<RewardedVideoRequest>()->Request();
    EXPECT_TRUE(world.logContains("no loading panel"));
    EXPECT_FALSE(world.logContains("In 2nd Function"));
}

}  // namespace
}  // namespace rc::test
