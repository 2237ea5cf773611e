#pragma once
// A world of the game's content with its three advertising objects (the manager, the loading
// panel and the reward dispatcher, from their templates, kept across scenes as the game keeps
// them), a caller that records what it hears, and the simulated network in a chosen mode.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/loading_ad_panel.h"
#include "ads/mediation_ads_manager.h"
#include "ads/rewarded_on_complete.h"
#include "ads/rewarded_video_slot.h"
#include "menu/main_menu.h"
#include "platform/ads.h"
#include "tests/kit/test_world.h"

namespace rc::test {

/// A menu scene of a single object, so that the advertising objects are the only behaviours.
inline constexpr const char* plainScene = R"({"objects": [{"name": "Ground"}]})";

/// Every status a caller heard, and whether each came on the frame thread.
struct Caller {
    std::vector<AdStatus> heard;
    bool allOnFrameThread = true;

    StatusCallback callback() {
        return StatusCallback::Member([this](AdStatus status) {
            heard.push_back(status);
            allOnFrameThread = allOnFrameThread && ads::MainThreadDispatcher::onFrameThread();
        });
    }
};

struct AdsWorld {
    TestWorld world;

    /// Loads `scene` as the menu (build index 2) with the network in `mode` and, unless
    /// `waitForStart`, runs the frame in which the manager starts.
    explicit AdsWorld(const std::string& mode = "fill", const std::string& scene = plainScene,
                      bool waitForStart = false) {
        world.loadSceneText(scene, "3_MainMenu", 2);
        if (!MediationAdsManager::instance) spawnKept("MediationAdsManager");
        if (!LoadingAdPanel::instance) spawnKept("LoadingAdPanel");
        if (!RewardedOnComplete::instance) spawnKept("RewardedOnComplete");
        world.setAdNetworkMode(mode);
        if (!waitForStart) world.step();
    }

    /// A copy of template `name` at the scene root, kept across scene loads.
    GameObject* spawnKept(const std::string& name) {
        ContentErrors errors;
        const GameObject* original = world.content().templateRoot(name, errors, "test", "");
        for (const auto& e : errors) ADD_FAILURE() << e.text();
        if (!original) return nullptr;
        GameObject* copy = GameObject::instantiate(original);
        GameObject::dontDestroyOnLoad(copy);
        return copy;
    }

    LoadingAdPanel& panel() const { return *LoadingAdPanel::instance; }
    MediationAdsManager& manager() const { return *MediationAdsManager::instance; }
    RewardedVideoSlot& slot() const { return *manager().rewardedSlot; }
    bool panelShown() const { return panel().gameObject().activeSelf(); }
    bool loadingTextShown() const { return panel().loadingText->activeSelf(); }
    /// Whether the network's advert is on the screen.
    bool advertOnScreen() const { return world.object("Advert Panel") != nullptr; }

    /// Asks the panel for a rewarded video paying `videoNumber`, the panel shown.
    void request(Caller& caller, int videoNumber, bool showPanel = true) {
        MainMenu::videoNumber = videoNumber;
        panel().ShowAd(AdType::Rewarded, caller.callback(), showPanel, 0);
    }
};

}  // namespace rc::test
