#include "menu/level_selection.h"

namespace rc {
namespace {

const bool registered =
    registerClass<LevelSelection>("LevelSelection", [](ClassBuilder<LevelSelection>& c) {
        RC_FIELDS(c, TotalStars, CheckTotalStars);
        c.statics([] { LevelSelection::instance.reset(); });
    });

}  // namespace

Ref<LevelSelection> LevelSelection::instance;

void LevelSelection::start() {
    instance = this;
}

}  // namespace rc
