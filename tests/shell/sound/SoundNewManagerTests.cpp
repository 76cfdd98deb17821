/*
 * Checks the sound manager against a recording null device, so that what was played and at what
 * gain can be read back. Init begins a start-up fade of three seconds, and the music starts when
 * it ends; tests that need music therefore advance a little over three seconds first. Levels run
 * from -40 to 0 dB, are stored through GameTextHelper and reach the mixer as "audioBGM" and
 * "audioSE", while fades move a separate "audioTrans". Muting belongs to the stored level, so it
 * survives fades and a restart.
 */
#include "shell/sound/SoundNewManager.h"

#include "core/util/GameTextHelper.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/store/Settings.h"
#include "platform/testing/TestDriver.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "shell/sound/PlayAudioOnClickButton.h"
#include "shell/sound/SoundButton.h"
#include "shell/sound/SoundManagerTemplate.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace {

using audio::AudioClip;
using audio::ClipRef;
using shell::EffectSoundType;
using shell::SoundNewManager;
using shell::SoundType;

// The recorder reports clips by name, so each test clip gets a name and length of its own.
ClipRef Clip(std::string name, double seconds) {
    return std::make_shared<AudioClip>(std::move(name), seconds);
}

class SoundNewManagerTests : public testing::Test {
protected:
    SoundNewManagerTests() {
        store::Settings::Open(":memory:");
        engine::Random::Seed(11);
    }

    engine::TestDriver driver;
    ClipRef click = Clip("click", 0.25);
    ClipRef win = Clip("win", 1.5);
    ClipRef track1 = Clip("track1", 30);
    ClipRef track2 = Clip("track2", 30);

    // A manager as its template lays it out: effects source first, music source second.
    SoundNewManager& Make() {
        engine::Node& node = driver.GetEngine().CreateRoot("SoundManager");
        node.AddComponent<audio::AudioSource>().SetOutputGroup("Effects");
        auto& music = node.AddComponent<audio::AudioSource>();
        music.SetOutputGroup("Music");
        music.SetLoop(true);
        auto& manager = node.AddComponent<SoundNewManager>();
        // One clip, three variants and an empty list: the three shapes that an entry can have
        // here. Kinds not listed, such as BigWin, stand for a missing entry.
        manager.listAudio = {{SoundType::ClickButton, {click}},
                             {SoundType::Spin, {Clip("spin-a", 1), Clip("spin-b", 1), Clip("spin-c", 1)}},
                             {SoundType::Stop, {}}};
        manager.listEffectAudio = {{EffectSoundType::Win_Line, {win}}};
        manager.backgroundSound = {track1, track2};
        return manager;
    }

    // Made, started and past its first frame.
    SoundNewManager& Started() {
        SoundNewManager& manager = Make();
        // The start-up fade is running from here on. It blocks other fades and holds the music
        // back until it ends.
        manager.Init();
        driver.Frames(1);
        return manager;
    }

    const audio::NullAudioDevice& Recorder() { return *audio::AudioSystem::Of(driver.GetEngine()).Recorder(); }
    float Mixer(const char* parameter) {
        // No level comes near 999, so a parameter that the mixer does not know fails the
        // comparison instead of passing as silence.
        return audio::AudioSystem::Of(driver.GetEngine()).Mixer().GetFloat(parameter).value_or(999);
    }
    bool MusicPlaying(SoundNewManager& manager) { return manager.MusicSource()->IsPlaying(); }
};

TEST_F(SoundNewManagerTests, AFirstRunStartsAtTheDefaultLevelsWithTheSlidersAtAHalfAndThreeQuarters) {
    SoundNewManager& manager = Started();
    EXPECT_FLOAT_EQ(manager.MusicVolume(), -20);
    EXPECT_FLOAT_EQ(manager.EffectsVolume(), -10);
    // The slider shows (level + 40) / 40: -20 dB gives 0.5 and -10 dB gives 0.75.
    EXPECT_FLOAT_EQ(manager.GetValueSliderBGM(), 0.5f);
    EXPECT_FLOAT_EQ(manager.GetValueSliderSE(), 0.75f);
    EXPECT_FLOAT_EQ(Mixer("audioBGM"), -20);
    EXPECT_FLOAT_EQ(Mixer("audioSE"), -10);
    EXPECT_FALSE(SoundNewManager::MusicMuted());
    EXPECT_FALSE(SoundNewManager::EffectsMuted());
}

