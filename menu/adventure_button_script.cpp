#include "menu/adventure_button_script.h"

#include "level/save_keys.h"
#include "platform/device.h"

namespace rc {
namespace {

const bool registered = registerClass<AdventureButtonScript>(
    "AdventureButtonScript", describeLevelButton<AdventureButtonScript>);

}  // namespace

// The adventure hint is not shown again once the player has picked an adventure level.
void AdventureButtonScript::level_func(int) {
    SaveStore::setInt(keys::AdventureLevelStar, 1);
    SaveStore::setInt(keys::AfterLevel5Main, 0);
    SaveStore::setInt(keys::AdvnBtnFrstTime, 1);
    SaveStore::setInt(keys::LevelOneFirsttime, 1);
    reportPress("Adventure_level_selection_");
}

}  // namespace rc
