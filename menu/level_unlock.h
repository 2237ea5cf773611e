#pragma once
// The lock of a level button: the button works only once the level before it is completed,
// and the completed levels and the way to the first open one are marked on their buttons.

#include "platform/engine.h"

namespace rc {

class LevelUnlock : public Behaviour {
public:
    /// The button of the level before this one, whose name is its completion key.
    Ref<GameObject> PreviousLevel;

    void start() override;
    /// Marks the last completed level while this button is the first locked one.
    void turnRed();

private:
    void unlock(bool open);
};

}  // namespace rc
