#pragma once
// Shows, hides or removes a target object a set time after a moment of the changer's own
// life (its creation, first frame, enabling, disabling or destruction).

#include "platform/engine.h"

namespace rc {

class I_StateChanger : public Behaviour {
public:
    /// When the step is scheduled and which step it is; `action` holds one of these.
    enum class Action {
        activateOnCreate,
        activateOnFirstFrame,
        activateOnEnable,
        activateOnDisable,
        deactivateOnCreate,
        deactivateOnFirstFrame,
        deactivateOnEnable,
        deactivateOnDisable,
        destroyOnDisable,
        destroyOnDestroy,
    };

    /// The number of an `Action` (0 to 9), as the scene sets it.
    int action = 0;
    /// Seconds of game time between the moment and the step.
    float timeDelay = 0;
    Ref<GameObject> targetObject;

    void awake() override;
    void onEnable() override;
    void start() override;
    void onDisable() override;
    void onDestroy() override;

    void ActivateObject();
    void DeactivateObject();
    /// Removes the changer's own object and the target; without a target it removes nothing.
    void DestroyObject();

private:
    enum class Moment { Create, FirstFrame, Enable, Disable, Destroy };
    void at(Moment moment);
    bool warned_ = false;
};

}  // namespace rc
