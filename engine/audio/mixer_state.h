#pragma once
// The state behind AudioListener and AudioMixer: one per run, reset when an
// audio system is made.

#include <string_view>

namespace rc {

struct MixerState {
    static constexpr float silentDb = -80;
    float soundDb = 0;
    float musicDb = 0;
    bool paused = false;
    /// Output held while something outside the game (an advert) has the focus, whatever
    /// the game's own pause says.
    bool held = false;

    static MixerState& get();
    bool silent() const { return paused || held; }
    /// Linear gain of group `group` ("sound" or "music"); 0 at -80 dB.
    float gain(std::string_view group) const;
    static bool knownGroup(std::string_view group) { return group == "sound" || group == "music"; }
};

}  // namespace rc
