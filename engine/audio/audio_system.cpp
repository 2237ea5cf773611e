/*
 * Drives backend voices from the state held in a world's AudioSource objects. beginFrame moves
 * positions on by unscaled time and ends clips that have run out; afterUpdate then compares the
 * sources with their recorded voices and sends the backend the differences. A voice stands for one
 * play of one source, told apart by the source's starts count, so a replay gets a new voice.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/mixer_state.h"
#include "engine/engine_access.h"
#include "engine/world.h"
#include "platform/engine/time.h"

namespace rc {
namespace {

AudioSystem*& currentSystem() {
    static AudioSystem* system = nullptr;
    return system;
}

template <class F>
void forEachSource(World& world, F f) {
    // The count is taken up front and entries are reached by index, so sources appended while f
    // runs are not visited and cannot invalidate an iterator.
    const auto& sources = world.behavioursOf<AudioSource>();
    const std::size_t n = sources.size();
    for (std::size_t i = 0; i < n; ++i) f(*static_cast<AudioSource*>(sources[i]));
}

}  // namespace

AudioSystem::AudioSystem(World& world, std::unique_ptr<AudioBackend> backend,
                         std::shared_ptr<ClipBank> clips)
    : world_(world), backend_(std::move(backend)), clips_(std::move(clips)) {
    MixerState::get() = {};
    previous_ = currentSystem();
    currentSystem() = this;
    world_.addSystem(*this);
}

AudioSystem::~AudioSystem() {
    world_.removeSystem(*this);
    // Done in the body, while backend_ and the samples in clips_ are still held.
    for (const auto& v : voices_) backend_->stop(v.id);
    if (currentSystem() == this) currentSystem() = previous_;
}

AudioSystem* AudioSystem::current() {
    return currentSystem();
}

void AudioSystem::beginFrame() {
    // Positions stand still while the mixer is silent, matching the pause that sync() gives the
    // voices.
    if (MixerState::get().silent()) return;
    const float dt = Time::unscaledDeltaTime();
    forEachSource(world_, [dt](AudioSource& s) {
        if (!s.isPlaying()) return;
        float& position = EngineAccess::position(s);
        const float length = EngineAccess::length(s);
        position += dt * std::clamp(s.pitch, 0.05f, 4.0f);
        if (position < length) return;
        if (s.loop) {
            // Keeps the overshoot so the loop stays in time: position 2.03 in a 2 s clip becomes
            // 0.03.
            position = std::fmod(position, length);
            return;
        }
        // The voice itself is stopped by the next afterUpdate, which sees playing cleared.
        EngineAccess::playing(s) = false;
        position = 0;
    });
}

void AudioSystem::afterUpdate() {
    forEachSource(world_, [this](AudioSource& s) { sync(s); });
    // Sources that stopped or were destroyed since the last frame.
    std::erase_if(voices_, [this](const Voice& v) {
        const AudioSource* s = v.source.get();
        if (s && EngineAccess::playing(*s) && EngineAccess::starts(*s) == v.starts) return false;
        backend_->stop(v.id);
        return true;
    });
}

// The result points into voices_, so it is valid only until that vector changes.
AudioSystem::Voice* AudioSystem::voiceOf(const AudioSource& source) {
    for (auto& v : voices_)
        if (v.source.get() == &source) return &v;
    return nullptr;
}

void AudioSystem::sync(AudioSource& source) {
    Voice* voice = voiceOf(source);
    if (!EngineAccess::playing(source)) return;
    const bool paused = EngineAccess::paused(source) || MixerState::get().silent();
    const float volume =
        std::clamp(source.volume, 0.0f, 1.0f) * MixerState::get().gain(source.group);
    // play() was called again since this voice started. Id 0 marks the slot as empty, and the
    // block below refills it instead of adding a second voice.
    if (voice && voice->starts != EngineAccess::starts(source)) {
        backend_->stop(voice->id);
        voice->id = 0;
    }
    if (!voice || voice->id == 0) {
        const ClipPcm* pcm = clips_->pcm(source.clip.path);
        if (!pcm) return;
        const VoiceId id = backend_->start(*pcm, std::clamp(source.pitch, 0.05f, 4.0f), source.loop,
                                           volume, paused);
        if (voice)
            *voice = {&source, id, EngineAccess::starts(source), paused, volume};
        else
            voices_.push_back({&source, id, EngineAccess::starts(source), paused, volume});
        return;
    }
    // The assignment inside the call records what the backend was told, so an unchanged value is
    // not sent again next frame.
    if (voice->paused != paused) backend_->setPaused(voice->id, voice->paused = paused);
    if (voice->volume != volume) backend_->setVolume(voice->id, voice->volume = volume);
}

}  // namespace rc
