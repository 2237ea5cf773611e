#pragma once
// Listens to a rewarded advert the way the game does: every handler notes what it heard,
// on which thread and in which frame, then hands an action to the frame thread that notes
// it again; the loaded action shows the advert, as the game's slot does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads.h"
#include "platform/engine/time.h"

namespace rc::test {

inline constexpr const char* gameUnit = "ca-app-pub-7201955343721547/4817503262";
inline constexpr const char* testUnit = "ca-app-pub-3940256099942544/5224354917";

struct Heard {
    std::string report;
    long frame = 0;
    bool onFrameThread = false;
    /// False for the handler itself, true for the action it handed to the frame thread.
    bool handedOver = false;
};

class AdListener {
public:
    void listen(ads::RewardedAd& ad, bool showOnLoad = true) {
        ad.onAdLoaded = [this, &ad, showOnLoad] {
            hear("loaded", [&ad, showOnLoad] {
                if (showOnLoad) ad.show();
            });
        };
        ad.onAdFailedToLoad = [this](const ads::AdError& e) {
            hear("failed " + std::to_string(e.code) + " " + e.message, [] {});
        };
        ad.onAdOpening = [this] { hear("opening", [] {}); };
        ad.onUserEarnedReward = [this] { hear("earned", [] {}); };
        ad.onAdClosed = [this] { hear("closed", [] {}); };
    }

    // The handlers run on the network's thread while the frame thread waits for it, so the
    // plain vector needs no lock; a handler that ran beside the frame thread would show up
    // as a data race under ThreadSanitizer.
    const std::vector<Heard>& heard() const { return heard_; }

    /// What reached the frame thread, as "report@frame".
    std::vector<std::string> timeline() const {
        std::vector<std::string> line;
        for (const auto& h : heard_)
            if (h.handedOver) line.push_back(h.report + "@" + std::to_string(h.frame));
        return line;
    }

    /// Every handler ran off the frame thread and handed its action over to the frame
    /// thread, which ran them in the same order and in the same frame.
    void expectHandedOverInTheSameFrame() const {
        std::vector<std::string> handlers, actions;
        for (const auto& h : heard_) {
            const std::string at = h.report + "@" + std::to_string(h.frame);
            EXPECT_EQ(h.onFrameThread, h.handedOver)
                << at << (h.handedOver ? " handed to another thread" : " ran on the frame thread");
            (h.handedOver ? actions : handlers).push_back(at);
        }
        EXPECT_EQ(actions, handlers);
    }

private:
    template <class Then>
    void hear(std::string report, Then then) {
        heard_.push_back({report, Time::frameCount(), ads::MainThreadDispatcher::onFrameThread()});
        ads::MainThreadDispatcher::enqueue([this, report, then] {
            heard_.push_back(
                {report, Time::frameCount(), ads::MainThreadDispatcher::onFrameThread(), true});
            then();
        });
    }

    std::vector<Heard> heard_;
};

}  // namespace rc::test
