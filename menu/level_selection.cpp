#include "menu/level_selection.h"

namespace rc {
namespace {

const bool registered =
    registerClass<LevelSelection>("LevelSelection", [](ClassBuilder<LevelSelection>& c) {
        c.field("TotalStars", &LevelSelection::TotalStars);
        c.field("CheckTotalStars", &LevelSelection::CheckTotalStars);
        c.statics([] { LevelSelection::instance.reset(); });
    });

}  // namespace

Ref<LevelSelection> LevelSelection::instance;

void LevelSelection::start() {
    instance = this;
}

}  // namespace rc
