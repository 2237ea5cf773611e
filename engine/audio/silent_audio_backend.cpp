/*
 * Keeps a record of each started voice instead of playing it; changes to an unknown or stopped id
 * are ignored, and a voice that is not looped also stays listed until stop() is called.
 */
#include "engine/audio/silent_audio_backend.h"

namespace rc {

VoiceId SilentAudioBackend::start(const ClipPcm& pcm, float pitch, bool loop, float volume,
                                  bool paused) {
    voices_[next_] = {&pcm, pitch, loop, volume, paused};
    return next_++;
}

void SilentAudioBackend::setVolume(VoiceId voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void SilentAudioBackend::setPaused(VoiceId voice, bool paused) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = paused;
}

void SilentAudioBackend::stop(VoiceId voice) {
    voices_.erase(voice);
}

}  // namespace rc
