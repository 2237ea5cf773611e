#pragma once
// The sound and music switches, one pair for the whole run: the menu's settings and the
// level's show and set the same two flags, and each flag mutes only its own mixer group,
// so music off never silences the effects and a switch never shows "on" over silence.

namespace rc {

struct AudioSwitches {
    /// Sound effects on; every app start begins with both on.
    static bool isSound;
    /// Music on.
    static bool isMusic;

    /// Sets the "sound" and "music" groups of the mixer to what the flags say (0 dB on,
    /// -80 dB off). A global pause of the output is the pause panel's and stays as it is.
    static void applyToMixer();
};

}  // namespace rc
