#pragma once
// A plank that shows its damage in stages, one stage per shot, and stays at its last.

#include <vector>

#include "platform/engine.h"

namespace rc {

class WoodScript : public Behaviour {
public:
    /// Plank hits of the run in the scene whose slab they drive; a restart starts at 0.
    static int counter;

    /// The damage stages, in order.
    std::vector<AssetRef> BrokenSprite;
    /// The next stage.
    int condition = 0;

    void onCollisionEnter2D(const Collision2D& collision) override;

    /// Ends the left plank push of the most recently started obstacle.
    void SetBoolFalse();

private:
    void advanceSlab();
    void freeRotor();

    bool noObstacleTold_ = false;
};

}  // namespace rc
