#pragma once
// Steps of the tutorials that run as their animations enter or leave a state: the state's
// `animname` says which step.

#include <string>

#include "platform/animation.h"

namespace rc {

class AnimatorBehaviour : public StateMachineBehaviour {
public:
    std::string animname;

    void onStateEnter(Animator& animator) override;
    void onStateExit(Animator& animator) override;

private:
    bool warned_ = false;
};

}  // namespace rc
