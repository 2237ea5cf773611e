#pragma once
// The full-screen loading panel in front of every rewarded video: callers ask it for a
// video; it shows itself, asks the advertising manager, hides itself when the video
// opens, ends or fails, and gives up after a time-out of real time. When no video comes
// (a failed load, the time-out, no manager) it says so with a short notice.

#include "ads/ad_status.h"
#include "ads/no_video_notice.h"
#include "platform/engine.h"

namespace rc {

class LoadingAdPanel : public Behaviour {
public:
    static Ref<LoadingAdPanel> instance;

    /// Seconds of real time before the panel gives up.
    float timeout = 7;
    Ref<GameObject> loadingText;
    /// The template of the notice shown when a request shown with the panel gets no video;
    /// unset shows none.
    Ref<GameObject> noVideoNotice;
    RoutineHandle timeoutRoutine;
    /// The caller's callback followed by the panel's own handler; none when empty.
    StatusCallback callBack;

    void awake() override;
    void onDisable() override;
    void onDestroy() override;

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
    void answerUnserved(StatusCallback caller, bool showPanel);
    void tellNoVideo();
    void giveUp();
    void hide();

    /// The copy of `noVideoNotice`, made the first time it is needed and kept across scenes.
    Ref<NoVideoNotice> notice_;
};

}  // namespace rc
