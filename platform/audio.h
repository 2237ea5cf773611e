#pragma once
// Sound: sources that play clips through the mixer groups "sound" and "music",
// a mixer whose group volumes are set in decibels, and a global pause.
//
// Clips are named by their entry in content/audio/clips.json; the engine
// synthesises them at start. Playback runs in real (unscaled) time: the time
// scale does not slow or stop it. Headless runs play silently but keep the
// same playback state (positions advance, clips end), once per frame.

#include <string>
#include <string_view>

#include "platform/engine/behaviour.h"
#include "platform/engine/reflection.h"

namespace rc {

class AudioSource : public Behaviour {
public:
    /// The clip, by name (e.g. "shot_gun1"). A change takes effect at the next `play`.
    AssetRef clip;
    /// Start playing each time the source becomes enabled on an active object.
    bool playOnAwake = true;
    /// Restart at the end instead of stopping.
    bool loop = false;
    /// 0 (silent) to 1 (full); values outside are clamped when played.
    float volume = 1;
    /// Playback speed and pitch: 1 normal, 0.5 an octave lower and twice as long. Clamped
    /// to 0.05 … 4.
    float pitch = 1;
    /// Mixer group: "sound" or "music".
    std::string group = "sound";

    /// Starts the clip from its beginning; a paused source continues where it was instead.
    /// Without a clip nothing happens; an unknown clip or group is logged and not played.
    void play();
    /// Holds the position; `unPause` or `play` continue from it.
    void pause();
    void unPause();
    /// Ends playback and rewinds.
    void stop();
    /// Playing and not paused. Stays true during a global pause (`AudioListener`).
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return playing_ && paused_; }
    /// Position in the clip in seconds of clip time.
    float time() const { return position_; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class EngineAccess;
    bool playing_ = false;
    bool paused_ = false;
    float position_ = 0;
    float length_ = 0;
    /// Counts the starts from the beginning, so the output notices a restart.
    unsigned starts_ = 0;
};

namespace AudioListener {
/// Pauses (true) or resumes (false) all audio output. Sources keep their state; their
/// positions stand still while paused.
void setPause(bool paused);
bool isPaused();
}  // namespace AudioListener

namespace AudioMixer {
/// Sets exposed parameter `name` ("sound" or "music": the volume of that group) to
/// `decibels`, clamped to -80 (silent) … 0 (full). False (and a log line) for an unknown
/// name.
bool setFloat(std::string_view name, float decibels);
/// Reads exposed parameter `name` into `decibels`; false (and nothing written) when unknown.
bool getFloat(std::string_view name, float& decibels);
}  // namespace AudioMixer

}  // namespace rc
