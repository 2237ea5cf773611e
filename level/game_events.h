#pragma once
// The two game-wide events of a level run. Projectiles, explosives, hazards and the
// level controller raise them; the in-level interface answers them.

#include "platform/engine/events.h"

namespace rc {

class GameEvents {
public:
    static Event<> OnGameComplete;
    static Event<> OnGameOver;

    /// Raises OnGameComplete with no sender and no arguments (every raiser does so).
    static void raiseGameComplete();
    static void raiseGameOver();
    /// Drops every handler (a fresh app run).
    static void clear();
};

}  // namespace rc
