#pragma once
// A parsed controller file: parameters, clips, states and transitions, shared
// by every animator that names it. Indices refer into the vectors of the same
// controller.

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/animation.h"
#include "platform/engine/reflection.h"

namespace rc {

enum class ParameterType { Bool, Trigger, Int, Float };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    float initial = 0;  ///< Bools and triggers: 0 or 1.
};

enum class TrackProperty { Position, Rotation, Scale, Colour, Active };

struct Keyframe {
    float time = 0;
    glm::vec4 value{0};  ///< Active: x is 0 or 1; rotation: Euler degrees in x, y, z.
};

struct ClipTrack {
    std::string path;  ///< Descendant of the animated object; "" for the object itself.
    TrackProperty property = TrackProperty::Position;
    std::vector<Keyframe> keys;  ///< Sorted by time, at least one.
};

struct ClipEvent {
    float time = 0;
    std::string operation;
    OpArg arg;
};

struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;  ///< Sorted by time.
};

enum class ConditionTest { IsTrue, IsFalse, Triggered, Greater, Less, Equals, NotEqual };

struct TransitionCondition {
    int parameter = 0;
    ConditionTest test = ConditionTest::IsTrue;
    float value = 0;
};

struct StateTransition {
    static constexpr int anyState = -1;
    int from = anyState;
    int to = 0;
    std::vector<TransitionCondition> conditions;
    std::optional<float> exitTime;  ///< In clip lengths of the source state.
};

using StateFieldValue = std::variant<int, float, bool, std::string>;

struct StateBehaviourEntry {
    const StateBehaviourClass* type = nullptr;
    std::vector<std::pair<const StateFieldInfo*, StateFieldValue>> fields;
};

struct AnimatorStateInfo {
    std::string name;
    int clip = -1;  ///< -1: the state holds the pose and lasts one second per loop.
    float speed = 1;
    std::vector<StateBehaviourEntry> behaviours;
};

struct AnimatorController {
    std::string file;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorStateInfo> states;
    std::vector<StateTransition> transitions;  ///< In file order, any-state ones included.
    int defaultState = 0;

    /// Index of parameter `name`, or -1.
    int parameterIndex(std::string_view name) const;
    /// Seconds per loop of `state`.
    float stateLength(int state) const;
};

}  // namespace rc
