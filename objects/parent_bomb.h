#pragma once
// A bomb with a fuse, lit by a shot or by the bomber that drops it. Its zone (a `Bomb` on a
// child) records the enemy in reach; when the fuse has burnt down it goes off, once.

#include "level/sound_controller.h"
#include "platform/engine.h"

namespace rc {

class ParentBomb : public Behaviour {
public:
    Ref<GameObject> ExplosionEffect;
    /// The enemy part in the bomb's zone, or none.
    Ref<GameObject> StickMan;
    /// The fuse burns.
    bool starttime = false;
    /// Fuse time left, scaled seconds.
    float TimeToExplode = 2;
    /// The bomb has gone off.
    bool explode = false;
    Ref<SoundController> soundcontrol;

    void start() override;
    void update() override;

private:
    void goOff();
};

}  // namespace rc
