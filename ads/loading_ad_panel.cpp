#include "ads/loading_ad_panel.h"

#include <utility>

#include "ads/mediation_ads_manager.h"
#include "platform/ads.h"
#include "platform/engine/log.h"

namespace rc {
namespace {

const bool registered =
    registerClass<LoadingAdPanel>("LoadingAdPanel", [](ClassBuilder<LoadingAdPanel>& c) {
        RC_FIELDS(c, timeout, loadingText, noVideoNotice);
        RC_OPERATIONS(c, StartTimeout, StopTimeout);
        c.statics([] { LoadingAdPanel::instance.reset(); });
        c.inspectable();
    });

bool noVideoCame(AdStatus status) {
    return status == AdStatus::Failed || status == AdStatus::Canceled;
}

}  // namespace

Ref<LoadingAdPanel> LoadingAdPanel::instance;

void LoadingAdPanel::awake() {
    instance = this;
    GameObject::dontDestroyOnLoad(&gameObject());
    hide();
}

// Routines end with the object's activity; a time-out that has gone must not block the next.
void LoadingAdPanel::onDisable() {
    timeoutRoutine = {};
}

void LoadingAdPanel::onDestroy() {
    if (notice_) GameObject::destroy(&notice_->gameObject());
}

void LoadingAdPanel::ShowAd(AdType type, StatusCallback caller, bool showPanel, float /*delay*/) {
    if (type != AdType::Rewarded) return;
    MediationAdsManager* manager = MediationAdsManager::instance.get();
    if (!manager) return answerUnserved(std::move(caller), showPanel);
    manager->CanShowRewarded(true);
    const Ref<LoadingAdPanel> self(this);
    callBack = caller.then([self, showPanel](AdStatus status) {
        if (!self) return;
        self->PanelCallback(status);
        if (showPanel && noVideoCame(status)) self->tellNoVideo();
    });
    manager->ShowRewardedVideo(callBack.then([self](AdStatus status) {
        if (self) self->RewardedCallback(status);
    }));
    if (!showPanel) return;
    gameObject().setActive(true);
    if (loadingText) loadingText->setActive(true);
    StartTimeout();
}

bool LoadingAdPanel::requestRewarded(StatusCallback callBack, float delay) {
    if (!instance) {
        log::error("LoadingAdPanel: no loading panel runs, so no video is shown");
        return false;
    }
    instance->ShowAd(AdType::Rewarded, std::move(callBack), true, delay);
    return true;
}

void LoadingAdPanel::PanelCallback(AdStatus status) {
    if (status == AdStatus::Canceled) hide();
    if (status == AdStatus::Loaded || status == AdStatus::Canceled) StopTimeout();
}

void LoadingAdPanel::RewardedCallback(AdStatus status) {
    switch (status) {
        case AdStatus::Closed:
        case AdStatus::Failed:
        case AdStatus::Reward:
            hide();
            StopTimeout();
            return;
        case AdStatus::Opening:
            if (loadingText) loadingText->setActive(false);
            return;
        case AdStatus::Loaded:
        case AdStatus::Canceled:
            return;
    }
}

void LoadingAdPanel::StartTimeout() {
    if (timeoutRoutine) return;
    timeoutRoutine = startRoutine(timeoutAfter(timeout));
}

void LoadingAdPanel::StopTimeout() {
    if (timeoutRoutine) stopRoutine(timeoutRoutine);
    timeoutRoutine = {};
}

Routine LoadingAdPanel::timeoutAfter(float seconds) {
    co_await WaitForSecondsRealtime{seconds};
    giveUp();
}

// The request is given up everywhere before the caller hears it, so that the slot is free
// and an advert that loads from now on is never shown.
void LoadingAdPanel::giveUp() {
    timeoutRoutine = {};
    if (MediationAdsManager* manager = MediationAdsManager::instance.get()) {
        manager->CanShowRewarded(false);
        if (manager->rewardedSlot) manager->rewardedSlot->CancelRequest();
    }
    hide();
    if (StatusCallback chain = std::exchange(callBack, {})) chain(AdStatus::Canceled);
}

// Without a manager no video can come: the caller hears that its request was abandoned, in
// the next frame rather than inside its own call, so that its offer comes back.
void LoadingAdPanel::answerUnserved(StatusCallback caller, bool showPanel) {
    log::error("LoadingAdPanel: no advertising manager runs; the rewarded video is canceled");
    if (showPanel) tellNoVideo();
    if (!caller) return;
    ads::MainThreadDispatcher::enqueue([caller] { caller(AdStatus::Canceled); });
}

// Every request goes through this panel, so every offer that ends without a video is
// answered here rather than by each caller.
void LoadingAdPanel::tellNoVideo() {
    if (!notice_ && noVideoNotice) {
        GameObject* copy = GameObject::instantiate(&*noVideoNotice);
        GameObject::dontDestroyOnLoad(copy);
        notice_ = copy->getComponent<NoVideoNotice>();
        if (!notice_) {
            log::error("LoadingAdPanel: the no-video notice has no NoVideoNotice");
            GameObject::destroy(copy);
        }
    }
    if (notice_) notice_->Show();
}

void LoadingAdPanel::hide() {
    gameObject().setActive(false);
}

}  // namespace rc
