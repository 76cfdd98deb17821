/*
 * Plays clips through audio sources and checks what the null device recorded: start, duration,
 * gain, group and pauses. Sources hand sounds to the engine's audio system, where mixer levels
 * combine with source volume. The driver advances time frame by frame, so positions and ends can
 * be compared with exact numbers. Other tests cover pausing, muting, deactivation and destruction,
 * which must leave the sources and the recorder in agreement.
 */
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/testing/TestDriver.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using audio::AudioClip;
using audio::AudioSource;
using audio::PlayedSound;

// Two sources share one node, which shows that their groups, clips and one-shots stay apart. The
// members initialize in order of declaration, so the driver must stay first, and the node must
// come before its sources.
class AudioSourceTests : public testing::Test {
protected:
    engine::TestDriver driver;
    engine::Node& node = driver.GetEngine().CreateRoot("SoundManager");
    AudioSource& music = node.AddComponent<AudioSource>();
    AudioSource& effects = node.AddComponent<AudioSource>();
    audio::AudioSystem& system = audio::AudioSystem::Of(driver.GetEngine());
    std::shared_ptr<const AudioClip> song = std::make_shared<AudioClip>("song", 2.0);
    std::shared_ptr<const AudioClip> click = std::make_shared<AudioClip>("click", 0.25);
    std::shared_ptr<const AudioClip> chime = std::make_shared<AudioClip>("chime", 0.5);

    AudioSourceTests() {
        music.SetOutputGroup("Music");
        effects.SetOutputGroup("Effects");
    }

    // Valid only with the null device, since the audio system has no recorder to return for an SDL
    // device.
    const audio::NullAudioDevice& Recorder() { return *system.Recorder(); }
    // Returns a copy of the latest started sound, so call it again after a change to see new
    // values. At least one sound must have been played.
    PlayedSound Last() { return Recorder().Played().back(); }
};

TEST_F(AudioSourceTests, TestsHearThroughTheNullDevice) {
    ASSERT_NE(system.Recorder(), nullptr);
    EXPECT_STREQ(system.Device().Name(), "null");
}

TEST_F(AudioSourceTests, AClipThatIsNotLoopedPlaysExactlyItsLength) {
    // Starts the clip away from time zero, so that the recorded start of 0.5 s proves the clock
    // was read.
    driver.Advance(0.5);
    music.SetClip(song);
    music.Play();
    driver.Advance(1.0);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_NEAR(music.Time(), 1.0, 1e-6);
    driver.Advance(1.0);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(music.Time(), 0);

    PlayedSound played = Last();
    EXPECT_EQ(played.clip, "song");
    EXPECT_EQ(played.source, "SoundManager");
    EXPECT_EQ(played.group, "Music");
    EXPECT_NEAR(played.start, 0.5, 1e-6);
    EXPECT_NEAR(played.Seconds(), 2.0, 1e-6);
    // The ended sound must also give up its voice, or finished clips would pile up in the system.
    EXPECT_EQ(system.VoiceCount(), 0u);
}

TEST_F(AudioSourceTests, ALoopedClipPlaysOnUntilStoppedAndItsTimeWraps) {
    music.SetClip(song);
    music.SetLoop(true);
    music.Play();
    driver.Advance(5.0);
    EXPECT_TRUE(music.IsPlaying());
    // Five seconds into a two-second clip is two full laps plus 1.0 s.
    EXPECT_NEAR(music.Time(), 1.0, 1e-6);
    EXPECT_TRUE(Last().Playing());
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_NEAR(Last().Seconds(), 5.0, 1e-6);
}

