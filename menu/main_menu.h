#pragma once
// The main menu controller. Its class-wide members (from MenuChoices) carry choices from
// the menu into the levels for the life of the app run; the menu scene fills the rest in.

#include <vector>

#include "level/menu_choices.h"
#include "platform/engine.h"
#include "platform/ui_fwd.h"

namespace rc {

class MainMenu : public Behaviour, public MenuChoices {
public:
    /// The menu controller of the running menu scene; unset in level scenes.
    static Ref<MainMenu> Instance;

    /// The two coin counters of the menu.
    std::vector<Ref<Text>> TotalCoinsText;
    std::vector<Ref<Text>> TotalDiamondstext;

    void awake() override;
};

}  // namespace rc
