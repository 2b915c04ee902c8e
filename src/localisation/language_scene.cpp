/*
 * Fades in from black, takes one click on a language, applies it and fades out to the loading
 * scene.
 */
#include "localisation/language_scene.hpp"

#include "engine/scenes.hpp"
#include "engine/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "foundation/scene_flow/scene_names.hpp"
#include "localisation/language_manager.hpp"

namespace orvenda {
namespace {

constexpr float kFadeInTime = 1;
constexpr float kFadeOutDelay = 0.1F;
constexpr float kFadeOutTime = 0.5F;

}  // namespace

void LanguageScene::OnCreate() {
    // The cover is already black before OnStart begins the fade, so the scene does not flash up
    // uncovered.
    _refs.black->color = kBlack;
}

void LanguageScene::OnStart() {
    tween::Fade(*_refs.black, 0, kFadeInTime).Ease(ease::Linear);
    _refs.btnBulgarian->onClick.Connect(*this, [this] { LanguageSeleceted(Language::Bulgarian); });
    _refs.btnEnglish->onClick.Connect(*this, [this] { LanguageSeleceted(Language::English); });
}

void LanguageScene::LanguageSeleceted(Language language) {
    // Both buttons go dead first, so a second click during the fade cannot choose again or load
    // twice.
    _refs.btnBulgarian->interactable = false;
    _refs.btnEnglish->interactable = false;
    LanguageManager::SetLanguage(language);
    tween::Fade(*_refs.black, 1, kFadeOutTime).Delay(kFadeOutDelay).Ease(ease::Linear).OnComplete([] {
        // Loads only once the cover is opaque, 0.1 + 0.5 = 0.6 after the click.
        Scenes::Current().Load(scene::kLoading);
    });
}

}  // namespace orvenda