TEST_F(AudioSourceTests, OneShotsOverlapEachOtherAndTheMainClip) {
    effects.SetClip(song);
    effects.SetVolume(0.8f);
    effects.Play();
    effects.PlayOneShot(click);
    driver.Advance(0.1);
    // The one-shot's scale multiplies the source volume: 0.8 * 0.5 = 0.4, checked below.
    effects.PlayOneShot(chime, 0.5f);
    effects.PlayOneShot(click);
    ASSERT_EQ(Recorder().Playing().size(), 4u);
    driver.Advance(0.2); // the first click (0.25 s) is over; the second has 0.05 s to go
    // At 0.3 s the song, the chime (until 0.6 s) and the second click (until 0.35 s) remain.
    EXPECT_EQ(Recorder().Playing().size(), 3u);

    auto clicks = Recorder().PlayedClip("click");
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_TRUE(clicks[0].oneShot);
    EXPECT_NEAR(clicks[0].start, 0.0, 1e-6);
    EXPECT_NEAR(clicks[0].Seconds(), 0.25, 1e-6);
    EXPECT_NEAR(clicks[1].start, 0.1, 1e-6);
    auto chimes = Recorder().PlayedClip("chime");
    ASSERT_EQ(chimes.size(), 1u);
    EXPECT_FLOAT_EQ(chimes[0].volume, 0.4f);

    effects.Stop(); // ends the clip and every one-shot of the source
    EXPECT_TRUE(Recorder().Playing().empty());
    EXPECT_FALSE(effects.IsPlaying());
}

TEST_F(AudioSourceTests, MuteSilencesWithoutStoppingTime) {
    music.SetClip(song);
    music.SetMute(true);
    music.Play();
    EXPECT_TRUE(Last().muted);
    // Muting takes the gain to zero but leaves the voice running, so unmuting brings the sound
    // back at its current position.
    EXPECT_EQ(Last().gain, 0);
    driver.Advance(1.0);
    EXPECT_TRUE(music.IsPlaying());
    music.SetMute(false);
    EXPECT_FALSE(Last().muted);
    EXPECT_FLOAT_EQ(Last().gain, 1.0f);
    driver.Advance(1.0);
    EXPECT_FALSE(music.IsPlaying()); // muted time counted
}

TEST_F(AudioSourceTests, GroupLevelsInDecibelsSetWhatIsHeard) {
    auto& mixer = system.Mixer();
    // This parameter sets the level of the Music group. -20 dB is a factor of 10^(-20/20) = 0.1,
    // so a source volume of 0.5 is heard at 0.05.
    ASSERT_TRUE(mixer.SetFloat("audioBGM", -20));
    music.SetClip(song);
    music.SetVolume(0.5f);
    music.Play();
    EXPECT_FLOAT_EQ(Last().groupDb, -20);
    EXPECT_NEAR(Last().gain, 0.05f, 1e-6);

    // A change while it plays reaches the device within the frame; -80 dB is silence.
    mixer.SetFloat("audioBGM", -80);
    driver.Frames(1);
    EXPECT_EQ(Last().gain, 0);
    EXPECT_TRUE(music.IsPlaying());

    // The transition level sits on Master and lowers every group under it.
    mixer.SetFloat("audioBGM", 0);
    mixer.SetFloat("audioTrans", -40);
    // Plays through Effects, whose own level was not touched, so the -40 dB comes from Master
    // alone: a factor of 0.01.
    effects.PlayOneShot(click);
    EXPECT_FLOAT_EQ(Last().groupDb, -40);
    EXPECT_NEAR(Last().gain, 0.01f, 1e-6);
}

TEST_F(AudioSourceTests, MixerParametersAreClampedAndUnknownOnesRefused) {
    engine::LogCapture log;
    engine::Log::SetQuiet(true);
    auto& mixer = system.Mixer();
    EXPECT_FALSE(mixer.SetFloat("volume", -10));
    EXPECT_FALSE(mixer.GetFloat("volume").has_value());
    // Not-a-number has no nearest limit to clamp to, so it is refused like an unknown name.
    EXPECT_FALSE(mixer.SetFloat("audioSE", std::nanf("")));
    // Out-of-range levels are accepted and pulled to the nearest limit: -200 becomes -80, and 50
    // below becomes 20.
    EXPECT_TRUE(mixer.SetFloat("audioSE", -200));
    EXPECT_EQ(mixer.GetFloat("audioSE"), -80.0f);
    EXPECT_TRUE(mixer.SetFloat("audioSE", 50));
    EXPECT_EQ(mixer.GetFloat("audioSE"), 20.0f);
    EXPECT_EQ(mixer.GetFloat("audioTrans"), 0.0f); // the mixer's own starting level
    engine::Log::SetQuiet(false);
    EXPECT_TRUE(log.Contains("no exposed parameter 'volume'"));
}

