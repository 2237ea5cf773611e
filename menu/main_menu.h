#pragma once
// The main menu controller. Its class-wide members carry choices from the menu into
// the levels for the life of the app run; the menu scene itself fills the rest in.

#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"

namespace rc {

class MainMenu : public Behaviour {
public:
    /// The menu controller of the running menu scene; unset in level scenes.
    static Ref<MainMenu> Instance;
    /// Gun shown in the shop, 1 to 6.
    static int tempGunNumber;
    /// Character used in levels, 0 to 4.
    static int current_character;
    /// Reward that the next rewarded video grants.
    static int videoNumber;
    /// Set by every action that returns to the menu panel.
    static bool Ismainselectload;

    /// The two coin counters of the menu.
    std::vector<Ref<Text>> TotalCoinsText;
    std::vector<Ref<Text>> TotalDiamondstext;

    void awake() override;
};

}  // namespace rc
