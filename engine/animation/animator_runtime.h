#pragma once
// What one animator knows while it plays: its controller, parameter values,
// the current state and its time, and its own state behaviour instances.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/clip_player.h"

namespace rc {

class AnimatorRuntime {
public:
    /// `controller` may be null (no usable controller): parameters are then refused and
    /// advancing does nothing.
    explicit AnimatorRuntime(std::shared_ptr<const AnimatorController> controller);

    /// Parameter `name` if it exists with `type`; -1 otherwise, logged once per name with
    /// `owner` (the object's name).
    int parameter(std::string_view name, ParameterType type, const std::string& owner);
    float value(int parameter) const { return values_[static_cast<std::size_t>(parameter)]; }
    void setValue(int parameter, float v) { values_[static_cast<std::size_t>(parameter)] = v; }

    const std::string& stateName() const;
    float normalizedTime() const;
    void advance(Animator& owner, float dt);

private:
    void enter(Animator& owner, int state);
    void leave(Animator& owner);
    const StateTransition* applicableTransition() const;
    bool holds(const TransitionCondition& c) const;
    void take(Animator& owner, const StateTransition& t);
    void playClip(GameObject& root, float from, float to);
    template <class Hook>
    void callHooks(const Animator& owner, int state, const char* what, Hook hook);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours_;
    std::set<std::string, std::less<>> warned_;
    ClipPlayer player_;
    int state_ = -1;
    float time_ = 0;
};

}  // namespace rc
