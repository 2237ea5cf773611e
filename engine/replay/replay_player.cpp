/*
 * Walks the event list with an index that only moves forward, applying what is due by the world's
 * current frame and routing each event by its kind. Either listener may be empty.
 */
#include "engine/replay/replay_player.h"

#include "engine/wall_clock_control.h"
#include "engine/world.h"

namespace rc {

ReplayPlayer::ReplayPlayer(World& world, std::vector<ReplayEvent> events, Listener pointerAndKeys,
                           Listener heard)
    : world_(world),
      events_(std::move(events)),
      pointerAndKeys_(std::move(pointerAndKeys)),
      heard_(std::move(heard)) {}

void ReplayPlayer::beginFrame() {
    // With `<=`, events of frames already past are still applied. The index moves on before
    // `apply` runs, so `finished` is already true during the last event.
    const long frame = world_.clock().frame;
    while (next_ < events_.size() && events_[next_].frame <= frame) apply(events_[next_++]);
}

void ReplayPlayer::apply(const ReplayEvent& event) {
    if (heard_) heard_(event);
    switch (event.input.kind) {
        case InputEvent::Kind::Focus:
            world_.queueFocus(event.input.focused);
            return;
        case InputEvent::Kind::Clock:
            WallClockControl::advance(event.input.seconds);
            return;
        case InputEvent::Kind::Wait:
            return;
        default:
            if (pointerAndKeys_) pointerAndKeys_(event);
    }
}

}  // namespace rc
