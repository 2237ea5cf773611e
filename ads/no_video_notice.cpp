#include "ads/no_video_notice.h"

namespace rc {
namespace {

const bool registered =
    registerClass<NoVideoNotice>("NoVideoNotice", [](ClassBuilder<NoVideoNotice>& c) {
        RC_FIELDS(c, seconds);
        c.inspectable();
        RC_OPERATIONS(c, Show);
    });

}  // namespace

void NoVideoNotice::awake() {
    gameObject().setActive(false);
}

// Routines end with the object's activity; a hiding that has gone must not be stopped later.
void NoVideoNotice::onDisable() {
    hiding_ = {};
}

void NoVideoNotice::Show() {
    gameObject().setActive(true);
    if (hiding_) stopRoutine(hiding_);
    hiding_ = startRoutine(hideAfter(seconds));
}

// Real time: the game is often paused (a panel, the advert's focus) while the notice shows.
Routine NoVideoNotice::hideAfter(float wait) {
    co_await WaitForSecondsRealtime{wait};
    hiding_ = {};
    gameObject().setActive(false);
}

}  // namespace rc
