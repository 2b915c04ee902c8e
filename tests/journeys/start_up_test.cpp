/*
 * Launches the client with a fake audio service and follows the scenes it passes through, from a
 * first run that must ask for a language to a second that goes straight on to loading. NextScene
 * blocks until the active scene changes, so its calls must match the order of the scenes one for
 * one. The choices are read back from LanguageManager and from the volumes of the recorded voices.
 */
#include "engine/clock.hpp"
#include "engine/scenes.hpp"
#include "fakes/audio.hpp"
#include "fakes/services.hpp"
#include "foundation/audio/sound_manager.hpp"
#include "foundation/scene_flow/scene_names.hpp"
#include "journeys/journey.hpp"
#include "localisation/language_manager.hpp"

namespace orvenda {
namespace {

using testing::ElementsAre;

class StartUp : public Journey {
protected:
    /// Waits until the scene is left, and names the next.
    std::string NextScene() {
        const std::string present = Scenes::Current().ActiveName();
        EXPECT_TRUE(run.WaitUntil([&] { return Scenes::Current().ActiveName() != present; }));
        return Scenes::Current().ActiveName();
    }

    fakes::Audio& audio = fakes::As<fakes::Audio>(run.services.audio);
};

TEST_F(StartUp, TheFirstRunAsksForALanguageAndTheSecondKeepsTheChoices) {
    client.Launch();
    EXPECT_EQ(NextScene(), scene::kLanguage);
    EXPECT_NEAR(Clock::Now(), 4.2, 0.07);
    ASSERT_THAT(audio.Played(), ElementsAre("splash"));
    EXPECT_GT(audio.voices[0].settings.volume, 0);

    run.Wait(1);
    const double chosenAt = Clock::Now();
    player.Tap("Bulgarian");
    // Taps the place where the other language stands, just after the first choice. The language
    // must still be Bulgarian afterwards, so a second tap may not replace the first.
    player.TapAt(player.Find("English").CanvasBounds().Centre());
    EXPECT_EQ(NextScene(), scene::kLoading);
    EXPECT_NEAR(Clock::Now() - chosenAt, 0.6, 0.07);
    EXPECT_EQ(NextScene(), scene::kMain);
    EXPECT_EQ(LanguageManager::language, Language::Bulgarian);
    SoundManager::instance->ToggleSfx(true);

    // Without this the splash of the first launch, which was audible, would stay in the list and
    // fail both checks at the end.
    audio.voices.clear();
    client.Launch();
    EXPECT_EQ(NextScene(), scene::kLoading);
    EXPECT_EQ(NextScene(), scene::kMain);
    EXPECT_EQ(LanguageManager::language, Language::Bulgarian);
    SoundManager::instance->PlaySingle(sfx::kPlayCard);
    ASSERT_THAT(audio.Played(), ElementsAre("splash", "play_card"));
    for (const auto& voice : audio.voices) EXPECT_EQ(voice.settings.volume, 0) << voice.clip;
}

TEST_F(StartUp, QuittingAtTheLanguageSceneAsksAgain) {
    for (int launch = 0; launch < 2; ++launch) {
        client.Launch();
        EXPECT_EQ(NextScene(), scene::kLanguage);
    }
}

}  // namespace
}  // namespace orvenda
