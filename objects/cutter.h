#pragma once
// A blade that a shot sets moving; it cuts down the enemies it meets, each once.

#include "level/game_manager.h"
#include "level/sound_controller.h"
#include "platform/engine.h"
#include "platform/physics_fwd.h"

namespace rc {

class Cutter : public Behaviour {
public:
    /// The blade is pushed along its course, for good.
    bool Charge = false;
    Vector2 forcedirection{1, 0};
    /// Newtons along forcedirection.
    float force = 10;
    Ref<Rigidbody2D> thisrigidbody;
    Ref<GameObject> bloodeffect;
    Ref<SoundController> soundcontrol;
    Ref<GameManager> gameManager;

    void start() override;
    void update() override;
    void onCollisionEnter2D(const Collision2D& collision) override;

private:
    void cut(GameObject& part);
};

}  // namespace rc
