/*
 * Registers the budget table's columns and finds a row by build index.
 */
#include "level/level_data.h"

namespace rc {
namespace {

const bool registered = registerClass<LevelData>("LevelData", [](ClassBuilder<LevelData>& c) {
    c.records<LevelBullets>("bulletsc", &LevelData::bulletsc, [](RecordBuilder<LevelBullets>& r) {
        RC_FIELDS(r, BulletesForLevel, TotalTimeForLevel, TargetBulletesForLevel,
                  TargetTimeForLevel);
    });
});

}  // namespace

// The pointer leads into the vector, so it is valid only until bulletsc is resized or replaced.
const LevelBullets* LevelData::row(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(bulletsc.size())) return nullptr;
    return &bulletsc[static_cast<std::size_t>(buildIndex)];
}

}  // namespace rc
