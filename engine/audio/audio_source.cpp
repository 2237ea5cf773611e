/*
 * Registers AudioSource with its fields and content check, and implements its playback controls as
 * plain state changes. No sound starts here: play() sets the flags, position and length and raises
 * starts_, and AudioSystem reads them in afterUpdate to drive the backend.
 */
#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/audio/clip_bank.h"
#include "engine/audio/mixer_state.h"
#include "platform/audio.h"
#include "platform/engine/log.h"

namespace rc {
namespace {

const bool registered = registerClass<AudioSource>("AudioSource", [](ClassBuilder<AudioSource>& c) {
    c.field("clip", &AudioSource::clip)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("loop", &AudioSource::loop)
        .field("volume", &AudioSource::volume)
        .field("pitch", &AudioSource::pitch)
        .field("group", &AudioSource::group);
    c.contentCheck([](const AudioSource& source, const std::filesystem::path& root) {
        if (source.clip.empty() || ClipBank::forContent(root)->contains(source.clip.path))
            return std::string();
        return "no clip named \"" + source.clip.path + "\" in audio/clips.json";
    });
});

}  // namespace

void AudioSource::play() {
    // Resuming keeps position_ and starts_, so the existing voice goes on; play() on a source that
    // is playing unpaused restarts it from 0.
    if (playing_ && paused_) return unPause();
    if (clip.empty()) return;
    AudioSystem* system = AudioSystem::current();
    // Also empty when there is no current system; play() then logs and leaves the state as it was.
    const auto length = system ? system->clips().length(clip.path) : std::nullopt;
    if (!length) {
        log::error("AudioSource on '" + name() + "': no clip named '" + clip.path + "'");
        return;
    }
    if (!MixerState::knownGroup(group)) {
        log::error("AudioSource on '" + name() + "': no mixer group '" + group +
                   "' (sound, music)");
        return;
    }
    playing_ = true;
    paused_ = false;
    position_ = 0;
    length_ = *length;
    // The new count tells AudioSystem::sync that its voice belongs to an earlier play.
    ++starts_;
}

void AudioSource::pause() {
    if (playing_) paused_ = true;
}

void AudioSource::unPause() {
    paused_ = false;
}

void AudioSource::stop() {
    playing_ = false;
    paused_ = false;
    position_ = 0;
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() {
    stop();
}

}  // namespace rc
