#pragma once
// One input event as replays, recordings and the window deliver it to the input
// system. Coordinates are screen points of the 1280x720 reference, y down.

#include <string>

namespace rc {

struct InputEvent {
    enum class Kind { Down, Move, Up, Tap, Key, Focus, Clock, Wait };
    enum class Key { Back, Space, F11 };

    Kind kind = Kind::Down;
    float x = 0, y = 0;
    int finger = -1;      ///< -1: the primary pointer (mouse); 0 and up: touch fingers.
    std::string target;   ///< Tap: the name of the active object to tap at its centre.
    Key key = Key::Back;  ///< Key.
    bool focused = true;  ///< Focus: gained (true) or lost (false).
    double seconds = 0;   ///< Clock: how far to move the wall clock.
};

}  // namespace rc
