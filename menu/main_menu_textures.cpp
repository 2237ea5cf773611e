// Each gun's Textures tab: three priced textures and the default look, bought once with
// coins or diamonds, chosen freely, painted on the showroom model and saved for the levels.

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
using Slots = std::vector<Ref<Image>> MainMenuTextures::*;
using Materials = std::vector<AssetRef> MainMenuTextures::*;

constexpr int guns = 6;
constexpr int priced = 3;
constexpr int defaultSlot = 3;
// Buttons 0 to 17 are the priced textures, three for each gun in turn; 18 to 23 are the default
// looks of guns 1 to 6.
constexpr int firstDefaultButton = 18;

// Indexed by gun number minus 1, like the two tables below. They hold pointers to members, so they
// can be constants and are applied to the menu through `this->*`.
constexpr std::array<Slots, guns> lockFaces{
    &MainMenuTextures::Gun1LockTextures, &MainMenuTextures::Gun2LockTextures,
    &MainMenuTextures::Gun3LockTextures, &MainMenuTextures::Gun4LockTextures,
    &MainMenuTextures::Gun5LockTextures, &MainMenuTextures::Gun6LockTextures};
constexpr std::array<Slots, guns> textureButtons{
    &MainMenuTextures::Gun1Textures, &MainMenuTextures::Gun2Textures,
    &MainMenuTextures::Gun3Textures, &MainMenuTextures::Gun4Textures,
    &MainMenuTextures::Gun5Textures, &MainMenuTextures::Gun6Textures};
constexpr std::array<Materials, guns> materials{&MainMenuTextures::Mats1, &MainMenuTextures::Mats2,
                                                &MainMenuTextures::Mats3, &MainMenuTextures::Mats4,
                                                &MainMenuTextures::Mats5, &MainMenuTextures::Mats6};

// Prices by gun number of textures 1, 2 and 3.
struct TexturePrices {
    int first, second, diamonds;
};
constexpr std::array<TexturePrices, guns> prices{
    {{50, 70, 10}, {70, 100, 20}, {100, 200, 30}, {200, 400, 50}, {500, 700, 70}, {700, 900, 100}}};

// The showroom models of each gun in `Gunss`: first entry and count.
struct Models {
    std::size_t first, count;
};
// Must match the order of `Gunss`: gun 5 has two models, entries 4 and 5, which moves gun 6 on to
// entry 6.
constexpr std::array<Models, guns> models{{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {6, 1}}};

// Slot 2 costs diamonds and the others coins: for gun 2, slot 1 costs 100 coins and slot 2 costs
// 20 diamonds. The default slot must not be passed, as it would get the second texture's price.
balances::Price priceOf(int gun, int slot) {
    const TexturePrices& p = prices[static_cast<std::size_t>(gun - 1)];
    if (slot == 2) return {Currency::Diamonds, p.diamonds};
    return {Currency::Coins, slot == 0 ? p.first : p.second};
}

}  // namespace

// Picks the gun's lock-face list or its texture-button list, then the slot in it. A bad gun number
// or a list too short for the slot gives an unset reference, which `show` and `paint` skip, so
// callers can loop over the slots without checking sizes.
const Ref<Image>& MainMenu::textureFace(int gun, int slot, bool locked) const {
    static const Ref<Image> none;
    if (!isGunNumber(gun)) return none;
    const auto& list = this->*(locked ? lockFaces : textureButtons)[at(gun - 1)];
    const auto* found = entry(list, at(slot));
    return found ? *found : none;
}

void MainMenu::showTextureSlots(int gun, bool shown) {
    for (int slot = 0; slot <= defaultSlot; ++slot) show(textureFace(gun, slot, true), shown);
    // Stops before the default slot, which is switched only through its entry in the lock-face
    // list.
    for (int slot = 0; slot < priced; ++slot) show(textureFace(gun, slot, false), shown);
}

// Repaints all four slots on both faces, so the earlier choice loses its colour without having to
// be remembered.
void MainMenu::highlightTexture(int gun, int slot) {
    for (int k = 0; k <= defaultSlot; ++k) {
        paint(textureFace(gun, k, true), k == slot ? highlight : plain);
        paint(textureFace(gun, k, false), k == slot ? highlight : plain);
    }
}

