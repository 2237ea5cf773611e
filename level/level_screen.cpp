/*
 * Defines the interface's class-wide state and the static check on play.
 */
#include "level/level_screen.h"

namespace rc {

Ref<LevelScreen> LevelScreen::instance;
int LevelScreen::failcount = 0;
bool LevelScreen::home = false;

bool LevelScreen::levelAcceptsPlay() {
    return !instance || instance->acceptsPlay();
}

}  // namespace rc
