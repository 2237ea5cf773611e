/*
 * Turns two process-wide flags into mixer volumes; changing a flag alone leaves the mixer as it
 * was until `applyToMixer` runs.
 */
#include "level/audio_switches.h"

#include "platform/audio.h"

namespace rc {
namespace {

constexpr float onDecibels = 0;
constexpr float offDecibels = -80;

}  // namespace

bool AudioSwitches::isSound = true;
bool AudioSwitches::isMusic = true;

void AudioSwitches::applyToMixer() {
    AudioMixer::setFloat("sound", isSound ? onDecibels : offDecibels);
    AudioMixer::setFloat("music", isMusic ? onDecibels : offDecibels);
}

}  // namespace rc