TEST_F(SoundNewManagerTests, StoredLevelsOutsideTheRangeAreClampedAndAStoredMinimumStartsMuted) {
    // Both levels have to be stored before the manager starts, since that is when it reads them.
    // -40 is the lowest level and counts as muted; 12 lies above the top and comes back as 0.
    core::GameTextHelper::SetMusicVolume(-40);
    core::GameTextHelper::SetEffectsVolume(12);
    SoundNewManager& manager = Started();
    EXPECT_FLOAT_EQ(manager.MusicVolume(), -40);
    EXPECT_FLOAT_EQ(manager.EffectsVolume(), 0);
    EXPECT_TRUE(SoundNewManager::MusicMuted());
    EXPECT_FALSE(SoundNewManager::EffectsMuted());
    EXPECT_FLOAT_EQ(Mixer("audioBGM"), -40); // the stored level as it is; -80 comes only from the slider
    driver.Advance(4);
    EXPECT_FALSE(MusicPlaying(manager)); // the start-up fade's music stays off while muted
}

TEST_F(SoundNewManagerTests, SlidersMapLinearlyOntoDecibelsWithMuteWrittenAsMinus80) {
    struct Case {
        float slider;
        float level;
        float mixer;
        float backToSlider;
    };
    // The level is 40 * slider - 40 with the slider held between 0 and 1: 0.25 gives -30, 1.5
    // counts as 1 and gives 0, and -0.2 counts as 0 and gives -40. At -40 the mixer gets -80
    // instead, while the stored level and the way back to the slider keep -40.
    const Case cases[] = {
        {0.0f, -40, -80, 0.0f}, {0.25f, -30, -30, 0.25f}, {0.5f, -20, -20, 0.5f},
        {1.0f, 0, 0, 1.0f},     {1.5f, 0, 0, 1.0f},       {-0.2f, -40, -80, 0.0f},
    };
    SoundNewManager& manager = Started();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slider);
        manager.SetSoundBGMUI(c.slider);
        manager.SetSoundSEUI(c.slider);
        EXPECT_FLOAT_EQ(manager.MusicVolume(), c.level);
        EXPECT_FLOAT_EQ(Mixer("audioBGM"), c.mixer);
        EXPECT_FLOAT_EQ(Mixer("audioSE"), c.mixer);
        // The argument is what the getter returns when nothing is stored, so 99 here would mean
        // that the slider did not save its level.
        EXPECT_FLOAT_EQ(core::GameTextHelper::GetMusicVolume(99), c.level);
        EXPECT_FLOAT_EQ(core::GameTextHelper::GetEffectsVolume(99), c.level);
        EXPECT_FLOAT_EQ(manager.GetValueSliderBGM(), c.backToSlider);
        EXPECT_FLOAT_EQ(manager.GetValueSliderSE(), c.backToSlider);
        EXPECT_EQ(SoundNewManager::MusicMuted(), c.level <= -40);
        EXPECT_EQ(SoundNewManager::EffectsMuted(), c.level <= -40);
    }
}

