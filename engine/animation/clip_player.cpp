/*
 * Samples a clip's tracks at one time, writes the results into transforms, tints and active flags
 * of the object and its descendants, and calls the events that fall within a step. applyPose()
 * needs a single time, fireEvents() both ends of the step. Both take seconds counted from the
 * start of the state and handle the wrapping of looping clips themselves.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>
#include <cmath>

#include "engine/guarded_call.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/tintable.h"

namespace rc {
namespace {

// A clip that is much shorter than a frame must not spin here for ever.
constexpr int mostLoopsPerStep = 64;

glm::vec4 sample(const ClipTrack& track, float t) {
    const auto& keys = track.keys;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The two checks above leave t between the first and last key, so both neighbours exist. With
    // keys at 0 and 2 and t = 0.5 the blend factor is 0.25.
    const auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                       [](float time, const Keyframe& k) { return time < k.time; });
    const auto& b = *next;
    const auto& a = *(next - 1);
    // Activity switches at its keys instead of blending.
    if (track.property == TrackProperty::Active) return a.value;
    return glm::mix(a.value, b.value, (t - a.time) / (b.time - a.time));
}

void apply(const ClipTrack& track, GameObject& target, const glm::vec4& v) {
    Transform& t = target.transform();
    switch (track.property) {
        case TrackProperty::Position:
            t.setLocalPosition(Vector3(v));
            break;
        case TrackProperty::Rotation:
            t.setLocalEulerAngles(Vector3(v));
            break;
        case TrackProperty::Scale:
            t.setLocalScale(Vector3(v));
            break;
        case TrackProperty::Colour:
            // Each behaviour that can be tinted takes the colour; on an object without one the
            // track has no effect.
            for (const auto& b : target.behaviours())
                if (auto* tint = dynamic_cast<Tintable*>(b.get()))
                    tint->setTint({v.r, v.g, v.b, v.a});
            break;
        case TrackProperty::Active:
            // setActive() is called only when the flag changes, not on each frame.
            if (target.activeSelf() != (v.x != 0)) target.setActive(v.x != 0);
            break;
    }
}

}  // namespace

void ClipPlayer::applyPose(const AnimationClip& clip, GameObject& root, float seconds) {
    // At 5 seconds a looping clip of 2 seconds shows its pose at 1; one that does not loop stays
    // on its last pose.
    const float t = clip.loop ? std::fmod(seconds, clip.length) : std::min(seconds, clip.length);
    for (const auto& track : clip.tracks) {
        Transform* target =
            track.path.empty() ? &root.transform() : root.transform().find(track.path);
        if (!target) {
            if (warned_.insert(&track).second)
                log::warning("Animator on '" + root.name() + "': clip '" + clip.name +
                             "' animates '" + track.path + "', which is not below the object");
            continue;
        }
        apply(track, target->gameObject(), sample(track, t));
    }
}

void ClipPlayer::fireEvents(const AnimationClip& clip, GameObject& root, float from, float to) {
    // The range leaves out `from` and includes `to`, so an event on the border between two steps
    // is called once.
    if (clip.events.empty() || to <= from) return;
    if (!clip.loop) {
        for (const auto& e : clip.events)
            if (e.time > from && e.time <= to) fire(e, clip, root);
        return;
    }
    // For a clip of 1 second and a step from 0.9 to 2.1, loops 0 to 2 are visited; an event at 0.5
    // is called once, at 1.5 on the state's clock.
    const int first = static_cast<int>(std::floor(std::max(from, 0.0f) / clip.length));
    const int last =
        std::min(static_cast<int>(std::floor(to / clip.length)), first + mostLoopsPerStep);
    for (int loop = first; loop <= last; ++loop)
        for (const auto& e : clip.events) {
            const float t = static_cast<float>(loop) * clip.length + e.time;
            if (t > from && t <= to) fire(e, clip, root);
        }
}

void ClipPlayer::fire(const ClipEvent& event, const AnimationClip& clip, GameObject& root) {
    // A receiver may add behaviours to the object; call the ones present now.
    const auto behaviours = root.behaviours();
    bool received = false;
    for (const auto& b : behaviours) {
        if (!b->classInfo().operation(event.operation)) continue;
        // Set before the call, so an operation that fails still counts as received.
        received = true;
        guardedCall(*b, event.operation.c_str(),
                    [&] { Registry::call(*b, event.operation, event.arg); });
    }
    if (!received)
        log::error("Animator on '" + root.name() + "': event '" + event.operation + "' of clip '" +
                   clip.name + "' has no receiver (no behaviour of the object has that operation)");
}

}  // namespace rc
