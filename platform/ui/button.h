#pragma once
// A button: a click (press and release on the same element, while interactable) runs
// the bound calls of `onClick`, then the listeners added in code.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/reflection.h"
#include "platform/ui/selectable.h"

namespace rc {

class Button : public Selectable {
public:
    CallList onClick;
    /// A keyboard key that clicks the button while it is shown and a pointer at its centre
    /// would reach it (nothing of the interface covers it there): "" (none) or "space".
    std::string shortcut;

    /// Adds `listener`, run after the bound calls at each click, for as long as the
    /// button lives.
    void addListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void removeAllListeners() { listeners_.clear(); }
    /// Clicks the button as the player would: nothing when it is not interactable.
    void click();

    void onPointerClick(const PointerEventData& event) override;
    void update() override;

private:
    bool reachable() const;

    std::vector<std::function<void()>> listeners_;
};

}  // namespace rc
