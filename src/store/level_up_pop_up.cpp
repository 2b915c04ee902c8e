/*
 * Stages a level-up, from the count through the new levels to the chest that pays out its chips.
 * Show adds the prize to what the chest already holds, resets the picture and starts the entrance,
 * and a frame later the prize is registered as owed. The OK button turns the avatar over to the
 * chest, which a tap or a delay then opens. EmptyChest hands the owed chips to the menu's
 * counters, fades the pop-up and deactivates its node. Deactivation ends the routines at any
 * stage, so what must outlast a showing is kept in fields.
 */
#include "store/level_up_pop_up.hpp"

#include <array>
#include <utility>

#include "engine/canvas.hpp"
#include "engine/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/account.hpp"
#include "foundation/settings.hpp"
#include "lobby/menu_manager.hpp"
#include "localisation/language_manager.hpp"
#include "net/convert.hpp"
#include "net/front_end_manager.hpp"
#include "net/social_manager.hpp"
#include "store/chest_controller.hpp"
#include "tournaments/badges/badge_popup.hpp"
#include "widgets/ribbon_controller.hpp"

namespace orvenda {
namespace {

constexpr float kMainStarDelay = 0.5F;
constexpr float kMainStarTime = 0.3F;
constexpr float kSmallStarDelay = 0.6F;
constexpr float kSmallStarStep = 0.04F;
constexpr float kSmallStarTime = 0.2F;
constexpr float kShineTime = 0.4F;
constexpr float kLeafTime = 0.7F;

constexpr float kCountDelay = 0.2F;
constexpr float kCountStep = 0.4F;
constexpr float kLargestPulse = 0.12F;
constexpr float kPulseTime = 0.25F;

constexpr float kEdgeOn = 90;
constexpr float kHalfTurnTime = 0.25F;
constexpr float kOpenDelay = 2.9F;

// From the opening of the chest. Each colour that it holds comes out two seconds after the one before.
constexpr float kFirstCountDelay = 2.35F;
constexpr float kCountDelayStep = 2;
constexpr float kBarDelay = 1.3F;
constexpr float kBarRaisedTime = 7;
constexpr float kFadeTime = 0.5F;
constexpr float kBarLowerDelay = 0.1F;
/// How long the dimming waits for the badge rewards after they are asked for; their answer is usually much quicker.
constexpr float kShadeHoldTime = 0.6F;

}  // namespace

void LevelUpPopUp::OnCreate() {
    _refs.okButton->onClick.Connect(*this, &LevelUpPopUp::ChestTime);
    _refs.chestButton->onClick.Connect(*this, &LevelUpPopUp::OpenChest);
    _refs.facebookButton->onClick.Connect(*this,
                                          [this] { SocialManager::ShareOnFacebook(_refs.reachText->GetText()); });
}

void LevelUpPopUp::Show(std::vector<std::string> levels, int redChips, int greenChips, int goldChips) {
    // The last level is read below without another check.
    if (levels.empty()) return;
    if (GetNode().IsActive()) {
        // Going inactive ends the earlier showing's routines, the chest's too.
        GetNode().SetActive(false);
        // The routine that has just been ended may have raised the bar and can no longer lower it.
        MenuManager::UpperPanel_Down();
    }
    const ChipAmounts prize{redChips, greenChips, goldChips};
    // A chest that was never opened keeps its chips, so 500 left over and 300 new make 800. The
    // sum is made in 64 bits, where two ints cannot overflow.
    for (const ChipType type : kChipTypes) _inChest[type] = chips::Saturate(std::int64_t{_inChest[type]} + prize[type]);

    GetNode().SetActive(true);
    _refs.facebookButton->GetNode().SetActive(Settings::authType == Settings::AuthorizationType::FB);
    _refs.reachText->SetText(LanguageManager::Levelup_Reached(levels.back()));
    if (Account::avatar) _refs.avatarImage->sprite = Account::avatar;
    ResetPicture();
    PlayEntrance();

    // A level that does not convert to a positive number is still shown, but leaves the account's
    // level as it was.
    if (const int level = Convert_ToInt32(levels.back()); level > 0) Account::level = level;
    MenuManager::UpdateLevel();
    // This moves the list away, so everything that reads the last level has to come before it.
    StartRoutine(CountLevels(std::move(levels)));
    StartRoutine(HoldPrize());
}

// The totals that arrive together with a level-up lack its prize, and all later ones hold it. Owing it from the next
// frame keeps those from showing it before the chest does, and so twice.
Routine LevelUpPopUp::HoldPrize() {
    co_await NextFrame{};
    for (size_t i = 0; i < _held.size(); ++i) {
        // The earlier hold is taken back first, because the chest's amount already includes it.
        // With 500 held and 300 new, 800 is owed and not 1300.
        chips::Withdraw(_held[i]);
        _held[i] = chips::Owe(kChipTypes[i], _inChest[kChipTypes[i]]);
    }
}

void LevelUpPopUp::ResetPicture() const {
    // Tweens left from an earlier showing would otherwise go on and overwrite the values set
    // below.
    GetNode().Visit([](const Node& node) { tween::Kill(node); });
    tween::Kill(*_refs.canvasGroup);
    _refs.canvasGroup->alpha = 1;
    _refs.backdrop->SetEnabled(true);

    for (Node* star : _refs.starsRects) star->SetScale(0);
    _refs.avatarRect->turn = 0;
    // Edge-on, the chest's side cannot be seen until ChestTime turns it to the front.
    _refs.chestBackgroundRect->turn = kEdgeOn;
    _refs.shineRect->SetScale(0);
    for (Image* leaf : _refs.leafImages) leaf->fillAmount = 0;
    _refs.ribbon->Reset();

    _refs.chest->Reset();
    // OpenChest uses this flag to run once per showing, so it must be set again here.
    _refs.chestButton->interactable = true;
    _refs.chestButton->GetNode().SetActive(false);
    _refs.okButton->interactable = true;
    _refs.okButton->GetNode().SetActive(true);
}

void LevelUpPopUp::PlayEntrance() const {
    _refs.ribbon->PlayForward(1);
    tween::Scale(*_refs.starsRects.at(0), mainStarSize, kMainStarTime).Ease(ease::OutBack).Delay(kMainStarDelay);
    for (size_t i = 1; i < _refs.starsRects.size(); ++i) {
        // The first star is the main one, so the small ones start at 0.64 seconds and follow 0.04
        // apart.
        const float delay = kSmallStarDelay + kSmallStarStep * static_cast<float>(i);
        tween::Scale(*_refs.starsRects[i], secondStarSize, kSmallStarTime).Ease(ease::OutSine).Delay(delay);
    }
    tween::Scale(*_refs.shineRect, 1.F, kShineTime).Ease(ease::InExpo);
    for (Image* leaf : _refs.leafImages) tween::Fill(*leaf, 1, kLeafTime).Ease(ease::InOutQuad);
}

Routine LevelUpPopUp::CountLevels(std::vector<std::string> levels) {
    Node& number = _refs.levelText->GetNode();
    _refs.levelText->SetText("");
    co_await Seconds{kCountDelay};
    for (size_t i = 0; i < levels.size(); ++i) {
        _refs.levelText->SetText(levels[i]);
        // A pulse outlasts its step, and the next must not take its size for the resting one.
        tween::Kill(number);
        number.SetScale(kLevelScale);
        // The pulses grow towards the final level. With four levels they add 0.03, 0.06, 0.09 and
        // 0.12 to the scale, and a single level gets the full 0.12 at once.
        const float share = static_cast<float>(i + 1) / static_cast<float>(levels.size());
        tween::Scale(number, kLevelScale + kLargestPulse * share, kPulseTime).Loops(2, Loop::Yoyo);
        co_await Seconds{kCountStep};
    }
}

void LevelUpPopUp::ChestTime() {
    // The two sides turn like one card: the avatar reaches its edge after 0.25 seconds, and only
    // then does the chest's side come round, to face the front at 0.5.
    tween::Turn(*_refs.avatarRect, kEdgeOn, kHalfTurnTime);
    tween::Turn(*_refs.chestBackgroundRect, 0, kHalfTurnTime).Delay(kHalfTurnTime);
    _refs.chest->Show(2 * kHalfTurnTime);
    _refs.chestButton->GetNode().SetActive(true);
    _refs.okButton->interactable = false;
    _refs.okButton->GetNode().SetActive(false);
    StartRoutine(OpenChestLater());
}

Routine LevelUpPopUp::OpenChestLater() {
    co_await Seconds{kOpenDelay};
    OpenChest();
}

void LevelUpPopUp::OpenChest() {
    // The tap and the delayed call both arrive here. The first one clears the flag, and the other
    // finds it false and does nothing.
    if (std::exchange(_refs.chestButton->interactable, false)) StartRoutine(EmptyChest());
}

Routine LevelUpPopUp::EmptyChest() {
    // The chest is emptied before the first wait, so a new level-up that cuts this routine short
    // does not pay the same prize again.
    const ChipAmounts prize = std::exchange(_inChest, ChipAmounts{});
    _refs.chest->Open(prize.red, prize.green, prize.yellow);
    ChipAmounts owed;
    std::array<float, kChipTypes.size()> delays{};
    float delay = kFirstCountDelay;
    for (size_t i = 0; i < _held.size(); ++i) {
        owed[kChipTypes[i]] = chips::Withdraw(_held[i]);
        // Each delay is noted before it grows. If only the second colour is missing, the delays
        // are 2.35, 4.35 and 4.35 seconds.
        delays[i] = delay;
        if (prize[kChipTypes[i]] != 0) delay += kCountDelayStep;  // A colour that the chest lacks takes no turn.
    }
    MenuManager::AddChips(owed.red, owed.green, owed.yellow, delays[0], delays[1], delays[2]);
    _refs.ribbon->PlayBackward(1);

    co_await Seconds{kBarDelay};
    MenuManager::UpperPanel_Up();
    // The bar is up from 1.3 to 8.3 seconds after the opening, and the last colour starts at 6.35
    // at the latest.
    co_await Seconds{kBarRaisedTime};
    // The badge pop-ups lie beneath it, so their background takes its dimming over while it fades.
    if (BadgePopupManager::instance) {
        BadgePopupManager::instance->HoldBackground(_refs.backdrop->color.a, kFadeTime + kShadeHoldTime);
        _refs.backdrop->SetEnabled(false);
    }
    const Tween fade = tween::Fade(*_refs.canvasGroup, 0, kFadeTime);
    co_await Seconds{kBarLowerDelay};
    MenuManager::UpperPanel_Down();
    co_await fade;

    FrontEndManager::instance->post_getBadgeRewards();
    // This comes last because going inactive also ends this routine.
    GetNode().SetActive(false);
}

}  // namespace orvenda
