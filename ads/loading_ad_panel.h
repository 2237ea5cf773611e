#pragma once
// The full-screen loading panel in front of every rewarded video: callers ask it for a
// video; it shows itself, asks the advertising manager, hides itself when the video
// opens, ends or fails, and gives up after a time-out of real time.

#include "ads/ad_status.h"
#include "platform/engine.h"

namespace rc {

class LoadingAdPanel : public Behaviour {
public:
    static Ref<LoadingAdPanel> instance;

    /// Seconds of real time before the panel gives up.
    float timeout = 7;
    Ref<GameObject> loadingText;
    RoutineHandle timeoutRoutine;
    /// The caller's callback followed by the panel's own handler; none when empty.
    StatusCallback callBack;

    void awake() override;
    void onDisable() override;

    /// Requests a video of `type` (only `AdType::Rewarded` does anything). `callBack`
    /// hears the statuses of the request; `delay` has no effect.
    void ShowAd(AdType type, StatusCallback callBack, bool showPanel, float delay);
    /// Asks the running panel for a rewarded video with the panel shown; false, with a log
    /// line, when no panel runs.
    static bool requestRewarded(StatusCallback callBack, float delay);
    void StartTimeout();
    void StopTimeout();
    /// The panel's own member of `callBack`.
    void PanelCallback(AdStatus status);
    /// The panel's member of the chain that goes to the advertising manager.
    void RewardedCallback(AdStatus status);

private:
    Routine timeoutAfter(float seconds);
    void giveUp();
    void hide();
};

}  // namespace rc
