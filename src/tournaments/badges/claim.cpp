/*
 * Plays the two acts of a claim: the reward just earned, then a look at the next level. Claim
 * hands the work to CurrentBadgeRewardInfo and NextBadgeRewardInfo and fades the dimmer around
 * them. The view is used again for later claims, so the Initialize calls first undo what the last
 * run moved, shrank or faded. Within an act most tweens are started without waiting, and fixed
 * pauses set the pace. The badge and the destination are borrowed from the row and must outlive
 * the act.
 */
#include "tournaments/badges/claim.hpp"

#include "engine/canvas.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "lobby/upper_panel.hpp"
#include "localisation/language_manager.hpp"
#include "tournaments/badges/badge.hpp"

namespace orvenda {
namespace {

constexpr float kSwollenBadgeScale = 1.65F;
constexpr float kDelayBeforeCountUp = 0.25F;
constexpr float kChipRiseTime = 0.4F;
constexpr float kRisenChipScale = 1.7F;
constexpr float kChipFadeTime = 0.25F;

constexpr float kNextRewardDelay = 1.5F;
constexpr float kNextRewardHiddenY = -250;

constexpr float kDimmerLiftTime = 0.5F;
constexpr float kDimmerBlinkTime = 0.25F;

}  // namespace

// The reward being claimed.

void CurrentBadgeRewardInfo::OnCreate() {
    const auto remember = [this](Node& node) { _restingPlaces.push_back({&node, node.anchoredPosition}); };
    remember(_refs.claimButton->GetNode());
    remember(*_refs.infoContent);
    for (const auto& chip : AllChips()) remember(chip.image->GetNode());
}

std::vector<CountUpChip> CurrentBadgeRewardInfo::AllChips() const {
    std::vector chips = _refs.countupIconRed;
    chips.insert(chips.end(), _refs.countupIconYellow.begin(), _refs.countupIconYellow.end());
    return chips;
}

// Borrows the picture and centres it in the holder. This has to happen before ExecuteFlow, which
// uses _badge unchecked.
void CurrentBadgeRewardInfo::SetBadgeReference(Badge& badge) {
    badge.GetNode().SetParent(*_refs.badgeHolder);
    badge.GetNode().SetLocalPosition({});
    _badge = &badge;
}

void CurrentBadgeRewardInfo::Initialize(const ChipAmounts& amounts, const OwedChips& owed,
                                        const Node& destinationTransform) {
    _refs.redChipsText->SetNumber(amounts.red);
    _refs.yellowChipsText->SetNumber(amounts.yellow);
    // Only the address is kept; the slot's position is read when the badge sets off, so a list
    // that has scrolled meanwhile does no harm.
    _destinationTransform = &destinationTransform;
    _owed = owed;
    SetInitialState();
}

void CurrentBadgeRewardInfo::SetInitialState() {
    for (const auto& [node, position] : _restingPlaces) {
        tween::Kill(*node);
        node->anchoredPosition = position;
        node->SetScale(1);
    }
    // Moves and scales run on the node but fades run on the image, so the images need a Kill of
    // their own. Without it, a late fade from the last claim could blank a chip again.
    for (const auto& chip : AllChips()) {
        tween::Kill(*chip.image);
        chip.image->color.a = 1;
    }
    SetCountUpImagesEnabled(false);
}

void CurrentBadgeRewardInfo::Translate(std::string_view id, int currentCount) const {
    _refs.achievementInfoText->SetText(LanguageManager::Badges_CurrentAchievementInfo(id, currentCount));
    _refs.yourRewardText->SetText(LanguageManager::Badges_YourRewards());
    _refs.claimButtonText->SetText(LanguageManager::Badges_ClaimButton());
}

void CurrentBadgeRewardInfo::SetCountUpImagesEnabled(bool enabled) const {
    for (const auto& chip : AllChips()) chip.image->SetEnabled(enabled);
}

// First the button and info shrink away while the badge swells and the chips rise. After a pause
// of 0.25 beyond the rise, the badge flies to its slot and the chips fly to the counters. The
// routine ends after CountUpDuration; the row then takes the badge back.
Routine CurrentBadgeRewardInfo::ExecuteFlow() {
    SetCountUpImagesEnabled(true);
    ShrinkAway(_refs.claimButton->GetNode(), ClaimButtonHideDuration);
    ShrinkAway(*_refs.infoContent, InfoContentHideDuration);
    tween::Scale(_badge->GetNode(), kSwollenBadgeScale, BadgeScaleUpDuration).Ease(ease::OutBack);
    for (const auto& chip : AllChips()) MoveUpChip(chip);
    co_await Seconds{MoveCountUpChipsUpDuration + kDelayBeforeCountUp};

    moveBadgeToDestination();
    countUpChips();
    co_await Seconds{CountUpDuration};
    SetCountUpImagesEnabled(false);
}

// Draws the node into the middle of this view's parent while it shrinks to nothing.
void CurrentBadgeRewardInfo::ShrinkAway(Node& node, float time) const {
    tween::WorldPosition(node, GetNode().Parent()->WorldPosition(), time);
    tween::Scale(node, 0, time);
}

void CurrentBadgeRewardInfo::moveBadgeToDestination() const {
    // Brings the badge from its swollen 1.65 back to the size it has in the slot.
    tween::Scale(_badge->GetNode(), 1, MoveBadgeToDestinationDuration);
    tween::WorldPosition(_badge->GetNode(), _destinationTransform->WorldPosition(), MoveBadgeToDestinationDuration);
}

void CurrentBadgeRewardInfo::countUpChips() {
    const UpperPanel& bar = *UpperPanel::Instance();
    for (const auto& chip : _refs.countupIconRed) CountUpChip(chip, bar.RedChipsRectTransform().WorldPosition());
    for (const auto& chip : _refs.countupIconYellow) CountUpChip(chip, bar.YellowChipsRectTransform().WorldPosition());
    // The chips are paid here, as the icons set off, so that the counters rise during the flight.
    _owed.PayAndCountUp(*this, CountUpDuration);
}

// Inside this class the bare name CountUpChip means the method below, so the type needs its
// namespace.
void CurrentBadgeRewardInfo::MoveUpChip(const orvenda::CountUpChip& chip) {
    tween::AnchoredPosition(chip.image->GetNode(), chip.position, kChipRiseTime);
    tween::Scale(chip.image->GetNode(), kRisenChipScale, MoveCountUpChipsUpDuration);
}

void CurrentBadgeRewardInfo::CountUpChip(const orvenda::CountUpChip& chip, Vec2 destination) {
    // The callback runs long after this call has returned, so it keeps its own copy of the image
    // reference and not the chip.
    tween::WorldPosition(chip.image->GetNode(), destination, CountUpDuration).OnComplete([image = chip.image] {
        tween::Fade(*image, 0, kChipFadeTime);
    });
}

// The next level.

void NextBadgeRewardInfo::Initialize(const ChipAmounts& amounts, int badgeLevel, std::string_view badgeType) const {
    _refs.redChipsText->SetNumber(amounts.red);
    _refs.yellowChipsText->SetNumber(amounts.yellow);
    _refs.badge->Initialize(badgeLevel, badgeType);
}

// Puts the badge and the info out of view below, and makes them transparent. Only y is set, so
// each keeps its own x.
void NextBadgeRewardInfo::SetInitialState() const {
    for (Node* node : {&_refs.badge->GetNode(), _refs.rewardInfo.get()}) {
        tween::Kill(*node);
        node->anchoredPosition.y = kNextRewardHiddenY;
    }
    tween::Kill(*_refs.canvasGroup);
    _refs.canvasGroup->alpha = 0;
}

void NextBadgeRewardInfo::Translate(std::string_view id, int nextLevelCount) const {
    _refs.achievementDescriptionText->SetText(LanguageManager::Badges_Description(id, nextLevelCount));
    _refs.nextAchievementText->SetText(LanguageManager::Badges_NextBadgeText());
}

Routine NextBadgeRewardInfo::ExecuteFlow() const {
    Node& badge = _refs.badge->GetNode();
    tween::AnchoredY(badge, 0, BadgeMoveUpDuration);
    tween::AnchoredY(*_refs.rewardInfo, 0, InfoContentMoveUpDuration);
    tween::Fade(*_refs.canvasGroup, 1, FadeInDuration);
    // The pause covers the rise and then 1.5 for reading before everything sinks again.
    co_await Seconds{BadgeMoveUpDuration + kNextRewardDelay};

    tween::AnchoredY(badge, kNextRewardHiddenY, MoveAllDownDuration);
    tween::AnchoredY(*_refs.rewardInfo, kNextRewardHiddenY, MoveAllDownDuration);
    tween::Fade(*_refs.canvasGroup, 0, FadeOutDuration);
    co_await Seconds{MoveAllDownDuration};
}

// The view.

void Claim::InitializeCurrentBadgeReward(const ChipAmounts& amounts, const OwedChips& owed,
                                         const Node& destinationTransform) const {
    tween::Kill(*_refs.dimmer);
    _refs.dimmer->color.a = 1;
    // The next-level part is reset here and not in InitializeNextBadgeReward, which is not called
    // for the top level; it has to be hidden then too.
    _refs.nextBadgeReward->SetInitialState();
    _refs.currentBadgeReward->Initialize(amounts, owed, destinationTransform);
}

void Claim::InitializeNextBadgeReward(const ChipAmounts& amounts, int badgeLevel, std::string_view badgeType) const {
    _refs.nextBadgeReward->Initialize(amounts, badgeLevel, badgeType);
}

// Takes the count for the next level before the current one. Both are ints, so a swap would
// compile and put the wrong number in each text.
void Claim::Translate(std::string_view id, int nextLevelCount, int currentLevelCount) const {
    _refs.currentBadgeReward->Translate(id, currentLevelCount);
    _refs.nextBadgeReward->Translate(id, nextLevelCount);
}

Routine Claim::ShowReward() const {
    // The dimmer lifts while the reward is already playing, since its fade is not awaited.
    tween::Fade(*_refs.dimmer, 0, kDimmerLiftTime);
    co_await _refs.currentBadgeReward->ExecuteFlow();
}

Routine Claim::ShowNextReward() const {
    tween::Fade(*_refs.dimmer, 1, kDimmerBlinkTime);
    co_await _refs.nextBadgeReward->ExecuteFlow();
    // Not awaited either: the routine ends while the dimmer is still lifting, and the row starts
    // to restore its requirement meanwhile.
    tween::Fade(*_refs.dimmer, 0, kDimmerBlinkTime);
}

// Works at once and without a routine, so BadgeRow::EndClaim can use it while the screen is
// closing. Tweens still running are not stopped here but by the next initialisation.
void Claim::Dismiss() const {
    _refs.canvas->SetEnabled(false);
}

// Neither callback is used. The canvas appears at once, and the routine then lasts one frame.
Routine Claim::show(Action, Action) {
    _refs.canvas->SetEnabled(true);
    co_await NextFrame{};
}

Routine Claim::hide(Action, Action) {
    Dismiss();
    co_await NextFrame{};
}

}  // namespace orvenda
