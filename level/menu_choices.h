#pragma once
// The choices that the menu carries into the levels for the life of the app run. The menu
// controller owns them (they read as `MainMenu::tempGunNumber` and so on); the levels, the
// guns and the rewards, which sit below the menu, read them here.

namespace rc {

struct MenuChoices {
    /// Gun shown in the shop, 1 to 6.
    static int tempGunNumber;
    /// Character used in levels, 0 to 4.
    static int current_character;
    /// Reward that the next rewarded video grants.
    static int videoNumber;
    /// Set by every action that returns to the menu panel.
    static bool Ismainselectload;
    /// Projectiles per shot shown in the customisation.
    static int bulletNumber;
    static bool gift_Collected;
};

}  // namespace rc
