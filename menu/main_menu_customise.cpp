// Each gun's Bullets tab: buying and choosing the spreads of one, two and three projectiles,
// the showroom's test shots and its try flow.

#include <array>
#include <cstddef>
#include <string>

#include "level/balances.h"
#include "level/save_keys.h"
#include "menu/main_menu.h"
#include "menu/main_menu_shop_sets.h"
#include "menu/shop_parts.h"
#include "platform/device.h"
#include "platform/ui.h"

namespace rc {
namespace {

using namespace shop_parts;
using balances::Currency;

// Drives the choice and purchase of each gun's projectile spreads and previews the result on the
// showroom model. Opening the tab resets the faces to locked and then uncovers the bought ones
// from the saved keys. The buy and choose handlers check those same keys, save an option of 0, 1
// or 2 and recolour the faces through paintFlares. Most of them end in testShot, which swaps the
// turning model for the firing one and back through invoke, by member name. Handlers take a gun
// number from 1 to 6, while the lists and price tables behind them count from 0.
constexpr int guns = 6;
// Delays handed to invoke. With the shoot button, the firing model goes at 1.5 and the button
// itself at 2, so the button outlasts the shot.
constexpr float shotShown = 0.2f;
constexpr float shotEnds = 1.5f;
constexpr float shootButtonShown = 2;
constexpr float tryShown = 2;

// Prices of the two- and three-projectile spreads by gun number.
constexpr std::array<balances::Price, guns> twoFlarePrices{{{Currency::Coins, 200},
                                                            {Currency::Coins, 300},
                                                            {Currency::Coins, 400},
                                                            {Currency::Coins, 500},
                                                            {Currency::Coins, 600},
                                                            {Currency::Coins, 700}}};
// The currency changes within the table: guns 1 and 2 cost coins, guns 3 to 6 diamonds.
// buyThreeFlares reads it to pick which shop to open when the balance is short.
constexpr std::array<balances::Price, guns> threeFlarePrices{{{Currency::Coins, 400},
                                                              {Currency::Coins, 500},
                                                              {Currency::Diamonds, 25},
                                                              {Currency::Diamonds, 30},
                                                              {Currency::Diamonds, 40},
                                                              {Currency::Diamonds, 50}}};

// Gun 1's members of the families carry no digit.
std::string numbered(const char* family, int gun) {
    // Builds the name that invoke looks up, so it must match the registered one exactly: gun 1
    // gives "FireGunActive", gun 3 gives "FireGunActive3".
    return gun == 1 ? family : family + std::to_string(gun);
}

template <class T>
Ref<T> entryOf(const std::vector<Ref<T>>& list, int gun) {
    // Gun 1 is entry 0. A list too short for the gun yields an empty Ref instead of a read past
    // its end.
    const auto* found = entry(list, at(gun - 1));
    return found ? *found : Ref<T>{};
}

}  // namespace

bool MainMenu::isGunNumber(int gun) {
    // The price tables are indexed with gun - 1 and no check of their own, so a number from
    // outside has to pass here first.
    return gun >= 1 && gun <= guns;
}

const Ref<Image>& MainMenu::oneFlareButton(int gun) const {
    return shop_sets::member(static_cast<const MainMenuCustomise&>(*this),
                             shop_sets::oneFlareButtons, gun);
}

const Ref<Image>& MainMenu::twoFlareLock(int gun) const {
    return shop_sets::member(static_cast<const MainMenuCustomise&>(*this), shop_sets::twoFlareLocks,
                             gun);
}

// The four faces of a gun's spreads in their colours: one, two locked, two bought, three
// locked, three bought; only the named faces change.
void MainMenu::paintFlares(int gun, std::initializer_list<std::pair<FlareFace, Color>> faces) {
    for (const auto& [face, color] : faces) {
        switch (face) {
            case FlareFace::One:
                paint(oneFlareButton(gun), color);
                break;
            case FlareFace::TwoLock:
                paint(twoFlareLock(gun), color);
                break;
            case FlareFace::Two:
                paint(entryOf(FlareBtnTwoCoin, gun), color);
                break;
            case FlareFace::ThreeLock:
                paint(entryOf(ThreeFlareLock, gun), color);
                break;
            case FlareFace::Three:
                paint(entryOf(FlareBtnThreeCoin, gun), color);
                break;
        }
    }
}

// Opening the Bullets tab.

void MainMenu::BulletBtnClick(int i) {
    // The button passes a zero-based index: 0 means gun 1, 5 means gun 6, and 6 becomes gun 7 and
    // is turned away before any panel changes.
    const int gun = i + 1;
    if (!isGunNumber(gun)) return;
    showAt(GunDescPanel, at(i), true);
    showAt(BulletBtnss, at(i), false);
    showAt(BulletBtnActive, at(i), true);
    showAt(TextureBtnActive, at(i), false);
    showAt(TextureBtnss, at(i), true);
    // Both locks are shown whether or not the spread is bought; showBoughtSpreads at the end hides
    // the ones that are. Run the other way round, a bought spread would appear locked again.
    show(oneFlareButton(gun), true);
    show(twoFlareLock(gun), true);
    show(entryOf(ThreeFlareLock, gun), true);
    for (const auto* stats : {&DamageRate, &FireRate, &AccuracyRate}) showAt(*stats, at(i), true);
    showTextureSlots(gun, false);
    showBoughtSpreads(gun);
}

// Works in one direction only: it uncovers bought spreads but never puts a lock back, so the
// caller shows the locks first. The two keys are independent, and three projectiles can be owned
// without two.
void MainMenu::showBoughtSpreads(int gun) {
    if (isOne(keys::flareBtnLock(gun))) {
        show(twoFlareLock(gun), false);
        show(entryOf(FlareBtnTwoCoin, gun), true);
    }
    if (isOne(keys::flareBtnThreeLock(gun))) {
        show(entryOf(ThreeFlareLock, gun), false);
        show(entryOf(FlareBtnThreeCoin, gun), true);
    }
}

// Choosing and buying. The option is saved under the carousel's gun, which the menu keeps
// equal to the gun whose panel is shown.

void MainMenu::saveSpread(int option) {
    // The option is one less than the number of projectiles: 0 for one, 1 for two, 2 for three.
    SaveStore::setInt(keys::flare(tempGunNumber), option);
}

// The single projectile has no ownership key, so unlike the other two choices this one is never
// refused.
void MainMenu::chooseOneFlare(int gun) {
    saveSpread(0);
    paintFlares(gun, {{FlareFace::One, highlight},
                      {FlareFace::TwoLock, plain},
                      {FlareFace::Two, plain},
                      {FlareFace::ThreeLock, plain},
                      {FlareFace::Three, plain}});
    testShot(gun);
}

void MainMenu::chooseTwoFlares(int gun) {
    if (!isOne(keys::flareBtnLock(gun))) return;
    SaveStore::setInt(keys::Is_Store, 0);
    saveSpread(1);
    // TwoLock is not repainted because this point is reached only with the spread bought, when its
    // lock is hidden.
    paintFlares(gun, {{FlareFace::One, plain},
                      {FlareFace::ThreeLock, plain},
                      {FlareFace::Three, plain},
                      {FlareFace::Two, highlight}});
    testShot(gun);
}

void MainMenu::chooseThreeFlares(int gun) {
    if (!isOne(keys::flareBtnThreeLock(gun))) return;
    SaveStore::setInt(keys::Is_Store, 0);
    saveSpread(2);
    paintFlares(gun, {{FlareFace::One, plain},
                      {FlareFace::ThreeLock, plain},
                      {FlareFace::Two, plain},
                      {FlareFace::Three, highlight}});
    testShot(gun);
}

void MainMenu::buyTwoFlares(int gun) {
    // Needs a gun from 1 to 6, since the array index is not checked.
    const balances::Price price = twoFlarePrices[at(gun - 1)];
    if (!isOne(keys::flareBtnLock(gun))) {
        // Too few coins opens the shop, highlights the locked face and still fires the preview,
        // but saves nothing.
        if (!balances::affords(price)) {
            OpenShop();
            paintFlares(gun, {{FlareFace::One, plain},
                              {FlareFace::ThreeLock, plain},
                              {FlareFace::TwoLock, highlight}});
            return testShot(gun);
        }
        // The price and the three keys go in as one purchase, so the spread is not marked as owned
        // without being paid for. For gun 2 that is 300 coins against option 1 and the ownership
        // key. If it is refused, the faces stay as they were.
        if (!balances::buy(price, {{std::string(keys::Is_Store), 0},
                                   {keys::flare(tempGunNumber), 1},
                                   {keys::flareBtnLock(gun), 1}}))
            return;
    } else {
        // Already owned: the spread is only selected again, with no charge.
        SaveStore::setInt(keys::Is_Store, 0);
        saveSpread(1);
    }
    show(twoFlareLock(gun), false);
    show(entryOf(FlareBtnTwoCoin, gun), true);
    hideHints(gun);
    testShot(gun);
}

void MainMenu::buyThreeFlares(int gun) {
    const balances::Price price = threeFlarePrices[at(gun - 1)];
    // The highlight and test shot come before the ownership and balance checks, so the player sees
    // the spread even when the purchase then fails.
    paintFlares(
        gun,
        {{FlareFace::One, plain}, {FlareFace::TwoLock, plain}, {FlareFace::ThreeLock, highlight}});
    testShot(gun);
    if (isOne(keys::flareBtnThreeLock(gun))) {
        SaveStore::setInt(keys::Is_Store, 0);
        saveSpread(2);
    } else if (!balances::affords(price)) {
        // Gun 2 costs 500 coins and leads to OpenShop; gun 3 costs 25 diamonds and leads to
        // OpenShopGem. The return skips the unlocking below.
        return price.currency == Currency::Coins ? OpenShop() : OpenShopGem();
    } else if (!balances::buy(price, {{std::string(keys::Is_Store), 0},
                                      {keys::flare(tempGunNumber), 2},
                                      {keys::flareBtnThreeLock(gun), 1}})) {
        return;
    }
    show(entryOf(ThreeFlareLock, gun), false);
    show(entryOf(FlareBtnThreeCoin, gun), true);
    hideHints(gun);
}

void MainMenu::hideHints(int gun) {
    show(Hand, false);
    show(Massage, false);
    // For guns 5 and 6, Hand2 keeps whatever state it had.
    if (gun <= 4) show(Hand2, false);
}

// A preview only: it neither saves an option nor spends anything, so the spread chosen before
// stays in force.
void MainMenu::highlightThreeFlares(int gun) {
    paintFlares(gun, {{FlareFace::One, plain},
                      {FlareFace::TwoLock, plain},
                      {FlareFace::Two, plain},
                      {FlareFace::ThreeLock, highlight}});
    testShot(gun);
}

// Takes a gun number, not an index, and only recolours: no shot is fired and nothing is saved. The
// faces of bought spreads keep their colours.
void MainMenu::Flarehighlight1(int num) {
    if (!isGunNumber(num)) return;
    paintFlares(
        num,
        {{FlareFace::One, plain}, {FlareFace::ThreeLock, plain}, {FlareFace::TwoLock, highlight}});
}

void MainMenu::Flarehighlight2(int num) {
    if (!isGunNumber(num)) return;
    paintFlares(num, {{FlareFace::One, plain},
                      {FlareFace::TwoLock, plain},
                      {FlareFace::Two, plain},
                      {FlareFace::ThreeLock, highlight}});
}

// Test shots: the firing model for a moment; the turning model stops until the carousel or
// the shop's opening starts it again.

void MainMenu::testShot(int gun) {
    // For gun 3 this queues "FireGunActive3" at once and "FireGunDeactive3" after 0.2. The
    // animation is stopped here because fireGunDeactive brings the turning model back without
    // touching its motion.
    animate(turningModel(*this, gun), false);
    invoke(numbered("FireGunActive", gun), 0);
    invoke(numbered("FireGunDeactive", gun), shotShown);
}

// Pairs with fireGunDeactive: each shows one model and hides the other, so the two do not overlap
// on screen.
void MainMenu::fireGunActive(int gun) {
    show(turningModel(*this, gun), false);
    show(firingModel(*this, gun), true);
}

void MainMenu::fireGunDeactive(int gun) {
    show(turningModel(*this, gun), true);
    show(firingModel(*this, gun), false);
}

// Only schedules the end of a shot; showing the firing model is left to the FireGunActive members.
void MainMenu::shootBtnClick(int gun) {
    invoke(numbered("FireGunDeactive", gun), shotEnds);
    invoke(numbered("ShootClickDeactive", gun), shootButtonShown);
    for (const Ref<GameObject>& hint : {Hand, Hand2, Massage}) show(hint, false);
}

void MainMenu::shootClickDeactive(int gun) {
    show(shop_sets::member(static_cast<const MainMenuCustomise&>(*this), shop_sets::shootButtons,
                           gun),
         false);
}

// Uses the names without a digit, so it acts on gun 1 whatever the carousel shows. The model swap
// and the end of the try flow share one delay, and ShootOneClickDeactive then trades TryGunOne for
// ShootBtn1.
void MainMenu::ShootOneBtnClick() {
    invoke("FireGunActive", 0);
    invoke("FireGunDeactive", tryShown);
    invoke("ShootOneClickDeactive", tryShown);
    for (const Ref<GameObject>& hint : {Hand, Hand2, Massage}) show(hint, false);
}

void MainMenu::FireOneBtnClick() {
    invoke("FireGunActive", 0);
}

void MainMenu::TryGunOneBtnActive() {
    show(TryGunOne, true);
}

void MainMenu::ShootOneClickDeactive() {
    show(TryGunOne, false);
    show(ShootBtn1, true);
}

void MainMenu::TryBulletFunctions(int bulletnumber) {
    OneBulletShoot(bulletnumber);
}

// Showroom projectiles of the carousel's gun, from the last spawn point to the first; each
// made inside its point, so that it is drawn and placed with the showroom.
void MainMenu::OneBulletShoot(int bulletPosition) {
    const auto* projectile = entry(bullets, at(tempGunNumber - 1));
    // Covers both a list with no entry for this gun and an entry that is left unset.
    if (!isGunNumber(tempGunNumber) || !projectile || !*projectile) return;
    // Clamps to the points available: position 5 with four points gives 3, so points 3, 2 and 1
    // fire and entry 0 is not used. The size is cast to int before the subtraction, so an empty
    // list gives -1 and the loop does not run, where an unsigned size would wrap round.
    const int last = std::min(bulletPosition, static_cast<int>(bulletPoints.size()) - 1);
    for (int k = last; k >= 1; --k) {
        const Ref<GameObject>& point = bulletPoints[at(k)];
        if (point) GameObject::instantiate(projectile->get(), &point->transform());
    }
}

// The menu's part: the bought spreads' faces, and the spread keys a fresh save lacks.

void MainMenu::showAllBoughtSpreads() {
    // Reads only the saved keys, so it covers all six guns without a tab being opened. Guns whose
    // key is not 1 keep the faces they already have.
    for (int gun = 1; gun <= guns; ++gun)
        if (isOne(keys::flareBtnLock(gun))) {
            show(twoFlareLock(gun), false);
            show(entryOf(FlareBtnTwoCoin, gun), true);
        }
    for (int gun = 1; gun <= guns; ++gun)
        if (isOne(keys::flareBtnThreeLock(gun))) {
            show(entryOf(ThreeFlareLock, gun), false);
            show(entryOf(FlareBtnThreeCoin, gun), true);
        }
}

// Each missing key is made on its own, so that a save that lacks gun 1's key keeps the
// spreads bought for the others.
void MainMenu::createSpreadKeys() {
    // The list holds the functions that build a key from a gun number, so they must share one
    // signature. Three functions for six guns check eighteen keys; a missing one becomes 0,
    // meaning not bought or, for the option, one projectile. Existing values are left alone, which
    // makes repeated runs harmless.
    for (auto key : {keys::flareBtnLock, keys::flareBtnThreeLock, keys::flare})
        for (int gun = 1; gun <= guns; ++gun)
            if (!SaveStore::hasKey(key(gun))) SaveStore::setInt(key(gun), 0);
}

}  // namespace rc
