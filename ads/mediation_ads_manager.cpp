#include "ads/mediation_ads_manager.h"

#include <utility>

#include "platform/ads.h"
#include "platform/engine/log.h"

namespace rc {
namespace {

// Real seconds between a request and the slot's load, whatever the time scale.
constexpr float requestDelay = 2;

const bool registered = registerClass<MediationAdsManager>(
    "MediationAdsManager", [](ClassBuilder<MediationAdsManager>& c) {
        RC_FIELDS(c, rewardedID, enableTestAds);
        RC_OPERATIONS(c, CanShowRewarded);
        c.statics([] { MediationAdsManager::instance.reset(); });
        c.inspectable();
    });

void logAdapters(const ads::InitializationStatus& status) {
    for (const ads::AdapterStatus& adapter : status.adapters) {
        const bool ready = adapter.state == ads::AdapterState::Ready;
        log::info("Adapter: " + adapter.name + (ready ? " is initialized." : " not ready."));
    }
}

// `event` followed by a member that, once the advert has loaded, asks the slot again with the
// whole chain. The slot still holds that advert then, so the second request is not taken.
StatusCallback withRequestOnLoaded(const Ref<MediationAdsManager>& manager,
                                   const StatusCallback& event) {
    return event.then([manager, event](AdStatus status) {
        if (status != AdStatus::Loaded || !manager || !manager->rewardedSlot) return;
        manager->rewardedSlot->RequestRewarded(withRequestOnLoaded(manager, event));
    });
}

}  // namespace

Ref<MediationAdsManager> MediationAdsManager::instance;

void MediationAdsManager::awake() {
    // The first manager of the run serves it; a later one goes before it could start the SDK
    // a second time.
    if (instance) {
        GameObject::destroy(&gameObject());
        return;
    }
    instance = this;
    GameObject::dontDestroyOnLoad(&gameObject());
}

void MediationAdsManager::start() {
    if (instance.get() != this) return;
    if (enableTestAds) rewardedID = ads::MobileAds::rewardedTestUnitId();
    rewardedSlot = std::make_unique<RewardedVideoSlot>(rewardedID);
    // The report comes on an SDK thread; the log is written on the frame thread.
    ads::MobileAds::initialize([](const ads::InitializationStatus& status) {
        ads::MainThreadDispatcher::enqueue([status] { logAdapters(status); });
    });
}

void MediationAdsManager::CanShowRewarded(bool canShow) {
    if (rewardedSlot) rewardedSlot->canShow = canShow;
}

void MediationAdsManager::ShowRewardedVideo(StatusCallback event) {
    log::info("In 2nd Function");
    StatusCallback chain = withRequestOnLoaded(Ref<MediationAdsManager>(this), event);
    startRoutine(AdShowDelay([this, chain] { requestRewarded(chain); }, requestDelay));
}

Routine MediationAdsManager::AdShowDelay(std::function<void()> call, float delay) {
    co_await WaitForSecondsRealtime{delay};
    stopAllRoutines();
    if (call) call();
}

void MediationAdsManager::requestRewarded(const StatusCallback& chain) {
    if (!rewardedSlot) {
        log::error(
            "MediationAdsManager: the rewarded slot is not made yet; the request is dropped");
        return;
    }
    rewardedSlot->RequestRewarded(chain);
}

}  // namespace rc
