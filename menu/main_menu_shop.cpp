// The gun shop: the carousel of six guns, buying and choosing them, the not-enough notice,
// the shop's tabs and the guided visit before a boss level; and the shop's part of the
// menu's set-up.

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

// Guns are counted two ways here: a list index from 0 to 5 (SelectGun, BuyGun, ownsGun, keys::gun)
// and a number from 1 to 6 (tempGunNumber, showGunBox, the other gun keys). Index 2 is gun number
// 3; check which one a function takes before passing a value on.
constexpr int guns = 6;
constexpr float noticeShown = 2;
// OpenLSPanel chooses nothing while LevelSelection::instance is empty, so the short wait lets a
// selection woken by its panel start first.
constexpr float levelPanelDelay = 0.01f;

// The markers a purchase of gun number 2 to 6 sets, in their order; guns 2 to 4 are the
// guided visits' and the boss levels' guns.
std::vector<balances::KeyWrite> purchaseWrites(int gun) {
    // For gun 2 the keys are purchasedDone, gunTwoHit, isStoreBoss and gun(1). Gun 4 has
    // isStoreBoss before gunTwoHit, and guns 5 and 6 have no isStoreBoss at all.
    std::vector<balances::KeyWrite> writes{{keys::purchasedDone(gun), 1}};
    if (gun == 4) writes.push_back({keys::isStoreBoss(gun), 1});
    writes.push_back({keys::gunTwoHit(gun), 1});
    if (gun <= 3) writes.push_back({keys::isStoreBoss(gun), 1});
    // This is the ownership key that ownsGun reads. It takes the index, hence the minus one, while
    // the other keys take the number.
    writes.push_back({keys::gun(gun - 1), 1});
    return writes;
}

// The range must match the loop in pendingGuidedGun.
bool isGuided(int gun) {
    return gun >= 2 && gun <= 4;
}

bool isGunIndex(int i) {
    return i >= 0 && i < guns;
}

}  // namespace

// An index out of range counts as not owned and no key is read for it, so callers may pass a saved
// or computed index unchecked.
bool MainMenu::ownsGun(int i) {
    return isGunIndex(i) && isOne(keys::gun(i));
}

void MainMenu::animateGunModels(bool turning) {
    for (int gun = 1; gun <= guns; ++gun) animate(turningModel(*this, gun), turning);
}

void MainMenu::animateBuyButtons(bool enabled) {
    // Entry 0, the first gun's button, is left alone.
    for (std::size_t i = 1; i <= 5; ++i)
        if (const auto* button = entry(BuyBtn, i)) animate(*button, enabled);
}

// The carousel.

void MainMenu::GunSelection(bool isRight) {
    // The step is taken first and clamped afterwards. From 5 a step right gives 6 and hides the
    // forward arrow; from 1 a step left gives 0, which is put back to 1.
    tempGunNumber += isRight ? 1 : -1;
    // Any step makes the opposite direction possible again, so that arrow returns here; the
    // branches below then correct the two ends.
    show(isRight ? PrevArBtn : ForwardArBtn, true);
    if (tempGunNumber > 5) {
        tempGunNumber = guns;
        show(ForwardArBtn, false);
        show(PrevArBtn, true);
    } else if (tempGunNumber <= 1) {
        tempGunNumber = 1;
        show(PrevArBtn, false);
        show(ForwardArBtn, true);
    }
    animateGunModels(true);
    animateBuyButtons(false);
    // The box is opened through its registered name, which exists for 1 to 6 only, so the number
    // has to be clamped before this call.
    invoke("GunBoxActive" + std::to_string(tempGunNumber), 0);
    sendIndexed("gun_" + std::to_string(tempGunNumber) + "_view", tempGunNumber);
}

// Shows one gun's panel, holder and customise panel and hides those of the others. It leaves
// tempGunNumber and the arrows alone, so a caller that moves the carousel sets them itself.
void MainMenu::showGunBox(int gun) {
    for (int n = 1; n <= guns; ++n) {
        show(gunPanel(*this, n), n == gun);
        show(gunHolder(*this, n), n == gun);
        show(customisePanel(*this, n), n == gun);
    }
}

// Buying and choosing.

void MainMenu::SelectGun(int i) {
    // A gun that is not owned changes neither the saved choice nor the screen.
    if (!ownsGun(i)) return;
    showAll(selected_boarders, false);
    showAt(selected_boarders, at(i), true);
    SaveStore::setInt(keys::SelectedGun, i);
    // Every owned gun gets its select button in place of buy and price, not just the chosen one;
    // the buttons of guns not owned stay as they are.
    for (int j = 0; j < guns; ++j) {
        if (!ownsGun(j)) continue;
        showAt(BuyBtn, at(j), false);
        showAt(SelectBtn, at(j), true);
        showAt(PriceGO, at(j), false);
    }
    // Has to follow the loop, which has just shown the select button of the chosen gun too.
    showAt(SelectBtn, at(i), false);
}

