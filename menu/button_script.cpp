#include "menu/button_script.h"

#include "level/save_keys.h"
#include "platform/device.h"

namespace rc {
namespace {

const bool registered =
    registerClass<ButtonScript>("ButtonScript", describeLevelButton<ButtonScript>);

}  // namespace

// A level chosen from the menu ends the first visit's tutorial for good.
void ButtonScript::level_func(int) {
    SaveStore::setInt(keys::AfterLevel5Main, 0);
    SaveStore::setInt(keys::LevelOneFirsttime, 1);
    reportPress("level_selection_");
}

}  // namespace rc
