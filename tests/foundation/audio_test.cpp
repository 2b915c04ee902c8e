/*
 * Plays effects, music and a loop through a fake audio service that records its voices, then
 * checks the switches that mute them. The fixture adds both managers and runs a frame, after which
 * the tests reach them through their static `instance`. Time matters as much as the calls: fades,
 * wind-downs and sliding knobs are each looked at before and after they end.
 */
#include "fakes/audio.hpp"

#include "engine/audio_source.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "fakes/services.hpp"
#include "foundation/audio/audio_toggle.hpp"
#include "foundation/audio/audio_toggle2.hpp"
#include "foundation/audio/music_manager.hpp"
#include "foundation/audio/on_button_click_play_sound.hpp"
#include "foundation/audio/sound_manager.hpp"
#include "platform/preferences.hpp"
#include "support/engine_test.hpp"

namespace orvenda {
namespace {

using testing::ElementsAre;
using Phase = platform::PointerInput::Phase;

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        // One source serves the short effects and another the loop. Clips may carry a volume of
        // their own, as "down" does with 0.5.
        root.Add<SoundManager>({
            .clips = {{sfx::kButtonDown, "down", 0.5F}, {sfx::kButtonUp, "up"}, {sfx::kWheelRotate, "wheel", 0.1F}},
            .sfxSource = &root.Add<AudioSource>(),
            .sourceLoop = &root.Add<AudioSource>({.loop = true}),
        });
        root.Add<MusicManager>({.musicSource = &root.Add<AudioSource>({.loop = true}), .musicClip = "music"});
        run.Frame();
    }

    Node& AddButton(const char* name, Vec2 position) {
        return root.AddChild(name, place::Centre(position, {200, 100})).Add<Button>().GetNode();
    }

    fakes::Audio& audio = fakes::As<fakes::Audio>(run.services.audio);
};

TEST_F(AudioTest, AButtonSoundsAsThePressComesAndGoesButNotOnRelease) {
    AddButton("Button", {}).Add<OnButtonClickPlaySound>();
    run.Frame();
    // An unknown name must be ignored: it neither throws nor shows up among the clips played
    // below.
    SoundManager::instance->PlaySingle("No Such Effect");
    // The button reaches from -100 to 100, so 300 lies outside. Leaving plays "up" and coming back
    // plays "down", but the release inside adds nothing.
    for (const auto& [phase, x] : {std::pair{Phase::Down, 0}, {Phase::Move, 300}, {Phase::Move, 0}, {Phase::Up, 0}}) {
        driver::Player::Touch(phase, {x, 0});
        run.Frame();
    }
    ASSERT_THAT(audio.Played(), ElementsAre("down", "up", "down"));
    EXPECT_FLOAT_EQ(audio.voices[0].settings.volume, 0.5F);
}

TEST_F(AudioTest, TheMusicFadesInOnceHoweverOftenItIsAskedFor) {
    MusicManager::instance->PlayMusic();
    ASSERT_THAT(audio.Played(), ElementsAre("music"));
    EXPECT_EQ(audio.voices[0].settings.volume, 0);
    run.Wait(4);
    EXPECT_LT(audio.voices[0].settings.volume, 0.75F);
    // Asked again while the fade is unfinished, the manager must neither start the clip afresh nor
    // begin the fade anew: the full 0.75 is still due by 5.1 s.
    MusicManager::instance->PlayMusic();
    run.Wait(1.1);
    EXPECT_THAT(audio.Played(), ElementsAre("music"));
    EXPECT_FLOAT_EQ(audio.voices[0].settings.volume, 0.75F);
}

TEST_F(AudioTest, TheLoopWindsDownAndASecondSpinOutlastsAnUnfinishedWindDown) {
    SoundManager& sound = *SoundManager::instance;
    sound.PlayLoop(sfx::kWheelRotate);
    sound.PitchLoopSound(2);
    run.Wait(1);
    // The pitch falls from 1 to 0 over the 2 s asked for, so it is 0.5 after one.
    EXPECT_NEAR(audio.voices.back().settings.pitch, 0.5, 0.02);

    sound.PlayLoop(sfx::kWheelRotate);
    // Long enough for the first wind-down to have ended. Had the new loop not cancelled it, the
    // voice would be silent by now.
    run.Wait(3);
    EXPECT_TRUE(audio.voices.back().isPlaying);
    // The loop plays at full volume, although the clip's entry says 0.1.
    EXPECT_EQ(audio.voices.back().settings, (platform::VoiceSettings{.volume = 1, .pitch = 1, .loop = true}));

    sound.PitchLoopSound(2);
    run.Wait(2.1);
    EXPECT_FALSE(audio.voices.back().isPlaying);
}

TEST_F(AudioTest, EverySwitchOfAKindFollowsATapOnAnother) {
    Node& slider = AddButton("Slider", {-300, 0});
    Node& knob = slider.AddChild("Knob");
    Node& track = slider.AddChild("Track");
    slider.Add<AudioToggle>({.audioType = AudioSwitch::AudioType::Sound, .handle = &knob, .background = &track});
    // Builds the other kind of switch, whose line is visible while its sound is muted, and returns
    // that line for the checks.
    const auto addRound = [this](const char* name, float x, AudioSwitch::AudioType type) -> Node& {
        Node& round = AddButton(name, {x, 0});
        auto& line = round.AddChild("Line").Add<Image>();
        round.Add<AudioToggle2>({type, &round.Add<Image>(), &round.Add<Image>(), &line});
        return line.GetNode();
    };
    const Node& soundLine = addRound("Sound", 0, AudioSwitch::AudioType::Sound);
    const Node& musicLine = addRound("Music", 300, AudioSwitch::AudioType::Music);
    run.Wait(0.2);
    // The vector merely pairs two horizontal positions for one comparison: knob and track are at
    // 80 and 70 when on, 0 and -70 when off.
    EXPECT_EQ(Vec2(knob.LocalPosition().x, track.LocalPosition().x), Vec2(80, 70));

    player.Tap("Slider");
    // A tap during the slide is refused, so the switch cannot turn again before it has arrived.
    EXPECT_FALSE(player.CanTap("Slider")) << "while it slides";
    run.Wait(0.2);
    EXPECT_EQ(Vec2(knob.LocalPosition().x, track.LocalPosition().x), Vec2(0, -70));
    // The tap on the slider reaches the round switch of the same kind and leaves the music switch
    // alone.
    EXPECT_TRUE(soundLine.IsActive());
    EXPECT_FALSE(musicLine.IsActive());
    EXPECT_EQ(run.services.preferences->GetInt("soundMuted"), 1);

    player.Tap("Sound");
    run.Wait(0.2);
    // The same holds the other way: the round switch sends the slider's knob back to 80.
    EXPECT_EQ(knob.LocalPosition().x, 80);
    EXPECT_TRUE(player.CanTap("Slider"));
}

}  // namespace
}  // namespace orvenda
