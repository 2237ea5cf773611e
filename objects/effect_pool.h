#pragma once
// The level objects' effects (explosions, blood, the burst of a crushed enemy): copies of
// effect templates, reused once they have switched themselves off, as the projectile's pools
// reuse theirs. The pool lives on an object of the scene that it makes at its first use, so
// an effect that is due later outlives the barrel or trap that set it off and still dies with
// the scene.

#include <vector>

#include "platform/engine.h"

namespace rc {

class EffectPool : public Behaviour {
public:
    /// Shows a copy of `effect` at `position`, turned by `rotation` degrees about z, after
    /// `delay` scaled seconds (0: at once), and switches it off `hideAfter` seconds after it
    /// showed (0: the effect's animator switches it off). A missing template is skipped with
    /// a log line.
    static void show(const Ref<GameObject>& effect, const Vector3& position, float rotation = 0,
                     float hideAfter = 0, float delay = 0);

    void update() override;

private:
    struct Copy {
        Ref<GameObject> effectTemplate;
        Ref<GameObject> object;
        /// Scaled times of the pool's clock; negative when nothing is due.
        double showAt = -1;
        double hideAt = -1;
    };

    static EffectPool& ofScene();
    Copy& take(GameObject& effectTemplate);
    void place(Copy& copy, const Vector3& position, float rotation, float hideAfter, float delay);
    void runDue();

    std::vector<Copy> copies_;
    double clock_ = 0;
};

}  // namespace rc
