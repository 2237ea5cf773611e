#pragma once
// How a clip is synthesised: layered tones and noise bursts for effects,
// voices of notes for tunes. Read from content/audio/clips.json.

#include <string>
#include <vector>

namespace rc {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

/// One sound of a clip: a wave whose frequency glides from `from` to `to` (Hz),
/// starting at `at` seconds, rising over `attack` and dying away over `decay`.
struct ToneLayer {
    Wave wave = Wave::Sine;
    float from = 440;
    float to = 440;
    float gain = 0.5f;
    float at = 0;
    float attack = 0.002f;
    float decay = 0.2f;
    float lowpass = 0;  ///< Cut-off in Hz; 0 leaves the layer unfiltered.
};

struct TuneNote {
    float frequency = 0;  ///< 0: a rest.
    float start = 0;      ///< Seconds.
    float length = 0;
};

struct TuneVoice {
    Wave wave = Wave::Square;
    float gain = 0.2f;
    std::vector<TuneNote> notes;
};

struct ClipRecipe {
    std::string name;
    float length = 0;  ///< Seconds.
    std::vector<ToneLayer> layers;
    std::vector<TuneVoice> voices;
};

/// Samples of a clip: mono, 32-bit float in -1 … 1, at `sampleRate`.
struct ClipPcm {
    static constexpr int sampleRate = 44100;
    std::vector<float> samples;
    float seconds() const { return static_cast<float>(samples.size()) / sampleRate; }
};

/// Renders `recipe`; the same recipe always gives the same samples.
ClipPcm synthesise(const ClipRecipe& recipe);

}  // namespace rc
