// The Characters tab: five figures in a carousel, bought once with coins or diamonds, one of
// the owned ones current in the levels.

#include <array>
#include <cstddef>
#include <string>

#include "level/balances.h"
#include "level/save_keys.h"
#include "menu/main_menu.h"
#include "menu/shop_parts.h"
#include "platform/device.h"

namespace rc {
namespace {

using namespace shop_parts;
using balances::Currency;

constexpr int characters = 5;
constexpr int freeCharacter = 4;

bool isCharacter(int k) {
    return k >= 0 && k < characters;
}

// The buy controls of characters 1 to 4, as entries of `BuyBtn_characters`.
struct BuyControls {
    std::size_t first, count;
};
constexpr std::array<BuyControls, characters> buyControls{{{0, 0}, {0, 2}, {2, 2}, {4, 2}, {6, 1}}};

}  // namespace

bool MainMenu::ownsCharacter(int k) {
    return isCharacter(k) && isOne(keys::character(k));
}

void MainMenu::hideBuyControls(int k) {
    const BuyControls& own = buyControls[at(k)];
    for (std::size_t i = own.first; i < own.first + own.count; ++i)
        showAt(BuyBtn_characters, i, false);
}

void MainMenu::StickManSelection(bool isRight) {
    show(isRight ? PrevStickmanBtn : ForwardStickmanBtn, true);
    tempStickmanNumber += isRight ? 1 : -1;
    if (tempStickmanNumber > 4) {
        tempStickmanNumber = characters;
        show(ForwardStickmanBtn, false);
        show(PrevStickmanBtn, true);
    } else if (tempStickmanNumber <= 1) {
        tempStickmanNumber = 1;
        show(PrevStickmanBtn, false);
        show(ForwardStickmanBtn, true);
    }
    // The sounds follow the clamped position, so a step past either end never reads past
    // the list.
    for (int k = 0; k < characters; ++k)
        showAt(StickMansSounds, at(k), k == tempStickmanNumber - 1);
    for (std::size_t i = 6; i <= 8; ++i)
        if (const auto* button = entry(BuyBtn, i)) animate(*button, false);
    invoke("StickmansActive" + std::to_string(tempStickmanNumber), 0);
    sendIndexed("character_" + std::to_string(tempStickmanNumber) + "_view", tempStickmanNumber);
}

void MainMenu::showCharacter(int n) {
    const int k = n - 1;
    for (int j = 0; j < characters; ++j) {
        showAt(StickMansPanel, at(j), j == k);
        showAt(StickMans, at(j), j == k);
    }
    if (ownsCharacter(k) || k == 0) showAt(SelectBtn_characters, at(k), true);
}

void MainMenu::SelectCharacter(int i) {
    if (!ownsCharacter(i)) return;
    showAll(selected_boarders_characters, false);
    showAt(selected_boarders_characters, at(i), true);
    SaveStore::setInt(keys::SelectedCharacter, i);
    for (int j = 0; j < characters; ++j) {
        if (!ownsCharacter(j)) continue;
        hideBuyControls(j);
        showAt(SelectBtn_characters, at(j), true);
    }
    showAt(SelectBtn_characters, at(i), false);
    current_character = i;
}

// The price and the ownership are one change of the store.
void MainMenu::BuyCharacter(int i) {
    for (std::size_t b = 1; b <= 6; ++b)
        if (const auto* button = entry(BuyBtn_characters, b)) animate(*button, true);
    if (i < 1 || i > 3 || ownsCharacter(i)) return;
    const balances::Price price = characterPrice(i);
    if (!balances::affords(price)) return OpenShop();
    if (!balances::buy(price, {{keys::character(i), 1}})) return;
    hideBuyControls(i);
    showAt(SelectBtn_characters, at(i), true);
    show(BGImage, false);
    showAt(selected_boarders_characters, at(i), false);
    sendIndexed("character_" + std::to_string(i + 1) + "_purchase", i + 1);
}

balances::Price MainMenu::characterPrice(int i) const {
    const auto priceAt = [](const std::vector<int>& list, std::size_t k) {
        return k < list.size() ? list[k] : -1;
    };
    if (i == 1) return {Currency::Coins, priceAt(CharacterPrice, 1)};
    return {Currency::Diamonds, priceAt(CharacterPrice_gems, at(i - 2))};
}

void MainMenu::OpenCharacter() {
    openTab(false);
}

void MainMenu::GotoCharacterSelection() {
    show(GunSelectionUi, true);
    show(MenuUI, false);
    openTab(false);
    playShopMusic();
}

void MainMenu::CharacterActive() {
    show(CharacterStickman, true);
}

// The menu's part of the set-up.

void MainMenu::ownFreeCharacter() {
    SaveStore::setInt(keys::character(freeCharacter), 1);
}

// The saved character when it is still owned; else the highest-numbered owned one.
void MainMenu::restoreCharacter() {
    tempStickmanNumber = 1;
    int chosen = 0;
    for (int k = 0; k < characters; ++k)
        if (ownsCharacter(k)) chosen = k;
    const int saved = SaveStore::getInt(keys::SelectedCharacter);
    if (SaveStore::hasKey(keys::SelectedCharacter) && ownsCharacter(saved)) chosen = saved;
    SelectCharacter(chosen);
}

}  // namespace rc
