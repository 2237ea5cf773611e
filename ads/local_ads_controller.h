#pragma once
// House ads: the maker's own promotion of four other apps. Each handler opens the promoted
// app's store page with a referrer that names the placement, when the device was online at
// start-up.

#include <string>

#include "platform/engine.h"

namespace rc {

class LocalAdsController : public Behaviour {
public:
    static Ref<LocalAdsController> Instance;
    /// The placement objects; no handler switches them.
    Ref<GameObject> Ad_1, Ad_2, Ad_3, Ad_4, Ad_5, Ad_6, Ad_7, Ad_8, Ad_9, Ad_10, Ad_11, Ad_12;

    void start() override;

    /// Opens `gameURL` while the device was online at start-up; otherwise nothing.
    static void OpenGameLink(const std::string& gameURL);

    void VantorIcon();
    void QuelbyIcon();
    void BrindleIcon();
    void BrindleStaticBanner();
    void BrindleSmallBanner();
    void BrindleFailBanner();
    void BrindlePauseBanner();
    void BrindleCompleteBanner();
    void OskarinIcon();
    void ShowBanner_1_Vantor();
    void ShowBanner_2_Oskarin();
    void ShowBanner_5_Quelby();
    void ShowBanner_6_Tamsel();
    void TamselIcon();
    void ShowInterstitial_1_Vantor();
    void ShowInterstitial_2_Oskarin();
    void ShowInterstitial_5_Quelby();
};

}  // namespace rc
