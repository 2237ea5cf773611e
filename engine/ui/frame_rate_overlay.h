#pragma once
// The frame-rate overlay of a window (F3): frames per second and the average frame time,
// over the last half second of real frames, in a corner above everything else. It is the
// engine's, not the game's: never in a scene, kept across scene loads, not in state dumps.

#include "platform/engine/behaviour.h"
#include "platform/ui/text.h"

namespace rc {

class FrameRateOverlay : public Behaviour {
public:
    /// Puts the overlay over the running world.
    static FrameRateOverlay* open();
    /// Takes it away again.
    void close();

    void update() override;

private:
    Ref<Text> readout_;
    int frames_ = 0;
    double seconds_ = 0;
};

}  // namespace rc
