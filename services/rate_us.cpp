/*
 * Drives the rating dialog: a star button lights the stars up to its own, and the confirm switches
 * the animation over and saves that a rating was given. The save holds a plain 1, not the number
 * of stars lit.
 */
#include "services/rate_us.h"

#include <cstddef>

#include "level/save_keys.h"
#include "platform/animation.h"
#include "platform/device.h"

namespace rc {
namespace {

const bool registered = registerClass<RateUs>("RateUs", [](ClassBuilder<RateUs>& c) {
    RC_FIELDS(c, RateUsAnimator, FullStars, FullStar, tempButton, hand);
    RC_OPERATIONS(c, OneStarButton, TwoStarButton, ThreeStarButton, FourStarButton, FiveStarButton,
                  ShowOneStar, ShowTwoStar, ShowThreeStar, ShowFourStar, ShowFiveStar, HideRateUs,
                  RateGiven);
    c.inspectable();
});

constexpr float fillDelay = 1;

void hide(const Ref<GameObject>& object) {
    if (object) object->setActive(false);
}

}  // namespace

void RateUs::onEnable() {
    // Runs at each enabling, so a dialog that was hidden and is shown again begins a new wait.
    startRoutine(fillStarsLater());
}

Routine RateUs::fillStarsLater() {
    co_await WaitForSeconds{fillDelay};
    if (RateUsAnimator) RateUsAnimator->setBool("FillStars", true);
}

void RateUs::OneStarButton() {
    ShowOneStar();
}
void RateUs::TwoStarButton() {
    ShowTwoStar();
}
void RateUs::ThreeStarButton() {
    ShowThreeStar();
}
void RateUs::FourStarButton() {
    ShowFourStar();
}
void RateUs::FiveStarButton() {
    ShowFiveStar();
}

void RateUs::ShowOneStar() {
    showStars(1);
}
void RateUs::ShowTwoStar() {
    showStars(2);
}
void RateUs::ShowThreeStar() {
    showStars(3);
}
void RateUs::ShowFourStar() {
    showStars(4);
}
void RateUs::ShowFiveStar() {
    showStars(5);
}

// Sets every star, not just the new ones, so a lower pick after a higher one puts the extra stars
// out. With `count` 3, indexes 0 to 2 go on and 3 and 4 go off; unset entries are skipped.
void RateUs::showStars(int count) {
    for (std::size_t i = 0; i < FullStars.size(); ++i)
        if (FullStars[i]) FullStars[i]->setActive(static_cast<int>(i) < count);
}

void RateUs::HideRateUs() {
    gameObject().setActive(false);
}

void RateUs::RateGiven() {
    if (RateUsAnimator) RateUsAnimator->setBool("RateGiven", true);
    // This animator is looked up on the dialog's own object, apart from `RateUsAnimator`; an
    // object without one is left as it is.
    if (auto* own = gameObject().getComponent<Animator>()) own->setEnabled(false);
    hide(tempButton);
    hide(hand);
    SaveStore::setInt(keys::rate, 1);
}

}  // namespace rc
