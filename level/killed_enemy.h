#pragma once
// The mark on an enemy that is down. Many paths can kill an enemy (a projectile, a barrel,
// a bomb, a trap, an obstacle, a blade, a death zone), sometimes several in one step; the
// first marks the enemy's root and takes the enemy tags off the root and every part below
// it at once, so every later path and every recount by tag passes that enemy by and it is
// counted down exactly once.

#include "platform/engine.h"

namespace rc {

class KilledEnemy : public Behaviour {
public:
    /// Whether the enemy whose root is `root` is already down.
    static bool isKilled(const GameObject& root);
    /// Marks `root` down and clears the "Enemy" and "Skeleton" tags of it and of every object
    /// below it. Returns true for the path that made the kill, false (changing nothing) when
    /// the enemy was already down.
    static bool mark(GameObject& root);
};

}  // namespace rc
