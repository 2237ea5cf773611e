#pragma once
// Real output through SDL_mixer: every voice is a mixer channel playing a
// chunk made from the clip's samples, resampled once per pitch.

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/audio_backend.h"

struct Mix_Chunk;

namespace rc {

class SdlAudioBackend : public AudioBackend {
public:
    /// Opens the audio device; nullptr (and a log line) when there is none.
    static std::unique_ptr<SdlAudioBackend> open();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    VoiceId start(const ClipPcm& pcm, float pitch, bool loop, float volume, bool paused) override;
    void setVolume(VoiceId voice, float volume) override;
    void setPaused(VoiceId voice, bool paused) override;
    void stop(VoiceId voice) override;

    /// Mixer channels sounding or paused now, and of those the paused ones.
    int busyChannels() const;
    int pausedChannels() const;

private:
    SdlAudioBackend() = default;
    struct Chunk {
        std::vector<unsigned char> bytes;
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* chunkFor(const ClipPcm& pcm, float pitch);
    /// The channel still playing `voice`, or -1 when the channel went to another voice.
    int channelOf(VoiceId voice) const;

    std::map<std::pair<const ClipPcm*, int>, std::unique_ptr<Chunk>> chunks_;
    std::map<VoiceId, int> channels_;
    std::vector<VoiceId> owners_;  ///< Per channel, the voice that last started on it.
    VoiceId next_ = 1;
};

}  // namespace rc