// The gun number must be 1 to 6, since it indexes the tables unchecked. A material that the gun's
// list lacks leaves the present look.
void MainMenu::paintGun(int gun, int material) {
    const auto& looks = this->*materials[at(gun - 1)];
    if (at(material) >= looks.size()) return;
    const Models& own = models[at(gun - 1)];
    // For gun 5 this visits entries 4 and 5. The second bound covers a scene that lists fewer
    // models.
    for (std::size_t i = own.first; i < own.first + own.count && i < Gunss.size(); ++i)
        if (Gunss[i]) Gunss[i]->material = looks[at(material)];
}

// Takes a gun index, 0 to 5, and swaps that gun's Bullets tab for its Textures tab. The range is
// tested first because `at` would turn a negative index into a huge one.
void MainMenu::TextureBtnClick(int i) {
    const int gun = i + 1;
    if (!isGunNumber(gun)) return;
    showAt(GunDescPanel, at(i), false);
    showAt(BulletBtnss, at(i), true);
    showAt(BulletBtnActive, at(i), false);
    showAt(TextureBtnActive, at(i), true);
    showAt(TextureBtnss, at(i), false);
    show(oneFlareButton(gun), false);
    show(twoFlareLock(gun), false);
    for (const auto* faces : {&ThreeFlareLock, &FlareBtnTwoCoin, &FlareBtnThreeCoin})
        if (const auto* face = entry(*faces, at(i))) show(*face, false);
    for (const auto* stats : {&DamageRate, &FireRate, &AccuracyRate}) showAt(*stats, at(i), false);
    // Starts with every slot locked, then swaps the faces of the bought ones. The default slot has
    // no purchase key, so its lock-list face stays shown.
    for (int slot = 0; slot <= defaultSlot; ++slot) show(textureFace(gun, slot, true), true);
    for (int slot = 0; slot < priced; ++slot) {
        if (!isOne(keys::gunLockTexture(gun, slot + 1))) continue;
        show(textureFace(gun, slot, false), true);
        show(textureFace(gun, slot, true), false);
    }
}

// The texture and the price are one change of the store, so a failed save paints nothing.
void MainMenu::GunsBtnTextureClick(int i) {
    // Button 20 is the default look of gun 3. It needs no purchase and is saved as 0; priced
    // textures are saved as slot + 1, so 1 to 3.
    if (i >= firstDefaultButton && i < firstDefaultButton + guns) {
        const int gun = i - firstDefaultButton + 1;
        paintGun(gun, defaultSlot);
        SaveStore::setInt(keys::gpGun(gun), 0);
        return highlightTexture(gun, defaultSlot);
    }
    if (i < 0 || i >= guns * priced) return;
    // Button 7 gives gun 3, slot 1, whose purchase key is numbered 2.
    const int gun = i / priced + 1, slot = i % priced;
    highlightTexture(gun, slot);
    if (isOne(keys::gunLockTexture(gun, slot + 1))) return chooseTexture(gun, slot);
    const balances::Price price = priceOf(gun, slot);
    // Too small a balance opens the shop for the currency that is lacking, and nothing is charged
    // or saved.
    if (!balances::affords(price))
        return price.currency == Currency::Coins ? OpenShop() : OpenShopGem();
    // Buying also selects: for button 0 the price is 50 coins, and both the purchase key of
    // texture 1 and the gun's saved choice become 1.
    if (!balances::buy(price,
                       {{keys::gunLockTexture(gun, slot + 1), 1}, {keys::gpGun(gun), slot + 1}}))
        return;
    paintGun(gun, slot);
    show(textureFace(gun, slot, false), true);
    show(textureFace(gun, slot, true), false);
}

// Tests ownership itself, so a call that does not come from the button handler cannot select a
// texture that was not bought.
void MainMenu::chooseTexture(int gun, int slot) {
    if (slot < 0 || slot >= priced || !isOne(keys::gunLockTexture(gun, slot + 1))) return;
    paintGun(gun, slot);
    SaveStore::setInt(keys::gpGun(gun), slot + 1);
    highlightTexture(gun, slot);
}

// Moves only the highlight; the model and the saved choice stay. The default-look buttons, 18 and
// up, are ignored here.
void MainMenu::gunsBtnTexturehighlight(int num) {
    if (num < 0 || num >= guns * priced) return;
    highlightTexture(num / priced + 1, num % priced);
}

}  // namespace rc
