#include "engine/audio/sdl_audio_backend.h"

#include <gtest/gtest.h>

#include "engine/audio/clip_bank.h"
#include "tests/kit/scoped_env.h"

namespace rc {
namespace {

// The real output on SDL's dummy device: voices map to mixer channels that follow the
// system's pauses and stops.
TEST(SdlAudioBackend, VoicesFollowPauseAndStopOnTheMixer) {
    const test::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    auto backend = SdlAudioBackend::open();
    if (!backend) GTEST_SKIP() << "SDL cannot open even its dummy audio device here";
    const ClipPcm* pcm = ClipBank::forContent(RC_CONTENT_DIR)->pcm("music_level");
    ASSERT_NE(pcm, nullptr);
    const VoiceId a = backend->start(*pcm, 1, true, 0.5f, false);
    const VoiceId b = backend->start(*pcm, 0.7f, false, 1, true);
    EXPECT_EQ(backend->busyChannels(), 2);
    EXPECT_EQ(backend->pausedChannels(), 1);
    backend->setPaused(b, false);
    EXPECT_EQ(backend->pausedChannels(), 0);
    backend->stop(a);
    EXPECT_EQ(backend->busyChannels(), 1);
    backend->stop(a);
    backend->stop(b);
    EXPECT_EQ(backend->busyChannels(), 0);
}

}  // namespace
}  // namespace rc
