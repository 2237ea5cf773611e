#pragma once
// The cannon of the levels that fire volleys: its body slides up and down with the level's
// slider, its barrel turns toward the touch, and each tap on the aiming area fires three
// projectiles from its own pool without using up shots.

#include <string>

#include "level/game_manager.h"
#include "platform/engine.h"
#include "weapon/pool_manager.h"

namespace rc {

class CannonController : public Behaviour {
public:
    /// The body that slides up and down.
    Ref<GameObject> CannonPosition;
    /// The barrel, turned toward the touch.
    Ref<GameObject> CannonDir;
    /// Aim marker, placed on the touch.
    Ref<GameObject> Cursor;
    /// The three muzzles; each projectile leaves along its muzzle's right axis.
    Ref<GameObject> FirePos;
    Ref<GameObject> FirePos1;
    Ref<GameObject> FirePos2;
    /// Found on the first frame: the last pool whose object name contains `Poolname`.
    Ref<PoolManager> LaserPool;
    /// Least time between two volleys, seconds.
    float timeBetweenBirdSpawn = 0;
    std::string Poolname;
    /// Lowest (x) and highest (y) height of the body.
    Vector2 CannonPositionLimit;
    Ref<GameManager> gameManager;
    /// Scene time of the last volley, seconds.
    float currentFireTime = 0;
    /// From the barrel to the last touch.
    Vector3 direction;

    void start() override;
    void update() override;

private:
    void takeTap();
    void slide();
    void aim();
    void fireVolley();

    bool toldNoPool_ = false;
};

}  // namespace rc