TEST_F(SoundNewManagerTests, TheMusicSliderAtZeroStopsTheMusicAndLeavingZeroStartsANewTrack) {
    SoundNewManager& manager = Started();
    // Past the start-up fade, so the music is running and the count taken below already includes
    // its first track.
    driver.Advance(3.5);
    ASSERT_TRUE(MusicPlaying(manager));
    size_t before = Recorder().Played().size();

    manager.SetSoundBGMUI(0);
    EXPECT_FALSE(MusicPlaying(manager));
    manager.PlayAudioBGM(nullptr);
    EXPECT_FALSE(MusicPlaying(manager)); // muted music plays nothing
    EXPECT_EQ(Recorder().Played().size(), before);

    // 0.1 gives -36 dB, just above the muted level. Leaving zero starts one of the two background
    // tracks, as a loop.
    manager.SetSoundBGMUI(0.1f);
    ASSERT_TRUE(MusicPlaying(manager));
    EXPECT_EQ(Recorder().Played().size(), before + 1);
    EXPECT_TRUE(Recorder().Played().back().loop);
    EXPECT_TRUE(Recorder().Played().back().clip == "track1" || Recorder().Played().back().clip == "track2");
    manager.SetSoundBGMUI(0.6f); // already playing: no new track
    EXPECT_EQ(Recorder().Played().size(), before + 1);
}

TEST_F(SoundNewManagerTests, EffectsPlayOnceAndReturnTheirLengthUnlessMutedWhileAFileStillPlays) {
    SoundNewManager& manager = Started();
    // The return value is the length of the clip in seconds; 0 means that nothing was played.
    EXPECT_FLOAT_EQ(manager.PlayAudioSE(SoundType::ClickButton), 0.25f);
    EXPECT_FLOAT_EQ(manager.PlayEffectSoundSE(EffectSoundType::Win_Line), 1.5f);
    ASSERT_EQ(Recorder().Played().size(), 2u);
    EXPECT_TRUE(Recorder().Played()[0].oneShot);
    EXPECT_EQ(Recorder().Played()[0].group, "Effects");
    EXPECT_EQ(Recorder().Played()[1].clip, "win");

    EXPECT_EQ(manager.PlayAudioSE(SoundType::BigWin), 0); // no entry
    EXPECT_EQ(manager.PlayAudioSE(SoundType::Stop), 0);   // an entry without clips
    EXPECT_EQ(manager.PlayEffectSoundSE(EffectSoundType::Loose), 0);
    EXPECT_EQ(Recorder().Played().size(), 2u);

    manager.SetSoundSEUI(0);
    EXPECT_EQ(manager.PlayAudioSE(SoundType::ClickButton), 0);
    EXPECT_EQ(manager.PlayEffectSoundSE(EffectSoundType::Win_Line), 0);
    EXPECT_EQ(Recorder().Played().size(), 2u);
    // A clip handed over directly does not ask whether effects are muted, so the count goes up in
    // spite of the slider at 0.
    manager.PlayAudioFile(click);
    EXPECT_EQ(Recorder().Played().size(), 3u);
}

TEST_F(SoundNewManagerTests, AKindWithThreeVariantsPlaysEachOfThemAtRandom) {
    SoundNewManager& manager = Started();
    std::set<std::string> heard;
    // One given variant is missed by 60 draws with a chance of (2/3)^60, which is practically nil,
    // and the seed keeps the draws the same on every run.
    for (int i = 0; i < 60; ++i) {
        manager.PlayAudioSE(SoundType::Spin);
        heard.insert(Recorder().Played().back().clip);
    }
    EXPECT_EQ(heard, (std::set<std::string>{"spin-a", "spin-b", "spin-c"}));
}

TEST_F(SoundNewManagerTests, AKindPlayedAsMusicGoesToTheMusicSourceAndReturnsItsLength) {
    SoundNewManager& manager = Started();
    // The same clip as in the effects test, but sent through the music source: it is recorded in
    // the "Music" group and not as a one-shot, so it replaces the track that was set.
    EXPECT_FLOAT_EQ(manager.PlayAudioBGM(SoundType::ClickButton), 0.25f);
    ASSERT_TRUE(MusicPlaying(manager));
    EXPECT_EQ(Recorder().Played().back().clip, "click");
    EXPECT_EQ(Recorder().Played().back().group, "Music");
    EXPECT_FALSE(Recorder().Played().back().oneShot);
    size_t before = Recorder().Played().size();
    EXPECT_EQ(manager.PlayAudioBGM(SoundType::BigWin), 0); // no clip: the music goes on as it was
    EXPECT_EQ(Recorder().Played().size(), before);
    EXPECT_EQ(manager.MusicSource()->Clip()->Name(), "click");
}

