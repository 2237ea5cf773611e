/*
 * Renders a clip recipe into mono samples by adding enveloped oscillators into one zeroed buffer.
 * synthesise() sizes the buffer, has renderLayer() mix in each layer and renderVoice() turn notes
 * into short layers for that same function, then scales the sum down if it is too loud. Sums may
 * go past 1 until that last step.
 */
#include "engine/audio/clip_recipe.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace rc {
namespace {

constexpr float twoPi = 2.0f * std::numbers::pi_v<float>;
// Below this the envelope is inaudible (about -43 dB), so a layer ends there.
constexpr float decayRate = 5.0f;
constexpr float noteAttack = 0.01f;
constexpr float headroom = 0.9f;

// A fixed generator, so that a recipe always sounds the same.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    float next() {
        state_ = state_ * 1664525u + 1013904223u;
        // The top 24 bits give 0 to 2^24 - 1, so dividing by 2^23 and taking off 1 lands in -1 up
        // to just under 1.
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

private:
    std::uint32_t state_;
};

float oscillator(Wave wave, float phase, Noise& noise) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(twoPi * phase);
        case Wave::Square:
            return phase < 0.5f ? 1.0f : -1.0f;
        case Wave::Triangle:
            return 4.0f * std::abs(phase - 0.5f) - 1.0f;
        case Wave::Saw:
            return 2.0f * phase - 1.0f;
        case Wave::Noise:
            return noise.next();
    }
    return 0;
}

float envelope(float t, float attack, float decay) {
    if (t < attack) return t / attack;
    return std::exp(-decayRate * (t - attack) / decay);
}

void renderLayer(const ToneLayer& layer, std::uint32_t seed, std::vector<float>& out) {
    Noise noise(seed);
    const float dt = 1.0f / ClipPcm::sampleRate;
    const float span = layer.attack + layer.decay;
    const auto first = static_cast<std::size_t>(layer.at * ClipPcm::sampleRate);
    const auto count = static_cast<std::size_t>(span * ClipPcm::sampleRate);
    // One-pole low-pass: enough to turn white noise into a thud or a rumble.
    const float alpha = layer.lowpass > 0 ? 1.0f - std::exp(-twoPi * layer.lowpass * dt) : 1.0f;
    // With alpha 1 `filtered` equals the oscillator's output; a 1000 Hz cut-off gives an alpha of
    // about 0.13.
    float phase = 0, filtered = 0;
    // A layer running past the clip's end is cut off there.
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const float t = static_cast<float>(i) * dt;
        // Exponential glide: pitch falls evenly in octaves, as a shot's body does.
        const float f = layer.from * std::pow(layer.to / layer.from, t / span);
        // Phase is accumulated because the frequency can change per sample; the wrap keeps it in
        // the range oscillator() expects.
        phase = std::fmod(phase + f * dt, 1.0f);
        filtered += alpha * (oscillator(layer.wave, phase, noise) - filtered);
        out[first + i] += layer.gain * envelope(t, layer.attack, layer.decay) * filtered;
    }
}

void renderVoice(const TuneVoice& voice, std::uint32_t seed, std::vector<float>& out) {
    for (const auto& note : voice.notes) {
        if (note.frequency <= 0) continue;
        // A note is a layer without glide whose decay is its length, so one of 0.25 s takes 0.26 s
        // with the attack.
        ToneLayer layer{voice.wave, note.frequency, note.frequency, voice.gain,
                        note.start, noteAttack,     note.length,    0};
        renderLayer(layer, seed, out);
    }
}

}  // namespace

ClipPcm synthesise(const ClipRecipe& recipe) {
    ClipPcm pcm;
    pcm.samples.assign(static_cast<std::size_t>(recipe.length * ClipPcm::sampleRate), 0.0f);
    // Seeds run on from layers to voices: with two layers the first voice gets 3.
    std::uint32_t seed = 1;
    for (const auto& layer : recipe.layers) renderLayer(layer, seed++, pcm.samples);
    for (const auto& voice : recipe.voices) renderVoice(voice, seed++, pcm.samples);
    float peak = 0;
    for (float s : pcm.samples) peak = std::max(peak, std::abs(s));
    // One factor for the whole clip keeps the balance: a peak of 1.8 halves every sample, while a
    // peak of 0.9 or less changes nothing.
    if (peak > headroom)
        for (float& s : pcm.samples) s *= headroom / peak;
    return pcm;
}

}  // namespace rc
