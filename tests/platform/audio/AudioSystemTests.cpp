/*
 * Checks which device the audio system opens and that the SDL device times sounds as the null
 * device does. The environment and the preferred backend are set before the driver is created, so
 * the engine's audio system comes up with them in place.
 */
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Log.h"
#include "platform/testing/TestDriver.h"
#include "tests/platform/store/ScopedEnv.h"

#include <gtest/gtest.h>

namespace {

class AudioSystemTests : public testing::Test {
protected:
    // The preference is static and outlives a test, so it is put back to the null device for
    // whatever runs next.
    ~AudioSystemTests() override { audio::AudioSystem::SetPreferredBackend(audio::Backend::Null); }
};

TEST_F(AudioSystemTests, TheEnvironmentKeepsTheNullDeviceEvenWhenSoundIsAskedFor) {
    // The environment must win over the SDL preference set on the next line.
    storetest::ScopedEnv null("CASINO_AUDIO", "null");
    audio::AudioSystem::SetPreferredBackend(audio::Backend::Sdl);
    engine::TestDriver driver;
    EXPECT_STREQ(audio::AudioSystem::Of(driver.GetEngine()).Device().Name(), "null");
}

// SDL's dummy driver stands in for a sound card: the SDL device opens, plays and keeps the same timing.
TEST_F(AudioSystemTests, TheSdlDeviceKeepsTheSameTiming) {
    storetest::ScopedEnv noNull("CASINO_AUDIO", std::nullopt);
    storetest::ScopedEnv driverName("SDL_AUDIODRIVER", "dummy");
    audio::AudioSystem::SetPreferredBackend(audio::Backend::Sdl);
    engine::Log::SetQuiet(true);
    engine::TestDriver driver;
    auto& system = audio::AudioSystem::Of(driver.GetEngine());
    engine::Log::SetQuiet(false);
    if (std::string(system.Device().Name()) != "sdl") {
        GTEST_SKIP() << "SDL opens no audio device here";
    }
    // This device keeps no record, so the rest of the test relies on the source's own state.
    EXPECT_EQ(system.Recorder(), nullptr);
    auto& source = driver.GetEngine().CreateRoot("Sound").AddComponent<audio::AudioSource>();
    source.SetClip(std::make_shared<audio::AudioClip>("tone", 0.5, std::string{}, 440.0f));
    source.Play();
    source.PlayOneShot(std::make_shared<audio::AudioClip>("silence", 0.25));
    driver.Advance(0.25);
    EXPECT_TRUE(source.IsPlaying());
    // Completes the 0.5 s of the main clip. The one-shot was due to end at 0.25 s and must not
    // have stopped it.
    driver.Advance(0.25);
    EXPECT_FALSE(source.IsPlaying());
}

} // namespace
