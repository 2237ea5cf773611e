#pragma once
// What the classic and the adventure level buttons share: they report a press to the level
// selection through their class's events, carrying the button's name, which is the name of
// the level's scene, and they show the stars saved for that level.

#include "platform/engine.h"

namespace rc {

class LevelButton : public Behaviour {
public:
    /// Stars shown on this button, read on its first frame.
    int StarsAchieved = 0;

    void start() override;
    void onPointerDown(const PointerEventData& event) override;
    void onPointerUp(const PointerEventData& event) override;

protected:
    /// The events of the button's own class; the sender is the button's object.
    virtual Event<>& pressed() = 0;
    virtual Event<>& released() = 0;
    /// The analytics tag of a press, such as "level_selection_".
    void reportPress(const char* eventPrefix) const;
};

}  // namespace rc
