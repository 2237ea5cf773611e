#pragma once
// A prop that slides along a sine path about where it started, each axis with its own reach
// and frequency; the path is a pure function of the time since the scene was loaded.

#include "platform/engine.h"

namespace rc {

class TrignometricMovement : public Behaviour {
public:
    /// Reach on each axis, world units.
    Vector3 Distance{0};
    /// Radians per second on each axis.
    Vector3 MovementFrequency{0};
    /// The position computed last.
    Vector3 Moveposition{0};
    /// Where the prop stood on its first frame.
    Vector3 startPosition{0};

    void start() override;
    void update() override;

    /// The fields of the path, for the registry of this class and of the paths built on it.
    template <class C>
    static void describePath(ClassBuilder<C>& c) {
        RC_FIELDS(c, Distance, MovementFrequency, Moveposition, startPosition);
        c.inspectable();
    }

protected:
    /// The path's shape: the offset on an axis is Distance × wave(t × frequency).
    virtual float wave(float phase) const;
};

}  // namespace rc
