#pragma once
// What both kinds of barrel are: a zone that records the enemy part and the clay ball in
// reach, and a blast that goes off once, shows its effects, removes the barrel and throws the
// ball. Each kind registers these fields as its own and adds how it kills.

#include "level/sound_controller.h"
#include "platform/engine.h"

namespace rc {

class Barrel : public Behaviour {
public:
    Ref<GameObject> Explosioneffect;
    /// The enemy part in the zone, or none.
    Ref<GameObject> stickmans;
    Ref<GameObject> BloodEffect;
    /// The clay ball (object name contains "ClayBall") in the zone, or none.
    Ref<GameObject> Balls;
    /// Found on the first frame.
    Ref<SoundController> soundcontrol;
    /// The barrel has gone off and removed itself.
    bool destroyed = false;

    void start() override;
    void onTriggerEnter2D(Collider2D& other) override;
    void onTriggerExit2D(Collider2D& other) override;

protected:
    /// Starts the blast: marks the barrel gone off, counts it in the run's tally as `tally`,
    /// plays the explosion when an enemy is in reach and takes the scene's hint step. Returns
    /// the enemy part to kill, or nullptr.
    GameObject* beginBlast(std::string_view tally);
    /// The explosion effect, by whether an enemy was in reach; then the barrel goes and the
    /// clay ball in reach is thrown.
    void endBlast(bool killed);
    /// The blood at `part`, for two seconds.
    void bleed(const GameObject& part) const;
};

}  // namespace rc