// The price, the markers and the ownership are one change of the store: a purchase whose
// save fails leaves the balance, the keys and the screen as they were.
void MainMenu::BuyGun(int i) {
    // Comes before the checks, so the buttons animate again even when nothing is bought;
    // GunSelection is what stops them.
    animateBuyButtons(true);
    // The index is checked before it is used on the price list, and an owned gun is never charged
    // for twice.
    if (!isGunIndex(i) || ownsGun(i) || at(i) >= Gunprice.size()) return;
    const balances::Price price{balances::Currency::Coins, Gunprice[at(i)]};
    if (!balances::affords(price)) return OpenShop();
    if (!balances::buy(price, purchaseWrites(i + 1))) return;
    // The level buttons have no entry for the first gun, so they run one behind the index: buying
    // index 1, gun number 2, shows entry 0.
    if (isGuided(i + 1)) {
        showAt(SlectLvlsBtn, at(i - 1), true);
        show(BGImage, false);
        show(Massage, false);
    }
    hideCustomiseLocks(i);
    sendIndexed("gun_" + std::to_string(i + 1) + "_purchase", i + 1);
    showAt(BuyBtn, at(i), false);
    showAt(PriceGO, at(i), false);
    showAt(SelectBtn, at(i), true);
    // Works only after the purchase, since SelectGun refuses a gun that is not owned. It also
    // hides the select button shown just above, as the new gun is now the one in use.
    SelectGun(i);
}

void MainMenu::hideCustomiseLocks(int i) {
    // The list holds two entries a gun from 0 and then three a gun from 12. Index 1 gives 2, 3,
    // 15, 16 and 17; index 5 gives 10, 11, 27, 28 and 29.
    for (const int entry : {2 * i, 2 * i + 1, 12 + 3 * i, 13 + 3 * i, 14 + 3 * i})
        showAt(lockbuttons_flayer, at(entry), false);
}

// The not-enough notice: every press schedules its own pair.

void MainMenu::OpenShop() {
    invoke("NotEnoughCashActive", 0);
    invoke("NotEnoughCashDeactive", noticeShown);
}

void MainMenu::OpenShopGem() {
    OpenShop();
}

void MainMenu::NotEnoughCashActive() {
    show(ShopUi, true);
    show(Massage, false);
}

// The lists include the three that dimGuidedControls switches off; the colours it dims are not
// restored here.
void MainMenu::NotEnoughCashDeactive() {
    show(ShopUi, false);
    for (const auto* list :
         {&ButtonsHide, &ButtonsHide2, &ButtonsHide3, &ButtonsHide4, &ButtonsHide5, &ButtonsHide6})
        interactable(*list, 1, true);
}

// Opening the shop and its tabs.

void MainMenu::openTab(bool guns) {
    // In this function `guns` is the parameter, true for the guns tab, and hides the constant of
    // the same name. The two Selct objects are shown on the opposite tab from their own.
    show(GunsImageBtn, guns);
    show(GunsBtn, guns);
    show(GunsSelct, !guns);
    show(CharacterImageBtn, !guns);
    show(CharacterBtn, !guns);
    show(CharacterSelct, guns);
}

void MainMenu::playShopMusic() {
    enableMusic(MusicSound, false);
    enableMusic(StoreSound1, true);
    enableMusic(StoreSound2, true);
}

void MainMenu::GotoGunSelection() {
    show(GunSelectionUi, true);
    show(MenuUI, false);
    openTab(true);
    playShopMusic();
    animateGunModels(true);
}

// Unlike GotoGunSelection, this leaves the music and the two Selct objects as they are.
void MainMenu::OpenGuns_fromMainmenu() {
    show(MenuUI, false);
    show(GunSelectionUi, true);
    show(GunsImageBtn, true);
    show(GunsBtn, true);
    show(CharacterImageBtn, false);
    show(CharacterBtn, false);
    animateGunModels(true);
}

void MainMenu::OpenGuns() {
    openTab(true);
    animateGunModels(true);
}

void MainMenu::GotoLSFromGS() {
    Ismainselectload = true;
    show(GunSelectionUi, false);
    show(LevelSelectionUI, true);
    invoke("OpenLSPanel", levelPanelDelay);
}

