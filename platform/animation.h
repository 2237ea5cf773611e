#pragma once
// Animation state machines. An Animator plays the controller file
// content/animators/<controller>.json: named parameters, states that each play
// a clip, and transitions between states on conditions over the parameters.
// Clips move, turn, scale, recolour and (de)activate the animated object or its
// descendants, and call named operations of its behaviours at set times.
//
// Animators advance once a frame, after every lateUpdate and before drawing, in
// scaled time (so a time scale of 0 freezes them) unless `unscaledTime` is set.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/behaviour.h"

namespace rc {

class AnimatorRuntime;
enum class ParameterType;

class Animator : public Behaviour {
public:
    /// Name of the controller file (content/animators/<controller>.json), without the
    /// extension. The file is read at the animator's first use (its first advance or
    /// parameter call); a later change has no effect.
    std::string controller;
    /// Advance in unscaled time (keeps running while the time scale is 0).
    bool unscaledTime = false;

    Animator();
    ~Animator() override;

    // Parameters. A name the controller does not declare, or a parameter of another type,
    // is logged as a warning and changes nothing; reads of such a name give false / 0.
    // Parameters may be set while the animator is disabled; they are seen when it runs.
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    /// Sets a trigger; it stays set until a transition that tests it is taken.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;

    /// The state being played; "" before the first advance or without a usable controller.
    /// The text stays valid as long as the animator.
    const std::string& currentState() const;
    /// Time in the current state in clip lengths (1.5: half way through the second loop).
    float normalizedTime() const;

private:
    friend class EngineAccess;
    /// One step of `dt` seconds: a transition if one applies, then the clip.
    void advance(float dt);
    AnimatorRuntime* runtime() const;
    void set(std::string_view name, ParameterType type, float value);
    float get(std::string_view name, ParameterType type) const;

    mutable std::unique_ptr<AnimatorRuntime> runtime_;
};

/// Code attached to states in a controller file ("behaviours": [{"class": …}]). Each
/// animator makes its own instances. The hooks run inside the animator's advance.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    /// The animator has entered the state this behaviour is attached to.
    virtual void onStateEnter(Animator& /*animator*/) {}
    /// The animator is leaving that state (before the next state's enter).
    virtual void onStateExit(Animator& /*animator*/) {}
};

/// A settable field of a state behaviour: int, float, bool or text.
struct StateFieldInfo {
    enum class Kind { Int, Float, Bool, String };
    std::string name;
    Kind kind = Kind::Int;
    std::function<void*(StateMachineBehaviour&)> address;
};

struct StateBehaviourClass {
    std::string name;
    std::function<std::unique_ptr<StateMachineBehaviour>()> create;
    std::vector<StateFieldInfo> fields;
    const StateFieldInfo* field(std::string_view n) const;
};

namespace StateBehaviours {
/// Adds a class; a second class of the same name is a fatal programming error.
void add(StateBehaviourClass info);
/// The class named `name`, or nullptr. Valid for the rest of the run.
const StateBehaviourClass* find(std::string_view name);
}  // namespace StateBehaviours

template <class C>
class StateBehaviourBuilder {
public:
    explicit StateBehaviourBuilder(StateBehaviourClass& info) : info_(info) {}

    template <class T>
    StateBehaviourBuilder& field(std::string name, T C::*member) {
        StateFieldInfo f;
        f.name = std::move(name);
        if constexpr (std::is_same_v<T, int>)
            f.kind = StateFieldInfo::Kind::Int;
        else if constexpr (std::is_same_v<T, float>)
            f.kind = StateFieldInfo::Kind::Float;
        else if constexpr (std::is_same_v<T, bool>)
            f.kind = StateFieldInfo::Kind::Bool;
        else {
            static_assert(std::is_same_v<T, std::string>, "state behaviour field type");
            f.kind = StateFieldInfo::Kind::String;
        }
        f.address = [member](StateMachineBehaviour& b) -> void* {
            return &(static_cast<C&>(b).*member);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

private:
    StateBehaviourClass& info_;
};

/// Registers state behaviour class `C` under `name`, beside the class, like behaviours:
///   const bool registered = rc::registerStateBehaviour<Hook>("Hook", [](auto& c) {
///       c.field("animname", &Hook::animname);
///   });
template <class C>
bool registerStateBehaviour(std::string name,
                            const std::function<void(StateBehaviourBuilder<C>&)>& describe) {
    static_assert(std::is_base_of_v<StateMachineBehaviour, C>);
    StateBehaviourClass info;
    info.name = std::move(name);
    info.create = [] { return std::make_unique<C>(); };
    StateBehaviourBuilder<C> builder(info);
    describe(builder);
    StateBehaviours::add(std::move(info));
    return true;
}

}  // namespace rc
