/*
 * Opens the share chooser from a button click, provided the device reports a network at that
 * moment. The click only starts a routine; the sharing itself waits for the end of the frame.
 */
#include "services/share_and_rate.h"

#include "platform/device.h"

namespace rc {
namespace {

const bool registered =
    registerClass<ShareAndRate>("ShareAndRate", [](ClassBuilder<ShareAndRate>& c) {
        RC_FIELDS(c, subject, URL);
        RC_OPERATIONS(c, OnAndroidTextSharingClick);
    });

}  // namespace

void ShareAndRate::OnAndroidTextSharingClick() {
    if (Network::reachability() == NetworkReachability::NotReachable) return;
    startRoutine(shareAtEndOfFrame());
}

Routine ShareAndRate::shareAtEndOfFrame() {
    co_await EndOfFrame{};
    Share::shareText(URL, subject, "Share Via");
}

}  // namespace rc