TEST_F(SoundNewManagerTests, WithoutItsSourcesPlayingFailsQuietlyToSilence) {
    // The node has no audio sources, while the clip list is filled. Silence therefore comes from
    // the missing sources and not from a missing clip.
    auto& manager = driver.GetEngine().CreateRoot("Bare").AddComponent<SoundNewManager>();
    manager.listAudio = {{SoundType::ClickButton, {click}}};
    // The capture still receives messages while the log is quiet, so the errors can be checked
    // without being printed.
    engine::LogCapture log;
    engine::Log::SetQuiet(true);
    manager.Init();
    EXPECT_TRUE(log.Contains("two audio sources"));
    EXPECT_EQ(manager.PlayAudioSE(SoundType::ClickButton), 0);
    manager.PlayAudioBGM(track1);
    manager.SetSoundBGMUI(0.5f);
    // Long enough for the end of a start-up fade, where the music would begin; that step has to
    // cope without a source too.
    driver.Advance(4);
    engine::Log::SetQuiet(false);
    EXPECT_TRUE(Recorder().Played().empty());
    EXPECT_TRUE(log.Contains("PlayAudioBGM"));
}

TEST_F(SoundNewManagerTests, TheStartUpFadeDipsTheTransitionLevelAndStartsTheMusicAfterThreeSeconds) {
    SoundNewManager& manager = Started();
    EXPECT_TRUE(manager.IsFading());
    // Halfway through the three seconds a straight fall from 0 to -40 stands at -20, so the bounds
    // leave 5 dB on either side.
    driver.Advance(1.5);
    EXPECT_LT(Mixer("audioTrans"), -15);
    EXPECT_GT(Mixer("audioTrans"), -25);
    EXPECT_FALSE(MusicPlaying(manager));
    driver.Advance(1.4);
    EXPECT_FALSE(MusicPlaying(manager));
    // 1.5 + 1.4 = 2.9 s was still too early for the music; 3.1 s is past the end of the fade.
    driver.Advance(0.2);
    EXPECT_TRUE(MusicPlaying(manager));
    EXPECT_FALSE(manager.IsFading());
    EXPECT_FLOAT_EQ(Mixer("audioTrans"), 0); // a fade-out ends back at 0, not at -40
}

TEST_F(SoundNewManagerTests, TheNullDeviceHearsTheFadeOnThePlayingMusic) {
    SoundNewManager& manager = Started();
    driver.Advance(3.2);
    ASSERT_TRUE(MusicPlaying(manager));
    // The gain at the player's own music level. The fade comes on top of it, so the checks compare
    // with this value and not with 1.
    float full = Recorder().Playing().back().gain;
    bool called = false;
    manager.AudioFadeOutDuration(2, [&] { called = true; });
    // After 1.9 of 2 s the fade is near -38 dB, a factor of about 0.013, which is well below the
    // 0.05 allowed. The callback waits for the end, where the gain returns to full.
    driver.Advance(1.9);
    EXPECT_LT(Recorder().Playing().back().gain, full * 0.05f); // close to -40 dB below
    EXPECT_FALSE(called);
    driver.Advance(0.2);
    EXPECT_TRUE(called);
    EXPECT_FLOAT_EQ(Recorder().Playing().back().gain, full);
}

TEST_F(SoundNewManagerTests, AFadeAskedForWhileOneRunsIsIgnoredWithItsCallback) {
    SoundNewManager& manager = Started();
    bool second = false;
    // The start-up fade is still running, so all three requests are refused. Their callbacks are
    // dropped, not kept for later.
    manager.AudioFadeOutDuration(1, [&] { second = true; });
    manager.AudioFadeIn([&] { second = true; });
    manager.AudioFadeInDuration(1, [&] { second = true; });
    // Five seconds cover the three of the start-up fade and a further one-second fade, so a
    // request that had been queued would show itself here.
    driver.Advance(5);
    EXPECT_FALSE(second);
    EXPECT_TRUE(MusicPlaying(manager)); // the start-up fade ran to its end
}

