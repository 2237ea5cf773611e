#include "level/level_data.h"

namespace rc {
namespace {

const bool registered = registerClass<LevelData>("LevelData", [](ClassBuilder<LevelData>& c) {
    c.records<LevelBullets>("bulletsc", &LevelData::bulletsc, [](RecordBuilder<LevelBullets>& r) {
        r.field("BulletesForLevel", &LevelBullets::BulletesForLevel);
        r.field("TotalTimeForLevel", &LevelBullets::TotalTimeForLevel);
        r.field("TargetBulletesForLevel", &LevelBullets::TargetBulletesForLevel);
        r.field("TargetTimeForLevel", &LevelBullets::TargetTimeForLevel);
    });
});

}  // namespace

const LevelBullets* LevelData::row(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(bulletsc.size())) return nullptr;
    return &bulletsc[static_cast<std::size_t>(buildIndex)];
}

}  // namespace rc