TEST_F(AudioSourceTests, PausedTimeDoesNotCountAndPlayRestartsTheClip) {
    music.SetClip(song);
    music.Play();
    driver.Advance(0.5);
    music.Pause();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(music.IsPaused());
    driver.Advance(3.0);
    music.UnPause();
    // The position stayed at 0.5 s through three held seconds, which leaves 1.5 s of the
    // two-second clip to play.
    EXPECT_NEAR(music.Time(), 0.5, 1e-6);
    driver.Advance(1.5);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_NEAR(Last().Seconds(), 5.0, 1e-6); // 2 s heard plus 3 s held
    EXPECT_EQ(Last().pauses, 1);

    music.Play();
    driver.Advance(1.0);
    // Playing again while the clip runs ends the current sound and starts a new one. That makes
    // three records: the paused run, this one cut at 1.0 s, and the one still playing.
    music.Play();
    auto songs = Recorder().PlayedClip("song");
    ASSERT_EQ(songs.size(), 3u);
    EXPECT_NEAR(songs[1].Seconds(), 1.0, 1e-6);
    EXPECT_TRUE(songs[2].Playing());
}

TEST_F(AudioSourceTests, TimeScaleDoesNotHoldSound) {
    music.SetClip(song);
    music.Play();
    // Stops game time, yet the clip still ends after its two seconds: sound follows unscaled time.
    engine::Time::SetTimeScale(0);
    driver.Advance(2.0);
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(AudioSourceTests, DeactivationStopsEverythingAndAnInactiveSourcePlaysNothing) {
    engine::LogCapture log;
    engine::Log::SetQuiet(true);
    music.SetClip(song);
    music.SetLoop(true);
    music.Play();
    effects.PlayOneShot(chime);
    driver.Advance(0.25);
    node.SetActive(false);
    EXPECT_TRUE(Recorder().Playing().empty());
    EXPECT_NEAR(Recorder().PlayedClip("song")[0].Seconds(), 0.25, 1e-6);

    // Both calls hit a source on an inactive node. They are logged and start nothing, so the
    // recorder stays at the two sounds from before.
    music.Play();
    effects.PlayOneShot(click);
    engine::Log::SetQuiet(false);
    EXPECT_EQ(Recorder().Played().size(), 2u);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(log.Contains("not active and enabled"));
}

TEST_F(AudioSourceTests, DestroyingASourceEndsItsSound) {
    // Uses a node of its own, so that the fixture's two sources stay alive.
    engine::Node& other = driver.GetEngine().CreateRoot("Other");
    auto& source = other.AddComponent<AudioSource>();
    source.SetClip(song);
    source.SetLoop(true);
    source.Play();
    engine::Destroy(other);
    // Destruction waits for the end of the frame, so one frame must pass before the looping sound
    // is gone.
    driver.Frames(1);
    EXPECT_TRUE(Recorder().Playing().empty());
    EXPECT_EQ(system.VoiceCount(), 0u);
}

TEST_F(AudioSourceTests, AnUnknownGroupPlaysThroughMasterAndAnEmptyClipIsNoSound) {
    engine::LogCapture log;
    engine::Log::SetQuiet(true);
    music.SetOutputGroup("Voices");
    music.SetClip(song);
    music.Play();
    engine::Log::SetQuiet(false);
    EXPECT_EQ(Last().group, "Master");
    EXPECT_TRUE(log.Contains("no mixer group 'Voices'"));

    // Neither an empty clip reference nor a null pointer starts a sound, so the song above remains
    // the single record.
    effects.SetClip(audio::ClipRef{});
    effects.Play();
    effects.PlayOneShot(nullptr);
    EXPECT_EQ(Recorder().Played().size(), 1u);
}

} // namespace
