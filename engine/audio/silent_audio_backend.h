#pragma once
// The headless backend: plays nothing, keeps every voice it was given, so tests
// can see what would sound.

#include <map>

#include "engine/audio/audio_backend.h"

namespace rc {

class SilentAudioBackend : public AudioBackend {
public:
    struct Voice {
        const ClipPcm* pcm = nullptr;
        float pitch = 1;
        bool loop = false;
        float volume = 1;
        bool paused = false;
    };

    VoiceId start(const ClipPcm& pcm, float pitch, bool loop, float volume, bool paused) override;
    void setVolume(VoiceId voice, float volume) override;
    void setPaused(VoiceId voice, bool paused) override;
    void stop(VoiceId voice) override;

    /// Voices started and not stopped, by id. Valid until the next call.
    const std::map<VoiceId, Voice>& voices() const { return voices_; }

private:
    std::map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
};

}  // namespace rc
