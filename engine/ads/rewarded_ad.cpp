/*
 * Loads and shows a simulated rewarded advert. Calls on the frame thread advance the phase and
 * post reports to the network's worker, which runs the handlers kept in the shared state. loadAd
 * chooses the outcome and delay from a table by network mode; once the loaded report has run, show
 * posts the opening and puts up the panel. Posted tasks hold the state and not the RewardedAd, so
 * the advert may be destroyed while they wait.
 */
#include <array>
#include <optional>

#include "engine/ads/ad_network.h"
#include "engine/ads/advert_panel.h"
#include "engine/ads/rewarded_ad_state.h"
#include "platform/engine/log.h"

namespace rc::ads {
namespace {

// How long a load takes to report in each mode; no outcome means it never reports.
enum class Outcome { Loads, FailsToLoad, NoReport };
struct LoadRule {
    AdNetworkMode mode;
    Outcome outcome;
    double seconds;
};
// NoFill's 0 seconds is not used: nothing is posted for NoReport, and the advert stays in Loading.
constexpr std::array<LoadRule, 5> loadRules{{
    {AdNetworkMode::Fill, Outcome::Loads, 0.6},
    {AdNetworkMode::NoFill, Outcome::NoReport, 0},
    {AdNetworkMode::Fail, Outcome::FailsToLoad, 0.5},
    {AdNetworkMode::Slow, Outcome::Loads, 8.0},
    {AdNetworkMode::CloseEarly, Outcome::Loads, 0.6},
}};

// The codes of the published SDK: 1 an invalid request, 3 no advert to serve.
constexpr int invalidRequestCode = 1;
constexpr int noFillCode = 3;
constexpr double unknownUnitSeconds = 0.5;

const LoadRule& ruleFor(AdNetworkMode mode) {
    for (const auto& rule : loadRules)
        if (rule.mode == mode) return rule;
    // A mode without a row behaves like the first one, so Fill should stay at the front.
    return loadRules.front();
}

// The network, when the caller is the frame thread; otherwise the call is refused.
AdNetwork* frameThreadNetwork(const char* call) {
    AdNetwork* network = AdNetwork::current();
    if (!network) {
        log::error(std::string(call) + ": no advertising network runs");
        return nullptr;
    }
    if (network->onFrameThread()) return network;
    log::error(std::string(call) + " must be called on the frame thread");
    return nullptr;
}

void postFailure(AdNetwork& network, std::shared_ptr<RewardedAd::State> state, double seconds,
                 AdError error) {
    network.worker().post(seconds, [state = std::move(state), error = std::move(error)] {
        state->reportFailedToLoad(error);
    });
}

}  // namespace

RewardedAd::RewardedAd(std::string adUnitId)
    : adUnitId_(std::move(adUnitId)), state_(std::make_shared<State>()) {}

RewardedAd::~RewardedAd() {
    // Pending tasks and the panel may keep the state alive after this, so it has to be told that
    // the advert is gone.
    state_->retire();
}

void RewardedAd::loadAd(const AdRequest&) {
    AdNetwork* network = frameThreadNetwork("RewardedAd::loadAd");
    // An advert loads once: after a failure or a closing the phase is not Idle again, and a new
    // RewardedAd is needed.
    if (!network || state_->phase != State::Phase::Idle) return;
    // Taken before any report is posted. A handler assigned to the advert after this call is not
    // heard.
    state_->takeHandlers(
        {onAdLoaded, onAdFailedToLoad, onAdOpening, onAdClosed, onUserEarnedReward});
    state_->phase = State::Phase::Loading;
    if (!network->units().knows(adUnitId_)) {
        postFailure(*network, state_, unknownUnitSeconds,
                    {invalidRequestCode, "Invalid request: the ad unit \"" + adUnitId_ +
                                             "\" is unknown to the network."});
        return;
    }
    const LoadRule& rule = ruleFor(network->mode());
    if (rule.outcome == Outcome::FailsToLoad)
        postFailure(*network, state_, rule.seconds, {noFillCode, "No fill."});
    if (rule.outcome == Outcome::Loads)
        network->worker().post(rule.seconds, [state = state_] { state->reportLoaded(); });
}

bool RewardedAd::isLoaded() const {
    return state_->phase == State::Phase::Loaded;
}

void RewardedAd::show() {
    AdNetwork* network = frameThreadNetwork("RewardedAd::show");
    if (!network || !isLoaded()) return;
    // Changed before anything else, so a second show finds the advert no longer loaded and does
    // nothing.
    state_->phase = State::Phase::Shown;
    // Posted before the panel opens, so the opening is heard ahead of the panel's own reports,
    // which also use delay 0.
    network->worker().post(0, [state = state_] { state->reportOpening(); });
    AdvertPanel::open(state_, network->mode() == AdNetworkMode::CloseEarly);
}

}  // namespace rc::ads
