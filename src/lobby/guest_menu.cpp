/*
 * Runs the guest form, from the nickname check and the portrait swap to filling in the
 * confirmation screen. Leaving the input field and pressing submit both go through
 * `IsNicknameCorrect`, but only submit continues to `Correct`. A change of the toggle swaps the
 * portraits in two steps: `ToggleGender` pulls the new one out, and `OnShiftComplete` reorders
 * them and slides them into place. `Correct` reads the toggle and the field afresh instead of
 * asking the switcher.
 */
#include "lobby/guest_menu.hpp"

#include "engine/canvas.hpp"
#include "engine/node.hpp"
#include "engine/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "foundation/audio/sound_manager.hpp"
#include "lobby/menu_manager.hpp"
#include "lobby/nickname.hpp"
#include "localisation/language_manager.hpp"
#include "net/front_end_manager.hpp"

namespace orvenda {
namespace {

using Figure = GuestGenderImageSwitcher::Figure;

constexpr float kShiftTime = 0.4F;
constexpr float kPulledX = 280;
constexpr float kPulledRotation = 13;
constexpr float kPulledScale = 1.1F;
constexpr float kShadowX = 20;
constexpr float kShadowTime = 0.3F;

// Starts five tweens of equal length and returns the horizontal one, so its completion can stand
// for the end of the whole move.
Tween Pose(const Figure& figure, float x, float rotation, float scale, Color tint) {
    Node& node = figure.canvas->GetNode();
    tween::Rotate(node, rotation, kShiftTime);
    tween::Scale(node, scale, kShiftTime);
    tween::Tint(*figure.image, tint, kShiftTime);
    tween::Tint(*figure.background, tint, kShiftTime);
    return tween::AnchoredX(node, x, kShiftTime);
}

}  // namespace

void GuestGenderImageSwitcher::ToggleGender() {
    _isMale = !_isMale;
    // The chosen portrait keeps its place behind the other while it is pulled out; the sorting
    // order changes only once this tween completes, or the portrait would jump in front at the
    // start.
    Pose(_isMale ? _refs.man : _refs.woman, kPulledX, kPulledRotation, kPulledScale, kFrontTint).OnComplete([this] {
        OnShiftComplete();
    });
    SoundManager::instance->PlaySingle(sfx::kGenderChange);
}

// Reads `_isMale` at the moment it runs, so it settles the portraits by the latest choice.
void GuestGenderImageSwitcher::OnShiftComplete() const {
    const Figure& chosen = _isMale ? _refs.man : _refs.woman;
    const Figure& other = _isMale ? _refs.woman : _refs.man;
    chosen.canvas->sortingOrder = kFrontOrder;
    other.canvas->sortingOrder = kBackOrder;
    Pose(chosen, 0, 0, 1, kFrontTint);
    Pose(other, kBackX, kBackRotation, 1, kBackTint);
    tween::LocalX(*other.shadow, kShadowX, kShiftTime);
    // Starts 0.3 seconds late and ends at 0.6, after the 0.4 seconds of the poses.
    tween::LocalX(*chosen.shadow, kShadowX, kShadowTime).Delay(kShadowTime).Ease(ease::OutExpo);
}

void GuestMenu::OnStart() {
    _refs.buttonSubmit->onClick.Connect(*this, [this] {
        if (IsNicknameCorrect()) Correct();
    });
    _refs.inputNickname->onEndEdit.Connect(*this, [this](const std::string&) { IsNicknameCorrect(); });
    // The new value is ignored and the switcher merely flips, so the two agree only while they
    // start alike and each change is reported once.
    _refs.femaleToggle->onValueChanged.Connect(*this, [this](bool) { _refs.genderSwitcher->ToggleGender(); });
    _refs.buttonYes->onClick.Connect(*this, [] { FrontEndManager::instance->PostGoogleLogin(true); });
}

bool GuestMenu::IsNicknameCorrect() const {
    const bool isCorrect = IsValidNickname(_refs.inputNickname->GetText());
    _refs.textIncorrect->SetText(isCorrect ? std::string{} : LanguageManager::Guest1_NameError());
    _refs.imageNicknameWarning->SetEnabled(!isCorrect);
    return isCorrect;
}

// Expects a nickname that has already passed the check, since it copies the text as it stands.
void GuestMenu::Correct() const {
    const bool isFemale = _refs.femaleToggle->IsOn();
    _refs.imageAvatar->sprite = isFemale ? _refs.femaleSprite : _refs.maleSprite;
    _refs.maleFigure->SetActive(!isFemale);
    _refs.femaleFigure->SetActive(isFemale);
    _refs.textNickname->SetText(_refs.inputNickname->GetText());
    MenuManager::GoToGuest2();
}

}  // namespace orvenda
