/*
 * Starts the sound and three delayed fades together, and lets the end of the background's fade
 * choose and load the next scene.
 */
#include "foundation/scene_flow/splash_scene.hpp"

#include "engine/audio_source.hpp"
#include "engine/event_system.hpp"
#include "engine/scenes.hpp"
#include "engine/tween.hpp"
#include "engine/ui/image.hpp"
#include "foundation/scene_flow/scene_names.hpp"
#include "foundation/settings.hpp"

namespace orvenda {
namespace {

constexpr float kFadeTime = 1;
constexpr float kLogoDelay = 0.1F;
// Counted from the start, as the logo's delay is: the logo fades in from 0.1 to 1.1 seconds, and
// the background from 3.2 to 4.2, when the next scene loads.
constexpr float kBackgroundDelay = 3.2F;

void LoadNextScene() {
    Scenes::Current().Load(Settings::HasLanguage() ? scene::kLoading : scene::kLanguage);
}

}  // namespace

void SplashScene::OnStart() {
    EventSystem::Current().multiTouch = false;
    _refs.soundSource->mute = Settings::isSoundMuted;  // Who has switched the sound off expects a silent start.
    _refs.soundSource->Play();
    tween::Fade(*_refs.splashImage, 1, kFadeTime).Delay(kLogoDelay).Ease(ease::InExpo);
    tween::Fade(*_refs.textImage, 1, kFadeTime).Delay(kLogoDelay).Ease(ease::InExpo);
    tween::Fade(*_refs.backgroundImage, 1, kFadeTime)
        .Delay(kBackgroundDelay)
        .Ease(ease::Linear)
        .OnComplete(LoadNextScene);
}

}  // namespace orvenda
