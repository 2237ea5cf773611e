#pragma once
// The playground's stick figure: its arm follows the pointer, and a press anywhere off the
// interface fires a ball from the hand toward the pointer.

#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"

namespace rc::demo {

class DemoGun : public Behaviour {
public:
    /// Turns toward the pointer; the hand is `reach` world units along its x axis.
    Ref<GameObject> arm;
    float reach = 1.2f;
    /// Launch speed of a ball, world units per second.
    float speed = 14.0f;
    /// Balls alive at once; the oldest goes when another is fired.
    int maxBalls = 12;
    /// Shows the number of shots.
    Ref<Text> counter;
    int shots = 0;

    void start() override;
    void update() override;
    /// Removes every ball and starts the count again (the playground's button).
    void ClearShots();

private:
    Vector2 pointerInWorld() const;
    void aimAt(Vector2 target);
    void fireAt(Vector2 target);
    void showCount();

    std::vector<Ref<GameObject>> balls_;
};

}  // namespace rc::demo
