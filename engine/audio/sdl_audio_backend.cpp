/*
 * Plays voices on SDL_mixer channels. start() gets a converted chunk from chunkFor(), plays it on
 * a free channel and records the pairing both ways, in channels_ by voice and in owners_ by
 * channel. Later calls go through channelOf(), which compares the two, since the mixer gives a
 * finished channel to the next sound without telling this class.
 */
#include "engine/audio/sdl_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/engine/log.h"

namespace rc {
namespace {

constexpr int firstChannels = 32;
// Pitches closer than this share one resampled chunk.
constexpr float pitchStep = 100.0f;

int mixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::warning(std::string("no audio device, playing silently: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(ClipPcm::sampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        log::warning(std::string("cannot open the audio device, playing silently: ") +
                     Mix_GetError());
        // Balances the successful init above, since no backend exists yet whose destructor would
        // do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto backend = std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend());
    backend->owners_.assign(static_cast<std::size_t>(Mix_AllocateChannels(firstChannels)), 0);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    // Halted first so that no channel is reading a chunk when it is freed.
    Mix_HaltChannel(-1);
    for (auto& [key, c] : chunks_) Mix_FreeChunk(c->chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::chunkFor(const ClipPcm& pcm, float pitch) {
    // Pitch is rounded to hundredths for the key, so 1.004 and 1 both give 100 and share the chunk
    // of whichever came first. The other half of the key is the address of `pcm`, which must
    // therefore stay the same clip while this backend lives.
    const int step = static_cast<int>(std::lround(pitch * pitchStep));
    auto& slot = chunks_[{&pcm, step}];
    if (slot) return slot->chunk;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // Asked of the mixer, since the device may run in another format than open() requested.
    Mix_QuerySpec(&rate, &format, &channels);
    // Playing the samples as if recorded at a higher rate raises the pitch and shortens them.
    const int sourceRate = std::max(1, static_cast<int>(std::lround(ClipPcm::sampleRate * pitch)));
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, sourceRate, format, static_cast<Uint8>(channels),
                          rate) < 0) {
        log::error(std::string("cannot convert a clip for the audio device: ") + SDL_GetError());
        return nullptr;
    }
    auto chunk = std::make_unique<Chunk>();
    const auto bytes = pcm.samples.size() * sizeof(float);
    cvt.len = static_cast<int>(bytes);
    // SDL converts in place, so the buffer needs room for the largest intermediate size, len times
    // len_mult.
    chunk->bytes.resize(bytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(chunk->bytes.data(), pcm.samples.data(), bytes);
    cvt.buf = chunk->bytes.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        log::error(std::string("cannot convert a clip for the audio device: ") + SDL_GetError());
        return nullptr;
    }
    // The mixer's chunk points into `bytes` without copying, so the two are kept together in one
    // Chunk.
    chunk->chunk = Mix_QuickLoad_RAW(chunk->bytes.data(),
                                     static_cast<Uint32>(cvt.needed ? cvt.len_cvt : cvt.len));
    if (!chunk->chunk) return nullptr;
    slot = std::move(chunk);
    return slot->chunk;
}

VoiceId SdlAudioBackend::start(const ClipPcm& pcm, float pitch, bool loop, float volume,
                               bool paused) {
    const VoiceId voice = next_++;
    Mix_Chunk* chunk = chunkFor(pcm, pitch);
    // The id is returned even without a channel; later calls on it find nothing and do nothing.
    if (!chunk) return voice;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        // Every channel is busy: grow rather than cut a sound short.
        owners_.resize(
            static_cast<std::size_t>(Mix_AllocateChannels(static_cast<int>(owners_.size()) * 2)),
            0);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0) return voice;
    // A channel keeps the volume of its last sound, so each start sets it anew.
    Mix_Volume(channel, mixVolume(volume));
    if (paused) Mix_Pause(channel);
    owners_[static_cast<std::size_t>(channel)] = voice;
    channels_[voice] = channel;
    return voice;
}

int SdlAudioBackend::busyChannels() const {
    return Mix_Playing(-1);
}

int SdlAudioBackend::pausedChannels() const {
    return Mix_Paused(-1);
}

// If voice 5 ends on channel 3 and voice 9 starts there, owners_[3] is 9, so voice 5 yields -1 and
// a late stop(5) can't cut off voice 9.
int SdlAudioBackend::channelOf(VoiceId voice) const {
    const auto it = channels_.find(voice);
    if (it == channels_.end() || owners_[static_cast<std::size_t>(it->second)] != voice) return -1;
    return it->second;
}

void SdlAudioBackend::setVolume(VoiceId voice, float volume) {
    if (const int channel = channelOf(voice); channel >= 0) Mix_Volume(channel, mixVolume(volume));
}

void SdlAudioBackend::setPaused(VoiceId voice, bool paused) {
    const int channel = channelOf(voice);
    if (channel < 0) return;
    if (paused)
        Mix_Pause(channel);
    else
        Mix_Resume(channel);
}

void SdlAudioBackend::stop(VoiceId voice) {
    if (const int channel = channelOf(voice); channel >= 0) Mix_HaltChannel(channel);
    channels_.erase(voice);
}

}  // namespace rc
