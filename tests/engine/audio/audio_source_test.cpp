/*
 * Plays AudioSources into the world's silent backend and checks two sides of each: what the source
 * says of itself, and the voice the backend holds for it. The fixture loads a silent-at-start
 * Speaker and a looping Radio in the music group. Source state such as isPlaying() is read right
 * after a call, whereas voices are read once a frame has been stepped. Positions follow from the
 * number of frames, at 1/60 s each.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/clip_bank.h"
#include "platform/audio.h"
#include "tests/kit/test_world.h"

namespace rc::test {
namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        // Radio leaves playOnAwake and volume at their defaults, so it plays from the load at full
        // volume. Speaker names no group, and the volume test shows that it follows "sound".
        t.loadSceneText(R"({"objects": [
          {"name": "Speaker", "components": [{"class": "AudioSource", "fields": {
             "clip": "coins", "playOnAwake": false, "volume": 0.5}}]},
          {"name": "Radio", "components": [{"class": "AudioSource", "fields": {
             "clip": "music_menu", "loop": true, "group": "music"}}]}]})");
        speaker = t.object("Speaker")->getComponent<AudioSource>();
        radio = t.object("Radio")->getComponent<AudioSource>();
        // Read from the content, so the frame counts below follow the actual clip. The dereference
        // needs "coins" to exist there.
        coinsLength = *ClipBank::forContent(RC_CONTENT_DIR)->length("coins");
    }

    // Rounds up to the first frame at which the time has passed: 0.51 s is 30.6 frames, so 31.
    int framesFor(float seconds) const { return static_cast<int>(std::ceil(seconds * 60.0f)); }
    // Finds a voice by the address of its samples, which works because the bank hands out the same
    // data that the world plays. Two sources with the same clip could not be told apart. Returns
    // null if no voice plays the clip, so look it up again after each step.
    const SilentAudioBackend::Voice* voiceOf(const char* clip) const {
        const ClipPcm* pcm = ClipBank::forContent(RC_CONTENT_DIR)->pcm(clip);
        for (const auto& [id, v] : t.audioOutput().voices())
            if (v.pcm == pcm) return &v;
        return nullptr;
    }

    TestWorld t;
    AudioSource* speaker = nullptr;
    AudioSource* radio = nullptr;
    float coinsLength = 0;
};

TEST_F(AudioSourceTest, PlayOnAwakeStartsASourceAndPositionsAdvanceInRealTime) {
    EXPECT_TRUE(radio->isPlaying());
    EXPECT_FALSE(speaker->isPlaying());
    t.setTimeScale(0);
    t.step(30);
    // 30 frames move the position by 0.5 s although the time scale is 0.
    EXPECT_NEAR(radio->time(), 0.5f, 1e-3);
    ASSERT_NE(voiceOf("music_menu"), nullptr);
    EXPECT_TRUE(voiceOf("music_menu")->loop);
}

TEST_F(AudioSourceTest, AClipEndsWhenItsLengthHasPassed) {
    speaker->play();
    // One frame short of the end the clip must still be playing; the next step ends it.
    t.step(framesFor(coinsLength) - 1);
    EXPECT_TRUE(speaker->isPlaying());
    EXPECT_NE(voiceOf("coins"), nullptr);
    t.step();
    EXPECT_FALSE(speaker->isPlaying());
    EXPECT_EQ(speaker->time(), 0);
    EXPECT_EQ(voiceOf("coins"), nullptr);
}

TEST_F(AudioSourceTest, ALoopingClipWrapsAround) {
    speaker->loop = true;
    speaker->play();
    t.step(framesFor(coinsLength) + 6);
    EXPECT_TRUE(speaker->isPlaying());
    // One clip length is taken off the time played. A clip of 0.9 s would run 54 + 6 frames, or
    // 1.0 s, and stand at 0.1 s.
    EXPECT_NEAR(speaker->time(),
                static_cast<float>(framesFor(coinsLength) + 6) / 60.0f - coinsLength, 1e-3);
}

TEST_F(AudioSourceTest, APausedSourceHoldsItsPlaceAndContinuesOnUnpauseOrPlay) {
    speaker->play();
    t.step(6);
    speaker->pause();
    t.step(30);
    EXPECT_FALSE(speaker->isPlaying());
    EXPECT_TRUE(speaker->isPaused());
    EXPECT_NEAR(speaker->time(), 0.1f, 1e-4);
    EXPECT_TRUE(voiceOf("coins")->paused);
    speaker->unPause();
    t.step(6);
    EXPECT_NEAR(speaker->time(), 0.2f, 1e-4);
    speaker->pause();
    // On a paused source play() continues: the position goes from 0.2 to 0.3. Starting over would
    // give 0.1.
    speaker->play();
    t.step(6);
    EXPECT_NEAR(speaker->time(), 0.3f, 1e-4);
    EXPECT_FALSE(voiceOf("coins")->paused);
}

TEST_F(AudioSourceTest, StopRewindsAndPlayStartsAgainFromTheBeginning) {
    speaker->play();
    t.step(6);
    speaker->stop();
    t.step();
    EXPECT_FALSE(speaker->isPlaying());
    EXPECT_EQ(speaker->time(), 0);
    EXPECT_EQ(voiceOf("coins"), nullptr);
    speaker->play();
    t.step(3);
    EXPECT_NEAR(speaker->time(), 0.05f, 1e-4);
}

TEST_F(AudioSourceTest, PitchChangesHowFastTheClipRuns) {
    speaker->pitch = 2;
    speaker->play();
    // At pitch 2 the clip is used up in half its length.
    t.step(framesFor(coinsLength / 2));
    EXPECT_FALSE(speaker->isPlaying());
}

TEST_F(AudioSourceTest, DisablingOrDeactivatingStopsAndEnablingPlaysOnAwake) {
    radio->setEnabled(false);
    EXPECT_FALSE(radio->isPlaying());
    t.step();
    EXPECT_EQ(voiceOf("music_menu"), nullptr);
    // Enabling starts the source again without a call to play(), because playOnAwake is set.
    radio->setEnabled(true);
    EXPECT_TRUE(radio->isPlaying());
    t.object("Radio")->setActive(false);
    EXPECT_FALSE(radio->isPlaying());
    t.object("Radio")->setActive(true);
    // Destroyed while active and playing, so its voice has to go with it. Speaker was never
    // started, which leaves no voice at all.
    GameObject::destroy(t.object("Radio"));
    t.step(2);
    EXPECT_TRUE(t.audioOutput().voices().empty());
}

TEST_F(AudioSourceTest, VolumeIsScaledByTheMixerGroupInDecibels) {
    speaker->play();
    t.step();
    EXPECT_FLOAT_EQ(voiceOf("coins")->volume, 0.5f);
    struct Case {
        const char* parameter;
        float db;
        float speakerVolume;
        float radioVolume;
    };
    // The gain is 10^(dB/20): -6.0206 dB is 0.5, which turns the speaker's 0.5 into 0.25. The
    // cases share one world, so the third sets "sound" back to 0 dB before the music cases run.
    const Case cases[] = {
        {"sound", -6.0206f, 0.25f, 1.0f}, {"sound", -80, 0, 1.0f},   {"sound", 0, 0.5f, 1.0f},
        {"music", -80, 0.5f, 0},          {"music", 12, 0.5f, 1.0f},  // clamped to 0 dB
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(AudioMixer::setFloat(c.parameter, c.db));
        t.step();
        EXPECT_NEAR(voiceOf("coins")->volume, c.speakerVolume, 1e-4) << c.parameter << c.db;
        EXPECT_NEAR(voiceOf("music_menu")->volume, c.radioVolume, 1e-4) << c.parameter << c.db;
    }
    // Starts at 1 so that the 0 read back must come from getFloat, and shows that the clamped
    // value is stored, not the 12 that was set.
    float db = 1;
    EXPECT_TRUE(AudioMixer::getFloat("music", db));
    EXPECT_EQ(db, 0);
    EXPECT_FALSE(AudioMixer::setFloat("voices", 0));
    EXPECT_FALSE(AudioMixer::getFloat("voices", db));
    EXPECT_EQ(db, 0);
}

TEST_F(AudioSourceTest, AGlobalPauseHoldsEverySourceWithoutStoppingIt) {
    speaker->play();
    t.step(6);
    AudioListener::setPause(true);
    t.step(30);
    EXPECT_TRUE(AudioListener::isPaused());
    // Unlike a source's own pause(), the global pause leaves isPlaying() true; position and voice
    // stand still all the same.
    EXPECT_TRUE(speaker->isPlaying());
    EXPECT_NEAR(speaker->time(), 0.1f, 1e-4);
    EXPECT_TRUE(voiceOf("coins")->paused);
    EXPECT_TRUE(voiceOf("music_menu")->paused);
    AudioListener::setPause(false);
    t.step(6);
    EXPECT_NEAR(speaker->time(), 0.2f, 1e-4);
    EXPECT_FALSE(voiceOf("coins")->paused);
}

TEST_F(AudioSourceTest, AnUnknownClipOrGroupIsLoggedAndNotPlayed) {
    speaker->clip = {"no_such_clip"};
    speaker->play();
    EXPECT_FALSE(speaker->isPlaying());
    EXPECT_TRUE(t.logContains("AudioSource on 'Speaker': no clip named 'no_such_clip'"));
    // A valid clip again, so the second refusal can only come from the group.
    speaker->clip = {"coins"};
    speaker->group = "voices";
    speaker->play();
    EXPECT_FALSE(speaker->isPlaying());
    EXPECT_TRUE(t.logContains("no mixer group 'voices'"));
}

TEST_F(AudioSourceTest, ASourceMadeInCodeWithoutAClipStaysQuietUntilTold) {
    auto* tick = GameObject::create("Tick")->addComponent<AudioSource>();
    EXPECT_FALSE(tick->isPlaying());
    tick->clip = {"clock_tick"};
    tick->loop = true;
    tick->volume = 0.5f;
    tick->pitch = 0.7f;
    tick->play();
    t.step();
    ASSERT_NE(voiceOf("clock_tick"), nullptr);
    EXPECT_FLOAT_EQ(voiceOf("clock_tick")->pitch, 0.7f);
    // An empty log shows that a source without a clip is not reported as an error.
    EXPECT_TRUE(t.log().empty());
}

}  // namespace
}  // namespace rc::test
