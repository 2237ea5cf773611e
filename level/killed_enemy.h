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
    /// below it; the run's tally of events counts it as "EnemyKilled". Returns true for the path
    /// that made the kill, false (changing nothing) when the enemy was already down.
    static bool mark(GameObject& root);

    /// The root of the enemy that the part `part` (a collider object named with "Stickman")
    /// belongs to: its grandparent, which carries the enemy's animator and walker. A part
    /// with fewer ancestors goes as far up as it has (its parent, or itself), with a log line,
    /// so that such an enemy is still counted once and removed.
    static GameObject& rootOf(GameObject& part);
    /// The kill of the level objects (explosives, traps, obstacles, blades): marks `root`
    /// down and lowers the running level's `StickManCount` by `kills` (some scenes count a kill
    /// twice). Raises game complete when this kill takes the count from above 0 to 0 or below,
    /// so one kill completes the level at most once. Returns false, changing nothing, when the
    /// enemy was already down. Without a running level the enemy is still marked and only the
    /// count is skipped, with a log line.
    static bool countDown(GameObject& root, int kills = 1);
};

}  // namespace rc
