#pragma once
// The authored table of shot and time budgets, one row per build index. It lives on
// the "LevelData" template that every level's controller refers to.

#include <vector>

#include "platform/engine.h"

namespace rc {

struct LevelBullets {
    int BulletesForLevel = 10;
    float TotalTimeForLevel = 60;
    /// Shots that must still be left at completion for the shot star.
    int TargetBulletesForLevel = 10;
    /// Whole seconds that must still be left at completion for the time star.
    float TargetTimeForLevel = 60;
};

class LevelData : public Behaviour {
public:
    /// Indexed by build index; rows of scenes that are not levels keep the defaults.
    std::vector<LevelBullets> bulletsc;

    /// The row of `buildIndex`, or nullptr when the table has none.
    const LevelBullets* row(int buildIndex) const;
};

}  // namespace rc
