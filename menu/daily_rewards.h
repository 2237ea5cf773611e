#pragma once
// The daily-rewards package of the menu: a component beside MainMenu that records each
// claim made through it. It keeps its own tally, apart from the menu's seven-day track,
// which never reads it.

#include "platform/engine.h"

namespace rc {

class DailyRewards : public Behaviour {
public:
    /// Records one claimed prize: the saved tally grows by one, the claim is logged and
    /// the package's "DailyRewards.onClaimPrize" notification is raised.
    void ClaimPrize();
};

}  // namespace rc
