#pragma once
// A number of the saved state (the diamond balance, say) shown in the Text beside it, kept
// up to date while it is shown, since purchases and rewards change it behind the display.

#include <string>

#include "platform/engine.h"

namespace rc {

class SavedCount : public Behaviour {
public:
    /// The saved integer shown; absent counts as 0.
    std::string key;

    void onEnable() override;
    void update() override;

private:
    void show(int value);

    int shown_ = 0;
    bool showing_ = false;
};

}  // namespace rc
