/*
 * Passes a press on to the loading panel; with an empty callback, the outcome of the request is
 * not reported back here.
 */
#include "ads/rewarded_video_request.h"

#include "ads/loading_ad_panel.h"

namespace rc {
namespace {

const bool registered = registerClass<RewardedVideoRequest>(
    "RewardedVideoRequest", [](ClassBuilder<RewardedVideoRequest>& c) {
        RC_FIELDS(c, delay);
        RC_OPERATIONS(c, Request);
    });

}  // namespace

void RewardedVideoRequest::Request() {
    LoadingAdPanel::requestRewarded({}, delay);
}

}  // namespace rc
