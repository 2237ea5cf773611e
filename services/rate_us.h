#pragma once
// The rating dialog: five stars the player taps to pick a rating, filled by an animation
// once the dialog has been open for a second, and a confirm that records the rating.

#include <vector>

#include "platform/animation_fwd.h"
#include "platform/engine.h"

namespace rc {

class RateUs : public Behaviour {
public:
    /// Has the bools "FillStars" and "RateGiven".
    Ref<Animator> RateUsAnimator;
    /// The filled stars, first star first.
    std::vector<Ref<GameObject>> FullStars;
    /// Not used.
    Ref<GameObject> FullStar;
    /// The confirm button and the pointing hand, hidden once the rating is given.
    Ref<GameObject> tempButton;
    Ref<GameObject> hand;

    void onEnable() override;

    void OneStarButton();
    void TwoStarButton();
    void ThreeStarButton();
    void FourStarButton();
    void FiveStarButton();
    void ShowOneStar();
    void ShowTwoStar();
    void ShowThreeStar();
    void ShowFourStar();
    void ShowFiveStar();
    void HideRateUs();
    /// Records that the player rated: "rate" := 1.
    void RateGiven();

private:
    Routine fillStarsLater();
    void showStars(int count);
};

}  // namespace rc
