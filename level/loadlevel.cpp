/*
 * Queues one delayed operation at the start, which loads the next scene unless a saved flag holds
 * it back.
 */
#include "level/loadlevel.h"

#include "level/save_keys.h"
#include "level/start_up_scenes.h"
#include "platform/device.h"

namespace rc {
namespace {

const bool registered = registerClass<loadlevel>(
    "loadlevel", [](ClassBuilder<loadlevel>& c) { RC_OPERATIONS(c, LoadNextLevel); });

constexpr float moveOnAfter = 4;

}  // namespace

void loadlevel::start() {
    invoke("LoadNextLevel", moveOnAfter);
}

void loadlevel::LoadNextLevel() {
    Time::setTimeScale(1);
    // By here the time scale is 1 again, even when nothing is loaded.
    if (SaveStore::getInt(keys::LevelOneFirsttime) != 0 && !scenes::inStartUpScene()) return;
    scenes::loadAfterThis();
}

}  // namespace rc