// One gun of index 1 to 5 that is owned and whose flare key is exactly 1 is enough: the first
// match reaches all five lists and ends the search. The flare key takes the number, so index 1
// reads flare(2).
void MainMenu::UnlockGunBack() {
    for (int k = 1; k <= 5; ++k) {
        if (!ownsGun(k) || SaveStore::getInt(keys::flare(k + 1)) != 1) continue;
        for (const auto* list :
             {&ButtonsHide2, &ButtonsHide3, &ButtonsHide4, &ButtonsHide5, &ButtonsHide6})
            interactable(*list, 1, true);
        return;
    }
}

void MainMenu::Gun_Texture_flayer_lockbutton_remove() {
    // Starts at 1, so the first gun's locks are not touched. Locks are only hidden here, never
    // shown again.
    for (int g = 1; g < guns; ++g)
        if (ownsGun(g)) hideCustomiseLocks(g);
}

void MainMenu::BuyandSelect_Btn_on(int num) {
    // A number out of range keeps the current panel, where showGunBox would hide them all.
    if (num < 1 || num > guns) return;
    for (int n = 1; n <= guns; ++n) show(gunPanel(*this, n), n == num);
}

void MainMenu::BuyandSelect_Btn_off() {
    for (int n = 1; n <= guns; ++n) show(gunPanel(*this, n), false);
}

// Clears the buttons and borders of all guns, owned or not, without changing the saved choice.
// SelectGun brings them back for owned guns only.
void MainMenu::Select_Btn_offForNextPrev() {
    for (std::size_t i = 0; i < guns; ++i) {
        showAt(SelectBtn, i, false);
        showAt(BuyBtn, i, false);
        showAt(selected_boarders, i, false);
    }
}

void MainMenu::buybtn_bulletandflayers_off() {
    showAll(buybtn_bullet_flayer, false);
}

// The shop's part of the set-up when the menu scene is created.

// The carousel starts on the gun whose options its panel saves (a restore step or the
// guided visit may move it on).
void MainMenu::showCarouselGun() {
    // tempGunNumber is a described field and can hold any number, while the box and arrows below
    // need 1 to 6.
    if (tempGunNumber < 1 || tempGunNumber > guns) tempGunNumber = 1;
    showGunBox(tempGunNumber);
    show(PrevArBtn, tempGunNumber > 1);
    show(ForwardArBtn, tempGunNumber < guns);
}

// The loop does not stop at a match, so the highest marked gun wins: with 3 and 5 marked, the
// carousel ends on 5.
void MainMenu::restoreGunPanels() {
    for (int n = 2; n <= guns; ++n) {
        if (!isOne(keys::gunPanel(n))) continue;
        showGunBox(n);
        tempGunNumber = n;
        show(PrevArBtn, true);
        show(ForwardArBtn, n != guns);
        animateGunModels(true);
        animateBuyButtons(false);
        // Each marker is used once; left set, it would move the carousel again at the next set-up.
        SaveStore::setInt(keys::gunPanel(n), 0);
    }
}

// Returns the lowest gun number that was asked for and not yet bought, or 0 for none. A purchase
// sets purchasedDone, which ends the request.
int MainMenu::pendingGuidedGun() {
    for (int n = 2; n <= 4; ++n)
        if (isOne(keys::isStoreBoss(n)) && !isOne(keys::purchasedDone(n))) return n;
    return 0;
}

void MainMenu::startGuidedVisit() {
    // SelectLevelActive10 clears this key once its level starts, and no guided visit opens after
    // that.
    if (!isOne(keys::Is_Store)) return;
    const int n = pendingGuidedGun();
    if (n == 0) return;
    tempGunNumber = n;
    // The areas of the earlier guns' buy buttons are switched off: for gun 3, those of entries 0
    // and 1. The list may be short, an entry empty or a button without a parent, so each is
    // tested.
    for (int j = 0; j < n - 1; ++j)
        if (const auto* button = entry(BuyBtn, at(j)))
            if (*button && (*button)->transform().parent())
                (*button)->transform().parent()->gameObject().setActive(false);
    if (const auto* button = entry(BuyBtn, at(n - 1)); button && *button) {
        // A button is visible only if its parent is active as well, so both are switched on.
        if (Transform* area = (*button)->transform().parent()) area->gameObject().setActive(true);
        (*button)->setActive(true);
    }
    invoke("GunBoxActive" + std::to_string(n), 0);
    for (const Ref<GameObject>& object : {BGImage, Massage, Hand, Hand2, GunSelectionUi})
        show(object, true);
    show(settingPanel, false);
    show(MenuUI, false);
    for (int gun = 1; gun <= guns; ++gun) {
        show(customisePanel(*this, gun), gun == n);
        show(turningModel(*this, gun), gun == n);
    }
    dimGuidedControls(n);
    // Index n - 2 is the gun just before the guided one: for gun 2, the first gun. Its mark is
    // hidden, but it stays the saved choice.
    showAt(SelectBtn, at(n - 2), false);
    showAt(selected_boarders, at(n - 2), false);
}

