/*
 * Runs the settings panels and the two-flag language picker inside them. Opening and closing play
 * the same tweens in opposite directions under one id, and each kills what the other left running.
 * The picker has an id of its own and reads the current language from `LanguageManager` whenever
 * it needs to know which flag is which. Closing the settings closes the picker too, so the panels
 * open with it folded.
 */
#include "lobby/menu_settings.hpp"

#include "engine/canvas.hpp"
#include "engine/engine.hpp"
#include "engine/node.hpp"
#include "engine/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "foundation/audio/sound_manager.hpp"
#include "foundation/build_settings.hpp"
#include "lobby/menu_manager.hpp"
#include "lobby/pop_ups.hpp"
#include "localisation/language_manager.hpp"
#include "platform/device.hpp"
#include "platform/services.hpp"

namespace orvenda {
namespace {

constexpr const char* kSettings = "settings";
constexpr const char* kLanguage = "language";
constexpr float kSlideTime = 0.5F;
constexpr float kDimAlpha = 0.5F;
constexpr float kFlagOutTime = 0.15F;
constexpr float kFlagTime = 0.1F;

}  // namespace

// Both flags start transparent on the same spot. `ShowCurrentFlag` makes one of them visible when
// the settings open.
void MenuSettings::OnCreate() {
    instance = this;
    for (const LanguageButton& flag : {_refs.english, _refs.bulgarian}) {
        flag.button->GetNode().SetLocalPosition(_refs.languageStartPosistion);
        flag.canvasGroup->alpha = 0;
    }
    if (_refs.languageList) _refs.languageList->alpha = 0;

    const auto on = [this](Button* button, auto action) { button->onClick.Connect(*this, action); };
    on(_refs.english.button, [this] { OnFlag(Language::English); });
    on(_refs.bulgarian.button, [this] { OnFlag(Language::Bulgarian); });
    on(_refs.backgroundButton, [this] { closeSettings(); });
    on(_refs.logoutButton, PopUps::ExitPopUp);
    on(_refs.badgesButton, [this] { LeaveFor(menu::kBadges); });
    on(_refs.chipsButton, [this] { LeaveFor(menu::kBuyChips); });
    on(_refs.shopButton, [] { Platform().device->OpenAddress(CurrentBuild().shopUrl); });
    on(_refs.supportButton, [] { Platform().device->OpenAddress(CurrentBuild().supportChatUrl); });
}

void MenuSettings::OpenSettings() {
    MenuSettings& self = *instance;
    // A close that is still running would deactivate the node at its end, after the settings had
    // been opened again.
    tween::Kill(kSettings);
    self._refs.backgroundButton->raycastTarget = true;
    tween::Tint(*self._refs.backgroundImage, kBlack.WithAlpha(kDimAlpha), kSlideTime).Id(kSettings);
    self.SlideTo(0);
    // Looked up at each opening, because the language may have changed since the last one.
    self.ShowCurrentFlag();
    SoundManager::instance->PlaySingle(sfx::kSlideShort);
    self.GetNode().SetActive(true);
}

void MenuSettings::closeSettings(bool withSound) {
    tween::Kill(kSettings);
    // Set at once and not after the fade, so the fading background no longer takes clicks meant
    // for the lobby.
    _refs.backgroundButton->raycastTarget = false;
    tween::Tint(*_refs.backgroundImage, kClear, kSlideTime).Id(kSettings).OnComplete([this] {
        // The node must stay active until the dimming has gone. The panels slide for the same 0.5
        // seconds, and the picker folds in 0.1.
        GetNode().SetActive(false);
    });
    SlideTo(1);
    closeLanguages();
    if (withSound) SoundManager::instance->PlaySingle(sfx::kSlideShort);
}

/// `outwards` is in the panels' own widths.
void MenuSettings::SlideTo(float outwards) const {
    // For panels 600 wide, 1 sends the left one to -600 and the right one to 600, while 0 brings
    // both to their open place.
    tween::AnchoredX(*_refs.leftPanelRect, -outwards * _refs.leftPanelRect->Width(), kSlideTime).Id(kSettings);
    tween::AnchoredX(*_refs.rightPanelRect, outwards * _refs.rightPanelRect->Width(), kSlideTime).Id(kSettings);
}

// The settings close even if the lobby refuses the switch, for instance while another element is
// sliding.
void MenuSettings::LeaveFor(const char* menuElement) {
    MenuManager::StaticSwitchMenuElement(menuElement);
    closeSettings();
}

// Any language other than English counts as Bulgarian here and in `OtherFlag`, so the two never
// return the same flag.
const MenuSettings::LanguageButton& MenuSettings::CurrentFlag() const {
    return LanguageManager::language == Language::English ? _refs.english : _refs.bulgarian;
}

const MenuSettings::LanguageButton& MenuSettings::OtherFlag() const {
    return LanguageManager::language == Language::English ? _refs.bulgarian : _refs.english;
}

void MenuSettings::OnFlag(Language language) {
    if (language != LanguageManager::language) {
        // The language has to change first, since the next two calls use it to tell the flags
        // apart. After a click on Bulgarian, that flag comes to the front and English is the one
        // that fades.
        LanguageManager::SetLanguage(language);
        ShowCurrentFlag();
        closeLanguages();
    } else if (_langOpened) {
        closeLanguages();
    } else {
        openLanguages();
    }
}

void MenuSettings::ShowCurrentFlag() const {
    CurrentFlag().canvasGroup->alpha = 1;
    // Both flags share one position while the picker is closed, so the current one has to lie on
    // top.
    CurrentFlag().button->GetNode().SetAsLastSibling();
}

void MenuSettings::openLanguages() {
    _langOpened = true;
    tween::Kill(kLanguage);
    // Only the other flag moves, from x -797 to -547 by default, and it fades in on the way.
    tween::LocalPosition(OtherFlag().button->GetNode(), _refs.languageSecondPosition, kFlagOutTime)
        .Ease(ease::OutExpo)
        .Id(kLanguage);
    tween::Fade(*OtherFlag().canvasGroup, 1, kFlagTime).Id(kLanguage);
    if (_refs.languageList) tween::Fade(*_refs.languageList, 1, kFlagTime).Id(kLanguage);
}

void MenuSettings::closeLanguages() {
    _langOpened = false;
    tween::Kill(kLanguage);
    // Both flags are sent back because either may be the one that stands out: after a choice it is
    // the current flag, otherwise the other.
    for (const LanguageButton& flag : {_refs.english, _refs.bulgarian}) {
        tween::LocalPosition(flag.button->GetNode(), _refs.languageStartPosistion, kFlagTime).Id(kLanguage);
    }
    tween::Fade(*OtherFlag().canvasGroup, 0, kFlagTime).Id(kLanguage);
    if (_refs.languageList) tween::Fade(*_refs.languageList, 0, kFlagTime).Id(kLanguage);
}

}  // namespace orvenda
