/*
 * Counts claims in the save store, then logs and announces each one; no prize is granted here.
 */
#include "menu/daily_rewards.h"

#include <cstdint>
#include <limits>
#include <string>

#include "level/save_keys.h"
#include "platform/device.h"
#include "platform/engine/event_counts.h"
#include "platform/engine/log.h"

namespace rc {
namespace {

const bool registered = registerClass<DailyRewards>(
    "DailyRewards", [](ClassBuilder<DailyRewards>& c) { RC_OPERATIONS(c, ClaimPrize); });

}  // namespace

void DailyRewards::ClaimPrize() {
    const int claims = SaveStore::getInt(keys::DailyRewardsClaims);
    // At the largest int the tally stays put, because adding one would overflow; the log line and
    // notification still follow.
    if (claims < std::numeric_limits<int>::max())
        SaveStore::setInt(keys::DailyRewardsClaims, claims + 1);
    log::info("DailyRewards: prize claimed");
    EventCounts::raised("DailyRewards.onClaimPrize");
}

}  // namespace rc
