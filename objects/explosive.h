#pragma once
// A barrel that blows up the enemy in its zone when a shot or an animation sets it off. It
// goes off once, removes itself, and throws a clay ball that lies in its reach.

#include "level/sound_controller.h"
#include "platform/engine.h"

namespace rc {

class Explosive : public Behaviour {
public:
    /// The most recently created barrel; it may be gone.
    static Ref<Explosive> instance;

    Ref<GameObject> Explosioneffect;
    /// The enemy part in the zone, or none.
    Ref<GameObject> stickmans;
    Ref<GameObject> BloodEffect;
    /// The clay ball in the zone, or none.
    Ref<GameObject> Balls;
    /// Found on the first frame.
    Ref<SoundController> soundcontrol;
    /// The barrel has gone off and removed itself.
    bool destroyed = false;
    /// The root of the enemy it killed.
    Ref<GameObject> enemyHit;

    void awake() override;
    void start() override;
    void onTriggerEnter2D(Collider2D& other) override;
    void onTriggerExit2D(Collider2D& other) override;

    /// Sets the barrel off; a barrel that has gone off does nothing.
    void Explode();
    /// Shows the explosion effect where and as the barrel stood when it went off.
    void Exlosive();

private:
    void killEnemy(GameObject& part);
    void congratulateAtZero();

    Vector3 blastPosition_{0};
    float blastRotation_ = 0;
};

}  // namespace rc
