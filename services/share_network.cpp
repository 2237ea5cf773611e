/*
 * Shares a link, in one case after crediting coins, and jumps to a level 4 seconds after being
 * asked. The delayed calls go through `invoke` by name, so renaming a `LevelNumber` method means
 * changing its string too. All three jumps end in `jump` and differ only in their offset.
 */
#include "services/share_network.h"

#include <cstdint>
#include <limits>

#include "level/balances.h"
#include "level/scene_flow.h"
#include "platform/analytics.h"
#include "platform/device.h"

namespace rc {
namespace {

const bool registered =
    registerClass<ShareNetwork>("ShareNetwork", [](ClassBuilder<ShareNetwork>& c) {
        RC_FIELDS(c, link, subject, num);
        RC_OPERATIONS(c, shareText, shareText1, shareText2, level, level1, level2, LevelNumber,
                      LevelNumber1, LevelNumber2);
        c.inspectable();
    });

constexpr int shareBonus = 200;
constexpr float jumpDelay = 4;

}  // namespace

void ShareNetwork::shareText() {
    // The sum is made in 64 bits, so a balance near the limit of `int` does not overflow before
    // `saveCoins` gets it.
    balances::saveCoins(std::int64_t{balances::coins()} + shareBonus);
    balances::show();
    shareText1();
}

void ShareNetwork::shareText1() {
    Share::shareText(link);
}

void ShareNetwork::shareText2() {
    Share::shareText(link);
}

void ShareNetwork::level() {
    invoke("LevelNumber", jumpDelay);
}

void ShareNetwork::level1() {
    invoke("LevelNumber1", jumpDelay);
}

void ShareNetwork::level2() {
    invoke("LevelNumber2", jumpDelay);
}

void ShareNetwork::LevelNumber() {
    jump(0);
}

void ShareNetwork::LevelNumber1() {
    jump(15);
}

void ShareNetwork::LevelNumber2() {
    jump(30);
}

// `num` is a scene value: only a built level of the scene list is loaded, and the jump is
// counted only when it happens.
void ShareNetwork::jump(int scenesOn) const {
    // With `num` 5 and an offset of 30 the target is 35. The sum is 64-bit because `num` may be
    // any `int`; a target too large for `int` is dropped before the cast could change it.
    const std::int64_t target = std::int64_t{num} + scenesOn;
    if (target > std::numeric_limits<int>::max()) return;
    if (!scenes::loadLevel(static_cast<int>(target))) return;
    Analytics::customEvent("crossButton", {{"button", 3}});
}

}  // namespace rc
