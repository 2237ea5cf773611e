#pragma once
// Plays a replay script into a world: at the start of each frame, before the behaviours
// run, it hands that frame's events over in file order.

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/replay/replay_file.h"
#include "engine/world_system.h"

namespace rc {

class World;

class ReplayPlayer : public WorldSystem {
public:
    /// Receives every event of the script, focus and clock ones included, when it applies.
    using Listener = std::function<void(const ReplayEvent& event)>;

    /// Focus events go to the world's focus queue and clock events move the wall clock;
    /// pointer, tap and key events go to `pointerAndKeys` (the input system). `heard`, when
    /// set, also gets every event (recording). Add the player to `world` before the input
    /// system, so that the input system sees the events in the same frame.
    ReplayPlayer(World& world, std::vector<ReplayEvent> events, Listener pointerAndKeys,
                 Listener heard = {});

    void beginFrame() override;
    /// Whether every event has been handed over.
    bool finished() const { return next_ == events_.size(); }

private:
    void apply(const ReplayEvent& event);

    World& world_;
    std::vector<ReplayEvent> events_;
    Listener pointerAndKeys_;
    Listener heard_;
    std::size_t next_ = 0;
};

}  // namespace rc
