#pragma once
// Applies a clip to an animated object: the pose at a time, and the events
// between two times.

#include <set>
#include <string>

#include "engine/animation/animator_controller.h"

namespace rc {

class ClipPlayer {
public:
    /// Poses `root` and the descendants named by the tracks as `clip` is at `seconds`
    /// (clamped or wrapped into the clip). A missing descendant is logged once per track.
    void applyPose(const AnimationClip& clip, GameObject& root, float seconds);
    /// Calls every event of `clip` whose time lies in (`from`, `to`], times counted from the
    /// start of the state (loops repeat the events).
    void fireEvents(const AnimationClip& clip, GameObject& root, float from, float to);

private:
    void fire(const ClipEvent& event, const AnimationClip& clip, GameObject& root);

    std::set<const ClipTrack*> warned_;
};

}  // namespace rc