// Needs n from 2 to 4: n - 2 picks one of three lists, and the arrays are indexed without a check.
void MainMenu::dimGuidedControls(int n) {
    const std::array<const std::vector<Ref<Button>>*, 3> buttons{&ButtonsHide2, &ButtonsHide3,
                                                                 &ButtonsHide4};
    const std::array<const std::vector<Ref<Image>>*, 3> images{&ImagesHide2, &ImagesHide3,
                                                               &ImagesHide4};
    const std::array<const std::vector<Ref<Text>>*, 3> texts{&TextsHide2, &TextsHide3, &TextsHide4};
    const std::size_t k = at(n - 2);
    for (const Ref<Button>& button : *buttons[k])
        if (button) button->interactable = false;
    for (const Ref<Image>& image : *images[k]) paint(image, dimmed);
    for (const Ref<Text>& text : *texts[k])
        if (text) text->color = dimmed;
}

// The gun in use on the menu's first frame: a saved gun that is out of range or not owned
// gives way to the first one.
void MainMenu::restoreSelectedGun() {
    const int saved = SaveStore::getInt(keys::SelectedGun);
    // If the first gun is not owned either, SelectGun returns and the saved value stays as it was.
    SelectGun(ownsGun(saved) ? saved : 0);
}

}  // namespace rc

