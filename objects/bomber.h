#pragma once
// A bomb dropper, set off by a shot at its trigger: one lit bomb per request.

#include "platform/engine.h"

namespace rc {

class Bomber : public Behaviour {
public:
    /// Template of a bomb: an object with a 2D rigid body and a ParentBomb.
    Ref<GameObject> Bombs;
    /// Where bombs appear, and how they are turned.
    Ref<GameObject> spawnPt;
    /// A drop has been requested.
    bool shoot = false;
    bool removeHelpObjectsOnShoot = false;
    /// Hidden at the first drop when removeHelpObjectsOnShoot is set.
    Ref<GameObject> helpObject;

    void update() override;

    /// The tutorial's drop: it also starts the level's clock and closes the help.
    void ShootTutorial();
};

}  // namespace rc
