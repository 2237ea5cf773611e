#pragma once
// A heavy obstacle that crushes the enemies it falls or rolls onto. Shots at the wood that
// holds it push it aside; a barrel's blast throws it for good.

#include "level/game_manager.h"
#include "level/sound_controller.h"
#include "platform/engine.h"

namespace rc {

class StickManObstacle : public Behaviour {
public:
    /// The most recently started obstacle.
    static Ref<StickManObstacle> ins;

    /// Shown where an enemy is crushed, for 2 s.
    Ref<GameObject> ParticleEffect;
    /// A plank on the obstacle, hidden when a shot touches the obstacle.
    Ref<GameObject> wood;
    /// Thrown by a blast; never cleared.
    bool thisthrow = false;
    /// Thrown by the shot that broke the wood on its left.
    bool throw_Left = false;
    /// Thrown by the shot that broke the wood on its right.
    bool throw_Right = false;
    Ref<SoundController> soundcontrol;
    Ref<GameManager> gameManager;

    void start() override;
    void fixedUpdate() override;
    void update() override;
    void onCollisionEnter2D(const Collision2D& collision) override;

    /// One push to the left.
    void Throw();
    /// Both clear the plank pushes of the obstacles named "Obstacle right" and
    /// "Obstacle left".
    void SetBoolFalse();
    void SetBoolFalse1();

private:
    void push(Vector2 impulse);
    void crush(GameObject& part);
};

}  // namespace rc
