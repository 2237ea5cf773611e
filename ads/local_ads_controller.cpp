/*
 * Sends the player from a house advert to a web page. Each handler passes its own name to `open`,
 * which looks up an address under that name and gives it to `OpenGameLink`, where the address is
 * checked before the platform opens it. The handlers share no state and may be called in any
 * order.
 */
#include "ads/local_ads_controller.h"

#include "platform/device.h"
#include "services/i_internet_connect.h"

namespace rc {
namespace {

const bool registered = registerClass<LocalAdsController>(
    "LocalAdsController", [](ClassBuilder<LocalAdsController>& c) {
        RC_FIELDS(c, Ad_1, Ad_2, Ad_3, Ad_4, Ad_5, Ad_6, Ad_7, Ad_8, Ad_9, Ad_10, Ad_11, Ad_12);
        RC_OPERATIONS(c, VantorIcon, QuelbyIcon, BrindleIcon, BrindleStaticBanner,
                      BrindleSmallBanner, BrindleFailBanner, BrindlePauseBanner,
                      BrindleCompleteBanner, OskarinIcon, ShowBanner_1_Vantor, ShowBanner_2_Oskarin,
                      ShowBanner_5_Quelby, ShowBanner_6_Tamsel, TamselIcon,
                      ShowInterstitial_1_Vantor, ShowInterstitial_2_Oskarin,
                      ShowInterstitial_5_Quelby);
        c.statics([] { LocalAdsController::Instance.reset(); });
    });

// Each placement's address is configured under "ads." and the handler's name; only a
// configured address is ever opened.
void open(const char* handler) {
    // The key is the prefix plus the exact text of `handler`: "VantorIcon" is looked up as
    // "ads.VantorIcon". Changing a handler's string therefore changes the setting it reads, and
    // the compiler does not notice.
    LocalAdsController::OpenGameLink(Links::url(std::string("ads.") + handler));
}

}  // namespace

Ref<LocalAdsController> LocalAdsController::Instance;

void LocalAdsController::start() {
    // A controller that starts later takes this place from an earlier one.
    Instance = this;
}

// Only secure addresses leave the game, whoever hands one in.
void LocalAdsController::OpenGameLink(const std::string& gameURL) {
    if (!I_InternetConnect::isInternetAvailable || !gameURL.starts_with("https://")) return;
    Application::openURL(gameURL);
}

void LocalAdsController::VantorIcon() {
    open("VantorIcon");
}
void LocalAdsController::QuelbyIcon() {
    open("QuelbyIcon");
}
void LocalAdsController::BrindleIcon() {
    open("BrindleIcon");
}
void LocalAdsController::BrindleStaticBanner() {
    open("BrindleStaticBanner");
}
void LocalAdsController::BrindleSmallBanner() {
    open("BrindleSmallBanner");
}
void LocalAdsController::BrindleFailBanner() {
    open("BrindleFailBanner");
}
void LocalAdsController::BrindlePauseBanner() {
    open("BrindlePauseBanner");
}
void LocalAdsController::BrindleCompleteBanner() {
    open("BrindleCompleteBanner");
}
void LocalAdsController::OskarinIcon() {
    open("OskarinIcon");
}
void LocalAdsController::ShowBanner_1_Vantor() {
    open("ShowBanner_1_Vantor");
}
void LocalAdsController::ShowBanner_2_Oskarin() {
    open("ShowBanner_2_Oskarin");
}
void LocalAdsController::ShowBanner_5_Quelby() {
    open("ShowBanner_5_Quelby");
}
void LocalAdsController::ShowBanner_6_Tamsel() {
    open("ShowBanner_6_Tamsel");
}
void LocalAdsController::TamselIcon() {
    open("TamselIcon");
}
// The interstitial handlers take the same path as the icons: they open a link and put nothing on
// the screen themselves.
void LocalAdsController::ShowInterstitial_1_Vantor() {
    open("ShowInterstitial_1_Vantor");
}
void LocalAdsController::ShowInterstitial_2_Oskarin() {
    open("ShowInterstitial_2_Oskarin");
}
void LocalAdsController::ShowInterstitial_5_Quelby() {
    open("ShowInterstitial_5_Quelby");
}

}  // namespace rc
