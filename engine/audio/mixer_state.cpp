/*
 * Keeps the volumes and the pause flag that the static AudioListener and AudioMixer calls share in
 * one MixerState, made on first use. Volumes are stored in decibels and become a linear factor
 * when gain() is asked.
 */
#include "engine/audio/mixer_state.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio.h"
#include "platform/engine/log.h"

namespace rc {

MixerState& MixerState::get() {
    static MixerState state;
    return state;
}

float MixerState::gain(std::string_view group) const {
    const float db = group == "music" ? musicDb : soundDb;
    // -80 dB is the mixer's "off", not merely very quiet.
    if (db <= silentDb) return 0;
    // -20 dB gives 0.1 and 0 dB gives 1, the most setFloat() lets in.
    return std::pow(10.0f, db / 20.0f);
}

void AudioListener::setPause(bool paused) {
    MixerState::get().paused = paused;
}

bool AudioListener::isPaused() {
    return MixerState::get().paused;
}

namespace {

float* parameter(std::string_view name) {
    if (name == "sound") return &MixerState::get().soundDb;
    if (name == "music") return &MixerState::get().musicDb;
    return nullptr;
}

}  // namespace

// Out-of-range values are clamped, not refused: 6 is stored as 0 and -100 as -80, and the call
// still returns true.
bool AudioMixer::setFloat(std::string_view name, float decibels) {
    float* slot = parameter(name);
    if (!slot) {
        log::warning("AudioMixer: no exposed parameter '" + std::string(name) + "' (sound, music)");
        return false;
    }
    *slot = std::clamp(decibels, MixerState::silentDb, 0.0f);
    return true;
}

bool AudioMixer::getFloat(std::string_view name, float& decibels) {
    const float* slot = parameter(name);
    if (!slot) return false;
    decibels = *slot;
    return true;
}

}  // namespace rc
