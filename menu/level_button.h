#pragma once
// What the classic and the adventure level buttons share: they report a press to the level
// selection through their class's events, carrying the button's name, which is the name of
// the level's scene, and they show the stars saved for that level.

#include "platform/engine.h"
#include "platform/engine/reflection.h"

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

/// A kind of level button with its own pair of class-wide events.
template <class Kind>
class LevelButtonOf : public LevelButton {
public:
    /// Raised with the button's object as sender when the pointer goes down or up on an
    /// enabled button.
    inline static Event<> buttonDown;
    inline static Event<> buttonUp;

protected:
    Event<>& pressed() override { return buttonDown; }
    Event<>& released() override { return buttonUp; }
};

/// The registration both kinds of level button share.
template <class Kind>
void describeLevelButton(ClassBuilder<Kind>& c) {
    RC_FIELDS(c, StarsAchieved);
    RC_OPERATIONS(c, level_func);
    c.statics([] {
        Kind::buttonDown.clear();
        Kind::buttonUp.clear();
    });
    c.inspectable();
}

}  // namespace rc
