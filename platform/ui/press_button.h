#pragma once
// A control that acts while it is held: its press runs the bound calls of `onPress` at once,
// and the release of that press runs `onRelease`, wherever the pointer is by then. Arrow
// buttons that walk a figure while held are made of it.

#include "platform/engine/reflection.h"
#include "platform/ui/selectable.h"

namespace rc {

class PressButton : public Selectable {
public:
    /// Run when the pointer goes down on the control while it is interactable.
    CallList onPress;
    /// Run when a press that ran `onPress` ends, also when the control is switched off
    /// while held, so that nothing stays held behind a hidden control.
    CallList onRelease;

    void onPointerDown(const PointerEventData& event) override;
    void onPointerUp(const PointerEventData& event) override;
    void onDisable() override;

private:
    bool held_ = false;
    void release();
};

}  // namespace rc