namespace rc {

namespace {

// With firstBare, number 1 has no digit: FireBtnClick, FireBtnClick2 and so on. Without it the
// digit is always there, as in GunBoxActive1.
std::string familyName(std::string_view name, int n, bool firstBare) {
    return firstBare && n == 1 ? std::string(name) : std::string(name) + std::to_string(n);
}

template <int Count>
using Numbers = std::make_integer_sequence<int, Count>;

// The sequences start at 0; the families at 1.
template <int... N>
constexpr std::integer_sequence<int, (N + 1)...> fromOne(std::integer_sequence<int, N...>) {
    // Only the return type matters: the parameter's numbers 0 to 5 come back as 1 to 6, so the
    // value itself is empty.
    return {};
}

}  // namespace

// Registers one operation for each number in the sequence, each with its own instantiation of
// forNumber, so that a plain name can stand for a call with a fixed number.
template <void (MainMenu::*Op)(int), int... N>
void MainMenu::family(ClassBuilder<MainMenu>& c, std::string_view name, bool firstBare,
                      std::integer_sequence<int, N...>) {
    (c.operation(familyName(name, N, firstBare), &MainMenu::forNumber<N, Op>), ...);
}

// The same for names with the number in the middle, such as TextGun2Click. Only the first argument
// of Op is fixed by the name.
template <void (MainMenu::*Op)(int, int), int... N>
void MainMenu::familyWith(ClassBuilder<MainMenu>& c, std::string_view name, std::string_view end,
                          std::integer_sequence<int, N...>) {
    (c.operation(familyName(name, N, false) + std::string(end), &MainMenu::forNumberWith<N, Op>),
     ...);
}

void MainMenu::describeShop(ClassBuilder<MainMenu>& c) {
    // The gun shop.
    RC_FIELDS(c, GunPanel_1, GunPanel_2, GunPanel_3, GunPanel_4, GunPanel_5, GunPanel_6, Guns_1,
              Guns_2, Guns_3, Guns_4, Guns_5, Guns_6, FlayrGun1, FlayrGun2, FlayrGun3, FlayrGun4,
              FlayrGun5, FlayrGun6, Gun1_Rotate, Gun2_Rotate, Gun3_Rotate, Gun4_Rotate, Gun5_Rotate,
              Gun6_Rotate, Gun_1, Gun_2, Gun_3, Gun_4, Gun_5, Gun_6, PrevArBtn, ForwardArBtn,
              BuyBtn, SelectBtn, PriceGO, selected_boarders, SlectLvlsBtn, GunsImageBtn, GunsBtn,
              GunsSelct, CharacterImageBtn, CharacterBtn, CharacterSelct, BGImage, ButtonsHide,
              ButtonsHide2, ButtonsHide3, ButtonsHide4, ButtonsHide5, ButtonsHide6, ImagesHide2,
              ImagesHide3, ImagesHide4, TextsHide2, TextsHide3, TextsHide4, lockbuttons_flayer,
              buybtn_bullet_flayer, Gunprice);
    // Some of these are also called by name through invoke, such as NotEnoughCashActive; renaming
    // one means changing that string too.
    RC_OPERATIONS(c, GunSelection, SelectGun, BuyGun, OpenShop, OpenShopGem, NotEnoughCashActive,
                  NotEnoughCashDeactive, GotoGunSelection, OpenGuns_fromMainmenu, OpenGuns,
                  GotoLSFromGS, UnlockGunBack, Gun_Texture_flayer_lockbutton_remove,
                  BuyandSelect_Btn_on, BuyandSelect_Btn_off, Select_Btn_offForNextPrev,
                  buybtn_bulletandflayers_off);
    // Here `guns` is the sequence 1 to 6, not the constant; the two have to agree on the number of
    // guns.
    constexpr auto guns = fromOne(Numbers<6>{});
    family<&MainMenu::showGunBox>(c, "GunBoxActive", false, guns);
    // Customisation.
    RC_FIELDS(c, BulletBtnss, BulletBtnActive, TextureBtnss, TextureBtnActive, GunDescPanel,
              DamageRate, FireRate, AccuracyRate, FlareBtn1, FlareBtn2, FlareBtn3, FlareBtn4,
              FlareBtn5, FlareBtn6, FlareLock1, FlareLock2, FlareLock3, FlareLock4, FlareLock5,
              FlareLock6, FlareBtnTwoCoin, ThreeFlareLock, FlareBtnThreeCoin, ShootBtn1, ShootBtn2,
              ShootBtn3, ShootBtn4, ShootBtn5, ShootBtn6, TryGunOne, bullets, bulletPoints);
    RC_OPERATIONS(c, BulletBtnClick, Flarehighlight1, Flarehighlight2, ShootOneBtnClick,
                  FireOneBtnClick, TryGunOneBtnActive, ShootOneClickDeactive, TryBulletFunctions,
                  OneBulletShoot);
    // The flag must fit the names in use: with true there is no FireBtnClick1, with false there
    // would be no FireBtnClick.
    family<&MainMenu::chooseOneFlare>(c, "FireBtnClick", true, guns);
    family<&MainMenu::chooseTwoFlares>(c, "ShootBtntwoClick", false, guns);
    family<&MainMenu::chooseThreeFlares>(c, "ShootBtnThreeClick", false, guns);
    family<&MainMenu::buyTwoFlares>(c, "TwoFlaresSelect", false, guns);
    family<&MainMenu::buyThreeFlares>(c, "ThreeFlarBtnSelect", false, guns);
    family<&MainMenu::highlightThreeFlares>(c, "ThreeFlaresSelect", false, guns);
    family<&MainMenu::fireGunActive>(c, "FireGunActive", true, guns);
    family<&MainMenu::fireGunDeactive>(c, "FireGunDeactive", true, guns);
    family<&MainMenu::shootBtnClick>(c, "ShootBtnClick", true, guns);
    family<&MainMenu::shootClickDeactive>(c, "ShootClickDeactive", true, guns);
    // Textures.
    RC_FIELDS(c, Gun1LockTextures, Gun2LockTextures, Gun3LockTextures, Gun4LockTextures,
              Gun5LockTextures, Gun6LockTextures, Gun1Textures, Gun2Textures, Gun3Textures,
              Gun4Textures, Gun5Textures, Gun6Textures, Mats1, Mats2, Mats3, Mats4, Mats5, Mats6,
              Gunss);
    RC_OPERATIONS(c, TextureBtnClick, GunsBtnTextureClick, gunsBtnTexturehighlight);
    familyWith<&MainMenu::chooseTexture>(c, "TextGun", "Click", guns);
    // Characters.
    RC_FIELDS(c, StickMansPanel, StickMans, StickMansSounds, SelectBtn_characters,
              selected_boarders_characters, BuyBtn_characters, PrevStickmanBtn, ForwardStickmanBtn,
              CharacterPrice, CharacterPrice_gems, tempStickmanNumber);
    RC_OPERATIONS(c, StickManSelection, SelectCharacter, BuyCharacter, OpenCharacter,
                  GotoCharacterSelection, CharacterActive);
    // There are five characters, so the guns' sequence cannot be reused.
    family<&MainMenu::showCharacter>(c, "StickmansActive", false, fromOne(Numbers<5>{}));
}

}  // namespace rc
