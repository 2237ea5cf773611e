/*
 * Turns a gun number known only at run time into one of the shop's separately named members, so
 * that callers need no switch over six names. Each array lists pointers to members in gun order,
 * and `member` applies the chosen pointer to the state object it is given. The accessors in
 * namespace rc each tie one of the MainMenuGunShop arrays to that lookup. What they return for a
 * valid number refers into the caller's object, so it must not outlive that object.
 */
#pragma once
// The shop's per-gun sets of objects, by gun number 1 to 6: one member of MainMenu each.
// A number out of range gives an unset reference.

#include <array>
#include <cstddef>

#include "menu/main_menu_shop_state.h"

namespace rc::shop_sets {

template <class Set, class T, std::size_t N>
const Ref<T>& member(const Set& s, const std::array<Ref<T> Set::*, N>& members, int number) {
    // Static because the function returns a reference: an ordinary local would be gone by the time
    // the caller reads it.
    static const Ref<T> none;
    // Tested before the subtraction below, where 0 would wrap to a huge index. With six entries, 1
    // and 6 reach entries 0 and 5, while 0 and 7 give the unset reference.
    if (number < 1 || number > static_cast<int>(N)) return none;
    // The index binds tighter than `.*`, so the pointer is picked first and then applied to `s`.
    return s.*members[static_cast<std::size_t>(number - 1)];
}

using Gun = Ref<GameObject> MainMenuGunShop::*;
// The position is the gun number minus 1, so reordering entries hands out another gun's object. An
// entry left out would compile as a null member pointer, which must not be applied.
inline constexpr std::array<Gun, 6> gunPanels{
    &MainMenuGunShop::GunPanel_1, &MainMenuGunShop::GunPanel_2, &MainMenuGunShop::GunPanel_3,
    &MainMenuGunShop::GunPanel_4, &MainMenuGunShop::GunPanel_5, &MainMenuGunShop::GunPanel_6};
inline constexpr std::array<Gun, 6> gunHolders{&MainMenuGunShop::Guns_1, &MainMenuGunShop::Guns_2,
                                               &MainMenuGunShop::Guns_3, &MainMenuGunShop::Guns_4,
                                               &MainMenuGunShop::Guns_5, &MainMenuGunShop::Guns_6};
inline constexpr std::array<Gun, 6> customisePanels{
    &MainMenuGunShop::FlayrGun1, &MainMenuGunShop::FlayrGun2, &MainMenuGunShop::FlayrGun3,
    &MainMenuGunShop::FlayrGun4, &MainMenuGunShop::FlayrGun5, &MainMenuGunShop::FlayrGun6};
inline constexpr std::array<Gun, 6> turningModels{
    &MainMenuGunShop::Gun1_Rotate, &MainMenuGunShop::Gun2_Rotate, &MainMenuGunShop::Gun3_Rotate,
    &MainMenuGunShop::Gun4_Rotate, &MainMenuGunShop::Gun5_Rotate, &MainMenuGunShop::Gun6_Rotate};
inline constexpr std::array<Gun, 6> firingModels{&MainMenuGunShop::Gun_1, &MainMenuGunShop::Gun_2,
                                                 &MainMenuGunShop::Gun_3, &MainMenuGunShop::Gun_4,
                                                 &MainMenuGunShop::Gun_5, &MainMenuGunShop::Gun_6};

using Flare = Ref<Image> MainMenuCustomise::*;
inline constexpr std::array<Flare, 6> oneFlareButtons{
    &MainMenuCustomise::FlareBtn1, &MainMenuCustomise::FlareBtn2, &MainMenuCustomise::FlareBtn3,
    &MainMenuCustomise::FlareBtn4, &MainMenuCustomise::FlareBtn5, &MainMenuCustomise::FlareBtn6};
inline constexpr std::array<Flare, 6> twoFlareLocks{
    &MainMenuCustomise::FlareLock1, &MainMenuCustomise::FlareLock2, &MainMenuCustomise::FlareLock3,
    &MainMenuCustomise::FlareLock4, &MainMenuCustomise::FlareLock5, &MainMenuCustomise::FlareLock6};
using Shoot = Ref<GameObject> MainMenuCustomise::*;
inline constexpr std::array<Shoot, 6> shootButtons{
    &MainMenuCustomise::ShootBtn1, &MainMenuCustomise::ShootBtn2, &MainMenuCustomise::ShootBtn3,
    &MainMenuCustomise::ShootBtn4, &MainMenuCustomise::ShootBtn5, &MainMenuCustomise::ShootBtn6};

}  // namespace rc::shop_sets

namespace rc {

inline const Ref<GameObject>& gunPanel(const MainMenuGunShop& s, int gun) {
    return shop_sets::member(s, shop_sets::gunPanels, gun);
}
inline const Ref<GameObject>& gunHolder(const MainMenuGunShop& s, int gun) {
    return shop_sets::member(s, shop_sets::gunHolders, gun);
}
inline const Ref<GameObject>& customisePanel(const MainMenuGunShop& s, int gun) {
    return shop_sets::member(s, shop_sets::customisePanels, gun);
}
inline const Ref<GameObject>& turningModel(const MainMenuGunShop& s, int gun) {
    return shop_sets::member(s, shop_sets::turningModels, gun);
}
inline const Ref<GameObject>& firingModel(const MainMenuGunShop& s, int gun) {
    return shop_sets::member(s, shop_sets::firingModels, gun);
}

}  // namespace rc