TEST_F(SoundNewManagerTests, AFadeInWithADurationRisesFromMinus40ToZero) {
    SoundNewManager& manager = Started();
    // The start-up fade has to be over, or this request would be ignored.
    driver.Advance(3.2);
    bool done = false;
    manager.AudioFadeInDuration(1, [&] { done = true; });
    EXPECT_FLOAT_EQ(Mixer("audioTrans"), -38); // set to -40, then the first step at once
    // The first step took -40 to -38. At 2 dB a step the rise takes 20 steps of 0.05 s, so 0.5 s
    // adds ten of them: -38 + 20 = -18. The tolerance of 2.1 allows for one step more or less.
    driver.Advance(0.5);
    EXPECT_NEAR(Mixer("audioTrans"), -18, 2.1);
    driver.Advance(0.6);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(Mixer("audioTrans"), 0);
}

TEST_F(SoundNewManagerTests, AFadeChangeCutsARunningFadeStoresTheSceneMusicAndRestartsTheTrack) {
    SoundNewManager& manager = Started();
    ClipRef sceneMusic = Clip("scene", 20);
    bool cut = false;
    driver.Advance(3.2);
    manager.AudioFadeOutDuration(10, [&] { cut = true; });
    driver.Advance(0.5);
    size_t before = Recorder().Played().size();
    // Unlike the other fades, this one does not give way to a running fade but cuts it short. The
    // clip is only stored as the scene's music; the source starts again with the track it already
    // had.
    manager.AudioFadeChange(sceneMusic);
    driver.Frames(25); // 20 frames out, then 20 back in
    EXPECT_EQ(SoundNewManager::BgmAudio(), sceneMusic);
    EXPECT_EQ(Recorder().Played().size(), before + 1); // the music source was restarted with its own clip
    EXPECT_NE(Recorder().Played().back().clip, "scene");
    // 25 + 20 = 45 frames, past the 40 that the way out and back takes.
    driver.Frames(20);
    EXPECT_FALSE(manager.IsFading());
    EXPECT_FLOAT_EQ(Mixer("audioTrans"), 0);
    // Longer than the ten seconds of the fade that was cut, so its callback would have come by now
    // if it were still alive.
    driver.Advance(12);
    EXPECT_FALSE(cut);
}

TEST_F(SoundNewManagerTests, SetCurrentVolumeReadsTheStoredMusicLevel) {
    SoundNewManager& manager = Started();
    core::GameTextHelper::SetMusicVolume(-12);
    // A different value for the effects: if the wrong stored level were read, the mixer would show
    // -33.
    core::GameTextHelper::SetEffectsVolume(-33);
    // This lowers the mixer and leaves the stored level alone, which is what SetCurrentVolume goes
    // back to.
    manager.SetMinVolume();
    EXPECT_FLOAT_EQ(Mixer("audioBGM"), -40);
    manager.SetCurrentVolume();
    EXPECT_FLOAT_EQ(Mixer("audioBGM"), -12);
}

TEST_F(SoundNewManagerTests, SetCurrentVolumeOnAFirstRunUsesTheMusicDefaultAndKeepsMutedMusicMuted) {
    SoundNewManager& manager = Started(); // nothing stored yet
    manager.SetMinVolume();
    manager.SetCurrentVolume();
    EXPECT_FLOAT_EQ(Mixer("audioBGM"), SoundNewManager::kDefaultMusicVolume);

    // The slider stores -40 for a muted player. Restoring the volume has to turn that into the
    // muted mixer level again, since a bare -40 would undo the mute.
    manager.SetSoundBGMUI(0); // the player mutes the music
    manager.SetMinVolume();
    manager.SetCurrentVolume();
    EXPECT_FLOAT_EQ(Mixer("audioBGM"), SoundNewManager::kMutedMixerLevel);
    EXPECT_FALSE(MusicPlaying(manager));
}

