/*
 * Plays one controller: advance() enters the default state on the first step, takes at most one
 * transition, then moves the state's time on and has the clip player pose the object and call
 * events. Parameter values lie in a list parallel to the controller's parameters, and behaviour
 * instances in one parallel to its states, so one index serves both sides. The shared controller
 * is only read; what changes during play is kept here.
 */
#include "engine/animation/animator_runtime.h"

#include <algorithm>
#include <exception>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"

namespace rc {
namespace {

// stateName() returns a reference, so it needs a string that outlives the call while no state has
// been entered.
const std::string noState;

const char* typeName(ParameterType t) {
    switch (t) {
        case ParameterType::Bool:
            return "bool";
        case ParameterType::Trigger:
            return "trigger";
        case ParameterType::Int:
            return "int";
        case ParameterType::Float:
            return "float";
    }
    return "";
}

// Writes each parsed value straight into the new object at the address its field info gives. The
// type held by the variant must therefore be exactly the member's type; the parser picks it from
// the field's kind.
std::unique_ptr<StateMachineBehaviour> instantiate(const StateBehaviourEntry& desc) {
    auto b = desc.type->create();
    for (const auto& [field, value] : desc.fields) {
        void* slot = field->address(*b);
        std::visit([slot](const auto& v) { *static_cast<std::decay_t<decltype(v)>*>(slot) = v; },
                   value);
    }
    return b;
}

}  // namespace

AnimatorRuntime::AnimatorRuntime(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {
    if (!controller_) return;
    for (const auto& p : controller_->parameters) values_.push_back(p.initial);
    for (const auto& s : controller_->states) {
        auto& list = behaviours_.emplace_back();
        for (const auto& desc : s.behaviours) list.push_back(instantiate(desc));
    }
}

int AnimatorRuntime::parameter(std::string_view name, ParameterType type,
                               const std::string& owner) {
    if (!controller_) return -1;
    const int index = controller_->parameterIndex(name);
    if (index >= 0 && controller_->parameters[static_cast<std::size_t>(index)].type == type)
        return index;
    // emplace() reports false for a name already warned about, whatever type was asked for, so a
    // caller that asks every frame logs once.
    if (!warned_.emplace(name).second) return -1;
    log::warning("Animator on '" + owner + "': " + controller_->file +
                 (index < 0 ? " has no parameter '"
                            : " has no " + std::string(typeName(type)) + " parameter '") +
                 std::string(name) + "'");
    return -1;
}

const std::string& AnimatorRuntime::stateName() const {
    if (state_ < 0) return noState;
    return controller_->states[static_cast<std::size_t>(state_)].name;
}

float AnimatorRuntime::normalizedTime() const {
    if (state_ < 0) return 0;
    // Not wrapped: 3 seconds into a loop of 2 seconds gives 1.5, so an exit time above 1 waits
    // beyond the first loop.
    return time_ / controller_->stateLength(state_);
}

void AnimatorRuntime::advance(Animator& owner, float dt) {
    if (!controller_) return;
    if (state_ < 0) enter(owner, controller_->defaultState);
    // Tested before time moves, so an exit time reached in this step is acted on in the next one.
    // After a transition, dt already counts for the new state.
    if (const StateTransition* t = applicableTransition()) take(owner, *t);
    const float from = time_;
    time_ += dt * controller_->states[static_cast<std::size_t>(state_)].speed;
    playClip(owner.gameObject(), from, time_);
}

// State and time are set before the hooks run, so onStateEnter already sees the new state at time
// 0.
void AnimatorRuntime::enter(Animator& owner, int state) {
    state_ = state;
    time_ = 0;
    callHooks(owner, state, "onStateEnter",
              [&owner](StateMachineBehaviour& b) { b.onStateEnter(owner); });
    // Events at the very start of the clip belong to this entry.
    playClip(owner.gameObject(), -1, 0);
}

void AnimatorRuntime::leave(Animator& owner) {
    callHooks(owner, state_, "onStateExit",
              [&owner](StateMachineBehaviour& b) { b.onStateExit(owner); });
}

template <class Hook>
void AnimatorRuntime::callHooks(const Animator& owner, int state, const char* what, Hook hook) {
    const auto& entries = controller_->states[static_cast<std::size_t>(state)].behaviours;
    auto& list = behaviours_[static_cast<std::size_t>(state)];
    for (std::size_t i = 0; i < list.size(); ++i) {
        // An exception from one hook is logged here, and the remaining behaviours still get their
        // call.
        try {
            hook(*list[i]);
        } catch (const std::exception& e) {
            log::error(entries[i].type->name + "." + what + " on '" + owner.name() +
                       "': " + e.what());
        }
    }
}

const StateTransition* AnimatorRuntime::applicableTransition() const {
    const auto applies = [this](const StateTransition& t) {
        // The exit time is a lower bound, not a moment: once it has passed, the transition stays
        // open until its conditions hold.
        if (t.exitTime && normalizedTime() < *t.exitTime) return false;
        for (const auto& c : t.conditions)
            if (!holds(c)) return false;
        return true;
    };
    // Transitions from any state come first; they never re-enter the state already playing.
    for (const auto& t : controller_->transitions)
        if (t.from == StateTransition::anyState && t.to != state_ && applies(t)) return &t;
    for (const auto& t : controller_->transitions)
        if (t.from == state_ && applies(t)) return &t;
    return nullptr;
}

bool AnimatorRuntime::holds(const TransitionCondition& c) const {
    const float v = value(c.parameter);
    switch (c.test) {
        case ConditionTest::IsTrue:
        case ConditionTest::Triggered:
            return v != 0;
        case ConditionTest::IsFalse:
            return v == 0;
        case ConditionTest::Greater:
            return v > c.value;
        case ConditionTest::Less:
            return v < c.value;
        case ConditionTest::Equals:
            return static_cast<int>(v) == static_cast<int>(c.value);
        case ConditionTest::NotEqual:
            return static_cast<int>(v) != static_cast<int>(c.value);
    }
    return false;
}

void AnimatorRuntime::take(Animator& owner, const StateTransition& t) {
    // Triggers are used up only by the transition that is taken, and before the hooks run, so one
    // set again inside a hook survives.
    for (const auto& c : t.conditions)
        if (c.test == ConditionTest::Triggered) setValue(c.parameter, 0);
    leave(owner);
    enter(owner, t.to);
}

void AnimatorRuntime::playClip(GameObject& root, float from, float to) {
    const int clip = controller_->states[static_cast<std::size_t>(state_)].clip;
    if (clip < 0) return;
    const AnimationClip& c = controller_->clips[static_cast<std::size_t>(clip)];
    player_.applyPose(c, root, std::max(to, 0.0f));
    // On entry the range is (-1, 0], which catches events at time 0 that a range starting at 0
    // would leave out.
    player_.fireEvents(c, root, from, to);
}

}  // namespace rc
