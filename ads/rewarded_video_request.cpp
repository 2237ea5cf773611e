#include "ads/rewarded_video_request.h"

#include "ads/loading_ad_panel.h"
#include "platform/engine/log.h"

namespace rc {
namespace {

const bool registered = registerClass<RewardedVideoRequest>(
    "RewardedVideoRequest", [](ClassBuilder<RewardedVideoRequest>& c) {
        c.field("delay", &RewardedVideoRequest::delay);
        c.operation("Request", &RewardedVideoRequest::Request);
    });

}  // namespace

void RewardedVideoRequest::Request() {
    LoadingAdPanel* panel = LoadingAdPanel::instance.get();
    if (!panel) {
        log::error("RewardedVideoRequest: no loading panel runs; no rewarded video is requested");
        return;
    }
    panel->ShowAd(AdType::Rewarded, {}, true, delay);
}

}  // namespace rc