TEST_F(SoundNewManagerTests, TheMusicVolumeFadeEasesTowardsItsTargetAndCallsBackOnce) {
    SoundNewManager& manager = Started();
    driver.Advance(3.2);
    audio::AudioSource& music = *manager.MusicSource();
    // BgmFade works on the volume of the source itself, not on the mixer, so the starting point is
    // set here.
    music.SetVolume(0);
    int calls = 0;
    manager.BgmFade(true, 1, [&] { ++calls; });
    driver.Advance(0.5);
    // After half of the second the volume is on its way to 0.3, neither still near 0 nor already
    // there.
    EXPECT_GT(music.Volume(), 0.1f);
    EXPECT_LT(music.Volume(), 0.3f);
    driver.Advance(0.6);
    EXPECT_NEAR(music.Volume(), 0.3f, 1e-4);
    EXPECT_EQ(calls, 1);
    manager.StopAllRoutines(); // the music fade is not one of the manager's sequences
    manager.BgmFade(false, 0, [&] { ++calls; });
    // With a duration of 0 the volume is set and the callback runs inside the call, before any
    // frame. The second that follows shows that it does not come again.
    EXPECT_EQ(music.Volume(), 0);
    EXPECT_EQ(calls, 2);
    driver.Advance(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(SoundNewManagerTests, TheTemplateNamesOneClipAfterEachKindAndStartsThroughTheAccessor) {
    shell::RegisterSoundNewManagerTemplate();
    SoundNewManager& manager = *SoundNewManager::Instance();
    EXPECT_EQ(manager.listAudio.size(), static_cast<size_t>(shell::kSoundTypeCount));
    EXPECT_EQ(manager.listEffectAudio.size(), static_cast<size_t>(shell::kEffectSoundTypeCount));
    // The lists follow the order of the enums, so a kind's number is also its index: ClickButton
    // is at 1 and Loose at 6 among the effects.
    EXPECT_EQ(manager.listAudio[1].typeSound, SoundType::ClickButton);
    EXPECT_EQ(manager.listAudio[1].audio.front()->Name(), "ClickButton");
    EXPECT_EQ(manager.listEffectAudio[6].audio.front()->Name(), "Loose");
    manager.Init();
    driver.Advance(3.2);
    EXPECT_TRUE(manager.MusicSource()->IsPlaying());
    EXPECT_GT(manager.PlayAudioSE(SoundType::ClickButton), 0);
    EXPECT_EQ(Recorder().Played().back().clip, "ClickButton");
    // The registration is not tied to this test's engine, so it is taken back before other tests
    // build their managers by hand.
    engine::Resources::Unregister("Managers/SoundNewManager");
}

TEST_F(SoundNewManagerTests, ClickSoundComponentsPlayWithoutTakingTheButtonsOwnHandlers) {
    Started();
    engine::Node& canvas = driver.GetEngine().CreateRoot("Canvas");
    canvas.Rect().Stretch();
    auto button = [&](const std::string& name, engine::Vec2 at) -> engine::Node& {
        engine::Node& node = canvas.CreateChild(name);
        // The buttons are 200 wide and their positions lie 400 apart, so they cannot overlap and a
        // click reaches just one of them.
        node.Rect().SetSizeDelta({200, 80});
        node.Rect().SetWorldPosition({at.x, at.y, 0});
        node.AddComponent<ui::Image>();
        return node;
    };
    engine::Node& ok = button("Ok", {500, 500});
    int handled = 0;
    // The button's own handler is connected before the sound component is added. Both have to run
    // on a click, so the component may add a listener but not replace those present.
    ok.AddComponent<ui::Button>().onClick.Connect(ok, [&] { ++handled; });
    ok.AddComponent<shell::PlayAudioOnClickButton>();
    button("Close", {900, 500}).AddComponent<shell::SoundButton>().kindButton = 3;

    driver.Click("Canvas/Ok");
    EXPECT_EQ(handled, 1);
    ASSERT_FALSE(Recorder().Played().empty());
    EXPECT_EQ(Recorder().Played().back().clip, "click");
    driver.Click("Canvas/Close");
    // One click sound from each of the two components.
    EXPECT_EQ(Recorder().PlayedClip("click").size(), 2u);
}

} // namespace
