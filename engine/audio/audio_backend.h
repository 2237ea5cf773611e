#pragma once
// Where the audio system sends sound. The system keeps the playback state
// itself and tells the backend what changed, so that every backend shows the
// same state.

#include <cstdint>

#include "engine/audio/clip_recipe.h"

namespace rc {

using VoiceId = std::uint32_t;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    /// Starts `pcm` at `pitch` (speed factor), looping or not, at linear `volume` 0 … 1,
    /// paused or not. Returns a voice id; `pcm` outlives the voice.
    virtual VoiceId start(const ClipPcm& pcm, float pitch, bool loop, float volume,
                          bool paused) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    virtual void setPaused(VoiceId voice, bool paused) = 0;
    virtual void stop(VoiceId voice) = 0;
};

}  // namespace rc
