#pragma once
// Runs the sound of a world: advances every playing source by the frame's real
// time at the start of the frame, and after lateUpdate tells the backend what
// changed (starts, pauses, volumes, stops).

#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/clip_bank.h"
#include "engine/world_system.h"
#include "platform/audio.h"

namespace rc {

class World;

class AudioSystem : public WorldSystem {
public:
    /// Adds itself to `world` and becomes the current audio system; resets the mixer and
    /// the global pause. The world must outlive it.
    AudioSystem(World& world, std::unique_ptr<AudioBackend> backend,
                std::shared_ptr<ClipBank> clips);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// The most recently made audio system still alive; nullptr if none.
    static AudioSystem* current();

    ClipBank& clips() { return *clips_; }
    AudioBackend& backend() { return *backend_; }

    void beginFrame() override;
    void afterUpdate() override;

private:
    struct Voice {
        Ref<AudioSource> source;
        VoiceId id = 0;
        unsigned starts = 0;
        bool paused = false;
        float volume = 0;
    };
    void sync(AudioSource& source);
    Voice* voiceOf(const AudioSource& source);

    World& world_;
    std::unique_ptr<AudioBackend> backend_;
    std::shared_ptr<ClipBank> clips_;
    std::vector<Voice> voices_;
    AudioSystem* previous_ = nullptr;
};

}  // namespace rc
